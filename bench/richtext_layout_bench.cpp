// Timed run of rich-text layout: a chapter of about 200,000 characters
// (35,000 words in 1,500 paragraphs), and chapters twice and four times as
// long, are laid out on a memory DC; then one character is inserted in the
// middle and the chapter is laid out again, several times over. The first
// layout should take well under a second; a layout after an edit only lays out
// the edited paragraph and moves the rest, so it should take milliseconds and
// not grow with the chapter's length.
//
// Needs a display for the toolkit: run under `xvfb-run -a` when there is none.
#include "benchsupport.h"
#include "richtext/richtextdrawingcontext.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

namespace {

using kovel::bench::Clock;
using kovel::bench::SecondsSince;

const int kParagraphsPerChapter = 1500;
const int kEdits = 20;

/// Body paragraphs of 28 words (about 147 characters), every tenth paragraph
/// a heading, every third body paragraph ending in an italic run.
void Build(wxRichTextBuffer& buffer, int paragraphs)
{
    wxRichTextAttr base;
    base.SetFontFaceName(wxS("DejaVu Serif"));
    base.SetFontPointSize(11);
    base.SetParagraphSpacingAfter(20);
    buffer.SetBasicStyle(base);

    wxRichTextAttr heading;
    heading.SetFontPointSize(16);
    heading.SetFontWeight(wxFONTWEIGHT_BOLD);
    wxRichTextAttr italic;
    italic.SetFontStyle(wxFONTSTYLE_ITALIC);

    const wxString words[] = {wxS("the"),   wxS("river"), wxS("ran"),     wxS("north"),
                              wxS("past"),  wxS("quiet"), wxS("fields"),  wxS("and"),
                              wxS("small"), wxS("towns"), wxS("where"),   wxS("nobody"),
                              wxS("had"),   wxS("heard"), wxS("of"),      wxS("her")};
    unsigned seed = 7;
    for (int i = 0; i < paragraphs; i++)
    {
        if (i % 10 == 0)
        {
            buffer.AddParagraph(wxString::Format(wxS("Section %d"), i / 10 + 1), &heading);
            continue;
        }
        wxString text;
        for (int w = 0; w < 28; w++)
        {
            seed = seed * 1103515245u + 12345u;
            text += words[(seed >> 16) % 16];
            text += w == 27 ? wxS(".") : wxS(" ");
        }
        buffer.AddParagraph(text.Left(90));
        wxRichTextParagraph* para =
            static_cast<wxRichTextParagraph*>(buffer.GetChildren().GetLast()->GetData());
        para->AppendChild(new wxRichTextPlainText(text.Mid(90), para, i % 3 ? nullptr : &italic));
    }
    buffer.UpdateRanges();
}

bool RunSize(int chapters, bool floatingMode)
{
    wxRichTextBuffer::SetFloatingLayoutMode(floatingMode);
    const int paragraphs = chapters * kParagraphsPerChapter;
    wxRichTextBuffer buffer;
    Build(buffer, paragraphs);

    wxBitmap bitmap(800, 600, 24);
    wxMemoryDC dc(bitmap);
    wxRichTextDrawingContext context(&buffer);
    const wxRect rect(0, 0, 600, 600);

    Clock::time_point start = Clock::now();
    buffer.Layout(dc, context, rect, rect, 0);
    const double first = SecondsSince(start);
    const int height = buffer.GetCachedSize().y;

    // One character at a time in the middle paragraph, as typing would.
    wxRichTextParagraph* middle =
        static_cast<wxRichTextParagraph*>(buffer.GetChild(size_t(paragraphs / 2 + 1)));
    double editing = 0;
    double relayout = 0;
    double slowest = 0;
    for (int i = 0; i < kEdits; i++)
    {
        const long pos = middle->GetRange().GetStart() + 10;
        start = Clock::now();
        middle->InsertText(pos, wxS("x"));
        buffer.UpdateRanges();
        buffer.Invalidate(wxRichTextRange(pos, pos));
        editing += SecondsSince(start);

        start = Clock::now();
        buffer.Layout(dc, context, rect, rect, 0);
        const double once = SecondsSince(start);
        relayout += once;
        slowest = wxMax(slowest, once);
    }

    const long characters = buffer.GetOwnRange().GetLength();
    std::printf("%dx chapter: %5d paragraphs %7ld characters %7d px high  first layout %6.3f s  "
                "relayout after one character %6.3f ms (slowest %6.3f ms; the edit and renumbering "
                "%6.3f ms)\n",
                chapters, paragraphs, characters, height, first, 1000.0 * relayout / kEdits,
                1000.0 * slowest, 1000.0 * editing / kEdits);
    std::fflush(stdout);
    return !buffer.IsDirty();
}

} // namespace

int main(int argc, char** argv)
{
    return kovel::bench::RunBench(argc, argv, [] {
        bool ok = true;
        // Floating layout mode (the default) also collects the floats of
        // every paragraph at each layout.
        for (bool floatingMode : {true, false})
        {
            std::printf("Floating layout mode %s:\n", floatingMode ? "on" : "off");
            for (int chapters : {1, 2, 4})
                if (!RunSize(chapters, floatingMode))
                    ok = false;
        }
        return ok;
    });
}
