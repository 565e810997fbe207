// Covers components/richtext/src/richtext/richtextbuffer.cpp
#include "richtext/richtextbuffer.h"
#include "richtext/richtextdrawingcontext.h"
#include "richtext/richtextrenderer.h"
#include "richtext/richtextstyles.h"

#include <gtest/gtest.h>
#include <memory>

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

TEST(RichTextBuffer, NewBuffer)
{
    wxRichTextBuffer buffer;
    EXPECT_EQ(buffer.GetScale(), 1.0);
    EXPECT_EQ(buffer.GetFontScale(), 1.0);
    EXPECT_EQ(buffer.GetDimensionScale(), 1.0);
    EXPECT_EQ(buffer.GetStyleSheet(), nullptr);
    EXPECT_EQ(buffer.GetLeftMargin(), 4);
    EXPECT_EQ(buffer.GetBottomMargin(), 4);
    EXPECT_EQ(buffer.GetBuffer(), &buffer);
    EXPECT_TRUE(buffer.IsTopLevel());
}

TEST(RichTextBuffer, CopySharesTheStyleSheetAndKeepsScales)
{
    wxRichTextBuffer buffer;
    wxRichTextStyleSheet sheetObject;
    wxRichTextStyleSheet* sheet = &sheetObject;
    buffer.SetStyleSheet(sheet);
    buffer.SetDimensionScale(0.5);
    buffer.SetFontScale(1.5);
    buffer.SetScale(2.0);
    buffer.AppendChild(new wxRichTextParagraph(wxS("text")));

    std::unique_ptr<wxRichTextObject> cloned(buffer.Clone());
    wxRichTextBuffer* copy = dynamic_cast<wxRichTextBuffer*>(cloned.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetStyleSheet(), sheet);
    EXPECT_EQ(copy->GetDimensionScale(), 0.5);
    EXPECT_EQ(copy->GetFontScale(), 1.5);
    EXPECT_EQ(copy->GetFontTable().GetFontScale(), 1.5);
    EXPECT_EQ(copy->GetScale(), 1.0); // the drawing scale is not copied
    EXPECT_EQ(copy->GetChildCount(), 1u);
    EXPECT_EQ(copy->GetChild(0)->GetBuffer(), copy);
    EXPECT_EQ(copy->GetStyleSheet(), copy->wxRichTextParagraphLayoutBox::GetStyleSheet());
    copy->SetStyleSheet(nullptr);
    buffer.SetStyleSheet(nullptr);
}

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

TEST(RichTextBuffer, FloatingLayoutModeIsClassWide)
{
    const bool saved = wxRichTextBuffer::GetFloatingLayoutMode();
    wxRichTextBuffer::SetFloatingLayoutMode(false);
    EXPECT_FALSE(wxRichTextBuffer::GetFloatingLayoutMode());
    wxRichTextBuffer::SetFloatingLayoutMode(true);
    EXPECT_TRUE(wxRichTextBuffer::GetFloatingLayoutMode());
    wxRichTextBuffer::SetFloatingLayoutMode(saved);
}
