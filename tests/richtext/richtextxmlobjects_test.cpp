// Covers components/richtext/src/richtext/richtextxmlobjects.cpp
#include "richtext/richtextbox.h"
#include "richtext/richtextfield.h"
#include "richtext/richtextxmlhandler.h"

#include "richtexttreetestobjects.h"
#include "richtextxmltestsupport.h"
#include "testlog.h"

#include <gtest/gtest.h>
#include <wx/sstream.h>

using rtxml::BufferStartTag;
using rtxml::Document;
using rtxml::Head;
using rtxml::Load;
using rtxml::Save;

namespace {

class RichTextXMLObjectsTest : public testing::Test
{
protected:
    void SetUp() override { rtxml::RegisterNames(); }
};

/// A chain of text boxes, each in a paragraph of the one before, with one
/// run of text in the innermost paragraph.
void BuildNestedBoxes(wxRichTextBuffer& buffer, int boxes)
{
    wxRichTextParagraph* para = new wxRichTextParagraph;
    buffer.AppendChild(para);
    for (int i = 0; i < boxes; i++)
    {
        wxRichTextBox* box = new wxRichTextBox;
        para->AppendChild(box);
        para = new wxRichTextParagraph;
        box->AppendChild(para);
    }
    para->AppendChild(new wxRichTextPlainText(wxS("deep")));
    buffer.UpdateRanges();
}

const wxRichTextObject* FirstChild(const wxRichTextObject* obj)
{
    const wxRichTextCompositeObject* composite = dynamic_cast<const wxRichTextCompositeObject*>(obj);
    return composite ? composite->GetChild(0) : nullptr;
}

} // namespace

TEST_F(RichTextXMLObjectsTest, BoxesAndFieldsAreContainers)
{
    wxRichTextBuffer buffer;
    wxRichTextParagraph* para = new wxRichTextParagraph;
    buffer.AppendChild(para);

    wxRichTextBox* box = new wxRichTextBox;
    box->AppendChild(new wxRichTextParagraph(wxS("inside")));
    box->SetPartialParagraph(true);
    box->Show(false);
    para->AppendChild(box);
    para->AppendChild(new wxRichTextField(wxS("myfield")));
    buffer.UpdateRanges();

    const std::string saved = Save(buffer);
    EXPECT_EQ(saved, Head() + BufferStartTag() +
                         "\n    <paragraph>"
                         "\n      <textbox show=\"0\" partialparagraph=\"true\">"
                         "\n        <paragraph>"
                         "\n          <text>inside</text>"
                         "\n        </paragraph>"
                         "\n      </textbox>"
                         "\n      <field>"
                         "\n        <properties>"
                         "\n          <property name=\"FieldType\" type=\"string\" value=\"myfield\"/>"
                         "\n        </properties>"
                         "\n      </field>"
                         "\n    </paragraph>"
                         "\n  </paragraphlayout>"
                         "\n</richtext>\n");

    wxRichTextBuffer loaded;
    ASSERT_TRUE(Load(loaded, saved));
    EXPECT_EQ(Save(loaded), saved);
    const wxRichTextCompositeObject* loadedPara = dynamic_cast<const wxRichTextCompositeObject*>(FirstChild(&loaded));
    ASSERT_NE(loadedPara, nullptr);
    const wxRichTextBox* loadedBox = dynamic_cast<const wxRichTextBox*>(loadedPara->GetChild(0));
    ASSERT_NE(loadedBox, nullptr);
    EXPECT_TRUE(loadedBox->GetPartialParagraph());
    EXPECT_FALSE(loadedBox->IsShown());
    const wxRichTextField* field = dynamic_cast<const wxRichTextField*>(loadedPara->GetChild(1));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->GetFieldType(), wxS("myfield"));
}

TEST_F(RichTextXMLObjectsTest, ShowAndPartialParagraphValues)
{
    struct Case
    {
        const char* attributes;
        bool shown;
        bool partial;
    };
    const Case cases[] = {
        { "show=\"0\"", false, false },    { "show=\"true\"", false, false },
        { "show=\"1\"", true, false },     { "show=\"\"", true, false },
        { "partialparagraph=\"true\"", true, true }, { "partialparagraph=\"TRUE\"", true, false },
        { "partialparagraph=\"1\"", true, false },
    };
    for (const Case& c : cases)
    {
        wxRichTextBuffer buffer;
        ASSERT_TRUE(Load(buffer, Document(std::string("<paragraphlayout><paragraph><textbox ") + c.attributes +
                                          "/></paragraph></paragraphlayout>")));
        const wxRichTextBox* box = dynamic_cast<const wxRichTextBox*>(FirstChild(FirstChild(&buffer)));
        ASSERT_NE(box, nullptr) << c.attributes;
        EXPECT_EQ(box->IsShown(), c.shown) << c.attributes;
        EXPECT_EQ(box->GetPartialParagraph(), c.partial) << c.attributes;
    }

    // The buffer's own element sets the buffer's flag.
    wxRichTextBuffer buffer;
    ASSERT_TRUE(Load(buffer, Document("<paragraphlayout partialparagraph=\"true\" alignment=\"3\"/>")));
    EXPECT_TRUE(buffer.GetPartialParagraph());
    EXPECT_EQ(buffer.GetAttributes().GetAlignment(), wxTEXT_ALIGNMENT_RIGHT);
    EXPECT_EQ(Save(buffer), Head() + "\n  <paragraphlayout alignment=\"3\" margin-left=\"4,4098\" margin-right=\"4,4098\" "
                                     "margin-top=\"4,4098\" margin-bottom=\"4,4098\" partialparagraph=\"true\">"
                                     "\n  </paragraphlayout>\n</richtext>\n");
}

TEST_F(RichTextXMLObjectsTest, ObjectsWithoutAnElementOfTheirOwn)
{
    wxRichTextBuffer buffer;
    wxRichTextParagraph* para = new wxRichTextParagraph;
    rttest::TextLeaf* leaf = new rttest::TextLeaf(wxS("x"));
    leaf->GetAttributes().SetAlignment(wxTEXT_ALIGNMENT_CENTRE); // the paragraph set, whatever the class
    para->AppendChild(leaf);
    buffer.AppendChild(para);
    buffer.UpdateRanges();

    const std::string saved = Save(buffer);
    EXPECT_NE(saved.find("\n    <paragraph>\n      <unknown alignment=\"2\">\n      </unknown>\n    </paragraph>"),
              std::string::npos)
        << saved;

    // Nothing reads them back.
    wxRichTextBuffer loaded;
    ASSERT_TRUE(Load(loaded, saved));
    EXPECT_EQ(dynamic_cast<const wxRichTextCompositeObject*>(FirstChild(&loaded))->GetChildCount(), 0u);
}

TEST_F(RichTextXMLObjectsTest, NestingDepthIsLimitedOnSaving)
{
    // The innermost run is written at level 1 + 2 x boxes + 2; 126 boxes put
    // it at the deepest level a document may have.
    wxRichTextBuffer deepest;
    BuildNestedBoxes(deepest, 126);
    bool ok = false;
    const std::string saved = Save(deepest, 0, &ok);
    EXPECT_TRUE(ok);
    wxRichTextBuffer loaded;
    ASSERT_TRUE(Load(loaded, saved));
    EXPECT_EQ(Save(loaded), saved);

    wxRichTextBuffer tooDeep;
    BuildNestedBoxes(tooDeep, 127);
    kovel::test::CapturedLog log;
    Save(tooDeep, 0, &ok);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(log.Contains(wxS("nested too deeply"))) << log.All();

    // Properties go two levels deeper than their owner.
    wxRichTextBuffer withProperties;
    BuildNestedBoxes(withProperties, 126);
    wxRichTextObject* obj = &withProperties;
    while (FirstChild(obj))
        obj = const_cast<wxRichTextObject*>(FirstChild(obj));
    obj->GetProperties().SetProperty(wxS("k"), wxS("v"));
    Save(withProperties, 0, &ok);
    EXPECT_FALSE(ok);
}

TEST_F(RichTextXMLObjectsTest, TreeFormReadsBackLikeTheStreamForm)
{
    wxRichTextBuffer buffer;
    wxRichTextParagraph* para = new wxRichTextParagraph(wxS(" spaced \"quoted\" "));
    para->GetAttributes().SetAlignment(wxTEXT_ALIGNMENT_CENTRE);
    para->GetProperties().SetProperty(wxS("id"), wxS("one"));
    buffer.AppendChild(para);
    wxRichTextBox* box = new wxRichTextBox;
    box->AppendChild(new wxRichTextParagraph(wxS("in a box")));
    box->SetPartialParagraph(true);
    para->AppendChild(box);
    buffer.UpdateRanges();

    wxXmlDocument doc;
    wxXmlNode* root = new wxXmlNode(wxXML_ELEMENT_NODE, wxS("richtext"));
    doc.SetRoot(root);
    wxRichTextXMLHandler handler;
    ASSERT_TRUE(handler.ExportXML(root, &buffer));
    ASSERT_NE(root->GetChildren(), nullptr);
    EXPECT_EQ(root->GetChildren()->GetName(), wxS("paragraphlayout"));
    wxXmlNode* paraNode = root->GetChildren()->GetChildren();
    ASSERT_NE(paraNode, nullptr);
    EXPECT_EQ(paraNode->GetChildren()->GetName(), wxS("properties"));

    wxStringOutputStream out;
    ASSERT_TRUE(doc.Save(out));
    wxRichTextBuffer loaded;
    ASSERT_TRUE(Load(loaded, std::string(out.GetString().utf8_str())));
    EXPECT_EQ(Save(loaded), Save(buffer));
}
