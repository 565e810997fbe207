// Covers components/richtext/src/richtext/richtextparagraphpositions.cpp
#include "richtext/richtextparagraph.h"

#include <gtest/gtest.h>

#include <vector>

#include "richtextruntestsupport.h"
#include "richtexttreetestobjects.h"

using rttest::TextLeaf;

namespace
{

// Leaves measure 10 pixels per character, 20 high with descent 4.

/// A paragraph of leaves numbered from start.
void Fill(wxRichTextParagraph& para, std::initializer_list<const char*> texts, long start = 0)
{
    for (const char* text : texts)
        para.AppendChild(new TextLeaf(wxString::FromUTF8(text)));
    long end = 0;
    para.CalculateRange(start, end);
}

void AddLine(wxRichTextParagraph& para, int index, long relStart, long relEnd, const wxPoint& pos,
             const wxSize& size)
{
    wxRichTextLine* line = para.AllocateLine(index);
    line->SetRange(relStart, relEnd);
    line->SetPosition(pos);
    line->SetSize(size);
}

/// "abcdef" at (5, 7) wrapped after "abc": two lines of 30 x 20.
void MakeWrapped(wxRichTextParagraph& para)
{
    Fill(para, {"abcdef"});
    para.SetPosition(wxPoint(5, 7));
    AddLine(para, 0, 0, 2, wxPoint(0, 0), wxSize(30, 20));
    AddLine(para, 1, 3, 5, wxPoint(0, 20), wxSize(30, 20));
}

class ParagraphPositions : public testing::Test
{
protected:
    rttest::MemoryDC m_mdc;
    wxDC& dc() { return m_mdc.dc(); }
    wxRichTextDrawingContext m_context{nullptr};
};

} // namespace

TEST_F(ParagraphPositions, UnformattedExtentsKeepOneEntryPerPosition)
{
    wxRichTextParagraph para;
    para.AppendChild(new TextLeaf(wxS("ab")));
    TextLeaf* floating = new TextLeaf(wxS("F"));
    floating->GetAttributes().GetTextBoxAttr().SetFloatMode(wxTEXT_BOX_ATTR_FLOAT_LEFT);
    para.AppendChild(floating);
    para.AppendChild(new TextLeaf(wxS("cd")));
    long end = 0;
    para.CalculateRange(0, end);
    ASSERT_TRUE(wxRichTextBuffer::GetFloatingLayoutMode());

    wxArrayInt extents;
    wxSize size;
    int descent = 0;
    ASSERT_TRUE(para.GetRangeSize(wxRichTextRange(0, 4), size, descent, dc(), m_context,
                                  wxRICHTEXT_UNFORMATTED, wxPoint(0, 0), wxDefaultSize, &extents));
    const int expected[] = {10, 20, 20, 30, 40};
    ASSERT_EQ(extents.GetCount(), 5u);
    for (size_t i = 0; i < 5; i++)
        EXPECT_EQ(extents[i], expected[i]) << i;
    EXPECT_EQ(size, wxSize(40, 20));
    EXPECT_EQ(descent, 4);

    // Part of the range.
    extents.Clear();
    ASSERT_TRUE(para.GetRangeSize(wxRichTextRange(1, 3), size, descent, dc(), m_context,
                                  wxRICHTEXT_UNFORMATTED, wxPoint(0, 0), wxDefaultSize, &extents));
    ASSERT_EQ(extents.GetCount(), 3u);
    EXPECT_EQ(extents[2], 20);
    EXPECT_EQ(size.x, 20);

    // Beyond the paragraph: false, nothing written.
    wxSize untouched(-1, -2);
    int untouchedDescent = -3;
    EXPECT_FALSE(para.GetRangeSize(wxRichTextRange(0, 6), untouched, untouchedDescent, dc(),
                                   m_context, wxRICHTEXT_UNFORMATTED));
    EXPECT_EQ(untouched, wxSize(-1, -2));
    EXPECT_EQ(untouchedDescent, -3);
}

TEST_F(ParagraphPositions, UnformattedUsesCachedSizesOfNestedBoxesAndCachesRuns)
{
    wxRichTextParagraph para;
    TextLeaf* first = new TextLeaf(wxS("ab"));
    para.AppendChild(first);
    rttest::TopLevelComposite* box = new rttest::TopLevelComposite;
    box->SetCachedSize(wxSize(30, 50));
    box->SetDescent(0);
    para.AppendChild(box);
    TextLeaf* last = new TextLeaf(wxS("cd"));
    para.AppendChild(last);
    long end = 0;
    para.CalculateRange(0, end);
    first->Invalidate();
    last->Invalidate();

    wxArrayInt extents;
    wxSize size;
    int descent = 0;
    ASSERT_TRUE(para.GetRangeSize(wxRichTextRange(0, 4), size, descent, dc(), m_context,
                                  wxRICHTEXT_UNFORMATTED | wxRICHTEXT_CACHE_SIZE, wxPoint(0, 0),
                                  wxDefaultSize, &extents));
    const int expected[] = {10, 20, 50, 60, 70};
    ASSERT_EQ(extents.GetCount(), 5u);
    for (size_t i = 0; i < 5; i++)
        EXPECT_EQ(extents[i], expected[i]) << i;
    EXPECT_EQ(size, wxSize(70, 50));
    EXPECT_EQ(first->GetCachedSize(), wxSize(20, 20));
    EXPECT_EQ(first->GetDescent(), 4);

    // Part of a run is not cached.
    last->Invalidate();
    para.GetRangeSize(wxRichTextRange(3, 3), size, descent, dc(), m_context,
                      wxRICHTEXT_UNFORMATTED | wxRICHTEXT_CACHE_SIZE);
    EXPECT_EQ(last->GetCachedSize(), wxSize(-1, -1));

    // Height only takes laid-out sizes, and measures what was never laid out.
    first->SetCachedSize(wxSize(5, 33));
    first->SetDescent(0);
    ASSERT_TRUE(para.GetRangeSize(wxRichTextRange(0, 1), size, descent, dc(), m_context,
                                  wxRICHTEXT_UNFORMATTED | wxRICHTEXT_HEIGHT_ONLY));
    EXPECT_EQ(size, wxSize(5, 33));
    ASSERT_TRUE(para.GetRangeSize(wxRichTextRange(3, 4), size, descent, dc(), m_context,
                                  wxRICHTEXT_UNFORMATTED | wxRICHTEXT_HEIGHT_ONLY));
    EXPECT_EQ(size, wxSize(20, 20));
}

TEST_F(ParagraphPositions, FormattedMeasuringAddsLineHeights)
{
    wxRichTextParagraph para;
    MakeWrapped(para);

    wxSize size;
    int descent = 2;
    ASSERT_TRUE(para.GetRangeSize(wxRichTextRange(0, 5), size, descent, dc(), m_context, 0));
    EXPECT_EQ(size, wxSize(30, 40));
    EXPECT_EQ(descent, 4);

    // Whole lines are measured; a larger descent from the caller stays.
    descent = 9;
    ASSERT_TRUE(para.GetRangeSize(wxRichTextRange(4, 5), size, descent, dc(), m_context, 0));
    EXPECT_EQ(size, wxSize(30, 20));
    EXPECT_EQ(descent, 9);
}

TEST_F(ParagraphPositions, CaretPointsWithoutAContainer)
{
    wxRichTextParagraph para;
    MakeWrapped(para);
    para.GetAttributes().SetLeftIndent(100);
    para.SetCachedSize(wxSize(50, 40));
    const int charHeight = dc().GetCharHeight();

    struct Case
    {
        long index;
        bool forceLineStart;
        bool found;
        wxPoint pt;
        int height;
    };
    const Case cases[] = {
        {0, false, true, {15, 7}, 20},
        {1, false, true, {25, 7}, 20},
        {2, false, true, {35, 7}, 20},
        {2, true, true, {5, 27}, 20},  // end of a wrapped line: next line's start
        {3, false, true, {15, 27}, 20},
        {5, true, true, {35, 27}, 20}, // no line follows the last one
        {7, false, false, {0, 0}, 0},
        {-1, false, true, {5, 7}, charHeight},
        {6, false, true, {para.ConvertTenthsMMToPixels(dc(), 100), 40}, charHeight},
    };
    for (const Case& c : cases)
    {
        wxPoint pt;
        int height = 0;
        EXPECT_EQ(para.FindPosition(dc(), m_context, c.index, pt, &height, c.forceLineStart),
                  c.found)
            << c.index;
        if (!c.found)
            continue;
        EXPECT_EQ(pt, c.pt) << c.index << (c.forceLineStart ? " forced" : "");
        EXPECT_EQ(height, c.height) << c.index;
    }

    // The height is optional.
    wxPoint pt;
    EXPECT_TRUE(para.FindPosition(dc(), m_context, 1, pt, nullptr, false));
}

TEST_F(ParagraphPositions, CaretPointsAtParagraphEndsUseTheContainersLines)
{
    wxRichTextBuffer buffer;
    wxRichTextParagraph* p1 = new wxRichTextParagraph(&buffer);
    p1->AppendChild(new TextLeaf(wxS("abc")));
    wxRichTextParagraph* p2 = new wxRichTextParagraph(&buffer);
    p2->AppendChild(new TextLeaf(wxS("de")));
    buffer.AppendChild(p1);
    buffer.AppendChild(p2);
    long end = 0;
    buffer.CalculateRange(0, end);
    ASSERT_EQ(p1->GetRange(), wxRichTextRange(0, 3));
    ASSERT_EQ(p2->GetRange(), wxRichTextRange(4, 6));

    p1->SetPosition(wxPoint(3, 4));
    AddLine(*p1, 0, 0, 2, wxPoint(0, 0), wxSize(30, 18));
    p2->SetPosition(wxPoint(0, 25));
    p2->SetCachedSize(wxSize(20, 22));
    AddLine(*p2, 0, 0, 1, wxPoint(2, 0), wxSize(20, 22));

    wxPoint pt;
    int height = 0;
    // Before the first character: the first line.
    ASSERT_TRUE(p1->FindPosition(dc(), m_context, -1, pt, &height, false));
    EXPECT_EQ(pt, wxPoint(3, 4));
    EXPECT_EQ(height, 18);

    // A paragraph break: the next paragraph's first line.
    ASSERT_TRUE(p1->FindPosition(dc(), m_context, 3, pt, &height, false));
    EXPECT_EQ(pt, wxPoint(2, 25));
    EXPECT_EQ(height, 22);

    // The last paragraph's break: no next line, so (left indent, cached height).
    ASSERT_TRUE(p2->FindPosition(dc(), m_context, 6, pt, &height, false));
    EXPECT_EQ(pt, wxPoint(0, 22));
    EXPECT_EQ(height, dc().GetCharHeight());
}

TEST_F(ParagraphPositions, HitTestResolvesLinesAndCharacters)
{
    wxRichTextParagraph para;
    MakeWrapped(para);

    struct Case
    {
        wxPoint pt;
        int result;
        long position;
    };
    const Case cases[] = {
        {{2, 10}, wxRICHTEXT_HITTEST_BEFORE | wxRICHTEXT_HITTEST_OUTSIDE, 0},
        {{40, 10}, wxRICHTEXT_HITTEST_AFTER | wxRICHTEXT_HITTEST_OUTSIDE, 2},
        {{18, 10}, wxRICHTEXT_HITTEST_BEFORE, 1}, // left half of "b" (15 .. 25)
        {{22, 10}, wxRICHTEXT_HITTEST_AFTER, 1},  // right half of "b"
        {{22, 30}, wxRICHTEXT_HITTEST_AFTER, 4},
        {{2, 30}, wxRICHTEXT_HITTEST_BEFORE | wxRICHTEXT_HITTEST_OUTSIDE, 3},
        {{22, 0}, wxRICHTEXT_HITTEST_AFTER, 1}, // above the first line: the first line
    };
    for (const Case& c : cases)
    {
        long position = -99;
        wxRichTextObject* obj = nullptr;
        wxRichTextObject* contextObj = reinterpret_cast<wxRichTextObject*>(&para);
        EXPECT_EQ(para.HitTest(dc(), m_context, c.pt, position, &obj, &contextObj), c.result)
            << c.pt.x << "," << c.pt.y;
        EXPECT_EQ(position, c.position) << c.pt.x << "," << c.pt.y;
        EXPECT_EQ(obj, para.GetChild(0));
        EXPECT_EQ(contextObj, nullptr); // no container
    }

    long position = -99;
    // Below the last line: nothing, so the container can try the next paragraph.
    EXPECT_EQ(para.HitTest(dc(), m_context, wxPoint(22, 50), position, nullptr, nullptr),
              wxRICHTEXT_HITTEST_NONE);
    para.Show(false);
    EXPECT_EQ(para.HitTest(dc(), m_context, wxPoint(22, 10), position, nullptr, nullptr),
              wxRICHTEXT_HITTEST_NONE);
}

TEST_F(ParagraphPositions, HitTestHonoursTheParentAndNestedBoxes)
{
    rttest::PlainComposite parent;
    wxRichTextParagraph* para = new wxRichTextParagraph;
    parent.AppendChild(para);
    MakeWrapped(*para);
    parent.SetPosition(wxPoint(0, 0));
    parent.SetCachedSize(wxSize(30, 100));

    long position = 0;
    EXPECT_EQ(para->HitTest(dc(), m_context, wxPoint(22, 10), position, nullptr, nullptr),
              wxRICHTEXT_HITTEST_AFTER);
    // Outside the parent's rectangle nothing is hit, even beside a line.
    EXPECT_EQ(para->HitTest(dc(), m_context, wxPoint(40, 10), position, nullptr, nullptr),
              wxRICHTEXT_HITTEST_NONE);

    // A nested box answers for itself unless told not to.
    parent.SetCachedSize(wxSize(200, 100));
    rttest::TopLevelComposite* box = new rttest::TopLevelComposite;
    TextLeaf* inner = new TextLeaf(wxS("i"));
    inner->SetPosition(wxPoint(50, 7));
    inner->SetCachedSize(wxSize(10, 20));
    box->AppendChild(inner);
    para->AppendChild(box);
    long end = 0;
    para->CalculateRange(0, end);

    wxRichTextObject* obj = nullptr;
    EXPECT_EQ(para->HitTest(dc(), m_context, wxPoint(55, 10), position, &obj, nullptr),
              wxRICHTEXT_HITTEST_ON);
    EXPECT_EQ(obj, inner);
    EXPECT_EQ(para->HitTest(dc(), m_context, wxPoint(55, 10), position, &obj, nullptr,
                            wxRICHTEXT_HITTEST_NO_NESTED_OBJECTS),
              wxRICHTEXT_HITTEST_AFTER | wxRICHTEXT_HITTEST_OUTSIDE);
}

TEST(ParagraphPositionsWithFonts, HitTestAndCaretPointsAgree)
{
    rttest::RunFixture fx;
    // Points outside the buffer's laid-out rectangle hit nothing.
    fx.m_buffer.SetCachedSize(wxSize(600, 200));
    fx.m_para->SetPosition(wxPoint(10, 5));
    wxRichTextPlainText* run = fx.AddRun(wxS("Hello world"));
    wxSize size;
    int descent = 0;
    ASSERT_TRUE(fx.m_para->GetRangeSize(run->GetRange(), size, descent, fx.m_dc, fx.m_context,
                                        wxRICHTEXT_UNFORMATTED, wxPoint(10, 5)));
    AddLine(*fx.m_para, 0, 0, 10, wxPoint(0, 0), size);

    int previousCaret = 10; // the line's left edge
    for (long p = 0; p <= 10; p++)
    {
        wxPoint caret;
        int height = 0;
        ASSERT_TRUE(fx.m_para->FindPosition(fx.m_dc, fx.m_context, p, caret, &height, false)) << p;
        EXPECT_EQ(caret.y, 5);
        EXPECT_EQ(height, size.y);
        ASSERT_GT(caret.x, previousCaret) << p;

        long position = -1;
        wxRichTextObject* obj = nullptr;
        wxRichTextObject* contextObj = nullptr;
        EXPECT_EQ(fx.m_para->HitTest(fx.m_dc, fx.m_context, wxPoint(caret.x - 1, 8), position,
                                     &obj, &contextObj),
                  wxRICHTEXT_HITTEST_AFTER)
            << p;
        EXPECT_EQ(position, p);
        EXPECT_EQ(obj, run);
        EXPECT_EQ(contextObj, &fx.m_buffer);

        EXPECT_EQ(fx.m_para->HitTest(fx.m_dc, fx.m_context, wxPoint(previousCaret + 1, 8),
                                     position, nullptr, nullptr),
                  wxRICHTEXT_HITTEST_BEFORE)
            << p;
        EXPECT_EQ(position, p);
        previousCaret = caret.x;
    }
    EXPECT_EQ(previousCaret, 10 + size.x);
}

TEST(ParagraphPositionsWithFonts, TabsInLaterRunsCountFromTheParagraphsLeft)
{
    rttest::RunFixture fx;
    fx.m_para->SetPosition(wxPoint(30, 0));
    wxRichTextPlainText* first = fx.AddRun(wxS("ab"));
    wxRichTextPlainText* second = fx.AddRun(wxS("c\td"));
    const wxFont font = fx.Font(rttest::MonoFace, 12);
    ASSERT_LT(fx.TextWidth(wxS("abc"), font), fx.Px(100));
    first->Invalidate();
    second->Invalidate();

    wxArrayInt extents;
    wxSize size;
    int descent = 0;
    ASSERT_TRUE(fx.m_para->GetRangeSize(wxRichTextRange(0, 4), size, descent, fx.m_dc,
                                        fx.m_context,
                                        wxRICHTEXT_UNFORMATTED | wxRICHTEXT_CACHE_SIZE,
                                        wxPoint(30, 0), wxDefaultSize, &extents));
    ASSERT_EQ(extents.GetCount(), 5u);
    EXPECT_EQ(extents[1], fx.TextWidth(wxS("ab"), font));
    EXPECT_EQ(extents[2], fx.TextWidth(wxS("abc"), font));
    EXPECT_EQ(extents[3], fx.Px(100));
    EXPECT_EQ(extents[4], fx.Px(100) + fx.TextWidth(wxS("d"), font));
    EXPECT_EQ(extents.Last(), size.x);
    EXPECT_EQ(first->GetCachedSize().x + second->GetCachedSize().x, size.x);
}
