// Covers components/richtext/src/richtext/richtextbufferio.cpp
#include "richtext/richtextbuffer.h"
#include "richtext/richtextbufferdataobject.h"

#include "richtextedittestsupport.h"
#include "testfiles.h"
#include "testsupport.h"

#include <gtest/gtest.h>
#include <wx/clipbrd.h>
#include <wx/cmdproc.h>
#include <wx/sstream.h>
#include <wx/wfstream.h>

using rbtest::FakeXmlHandler;
using rbtest::Paragraphs;
using rbtest::SetParagraphs;

TEST(RichTextBufferFiles, LoadAndSaveThroughTheHandlers)
{
    wxRichTextBuffer::InitStandardHandlers();
    kovel::test::TempDir dir;
    const wxString path = dir.File(wxS("notes.TXT"));

    wxRichTextBuffer source;
    SetParagraphs(source, {wxS("one"), wxS("two")});
    ASSERT_TRUE(source.SaveFile(path)); // chosen by extension
    EXPECT_EQ(kovel::test::ReadFileBytes(path), "one\ntwo");

    wxRichTextBuffer target;
    wxRichTextAttr style;
    style.SetFontWeight(wxFONTWEIGHT_BOLD);
    target.SetDefaultStyle(style);
    ASSERT_TRUE(target.LoadFile(path));
    EXPECT_EQ(Paragraphs(target), wxS("one|two"));
    EXPECT_TRUE(target.GetDefaultStyle().IsDefault());

    wxFFileInputStream stream(path);
    wxRichTextBuffer fromStream;
    ASSERT_TRUE(fromStream.LoadFile(stream, wxRICHTEXT_TYPE_TEXT));
    EXPECT_EQ(Paragraphs(fromStream), wxS("one|two"));
    EXPECT_FALSE(fromStream.LoadFile(stream, wxRICHTEXT_TYPE_ANY));
}

TEST(RichTextBufferFiles, HandlerFlagsReachTheHandler)
{
    FakeXmlHandler::Register();
    wxRichTextStyleSheet sheet;
    sheet.SetName(wxS("House"));

    wxRichTextBuffer buffer;
    SetParagraphs(buffer, {wxS("x")});
    buffer.SetStyleSheet(&sheet);
    wxStringOutputStream plain;
    ASSERT_TRUE(buffer.SaveFile(plain, wxRICHTEXT_TYPE_XML));
    EXPECT_EQ(plain.GetString(), wxS("<richtext>x</richtext>"));

    buffer.SetHandlerFlags(wxRICHTEXT_HANDLER_INCLUDE_STYLESHEET);
    wxStringOutputStream withSheet;
    ASSERT_TRUE(buffer.SaveFile(withSheet, wxRICHTEXT_TYPE_XML));
    EXPECT_EQ(withSheet.GetString(), wxS("<richtext sheet=\"House\">x</richtext>"));

    buffer.SetStyleSheet(nullptr);
    FakeXmlHandler::Unregister();
}

TEST(RichTextBufferClipboard, BusyClipboardRefusesCopyAndPaste)
{
    kovel::test::SystemClipboardLock clipboard;
    wxRichTextBuffer buffer;
    SetParagraphs(buffer, {wxS("text")});

    ASSERT_TRUE(wxTheClipboard->Open());
    EXPECT_FALSE(buffer.CanPasteFromClipboard());
    EXPECT_FALSE(buffer.CopyToClipboard(wxRichTextRange(0, 3)));
    EXPECT_FALSE(buffer.PasteFromClipboard(0));
    EXPECT_TRUE(wxTheClipboard->IsOpened());
    wxTheClipboard->Close();
}

TEST(RichTextBufferClipboard, PlainTextCopyAndPaste)
{
    kovel::test::SystemClipboardLock clipboard;
    wxRichTextBuffer source;
    SetParagraphs(source, {wxS("first line"), wxS("second line")});
    ASSERT_TRUE(source.CopyToClipboard(wxRichTextRange(6, 16)));
    EXPECT_FALSE(wxTheClipboard->IsOpened());
    ASSERT_TRUE(source.CanPasteFromClipboard());

    wxRichTextBuffer target;
    SetParagraphs(target, {wxS("[]")});
    ASSERT_TRUE(target.PasteFromClipboard(0));
    EXPECT_EQ(Paragraphs(target), wxS("[line|second]"));
    EXPECT_TRUE(target.GetCommandProcessor()->CanUndo());
    target.GetCommandProcessor()->Undo();
    EXPECT_EQ(Paragraphs(target), wxS("[]"));
}

TEST(RichTextBufferClipboard, RichTextCopyCarriesItsOwnStyleSheet)
{
    kovel::test::SystemClipboardLock clipboard;
    FakeXmlHandler::Register();
    {
        // The copied sheet must outlive the source buffer and its sheet.
        wxRichTextStyleSheet* sheet = new wxRichTextStyleSheet;
        sheet->SetName(wxS("Source"));
        wxRichTextBuffer source;
        SetParagraphs(source, {wxS("rich text")});
        source.SetStyleSheet(sheet);
        ASSERT_TRUE(source.CopyToClipboard(wxRichTextRange(0, 3)));
        source.SetStyleSheet(nullptr);
        delete sheet;
    }

    wxRichTextBufferDataObject data;
    ASSERT_TRUE(wxTheClipboard->Open());
    ASSERT_TRUE(wxTheClipboard->IsSupported(
        wxDataFormat(wxRichTextBufferDataObject::GetRichTextBufferFormatId())));
    ASSERT_TRUE(wxTheClipboard->GetData(data));
    wxTheClipboard->Close();
    wxRichTextBuffer* pasted = data.GetRichTextBuffer();
    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(Paragraphs(*pasted), wxS("rich"));
    delete pasted;

    wxRichTextBuffer target;
    SetParagraphs(target, {wxS("<>")});
    ASSERT_TRUE(target.PasteFromClipboard(0));
    // The stand-in handler reads whole paragraphs, so a break follows.
    EXPECT_EQ(Paragraphs(target), wxS("<rich|>"));
    target.GetCommandProcessor()->Undo();
    EXPECT_EQ(Paragraphs(target), wxS("<>"));
    EXPECT_EQ(target.GetStyleSheet(), nullptr); // the pasted sheet went with the pasted buffer

    wxTheClipboard->Clear();
    FakeXmlHandler::Unregister();
}
