// Covers components/richtext/src/richtext/richtextparagraphlayout.cpp
#include "richtext/richtextbox.h"
#include "richtext/richtextimage.h"
#include "richtext/richtextstdrenderer.h"

#include <gtest/gtest.h>

#include "richtextlayoutdump.h"

using rttest::LayoutFixture;

namespace {

/** The relations every laid-out paragraph keeps: lines follow each other
    without gaps or overlaps over every position but the paragraph's last,
    each holds at least one position (or is the only line of an empty
    paragraph), each lies below the previous one and fits the width. */
void ExpectWellFormedLines(LayoutFixture& f, size_t paraIndex, int width)
{
    wxRichTextParagraph* para = f.Para(paraIndex);
    const wxRichTextLineList& lines = para->GetLines();
    ASSERT_FALSE(lines.IsEmpty());
    long next = para->GetRange().GetStart();
    int lastBottom = -1;
    for (wxRichTextLineList::compatibility_iterator node = lines.GetFirst(); node;
         node = node->GetNext())
    {
        const wxRichTextLine* line = node->GetData();
        const wxRichTextRange range = line->GetAbsoluteRange();
        EXPECT_EQ(range.GetStart(), next) << rttest::LayoutDump(f.m_buffer);
        if (lines.GetCount() > 1)
        {
            EXPECT_GE(range.GetLength(), 1);
        }
        next = range.GetEnd() + 1;
        EXPECT_GT(line->GetPosition().y, lastBottom - 1);
        lastBottom = line->GetPosition().y + line->GetSize().y;
        EXPECT_LE(line->GetPosition().x + line->GetSize().x, width);
    }
    EXPECT_EQ(next, para->GetRange().GetEnd());
}

} // namespace

TEST(RichTextParagraphLayout, EmptyParagraphHasOneLineOfTheFontsHeight)
{
    LayoutFixture f;
    f.Add(wxString());
    f.Layout(300);

    wxRichTextParagraph* para = f.Para(0);
    ASSERT_EQ(para->GetLines().GetCount(), 1u);
    const wxRichTextLine* line = f.Line(0, 0);
    EXPECT_EQ(line->GetRange(), wxRichTextRange(0, -1));
    EXPECT_EQ(line->GetSize().x, 0);
    EXPECT_EQ(line->GetSize().y, f.CharHeight());
    EXPECT_GT(line->GetDescent(), 0);
    EXPECT_EQ(para->GetCachedSize().y, f.CharHeight());
}

TEST(RichTextParagraphLayout, LinesBreakAtSpacesForcedBreaksOrMidWord)
{
    const wxString lineBreak(wxRichTextLineBreakChar);
    struct Case
    {
        wxString text;
        int widthInChars;
        std::vector<wxString> lines;
    };
    const Case cases[] = {
        // The space stays at the end of the first line.
        {wxS("aaaa bbbb cccc dddd"), 12, {wxS("aaaa bbbb "), wxS("cccc dddd")}},
        {wxS("aaaa bbbb cccc dddd"), 10, {wxS("aaaa bbbb "), wxS("cccc dddd")}},
        {wxS("aaaa bbbb cccc dddd"), 9, {wxS("aaaa "), wxS("bbbb "), wxS("cccc dddd")}},
        // A word longer than the line is cut where it stops fitting.
        {wxS("abcdefghijklmnopqrstuvwxyz"), 10, {wxS("abcdefghij"), wxS("klmnopqrst"), wxS("uvwxyz")}},
        // A forced break ends its line even when more would fit.
        {wxS("ab") + lineBreak + wxS("cd ef"), 40, {wxS("ab") + lineBreak, wxS("cd ef")}},
        {wxS("ab") + lineBreak + lineBreak + wxS("cd"), 40, {wxS("ab") + lineBreak, lineBreak, wxS("cd")}},
        {wxS("short"), 40, {wxS("short")}},
    };
    for (const Case& c : cases)
    {
        LayoutFixture f;
        f.Add(c.text);
        const int width = c.widthInChars * f.CharWidth();
        f.Layout(width);
        SCOPED_TRACE(c.text + wxString::Format(wxS(" in %d chars"), c.widthInChars));
        ExpectWellFormedLines(f, 0, width);
        ASSERT_EQ(f.Para(0)->GetLines().GetCount(), c.lines.size()) << f.Dump();
        for (size_t i = 0; i < c.lines.size(); i++)
            EXPECT_EQ(f.LineText(0, i), c.lines[i]);
    }
}

TEST(RichTextParagraphLayout, TabBehavesLikeASpaceForWrapping)
{
    LayoutFixture f;
    wxRichTextParagraph* para = f.Add(wxS("aaaa\tbbbb"));
    f.Layout(2000);
    // Room for the text up to and including the tab, and two characters.
    wxSize size;
    int descent = 0;
    para->GetRangeSize(wxRichTextRange(0, 4), size, descent, f.m_dc, f.m_context,
                       wxRICHTEXT_UNFORMATTED, para->GetPosition());
    const int width = size.x + 2 * f.CharWidth();

    f.m_buffer.Invalidate(wxRICHTEXT_ALL);
    f.Layout(width);
    ExpectWellFormedLines(f, 0, width);
    ASSERT_EQ(para->GetLines().GetCount(), 2u) << f.Dump();
    EXPECT_EQ(f.LineText(0, 0), wxS("aaaa\t"));
    EXPECT_EQ(f.LineText(0, 1), wxS("bbbb"));
}

TEST(RichTextParagraphLayout, IndentsMoveFirstAndFollowingLines)
{
    // Left indent 100 tenths of a millimetre and the sub-indent as given.
    struct Case
    {
        int subIndent;
        bool bullet;
    };
    const Case cases[] = {
        {50, false},  // the first line hangs to the left of the others
        {-50, false}, // the first line is indented
        {50, true},   // with a bullet both lines start at the sub-indent
    };
    for (const Case& c : cases)
    {
        LayoutFixture f;
        wxRichTextAttr attr;
        attr.SetLeftIndent(100, c.subIndent);
        attr.SetRightIndent(30);
        if (c.bullet)
            attr.SetBulletStyle(wxTEXT_ATTR_BULLET_STYLE_STANDARD);
        f.Add(wxS("aaaa bbbb cccc dddd eeee ffff gggg hhhh"), attr);
        const int width = 300;
        f.Layout(width);
        SCOPED_TRACE(c.subIndent);
        ExpectWellFormedLines(f, 0, width - f.Px(30));
        ASSERT_GE(f.Para(0)->GetLines().GetCount(), 2u);
        const int following = f.Px(100) + f.Px(c.subIndent);
        EXPECT_EQ(f.Line(0, 0)->GetPosition().x, c.bullet ? following : f.Px(100));
        EXPECT_EQ(f.Line(0, 1)->GetPosition().x, following);
    }
}

TEST(RichTextParagraphLayout, BulletWithoutSubIndentTakesItsWidthAndASpace)
{
    LayoutFixture f;
    const bool hadRenderer = wxRichTextBuffer::GetRenderer() != nullptr;
    wxRichTextBuffer::SetRenderer(new wxRichTextStdRenderer);

    wxRichTextAttr attr;
    attr.SetLeftIndent(100, 0);
    attr.SetBulletStyle(wxTEXT_ATTR_BULLET_STYLE_STANDARD);
    attr.SetBulletName(wxS("standard/circle"));
    wxRichTextParagraph* para = f.Add(wxS("aaaa bbbb cccc dddd eeee ffff gggg hhhh"), attr);
    f.Layout(250);

    wxSize bulletSize;
    wxRichTextAttr combined = para->GetCombinedAttributes();
    ASSERT_TRUE(wxRichTextBuffer::GetRenderer()->MeasureBullet(para, f.m_dc, combined, bulletSize));
    const int start = f.Px(100) + bulletSize.x + f.TextWidth(wxS(" "));
    ASSERT_GE(para->GetLines().GetCount(), 2u);
    EXPECT_EQ(f.Line(0, 0)->GetPosition().x, start);
    EXPECT_EQ(f.Line(0, 1)->GetPosition().x, start);

    wxRichTextBuffer::SetRenderer(hadRenderer ? new wxRichTextStdRenderer : nullptr);
}

TEST(RichTextParagraphLayout, LineSpacingAndParagraphSpacing)
{
    const wxString text = wxS("aaaa bbbb cccc dddd eeee ffff");
    auto layOut = [&](LayoutFixture& f, int lineSpacing) {
        wxRichTextAttr attr;
        if (lineSpacing)
            attr.SetLineSpacing(lineSpacing);
        attr.SetParagraphSpacingBefore(50);
        attr.SetParagraphSpacingAfter(80);
        f.Add(text, attr);
        f.Layout(10 * f.CharWidth());
    };

    LayoutFixture none, single, twice;
    layOut(none, 0);
    layOut(single, wxTEXT_ATTR_LINE_SPACING_NORMAL);
    layOut(twice, wxTEXT_ATTR_LINE_SPACING_TWICE);
    EXPECT_EQ(none.Dump(), single.Dump());

    const wxRichTextLine* first = none.Line(0, 0);
    EXPECT_EQ(first->GetPosition().y, none.Px(50));
    const int step = none.Line(0, 1)->GetPosition().y - first->GetPosition().y;
    EXPECT_EQ(step, first->GetSize().y);
    EXPECT_EQ(twice.Line(0, 1)->GetPosition().y - twice.Line(0, 0)->GetPosition().y,
              step + twice.CharHeight());

    // The paragraph's height takes in the spacing before and after.
    const size_t count = none.Para(0)->GetLines().GetCount();
    EXPECT_EQ(none.Para(0)->GetCachedSize().y, none.Px(50) + int(count) * step + none.Px(80));
}

TEST(RichTextParagraphLayout, AlignmentShiftsLinesByTheRoomLeft)
{
    const int width = 301;
    struct Case
    {
        wxTextAttrAlignment alignment;
        int expectedShift(int room) const
        {
            switch (alignment)
            {
            case wxTEXT_ALIGNMENT_CENTRE: return room / 2;
            case wxTEXT_ALIGNMENT_RIGHT: return room;
            default: return 0;
            }
        }
    };
    for (wxTextAttrAlignment alignment : {wxTEXT_ALIGNMENT_LEFT, wxTEXT_ALIGNMENT_CENTRE,
                                          wxTEXT_ALIGNMENT_RIGHT, wxTEXT_ALIGNMENT_JUSTIFIED})
    {
        LayoutFixture f;
        wxRichTextAttr attr;
        attr.SetAlignment(alignment);
        attr.SetLeftIndent(20);
        f.Add(wxS("aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii jjjj kkkk"), attr);
        f.Layout(width);
        SCOPED_TRACE(int(alignment));
        const int left = f.Px(20);
        for (wxRichTextLineList::compatibility_iterator node = f.Para(0)->GetLines().GetFirst();
             node; node = node->GetNext())
        {
            const wxRichTextLine* line = node->GetData();
            const int room = width - left - line->GetSize().x;
            EXPECT_EQ(line->GetPosition().x, left + Case{alignment}.expectedShift(room));
        }
    }
}

TEST(RichTextParagraphLayout, ImageCountsAsASpaceForWordBreaking)
{
    LayoutFixture f;
    wxRichTextParagraph* para = f.Add(wxS("aaaa"));
    para->AppendChild(new wxRichTextImage(wxImage(f.CharWidth(), 5), para));
    para->AppendChild(new wxRichTextPlainText(wxS("bbbbbbbb"), para));
    f.m_buffer.UpdateRanges();
    f.Layout(10 * f.CharWidth());

    ASSERT_EQ(para->GetLines().GetCount(), 2u) << f.Dump();
    // The first line ends just after the image.
    EXPECT_EQ(f.Line(0, 0)->GetAbsoluteRange(), wxRichTextRange(0, 4));
    EXPECT_EQ(f.LineText(0, 1), wxS("bbbbbbbb"));
}

TEST(RichTextParagraphLayout, SizesMaximumAndMinimum)
{
    LayoutFixture f;
    wxRichTextParagraph* para = f.Add(wxS("aaaa bbbb cccc dddd eeee ffff"));
    f.Layout(10 * f.CharWidth());
    EXPECT_GE(para->GetMaxSize().x, para->GetCachedSize().x);
    EXPECT_EQ(para->GetMaxSize().x, f.TextWidth(wxS("aaaa bbbb cccc dddd eeee ffff")));
    EXPECT_EQ(para->GetMaxSize().y, para->GetCachedSize().y);
    EXPECT_GE(para->GetMinSize().x, f.CharWidth() - 1);
    EXPECT_LE(para->GetCachedSize().x, 10 * f.CharWidth());
}

TEST(RichTextParagraphLayout, FloatingImageNarrowsTheLinesBesideIt)
{
    LayoutFixture f;
    wxRichTextBuffer::SetFloatingLayoutMode(true);
    const int lineHeight = f.CharHeight();
    wxRichTextParagraph* para = f.Add(wxS("aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii jjjj "
                                          "kkkk llll mmmm nnnn oooo pppp qqqq rrrr"));
    wxRichTextImage* image = new wxRichTextImage(wxImage(60, 2 * lineHeight + 5), para);
    image->GetAttributes().GetTextBoxAttr().SetFloatMode(wxTEXT_BOX_ATTR_FLOAT_LEFT);
    para->InsertChild(image, para->GetChild(0));
    f.m_buffer.UpdateRanges();
    const int width = 20 * f.CharWidth();
    f.Layout(width);

    EXPECT_EQ(image->GetPosition(), wxPoint(0, 0));
    EXPECT_EQ(f.m_buffer.GetFloatingObjectCount(), 1);
    ASSERT_GE(para->GetLines().GetCount(), 5u) << f.Dump();
    for (size_t i = 0; i < para->GetLines().GetCount(); i++)
    {
        const wxRichTextLine* line = f.Line(0, i);
        SCOPED_TRACE(i);
        if (line->GetPosition().y <= image->GetRect().GetBottom())
        {
            EXPECT_EQ(line->GetPosition().x, 60);
            EXPECT_LE(line->GetSize().x, width - 60);
        }
        else
            EXPECT_EQ(line->GetPosition().x, 0);
    }
    // Lines below the float use the whole width again.
    EXPECT_GT(f.Line(0, para->GetLines().GetCount() - 2)->GetSize().x, width - 60);
}

TEST(RichTextParagraphLayout, TextBoxIsLaidOutToTheLineWidth)
{
    LayoutFixture f;
    wxRichTextParagraph* para = f.Add(wxS("ab "));
    wxRichTextBox* box = new wxRichTextBox(para);
    box->SetBasicStyle(rttest::FontAttr());
    box->AddParagraph(wxS("inner text that is much longer than the line"));
    para->AppendChild(box);
    f.m_buffer.UpdateRanges();
    const int width = 20 * f.CharWidth();
    f.Layout(width);

    // Too wide for what "ab " leaves, the box starts the next line, wrapped
    // to the line's width.
    EXPECT_LE(box->GetCachedSize().x, width);
    EXPECT_GT(static_cast<wxRichTextParagraph*>(box->GetChild(0))->GetLines().GetCount(), 1u);
    ASSERT_EQ(para->GetLines().GetCount(), 2u) << f.Dump();
    EXPECT_EQ(f.LineText(0, 0), wxS("ab "));
    EXPECT_EQ(box->GetPosition(), f.Line(0, 1)->GetAbsolutePosition());
    EXPECT_EQ(f.Line(0, 1)->GetSize().y, box->GetCachedSize().y);
}

TEST(RichTextParagraphLayout, TextCutIntoManyRunsWrapsAsInOneRun)
{
    // The layout walks a paragraph's runs in order and looks up what it needs
    // near the run it has reached. However finely the text is cut into runs
    // (alternately coloured, so none could merge), it must wrap as in one
    // run: at spaces, at forced breaks, mid-word, around an image and a text
    // box, centred; and again after a wider layout whose lines it reuses.
    const wxString lineBreak(wxRichTextLineBreakChar);
    wxString text;
    for (int i = 0; i < 60; i++)
    {
        text += wxString::Format(wxS("word%d "), i);
        if (i % 7 == 3)
            text += lineBreak;
        if (i % 13 == 5)
            text += wxS("anunbreakablewordlongerthanaline ");
    }
    // The image and the box sit at the same places in every cut.
    const size_t imageAt = 150;
    const size_t boxAt = 400;
    const std::vector<wxString> segments = {text.Left(imageAt), text.Mid(imageAt, boxAt - imageAt),
                                            text.Mid(boxAt)};

    auto layOut = [&](LayoutFixture& f, size_t cut, int widthInChars) {
        wxRichTextAttr centred;
        centred.SetAlignment(wxTEXT_ALIGNMENT_CENTRE);
        wxRichTextParagraph* para = f.Add(wxString(), centred);
        para->DeleteChildren();
        wxRichTextAttr red;
        red.SetTextColour(*wxRED);
        size_t runs = 0;
        for (size_t s = 0; s < segments.size(); s++)
        {
            for (size_t at = 0; at < segments[s].length(); at += cut)
                para->AppendChild(new wxRichTextPlainText(segments[s].Mid(at, cut), para,
                                                          runs++ % 2 ? &red : nullptr));
            if (s == 0)
                para->AppendChild(new wxRichTextImage(wxImage(2 * f.CharWidth(), 5), para));
            if (s == 1)
            {
                wxRichTextBox* box = new wxRichTextBox(para);
                box->SetBasicStyle(rttest::FontAttr());
                box->AddParagraph(wxS("boxed"));
                para->AppendChild(box);
            }
        }
        f.m_buffer.UpdateRanges();
        f.Layout(widthInChars * f.CharWidth());
        return runs;
    };

    // The lines and objects, without the paragraph's own size: its width
    // also counts a run that fitted before the line wrapped back at an
    // earlier space, so finer runs may make it wider than its lines.
    auto linesAndObjects = [](LayoutFixture& f) { return f.Dump().AfterFirst(wxS('\n')); };

    for (const int widthInChars : {24, 41})
    {
        LayoutFixture whole;
        layOut(whole, text.length(), widthInChars);
        const wxString expected = linesAndObjects(whole);
        ASSERT_GT(whole.Para(0)->GetLines().GetCount(), 20u);

        for (const size_t cut : {1, 2, 5, 17})
        {
            SCOPED_TRACE(wxString::Format(wxS("runs of %zu in %d chars"), cut, widthInChars));
            LayoutFixture f;
            EXPECT_GE(layOut(f, cut, widthInChars), text.length() / cut);
            EXPECT_EQ(linesAndObjects(f), expected) << rttest::DumpDiff(expected, linesAndObjects(f));

            // Laid out wider and back again, reusing the lines of the layout before.
            for (const int width : {widthInChars + 15, widthInChars})
            {
                f.m_buffer.Invalidate(wxRICHTEXT_ALL);
                f.Layout(width * f.CharWidth());
            }
            EXPECT_EQ(linesAndObjects(f), expected) << rttest::DumpDiff(expected, linesAndObjects(f));
        }
    }
}
