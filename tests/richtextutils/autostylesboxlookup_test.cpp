// Covers components/src/richtextutils/autostylesboxlookup.cpp

#include <gtest/gtest.h>

#include "richtextutils/autostyles.h"

#include "richtext/richtextstyles.h"

namespace
{

wxRichTextAttr Framed(int width)
{
    wxRichTextAttr attr;
    attr.GetTextBoxAttr().GetBorder().SetStyle(wxTEXT_BOX_ATTR_BORDER_SOLID);
    attr.GetTextBoxAttr().GetBorder().SetColour(*wxBLACK);
    attr.GetTextBoxAttr().GetBorder().SetWidth(width);
    return attr;
}

class AutoBoxStyleTest : public ::testing::Test
{
protected:
    wxRichTextStyleSheet m_sheet;
    wxAutomaticStylesHelper m_helper{static_cast<wxRichTextBuffer*>(nullptr)};
};

TEST_F(AutoBoxStyleTest, NumberedNamesRiseWithTheCallersCounter)
{
    bool created = false;
    int counter = 1;
    wxRichTextBoxStyleDefinition* first = m_helper.FindOrCreateAutoBoxStyle(&m_sheet, Framed(10), wxS("Table"),
                                                                            created, counter);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(created);
    EXPECT_EQ(first->GetName(), wxS("Table1"));
    EXPECT_EQ(first->GetStyle().GetTextBoxAttr().GetBoxStyleName(), wxS("Table1"));
    // The counter only moves on when a name is taken.
    EXPECT_EQ(counter, 1);

    wxRichTextBoxStyleDefinition* second = m_helper.FindOrCreateAutoBoxStyle(&m_sheet, Framed(20), wxS("Table"),
                                                                             created, counter);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetName(), wxS("Table2"));
    EXPECT_EQ(counter, 2);

    // The same attributes (whatever box style name they carry) find it again.
    wxRichTextAttr again = Framed(10);
    again.GetTextBoxAttr().SetBoxStyleName(wxS("Elsewhere"));
    EXPECT_EQ(m_helper.FindOrCreateAutoBoxStyle(&m_sheet, again, wxS("Table"), created, counter), first);
    EXPECT_FALSE(created);
    // Not under another prefix.
    wxRichTextBoxStyleDefinition* image =
        m_helper.FindOrCreateAutoBoxStyle(&m_sheet, Framed(10), wxS("Image"), created, counter);
    ASSERT_NE(image, nullptr);
    EXPECT_NE(image, first);
    EXPECT_EQ(image->GetName(), wxS("Image2"));
}

TEST_F(AutoBoxStyleTest, BackgroundColourIsComparedAndPropertiesWhenGiven)
{
    bool created = false;
    int counter = 1;
    wxRichTextAttr shaded = Framed(10);
    shaded.SetBackgroundColour(*wxLIGHT_GREY);
    wxRichTextProperties props;
    props.SetProperty(wxS("kind"), wxS("figure"));
    wxRichTextBoxStyleDefinition* withProps =
        m_helper.FindOrCreateAutoBoxStyle(&m_sheet, shaded, wxS("Box"), created, counter, &props);
    ASSERT_NE(withProps, nullptr);
    EXPECT_EQ(withProps->GetProperties().GetPropertyString(wxS("kind")), wxS("figure"));

    EXPECT_NE(m_helper.FindOrCreateAutoBoxStyle(&m_sheet, Framed(10), wxS("Box"), created, counter), withProps);
    EXPECT_TRUE(created);
    wxRichTextProperties other;
    other.SetProperty(wxS("kind"), wxS("table"));
    EXPECT_NE(m_helper.FindOrCreateAutoBoxStyle(&m_sheet, shaded, wxS("Box"), created, counter, &other), withProps);
    EXPECT_EQ(m_helper.FindOrCreateAutoBoxStyle(&m_sheet, shaded, wxS("Box"), created, counter), withProps);
}

TEST_F(AutoBoxStyleTest, UniqueBoxStylesAreNotReturnedByTheLookup)
{
    int counter = 1;
    wxRichTextBoxStyleDefinition* unique = m_helper.CreateUniqueAutoBoxStyle(&m_sheet, Framed(10), wxS("Cell"), counter);
    ASSERT_NE(unique, nullptr);
    EXPECT_EQ(unique->GetName(), wxS("Cell1"));
    EXPECT_TRUE(unique->GetProperties().GetPropertyBool(wxS("UniqueName")));

    bool created = false;
    wxRichTextBoxStyleDefinition* shared =
        m_helper.FindOrCreateAutoBoxStyle(&m_sheet, Framed(10), wxS("Cell"), created, counter);
    ASSERT_NE(shared, nullptr);
    EXPECT_NE(shared, unique);
    EXPECT_EQ(shared->GetName(), wxS("Cell2"));
    EXPECT_FALSE(shared->GetProperties().HasProperty(wxS("UniqueName")));
}

TEST_F(AutoBoxStyleTest, DescriptiveLookupReturnsAnyBoxStyleWithTheSameAttributes)
{
    auto* users = new wxRichTextBoxStyleDefinition(wxS("Frame"));
    users->SetStyle(Framed(10));
    m_sheet.AddBoxStyle(users);

    bool created = true;
    EXPECT_EQ(m_helper.FindOrCreateAutoBoxStyle(&m_sheet, Framed(10), wxS("Normal"), created), users);
    EXPECT_FALSE(created);

    wxRichTextBoxStyleDefinition* made = m_helper.FindOrCreateAutoBoxStyle(&m_sheet, Framed(20), wxS("Frame"), created);
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(created);
    EXPECT_EQ(made->GetName(), wxS("Frame + All Borders"));
    EXPECT_EQ(made->GetBaseStyle(), wxS("Frame"));
    EXPECT_EQ(made->GetStyle().GetTextBoxAttr().GetBoxStyleName(), wxS("Frame + All Borders"));

    wxRichTextBoxStyleDefinition* clash = m_helper.FindOrCreateAutoBoxStyle(&m_sheet, Framed(30), wxS("Frame"), created);
    ASSERT_NE(clash, nullptr);
    EXPECT_EQ(clash->GetName(), wxS("Frame + All Borders (1)"));
}

TEST_F(AutoBoxStyleTest, SameDifferenceOnTheSameBaseIsFoundAgain)
{
    auto* frame = new wxRichTextBoxStyleDefinition(wxS("Frame"));
    frame->SetStyle(Framed(10));
    m_sheet.AddBoxStyle(frame);
    wxRichTextAttr padding;
    padding.GetTextBoxAttr().GetPadding().GetLeft().SetValue(20, wxTEXT_ATTR_UNITS_TENTHS_MM);

    bool created = false;
    wxRichTextBoxStyleDefinition* first = m_helper.FindOrCreateAutoBoxStyle(&m_sheet, padding, wxS("Frame"), created);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetName(), wxS("Frame + Left Padding"));
    // Before the fix: the repeat made "Frame + Left Padding (1)", since the
    // merged style (border and padding) never equals the padding alone.
    EXPECT_EQ(m_helper.FindOrCreateAutoBoxStyle(&m_sheet, padding, wxS("Frame"), created), first);
    EXPECT_FALSE(created);
    EXPECT_EQ(m_sheet.GetBoxStyleCount(), 2u);
}

} // namespace
