// Covers components/richtext/src/richtext/richtextboxlayout.cpp
#include "richtext/richtextbox.h"
#include "richtext/richtextfloatcollector.h"
#include "richtext/richtextimage.h"

#include <gtest/gtest.h>

#include "richtextlayoutdump.h"

using rttest::CountingParagraph;
using rttest::LayoutFixture;

namespace {

const wxString kText = wxS("The quick brown fox jumps over the lazy dog and runs away.");

/// count counting paragraphs of kText in the fixture's buffer.
std::vector<CountingParagraph*> AddCounting(LayoutFixture& f, int count)
{
    std::vector<CountingParagraph*> paras;
    for (int i = 0; i < count; i++)
    {
        paras.push_back(new CountingParagraph(kText, &f.m_buffer));
        f.m_buffer.AppendChild(paras.back());
    }
    f.m_buffer.UpdateRanges();
    return paras;
}

std::vector<int> LayoutCounts(const std::vector<CountingParagraph*>& paras)
{
    std::vector<int> counts;
    for (CountingParagraph* para : paras)
    {
        counts.push_back(para->m_layouts);
        para->m_layouts = 0;
    }
    return counts;
}

/// Inserts text into a paragraph as an edit would and invalidates it.
void InsertText(LayoutFixture& f, wxRichTextParagraph* para, long pos, const wxString& text)
{
    para->InsertText(pos, text);
    f.m_buffer.UpdateRanges();
    f.m_buffer.Invalidate(wxRichTextRange(pos, pos + long(text.length()) - 1));
}

/// Paragraphs follow each other without gaps.
void ExpectStacked(LayoutFixture& f)
{
    int y = 0;
    for (size_t i = 0; i < f.m_buffer.GetChildCount(); i++)
    {
        EXPECT_EQ(f.Para(i)->GetPosition().y, y) << i;
        y += f.Para(i)->GetCachedSize().y;
    }
    EXPECT_EQ(f.m_buffer.GetCachedSize().y, y);
}

} // namespace

TEST(RichTextBoxLayout, OnlyTheEditedParagraphIsLaidOutAgain)
{
    for (bool floating : {false, true})
    {
        SCOPED_TRACE(floating ? "floating layout mode" : "no floating layout");
        LayoutFixture f;
        wxRichTextBuffer::SetFloatingLayoutMode(floating);
        std::vector<CountingParagraph*> paras = AddCounting(f, 5);
        const int width = 30 * f.CharWidth();
        f.Layout(width);
        EXPECT_EQ(f.m_buffer.GetInvalidRange(), wxRICHTEXT_NONE);
        ExpectStacked(f);
        LayoutCounts(paras);
        const int fourthY = paras[3]->GetPosition().y;
        const int thirdHeight = paras[2]->GetCachedSize().y;

        // Enough text to wrap onto more lines.
        InsertText(f, paras[2], paras[2]->GetRange().GetStart() + 4,
                   wxS("very very very very very very very "));
        f.Layout(width);

        const std::vector<int> counts = LayoutCounts(paras);
        EXPECT_EQ(counts[0], 0);
        EXPECT_EQ(counts[1], 0);
        EXPECT_GE(counts[2], 1);
        // Floats might reach the next paragraph, so it is laid out again too.
        EXPECT_EQ(counts[3] > 0, floating);
        EXPECT_EQ(counts[4], 0);

        const int grown = paras[2]->GetCachedSize().y - thirdHeight;
        EXPECT_GT(grown, 0);
        EXPECT_EQ(paras[3]->GetPosition().y, fourthY + grown);
        ExpectStacked(f);

        // The same layout as from scratch.
        const wxString incremental = f.Dump();
        f.m_buffer.Invalidate(wxRICHTEXT_ALL);
        f.Layout(width);
        EXPECT_EQ(rttest::DumpDiff(incremental, f.Dump()), wxString());
    }
}

TEST(RichTextBoxLayout, EditReLaysOutParagraphsThatFloatsReach)
{
    LayoutFixture f;
    wxRichTextBuffer::SetFloatingLayoutMode(true);
    std::vector<CountingParagraph*> paras = AddCounting(f, 8);
    const int width = 30 * f.CharWidth();
    f.Layout(width);

    // A float in the first paragraph reaching down into the second.
    wxRichTextImage* image = new wxRichTextImage(wxImage(40, paras[1]->GetPosition().y + 5), paras[0]);
    image->GetAttributes().GetTextBoxAttr().SetFloatMode(wxTEXT_BOX_ATTR_FLOAT_LEFT);
    paras[0]->InsertChild(image, paras[0]->GetChild(0));
    f.m_buffer.UpdateRanges();
    f.m_buffer.Invalidate(wxRICHTEXT_ALL);
    f.Layout(width);
    LayoutCounts(paras);
    EXPECT_NE(paras[1]->GetImpactedByFloatingObjects(), 0);

    InsertText(f, paras[0], paras[0]->GetRange().GetEnd() - 1, wxS(" more words"));
    f.Layout(width);
    const std::vector<int> counts = LayoutCounts(paras);

    // Laid out again: the edited paragraph, those the float reaches, and the
    // first one it does not reach; the rest only moved.
    size_t firstFree = 1;
    while (firstFree < paras.size() && paras[firstFree]->GetImpactedByFloatingObjects() != 0)
        firstFree++;
    ASSERT_LT(firstFree + 1, paras.size());
    for (size_t i = 0; i < paras.size(); i++)
        EXPECT_EQ(counts[i] > 0, i <= firstFree) << i;

    const wxString incremental = f.Dump();
    f.m_buffer.Invalidate(wxRICHTEXT_ALL);
    f.Layout(width);
    EXPECT_EQ(rttest::DumpDiff(incremental, f.Dump()), wxString());
}

TEST(RichTextBoxLayout, NothingInvalidOnlyMovesTheBox)
{
    LayoutFixture f;
    std::vector<CountingParagraph*> paras = AddCounting(f, 3);
    f.Layout(200);
    LayoutCounts(paras);
    const wxPoint firstLine = f.Line(0, 0)->GetAbsolutePosition();

    const wxRect moved(10, 20, 200, 300);
    f.m_buffer.Layout(f.m_dc, f.m_context, moved, moved, 0);
    EXPECT_EQ(LayoutCounts(paras), std::vector<int>({0, 0, 0}));
    EXPECT_EQ(f.m_buffer.GetPosition(), wxPoint(10, 20));
    EXPECT_EQ(f.Line(0, 0)->GetAbsolutePosition(), firstLine + wxPoint(10, 20));

    // The visible-part bit lays the visible paragraphs out again.
    f.m_buffer.Layout(f.m_dc, f.m_context, moved, moved, wxRICHTEXT_LAYOUT_SPECIFIED_RECT);
    EXPECT_GT(LayoutCounts(paras)[0], 0);
}

TEST(RichTextBoxLayout, VisiblePartOnlyMovesParagraphsBelowIt)
{
    LayoutFixture f;
    wxRichTextBuffer::SetFloatingLayoutMode(false);
    std::vector<CountingParagraph*> paras = AddCounting(f, 30);
    const int width = 30 * f.CharWidth();
    f.Layout(width);
    LayoutCounts(paras);
    const wxString full = f.Dump();

    const wxRect visible(0, 0, width, paras[2]->GetPosition().y);
    f.m_buffer.Layout(f.m_dc, f.m_context, visible, visible, wxRICHTEXT_LAYOUT_SPECIFIED_RECT);
    const std::vector<int> counts = LayoutCounts(paras);
    EXPECT_GT(counts[0], 0);
    EXPECT_EQ(counts[29], 0);
    EXPECT_EQ(rttest::DumpDiff(full, f.Dump()), wxString());
}

TEST(RichTextBoxLayout, VerticalAlignmentMovesParagraphsIntoTheRoomLeft)
{
    struct Case
    {
        wxTextBoxAttrVerticalAlignment alignment;
        int divisor; // the share of the room left above the paragraphs: 0 none
    };
    const Case cases[] = {{wxTEXT_BOX_ATTR_VERTICAL_ALIGNMENT_TOP, 0},
                          {wxTEXT_BOX_ATTR_VERTICAL_ALIGNMENT_CENTRE, 2},
                          {wxTEXT_BOX_ATTR_VERTICAL_ALIGNMENT_BOTTOM, 1}};
    for (const Case& c : cases)
    {
        LayoutFixture f;
        wxRichTextParagraph* outer = f.Add(wxString());
        wxRichTextBox* box = new wxRichTextBox(outer);
        box->GetAttributes().GetTextBoxAttr().GetHeight().SetValue(100, wxTEXT_ATTR_UNITS_PIXELS);
        box->GetAttributes().GetTextBoxAttr().SetVerticalAlignment(c.alignment);
        box->AddParagraph(wxS("ab"));
        box->AddParagraph(wxS("cd"));
        outer->AppendChild(box);
        f.m_buffer.UpdateRanges();

        const wxRect rect(0, 0, 200, 100);
        box->Layout(f.m_dc, f.m_context, rect, wxRect(0, 0, 200, 400), 0);
        const int paragraphs = 2 * f.CharHeight();
        ASSERT_LT(paragraphs, 100);
        const int offset = c.divisor ? (100 - paragraphs) / c.divisor : 0;
        EXPECT_EQ(box->GetCachedSize().y, 100);
        EXPECT_EQ(box->GetChild(0)->GetPosition().y, offset) << int(c.alignment);
        EXPECT_EQ(box->GetChild(1)->GetPosition().y, offset + f.CharHeight());
    }
}

TEST(RichTextBoxLayout, FloatsMovedByVerticalAlignmentAreHitWhereTheyAre)
{
    LayoutFixture f;
    wxRichTextBuffer::SetFloatingLayoutMode(true);
    wxRichTextParagraph* outer = f.Add(wxString());
    wxRichTextBox* box = new wxRichTextBox(outer);
    box->GetAttributes().GetTextBoxAttr().GetHeight().SetValue(200, wxTEXT_ATTR_UNITS_PIXELS);
    box->GetAttributes().GetTextBoxAttr().SetVerticalAlignment(
        wxTEXT_BOX_ATTR_VERTICAL_ALIGNMENT_BOTTOM);
    box->AddParagraph(wxS("ab"));
    wxRichTextParagraph* inner = static_cast<wxRichTextParagraph*>(box->GetChild(0));
    wxRichTextImage* image = new wxRichTextImage(wxImage(20, 20), inner);
    image->GetAttributes().GetTextBoxAttr().SetFloatMode(wxTEXT_BOX_ATTR_FLOAT_LEFT);
    inner->AppendChild(image);
    outer->AppendChild(box);
    f.m_buffer.UpdateRanges();

    box->Layout(f.m_dc, f.m_context, wxRect(0, 0, 200, 200), wxRect(0, 0, 200, 400), 0);
    ASSERT_GT(image->GetPosition().y, 100);

    long hit = -1;
    wxRichTextObject* obj = nullptr;
    wxRichTextObject* contextObj = nullptr;
    EXPECT_EQ(box->HitTest(f.m_dc, f.m_context, image->GetRect().GetPosition() + wxPoint(10, 10),
                           hit, &obj, &contextObj),
              wxRICHTEXT_HITTEST_AFTER);
    EXPECT_EQ(obj, image);
}

TEST(RichTextBoxLayout, TallFloatSetsTheContentHeight)
{
    LayoutFixture f;
    wxRichTextBuffer::SetFloatingLayoutMode(true);
    wxRichTextParagraph* para = f.Add(wxS("short"));
    wxRichTextImage* image = new wxRichTextImage(wxImage(40, 300), para);
    image->GetAttributes().GetTextBoxAttr().SetFloatMode(wxTEXT_BOX_ATTR_FLOAT_RIGHT);
    para->AppendChild(image);
    f.m_buffer.UpdateRanges();
    f.Layout(300);

    EXPECT_LT(para->GetCachedSize().y, 300);
    EXPECT_EQ(image->GetPosition(), wxPoint(300 - 40, 0));
    EXPECT_EQ(f.m_buffer.GetCachedSize().y, 300);

    wxRichTextObjectList floats;
    ASSERT_TRUE(f.m_buffer.GetFloatingObjects(floats));
    ASSERT_EQ(floats.GetCount(), 1u);
    EXPECT_EQ(floats.GetFirst()->GetData(), image);
}

TEST(RichTextBoxLayout, FloatsOfParagraphsAboveAnEditKeepTheirPlaces)
{
    LayoutFixture f;
    wxRichTextBuffer::SetFloatingLayoutMode(true);
    wxRichTextParagraph* first = f.Add(wxS("first"));
    wxRichTextImage* image = new wxRichTextImage(wxImage(50, 3 * f.CharHeight()), first);
    image->GetAttributes().GetTextBoxAttr().SetFloatMode(wxTEXT_BOX_ATTR_FLOAT_LEFT);
    first->AppendChild(image);
    for (int i = 0; i < 4; i++)
        f.Add(kText);
    f.m_buffer.UpdateRanges();
    const int width = 30 * f.CharWidth();
    f.Layout(width);
    const wxString before = f.Dump();
    // The second paragraph starts beside the float.
    EXPECT_EQ(f.Line(1, 0)->GetAbsolutePosition().x, 50);

    InsertText(f, f.Para(3), f.Para(3)->GetRange().GetStart(), wxS("more "));
    f.Layout(width);
    EXPECT_EQ(f.m_buffer.GetFloatingObjectCount(), 1);
    EXPECT_EQ(image->GetPosition(), wxPoint(0, 0));
    EXPECT_EQ(f.Line(1, 0)->GetAbsolutePosition().x, 50);

    const wxString incremental = f.Dump();
    f.m_buffer.Invalidate(wxRICHTEXT_ALL);
    f.Layout(width);
    EXPECT_EQ(rttest::DumpDiff(incremental, f.Dump()), wxString());
    EXPECT_NE(before, incremental);
}

TEST(RichTextBoxLayout, UpdateFloatingObjectsCollectsParagraphsAboveOnly)
{
    LayoutFixture f;
    wxRichTextBuffer::SetFloatingLayoutMode(true);
    std::vector<wxRichTextImage*> images;
    for (int i = 0; i < 3; i++)
    {
        wxRichTextParagraph* para = f.Add(wxS("text"));
        wxRichTextImage* image = new wxRichTextImage(wxImage(20, 20), para);
        image->GetAttributes().GetTextBoxAttr().SetFloatMode(wxTEXT_BOX_ATTR_FLOAT_LEFT);
        para->AppendChild(image);
        images.push_back(image);
    }
    f.m_buffer.UpdateRanges();
    f.Layout(300);
    EXPECT_EQ(f.m_buffer.GetFloatingObjectCount(), 3);

    EXPECT_TRUE(f.m_buffer.UpdateFloatingObjects(wxRect(0, 0, 300, 300), f.Para(2)));
    EXPECT_EQ(f.m_buffer.GetFloatingObjectCount(), 2);
    EXPECT_FALSE(f.m_buffer.GetFloatCollector()->HasFloat(images[2]));
    EXPECT_TRUE(f.m_buffer.UpdateFloatingObjects(wxRect(0, 0, 300, 300), nullptr));
    EXPECT_EQ(f.m_buffer.GetFloatingObjectCount(), 0);

    // Re-anchoring moves the object to another paragraph.
    f.m_buffer.MoveAnchoredObjectToParagraph(f.Para(0), f.Para(1), images[0]);
    EXPECT_EQ(images[0]->GetParent(), f.Para(1));
    EXPECT_EQ(f.Para(0)->GetChildCount(), 1u);
    EXPECT_EQ(f.Para(1)->GetChildren().GetLast()->GetData(), images[0]);
}

TEST(RichTextBoxLayout, RangeSizeStacksWholeParagraphs)
{
    LayoutFixture f;
    f.Add(wxS("a"));
    f.Add(kText);
    f.Add(wxS("bb"));
    const int width = 30 * f.CharWidth();
    f.Layout(width);

    wxSize size;
    int descent = 0;
    ASSERT_TRUE(f.m_buffer.GetRangeSize(wxRichTextRange(0, f.Para(2)->GetRange().GetStart()), size,
                                        descent, f.m_dc, f.m_context, 0));
    EXPECT_EQ(size.y, f.Para(0)->GetCachedSize().y + f.Para(1)->GetCachedSize().y
                          + f.Para(2)->GetCachedSize().y);
    EXPECT_LE(size.x, width);
    EXPECT_GT(size.x, 2 * f.CharWidth());
    EXPECT_GT(descent, 0);

    EXPECT_FALSE(f.m_buffer.GetRangeSize(wxRichTextRange(0, 10000), size, descent, f.m_dc,
                                         f.m_context, 0));
}
