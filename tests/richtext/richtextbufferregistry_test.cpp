// Covers components/richtext/src/richtext/richtextbufferregistry.cpp
#include "richtext/richtextbuffer.h"
#include "richtext/richtextfieldtype.h"
#include "richtext/richtextfilehandler.h"

#include "richtext/richtextdrawingcontext.h"
#include "richtext/richtextrenderer.h"

#include <gtest/gtest.h>

namespace {

class CountingRenderer : public wxRichTextRenderer
{
public:
    explicit CountingRenderer(int* deleted) : m_deleted(deleted) {}
    ~CountingRenderer() override { ++*m_deleted; }

    bool DrawStandardBullet(wxRichTextParagraph*, wxDC&, const wxRichTextAttr&,
                            const wxRect&) override
    {
        return false;
    }
    bool DrawTextBullet(wxRichTextParagraph*, wxDC&, const wxRichTextAttr&, const wxRect&,
                        const wxString&) override
    {
        return false;
    }
    bool DrawBitmapBullet(wxRichTextParagraph*, wxDC&, const wxRichTextAttr&,
                          const wxRect&) override
    {
        return false;
    }
    bool EnumerateStandardBulletNames(wxArrayString&) override { return false; }
    bool MeasureBullet(wxRichTextParagraph*, wxDC&, const wxRichTextAttr&, wxSize&) override
    {
        return false;
    }

private:
    int* m_deleted;
};

class NamedHandler : public wxRichTextDrawingHandler
{
public:
    NamedHandler(const wxString& name, int* deleted)
        : wxRichTextDrawingHandler(name), m_deleted(deleted)
    {
    }
    ~NamedHandler() override { ++*m_deleted; }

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

private:
    int* m_deleted;
};

} // namespace

// Reaches the class-wide renderer slot, so that a renderer installed by
// another part of the program survives this test.
struct RendererSlot : wxRichTextBuffer
{
    static wxRichTextRenderer* Take()
    {
        wxRichTextRenderer* renderer = sm_renderer;
        sm_renderer = nullptr;
        return renderer;
    }
    static void Put(wxRichTextRenderer* renderer) { sm_renderer = renderer; }
};

TEST(RichTextBuffer, SetRendererReplacesAndDeletes)
{
    wxRichTextRenderer* saved = RendererSlot::Take();

    int deleted = 0;
    wxRichTextBuffer::SetRenderer(new CountingRenderer(&deleted));
    wxRichTextBuffer::SetRenderer(wxRichTextBuffer::GetRenderer()); // the same one is kept
    EXPECT_EQ(deleted, 0);
    wxRichTextBuffer::SetRenderer(new CountingRenderer(&deleted));
    EXPECT_EQ(deleted, 1);
    wxRichTextBuffer::SetRenderer(nullptr);
    EXPECT_EQ(deleted, 2);
    EXPECT_EQ(wxRichTextBuffer::GetRenderer(), nullptr);

    RendererSlot::Put(saved);
}

TEST(RichTextBuffer, DrawingHandlerRegistry)
{
    wxRichTextBuffer::CleanUpDrawingHandlers();
    int deleted = 0;
    NamedHandler* first = new NamedHandler(wxS("Highlight"), &deleted);
    NamedHandler* second = new NamedHandler(wxS("Spelling"), &deleted);
    NamedHandler* front = new NamedHandler(wxS("Front"), &deleted);
    wxRichTextBuffer::AddDrawingHandler(first);
    wxRichTextBuffer::AddDrawingHandler(second);
    wxRichTextBuffer::InsertDrawingHandler(front);

    wxList& handlers = wxRichTextBuffer::GetDrawingHandlers();
    ASSERT_EQ(handlers.GetCount(), 3u);
    EXPECT_EQ(handlers.GetFirst()->GetData(), front);
    EXPECT_EQ(handlers.GetLast()->GetData(), second);

    EXPECT_EQ(wxRichTextBuffer::FindDrawingHandler(wxS("highlight")), first);
    EXPECT_EQ(wxRichTextBuffer::FindDrawingHandler(wxS("none")), nullptr);

    EXPECT_FALSE(wxRichTextBuffer::RemoveDrawingHandler(wxS("none")));
    EXPECT_TRUE(wxRichTextBuffer::RemoveDrawingHandler(wxS("SPELLING")));
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(handlers.GetCount(), 2u);

    wxRichTextBuffer::CleanUpDrawingHandlers();
    EXPECT_EQ(deleted, 3);
    EXPECT_TRUE(wxRichTextBuffer::GetDrawingHandlers().IsEmpty());
}

// Class-wide registries. Each test takes the registered entries out and
// puts them back afterwards.

namespace {

class TestFieldType : public wxRichTextFieldType
{
public:
    TestFieldType(const wxString& name, int* deleted) : wxRichTextFieldType(name), m_deleted(deleted) {}
    ~TestFieldType() override { ++*m_deleted; }

    bool Draw(wxRichTextField*, wxDC&, wxRichTextDrawingContext&, const wxRichTextRange&,
              const wxRichTextSelection&, const wxRect&, int, int) override
    {
        return false;
    }
    bool Layout(wxRichTextField*, wxDC&, wxRichTextDrawingContext&, const wxRect&, const wxRect&,
                int) override
    {
        return false;
    }
    bool GetRangeSize(wxRichTextField*, const wxRichTextRange&, wxSize&, int&, wxDC&,
                      wxRichTextDrawingContext&, int, const wxPoint&, const wxSize&,
                      wxArrayInt*) const override
    {
        return false;
    }

private:
    int* m_deleted;
};

class TestFileHandler : public wxRichTextFileHandler
{
public:
    TestFileHandler(const wxString& name, const wxString& ext, int type, bool canSave = true)
        : wxRichTextFileHandler(name, ext, type), m_canSave(canSave)
    {
    }
    bool CanLoad() const override { return true; }
    bool CanSave() const override { return m_canSave; }

protected:
    bool DoLoadFile(wxRichTextBuffer*, wxInputStream&) override { return true; }
    bool DoSaveFile(wxRichTextBuffer*, wxOutputStream&) override { return true; }

private:
    bool m_canSave;
};

class SavedRegistries : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_handlers = wxRichTextBuffer::GetHandlers();
        wxRichTextBuffer::GetHandlers().Clear();
        m_fieldTypes = wxRichTextBuffer::GetFieldTypes();
        wxRichTextBuffer::GetFieldTypes().clear();
    }
    void TearDown() override
    {
        wxRichTextBuffer::CleanUpHandlers();
        wxRichTextBuffer::GetHandlers() = m_handlers;
        wxRichTextBuffer::CleanUpFieldTypes();
        wxRichTextBuffer::GetFieldTypes() = m_fieldTypes;
    }

    wxList m_handlers;
    wxRichTextFieldTypeHashMap m_fieldTypes;
};

} // namespace

TEST_F(SavedRegistries, FieldTypes)
{
    int deleted = 0;
    TestFieldType* date = new TestFieldType(wxS("date"), &deleted);
    wxRichTextBuffer::AddFieldType(date);
    EXPECT_EQ(wxRichTextBuffer::FindFieldType(wxS("date")), date);
    EXPECT_EQ(wxRichTextBuffer::FindFieldType(wxS("Date")), nullptr);

    // A type stored under the same name replaces (and deletes) the old one.
    TestFieldType* newer = new TestFieldType(wxS("date"), &deleted);
    wxRichTextBuffer::AddFieldType(newer);
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(wxRichTextBuffer::FindFieldType(wxS("date")), newer);

    wxRichTextBuffer::AddFieldType(new TestFieldType(wxS("page"), &deleted));
    EXPECT_FALSE(wxRichTextBuffer::RemoveFieldType(wxS("none")));
    EXPECT_TRUE(wxRichTextBuffer::RemoveFieldType(wxS("date")));
    EXPECT_EQ(deleted, 2);
    EXPECT_EQ(wxRichTextBuffer::FindFieldType(wxS("date")), nullptr);

    wxRichTextBuffer::CleanUpFieldTypes();
    EXPECT_EQ(deleted, 3);
    EXPECT_TRUE(wxRichTextBuffer::GetFieldTypes().empty());
}

TEST_F(SavedRegistries, FileHandlerLookups)
{
    wxRichTextBuffer::InitStandardHandlers();
    wxRichTextBuffer::InitStandardHandlers(); // only once
    ASSERT_EQ(wxRichTextBuffer::GetHandlers().GetCount(), 1u);
    wxRichTextFileHandler* text = wxRichTextBuffer::FindHandler(wxS("TEXT"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetName(), wxS("Text"));
    EXPECT_EQ(text->GetType(), wxRICHTEXT_TYPE_TEXT);

    auto* xml = new TestFileHandler(wxS("XML"), wxS("xml"), wxRICHTEXT_TYPE_XML);
    wxRichTextBuffer::AddHandler(xml);
    EXPECT_EQ(wxRichTextBuffer::FindHandler(wxS("XML"), wxRICHTEXT_TYPE_ANY), xml);
    EXPECT_EQ(wxRichTextBuffer::FindHandler(wxS("xml"), wxRICHTEXT_TYPE_TEXT), nullptr);
    EXPECT_EQ(wxRichTextBuffer::FindHandler(wxRICHTEXT_TYPE_XML), xml);
    EXPECT_EQ(wxRichTextBuffer::FindHandler(7), nullptr);

    EXPECT_EQ(wxRichTextBuffer::FindHandlerFilenameOrType(wxS("/tmp/a.XML"), wxRICHTEXT_TYPE_ANY), xml);
    EXPECT_EQ(wxRichTextBuffer::FindHandlerFilenameOrType(wxEmptyString, wxRICHTEXT_TYPE_ANY), nullptr);
    EXPECT_EQ(wxRichTextBuffer::FindHandlerFilenameOrType(wxS("a.doc"), wxRICHTEXT_TYPE_TEXT), text);

    auto* front = new TestFileHandler(wxS("Front"), wxS("xml"), 9);
    wxRichTextBuffer::InsertHandler(front);
    EXPECT_EQ(wxRichTextBuffer::FindHandler(wxS("xml"), wxRICHTEXT_TYPE_ANY), front);
    EXPECT_TRUE(wxRichTextBuffer::RemoveHandler(wxS("front")));
    EXPECT_FALSE(wxRichTextBuffer::RemoveHandler(wxS("front")));
    EXPECT_EQ(wxRichTextBuffer::GetHandlers().GetCount(), 2u);
}

TEST_F(SavedRegistries, FileDialogWildcards)
{
    wxRichTextBuffer::AddHandler(new TestFileHandler(wxS("Text"), wxS("txt"), 1));
    wxRichTextBuffer::AddHandler(new TestFileHandler(wxS("XML"), wxS("xml"), 2));
    auto* hidden = new TestFileHandler(wxS("Hidden"), wxS("hid"), 5);
    hidden->SetVisible(false);
    wxRichTextBuffer::AddHandler(hidden);
    wxRichTextBuffer::AddHandler(new TestFileHandler(wxS("Import"), wxS("imp"), 6, false));

    EXPECT_EQ(wxRichTextBuffer::GetExtWildcard(true, true), wxS("(*.txt;*.xml)|*.txt;*.xml"));
    wxArrayInt types;
    EXPECT_EQ(wxRichTextBuffer::GetExtWildcard(false, false, &types),
              wxS("Text files (*.txt)|*.txt|XML files (*.xml)|*.xml|Import files (*.imp)|*.imp"));
    ASSERT_EQ(types.GetCount(), 3u);
    EXPECT_EQ(types[0], 1);
    EXPECT_EQ(types[2], 6);
}
