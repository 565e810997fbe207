// Covers components/richtext/src/richtext/richtextxmlstyledefs.cpp
#include "richtext/richtextxmlhelper.h"

#include "richtext/richtextstyles.h"
#include "richtextxmltestsupport.h"

#include <gtest/gtest.h>
#include <wx/xml/xml.h>

namespace {

std::string Exported(wxRichTextStyleDefinition& def, int level = 2)
{
    wxRichTextXMLHelper helper;
    helper.SetupForSaving(wxEmptyString);
    wxMemoryOutputStream out;
    EXPECT_TRUE(helper.ExportStyleDefinition(out, &def, level));
    return rtxml::ToString(out);
}

/// Reads the definition element xml into sheet; the reader's result.
bool ImportInto(wxRichTextStyleSheet& sheet, const std::string& xml)
{
    wxXmlDocument doc;
    wxXmlNode* root = rtxml::Parse(doc, xml);
    EXPECT_NE(root, nullptr) << xml;
    wxRichTextXMLHelper helper;
    return helper.ImportStyleDefinition(&sheet, root);
}

} // namespace

TEST(RichTextXMLStyleDefinitions, CharacterStyleIsWrittenByteExact)
{
    wxRichTextCharacterStyleDefinition def(wxS("Emphasis"));
    def.SetBaseStyle(wxS("Default"));
    def.SetDescription(wxS("Strong & bold"));
    def.GetStyle().SetFontWeight(wxFONTWEIGHT_BOLD);
    def.GetStyle().SetAlignment(wxTEXT_ALIGNMENT_CENTRE); // a character style has no paragraph set
    def.GetProperties().SetProperty(wxS("B"), wxS("1"));

    EXPECT_EQ(Exported(def), "\n    <characterstyle name=\"Emphasis\" basestyle=\"Default\" description=\"Strong &amp; bold\">"
                             "\n      <style  fontweight=\"700\">"
                             "\n      </style>"
                             "\n      <properties>"
                             "\n        <property name=\"B\" type=\"string\" value=\"1\"/>"
                             "\n      </properties>"
                             "\n    </characterstyle>");
}

TEST(RichTextXMLStyleDefinitions, ParagraphAndBoxStyles)
{
    wxRichTextParagraphStyleDefinition para(wxS("Heading"));
    para.SetNextStyle(wxS("Body"));
    para.GetStyle().SetAlignment(wxTEXT_ALIGNMENT_CENTRE);
    EXPECT_EQ(Exported(para, 1), "\n  <paragraphstyle name=\"Heading\" nextstyle=\"Body\">"
                                 "\n    <style  alignment=\"2\">"
                                 "\n    </style>"
                                 "\n  </paragraphstyle>");

    wxRichTextBoxStyleDefinition box(wxS("Frame"));
    EXPECT_EQ(Exported(box, 1), "\n  <boxstyle name=\"Frame\">"
                                "\n    <style >"
                                "\n    </style>"
                                "\n  </boxstyle>");
}

TEST(RichTextXMLStyleDefinitions, ListStyleWritesElevenStyles)
{
    wxRichTextListStyleDefinition def(wxS("Bullets"));
    def.SetNextStyle(wxS("Body"));
    wxRichTextAttr level0;
    level0.SetLeftIndent(60, 0);
    def.SetLevelAttributes(0, level0);

    std::string expected = "\n    <liststyle name=\"Bullets\" nextstyle=\"Body\">"
                           "\n      <style >"
                           "\n      </style>"
                           "\n      <style  level=\"1\"  leftindent=\"60\" leftsubindent=\"0\">"
                           "\n      </style>";
    for (int level = 2; level <= 10; level++)
        expected += "\n      <style  level=\"" + std::to_string(level) + "\" >\n      </style>";
    expected += "\n    </liststyle>";
    EXPECT_EQ(Exported(def), expected);
}

TEST(RichTextXMLStyleDefinitions, ReadingDefinitions)
{
    wxRichTextStyleSheet sheet;
    EXPECT_FALSE(ImportInto(sheet, "<characterstyle basestyle=\"x\"><style fontweight=\"700\"/></characterstyle>"));
    EXPECT_TRUE(ImportInto(sheet, "<tablestyle name=\"T\"/>"));
    EXPECT_EQ(sheet.GetCharacterStyleCount() + sheet.GetParagraphStyleCount() + sheet.GetListStyleCount()
                  + sheet.GetBoxStyleCount(),
              0u);

    // The last "style" wins; the description is not taken.
    EXPECT_TRUE(ImportInto(sheet, "<characterstyle name=\"Emphasis\" basestyle=\"Default\" description=\"d\">"
                                  "<style fontweight=\"700\"/><style fontstyle=\"93\" alignment=\"2\"/>"
                                  "<properties><property name=\"B\" type=\"long\" value=\"1\"/></properties>"
                                  "</characterstyle>"));
    wxRichTextCharacterStyleDefinition* charDef = sheet.FindCharacterStyle(wxS("Emphasis"));
    ASSERT_NE(charDef, nullptr);
    EXPECT_EQ(charDef->GetBaseStyle(), wxS("Default"));
    EXPECT_TRUE(charDef->GetDescription().empty());
    EXPECT_FALSE(charDef->GetStyle().HasFontWeight());
    EXPECT_EQ(charDef->GetStyle().GetFontStyle(), wxFONTSTYLE_ITALIC);
    EXPECT_FALSE(charDef->GetStyle().HasAlignment());
    EXPECT_EQ(charDef->GetStyle().GetCharacterStyleName(), wxS("Emphasis"));
    EXPECT_EQ(charDef->GetProperties().GetPropertyString(wxS("B")), wxS("1"));

    EXPECT_TRUE(ImportInto(sheet, "<paragraphstyle name=\"Heading\" nextstyle=\"Body\">"
                                  "<style alignment=\"2\"/></paragraphstyle>"));
    wxRichTextParagraphStyleDefinition* paraDef = sheet.FindParagraphStyle(wxS("Heading"));
    ASSERT_NE(paraDef, nullptr);
    EXPECT_EQ(paraDef->GetNextStyle(), wxS("Body"));
    EXPECT_EQ(paraDef->GetStyle().GetAlignment(), wxTEXT_ALIGNMENT_CENTRE);

    EXPECT_TRUE(ImportInto(sheet, "<boxstyle name=\"Frame\"><style width=\"10,4097\"/></boxstyle>"));
    wxRichTextBoxStyleDefinition* boxDef = sheet.FindBoxStyle(wxS("Frame"));
    ASSERT_NE(boxDef, nullptr);
    EXPECT_EQ(boxDef->GetStyle().GetTextBoxAttr().GetBoxStyleName(), wxS("Frame"));
    EXPECT_TRUE(boxDef->GetStyle().GetTextBoxAttr().GetWidth().IsValid());
}

TEST(RichTextXMLStyleDefinitions, ListLevelsOutsideOneToTenAreIgnored)
{
    wxRichTextStyleSheet sheet;
    EXPECT_TRUE(ImportInto(sheet, "<liststyle name=\"L\" nextstyle=\"Body\">"
                                  "<style fontweight=\"700\"/>"
                                  "<style level=\"1\" leftindent=\"60\"/>"
                                  "<style level=\"10\" leftindent=\"600\"/>"
                                  "<style level=\"11\" leftindent=\"999\"/>"
                                  "<style level=\"0\" leftindent=\"999\"/>"
                                  "<style level=\"\" leftindent=\"999\"/>"
                                  "</liststyle>"));
    wxRichTextListStyleDefinition* def = sheet.FindListStyle(wxS("L"));
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->GetNextStyle(), wxS("Body"));
    EXPECT_EQ(def->GetStyle().GetFontWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(def->GetLevelAttributes(0)->GetLeftIndent(), 60);
    EXPECT_EQ(def->GetLevelAttributes(9)->GetLeftIndent(), 600);
    for (int level = 1; level < 9; level++)
        EXPECT_FALSE(def->GetLevelAttributes(level)->HasLeftIndent()) << level;
}

TEST(RichTextXMLStyleDefinitions, TreeFormMatchesTheStreamForm)
{
    wxRichTextListStyleDefinition def(wxS("L"));
    def.SetBaseStyle(wxS("Base"));
    def.GetStyle().SetFontWeight(wxFONTWEIGHT_BOLD);
    wxRichTextAttr level3;
    level3.SetLeftIndent(30, 5);
    def.SetLevelAttributes(3, level3);
    def.GetProperties().SetProperty(wxS("p"), wxS("v"));

    wxXmlNode parent(wxXML_ELEMENT_NODE, wxS("stylesheet"));
    wxRichTextXMLHelper helper;
    EXPECT_TRUE(helper.ExportStyleDefinition(&parent, &def));

    wxRichTextStyleSheet sheet;
    EXPECT_TRUE(helper.ImportStyleDefinition(&sheet, parent.GetChildren()));
    wxRichTextListStyleDefinition* read = sheet.FindListStyle(wxS("L"));
    ASSERT_NE(read, nullptr);
    def.GetStyle().SetListStyleName(wxS("L")); // adding to a sheet names the style
    EXPECT_TRUE(read->Eq(def));
    EXPECT_EQ(parent.GetChildren()->GetChildren()->GetName(), wxS("properties"));
}
