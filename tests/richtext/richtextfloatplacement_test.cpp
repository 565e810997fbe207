// Covers components/richtext/src/richtext/richtextfloatplacement.cpp
#include "richtext/richtextfloatcollector.h"
#include "richtext/richtextparagraph.h"

#include <gtest/gtest.h>

#include <vector>

#include "richtexttreetestobjects.h"

using rttest::TextLeaf;

namespace {

/// A leaf that notes the rectangles it was drawn in.
class DrawnLeaf : public TextLeaf
{
public:
    using TextLeaf::TextLeaf;
    bool Draw(wxDC&, wxRichTextDrawingContext&, const wxRichTextRange& range,
              const wxRichTextSelection&, const wxRect& rect, int, int) override
    {
        m_drawnIn.push_back(rect);
        m_drawnRange = range;
        return true;
    }
    std::vector<wxRect> m_drawnIn;
    wxRichTextRange m_drawnRange;
};

/// A floating leaf of the given width placed at (x, y) with the given height.
template <class Leaf = TextLeaf>
Leaf* AddFloat(wxRichTextParagraph& para, wxTextBoxAttrFloatStyle mode, int y, int height,
               int width = 30, int x = 0)
{
    Leaf* leaf = new Leaf(wxS("f"));
    leaf->GetAttributes().GetTextBoxAttr().SetFloatMode(mode);
    leaf->SetPosition(wxPoint(x, y));
    leaf->SetCachedSize(wxSize(width, height));
    para.AppendChild(leaf);
    return leaf;
}

void Renumber(wxRichTextParagraph& para)
{
    long end = 0;
    para.CalculateRange(0, end);
}

} // namespace

TEST(RichTextFloatPlacement, WithoutFloatsEverythingIsFree)
{
    wxRichTextFloatCollector collector(wxRect(10, 5, 500, 1000));
    EXPECT_EQ(collector.GetFitPosition(wxTEXT_BOX_ATTR_FLOAT_LEFT, 37, 50), 37);
    EXPECT_EQ(collector.GetFitPosition(wxTEXT_BOX_ATTR_FLOAT_RIGHT, 37, 50), 37);
    const wxRect room = collector.GetAvailableRect(0, 20);
    EXPECT_EQ(room.x, 10);
    EXPECT_EQ(room.width, 500);
    EXPECT_EQ(collector.GetLastRectBottom(), 0);
}

TEST(RichTextFloatPlacement, AvailableRectLeavesRoomBesideFloats)
{
    wxRichTextParagraph para;
    AddFloat(para, wxTEXT_BOX_ATTR_FLOAT_LEFT, 0, 100, 150);
    AddFloat(para, wxTEXT_BOX_ATTR_FLOAT_RIGHT, 50, 30, 40);
    wxRichTextFloatCollector collector(wxRect(10, 0, 500, 1000));
    collector.CollectFloat(&para);

    struct Case
    {
        int startY, endY, x, width;
    };
    const Case cases[] = {
        {20, 40, 160, 350},   // beside the left float only
        {60, 70, 160, 310},   // beside both
        {90, 130, 160, 350},  // starting inside the left float, below the right one
        {100, 120, 160, 350}, // the left float's last row still counts
        {101, 120, 10, 500},  // below both: the full width
        {-30, -10, 10, 500},  // above both
        {45, 55, 160, 310},   // a line reaching down into the right float
    };
    for (const Case& c : cases)
    {
        const wxRect room = collector.GetAvailableRect(c.startY, c.endY);
        EXPECT_EQ(room.x, c.x) << c.startY << ".." << c.endY;
        EXPECT_EQ(room.width, c.width) << c.startY << ".." << c.endY;
    }
}

TEST(RichTextFloatPlacement, FitPositionSkipsFloatsThatLeaveTooSmallAGap)
{
    struct Case
    {
        std::vector<std::pair<int, int>> floats; // top, height, all on the left
        int start, height, expected;
    };
    const Case cases[] = {
        {{{0, 100}}, 0, 50, 101}, // beside a float spanning 0 .. 100
        {{{60, 40}}, 0, 50, 0},   // the gap of 60 above the float suffices
        {{{60, 40}}, 20, 50, 101},
        {{{0, 40}, {60, 40}}, 0, 30, 101}, // the gap of 20 between them is too small
        {{{0, 40}, {60, 40}}, 0, 19, 41},  // ... and big enough here
        {{{0, 10}}, 10, 5, 11},            // a float ending at start still pushes
        {{{0, 300}, {10, 10}}, 0, 5, 301}, // an overlapping float does not pull back up
    };
    for (const Case& c : cases)
    {
        wxRichTextParagraph para;
        for (const auto& f : c.floats)
            AddFloat(para, wxTEXT_BOX_ATTR_FLOAT_LEFT, f.first, f.second);
        wxRichTextFloatCollector collector(wxRect(0, 0, 400, 1000));
        collector.CollectFloat(&para);
        EXPECT_EQ(collector.GetFitPosition(wxTEXT_BOX_ATTR_FLOAT_LEFT, c.start, c.height),
                  c.expected)
            << "start " << c.start << " height " << c.height;
        // The other side and other directions are free.
        EXPECT_EQ(collector.GetFitPosition(wxTEXT_BOX_ATTR_FLOAT_RIGHT, c.start, c.height),
                  c.start);
        EXPECT_EQ(collector.GetFitPosition(wxTEXT_BOX_ATTR_FLOAT_NONE, c.start, c.height),
                  c.start);
    }
}

TEST(RichTextFloatPlacement, LastRectBottomTakesTheLowerOfBothSides)
{
    wxRichTextParagraph para;
    AddFloat(para, wxTEXT_BOX_ATTR_FLOAT_LEFT, 0, 300);
    AddFloat(para, wxTEXT_BOX_ATTR_FLOAT_RIGHT, 10, 20);
    wxRichTextFloatCollector collector(wxRect(0, 0, 400, 1000));
    collector.CollectFloat(&para);
    EXPECT_EQ(collector.GetLastRectBottom(), 300);
}

TEST(RichTextFloatPlacement, HitTestReportsAfterTheFloatingObject)
{
    wxRichTextParagraph para;
    para.AppendChild(new TextLeaf(wxS("text")));
    TextLeaf* left = AddFloat(para, wxTEXT_BOX_ATTR_FLOAT_LEFT, 10, 50, 30, 0);
    TextLeaf* right = AddFloat(para, wxTEXT_BOX_ATTR_FLOAT_RIGHT, 10, 50, 30, 370);
    Renumber(para);
    wxRichTextFloatCollector collector(wxRect(0, 0, 400, 1000));
    collector.CollectFloat(&para);

    rttest::MemoryDC dc;
    wxRichTextDrawingContext context(nullptr);
    long pos = -1;
    wxRichTextObject* obj = nullptr;
    wxRichTextObject* contextObj = nullptr;

    EXPECT_EQ(collector.HitTest(dc.dc(), context, wxPoint(15, 30), pos, &obj, &contextObj, 0),
              wxRICHTEXT_HITTEST_AFTER);
    EXPECT_EQ(pos, left->GetRange().GetStart());
    EXPECT_EQ(obj, left);

    // Edges are included; the right list is asked when the left one misses.
    EXPECT_EQ(collector.HitTest(dc.dc(), context, wxPoint(400, 60), pos, &obj, &contextObj, 0),
              wxRICHTEXT_HITTEST_AFTER);
    EXPECT_EQ(obj, right);

    EXPECT_EQ(collector.HitTest(dc.dc(), context, wxPoint(200, 30), pos, &obj, &contextObj, 0),
              wxRICHTEXT_HITTEST_NONE);
    EXPECT_EQ(collector.HitTest(dc.dc(), context, wxPoint(15, 61), pos, &obj, &contextObj, 0),
              wxRICHTEXT_HITTEST_NONE);

    left->Show(false);
    EXPECT_EQ(collector.HitTest(dc.dc(), context, wxPoint(15, 30), pos, nullptr, nullptr, 0),
              wxRICHTEXT_HITTEST_NONE);
}

TEST(RichTextFloatPlacement, HitTestPassesAFloatingBoxTheClickFirst)
{
    wxRichTextParagraph para;
    rttest::TopLevelComposite* box = new rttest::TopLevelComposite;
    box->GetAttributes().GetTextBoxAttr().SetFloatMode(wxTEXT_BOX_ATTR_FLOAT_LEFT);
    TextLeaf* inner = new TextLeaf(wxS("inner"));
    box->AppendChild(inner);
    para.AppendChild(box);
    Renumber(para);
    box->SetPosition(wxPoint(0, 0));
    box->SetCachedSize(wxSize(100, 100));
    inner->SetPosition(wxPoint(10, 10));
    inner->SetCachedSize(wxSize(50, 20));

    wxRichTextFloatCollector collector(wxRect(0, 0, 400, 1000));
    collector.CollectFloat(&para);

    rttest::MemoryDC dc;
    wxRichTextDrawingContext context(nullptr);
    long pos = -1;
    wxRichTextObject* obj = nullptr;
    EXPECT_EQ(collector.HitTest(dc.dc(), context, wxPoint(20, 20), pos, &obj, nullptr, 0),
              wxRICHTEXT_HITTEST_ON);
    EXPECT_EQ(obj, inner);

    // Inside the box but outside its content: the box itself, after.
    EXPECT_EQ(collector.HitTest(dc.dc(), context, wxPoint(80, 80), pos, &obj, nullptr, 0),
              wxRICHTEXT_HITTEST_AFTER);
    EXPECT_EQ(obj, box);
}

TEST(RichTextFloatPlacement, DrawsOnlyFloatsMeetingTheRectangle)
{
    wxRichTextParagraph para;
    DrawnLeaf* top = AddFloat<DrawnLeaf>(para, wxTEXT_BOX_ATTR_FLOAT_LEFT, 0, 50);
    DrawnLeaf* middle = AddFloat<DrawnLeaf>(para, wxTEXT_BOX_ATTR_FLOAT_LEFT, 100, 50);
    DrawnLeaf* bottom = AddFloat<DrawnLeaf>(para, wxTEXT_BOX_ATTR_FLOAT_LEFT, 300, 50);
    DrawnLeaf* right = AddFloat<DrawnLeaf>(para, wxTEXT_BOX_ATTR_FLOAT_RIGHT, 120, 50, 40, 360);
    Renumber(para);
    wxRichTextFloatCollector collector(wxRect(0, 0, 400, 1000));
    collector.CollectFloat(&para);

    rttest::MemoryDC dc;
    wxRichTextDrawingContext context(nullptr);
    collector.Draw(dc.dc(), context, wxRICHTEXT_ALL, wxRichTextSelection(),
                   wxRect(0, 80, 400, 100), 0, 0);

    EXPECT_TRUE(top->m_drawnIn.empty());
    ASSERT_EQ(middle->m_drawnIn.size(), 1u);
    EXPECT_EQ(middle->m_drawnIn[0], wxRect(0, 100, 30, 50));
    EXPECT_EQ(middle->m_drawnRange, middle->GetRange());
    ASSERT_EQ(right->m_drawnIn.size(), 1u);
    EXPECT_EQ(right->m_drawnIn[0], wxRect(360, 120, 40, 50));

    // A rectangle below every float draws nothing.
    const size_t bottomDraws = bottom->m_drawnIn.size();
    collector.Draw(dc.dc(), context, wxRICHTEXT_ALL, wxRichTextSelection(),
                   wxRect(0, 400, 400, 100), 0, 0);
    EXPECT_EQ(bottom->m_drawnIn.size(), bottomDraws);
    EXPECT_EQ(middle->m_drawnIn.size(), 1u);
}
