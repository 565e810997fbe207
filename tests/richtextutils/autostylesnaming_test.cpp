// Covers components/src/richtextutils/autostylesnaming.cpp

#include <gtest/gtest.h>

#include "richtextutils/autostyles.h"
#include "richtextutils/richtextadvancedattr.h"
#include "richtextutils/richtextcontainer.h"

#include "richtext/richtextctrl.h"
#include "richtext/richtextstyles.h"

#include <wx/frame.h>

#include <functional>

namespace
{

wxRichTextAttr Make(const std::function<void(wxRichTextAttr&)>& fill)
{
    wxRichTextAttr attr;
    fill(attr);
    return attr;
}

struct NameCase
{
    const char* label;
    wxRichTextAttr attr;
    const char* base;
    const char* prefix;
    int increment;
    const char* expected;
};

TEST(AutoStyleNameTest, DescriptiveNamesFollowTheAttributes)
{
    const NameCase cases[] = {
        {"bold italic on a base", Make([](wxRichTextAttr& a) {
             a.SetFontWeight(wxFONTWEIGHT_BOLD);
             a.SetFontStyle(wxFONTSTYLE_ITALIC);
         }),
         "Normal", "", 0, "Normal + Bold + Italic"},
        {"prefix wins over base", Make([](wxRichTextAttr& a) { a.SetFontWeight(wxFONTWEIGHT_BOLD); }), "Normal",
         "Heading", 0, "Heading + Bold"},
        {"no base, no prefix", Make([](wxRichTextAttr& a) { a.SetFontUnderlined(true); }), "", "", 0,
         "Current + Underline"},
        {"named colour", Make([](wxRichTextAttr& a) { a.SetTextColour(wxColour(255, 0, 0)); }), "Normal", "", 0,
         "Normal + Red Text"},
        {"unknown colours", Make([](wxRichTextAttr& a) {
             a.SetTextColour(wxColour(1, 2, 3));
             a.SetBackgroundColour(wxColour(3, 2, 1));
         }),
         "Normal", "", 0, "Normal + Coloured Text + Coloured Background"},
        {"point size less the increment", Make([](wxRichTextAttr& a) { a.SetFontPointSize(14); }), "Normal", "", 2,
         "Normal + 12pt"},
        {"pixel size", Make([](wxRichTextAttr& a) { a.SetFontPixelSize(20); }), "Normal", "", 0, "Normal + 20px"},
        {"weights and slant", Make([](wxRichTextAttr& a) {
             a.SetFontWeight(wxFONTWEIGHT_LIGHT);
             a.SetFontStyle(wxFONTSTYLE_SLANT);
             a.SetFontUnderlined(false);
         }),
         "N", "", 0, "N + Light + Slant + No Underline"},
        {"normal weight and upright", Make([](wxRichTextAttr& a) {
             a.SetFontWeight(wxFONTWEIGHT_NORMAL);
             a.SetFontStyle(wxFONTSTYLE_NORMAL);
         }),
         "N", "", 0, "N + No Bold + No Italic"},
        {"effects in table order", Make([](wxRichTextAttr& a) {
             a.SetTextEffectFlags(wxTEXT_ATTR_EFFECT_SUPERSCRIPT | wxTEXT_ATTR_EFFECT_SMALL_CAPITALS);
             a.SetTextEffects(wxTEXT_ATTR_EFFECT_SUPERSCRIPT | wxTEXT_ATTR_EFFECT_SMALL_CAPITALS);
         }),
         "N", "", 0, "N + Small Capitals + Superscript"},
        {"effects switched off", Make([](wxRichTextAttr& a) {
             a.SetTextEffectFlags(wxTEXT_ATTR_EFFECT_SUPERSCRIPT);
             a.SetTextEffects(0);
         }),
         "N", "", 0, "N + Effects"},
        {"paragraph parts", Make([](wxRichTextAttr& a) {
             a.SetAlignment(wxTEXT_ALIGNMENT_CENTRE);
             a.SetLeftIndent(100);
             a.SetParagraphSpacingAfter(20);
             a.SetListStyleName(wxS("Bullets"));
             a.SetPageBreak();
         }),
         "N", "", 0, "N + Centre Alignment + Left Indent + Spacing After + Page Break + List Style"},
        {"justified with a link", Make([](wxRichTextAttr& a) {
             a.SetAlignment(wxTEXT_ALIGNMENT_JUSTIFIED);
             a.SetURL(wxS("https://example.com"));
         }),
         "N", "", 0, "N + Justification + URL"},
        // An alignment with no word of its own adds nothing, not a bare " + ".
        {"alignment without a word", Make([](wxRichTextAttr& a) { a.SetAlignment(wxTEXT_ALIGNMENT_DEFAULT); }),
         "N", "", 0, "N"},
        {"names, encoding and family add nothing", Make([](wxRichTextAttr& a) {
             a.SetParagraphStyleName(wxS("X"));
             a.SetCharacterStyleName(wxS("Y"));
             a.SetFontEncoding(wxFONTENCODING_UTF8);
             a.SetFontFamily(wxFONTFAMILY_SWISS);
         }),
         "Normal", "", 0, "Normal"},
        {"avoid page breaks", Make([](wxRichTextAttr& a) {
             a.SetFlags(a.GetFlags() | wxTEXT_ATTR_AVOID_PAGE_BREAK_BEFORE | wxTEXT_ATTR_AVOID_PAGE_BREAK_AFTER);
         }),
         "N", "", 0, "N + Avoid Page Break After + Avoid Page Break Before"},
    };
    for (const NameCase& c : cases)
    {
        EXPECT_EQ(wxAutomaticStylesHelper::DoCreateAutoStyleName(c.attr, wxString::FromUTF8(c.base),
                                                                 wxString::FromUTF8(c.prefix), c.increment),
                  wxString::FromUTF8(c.expected))
            << c.label;
    }
}

TEST(AutoStyleNameTest, BoxPartsUseOneWordWhenEverySideIsSet)
{
    wxRichTextAttr all;
    wxTextBoxAttr& box = all.GetTextBoxAttr();
    box.GetBorder().SetStyle(wxTEXT_BOX_ATTR_BORDER_SOLID);
    box.GetPadding().GetLeft().SetValue(10, wxTEXT_ATTR_UNITS_TENTHS_MM);
    box.GetPadding().GetRight().SetValue(10, wxTEXT_ATTR_UNITS_TENTHS_MM);
    box.GetPadding().GetTop().SetValue(10, wxTEXT_ATTR_UNITS_TENTHS_MM);
    box.GetPadding().GetBottom().SetValue(10, wxTEXT_ATTR_UNITS_TENTHS_MM);
    box.GetWidth().SetValue(100, wxTEXT_ATTR_UNITS_TENTHS_MM);
    box.GetHeight().SetValue(100, wxTEXT_ATTR_UNITS_TENTHS_MM);
    box.SetFloatMode(wxTEXT_BOX_ATTR_FLOAT_LEFT);
    EXPECT_EQ(wxAutomaticStylesHelper::DoCreateAutoStyleName(all, wxS("Box"), wxEmptyString, 0),
              wxS("Box + All Borders + All Padding + Float Mode + Size"));

    wxRichTextAttr some;
    wxTextBoxAttr& part = some.GetTextBoxAttr();
    part.GetLeftBorder().SetColour(*wxBLACK);
    part.GetMargins().GetTop().SetValue(5, wxTEXT_ATTR_UNITS_PIXELS);
    part.GetMaxSize().GetHeight().SetValue(5, wxTEXT_ATTR_UNITS_PIXELS);
    part.GetShadow().SetColour(*wxBLACK);
    part.GetShadow().GetBlurDistance().SetValue(3, wxTEXT_ATTR_UNITS_PIXELS);
    part.GetShadow().SetFlags(part.GetShadow().GetFlags() | wxTEXT_ATTR_VALUE_VALID);
    EXPECT_EQ(wxAutomaticStylesHelper::DoCreateAutoStyleName(some, wxS("Box"), wxEmptyString, 0),
              wxS("Box + Left Border + Top Margin + Max Height + Shadow Blur Distance + Shadow Colour"));
}

TEST(AutoStyleNameTest, DropCapsAreNamedLast)
{
    wxRichTextAdvancedAttr advanced;
    advanced.SetDropCapsEnabled(true);
    wxRichTextAttr attr;
    attr.SetFontWeight(wxFONTWEIGHT_BOLD);
    EXPECT_EQ(wxAutomaticStylesHelper::DoCreateAutoStyleName(attr, advanced, wxS("Normal"), wxEmptyString, 0),
              wxS("Normal + Bold + Drop Caps"));
    EXPECT_EQ(wxAutomaticStylesHelper::CreateAttributesPresentString(attr, advanced),
              wxS("Current + Weight + Drop Caps"));
}

TEST(AutoStyleNameTest, PresentStringNamesKindsNotValues)
{
    wxRichTextAttr attr;
    attr.SetTextColour(*wxRED);
    attr.SetFontPixelSize(12);
    attr.SetAlignment(wxTEXT_ALIGNMENT_RIGHT);
    attr.SetBulletStyle(wxTEXT_ATTR_BULLET_STYLE_STANDARD);
    attr.SetListStyleName(wxS("L"));
    attr.SetURL(wxS("u"));
    attr.GetTextBoxAttr().GetBorder().SetStyle(wxTEXT_BOX_ATTR_BORDER_SOLID);
    EXPECT_EQ(wxAutomaticStylesHelper::CreateAttributesPresentString(attr),
              wxS("Current + Text Colour + Text Size + Alignment + Bullet Style + List Style + URL"));
    EXPECT_EQ(wxAutomaticStylesHelper::CreateAttributesPresentString(wxRichTextAttr()), wxS("Current"));
}

// The helper's own name goes through the editor window around its control,
// which shows text enlarged by its font size increment.
TEST(AutoStyleNameTest, HelperNameSubtractsTheEditorIncrement)
{
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, wxS("test"));
    auto* editor = new wxRichTextEditorContainerWindow(frame);
    editor->SetFontSizeIncrement(2);
    wxPanel* inner = new wxPanel(editor);
    auto* ctrl = new wxRichTextCtrl(inner, wxID_ANY);

    wxRichTextAttr attr;
    attr.SetFontPointSize(14);
    wxAutomaticStylesHelper inEditor(ctrl);
    EXPECT_EQ(inEditor.CreateAutoStyleName(attr, wxS("Normal"), wxEmptyString), wxS("Normal + 12pt"));

    wxAutomaticStylesHelper overBuffer(&ctrl->GetBuffer());
    EXPECT_EQ(overBuffer.CreateAutoStyleName(attr, wxS("Normal"), wxEmptyString), wxS("Normal + 14pt"));
    delete frame;
}

TEST(AutoStyleNameTest, ClashTestsSearchTheSheetChain)
{
    wxRichTextStyleSheet first;
    wxRichTextStyleSheet second;
    ASSERT_TRUE(second.AppendSheet(&first));
    ASSERT_EQ(first.GetNextSheet(), &second);
    second.AddParagraphStyle(new wxRichTextParagraphStyleDefinition(wxS("Body")));
    second.AddCharacterStyle(new wxRichTextCharacterStyleDefinition(wxS("Strong")));
    second.AddBoxStyle(new wxRichTextBoxStyleDefinition(wxS("Frame")));

    wxAutomaticStylesHelper helper(static_cast<wxRichTextBuffer*>(nullptr));
    EXPECT_TRUE(helper.ParagraphStyleNameClashes(&first, wxS("Body")));
    EXPECT_TRUE(helper.CharacterStyleNameClashes(&first, wxS("Strong")));
    EXPECT_TRUE(helper.BoxStyleNameClashes(&first, wxS("Frame")));
    EXPECT_FALSE(helper.ParagraphStyleNameClashes(&first, wxS("Strong")));
    EXPECT_FALSE(helper.CharacterStyleNameClashes(&first, wxS("body")));
    EXPECT_FALSE(helper.BoxStyleNameClashes(nullptr, wxS("Frame")));
}

} // namespace
