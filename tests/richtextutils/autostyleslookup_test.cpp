// Covers components/src/richtextutils/autostyleslookup.cpp

#include <gtest/gtest.h>

#include "richtextutils/autostyles.h"
#include "richtextutils/richtextadvancedattr.h"

#include "richtext/richtextbuffer.h"
#include "richtext/richtextstyles.h"

namespace
{

wxRichTextAttr Bold()
{
    wxRichTextAttr attr;
    attr.SetFontWeight(wxFONTWEIGHT_BOLD);
    return attr;
}

wxRichTextAttr BoldItalic()
{
    wxRichTextAttr attr = Bold();
    attr.SetFontStyle(wxFONTSTYLE_ITALIC);
    return attr;
}

// A sheet with the named paragraph style "Normal" (Times 12pt) and the named
// character style "Emphasis" (italic), looked up through a buffer's helper.
class AutoStyleLookupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto* normal = new wxRichTextParagraphStyleDefinition(wxS("Normal"));
        wxRichTextAttr normalAttr;
        normalAttr.SetFontFaceName(wxS("Times New Roman"));
        normalAttr.SetFontPointSize(12);
        normal->SetStyle(normalAttr);
        m_sheet.AddParagraphStyle(normal);

        auto* emphasis = new wxRichTextCharacterStyleDefinition(wxS("Emphasis"));
        wxRichTextAttr italic;
        italic.SetFontStyle(wxFONTSTYLE_ITALIC);
        emphasis->SetStyle(italic);
        m_sheet.AddCharacterStyle(emphasis);
    }

    wxRichTextStyleSheet m_sheet;
    wxAutomaticStylesHelper m_helper{static_cast<wxRichTextBuffer*>(nullptr)};
};

TEST_F(AutoStyleLookupTest, ParagraphStyleIsCreatedOnceAndFoundAfter)
{
    bool created = false;
    wxRichTextParagraphStyleDefinition* def =
        m_helper.FindOrCreateAutoParagraphStyle(&m_sheet, BoldItalic(), wxS("Normal"), created);
    ASSERT_NE(def, nullptr);
    EXPECT_TRUE(created);
    EXPECT_EQ(def->GetName(), wxS("Normal + Bold + Italic"));
    EXPECT_EQ(def->GetBaseStyle(), wxS("Normal"));
    EXPECT_EQ(def->GetStyle().GetParagraphStyleName(), wxS("Normal + Bold + Italic"));
    EXPECT_EQ(m_sheet.FindParagraphStyle(def->GetName(), false), def);

    // A paragraph's own style name and list number take no part in matching.
    wxRichTextAttr again = BoldItalic();
    again.SetParagraphStyleName(wxS("Whatever"));
    again.SetBulletNumber(7);
    EXPECT_EQ(m_helper.FindOrCreateAutoParagraphStyle(&m_sheet, again, wxS("Normal"), created), def);
    EXPECT_FALSE(created);
    EXPECT_EQ(m_sheet.GetParagraphStyleCount(), 2u);
}

TEST_F(AutoStyleLookupTest, ParagraphStyleKeepsNoContinuationMarkOrNumber)
{
    wxRichTextAttr item;
    item.SetBulletStyle(wxTEXT_ATTR_BULLET_STYLE_STANDARD | wxTEXT_ATTR_BULLET_STYLE_CONTINUATION);
    item.SetBulletNumber(3);
    bool created = false;
    wxRichTextParagraphStyleDefinition* def =
        m_helper.FindOrCreateAutoParagraphStyle(&m_sheet, item, wxS("Normal"), created);
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->GetStyle().GetBulletStyle(), wxTEXT_ATTR_BULLET_STYLE_STANDARD);
    EXPECT_FALSE(def->GetStyle().HasBulletNumber());
}

TEST_F(AutoStyleLookupTest, TakenNamesGetBracketedAndUniqueNamesNumbers)
{
    bool created = false;
    // The descriptive name is taken by a style of another base.
    wxRichTextParagraphStyleDefinition* first =
        m_helper.FindOrCreateAutoParagraphStyle(&m_sheet, Bold(), wxS("Normal"), created, wxS("Normal"));
    wxRichTextParagraphStyleDefinition* second =
        m_helper.FindOrCreateAutoParagraphStyle(&m_sheet, Bold(), wxS("Other"), created, wxS("Normal"));
    wxRichTextParagraphStyleDefinition* third =
        m_helper.FindOrCreateAutoParagraphStyle(&m_sheet, Bold(), wxS("Third"), created, wxS("Normal"));
    ASSERT_TRUE(first && second && third);
    EXPECT_EQ(first->GetName(), wxS("Normal + Bold"));
    EXPECT_EQ(second->GetName(), wxS("Normal + Bold (1)"));
    EXPECT_EQ(third->GetName(), wxS("Normal + Bold (2)"));

    wxRichTextAttr red;
    red.SetTextColour(*wxRED);
    wxRichTextAttr blue;
    blue.SetTextColour(*wxBLUE);
    wxRichTextParagraphStyleDefinition* p0 =
        m_helper.FindOrCreateAutoParagraphStyle(&m_sheet, red, wxEmptyString, created, wxEmptyString, true);
    wxRichTextParagraphStyleDefinition* p1 =
        m_helper.FindOrCreateAutoParagraphStyle(&m_sheet, blue, wxEmptyString, created, wxEmptyString, true);
    ASSERT_TRUE(p0 && p1);
    EXPECT_EQ(p0->GetName(), wxS("P"));
    EXPECT_EQ(p1->GetName(), wxS("P 1"));
    // The unique lookup finds styles by their prefix, though they have no "+".
    EXPECT_EQ(m_helper.FindOrCreateAutoParagraphStyle(&m_sheet, red, wxEmptyString, created, wxS("P"), true), p0);
    EXPECT_FALSE(created);

    wxRichTextCharacterStyleDefinition* c0 =
        m_helper.FindOrCreateAutoCharacterStyle(&m_sheet, red, wxEmptyString, created, wxEmptyString, true);
    ASSERT_NE(c0, nullptr);
    EXPECT_EQ(c0->GetName(), wxS("C"));
}

TEST_F(AutoStyleLookupTest, NameWithoutPartsIsBracketedAndNotAutomatic)
{
    wxRichTextAttr encodingOnly;
    encodingOnly.SetFontEncoding(wxFONTENCODING_UTF8);
    bool created = false;
    wxRichTextParagraphStyleDefinition* def =
        m_helper.FindOrCreateAutoParagraphStyle(&m_sheet, encodingOnly, wxS("Normal"), created);
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->GetName(), wxS("Normal (1)"));
    // Without a " + " the lookup does not know it again.
    EXPECT_NE(m_helper.FindOrCreateAutoParagraphStyle(&m_sheet, encodingOnly, wxS("Normal"), created), def);
    EXPECT_TRUE(created);
}

TEST_F(AutoStyleLookupTest, UniquelyNamedStylesAreNeverShared)
{
    wxRichTextParagraphStyleDefinition* unique = m_helper.CreateUniqueAutoParagraphStyle(
        &m_sheet, Bold(), wxS("Normal"), wxEmptyString, wxS("Table"), false);
    ASSERT_NE(unique, nullptr);
    EXPECT_EQ(unique->GetName(), wxS("Normal + Bold + Table"));
    EXPECT_TRUE(unique->GetProperties().GetPropertyBool(wxS("UniqueName")));

    bool created = false;
    wxRichTextParagraphStyleDefinition* shared =
        m_helper.FindOrCreateAutoParagraphStyle(&m_sheet, Bold(), wxS("Normal"), created);
    ASSERT_NE(shared, nullptr);
    EXPECT_NE(shared, unique);
    EXPECT_TRUE(created);

    wxRichTextParagraphStyleDefinition* numbered =
        m_helper.CreateUniqueAutoParagraphStyle(&m_sheet, Bold(), wxS("Normal"), wxS("Cell"), wxEmptyString, true);
    wxRichTextParagraphStyleDefinition* numbered2 =
        m_helper.CreateUniqueAutoParagraphStyle(&m_sheet, Bold(), wxS("Normal"), wxS("Cell"), wxEmptyString, true);
    ASSERT_TRUE(numbered && numbered2);
    EXPECT_EQ(numbered->GetName(), wxS("Cell"));
    EXPECT_EQ(numbered2->GetName(), wxS("Cell 1"));
}

TEST_F(AutoStyleLookupTest, FontScaleSelectsStyles)
{
    bool created = false;
    wxRichTextParagraphStyleDefinition* plain =
        m_helper.FindOrCreateAutoParagraphStyle(&m_sheet, Bold(), wxS("Normal"), created, wxEmptyString, false, 0.0);
    wxRichTextParagraphStyleDefinition* scaled =
        m_helper.FindOrCreateAutoParagraphStyle(&m_sheet, Bold(), wxS("Normal"), created, wxEmptyString, false, 1.5);
    ASSERT_TRUE(plain && scaled);
    EXPECT_NE(plain, scaled);
    EXPECT_TRUE(created);
    EXPECT_DOUBLE_EQ(scaled->GetProperties().GetPropertyDouble(wxS("font-scale")), 1.5);

    EXPECT_EQ(m_helper.FindOrCreateAutoParagraphStyle(&m_sheet, Bold(), wxS("Normal"), created, wxEmptyString,
                                                      false, 1.5),
              scaled);
    EXPECT_EQ(m_helper.FindOrCreateAutoParagraphStyle(&m_sheet, Bold(), wxS("Normal"), created, wxEmptyString,
                                                      false, -1.0),
              plain);
    // Scale 0 ignores the property: the first match in sheet order.
    EXPECT_EQ(m_helper.FindOrCreateAutoParagraphStyle(&m_sheet, Bold(), wxS("Normal"), created, wxEmptyString,
                                                      false, 0.0),
              plain);
    EXPECT_FALSE(created);
}

TEST_F(AutoStyleLookupTest, AdvancedAttributesTakePartAndAreStored)
{
    wxRichTextAdvancedAttr dropCaps;
    dropCaps.SetDropCapsEnabled(true);
    dropCaps.SetDropCapsLineCount(3);
    bool created = false;
    wxRichTextParagraphStyleDefinition* plain =
        m_helper.FindOrCreateAutoParagraphStyle(&m_sheet, Bold(), wxS("Normal"), created);
    wxRichTextParagraphStyleDefinition* withCaps = m_helper.FindOrCreateAutoParagraphStyle(
        &m_sheet, Bold(), dropCaps, wxS("Normal"), created);
    ASSERT_TRUE(plain && withCaps);
    EXPECT_NE(plain, withCaps);
    EXPECT_EQ(withCaps->GetName(), wxS("Normal + Bold + Drop Caps"));
    wxRichTextAdvancedAttr stored;
    stored.CopyFrom(withCaps->GetProperties());
    EXPECT_TRUE(stored == dropCaps);
    EXPECT_FALSE(plain->GetProperties().HasProperty(wxS("AdvancedAttributes")));
}

TEST_F(AutoStyleLookupTest, CharacterStylesDifferByBase)
{
    bool created = false;
    wxRichTextCharacterStyleDefinition* onEmphasis =
        m_helper.FindOrCreateAutoCharacterStyle(&m_sheet, Bold(), wxS("Emphasis"), created);
    ASSERT_NE(onEmphasis, nullptr);
    EXPECT_EQ(onEmphasis->GetName(), wxS("Emphasis + Bold"));
    EXPECT_EQ(onEmphasis->GetStyle().GetCharacterStyleName(), wxS("Emphasis + Bold"));

    wxRichTextCharacterStyleDefinition* noBase =
        m_helper.FindOrCreateAutoCharacterStyle(&m_sheet, Bold(), wxEmptyString, created);
    ASSERT_NE(noBase, nullptr);
    EXPECT_NE(noBase, onEmphasis);
    EXPECT_TRUE(created);
    EXPECT_EQ(noBase->GetName(), wxS("Current + Bold"));
    EXPECT_EQ(m_helper.FindOrCreateAutoCharacterStyle(&m_sheet, Bold(), wxEmptyString, created), noBase);
    EXPECT_FALSE(created);
}

TEST_F(AutoStyleLookupTest, CharacterStylesMatchOnPropertiesWhenGiven)
{
    wxRichTextProperties props;
    props.SetProperty(wxS("lang"), wxS("fr"));
    bool created = false;
    wxRichTextCharacterStyleDefinition* french =
        m_helper.FindOrCreateAutoCharacterStyle(&m_sheet, Bold(), wxEmptyString, created, wxEmptyString, false, &props);
    ASSERT_NE(french, nullptr);
    EXPECT_EQ(french->GetProperties().GetPropertyString(wxS("lang")), wxS("fr"));

    wxRichTextProperties other;
    other.SetProperty(wxS("lang"), wxS("de"));
    EXPECT_NE(m_helper.FindOrCreateAutoCharacterStyle(&m_sheet, Bold(), wxEmptyString, created, wxEmptyString,
                                                      false, &other),
              french);
    EXPECT_TRUE(created);
    // No property list: properties are not compared.
    EXPECT_EQ(m_helper.FindOrCreateAutoCharacterStyle(&m_sheet, Bold(), wxEmptyString, created), french);
}

TEST_F(AutoStyleLookupTest, CharacterStyleWithBoxAttributesNeverMatches)
{
    wxRichTextAttr boxed = Bold();
    boxed.GetTextBoxAttr().GetBorder().SetStyle(wxTEXT_BOX_ATTR_BORDER_SOLID);
    bool created = false;
    wxRichTextCharacterStyleDefinition* first =
        m_helper.FindOrCreateAutoCharacterStyle(&m_sheet, boxed, wxEmptyString, created);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(m_helper.FindOrCreateAutoCharacterStyle(&m_sheet, boxed, wxEmptyString, created), first);
    EXPECT_TRUE(created);
}

TEST_F(AutoStyleLookupTest, NamedCharacterStylesSkipAutomaticOnes)
{
    bool created = false;
    wxRichTextCharacterStyleDefinition* automatic =
        m_helper.FindOrCreateAutoCharacterStyle(&m_sheet, Bold(), wxEmptyString, created);
    ASSERT_NE(automatic, nullptr);

    const wxRichTextAdvancedAttr none;
    wxRichTextCharacterStyleDefinition* named =
        m_helper.FindOrCreateCharacterStyle(&m_sheet, Bold(), none, wxEmptyString, created);
    ASSERT_NE(named, nullptr);
    EXPECT_NE(named, automatic);
    EXPECT_EQ(named->GetName(), wxS("Char"));
    EXPECT_EQ(m_helper.FindOrCreateCharacterStyle(&m_sheet, Bold(), none, wxEmptyString, created), named);
    EXPECT_FALSE(created);

    wxRichTextCharacterStyleDefinition* unique =
        m_helper.FindOrCreateCharacterStyle(&m_sheet, BoldItalic(), none, wxEmptyString, created, wxEmptyString, true);
    ASSERT_NE(unique, nullptr);
    EXPECT_EQ(unique->GetName(), wxS("C"));
}

TEST_F(AutoStyleLookupTest, NamedCharacterStylesMatchPropertiesPartially)
{
    wxRichTextProperties stored;
    stored.SetProperty(wxS("lang"), wxS("fr"));
    stored.SetProperty(wxS("role"), wxS("quote"));
    bool created = false;
    const wxRichTextAdvancedAttr none;
    wxRichTextCharacterStyleDefinition* def = m_helper.FindOrCreateCharacterStyle(
        &m_sheet, Bold(), none, wxEmptyString, created, wxS("Quote"), false, &stored);
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->GetName(), wxS("Quote"));

    wxRichTextProperties wanted;
    wanted.SetProperty(wxS("lang"), wxS("fr"));
    EXPECT_EQ(m_helper.FindOrCreateCharacterStyle(&m_sheet, Bold(), none, wxEmptyString, created, wxS("Quote"),
                                                  false, &wanted, true),
              def);
    EXPECT_FALSE(created);
    wxRichTextCharacterStyleDefinition* exact = m_helper.FindOrCreateCharacterStyle(
        &m_sheet, Bold(), none, wxEmptyString, created, wxS("Quote"), false, &wanted, false);
    ASSERT_NE(exact, nullptr);
    EXPECT_NE(exact, def);
    EXPECT_EQ(exact->GetName(), wxS("Quote 1"));
}

TEST_F(AutoStyleLookupTest, NullSheetGivesNullAndLeavesCreatedAlone)
{
    bool created = true;
    const wxRichTextAdvancedAttr none;
    int counter = 1;
    EXPECT_EQ(m_helper.FindOrCreateAutoParagraphStyle(nullptr, Bold(), wxS("Normal"), created), nullptr);
    EXPECT_EQ(m_helper.FindOrCreateAutoCharacterStyle(nullptr, Bold(), wxS("Normal"), created), nullptr);
    EXPECT_EQ(m_helper.FindOrCreateCharacterStyle(nullptr, Bold(), none, wxS("Normal"), created), nullptr);
    EXPECT_EQ(m_helper.FindOrCreateAutoBoxStyle(nullptr, Bold(), wxS("T"), created, counter), nullptr);
    EXPECT_EQ(m_helper.FindOrCreateAutoBoxStyle(nullptr, Bold(), wxS("Normal"), created), nullptr);
    EXPECT_EQ(m_helper.CreateUniqueAutoParagraphStyle(nullptr, Bold(), wxS("N"), wxS("P"), wxS(""), true), nullptr);
    EXPECT_EQ(m_helper.CreateMinimalParagraphStyle(nullptr, Bold(), wxS("Normal"), created), nullptr);
    EXPECT_TRUE(created);
    // Without a buffer the helper has no sheet of its own.
    EXPECT_EQ(m_helper.FindOrCreateAutoCharacterStyle(Bold(), none, wxEmptyString, created), nullptr);
}

TEST_F(AutoStyleLookupTest, SheetlessCharacterLookupUsesTheBufferSheet)
{
    wxRichTextBuffer buffer;
    wxAutomaticStylesHelper helper(&buffer);
    bool created = false;
    const wxRichTextAdvancedAttr none;
    EXPECT_EQ(helper.FindOrCreateAutoCharacterStyle(Bold(), none, wxEmptyString, created), nullptr);

    wxRichTextStyleSheet sheet;
    buffer.SetStyleSheet(&sheet);
    wxRichTextCharacterStyleDefinition* def = helper.FindOrCreateAutoCharacterStyle(Bold(), none, wxEmptyString, created);
    ASSERT_NE(def, nullptr);
    EXPECT_TRUE(created);
    EXPECT_EQ(sheet.FindCharacterStyle(wxS("Current + Bold"), false), def);
}

TEST_F(AutoStyleLookupTest, MinimalStyleHoldsOnlyTheDifference)
{
    bool created = true;
    wxRichTextAttr same;
    same.SetFontFaceName(wxS("Times New Roman"));
    EXPECT_EQ(m_helper.CreateMinimalParagraphStyle(&m_sheet, same, wxS("Normal"), created),
              m_sheet.FindParagraphStyle(wxS("Normal")));
    EXPECT_FALSE(created);

    wxRichTextAttr boldTimes = Bold();
    boldTimes.SetFontFaceName(wxS("Times New Roman"));
    wxRichTextParagraphStyleDefinition* minimal =
        m_helper.CreateMinimalParagraphStyle(&m_sheet, boldTimes, wxS("Normal"), created);
    ASSERT_NE(minimal, nullptr);
    EXPECT_TRUE(created);
    EXPECT_EQ(minimal->GetName(), wxS("Normal + Bold"));
    EXPECT_FALSE(minimal->GetStyle().HasFontFaceName());

    // Based on an automatic style, the difference is taken from its base.
    wxRichTextAttr italic;
    italic.SetFontStyle(wxFONTSTYLE_ITALIC);
    wxRichTextParagraphStyleDefinition* fromAutomatic =
        m_helper.CreateMinimalParagraphStyle(&m_sheet, italic, wxS("Normal + Bold"), created);
    ASSERT_NE(fromAutomatic, nullptr);
    EXPECT_EQ(fromAutomatic->GetBaseStyle(), wxS("Normal"));
    EXPECT_EQ(fromAutomatic->GetName(), wxS("Normal + Italic"));

    // No base: the whole set.
    wxRichTextParagraphStyleDefinition* whole =
        m_helper.CreateMinimalParagraphStyle(&m_sheet, boldTimes, wxEmptyString, created);
    ASSERT_NE(whole, nullptr);
    EXPECT_TRUE(whole->GetStyle().HasFontFaceName());
    EXPECT_EQ(whole->GetBaseStyle(), wxEmptyString);
}

// The HTML reader's helper changes the clash tests only; every lookup must
// reach them through the virtual slots.
class ReservedNamesHelper : public wxAutomaticStylesHelper
{
public:
    ReservedNamesHelper() : wxAutomaticStylesHelper(static_cast<wxRichTextBuffer*>(nullptr)) {}

    bool ParagraphStyleNameClashes(wxRichTextStyleSheet* sheet, const wxString& name) override
    {
        return name == wxS("Normal + Bold") || wxAutomaticStylesHelper::ParagraphStyleNameClashes(sheet, name);
    }
    bool CharacterStyleNameClashes(wxRichTextStyleSheet* sheet, const wxString& name) override
    {
        return name == wxS("C") || wxAutomaticStylesHelper::CharacterStyleNameClashes(sheet, name);
    }
    bool BoxStyleNameClashes(wxRichTextStyleSheet* sheet, const wxString& name) override
    {
        return name == wxS("Table1") || wxAutomaticStylesHelper::BoxStyleNameClashes(sheet, name);
    }
};

TEST_F(AutoStyleLookupTest, SubclassClashTestsChangeEveryName)
{
    ReservedNamesHelper helper;
    bool created = false;
    wxRichTextParagraphStyleDefinition* para = helper.FindOrCreateAutoParagraphStyle(&m_sheet, Bold(), wxS("Normal"), created);
    ASSERT_NE(para, nullptr);
    EXPECT_EQ(para->GetName(), wxS("Normal + Bold (1)"));
    wxRichTextCharacterStyleDefinition* chr =
        helper.FindOrCreateAutoCharacterStyle(&m_sheet, Bold(), wxEmptyString, created, wxEmptyString, true);
    ASSERT_NE(chr, nullptr);
    EXPECT_EQ(chr->GetName(), wxS("C 1"));
    int counter = 1;
    wxRichTextBoxStyleDefinition* box = helper.CreateUniqueAutoBoxStyle(&m_sheet, Bold(), wxS("Table"), counter);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetName(), wxS("Table2"));
}

} // namespace
