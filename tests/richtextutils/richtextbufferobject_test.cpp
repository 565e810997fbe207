// Covers components/src/richtextutils/richtextbufferobject.cpp

#include <gtest/gtest.h>

#include <wx/log.h>

#include "richtext/richtextfield.h"
#include "richtext/richtextmodule.h"
#include "richtextutils/richtextbufferobject.h"
#include "richtextutils/richtexthex.h"
#include "richtextutils/richtextspecial.h"

namespace {

class RichTextBufferObjectTest : public testing::Test
{
protected:
    void SetUp() override { wxRichTextModuleInit(); }
};

TEST_F(RichTextBufferObjectTest, ContentRoundTripsThroughTheSpecialObject)
{
    wxRichTextBuffer scratch;
    scratch.Clear();
    scratch.AddParagraph(wxString::FromUTF8("Note \xE2\x80\x94 one"));
    scratch.AddParagraph(wxS("two"));

    wxRichTextBufferObjectInfo info;
    ASSERT_TRUE(info.CopyFromBuffer(scratch));
    wxRichTextSpecialObject special;
    special.SetName(wxS("footnote"));
    info.CopyTo(special);
    EXPECT_EQ("1", special.GetProperty(wxS("Version")));
    EXPECT_FALSE(special.GetProperty(wxS("Content")).empty());

    // Stored on a field and read back the way callers do.
    wxRichTextField field;
    ASSERT_TRUE(special.Apply(&field, true));
    wxRichTextBuffer out;
    wxRichTextBufferObjectInfo read(&field, &out);
    EXPECT_EQ(1, read.GetVersion());
    EXPECT_EQ(scratch.GetText(), out.GetText());
    EXPECT_TRUE(read == wxRichTextBufferObjectInfo(special));
}

TEST_F(RichTextBufferObjectTest, OlderTwoDigitContentReadsAndMissingContentIsEmpty)
{
    wxRichTextBuffer source;
    source.Clear();
    source.AddParagraph(wxS("old"));
    wxRichTextBufferObjectInfo writer;
    writer.CopyFromBuffer(source);
    const wxString xml = wxRichTextHexToString4(writer.ParagraphsToHexString());
    ASSERT_FALSE(xml.empty());

    wxRichTextSpecialObject old;
    old.SetProperty(wxS("Content"), wxRichTextStringToHex(xml));
    wxRichTextBufferObjectInfo info(old);
    EXPECT_EQ(0, info.GetVersion());
    EXPECT_EQ("old", info.GetParagraphs().GetText());

    wxRichTextSpecialObject none;
    wxRichTextBufferObjectInfo empty(none);
    EXPECT_EQ(0u, empty.GetParagraphs().GetChildCount());
    empty.CopyTo(none);
    EXPECT_EQ("", none.GetProperty(wxS("Content")));
    EXPECT_EQ("1", none.GetProperty(wxS("Version")));
}

TEST_F(RichTextBufferObjectTest, UndecodableContentLeavesNothingBehind)
{
    wxLogNull quiet; // the XML loader reports the damage itself
    wxRichTextSpecialObject broken;
    broken.SetProperty(wxS("Version"), wxS("1"));
    broken.SetProperty(wxS("Content"), wxRichTextStringToHex4(wxS("<not xml")));
    wxRichTextBufferObjectInfo info(broken);
    EXPECT_EQ(0u, info.GetParagraphs().GetChildCount());
    EXPECT_FALSE(info.HexStringToParagraphs(wxEmptyString));
    EXPECT_TRUE(info.HexStringToParagraphs(wxS("zz")));
}

} // namespace
