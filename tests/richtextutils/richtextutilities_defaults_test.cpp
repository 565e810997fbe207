// Covers components/src/richtextutils/richtextutilities_defaults.cpp

#include <gtest/gtest.h>

#include <wx/frame.h>

#include "datautils/stringtable.h"
#include "richtext/richtextbuffer.h"
#include "richtext/richtextctrl.h"
#include "richtext/richtextmodule.h"
#include "richtext/richtextparagraph.h"
#include "richtext/richtextstyles.h"
#include "richtext/richtextxmlhandler.h"
#include "richtextutils/richtextdefaults.h"
#include "richtextutils/richtextutilities.h"

#include <wx/sstream.h>

namespace {

TEST(RichTextDefaultsTest, DefaultStyleSet)
{
    wxRichTextStyleSheet sheet;
    kwAddDefaultParagraphStyles(&sheet, -1);

    const char* const names[] = {"Normal", "Title", "Heading 1", "Heading 2", "Heading 3",
                                 "Comment", "Headers", "Footers", "Centre", "Right"};
    ASSERT_EQ(sheet.GetParagraphStyleCount(), 10u);
    for (size_t i = 0; i < 10; i++)
        EXPECT_EQ(sheet.GetParagraphStyle(i)->GetName(), names[i]);
    EXPECT_FALSE(sheet.FindParagraphStyle(wxS("Normal"))->GetStyle().HasFontSize());
    EXPECT_EQ(sheet.FindParagraphStyle(wxS("Title"))->GetBaseStyle(), "Normal");
    EXPECT_EQ(sheet.FindParagraphStyle(wxS("Normal"))->GetBaseStyle(), "");
    EXPECT_EQ(sheet.FindParagraphStyle(wxS("Heading 1"))->GetStyle().GetOutlineLevel(), 2);
    EXPECT_EQ(sheet.FindParagraphStyle(wxS("Heading 3"))->GetStyle().GetFontSize(), 12);
    EXPECT_EQ(sheet.FindParagraphStyle(wxS("Comment"))->GetNextStyle(), "Comment");
    EXPECT_EQ(sheet.FindParagraphStyle(wxS("Footers"))->GetStyle().GetAlignment(), wxTEXT_ALIGNMENT_RIGHT);
    EXPECT_EQ(sheet.FindParagraphStyle(wxS("Normal"))->GetDescription(), "Style for normal text.");

    ASSERT_EQ(sheet.GetListStyleCount(), 3u);
    const wxRichTextListStyleDefinition* bullets = sheet.FindListStyle(wxS("Bullet List 1"));
    ASSERT_NE(bullets, nullptr);
    EXPECT_EQ(bullets->GetLevelAttributes(1)->GetBulletName(), "standard/square");
    EXPECT_EQ(bullets->GetLevelAttributes(5)->GetBulletName(), "standard/circle");
    EXPECT_EQ(bullets->GetLevelAttributes(2)->GetLeftIndent(), 180);
    EXPECT_EQ(sheet.FindListStyle(wxS("Numbered List 1"))->GetLevelAttributes(1)->GetBulletStyle(), 0x1084);
    EXPECT_EQ(sheet.FindListStyle(wxS("Outline List 1"))->GetLevelAttributes(4)->GetBulletStyle(), 0x101);
    EXPECT_EQ(sheet.FindListStyle(wxS("Outline List 1"))->GetLevelAttributes(0)->GetLeftSubIndent(), 120);

    wxRichTextStyleSheet sized;
    kwAddDefaultParagraphStyles(&sized, 12);
    EXPECT_EQ(sized.FindParagraphStyle(wxS("Normal"))->GetStyle().GetFontSize(), 12);
}

TEST(RichTextDefaultsTest, SubstituteFont)
{
    wxArrayString available;
    available.Add(wxS("DejaVu Sans"));
    available.Add(wxS("Liberation Serif"));
    wxStringTable exact;
    exact.AddString(wxS("Arial"), wxS(" Missing Face , DejaVu Sans"));
    exact.AddString(wxS("Gone"), wxS("  Nowhere , Neither "));
    exact.AddString(wxS("DejaVu Sans"), wxS("Liberation Serif"));
    wxStringTable partial;
    partial.AddString(wxS("times"), wxS("DejaVu Sans"));
    partial.AddString(wxS("Times"), wxS("Liberation Serif"));

    const struct
    {
        const char* face;
        int mode;
        const char* defaultFace;
        bool usePartial;
        const char* expected;
    } cases[] = {
        {"Arial", 0, "", true, "Arial"},
        {"Arial", 2, "", false, "DejaVu Sans"},
        {"DejaVu Sans", 2, "", false, "DejaVu Sans"}, // installed wins over the table
        {"DejaVu Sans", 1, "", false, "Liberation Serif"},
        {"Gone", 1, "", false, "Nowhere"},   // first substitute, trimmed
        {"Gone", 2, "Fallback", false, "Fallback"},
        {"Gone", 2, "", false, "Gone"},
        {"Times New Roman", 2, "", true, "Liberation Serif"}, // case-sensitive part
        {"Unknown", 2, "", true, "Unknown"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RichTextUtilities::SubstituteFont(c.face, available, c.mode, c.defaultFace, &exact,
                                                    c.usePartial ? &partial : nullptr),
                  c.expected)
            << c.face << " mode " << c.mode;
}

TEST(RichTextDefaultsTest, FaceNamesAndXmlTest)
{
    const struct
    {
        const char* in;
        bool changed;
        const char* out;
    } cases[] = {{"Arial", true, "Helvetica"}, {"Courier New", true, "Courier"}, {"arial", false, "arial"},
                 {"", false, ""}};
    for (const auto& c : cases)
    {
        wxString face(c.in);
        EXPECT_EQ(kwFixFaceName(face), c.changed) << c.in;
        EXPECT_EQ(face, c.out);
    }

    EXPECT_TRUE(kwIsXML(wxS("<?xml version=\"1.0\"?><richtext/>")));
    EXPECT_FALSE(kwIsXML(wxS(" <?xml version=\"1.0\"?>")));
    EXPECT_FALSE(kwIsXML(wxString::FromUTF8("\xEF\xBB\xBF<?xml")));
    EXPECT_FALSE(kwIsXML(wxS("<?xm")));
}

TEST(RichTextDefaultsTest, AppendParagraphsToXml)
{
    wxRichTextModuleInit();
    wxArrayString paragraphs;
    paragraphs.Add(wxS("First"));
    paragraphs.Add(wxString::FromUTF8("Zw\xC3\xB6lf"));
    const wxString xml = kwAppendParagraphsToRichTextXML(wxString(), paragraphs, wxS("Body"), nullptr);
    ASSERT_TRUE(kwIsXML(xml));

    wxRichTextBuffer buffer;
    wxRichTextXMLHandler handler;
    wxStringInputStream in(xml);
    ASSERT_TRUE(handler.LoadFile(&buffer, in));
    ASSERT_EQ(buffer.GetChildCount(), 2u);
    auto* second = dynamic_cast<wxRichTextParagraph*>(buffer.GetChild(1));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetAttributes().GetParagraphStyleName(), "Body");
    auto* text = dynamic_cast<wxRichTextPlainText*>(second->GetChild(0));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetText(), wxString::FromUTF8("Zw\xC3\xB6lf"));

    // Appending again keeps what was there.
    wxArrayString more;
    more.Add(wxS("Third"));
    const wxString longer = kwAppendParagraphsToRichTextXML(xml, more, wxS("Body"), nullptr);
    wxRichTextBuffer again;
    wxStringInputStream in2(longer);
    ASSERT_TRUE(handler.LoadFile(&again, in2));
    EXPECT_EQ(again.GetChildCount(), 3u);

    // Text that is not rich-text XML comes back unchanged.
    wxLogNull noLog;
    EXPECT_EQ(kwAppendParagraphsToRichTextXML(wxS("<?xml broken"), more, wxS("Body"), nullptr), "<?xml broken");
}

TEST(RichTextDefaultsTest, FlagNames)
{
    wxRichTextAttr attr;
    EXPECT_EQ(kwGetRichTextAttrFlagsString(attr), "");
    attr.SetAlignment(wxTEXT_ALIGNMENT_CENTRE);
    attr.SetTextColour(*wxRED);
    EXPECT_EQ(kwGetRichTextAttrFlagsString(attr), "wxTEXT_ATTR_TEXT_COLOUR, wxTEXT_ATTR_ALIGNMENT");

    wxRichTextAttr size;
    size.SetFontPointSize(10);
    EXPECT_EQ(kwGetRichTextAttrFlagsString(size), "wxTEXT_ATTR_FONT_SIZE, wxTEXT_ATTR_FONT_POINT_SIZE");
}

TEST(RichTextDefaultsTest, AttributeComparison)
{
    wxRichTextAttr bold;
    bold.SetFontWeight(wxFONTWEIGHT_BOLD);
    wxRichTextAttr boldRed(bold);
    boldRed.SetTextColour(*wxRED);
    wxRichTextAttr normal;
    normal.SetFontWeight(wxFONTWEIGHT_NORMAL);
    wxRichTextAttr boldLink(bold);
    boldLink.SetURL(wxS("http://a"));
    wxRichTextAttr boldOtherLink(bold);
    boldOtherLink.SetURL(wxS("http://b"));

    EXPECT_TRUE(kwTextAttrEq(bold, bold));
    EXPECT_FALSE(kwTextAttrEq(bold, boldRed)); // flags differ
    EXPECT_FALSE(kwTextAttrEq(bold, normal));
    EXPECT_FALSE(kwTextAttrEq(boldLink, boldOtherLink));

    // a may specify more than b, never less.
    EXPECT_TRUE(kwHasSameAttributes(boldRed, bold));
    EXPECT_FALSE(kwHasSameAttributes(bold, boldRed));
    EXPECT_FALSE(kwHasSameAttributes(normal, bold));
}

TEST(RichTextDefaultsTest, RangeWithSameAttributes)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, wxS("test"));
    auto* ctrl = new wxRichTextCtrl(frame, wxID_ANY);
    wxRichTextBuffer& buffer = ctrl->GetBuffer();
    buffer.Clear();
    wxRichTextAttr boldAttr;
    boldAttr.SetFontWeight(wxFONTWEIGHT_BOLD);
    auto* para = new wxRichTextParagraph;
    para->AppendChild(new wxRichTextPlainText(wxS("aaa")));
    auto* bold = new wxRichTextPlainText(wxS("BBB"));
    bold->SetAttributes(boldAttr);
    para->AppendChild(bold);
    para->AppendChild(new wxRichTextPlainText(wxS("ccc")));
    buffer.AppendChild(para);
    buffer.UpdateRanges();

    EXPECT_EQ(kwGetRangeWithSameAttributes(ctrl, 4, boldAttr), wxRichTextRange(3, 5));

    wxRichTextAttr anyWeightless; // no flags: every character matches
    EXPECT_EQ(kwGetRangeWithSameAttributes(ctrl, 0, anyWeightless), wxRichTextRange(0, ctrl->GetLastPosition()));
    delete frame;
}

} // namespace
