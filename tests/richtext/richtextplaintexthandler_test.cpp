// Covers components/richtext/src/richtext/richtextplaintexthandler.cpp
#include "richtext/richtextbuffer.h"
#include "richtext/richtextfilehandler.h"

#include "richtextedittestsupport.h"
#include "testfiles.h"
#include "testsupport.h"

#include <gtest/gtest.h>
#include <string>
#include <wx/cmdproc.h>
#include <wx/mstream.h>

using rbtest::Paragraphs;
using rbtest::SetParagraphs;

namespace {

wxString LoadBytes(const std::string& bytes, bool* ok = nullptr)
{
    wxRichTextBuffer buffer;
    wxRichTextPlainTextHandler handler;
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    const bool loaded = handler.LoadFile(&buffer, stream);
    if (ok)
        *ok = loaded;
    return Paragraphs(buffer);
}

std::string SaveBuffer(wxRichTextBuffer& buffer)
{
    wxRichTextPlainTextHandler handler;
    wxMemoryOutputStream stream;
    EXPECT_TRUE(handler.SaveFile(&buffer, stream));
    std::string bytes(stream.GetLength(), '\0');
    if (!bytes.empty())
        stream.CopyTo(&bytes[0], bytes.size());
    return bytes;
}

} // namespace

TEST(RichTextPlainTextHandler, LineEndsAndEncodings)
{
    struct Case
    {
        std::string bytes;
        wxString paragraphs;
    };
    const Case cases[] = {
        {"a\r\nb\n\nc", wxS("a|b||c")},                       // CR LF, LF and an empty line
        {"one\rtwo", wxS("one|two")},                          // a lone CR
        {"a\0b", wxS("ab")},                                  // zero bytes are dropped
        {"caf\xC3\xA9", wxString::FromUTF8("caf\xC3\xA9")},    // valid UTF-8
        {"\xEF\xBB\xBFna\xC3\xAFve", wxString::FromUTF8("na\xC3\xAFve")}, // UTF-8 mark
        {"caf\xE9", wxString::FromUTF8("caf\xC3\xA9")},        // not UTF-8: Latin-1
        {std::string("\xFF\xFEh\0i\0", 6), wxS("hi")},        // UTF-16 with its mark
        {"", wxString()},
    };
    for (const Case& c : cases)
    {
        const std::string bytes = c.bytes == "a\0b" ? std::string("a\0b", 3) : c.bytes;
        bool ok = false;
        EXPECT_EQ(LoadBytes(bytes, &ok), c.paragraphs) << bytes;
        EXPECT_TRUE(ok);
    }
}

TEST(RichTextPlainTextHandler, LoadingForgetsUndoHistory)
{
    wxRichTextBuffer buffer;
    SetParagraphs(buffer, {wxS("old")});
    buffer.InsertTextWithUndo(0, wxS("x"), nullptr);
    ASSERT_TRUE(buffer.GetCommandProcessor()->CanUndo());

    const std::string bytes = "new\ntext";
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    wxRichTextPlainTextHandler handler;
    ASSERT_TRUE(handler.LoadFile(&buffer, stream));
    EXPECT_EQ(Paragraphs(buffer), wxS("new|text"));
    EXPECT_FALSE(buffer.GetCommandProcessor()->CanUndo());
    EXPECT_FALSE(buffer.IsModified());
}

TEST(RichTextPlainTextHandler, SavesUtf8WithLineBreaksAsNewlines)
{
    wxRichTextBuffer buffer;
    SetParagraphs(buffer, {wxString::FromUTF8("caf\xC3\xA9 \xE2\x82\xAC"),
                           wxS("line") + wxString(wxRichTextLineBreakChar) + wxS("break")});
    EXPECT_EQ(SaveBuffer(buffer), "caf\xC3\xA9 \xE2\x82\xAC\nline\nbreak");
}

TEST(RichTextPlainTextHandler, NonAsciiTextSurvivesAFileRoundTrip)
{
    kovel::test::TempDir dir;
    const wxString path = dir.File(wxS("text.txt"));
    const wxString greek = wxString::FromUTF8("\xCE\xB1\xCE\xB2\xCE\xB3");

    wxRichTextBuffer::InitStandardHandlers();
    wxRichTextBuffer source;
    SetParagraphs(source, {greek, wxS(""), wxString::FromUTF8("\xC3\xBC")});
    ASSERT_TRUE(source.SaveFile(path));

    wxRichTextBuffer loaded;
    ASSERT_TRUE(loaded.LoadFile(path, wxRICHTEXT_TYPE_TEXT));
    EXPECT_EQ(Paragraphs(loaded), Paragraphs(source));
}

TEST(RichTextPlainTextHandler, BadStreamsAndBuffers)
{
    wxRichTextPlainTextHandler handler;
    wxMemoryInputStream empty("", 0);
    EXPECT_FALSE(handler.LoadFile(nullptr, empty));

    wxRichTextBuffer buffer;
    SetParagraphs(buffer, {wxS("keep")});
    wxFFileInputStream missing(wxS("/nonexistent/file.txt"));
    {
        wxLogNull noLog;
        EXPECT_FALSE(handler.LoadFile(&buffer, missing));
    }
    EXPECT_EQ(Paragraphs(buffer), wxS("keep"));
}
