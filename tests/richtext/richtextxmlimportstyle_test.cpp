// Covers components/richtext/src/richtext/richtextxmlimportstyle.cpp
#include "richtext/richtextxmlhelper.h"

#include "richtext/richtextfilehandler.h"
#include "richtextxmltestsupport.h"

#include <gtest/gtest.h>
#include <wx/xml/xml.h>

namespace {

/// Reads the attributes of <e .../> into attr.
void Import(wxRichTextAttr& attr, const std::string& attributes, bool isPara = true, int flags = 0)
{
    wxXmlDocument doc;
    wxXmlNode* root = rtxml::Parse(doc, "<e " + attributes + "/>");
    ASSERT_NE(root, nullptr) << attributes;
    wxRichTextXMLHelper helper;
    helper.SetFlags(flags);
    EXPECT_TRUE(helper.ImportStyle(attr, root, isPara));
}

wxRichTextAttr Imported(const std::string& attributes, bool isPara = true, int flags = 0)
{
    wxRichTextAttr attr;
    Import(attr, attributes, isPara, flags);
    return attr;
}

wxRichTextAttr EverySetAttribute()
{
    wxRichTextAttr attr = rtxml::CharacterAttributes();
    attr.SetAlignment(wxTEXT_ALIGNMENT_RIGHT);
    attr.SetLeftIndent(100, -20);
    attr.SetRightIndent(50);
    attr.SetParagraphSpacingAfter(30);
    attr.SetParagraphSpacingBefore(20);
    attr.SetLineSpacing(15);
    attr.SetBulletStyle(wxTEXT_ATTR_BULLET_STYLE_SYMBOL);
    attr.SetBulletNumber(3);
    attr.SetBulletText(wxS("*"));
    attr.SetBulletFont(wxS("Symbol"));
    attr.SetBulletName(wxS("standard/circle"));
    attr.SetParagraphStyleName(wxS("Body"));
    attr.SetListStyleName(wxS("Bullets"));
    wxArrayInt tabs;
    tabs.Add(100);
    tabs.Add(250);
    attr.SetTabs(tabs);
    attr.SetPageBreak();
    attr.SetOutlineLevel(2);

    wxTextBoxAttr& box = attr.GetTextBoxAttr();
    box.SetBoxStyleName(wxS("Frame"));
    box.GetMargins().GetLeft().SetValue(5, wxTEXT_ATTR_UNITS_TENTHS_MM);
    box.GetPadding().GetBottom().SetValue(2, wxTEXT_ATTR_UNITS_PIXELS);
    box.GetPosition().GetTop().SetValue(-10, wxTEXT_ATTR_UNITS_PERCENTAGE);
    box.GetLeftBorder().SetStyle(wxTEXT_BOX_ATTR_BORDER_SOLID);
    box.GetLeftBorder().SetColour(wxColour(0x10, 0x20, 0x30));
    box.GetLeftBorder().SetWidth(3, wxTEXT_ATTR_UNITS_PIXELS);
    box.GetRightOutline().SetColour(wxColour(1, 2, 3));
    box.GetWidth().SetValue(500, wxTEXT_ATTR_UNITS_TENTHS_MM);
    box.GetHeight().SetValue(20, wxTEXT_ATTR_UNITS_POINTS);
    box.GetMinSize().GetHeight().SetValue(100, wxTEXT_ATTR_UNITS_TENTHS_MM);
    box.GetMaxSize().GetWidth().SetValue(800, wxTEXT_ATTR_UNITS_TENTHS_MM);
    box.SetCornerRadius(wxTextAttrDimension(4, wxTEXT_ATTR_UNITS_PIXELS));
    box.SetVerticalAlignment(wxTEXT_BOX_ATTR_VERTICAL_ALIGNMENT_BOTTOM);
    box.SetFloatMode(wxTEXT_BOX_ATTR_FLOAT_LEFT);
    box.SetClearMode(wxTEXT_BOX_ATTR_CLEAR_RIGHT);
    box.SetCollapseBorders(wxTEXT_BOX_ATTR_COLLAPSE_FULL);
    box.SetWhitespaceMode(wxTEXT_BOX_ATTR_WHITESPACE_NO_WRAP);
    box.GetShadow().SetValid(true);
    box.GetShadow().GetOffsetX().SetValue(2, wxTEXT_ATTR_UNITS_PIXELS);
    box.GetShadow().GetOffsetY().SetValue(3, wxTEXT_ATTR_UNITS_PIXELS);
    box.GetShadow().GetSpread().SetValue(1, wxTEXT_ATTR_UNITS_PIXELS);
    box.GetShadow().GetBlurDistance().SetValue(5, wxTEXT_ATTR_UNITS_PIXELS);
    box.GetShadow().GetOpacity().SetValue(50, wxTEXT_ATTR_UNITS_PERCENTAGE);
    box.GetShadow().SetColour(wxColour(0x80, 0x80, 0x80));
    return attr;
}

} // namespace

TEST(RichTextXMLImportStyle, WrittenAttributesReadBackEqual)
{
    const wxRichTextAttr attr = EverySetAttribute();
    const wxString written = wxRichTextXMLHelper::AddAttributes(attr, true);

    const wxRichTextAttr read = Imported(std::string(written.ToAscii()));
    EXPECT_EQ(wxRichTextXMLHelper::AddAttributes(read, true), written);
    EXPECT_TRUE(read == attr);

    // Without the paragraph flag only the character and box parts come back.
    const wxRichTextAttr character = Imported(std::string(written.ToAscii()), false);
    EXPECT_EQ(wxRichTextXMLHelper::AddAttributes(character, true), wxRichTextXMLHelper::AddAttributes(attr, false));
}

TEST(RichTextXMLImportStyle, EdgeCases)
{
    wxRichTextAttr attr;
    attr.SetLeftIndent(50, 7);
    Import(attr, "leftsubindent=\"30\"");
    EXPECT_EQ(attr.GetLeftIndent(), 50);
    EXPECT_EQ(attr.GetLeftSubIndent(), 30);
    Import(attr, "leftindent=\"80\"");
    EXPECT_EQ(attr.GetLeftIndent(), 80);
    EXPECT_EQ(attr.GetLeftSubIndent(), 30);

    EXPECT_FALSE(Imported("verticalalignment=\"middle\"").GetTextBoxAttr().HasVerticalAlignment());
    attr = Imported("verticalalignment=\"none\" float=\"sideways\" clear=\"none\"");
    EXPECT_TRUE(attr.GetTextBoxAttr().HasVerticalAlignment());
    EXPECT_EQ(attr.GetTextBoxAttr().GetVerticalAlignment(), wxTEXT_BOX_ATTR_VERTICAL_ALIGNMENT_NONE);
    EXPECT_FALSE(attr.GetTextBoxAttr().HasFloatMode());
    EXPECT_TRUE(attr.GetTextBoxAttr().HasClearMode());

    // An element read as character formatting ignores paragraph attributes.
    attr = Imported("alignment=\"2\" parstyle=\"Body\" boxstyle=\"Frame\" fontface=\"Arial\" width=\"10,4097\"", false);
    EXPECT_FALSE(attr.HasAlignment());
    EXPECT_TRUE(attr.GetParagraphStyleName().empty());
    EXPECT_TRUE(attr.GetTextBoxAttr().GetBoxStyleName().empty());
    EXPECT_EQ(attr.GetFontFaceName(), wxS("Arial"));
    EXPECT_EQ(attr.GetTextBoxAttr().GetWidth(), wxTextAttrDimension(10, wxTEXT_ATTR_UNITS_TENTHS_MM));

    attr = Imported("fontsize=\"11\"");
    EXPECT_TRUE(attr.HasFontPointSize());
    EXPECT_EQ(attr.GetFontSize(), 11);

    EXPECT_EQ(Imported("fontface=\"Arial\"", true, wxRICHTEXT_HANDLER_CONVERT_FACENAMES).GetFontFaceName(),
              wxS("Helvetica"));
    EXPECT_EQ(Imported("fontface=\"Arial\"", true, 0).GetFontFaceName(), wxS("Arial"));

    EXPECT_FALSE(Imported("tabs=\"\"").HasTabs());
    EXPECT_FALSE(Imported("pagebreak=\"0\"").HasPageBreak());
    EXPECT_EQ(Imported("unknown=\"1\" border-middle-style=\"1\" Fontsize=\"9\"").GetFlags(), 0);
}

TEST(RichTextXMLImportStyle, EmptyValues)
{
    // Character and paragraph attributes skip empty values ...
    wxRichTextAttr attr = Imported("fontpointsize=\"\" textcolor=\"\" bulletfont=\"\" alignment=\"\"");
    EXPECT_EQ(attr.GetFlags(), 0);

    // ... box attributes take them.
    attr.GetTextBoxAttr().GetMargins().GetLeft().SetValue(5, wxTEXT_ATTR_UNITS_TENTHS_MM);
    Import(attr, "margin-left=\"\" collapse-borders=\"\" border-top-color=\"\" has-shadow=\"\" float=\"\"");
    const wxTextBoxAttr& box = attr.GetTextBoxAttr();
    EXPECT_FALSE(box.GetMargins().GetLeft().IsValid());
    EXPECT_TRUE(box.HasCollapseBorders());
    EXPECT_EQ(box.GetCollapseBorders(), wxTEXT_BOX_ATTR_COLLAPSE_NONE);
    EXPECT_TRUE(box.GetTopBorder().HasColour());
    EXPECT_EQ(box.GetTopBorder().GetColourLong(), 0u);
    EXPECT_TRUE(box.GetShadow().IsValid());
    EXPECT_FALSE(box.HasFloatMode());
}

TEST(RichTextXMLImportStyle, ColoursInEveryForm)
{
    EXPECT_EQ(Imported("textcolor=\"#00ff00\"").GetTextColour(), wxColour(0, 255, 0));
    EXPECT_EQ(Imported("textcolor=\"red\"").GetTextColour(), wxColour(255, 0, 0));
    EXPECT_FALSE(Imported("textcolor=\"#12\"").HasTextColour());
    EXPECT_FALSE(Imported("bgcolor=\"#GG0000\"").HasBackgroundColour());
    EXPECT_EQ(Imported("shadow-colour=\"#FF0000\"").GetTextBoxAttr().GetShadow().GetColourLong(), 0x0000FFu);
    EXPECT_EQ(Imported("outline-left-color=\"#0000FF\"").GetTextBoxAttr().GetLeftOutline().GetColourLong(),
              0xFF0000u);
}

TEST(RichTextXMLImportStyle, BulletSymbolsNoTextCanHoldBecomeReplacementCharacters)
{
    const wxString replacement(wxUniChar(0xFFFD));
    EXPECT_EQ(Imported("bulletsymbol=\"42\"").GetBulletText(), wxS("*"));
    EXPECT_EQ(Imported("bulletsymbol=\"128512\"").GetBulletText(), wxString(wxUniChar(0x1F600)));
    for (const char* bad : { "0", "-5", "55296", "57343", "1114112", "99999999999", "x" })
        EXPECT_EQ(Imported(std::string("bulletsymbol=\"") + bad + "\"").GetBulletText(), replacement) << bad;
}

TEST(RichTextXMLImportStyle, EnumeratedValuesOutsideTheirRangeAreIgnored)
{
    // Held in the toolkit's enumerations, such numbers would be undefined.
    const wxRichTextAttr attr = Imported("alignment=\"9\" fontfamily=\"1000\" fontstyle=\"-1\" fontweight=\"5000\""
                                         " collapse-borders=\"7\" whitespace-mode=\"99\"");
    EXPECT_FALSE(attr.HasAlignment());
    EXPECT_FALSE(attr.HasFontFamily());
    EXPECT_FALSE(attr.HasFontItalic());
    EXPECT_FALSE(attr.HasFontWeight());
    EXPECT_FALSE(attr.GetTextBoxAttr().HasCollapseBorders());
    EXPECT_FALSE(attr.GetTextBoxAttr().HasWhitespaceMode());

    const wxRichTextAttr valid = Imported("alignment=\"4\" fontfamily=\"76\" fontstyle=\"94\" fontweight=\"92\""
                                          " collapse-borders=\"1\" whitespace-mode=\"5\"");
    EXPECT_EQ(valid.GetAlignment(), wxTEXT_ALIGNMENT_JUSTIFIED);
    EXPECT_EQ(valid.GetFontFamily(), wxFONTFAMILY_TELETYPE);
    EXPECT_EQ(valid.GetFontStyle(), wxFONTSTYLE_SLANT);
    EXPECT_EQ(valid.GetFontWeight(), wxFontWeight(92));
    EXPECT_EQ(valid.GetTextBoxAttr().GetCollapseBorders(), wxTEXT_BOX_ATTR_COLLAPSE_FULL);
    EXPECT_EQ(valid.GetTextBoxAttr().GetWhitespaceMode(), wxTEXT_BOX_ATTR_WHITESPACE_PREFORMATTED_WRAP);
}
