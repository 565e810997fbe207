// Covers components/src/richtextutils/richtextutilities_boxformat.cpp

#include <gtest/gtest.h>

#include "richtextutils/autostyles.h"
#include "richtextutils/richtextimagefield.h"
#include "richtextutils/richtextutilities.h"

#include "richtext/richtextbox.h"
#include "richtext/richtextbuffer.h"
#include "richtext/richtextimage.h"
#include "richtext/richtextstyles.h"
#include "richtext/richtexttable.h"

namespace
{

wxTextAttrDimension TenthsMM(int value)
{
    return wxTextAttrDimension(value, wxTEXT_ATTR_UNITS_TENTHS_MM);
}

wxRichTextAttr Padded(int padding)
{
    wxRichTextAttr attr;
    attr.GetTextBoxAttr().GetPadding().GetLeft() = TenthsMM(padding);
    attr.GetTextBoxAttr().GetPadding().GetRight() = TenthsMM(padding);
    return attr;
}

wxRichTextAttr Bordered()
{
    wxRichTextAttr attr;
    attr.GetTextBoxAttr().GetBorder().SetStyle(wxTEXT_BOX_ATTR_BORDER_SOLID);
    attr.GetTextBoxAttr().GetBorder().SetColour(*wxBLACK);
    attr.GetTextBoxAttr().GetBorder().SetWidth(10);
    return attr;
}

wxRichTextAttr Named(wxRichTextAttr attr, const wxString& boxStyle)
{
    attr.GetTextBoxAttr().SetBoxStyleName(boxStyle);
    return attr;
}

wxRichTextAttr Join(wxRichTextAttr a, const wxRichTextAttr& b)
{
    a.Apply(b);
    return a;
}

// A sheet with the user's box style "Frame" (a border and 1 mm padding) and
// "Shaded" (a background colour and 1 mm padding).
class BoxStyleEditTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        wxRichTextBoxStyleDefinition* frame = new wxRichTextBoxStyleDefinition(wxS("Frame"));
        frame->SetStyle(Join(Bordered(), Padded(10)));
        m_sheet.AddBoxStyle(frame);

        wxRichTextBoxStyleDefinition* shaded = new wxRichTextBoxStyleDefinition(wxS("Shaded"));
        wxRichTextAttr shading = Padded(10);
        shading.SetBackgroundColour(*wxRED);
        shaded->SetStyle(shading);
        m_sheet.AddBoxStyle(shaded);
    }

    wxRichTextAttr StyleAttr(const wxString& name)
    {
        return m_sheet.FindBoxStyle(name)->GetStyleMergedWithBase(&m_sheet);
    }

    wxRichTextStyleSheet m_sheet;
};

TEST_F(BoxStyleEditTest, PaddingChangeOnUserStyleNamesAutomaticStyleHoldingOnlyThePadding)
{
    const wxRichTextAttr before = StyleAttr(wxS("Frame"));
    wxRichTextAttr after = before;
    after.GetTextBoxAttr().GetPadding().GetLeft() = TenthsMM(30);

    ASSERT_TRUE(RichTextUtilities::ProcessBoxStyleNameandAttributeChanges(before, after, &m_sheet));

    const wxString autoName = after.GetTextBoxAttr().GetBoxStyleName();
    EXPECT_TRUE(wxAutomaticStylesHelper::IsAutomaticStyle(autoName)) << autoName;
    wxRichTextBoxStyleDefinition* def = m_sheet.FindBoxStyle(autoName);
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->GetBaseStyle(), wxS("Frame"));
    EXPECT_EQ(def->GetStyle().GetTextBoxAttr().GetPadding().GetLeft(), TenthsMM(30));
    EXPECT_FALSE(def->GetStyle().GetTextBoxAttr().GetPadding().GetRight().IsValid());
    EXPECT_TRUE(def->GetStyle().GetTextBoxAttr().GetBorder().IsDefault());

    // The box keeps the style's border and shows the new padding.
    EXPECT_EQ(after.GetTextBoxAttr().GetPadding().GetLeft(), TenthsMM(30));
    EXPECT_EQ(after.GetTextBoxAttr().GetLeftBorder(), Bordered().GetTextBoxAttr().GetLeftBorder());

    // Editing back to exactly the user's style gives the box that name again.
    const wxRichTextAttr edited = after;
    wxRichTextAttr restored = Named(StyleAttr(wxS("Frame")), autoName);
    EXPECT_FALSE(RichTextUtilities::ProcessBoxStyleNameandAttributeChanges(edited, restored, &m_sheet));
    EXPECT_EQ(restored.GetTextBoxAttr().GetBoxStyleName(), wxS("Frame"));
    EXPECT_EQ(restored.GetTextBoxAttr().GetPadding().GetLeft(), TenthsMM(10));
}

TEST_F(BoxStyleEditTest, SameChangeTwiceReusesTheAutomaticStyle)
{
    const wxRichTextAttr before = StyleAttr(wxS("Frame"));
    wxRichTextAttr first = before;
    first.GetTextBoxAttr().GetPadding().GetLeft() = TenthsMM(30);
    wxRichTextAttr second = first;
    ASSERT_TRUE(RichTextUtilities::ProcessBoxStyleNameandAttributeChanges(before, first, &m_sheet));
    const size_t count = m_sheet.GetBoxStyleCount();
    ASSERT_TRUE(RichTextUtilities::ProcessBoxStyleNameandAttributeChanges(before, second, &m_sheet));
    EXPECT_EQ(m_sheet.GetBoxStyleCount(), count);
    EXPECT_EQ(first.GetTextBoxAttr().GetBoxStyleName(), second.GetTextBoxAttr().GetBoxStyleName());
}

TEST_F(BoxStyleEditTest, NothingToNameLeavesTheAttributesAlone)
{
    const wxRichTextAttr frame = StyleAttr(wxS("Frame"));

    // Unchanged formatting.
    wxRichTextAttr same = frame;
    EXPECT_FALSE(RichTextUtilities::ProcessBoxStyleNameandAttributeChanges(frame, same, &m_sheet));
    EXPECT_EQ(same, frame);

    // A style name the sheet lacks.
    wxRichTextAttr unknown = Named(Padded(40), wxS("Missing"));
    const wxRichTextAttr unknownCopy = unknown;
    EXPECT_FALSE(RichTextUtilities::ProcessBoxStyleNameandAttributeChanges(frame, unknown, &m_sheet));
    EXPECT_EQ(unknown, unknownCopy);

    // The name still describes the box (only non-box formatting changed).
    wxRichTextAttr bold = frame;
    bold.SetFontWeight(wxFONTWEIGHT_BOLD);
    wxRichTextAttr edited = Named(Padded(40), wxS("Frame"));
    wxRichTextAttr stillFrame = frame;
    EXPECT_FALSE(RichTextUtilities::ProcessBoxStyleNameandAttributeChanges(edited, stillFrame, &m_sheet));
    EXPECT_EQ(stillFrame, frame);

    // No sheet at all.
    wxRichTextAttr noSheet = frame;
    noSheet.GetTextBoxAttr().GetPadding().GetLeft() = TenthsMM(30);
    EXPECT_FALSE(RichTextUtilities::ProcessBoxStyleNameandAttributeChanges(frame, noSheet, nullptr));
}

TEST_F(BoxStyleEditTest, ClearingTheNameKeepsOnlyWhatDiffersAndDropsTheStyleBackground)
{
    const wxRichTextAttr before = StyleAttr(wxS("Shaded"));
    wxRichTextAttr after = before;
    after.GetTextBoxAttr().SetBoxStyleName(wxEmptyString);
    after.GetTextBoxAttr().RemoveFlag(wxTEXT_BOX_ATTR_BOX_STYLE_NAME);
    after.GetTextBoxAttr().GetPadding().GetRight() = TenthsMM(50);

    EXPECT_FALSE(RichTextUtilities::ProcessBoxStyleNameandAttributeChanges(before, after, &m_sheet));
    EXPECT_FALSE(after.HasBackgroundColour());
    EXPECT_FALSE(after.GetTextBoxAttr().GetPadding().GetLeft().IsValid());
    EXPECT_EQ(after.GetTextBoxAttr().GetPadding().GetRight(), TenthsMM(50));

    // With the old style gone, the box loses all box formatting.
    wxRichTextAttr orphan = Padded(20);
    orphan.SetBackgroundColour(*wxBLUE);
    EXPECT_FALSE(RichTextUtilities::ProcessBoxStyleNameandAttributeChanges(Named(Padded(20), wxS("Gone")),
                                                                           orphan, &m_sheet));
    EXPECT_TRUE(orphan.GetTextBoxAttr().IsDefault());
    EXPECT_FALSE(orphan.HasBackgroundColour());
}

TEST(BoxAttributes, ApplyFillsUnsetBordersUnlessTheComparisonHasThem)
{
    const wxRichTextAttr style = Bordered();

    wxRichTextAttr dest;
    EXPECT_TRUE(RichTextUtilities::Apply(dest, style));
    EXPECT_EQ(dest.GetTextBoxAttr().GetBorder(), style.GetTextBoxAttr().GetBorder());

    // A comparison equal to the applied set keeps everything out.
    wxRichTextAttr compared;
    RichTextUtilities::Apply(compared, style, &style);
    EXPECT_TRUE(compared.GetTextBoxAttr().GetBorder().IsDefault());

    // Only what differs from the comparison comes across.
    wxRichTextAttr other = style;
    other.GetTextBoxAttr().GetTopBorder().SetColour(*wxRED);
    wxRichTextAttr oneSide;
    RichTextUtilities::Apply(oneSide, style, &other);
    EXPECT_TRUE(oneSide.GetTextBoxAttr().GetTopBorder().HasColour());
    EXPECT_EQ(oneSide.GetTextBoxAttr().GetTopBorder().GetColour(), *wxBLACK);
    EXPECT_TRUE(oneSide.GetTextBoxAttr().GetLeftBorder().IsDefault());

    // The outline comes across like the border.
    wxRichTextAttr outlined;
    outlined.GetTextBoxAttr().GetOutline().SetWidth(5);
    wxRichTextAttr withOutline;
    RichTextUtilities::Apply(withOutline, outlined);
    EXPECT_EQ(withOutline.GetTextBoxAttr().GetOutline(), outlined.GetTextBoxAttr().GetOutline());
}

TEST(BoxAttributes, HasBordersCountsSetNonZeroBordersNotTheOutline)
{
    wxRichTextAttr none;
    EXPECT_FALSE(RichTextUtilities::HasBorders(none));

    wxRichTextAttr outline;
    outline.GetTextBoxAttr().GetOutline().SetWidth(10);
    EXPECT_FALSE(RichTextUtilities::HasBorders(outline));

    wxRichTextAttr zero;
    zero.GetTextBoxAttr().GetLeftBorder().SetWidth(0);
    EXPECT_FALSE(RichTextUtilities::HasBorders(zero));

    wxRichTextAttr bottom;
    bottom.GetTextBoxAttr().GetBottomBorder().SetWidth(5);
    EXPECT_TRUE(RichTextUtilities::HasBorders(bottom));
}

TEST(BoxAttributes, EqualityTakesInTheBackgroundColour)
{
    wxRichTextAttr a = Padded(10);
    wxRichTextAttr b = Padded(10);
    b.SetFontWeight(wxFONTWEIGHT_BOLD);
    EXPECT_TRUE(RichTextUtilities::BoxAttributesEq(a, b));

    b.SetBackgroundColour(*wxRED);
    EXPECT_FALSE(RichTextUtilities::BoxAttributesEq(a, b));
    a.SetBackgroundColour(*wxRED);
    EXPECT_TRUE(RichTextUtilities::BoxAttributesEq(a, b));
    a.SetBackgroundColour(*wxBLUE);
    EXPECT_FALSE(RichTextUtilities::BoxAttributesEq(a, b));
    EXPECT_FALSE(RichTextUtilities::BoxAttributesEq(Padded(10), Padded(20)));
}

TEST(BoxAttributes, SetReplacesBoxFormattingWhereTheKindKeepsIt)
{
    // A plain object: box part and background replaced, the font kept.
    wxRichTextBox box;
    wxRichTextAttr start = Padded(10);
    start.SetBackgroundColour(*wxRED);
    start.SetFontWeight(wxFONTWEIGHT_BOLD);
    box.SetAttributes(start);
    EXPECT_TRUE(RichTextUtilities::SetBoxAttributes(&box, Bordered()));
    EXPECT_EQ(box.GetAttributes().GetTextBoxAttr(), Bordered().GetTextBoxAttr());
    EXPECT_FALSE(box.GetAttributes().HasBackgroundColour());
    EXPECT_EQ(box.GetAttributes().GetFontWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(RichTextUtilities::GetBoxAttributes(&box), box.GetAttributes());

    // An image field keeps it in its properties, not its own attributes.
    wxRichTextImageField field;
    wxRichTextAttr shaded = Padded(30);
    shaded.SetBackgroundColour(*wxBLUE);
    RichTextUtilities::SetBoxAttributes(&field, shaded);
    EXPECT_TRUE(field.GetAttributes().GetTextBoxAttr().IsDefault());
    const wxRichTextAttr stored = RichTextUtilities::GetBoxAttributes(&field);
    EXPECT_TRUE(RichTextUtilities::BoxAttributesEq(stored, shaded));
    EXPECT_TRUE(RichTextUtilities::BoxAttributesEq(RichTextUtilities::GetImageAttributes(&field), shaded));

    // Objects without image attributes give default ones and ignore a set.
    RichTextUtilities::SetImageAttributes(&box, shaded);
    EXPECT_TRUE(RichTextUtilities::GetImageAttributes(&box).IsDefault());
    EXPECT_FALSE(RichTextUtilities::SetBoxAttributes(nullptr, shaded));
}

TEST(BoxAttributes, CanHaveBoxStyleByKindAndPlace)
{
    wxRichTextBuffer buffer;
    wxRichTextParagraph* para = new wxRichTextParagraph(wxS("x"), &buffer);
    buffer.AppendChild(para);

    wxRichTextImage* image = new wxRichTextImage(wxImage(2, 2), para);
    wxRichTextImageField* field = new wxRichTextImageField(wxEmptyString, para);
    wxRichTextBox* box = new wxRichTextBox(para);
    wxRichTextTable* table = new wxRichTextTable(para);
    table->CreateTable(1, 1);
    for (wxRichTextObject* child : std::initializer_list<wxRichTextObject*>{image, field, box, table})
        para->AppendChild(child);

    EXPECT_TRUE(RichTextUtilities::CanHaveBoxStyle(image));
    EXPECT_TRUE(RichTextUtilities::CanHaveBoxStyle(field));
    EXPECT_TRUE(RichTextUtilities::CanHaveBoxStyle(box));
    EXPECT_FALSE(RichTextUtilities::CanHaveBoxStyle(table));
    EXPECT_FALSE(RichTextUtilities::CanHaveBoxStyle(table->GetCell(0, 0)));
    EXPECT_FALSE(RichTextUtilities::CanHaveBoxStyle(&buffer));
    EXPECT_FALSE(RichTextUtilities::CanHaveBoxStyle(para->GetChild(0)));

    wxRichTextImage loose(wxImage(2, 2));
    EXPECT_FALSE(RichTextUtilities::CanHaveBoxStyle(&loose));
}

} // namespace
