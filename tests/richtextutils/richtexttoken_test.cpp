// Covers components/src/richtextutils/richtexttoken.cpp

#include <gtest/gtest.h>

#include "richtext/richtextbuffer.h"
#include "richtextutils/richtexttoken.h"
#include "richtextutils/richtextutilities.h"

namespace {

// Every token of the buffer, "/"-separated, with the ranges they came from.
wxString Tokens(const wxString& text, wxString* ranges = nullptr)
{
    wxRichTextBuffer buffer;
    buffer.Clear();
    buffer.AddParagraph(text);
    buffer.UpdateRanges();
    const long endPos = buffer.GetOwnRange().GetEnd();

    wxString tokens;
    long pos = 0;
    for (int guard = 0; pos <= endPos && guard < 100; ++guard)
    {
        wxRichTextRange range;
        const wxString token = wxGetRichTextToken(buffer, pos, range, endPos);
        if (token.empty())
            continue;
        tokens += (tokens.empty() ? wxS("") : wxS("/")) + token;
        if (ranges)
            *ranges += wxString::Format(wxS("%ld-%ld "), range.GetStart(), range.GetEnd());
    }
    return tokens;
}

TEST(RichTextTokenTest, WordsApostrophesAndPossessives)
{
    wxString ranges;
    EXPECT_EQ("Don't/stop/Bob", Tokens(wxS("Don't stop, 'Bob'"), &ranges));
    EXPECT_EQ("0-4 6-9 13-15 ", ranges);
    ranges.clear();
    EXPECT_EQ("John/s/dog", Tokens(wxS("John's dog"), &ranges));
    EXPECT_EQ("0-5 5-5 7-9 ", ranges);
    EXPECT_EQ("John/S", Tokens(wxString::FromUTF8("John\xE2\x80\x99S")));
    EXPECT_EQ("", Tokens(wxS("12, 34; (56)!")));
    // An em dash separates words like a space.
    EXPECT_EQ(wxString::FromUTF8("caf\xC3\xA9/na\xC3\xAFve"),
              Tokens(wxString::FromUTF8("caf\xC3\xA9\xE2\x80\x94na\xC3\xAFve")));
}

TEST(RichTextTokenTest, OnlyDelimitersLeft)
{
    wxRichTextBuffer buffer;
    buffer.Clear();
    buffer.AddParagraph(wxS("a ... "));
    buffer.UpdateRanges();
    long pos = 1;
    wxRichTextRange range;
    EXPECT_EQ("", wxGetRichTextToken(buffer, pos, range, 5));
    EXPECT_EQ(wxRichTextRange(6, 6), range);
    EXPECT_EQ(7, pos);
}

TEST(RichTextTokenTest, WhiteSpace)
{
    for (wxChar c : {0x09, 0x0A, 0x20, 0xA0, 0x2006, 0x2009, 0x202F})
        EXPECT_TRUE(RichTextUtilities::Iswhitespace(c)) << int(c);
    for (wxChar c : {0x0D, 0x41, 0x2007, 0x3000, 0x00})
        EXPECT_FALSE(RichTextUtilities::Iswhitespace(c)) << int(c);
}

} // namespace
