// Covers components/src/richtextutils/richtextutilities_bullets.cpp

#include <gtest/gtest.h>

#include "richtextutils/richtextutilities.h"
#include "richtextutils/richtexthtml_properties.h"

#include "richtext/richtexttable.h"

#include "richtexttexttestsupport.h"

using rtutext::AddPara;
using rtutext::TextRun;

namespace {

struct BulletCase
{
    int number;
    int style;
    const char* visible;
};

} // namespace

TEST(RichTextBulletsTest, VisibleLabelFollowsStyleAndDecorations)
{
    const BulletCase cases[] = {
        {3, wxTEXT_ATTR_BULLET_STYLE_LETTERS_UPPER | wxTEXT_ATTR_BULLET_STYLE_PERIOD, "C."},
        {3, wxTEXT_ATTR_BULLET_STYLE_ROMAN_LOWER | wxTEXT_ATTR_BULLET_STYLE_PARENTHESES, "(iii)"},
        {27, wxTEXT_ATTR_BULLET_STYLE_LETTERS_LOWER | wxTEXT_ATTR_BULLET_STYLE_RIGHT_PARENTHESIS, ")"},
        {0, wxTEXT_ATTR_BULLET_STYLE_ROMAN_UPPER, "0"},
        {-2, wxTEXT_ATTR_BULLET_STYLE_LETTERS_UPPER, "-2"},
        {1994, wxTEXT_ATTR_BULLET_STYLE_ROMAN_UPPER, "MCMXCIV"},
        {12, wxTEXT_ATTR_BULLET_STYLE_ARABIC | wxTEXT_ATTR_BULLET_STYLE_PERIOD, "12."},
        // Parentheses win over the right parenthesis.
        {2, wxTEXT_ATTR_BULLET_STYLE_ARABIC | wxTEXT_ATTR_BULLET_STYLE_PARENTHESES |
                wxTEXT_ATTR_BULLET_STYLE_RIGHT_PARENTHESIS, "(2)"},
        {4, wxTEXT_ATTR_BULLET_STYLE_STANDARD | wxTEXT_ATTR_BULLET_STYLE_PERIOD, "*."},
        {4, wxTEXT_ATTR_BULLET_STYLE_SYMBOL | wxTEXT_ATTR_BULLET_STYLE_ARABIC, "*"},
        {7, wxTEXT_ATTR_BULLET_STYLE_CONTINUATION | wxTEXT_ATTR_BULLET_STYLE_ARABIC |
                wxTEXT_ATTR_BULLET_STYLE_PERIOD, "."},
        {5, 0, ""},
    };
    for (const BulletCase& c : cases)
        EXPECT_EQ(RichTextUtilities::GetListBulletText(c.number, c.style), wxString(c.visible))
            << c.number << " style " << c.style;
}

TEST(RichTextBulletsTest, VisibleLabelReadsOnlyWhatTheAttributesHave)
{
    wxRichTextAttr numberOnly;
    numberOnly.SetBulletNumber(0);
    EXPECT_EQ(RichTextUtilities::GetListBulletText(numberOnly), wxS("0"));

    wxRichTextAttr symbolOnly;
    symbolOnly.SetBulletStyle(wxTEXT_ATTR_BULLET_STYLE_SYMBOL);
    EXPECT_EQ(RichTextUtilities::GetListBulletText(symbolOnly), wxS("*"));

    EXPECT_EQ(RichTextUtilities::GetListBulletText(wxRichTextAttr()), wxString());
}

TEST(RichTextBulletsTest, SpokenLabelHasPrefixNumberOrCapitalAndStop)
{
    auto spoken = [](int number, int style, const wxString& ordered, const wxString& unordered) {
        wxRichTextAttr attr;
        attr.SetBulletNumber(number);
        attr.SetBulletStyle(style);
        return RichTextUtilities::GetTTSListBulletText(attr, ordered, unordered);
    };
    EXPECT_EQ(spoken(4, wxTEXT_ATTR_BULLET_STYLE_ROMAN_LOWER, wxS("Item"), wxS("Bullet")), wxS("Item 4. "));
    EXPECT_EQ(spoken(2, wxTEXT_ATTR_BULLET_STYLE_LETTERS_LOWER, wxS("Item"), wxS("Bullet")), wxS("Item B. "));
    EXPECT_EQ(spoken(3, wxTEXT_ATTR_BULLET_STYLE_ARABIC | wxTEXT_ATTR_BULLET_STYLE_PARENTHESES, wxString(),
                     wxString()),
              wxS("3. "));
    EXPECT_EQ(spoken(0, wxTEXT_ATTR_BULLET_STYLE_LETTERS_UPPER, wxS("Item"), wxString()), wxS("Item 0. "));
    EXPECT_EQ(spoken(1, wxTEXT_ATTR_BULLET_STYLE_SYMBOL, wxS("Item"), wxString()), wxString());
    EXPECT_EQ(spoken(1, wxTEXT_ATTR_BULLET_STYLE_STANDARD, wxS("Item"), wxS("Bullet")), wxS("Bullet. "));
    // No label of any kind: no prefix either.
    EXPECT_EQ(spoken(3, wxTEXT_ATTR_BULLET_STYLE_PERIOD, wxS("Item"), wxS("Bullet")), wxString());
    EXPECT_EQ(spoken(3, wxTEXT_ATTR_BULLET_STYLE_CONTINUATION | wxTEXT_ATTR_BULLET_STYLE_ARABIC, wxS("Item"),
                     wxS("Bullet")),
              wxString());
}

TEST(RichTextBulletsTest, IdentifierIsTheIdProperty)
{
    wxRichTextPlainText run(wxS("x"));
    EXPECT_EQ(RichTextUtilities::GetId(&run), wxString());
    RichTextUtilities::SetId(&run, wxS("fig1"));
    EXPECT_EQ(run.GetProperties().GetPropertyString(wxS("Id")), wxS("fig1"));
    EXPECT_EQ(RichTextUtilities::GetId(&run), wxS("fig1"));
    EXPECT_EQ(RichTextUtilities::GetId(nullptr), wxString());
}

TEST(RichTextBulletsTest, InsertTagAddsAStyledTagParagraph)
{
    wxRichTextBuffer buffer;
    AddPara(buffer, {TextRun(wxS("one"))});
    wxRichTextParagraph* second = AddPara(buffer, {TextRun(wxS("two"))});

    // No "element" template: nothing is inserted.
    wxRichTextSpecialObjectTemplates::GetRichTextSpecialObjectTemplates()->Clear();
    EXPECT_EQ(RichTextUtilities::InsertTag(wxS("section"), true, buffer, second, wxS("Body")), nullptr);
    EXPECT_EQ(buffer.GetChildCount(), 2u);

    rtutext::ElementSetup setup;
    wxRichTextField* start =
        RichTextUtilities::InsertTag(wxS("section"), true, buffer, second, wxS("Body"), wxS("chapter"));
    ASSERT_NE(start, nullptr);
    wxRichTextField* end = RichTextUtilities::InsertTag(wxS("section"), false, buffer, nullptr, wxString());
    ASSERT_NE(end, nullptr);

    ASSERT_EQ(buffer.GetChildCount(), 4u);
    EXPECT_EQ(buffer.GetChild(1), start->GetParent());
    EXPECT_EQ(buffer.GetChild(3), end->GetParent());
    const wxRichTextAttr& paraAttr = static_cast<wxRichTextParagraph*>(buffer.GetChild(1))->GetAttributes();
    EXPECT_EQ(paraAttr.GetParagraphStyleName(), wxS("Body"));
    EXPECT_FALSE(end->GetParent()->GetAttributes().HasParagraphStyleName());

    const wxRichTextProperties& props = start->GetProperties();
    EXPECT_EQ(props.GetPropertyString(wxS("object-name")), wxS("element"));
    EXPECT_EQ(props.GetPropertyString(wxS("ActualTag")), wxS("section"));
    EXPECT_EQ(props.GetPropertyString(wxS("StartTag")), wxS("yes"));
    EXPECT_EQ(props.GetPropertyString(wxS("Epub type")), wxS("chapter"));
    EXPECT_EQ(end->GetProperties().GetPropertyString(wxS("EndTag")), wxS("yes"));
    EXPECT_FALSE(end->GetProperties().HasProperty(wxS("Epub type")));
}

TEST(RichTextBulletsTest, RemoveCustomPropertiesDropsDescribedGroupsOnly)
{
    wxRichTextPlainText run(wxS("x"));
    auto fill = [&run] {
        run.GetProperties().SetProperty(wxS("Voice rate"), wxS("slow"));
        run.GetProperties().SetProperty(wxS("Letter spacing"), wxS("2px"));
        run.GetProperties().SetProperty(wxS("Id"), wxS("p1"));
        run.GetProperties().SetProperty(wxS("Unknown"), wxS("u"));
    };
    fill();

    // No registry yet: nothing is known, nothing goes.
    RichTextUtilities::RemoveCustomProperties(&run, wxS("speechproperties,importantproperties"));
    EXPECT_EQ(run.GetProperties().GetCount(), 4u);

    wxRichTextHTMLPropertyDescriptionRegistry registry;
    registry.AddDescription({wxS("Voice rate"), HTMLPropertyCSS, wxS("voice-rate"), wxS("speechproperties")});
    registry.AddDescription(
        {wxS("Letter spacing"), HTMLPropertyCSS, wxS("letter-spacing"), wxS("importantproperties")});
    registry.AddDescription({wxS("Id"), HTMLPropertySpecial, wxS("id"), wxS("importantattributes")});

    RichTextUtilities::RemoveCustomProperties(&run, wxS("speechproperties,importantproperties"));
    EXPECT_EQ(wxJoin(run.GetProperties().GetPropertyNames(), '|'), wxS("Id|Unknown"));

    fill();
    RichTextUtilities::RemoveCustomProperties(&run, wxS("speech*"));
    EXPECT_FALSE(run.GetProperties().HasProperty(wxS("Voice rate")));
    EXPECT_TRUE(run.GetProperties().HasProperty(wxS("Letter spacing")));
}

TEST(RichTextBulletsTest, LineNumberIsTheTopLevelChildHoldingTheObject)
{
    wxRichTextBuffer buffer;
    AddPara(buffer, {TextRun(wxS("zero"))});
    wxRichTextPlainText* one = TextRun(wxS("one"));
    AddPara(buffer, {one});
    auto* table = new wxRichTextTable;
    table->CreateTable(1, 2);
    wxRichTextCell* cell = table->GetCell(0, 1);
    wxRichTextPlainText* inCell = TextRun(wxS("cell"));
    AddPara(*cell, {inCell});
    AddPara(buffer, {TextRun(wxS("before")), table});
    buffer.UpdateRanges();

    wxRichTextBuffer other;
    wxRichTextPlainText* elsewhere = TextRun(wxS("elsewhere"));
    AddPara(other, {elsewhere});

    wxRichTextObjectToLineNumberMap lines;
    RichTextUtilities::PopulateLineNumbers(lines, buffer);
    EXPECT_EQ(lines.size(), 3u);

    const struct
    {
        wxRichTextObject* obj;
        int line;
    } cases[] = {{one, 1}, {one->GetParent(), 1}, {inCell, 2}, {table, 2}, {nullptr, -1}, {elsewhere, -1},
                 {&buffer, -1}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(RichTextUtilities::GetLineNumber(buffer, c.obj), c.line);
        EXPECT_EQ(RichTextUtilities::GetLineNumber(lines, c.obj), c.line);
    }
}
