// Covers components/richtext/src/richtext/richtextplaintextdrawing.cpp
#include "richtext/richtextparagraph.h"

#include <gtest/gtest.h>

#include <wx/settings.h>

#include "richtext/richtextrenderer.h"
#include "richtextruntestsupport.h"

using rttest::FontAttr;
using rttest::MonoFace;
using rttest::RunFixture;
using rttest::SansFace;

namespace
{

wxRichTextAttr WithEffects(wxRichTextAttr attr, int effects)
{
    attr.SetTextEffects(effects);
    attr.SetTextEffectFlags(effects);
    return attr;
}

wxString WithLineBreak(const wxString& before, const wxString& after)
{
    return before + wxString(wxRichTextLineBreakChar) + after;
}

/// Records the rectangles DrawTextEffects is asked to draw into.
class RecordingRenderer : public wxRichTextRenderer
{
public:
    bool DrawStandardBullet(wxRichTextParagraph*, wxDC&, const wxRichTextAttr&, const wxRect&) override
    {
        return false;
    }
    bool DrawTextBullet(wxRichTextParagraph*, wxDC&, const wxRichTextAttr&, const wxRect&,
                        const wxString&) override
    {
        return false;
    }
    bool DrawBitmapBullet(wxRichTextParagraph*, wxDC&, const wxRichTextAttr&, const wxRect&) override
    {
        return false;
    }
    bool EnumerateStandardBulletNames(wxArrayString&) override { return false; }
    bool MeasureBullet(wxRichTextParagraph*, wxDC&, const wxRichTextAttr&, wxSize&) override
    {
        return false;
    }
    bool DrawTextEffects(wxRichTextObject*, wxDC&, const wxRichTextAttr&, const wxRect& rect) override
    {
        m_rects.push_back(rect);
        return true;
    }

    std::vector<wxRect> m_rects;
};

/// Installs a recording renderer for one test.
class RendererScope
{
public:
    RendererScope() : m_renderer(new RecordingRenderer) { wxRichTextBuffer::SetRenderer(m_renderer); }
    ~RendererScope() { wxRichTextBuffer::SetRenderer(nullptr); }
    RecordingRenderer* operator->() { return m_renderer; }

private:
    RecordingRenderer* m_renderer;
};

} // namespace

TEST(RichTextPlainTextDrawing, ExtentsAreCumulativeAndEndAtTheWidth)
{
    RunFixture fx;
    wxRichTextPlainText* run = fx.AddRun(wxS("Hello"));
    const wxFont font = fx.Font(MonoFace, 12);

    wxArrayInt extents;
    wxSize size;
    int descent = 0;
    ASSERT_TRUE(run->GetRangeSize(run->GetRange(), size, descent, fx.m_dc, fx.m_context, 0,
                                  wxPoint(0, 0), wxDefaultSize, &extents));
    ASSERT_EQ(extents.GetCount(), 5u);
    for (size_t i = 1; i < extents.GetCount(); i++)
        EXPECT_GT(extents[i], extents[i - 1]);
    EXPECT_EQ(extents.Last(), size.x);
    EXPECT_EQ(size.x, fx.TextWidth(wxS("Hello"), font));
    EXPECT_EQ(size.y, fx.CharHeight(font));

    // Without extents the same width, and the text's own descent.
    wxSize plain;
    int plainDescent = -1;
    ASSERT_TRUE(run->GetRangeSize(run->GetRange(), plain, plainDescent, fx.m_dc, fx.m_context, 0));
    EXPECT_EQ(plain, size);
    EXPECT_GE(plainDescent, 0);

    // Part of the run, and a caller's array continues from its last value.
    wxArrayInt more;
    more.Add(100);
    ASSERT_TRUE(run->GetRangeSize(wxRichTextRange(1, 3), size, descent, fx.m_dc, fx.m_context, 0,
                                  wxPoint(0, 0), wxDefaultSize, &more));
    ASSERT_EQ(more.GetCount(), 4u);
    EXPECT_EQ(more[3] - 100, fx.TextWidth(wxS("ell"), font));
    EXPECT_EQ(more[1] - 100, fx.TextWidth(wxS("e"), font));

    // A range reaching beyond the run changes nothing.
    wxSize untouched(-5, -5);
    int untouchedDescent = -7;
    EXPECT_FALSE(run->GetRangeSize(wxRichTextRange(0, 5), untouched, untouchedDescent, fx.m_dc,
                                   fx.m_context, 0));
    EXPECT_EQ(untouched, wxSize(-5, -5));
    EXPECT_EQ(untouchedDescent, -7);
}

TEST(RichTextPlainTextDrawing, TabsStopAtDefaultStopsFromTheParagraphsLeft)
{
    RunFixture fx;
    fx.m_para->SetPosition(wxPoint(40, 0));
    wxRichTextPlainText* run = fx.AddRun(wxS("a\tb"));
    const wxFont font = fx.Font(MonoFace, 12);
    const int wa = fx.TextWidth(wxS("a"), font);
    const int wb = fx.TextWidth(wxS("b"), font);
    ASSERT_LT(wa, fx.Px(100));

    // At the paragraph's left edge: the stop at 0 is never beyond the text,
    // so the tab goes to the stop at 1 cm.
    wxArrayInt extents;
    wxSize size;
    int descent = 0;
    ASSERT_TRUE(run->GetRangeSize(run->GetRange(), size, descent, fx.m_dc, fx.m_context, 0,
                                  wxPoint(40, 0), wxDefaultSize, &extents));
    ASSERT_EQ(extents.GetCount(), 3u);
    EXPECT_EQ(extents[0], wa);
    EXPECT_EQ(extents[1], fx.Px(100));
    EXPECT_EQ(extents[2], fx.Px(100) + wb);
    EXPECT_EQ(size.x, extents[2]);

    // Starting 10 pixels into the paragraph the same stop is 10 pixels nearer.
    extents.Clear();
    ASSERT_TRUE(run->GetRangeSize(run->GetRange(), size, descent, fx.m_dc, fx.m_context, 0,
                                  wxPoint(50, 0), wxDefaultSize, &extents));
    EXPECT_EQ(extents[1], fx.Px(100) - 10);

    // Measuring without extents agrees.
    ASSERT_TRUE(run->GetRangeSize(run->GetRange(), size, descent, fx.m_dc, fx.m_context, 0,
                                  wxPoint(40, 0)));
    EXPECT_EQ(size.x, fx.Px(100) + wb);
}

TEST(RichTextPlainTextDrawing, TabBeyondTheLastStopAdvancesFiveMillimetres)
{
    RunFixture fx;
    wxRichTextAttr attr = FontAttr();
    wxArrayInt tabs;
    tabs.Add(50);
    attr.SetTabs(tabs);
    wxRichTextPlainText* run = fx.AddRun(wxS("WWWW\tb"), attr);
    const int before = fx.TextWidth(wxS("WWWW"), fx.Font(MonoFace, 12));
    ASSERT_GT(before, fx.Px(50));

    wxArrayInt extents;
    wxSize size;
    int descent = 0;
    ASSERT_TRUE(run->GetRangeSize(run->GetRange(), size, descent, fx.m_dc, fx.m_context, 0,
                                  wxPoint(0, 0), wxDefaultSize, &extents));
    ASSERT_EQ(extents.GetCount(), 6u);
    EXPECT_EQ(extents[4], before + fx.Px(50));
}

TEST(RichTextPlainTextDrawing, OnlyTabsWithoutExtentsKeepTheCallersDescent)
{
    RunFixture fx;
    wxRichTextPlainText* run = fx.AddRun(wxS("\t\t"));

    wxSize size;
    int descent = -77;
    ASSERT_TRUE(run->GetRangeSize(run->GetRange(), size, descent, fx.m_dc, fx.m_context, 0));
    EXPECT_EQ(descent, -77);
    EXPECT_EQ(size.x, fx.Px(200));

    // With extents the descent is that of the font.
    wxArrayInt extents;
    ASSERT_TRUE(run->GetRangeSize(run->GetRange(), size, descent, fx.m_dc, fx.m_context, 0,
                                  wxPoint(0, 0), wxDefaultSize, &extents));
    ASSERT_EQ(extents.GetCount(), 2u);
    EXPECT_EQ(extents[0], fx.Px(100));
    EXPECT_EQ(extents[1], fx.Px(200));
    EXPECT_GE(descent, 0);
}

TEST(RichTextPlainTextDrawing, DisplayedTextReplacesBreaksAndCapitalises)
{
    RunFixture fx;
    const wxFont sans = fx.Font(SansFace, 12);
    ASSERT_NE(fx.TextWidth(wxS("abc"), sans), fx.TextWidth(wxS("ABC"), sans));

    struct Case
    {
        const char* name;
        wxString text;
        int effects;
        wxString shown;
    };
    const Case cases[] = {
        {"line break as a space", WithLineBreak(wxS("a"), wxS("b")), 0, wxS("a b")},
        {"capitals", wxS("abc"), wxTEXT_ATTR_EFFECT_CAPITALS, wxS("ABC")},
        {"plain", wxS("abc"), 0, wxS("abc")},
    };
    for (const Case& c : cases)
    {
        RunFixture f;
        wxRichTextPlainText* run = f.AddRun(c.text, WithEffects(FontAttr(SansFace), c.effects));
        wxSize size;
        int descent = 0;
        ASSERT_TRUE(run->GetRangeSize(run->GetRange(), size, descent, f.m_dc, f.m_context, 0));
        EXPECT_EQ(size.x, f.TextWidth(c.shown, f.Font(SansFace, 12))) << c.name;
        // The stored text is untouched.
        EXPECT_EQ(run->GetTextForRange(run->GetRange()), c.text) << c.name;
    }

    // Virtual text of the same length is shown; of another length, ignored.
    rttest::TableDrawingHandler handler;
    RunFixture f;
    wxRichTextPlainText* run = f.AddRun(wxS("iii"), FontAttr(SansFace));
    wxSize size;
    int descent = 0;
    handler.m_texts[run] = wxS("WWW");
    run->GetRangeSize(run->GetRange(), size, descent, f.m_dc, f.m_context, 0);
    EXPECT_EQ(size.x, f.TextWidth(wxS("WWW"), f.Font(SansFace, 12)));
    handler.m_texts[run] = wxS("WWWW");
    run->GetRangeSize(run->GetRange(), size, descent, f.m_dc, f.m_context, 0);
    EXPECT_EQ(size.x, f.TextWidth(wxS("iii"), f.Font(SansFace, 12)));
}

TEST(RichTextPlainTextDrawing, ScriptsAndSmallCapitalsMeasureSmallerAndRestoreTheFont)
{
    struct Case
    {
        const char* name;
        int effects;
        wxString shown;
        int measuredSize; // point size measured with
        int drawnSize;    // point size left on the DC by drawing
    };
    const Case cases[] = {
        {"superscript", wxTEXT_ATTR_EFFECT_SUPERSCRIPT, wxS("Hello"), 8, 8},
        {"subscript", wxTEXT_ATTR_EFFECT_SUBSCRIPT, wxS("Hello"), 8, 8},
        {"small capitals", wxTEXT_ATTR_EFFECT_SMALL_CAPITALS, wxS("HELLO"), 9, 9},
        {"small capitals and superscript",
         wxTEXT_ATTR_EFFECT_SMALL_CAPITALS | wxTEXT_ATTR_EFFECT_SUPERSCRIPT, wxS("HELLO"), 8, 6},
        {"plain", 0, wxS("Hello"), 12, 12},
    };
    for (const Case& c : cases)
    {
        RunFixture fx;
        wxRichTextPlainText* run = fx.AddRun(wxS("Hello"), WithEffects(FontAttr(), c.effects));
        const wxFont measuredFont = fx.Font(MonoFace, c.measuredSize);

        wxSize size;
        int descent = 0;
        ASSERT_TRUE(run->GetRangeSize(run->GetRange(), size, descent, fx.m_dc, fx.m_context, 0));
        EXPECT_EQ(size.x, fx.TextWidth(c.shown, measuredFont)) << c.name;
        EXPECT_EQ(size.y, fx.CharHeight(measuredFont)) << c.name;

        fx.m_dc.SetFont(*wxNORMAL_FONT);
        run->GetRangeSize(run->GetRange(), size, descent, fx.m_dc, fx.m_context, 0);
        EXPECT_EQ(fx.m_dc.GetFont().GetPointSize(), 12) << c.name;

        run->Draw(fx.m_dc, fx.m_context, run->GetRange(), wxRichTextSelection(),
                  wxRect(0, 0, 200, 40), 0, 0);
        EXPECT_EQ(fx.m_dc.GetFont().GetPointSize(), c.drawnSize) << c.name;
    }
}

TEST(RichTextPlainTextDrawing, LayoutMeasuresOnlyWhileInvalid)
{
    RunFixture fx;
    wxRichTextPlainText* run = fx.AddRun(wxS("Hello"));
    wxSize whole;
    int descent = 0;
    run->GetRangeSize(run->GetRange(), whole, descent, fx.m_dc, fx.m_context, 0);

    run->Invalidate();
    EXPECT_TRUE(run->Layout(fx.m_dc, fx.m_context, wxRect(0, 0, 10, 10), wxRect(0, 0, 10, 10), 0));
    EXPECT_EQ(run->GetCachedSize(), whole);
    EXPECT_EQ(run->GetDescent(), descent);
    EXPECT_EQ(run->GetMaxSize(), whole);
    EXPECT_EQ(run->GetMinSize(), wxSize(0, 0));

    // A valid cached size is kept as it is.
    run->SetCachedSize(wxSize(3, 4));
    run->Layout(fx.m_dc, fx.m_context, wxRect(0, 0, 10, 10), wxRect(0, 0, 10, 10), 0);
    EXPECT_EQ(run->GetCachedSize(), wxSize(3, 4));
    EXPECT_EQ(run->GetMaxSize(), wxSize(3, 4));
}

TEST(RichTextPlainTextDrawing, DrawsTextInsideItsRectangle)
{
    RunFixture fx;
    wxRichTextPlainText* run = fx.AddRun(wxS("Hello"));
    const wxFont font = fx.Font(MonoFace, 12);
    const int width = fx.TextWidth(wxS("Hello"), font);
    const int height = fx.CharHeight(font);
    run->SetDescent(0);

    const wxRect rect(20, 10, width, height);
    EXPECT_TRUE(run->Draw(fx.m_dc, fx.m_context, run->GetRange(), wxRichTextSelection(), rect, 0, 0));
    const wxImage image = fx.Snapshot();
    EXPECT_GT(rttest::InkIn(image, rect), 0);
    EXPECT_EQ(rttest::InkIn(image, wxRect(0, 0, 19, 200)), 0);
    EXPECT_EQ(rttest::InkIn(image, wxRect(rect.GetRight() + 3, 0, 100, 200)), 0);
}

TEST(RichTextPlainTextDrawing, SelectionIsHighlightedWholeOrInPart)
{
    const wxColour highlight = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
    ASSERT_NE(highlight, *wxWHITE);

    RunFixture fx;
    wxRichTextPlainText* run = fx.AddRun(wxS("Hello"));
    const wxFont font = fx.Font(MonoFace, 12);
    const int height = fx.CharHeight(font);
    const int wH = fx.TextWidth(wxS("H"), font);
    const int wHel = fx.TextWidth(wxS("Hel"), font);
    const int wHello = fx.TextWidth(wxS("Hello"), font);
    const wxRect rect(0, 10, wHello, height);

    // All selected: highlight from the first character's left edge.
    fx.ClearDC();
    run->Draw(fx.m_dc, fx.m_context, run->GetRange(),
              wxRichTextSelection(wxRichTextRange(0, 4), &fx.m_buffer), rect, 0, 0);
    wxImage image = fx.Snapshot();
    EXPECT_TRUE(rttest::IsColour(image, 1, rect.y, highlight));
    EXPECT_TRUE(rttest::IsColour(image, wHello - 2, rect.y, highlight));
    EXPECT_TRUE(rttest::IsWhite(image, wHello + 2, rect.y));

    // "el" selected: only its cells are highlighted.
    fx.ClearDC();
    run->Draw(fx.m_dc, fx.m_context, run->GetRange(),
              wxRichTextSelection(wxRichTextRange(1, 2), &fx.m_buffer), rect, 0, 0);
    image = fx.Snapshot();
    EXPECT_TRUE(rttest::IsWhite(image, wH / 2, rect.y));
    EXPECT_TRUE(rttest::IsColour(image, wH + 1, rect.y, highlight));
    EXPECT_TRUE(rttest::IsColour(image, wHel - 2, rect.y, highlight));
    EXPECT_TRUE(rttest::IsWhite(image, wHel + 2, rect.y));

    // A selection in another container, or none, highlights nothing.
    wxRichTextBuffer other;
    for (const wxRichTextSelection& selection :
         {wxRichTextSelection(wxRichTextRange(0, 4), &other), wxRichTextSelection()})
    {
        fx.ClearDC();
        run->Draw(fx.m_dc, fx.m_context, run->GetRange(), selection, rect, 0, 0);
        image = fx.Snapshot();
        EXPECT_TRUE(rttest::IsWhite(image, 1, rect.y));
    }
}

TEST(RichTextPlainTextDrawing, StrikeThroughSpansTheText)
{
    RunFixture fx;
    const wxFont font = fx.Font(MonoFace, 12);
    const int width = fx.TextWidth(wxS("    "), font);
    const int height = fx.CharHeight(font);

    for (bool strike : {false, true})
    {
        RunFixture f;
        wxRichTextPlainText* run = f.AddRun(
            wxS("    "), WithEffects(FontAttr(), strike ? wxTEXT_ATTR_EFFECT_STRIKETHROUGH : 0));
        run->SetDescent(0);
        const wxRect rect(10, 10, width, height);
        run->Draw(f.m_dc, f.m_context, run->GetRange(), wxRichTextSelection(), rect, 0, 0);
        const wxImage image = f.Snapshot();

        // Spaces leave no ink; only the line does, one row across the width.
        int bestRow = 0;
        for (int y = 0; y < 60; y++)
            bestRow = wxMax(bestRow, rttest::InkIn(image, wxRect(10, y, width, 1)));
        if (strike)
        {
            EXPECT_GE(bestRow, width - 1);
        }
        else
        {
            EXPECT_EQ(bestRow, 0);
        }
    }
}

TEST(RichTextPlainTextDrawing, TabbedStringAdvancesToStopsFromTheParagraph)
{
    RunFixture fx;
    fx.m_para->SetPosition(wxPoint(20, 0));
    wxRichTextPlainText* run = fx.AddRun(wxS("x"));
    const wxFont font = fx.Font(MonoFace, 12);
    const int wc = fx.TextWidth(wxS("c"), font);
    const wxRichTextAttr attr = WithEffects(FontAttr(), 0);
    fx.m_dc.SetFont(font);

    wxString str = wxS("ab\tc");
    wxCoord x = 20, y = 0;
    EXPECT_TRUE(run->DrawTabbedString(fx.m_dc, attr, wxRect(20, 0, 300, 20), str, x, y, false));
    EXPECT_EQ(x, 20 + fx.Px(100) + wc);
    EXPECT_TRUE(str.empty());

    // Text already past the last stop moves on by 5 mm.
    wxRichTextAttr oneStop = attr;
    wxArrayInt tabs;
    tabs.Add(0);
    oneStop.SetTabs(tabs);
    str = wxS("ab\t");
    x = 20;
    const int wab = fx.TextWidth(wxS("ab"), font);
    fx.m_dc.SetFont(font);
    run->DrawTabbedString(fx.m_dc, oneStop, wxRect(20, 0, 300, 20), str, x, y, false);
    EXPECT_EQ(x, 20 + wab + fx.Px(50));
}

TEST(RichTextPlainTextDrawing, SelectedTabFillsToItsStopAndEffectsFollowTheLastText)
{
    const wxColour highlight = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
    RendererScope renderer;

    RunFixture fx;
    const wxRichTextAttr attr = WithEffects(FontAttr(), wxTEXT_ATTR_EFFECT_SHADOW);
    wxRichTextPlainText* endsInTab = fx.AddRun(wxS("a\t"), attr);
    const wxFont font = fx.Font(MonoFace, 12);
    const int height = fx.CharHeight(font);
    const wxRect rect(0, 10, 300, height);

    endsInTab->Draw(fx.m_dc, fx.m_context, endsInTab->GetRange(),
                    wxRichTextSelection(endsInTab->GetRange(), &fx.m_buffer), rect, 0, 0);
    const wxImage image = fx.Snapshot();
    EXPECT_TRUE(rttest::IsColour(image, fx.Px(100) - 2, rect.y, highlight));
    EXPECT_TRUE(rttest::IsWhite(image, fx.Px(100) + 2, rect.y));
    EXPECT_TRUE(renderer->m_rects.empty());

    RunFixture f2;
    wxRichTextPlainText* withTail = f2.AddRun(wxS("a\tb"), attr);
    withTail->Draw(f2.m_dc, f2.m_context, withTail->GetRange(), wxRichTextSelection(), rect, 0, 0);
    ASSERT_EQ(renderer->m_rects.size(), 1u);
    EXPECT_EQ(renderer->m_rects[0].x, f2.Px(100));
    EXPECT_EQ(renderer->m_rects[0].width, f2.TextWidth(wxS("b"), font));
}

TEST(RichTextPlainTextDrawing, ScriptsArePlacedAboveAndBelowTheBaseline)
{
    auto topInk = [](int effects) {
        RunFixture fx;
        wxRichTextPlainText* run = fx.AddRun(wxS("X"), WithEffects(FontAttr(), effects));
        run->SetDescent(0);
        run->Draw(fx.m_dc, fx.m_context, run->GetRange(), wxRichTextSelection(),
                  wxRect(10, 10, 60, 60), 0, 0);
        const wxImage image = fx.Snapshot();
        for (int y = 0; y < 100; y++)
            if (rttest::InkIn(image, wxRect(0, y, 100, 1)) > 0)
                return y;
        return -1;
    };
    const int normal = topInk(0);
    const int super = topInk(wxTEXT_ATTR_EFFECT_SUPERSCRIPT);
    const int sub = topInk(wxTEXT_ATTR_EFFECT_SUBSCRIPT);
    ASSERT_GE(normal, 0);
    EXPECT_LT(super, normal);
    EXPECT_GT(sub, normal);
}
