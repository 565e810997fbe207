// Covers components/richtext/src/richtext/richtextxmlattributes.cpp
#include "richtext/richtextxmlhelper.h"

#include "richtext/richtextparagraph.h"
#include "richtextxmltestsupport.h"

#include <gtest/gtest.h>
#include <wx/xml/xml.h>

namespace {

const char* const kCharacterText = " textcolor=\"#FF0000\" bgcolor=\"#0000FF\" fontpointsize=\"12\" fontfamily=\"74\""
                                   " fontstyle=\"93\" fontweight=\"700\" fontunderlined=\"1\""
                                   " fontface=\"Caf&#233; &amp; Co\" texteffects=\"4\" texteffectflags=\"4\""
                                   " characterstyle=\"Emphasis\" url=\"http://x/?a=1&amp;b=2\"";

void SetParagraphAttributes(wxRichTextAttr& attr)
{
    attr.SetAlignment(wxTEXT_ALIGNMENT_CENTRE);
    attr.SetLeftIndent(100, 0);
    attr.SetRightIndent(50);
    attr.SetParagraphSpacingAfter(30);
    attr.SetParagraphSpacingBefore(20);
    attr.SetLineSpacing(10);
    attr.SetBulletStyle(wxTEXT_ATTR_BULLET_STYLE_SYMBOL);
    attr.SetBulletNumber(3);
    attr.SetBulletText(wxS("*"));
    attr.SetBulletFont(wxS("Symbol"));
    attr.SetBulletName(wxS("standard/circle"));
    attr.SetParagraphStyleName(wxS("Body"));
    attr.SetListStyleName(wxS("Bullets"));
    attr.GetTextBoxAttr().SetBoxStyleName(wxS("Frame"));
    wxArrayInt tabs;
    tabs.Add(100);
    tabs.Add(200);
    tabs.Add(400);
    attr.SetTabs(tabs);
    attr.SetPageBreak();
    attr.SetOutlineLevel(2);
}

const char* const kParagraphText = " alignment=\"2\" leftindent=\"100\" leftsubindent=\"0\" rightindent=\"50\""
                                   " parspacingafter=\"30\" parspacingbefore=\"20\" linespacing=\"10\""
                                   " bulletstyle=\"32\" bulletnumber=\"3\" bulletsymbol=\"42\" bulletfont=\"Symbol\""
                                   " bulletname=\"standard/circle\" parstyle=\"Body\" liststyle=\"Bullets\""
                                   " boxstyle=\"Frame\" tabs=\"100,200,400\" pagebreak=\"1\" outlinelevel=\"2\"";

void SetBoxAttributes(wxTextBoxAttr& box)
{
    box.GetMargins().GetLeft().SetValue(5, wxTEXT_ATTR_UNITS_TENTHS_MM);
    box.GetPadding().GetLeft().SetValue(2, wxTEXT_ATTR_UNITS_PIXELS);
    box.GetPadding().GetRight().SetValue(2, wxTEXT_ATTR_UNITS_PIXELS);
    box.GetPadding().GetTop().SetValue(2, wxTEXT_ATTR_UNITS_PIXELS);
    box.GetPadding().GetBottom().SetValue(2, wxTEXT_ATTR_UNITS_PIXELS);
    box.GetPosition().GetTop().SetValue(10, wxTEXT_ATTR_UNITS_PERCENTAGE);
    box.GetLeftBorder().SetStyle(wxTEXT_BOX_ATTR_BORDER_SOLID);
    box.GetLeftBorder().SetColour(wxColour(0x10, 0x20, 0x30));
    box.GetLeftBorder().SetWidth(3, wxTEXT_ATTR_UNITS_PIXELS);
    box.GetBottomOutline().SetStyle(wxTEXT_BOX_ATTR_BORDER_DOTTED);
    box.GetWidth().SetValue(500, wxTEXT_ATTR_UNITS_TENTHS_MM);
    box.GetMinSize().GetWidth().SetValue(100, wxTEXT_ATTR_UNITS_TENTHS_MM);
    box.GetMaxSize().GetHeight().SetValue(800, wxTEXT_ATTR_UNITS_TENTHS_MM);
    box.SetCornerRadius(wxTextAttrDimension(4, wxTEXT_ATTR_UNITS_PIXELS));
    box.SetVerticalAlignment(wxTEXT_BOX_ATTR_VERTICAL_ALIGNMENT_CENTRE);
    box.SetFloatMode(wxTEXT_BOX_ATTR_FLOAT_RIGHT);
    box.SetClearMode(wxTEXT_BOX_ATTR_CLEAR_BOTH);
    box.SetCollapseBorders(wxTEXT_BOX_ATTR_COLLAPSE_FULL);
    box.SetWhitespaceMode(wxTEXT_BOX_ATTR_WHITESPACE_PREFORMATTED);
    box.GetShadow().SetValid(true);
    box.GetShadow().GetOffsetX().SetValue(2, wxTEXT_ATTR_UNITS_PIXELS);
    box.GetShadow().SetColour(wxColour(0x80, 0x80, 0x80));
}

const char* const kBoxText = " margin-left=\"5,4097\" padding-left=\"2,4098\" padding-right=\"2,4098\""
                             " padding-top=\"2,4098\" padding-bottom=\"2,4098\" position-top=\"10,4100\""
                             " border-left-style=\"1\" border-left-color=\"#102030\" border-left-width=\"3,4098\""
                             " outline-bottom-style=\"2\" width=\"500,4097\" minwidth=\"100,4097\""
                             " maxheight=\"800,4097\" corner-radius=\"4,4098\" verticalalignment=\"centre\""
                             " float=\"right\" clear=\"both\" collapse-borders=\"1\" whitespace-mode=\"3\""
                             " has-shadow=\"1\" shadow-offset-x=\"2,4098\" shadow-colour=\"#808080\"";

} // namespace

TEST(RichTextXMLAttributes, CharacterSetInOrderAndEscaped)
{
    wxRichTextAttr attr = rtxml::CharacterAttributes();
    SetParagraphAttributes(attr); // not written without the paragraph flag
    EXPECT_EQ(wxRichTextXMLHelper::AddAttributes(attr, false), wxString::FromAscii(kCharacterText));
}

TEST(RichTextXMLAttributes, ParagraphSetInOrder)
{
    wxRichTextAttr attr = rtxml::CharacterAttributes();
    SetParagraphAttributes(attr);
    EXPECT_EQ(wxRichTextXMLHelper::AddAttributes(attr, true),
              wxString::FromAscii(kCharacterText) + wxString::FromAscii(kParagraphText));
}

TEST(RichTextXMLAttributes, BoxSetInOrderForEveryElement)
{
    wxRichTextAttr attr;
    SetBoxAttributes(attr.GetTextBoxAttr());
    EXPECT_EQ(wxRichTextXMLHelper::AddAttributes(attr, false), wxString::FromAscii(kBoxText));
    EXPECT_EQ(wxRichTextXMLHelper::AddAttributes(attr, true), wxString::FromAscii(kBoxText));
}

TEST(RichTextXMLAttributes, OnlyWhatIsSetIsWritten)
{
    EXPECT_EQ(wxRichTextXMLHelper::AddAttributes(wxRichTextAttr(), true), wxEmptyString);

    struct Case
    {
        const char* what;
        std::function<void(wxRichTextAttr&)> set;
        const char* expected;
    };
    const Case cases[] = {
        { "point size wins over a pixel-size flag",
          [](wxRichTextAttr& a) {
              a.SetFontPointSize(12);
              a.SetFlags(a.GetFlags() | wxTEXT_ATTR_FONT_PIXEL_SIZE);
          },
          " fontpointsize=\"12\"" },
        { "pixel size", [](wxRichTextAttr& a) { a.SetFontPixelSize(20); }, " fontpixelsize=\"20\"" },
        { "left indent writes its pair", [](wxRichTextAttr& a) { a.SetLeftIndent(100, 0); },
          " leftindent=\"100\" leftsubindent=\"0\"" },
        { "bullet text without the symbol bit, empty bullet font",
          [](wxRichTextAttr& a) {
              a.SetBulletStyle(wxTEXT_ATTR_BULLET_STYLE_STANDARD);
              a.SetBulletText(wxString(wxUniChar(0x2022)));
          },
          " bulletstyle=\"512\" bullettext=\"&#8226;\" bulletfont=\"\"" },
        { "tabs flag without tabs", [](wxRichTextAttr& a) { a.SetTabs(wxArrayInt()); }, " tabs=\"\"" },
        { "one margin side",
          [](wxRichTextAttr& a) { a.GetTextBoxAttr().GetMargins().GetLeft().SetValue(5, wxTEXT_ATTR_UNITS_TENTHS_MM); },
          " margin-left=\"5,4097\"" },
        { "flagged colour that is not valid",
          [](wxRichTextAttr& a) {
              a.SetTextColour(wxColour(1, 2, 3));
              a.SetTextColour(wxNullColour);
          },
          "" },
        { "keywords for none",
          [](wxRichTextAttr& a) {
              a.GetTextBoxAttr().SetVerticalAlignment(wxTEXT_BOX_ATTR_VERTICAL_ALIGNMENT_NONE);
              a.GetTextBoxAttr().SetFloatMode(wxTEXT_BOX_ATTR_FLOAT_NONE);
              a.GetTextBoxAttr().SetClearMode(wxTEXT_BOX_ATTR_CLEAR_NONE);
          },
          " verticalalignment=\"none\" float=\"none\" clear=\"none\"" },
        { "control characters in text values",
          [](wxRichTextAttr& a) { a.SetURL(wxS("a\tb") + wxString(wxUniChar(1)) + wxS("\"c")); },
          " url=\"a&#9;b&quot;c\"" },
    };
    for (const Case& c : cases)
    {
        wxRichTextAttr attr;
        c.set(attr);
        EXPECT_EQ(wxRichTextXMLHelper::AddAttributes(attr, true), wxString::FromAscii(c.expected)) << c.what;
    }
}

TEST(RichTextXMLAttributes, ObjectsAddShowWhenHidden)
{
    wxRichTextPlainText run(wxS("x"));
    run.GetAttributes().SetFontWeight(wxFONTWEIGHT_BOLD);
    EXPECT_EQ(wxRichTextXMLHelper::AddAttributes(&run, false), wxS(" fontweight=\"700\""));
    run.Show(false);
    EXPECT_EQ(wxRichTextXMLHelper::AddAttributes(&run, false), wxS(" fontweight=\"700\" show=\"0\""));

    // The tree form puts "show" first.
    wxXmlNode node(wxXML_ELEMENT_NODE, wxS("text"));
    EXPECT_TRUE(wxRichTextXMLHelper::AddAttributes(&node, &run, false));
    ASSERT_NE(node.GetAttributes(), nullptr);
    EXPECT_EQ(node.GetAttributes()->GetName(), wxS("show"));
    EXPECT_EQ(node.GetAttribute(wxS("fontweight")), wxS("700"));
}

TEST(RichTextXMLAttributes, TreeFormHoldsTheSameAttributesUnescaped)
{
    wxRichTextAttr attr = rtxml::CharacterAttributes();
    SetParagraphAttributes(attr);
    SetBoxAttributes(attr.GetTextBoxAttr());

    wxXmlNode node(wxXML_ELEMENT_NODE, wxS("paragraph"));
    wxRichTextXMLHelper::AddAttributes(&node, attr, true);

    // Rebuild the start-tag text from the node: same names, same order.
    wxString fromNode;
    for (wxXmlAttribute* a = node.GetAttributes(); a; a = a->GetNext())
        fromNode << wxS(' ') << a->GetName() << wxS("=\"") << wxRichTextXMLHelper::AttributeToXML(a->GetValue())
                 << wxS('"');
    EXPECT_EQ(fromNode, wxRichTextXMLHelper::AddAttributes(attr, true));
    EXPECT_EQ(node.GetAttribute(wxS("fontface")), wxString::FromUTF8("Caf\xC3\xA9 & Co"));
}

TEST(RichTextXMLAttributes, SingleValueWriters)
{
    wxString str;
    wxRichTextXMLHelper::AddAttribute(str, wxS("n"), 5);
    wxRichTextXMLHelper::AddAttribute(str, wxS("l"), 7L);
    wxRichTextXMLHelper::AddAttribute(str, wxS("d"), 1.5);
    wxRichTextXMLHelper::AddAttribute(str, wxS("c"), wxColour(0, 255, 16));
    wxRichTextXMLHelper::AddAttribute(str, wxS("s"), wxString(wxS("already&amp;escaped")));
    wxRichTextXMLHelper::AddAttribute(str, wxS("dim"), wxTextAttrDimension(3, wxTEXT_ATTR_UNITS_POINTS));
    wxRichTextXMLHelper::AddAttribute(str, wxS("unset"), wxTextAttrDimension());
    EXPECT_EQ(str, wxS(" n=\"5\" l=\"7\" d=\"1.50\" c=\"#00FF10\" s=\"already&amp;escaped\" dim=\"3,4104\""));

    wxTextAttrBorders borders;
    borders.GetRight().SetColour(wxColour(255, 255, 255));
    borders.GetTop().SetWidth(1, wxTEXT_ATTR_UNITS_PIXELS);
    str.clear();
    wxRichTextXMLHelper::AddAttribute(str, wxS("border"), borders);
    EXPECT_EQ(str, wxS(" border-right-color=\"#FFFFFF\" border-top-width=\"1,4098\""));
}
