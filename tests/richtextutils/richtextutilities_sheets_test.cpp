// Covers components/src/richtextutils/richtextutilities_sheets.cpp

#include <gtest/gtest.h>

#include "richtextutils/richtextadvancedattr.h"
#include "richtextutils/richtextutilities.h"

#include "richtext/richtextbuffer.h"
#include "richtext/richtextparagraph.h"
#include "richtext/richtextstyles.h"

namespace
{
wxRichTextAdvancedAttr DropCaps(int lines)
{
    wxRichTextAdvancedAttr attr;
    attr.SetDropCapsEnabled(true);
    attr.SetDropCapsLineCount(lines);
    return attr;
}

wxRichTextParagraph* ParagraphAt(wxRichTextBuffer& buffer, size_t i)
{
    return dynamic_cast<wxRichTextParagraph*>(buffer.GetChild(i));
}
} // namespace

TEST(RichTextPartialPropertyMatch, OnlySharedNamesCount)
{
    wxRichTextProperties wanted, other;
    EXPECT_TRUE(RichTextUtilities::PartialPropertyMatch(wanted, other)) << "empty wanted";
    wanted.SetProperty("a", 1L);
    wanted.SetProperty("b", "x");
    EXPECT_TRUE(RichTextUtilities::PartialPropertyMatch(wanted, other)) << "missing names do not count";
    other.SetProperty("a", 1L);
    other.SetProperty("c", "unrelated");
    EXPECT_TRUE(RichTextUtilities::PartialPropertyMatch(wanted, other));
    other.SetProperty("b", "y");
    EXPECT_FALSE(RichTextUtilities::PartialPropertyMatch(wanted, other));
    other.SetProperty("b", "x");
    other.SetProperty("a", 2L);
    EXPECT_FALSE(RichTextUtilities::PartialPropertyMatch(wanted, other));
}

TEST(RichTextMakeTextAttrEx, CopiesTheTextAttributes)
{
    wxRichTextAttr attr;
    attr.SetFontWeight(wxFONTWEIGHT_BOLD);
    attr.SetCharacterStyleName("Strong");
    attr.GetTextBoxAttr().GetWidth().SetValue(10);
    const wxTextAttr plain = wxMakeTextAttrEx(attr, nullptr);
    EXPECT_EQ(wxFONTWEIGHT_BOLD, plain.GetFontWeight());
    EXPECT_EQ("Strong", plain.GetCharacterStyleName());
}

TEST(RichTextAdvancedAttributes, ObjectsAndDefinitionsKeepThemInProperties)
{
    wxRichTextPlainText run("x");
    EXPECT_TRUE(RichTextUtilities::GetAdvancedAttributes(&run).IsDefault());
    RichTextUtilities::SetAdvancedAttributes(&run, DropCaps(3));
    EXPECT_EQ(3, run.GetProperties().GetPropertyLong("DropCapsLineCount"));
    EXPECT_TRUE(RichTextUtilities::GetAdvancedAttributes(&run) == DropCaps(3));
    RichTextUtilities::SetAdvancedAttributes(&run, wxRichTextAdvancedAttr());
    EXPECT_EQ(0u, run.GetProperties().GetCount());

    wxRichTextParagraphStyleDefinition def("Chapter");
    RichTextUtilities::SetAdvancedAttributes(&def, DropCaps(2));
    EXPECT_TRUE(def.GetProperties().HasProperty("AdvancedAttributes"));

    EXPECT_TRUE(RichTextUtilities::GetAdvancedAttributes(static_cast<wxRichTextObject*>(nullptr)).IsDefault());
    RichTextUtilities::SetAdvancedAttributes(static_cast<wxRichTextObject*>(nullptr), DropCaps(1));
}

TEST(RichTextAdvancedStyleForRange, CommonToOverlappingParagraphs)
{
    wxRichTextBuffer buffer;
    buffer.AddParagraph("first");
    buffer.AddParagraph("second");
    buffer.AddParagraph("third");
    buffer.UpdateRanges();
    RichTextUtilities::SetAdvancedAttributes(ParagraphAt(buffer, 0), DropCaps(3));
    RichTextUtilities::SetAdvancedAttributes(ParagraphAt(buffer, 2), DropCaps(3));

    wxRichTextAdvancedAttr attr;
    EXPECT_TRUE(RichTextUtilities::GetAdvancedStyleForRange(&buffer, wxRichTextRange(0, 2), attr));
    EXPECT_TRUE(attr == DropCaps(3));

    EXPECT_TRUE(RichTextUtilities::GetAdvancedStyleForRange(&buffer, wxRichTextRange(0, 8), attr));
    EXPECT_FALSE(attr.HasDropCaps()) << "one paragraph without drop caps";

    // A run of a paragraph with drop caps that has none of its own does not
    // cancel the paragraph's.
    EXPECT_TRUE(RichTextUtilities::GetAdvancedStyleForRange(&buffer, ParagraphAt(buffer, 2)->GetRange(), attr));
    EXPECT_TRUE(attr.HasDropCaps());

    EXPECT_FALSE(RichTextUtilities::GetAdvancedStyleForRange(nullptr, wxRichTextRange(0, 1), attr));
}
