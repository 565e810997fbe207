// Covers components/richtext/src/richtext/richtextmodule.cpp
#include "richtext/richtextmodule.h"

#include <memory>

#include "richtext/richtextbox.h"
#include "richtext/richtextbuffer.h"
#include "richtext/richtextdrawingcontext.h"
#include "richtext/richtextfield.h"
#include "richtext/richtextimage.h"
#include "richtext/richtextparagraph.h"
#include "richtext/richtextstdrenderer.h"
#include "richtext/richtexttable.h"
#include "richtext/richtextxmlhandler.h"

#include <gtest/gtest.h>

namespace {

class SilentDrawingHandler : public wxRichTextDrawingHandler
{
public:
    SilentDrawingHandler() : wxRichTextDrawingHandler(wxS("Silent")) {}

    bool HasVirtualAttributes(wxRichTextObject*) const override { return false; }
    bool GetVirtualAttributes(wxRichTextAttr&, wxRichTextObject*) const override { return false; }
    int GetVirtualSubobjectAttributesCount(wxRichTextObject*) const override { return 0; }
    int GetVirtualSubobjectAttributes(wxRichTextObject*, wxArrayInt&,
                                      wxRichTextAttrArray&) const override
    {
        return 0;
    }
    bool HasVirtualText(const wxRichTextPlainText*) const override { return false; }
    bool GetVirtualText(const wxRichTextPlainText*, wxString&) const override { return false; }
};

struct NodeCase
{
    const char* name;
    wxClassInfo* classInfo;
};

const NodeCase kNodeNames[] = {
    {"text", wxCLASSINFO(wxRichTextPlainText)},
    {"symbol", wxCLASSINFO(wxRichTextPlainText)},
    {"image", wxCLASSINFO(wxRichTextImage)},
    {"paragraph", wxCLASSINFO(wxRichTextParagraph)},
    {"paragraphlayout", wxCLASSINFO(wxRichTextParagraphLayoutBox)},
    {"textbox", wxCLASSINFO(wxRichTextBox)},
    {"cell", wxCLASSINFO(wxRichTextCell)},
    {"table", wxCLASSINFO(wxRichTextTable)},
    {"field", wxCLASSINFO(wxRichTextField)},
};

/// Leaves the engine started whatever the test did, as the rest of the
/// program expects it.
class RichTextModuleTest : public ::testing::Test
{
protected:
    void TearDown() override { m_module.OnInit(); }

    wxRichTextModule m_module;
};

} // namespace

TEST(RichTextModule, KnownToTheToolkitAndLinkedIn)
{
    wxRichTextModuleInit();
    const wxClassInfo* info = wxClassInfo::FindClass(wxS("wxRichTextModule"));
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->IsKindOf(wxCLASSINFO(wxModule)));
    std::unique_ptr<wxObject> made(info->CreateObject());
    EXPECT_NE(dynamic_cast<wxRichTextModule*>(made.get()), nullptr);
}

TEST_F(RichTextModuleTest, StartUpRegistersHandlersRendererTabsAndNodeNames)
{
    m_module.OnExit();
    ASSERT_TRUE(m_module.OnInit());

    EXPECT_NE(dynamic_cast<wxRichTextStdRenderer*>(wxRichTextBuffer::GetRenderer()), nullptr);
    EXPECT_EQ(wxRichTextParagraph::GetDefaultTabs().GetCount(), 20u);

    wxRichTextFileHandler* xml = wxRichTextBuffer::FindHandler(wxRICHTEXT_TYPE_XML);
    ASSERT_NE(dynamic_cast<wxRichTextXMLHandler*>(xml), nullptr);
    wxRichTextFileHandler* text = wxRichTextBuffer::FindHandler(wxRICHTEXT_TYPE_TEXT);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(wxRichTextBuffer::FindHandler(wxS("xml"), wxRICHTEXT_TYPE_ANY), xml);
    EXPECT_EQ(wxRichTextBuffer::FindHandler(wxS("txt"), wxRICHTEXT_TYPE_ANY), text);
    EXPECT_EQ(wxRichTextBuffer::FindHandlerFilenameOrType(wxS("/tmp/book.xml"), wxRICHTEXT_TYPE_ANY), xml);
    EXPECT_EQ(wxRichTextBuffer::FindHandlerFilenameOrType(wxS("/tmp/notes.txt"), wxRICHTEXT_TYPE_ANY), text);

    // A second start-up registers nothing twice.
    ASSERT_TRUE(m_module.OnInit());
    EXPECT_EQ(wxRichTextBuffer::GetHandlers().GetCount(), 2u);
    EXPECT_EQ(wxRichTextParagraph::GetDefaultTabs().GetCount(), 20u);

    wxRichTextXMLHandler reader;
    for (const NodeCase& c : kNodeNames)
    {
        SCOPED_TRACE(c.name);
        std::unique_ptr<wxRichTextObject> obj(reader.CreateObjectForXMLName(nullptr, wxString(c.name)));
        ASSERT_NE(obj, nullptr);
        EXPECT_EQ(obj->GetClassInfo(), c.classInfo);
    }
    EXPECT_EQ(wxRichTextXMLHandler::GetNodeToClassMap().size(), 9u);
}

TEST_F(RichTextModuleTest, ExitEmptiesEveryRegistry)
{
    ASSERT_TRUE(m_module.OnInit());
    wxRichTextBuffer::AddDrawingHandler(new SilentDrawingHandler);
    wxRichTextBuffer::AddFieldType(
        new wxRichTextFieldTypeStandard(wxS("note"), wxS("Note"), wxRICHTEXT_FIELD_STYLE_RECTANGLE));
    EXPECT_FALSE(wxRichTextDecimalToRoman(14).empty());

    m_module.OnExit(); // the registries own their entries: ASan reports any leak or double delete

    EXPECT_EQ(wxRichTextBuffer::GetRenderer(), nullptr);
    EXPECT_TRUE(wxRichTextBuffer::GetHandlers().IsEmpty());
    EXPECT_EQ(wxRichTextBuffer::FindHandler(wxRICHTEXT_TYPE_XML), nullptr);
    EXPECT_TRUE(wxRichTextBuffer::GetDrawingHandlers().IsEmpty());
    EXPECT_EQ(wxRichTextBuffer::FindFieldType(wxS("note")), nullptr);
    EXPECT_TRUE(wxRichTextParagraph::GetDefaultTabs().IsEmpty());
    EXPECT_TRUE(wxRichTextXMLHandler::GetNodeToClassMap().empty());

    wxRichTextXMLHandler reader;
    for (const NodeCase& c : kNodeNames)
        EXPECT_EQ(reader.CreateObjectForXMLName(nullptr, wxString(c.name)), nullptr) << c.name;

    // The Roman-numeral tables are built again on demand.
    EXPECT_EQ(wxRichTextDecimalToRoman(14), wxS("XIV"));
    EXPECT_EQ(wxRichTextDecimalToRoman(1994), wxS("MCMXCIV"));
    EXPECT_EQ(wxRichTextDecimalToRoman(0), wxS("0"));
}
