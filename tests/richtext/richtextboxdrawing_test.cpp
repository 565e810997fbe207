// Covers components/richtext/src/richtext/richtextboxdrawing.cpp
#include "richtext/richtextbox.h"
#include "richtext/richtextimage.h"

#include <gtest/gtest.h>

#include "richtextlayoutdump.h"

using rttest::CountingParagraph;
using rttest::LayoutFixture;

namespace {

const wxString kText = wxS("The quick brown fox jumps over the lazy dog and runs away.");

/// The caret point after position pos.
wxPoint CaretAfter(LayoutFixture& f, long pos)
{
    wxPoint pt;
    int height = 0;
    EXPECT_TRUE(f.m_buffer.FindPosition(f.m_dc, f.m_context, pos, pt, &height, false)) << pos;
    return pt;
}

} // namespace

TEST(RichTextBoxDrawing, DrawsOnlyParagraphsMeetingTheVisibleArea)
{
    LayoutFixture f;
    std::vector<CountingParagraph*> paras;
    for (int i = 0; i < 10; i++)
    {
        paras.push_back(new CountingParagraph(kText, &f.m_buffer));
        f.m_buffer.AppendChild(paras.back());
    }
    f.m_buffer.UpdateRanges();
    f.Layout(30 * f.CharWidth());

    // From inside the third paragraph to inside the fifth.
    const wxRect visible(0, paras[2]->GetPosition().y + 1, 300,
                         paras[4]->GetPosition().y - paras[2]->GetPosition().y);
    f.m_buffer.Draw(f.m_dc, f.m_context, f.m_buffer.GetOwnRange(), wxRichTextSelection(), visible,
                    0, 0);
    for (size_t i = 0; i < paras.size(); i++)
        EXPECT_EQ(paras[i]->m_draws, i >= 2 && i <= 4 ? 1 : 0) << i;

    // Ignoring the visible area draws every paragraph in range.
    for (CountingParagraph* para : paras)
        para->m_draws = 0;
    f.m_buffer.Draw(f.m_dc, f.m_context, wxRichTextRange(0, paras[7]->GetRange().GetStart()),
                    wxRichTextSelection(), visible, 0, wxRICHTEXT_DRAW_IGNORE_CACHE);
    for (size_t i = 0; i < paras.size(); i++)
        EXPECT_EQ(paras[i]->m_draws, i <= 7 ? 1 : 0) << i;
}

TEST(RichTextBoxDrawing, OnlyNestedBoxesDrawGuidelines)
{
    LayoutFixture f(300, 200);
    wxRichTextParagraph* para = f.Add(wxS("a "));
    wxRichTextBox* box = new wxRichTextBox(para);
    box->GetAttributes().GetTextBoxAttr().GetWidth().SetValue(100, wxTEXT_ATTR_UNITS_PIXELS);
    box->AddParagraph(wxS("b"));
    para->AppendChild(box);
    f.m_buffer.UpdateRanges();
    f.Layout(300);

    const wxRect all(0, 0, 300, 200);
    f.m_buffer.Draw(f.m_dc, f.m_context, f.m_buffer.GetOwnRange(), wxRichTextSelection(), all, 0,
                    wxRICHTEXT_DRAW_GUIDELINES);
    wxImage image = [&] {
        f.m_dc.SelectObject(wxNullBitmap);
        wxImage shot = f.m_bitmap.ConvertToImage();
        f.m_dc.SelectObject(f.m_bitmap);
        return shot;
    }();

    // The box's right edge carries a guideline; the document's edges none.
    const wxRect boxRect = box->GetRect();
    EXPECT_GT(rttest::InkIn(image, wxRect(boxRect.GetRight(), boxRect.y, 1, boxRect.height)), 0);
    const wxRect bufferRect = f.m_buffer.GetRect();
    EXPECT_EQ(rttest::InkIn(image, wxRect(bufferRect.GetRight(), 0, 1, 200)), 0);
    EXPECT_EQ(rttest::InkIn(image, wxRect(0, 199, 300, 1)), 0);
}

TEST(RichTextBoxDrawing, HitTestFindsTheCharacterUnderThePointAndTheCaretMapsBack)
{
    LayoutFixture f;
    f.Add(kText);
    f.Add(wxS("second paragraph here"));
    f.Layout(20 * f.CharWidth());

    int checked = 0;
    for (size_t p = 0; p < f.m_buffer.GetChildCount(); p++)
    {
        for (wxRichTextLineList::compatibility_iterator node = f.Para(p)->GetLines().GetFirst();
             node; node = node->GetNext())
        {
            const wxRichTextLine* line = node->GetData();
            const wxRichTextRange range = line->GetAbsoluteRange();
            const wxPoint linePos = line->GetAbsolutePosition();
            for (long pos = range.GetStart(); pos <= range.GetEnd(); pos++)
            {
                // The character's box runs from the caret before it to the
                // caret after it.
                const int left = pos == range.GetStart() ? linePos.x : CaretAfter(f, pos - 1).x;
                const wxPoint after = CaretAfter(f, pos);
                EXPECT_EQ(after.y, linePos.y);
                ASSERT_GT(after.x - left, 2) << pos;
                const int y = linePos.y + line->GetSize().y / 2;

                long hit = -1;
                wxRichTextObject* obj = nullptr;
                wxRichTextObject* contextObj = nullptr;
                EXPECT_EQ(f.m_buffer.HitTest(f.m_dc, f.m_context, wxPoint(left + 1, y), hit, &obj,
                                             &contextObj),
                          wxRICHTEXT_HITTEST_BEFORE);
                EXPECT_EQ(hit, pos);
                EXPECT_EQ(f.m_buffer.HitTest(f.m_dc, f.m_context, wxPoint(after.x - 1, y), hit,
                                             &obj, &contextObj),
                          wxRICHTEXT_HITTEST_AFTER);
                EXPECT_EQ(hit, pos);
                EXPECT_EQ(contextObj, &f.m_buffer);
                checked++;
            }
        }
    }
    EXPECT_EQ(checked, int(kText.length() + wxStrlen(wxS("second paragraph here"))));
}

TEST(RichTextBoxDrawing, FloatsAreHitBeforeTheTextUnlessExcluded)
{
    LayoutFixture f;
    wxRichTextBuffer::SetFloatingLayoutMode(true);
    wxRichTextParagraph* para = f.Add(kText);
    wxRichTextImage* image = new wxRichTextImage(wxImage(50, 50), para);
    image->GetAttributes().GetTextBoxAttr().SetFloatMode(wxTEXT_BOX_ATTR_FLOAT_LEFT);
    para->InsertChild(image, para->GetChild(0));
    f.m_buffer.UpdateRanges();
    f.Layout(300);

    long hit = -1;
    wxRichTextObject* obj = nullptr;
    wxRichTextObject* contextObj = nullptr;
    EXPECT_EQ(f.m_buffer.HitTest(f.m_dc, f.m_context, wxPoint(25, 10), hit, &obj, &contextObj),
              wxRICHTEXT_HITTEST_AFTER);
    EXPECT_EQ(obj, image);
    EXPECT_EQ(hit, image->GetRange().GetStart());
    EXPECT_EQ(contextObj, &f.m_buffer);

    // Without floats the point lies before the first line's text.
    EXPECT_EQ(f.m_buffer.HitTest(f.m_dc, f.m_context, wxPoint(25, 10), hit, &obj, &contextObj,
                                 wxRICHTEXT_HITTEST_NO_FLOATING_OBJECTS),
              wxRICHTEXT_HITTEST_BEFORE | wxRICHTEXT_HITTEST_OUTSIDE);

    // A hidden box hits nothing.
    f.m_buffer.Show(false);
    EXPECT_EQ(f.m_buffer.wxRichTextParagraphLayoutBox::HitTest(f.m_dc, f.m_context, wxPoint(100, 5),
                                                               hit, &obj, &contextObj),
              wxRICHTEXT_HITTEST_NONE);
}
