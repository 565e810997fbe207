// Covers components/src/richtextutils/autostylesapplyparagraph.cpp

#include "autostylesapplytestsupport.h"

#include "richtextutils/richtextadvancedattr.h"
#include "richtextutils/richtextutilities.h"

namespace
{

using astest::ParagraphStyle;
using astest::RunStyles;
using rstest::Aligned;
using rstest::Bold;

wxRichTextAttr SpacingAfter(int spacing)
{
    wxRichTextAttr attr;
    attr.SetParagraphSpacingAfter(spacing);
    return attr;
}

class ApplyParagraphTest : public astest::ApplyFixture
{
protected:
    void SetUp() override
    {
        ApplyFixture::SetUp();
        auto* heading = new wxRichTextParagraphStyleDefinition(wxS("Heading"));
        heading->GetStyle().SetFontFaceName(wxS("Serif"));
        m_sheet.AddParagraphStyle(heading);
        m_para = AddParagraph({{wxS("Hello"), wxRichTextAttr()}});
    }

    bool Apply(const wxRichTextAttr& attr, int flags = 0)
    {
        wxAutomaticStylesHelper helper(&Buffer());
        return helper.SetStyle(wxRichTextRange(0, 5), attr, flags);
    }

    wxRichTextParagraph* m_para = nullptr;
};

TEST_F(ApplyParagraphTest, AlignmentMakesAnAutomaticStyleOnTheNamedStyleOnce)
{
    ASSERT_TRUE(Apply(Aligned(wxTEXT_ALIGNMENT_CENTRE)));
    EXPECT_EQ(ParagraphStyle(m_para), wxS("Normal + Centre Alignment"));
    wxRichTextParagraphStyleDefinition* def = m_sheet.FindParagraphStyle(wxS("Normal + Centre Alignment"));
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->GetBaseStyle(), wxS("Normal"));
    EXPECT_FALSE(def->GetStyle().HasFontFaceName());
    // The paragraph carries the style's merged attributes.
    EXPECT_EQ(m_para->GetAttributes().GetFontFaceName(), wxS("DejaVu Sans"));
    EXPECT_EQ(m_para->GetAttributes().GetAlignment(), wxTEXT_ALIGNMENT_CENTRE);
    EXPECT_EQ(RunStyles(m_para), wxS("-"));
    EXPECT_EQ(SheetChangedEvents(), 1u);

    const size_t styles = StyleCount();
    const auto before = rstest::Snapshot(Buffer());
    ASSERT_TRUE(Apply(Aligned(wxTEXT_ALIGNMENT_CENTRE)));
    EXPECT_TRUE(rstest::SameParagraphs(Buffer(), *before));
    EXPECT_EQ(StyleCount(), styles);
    EXPECT_EQ(SheetChangedEvents(), 1u);
}

TEST_F(ApplyParagraphTest, WhatTheParagraphAlreadyShowsChangesNothing)
{
    const auto before = rstest::Snapshot(Buffer());
    const size_t styles = StyleCount();
    wxRichTextAttr face;
    face.SetFontFaceName(wxS("DejaVu Sans"));
    ASSERT_TRUE(Apply(face, wxRICHTEXT_SETSTYLE_PARAGRAPHS_ONLY));
    ASSERT_TRUE(Apply(face));
    EXPECT_TRUE(rstest::SameParagraphs(Buffer(), *before));
    EXPECT_EQ(StyleCount(), styles);
    EXPECT_EQ(SheetChangedEvents(), 0u);
}

TEST_F(ApplyParagraphTest, MergingIntoAnAutomaticStyleAndTakingItAwayAgain)
{
    ASSERT_TRUE(Apply(Aligned(wxTEXT_ALIGNMENT_CENTRE)));
    ASSERT_TRUE(Apply(SpacingAfter(20)));
    EXPECT_EQ(ParagraphStyle(m_para), wxS("Normal + Centre Alignment + Spacing After"));
    EXPECT_EQ(m_sheet.FindParagraphStyle(ParagraphStyle(m_para))->GetBaseStyle(), wxS("Normal"));

    ASSERT_TRUE(Apply(Aligned(wxTEXT_ALIGNMENT_CENTRE), wxRICHTEXT_SETSTYLE_REMOVE));
    EXPECT_EQ(ParagraphStyle(m_para), wxS("Normal + Spacing After"));
    EXPECT_FALSE(m_para->GetAttributes().HasAlignment());

    ASSERT_TRUE(Apply(SpacingAfter(20), wxRICHTEXT_SETSTYLE_REMOVE));
    EXPECT_EQ(ParagraphStyle(m_para), wxS("Normal"));
    EXPECT_EQ(m_para->GetAttributes(), astest::NormalParagraph(m_sheet));
}

TEST_F(ApplyParagraphTest, ResetWithNothingKeepsANamedStyle)
{
    const auto before = rstest::Snapshot(Buffer());
    ASSERT_TRUE(Apply(wxRichTextAttr(), wxRICHTEXT_SETSTYLE_RESET));
    EXPECT_EQ(ParagraphStyle(m_para), wxS("Normal"));
    EXPECT_EQ(m_para->GetAttributes(), rstest::Para(*before, 0)->GetAttributes());
}

TEST_F(ApplyParagraphTest, NamedStyleOnAListItemKeepsItsPlaceInTheList)
{
    wxRichTextAttr item = astest::NormalParagraph(m_sheet);
    item.Apply(rstest::Item(2, 5));
    m_para->SetAttributes(item);

    ASSERT_TRUE(Apply(rtustyle::ParaNamed(wxS("Heading"))));
    const wxRichTextAttr& attr = m_para->GetAttributes();
    EXPECT_EQ(ParagraphStyle(m_para), wxS("Heading"));
    EXPECT_EQ(attr.GetFontFaceName(), wxS("Serif"));
    EXPECT_EQ(attr.GetListStyleName(), wxS("Numbers"));
    EXPECT_EQ(attr.GetLeftIndent(), 200);
    EXPECT_EQ(attr.GetOutlineLevel(), 2);
    EXPECT_EQ(attr.GetBulletNumber(), 5);
}

TEST_F(ApplyParagraphTest, ContinuationParagraphKeepsItsMark)
{
    wxRichTextAttr continuation = astest::NormalParagraph(m_sheet);
    continuation.Apply(rstest::Continuation(3));
    m_para->SetAttributes(continuation);

    ASSERT_TRUE(Apply(Aligned(wxTEXT_ALIGNMENT_RIGHT)));
    EXPECT_EQ(ParagraphStyle(m_para), wxS("Normal + Right Alignment"));
    EXPECT_TRUE(m_para->GetAttributes().GetBulletStyle() & wxTEXT_ATTR_BULLET_STYLE_CONTINUATION);
    EXPECT_EQ(m_para->GetAttributes().GetListStyleName(), wxS("Numbers"));
    // The list attributes stay out of the paragraph style.
    EXPECT_FALSE(m_sheet.FindParagraphStyle(wxS("Normal + Right Alignment"))->GetStyle().HasListStyleName());
}

TEST_F(ApplyParagraphTest, OnlyBitsChooseWhatIsFormatted)
{
    wxRichTextAttr notBold;
    notBold.SetFontWeight(wxFONTWEIGHT_NORMAL);
    struct Case
    {
        int flags;
        const char* paragraph;
        const char* runs;
    } cases[] = {
        {wxRICHTEXT_SETSTYLE_PARAGRAPHS_ONLY, "Normal + Bold", "-"},
        {wxRICHTEXT_SETSTYLE_CHARACTERS_ONLY, "Normal", "Current + Bold"},
        {wxRICHTEXT_SETSTYLE_PARAGRAPHS_ONLY | wxRICHTEXT_SETSTYLE_CHARACTERS_ONLY, "Normal + Bold", "Current + Bold"},
    };
    for (const Case& c : cases)
    {
        Buffer().Clear();
        m_para = AddParagraph({{wxS("Hello"), notBold}});
        ASSERT_TRUE(Apply(Bold(), c.flags));
        EXPECT_EQ(ParagraphStyle(m_para), wxString(c.paragraph)) << c.flags;
        EXPECT_EQ(RunStyles(m_para), wxString(c.runs)) << c.flags;
    }
}

TEST_F(ApplyParagraphTest, AutomaticOnlyLeavesNamedParagraphsAlone)
{
    const auto before = rstest::Snapshot(Buffer());
    ASSERT_TRUE(Apply(Aligned(wxTEXT_ALIGNMENT_CENTRE), wxRICHTEXT_SETSTYLE_AUTOMATIC_ONLY));
    EXPECT_TRUE(rstest::SameParagraphs(Buffer(), *before));

    m_para->GetAttributes().SetParagraphStyleName(wxS("Normal + Right Alignment"));
    ASSERT_TRUE(Apply(Aligned(wxTEXT_ALIGNMENT_CENTRE), wxRICHTEXT_SETSTYLE_AUTOMATIC_ONLY));
    // A missing automatic style is cut back to its base.
    EXPECT_EQ(ParagraphStyle(m_para), wxS("Normal + Centre Alignment"));
}

TEST_F(ApplyParagraphTest, DropCapsGoIntoTheParagraphStyle)
{
    wxRichTextAdvancedAttr dropCaps;
    dropCaps.SetDropCapsEnabled(true);
    dropCaps.SetDropCapsLineCount(3);

    wxAutomaticStylesHelper helper(&Buffer());
    ASSERT_TRUE(helper.SetStyle(wxRichTextRange(0, 5), wxRichTextAttr(), dropCaps, 0));
    EXPECT_EQ(ParagraphStyle(m_para), wxS("Normal + Drop Caps"));
    EXPECT_EQ(RichTextUtilities::GetAdvancedAttributes(static_cast<wxRichTextObject*>(m_para)), dropCaps);
    EXPECT_EQ(RichTextUtilities::GetAdvancedAttributes(m_sheet.FindParagraphStyle(wxS("Normal + Drop Caps"))),
              dropCaps);
}

} // namespace
