// Timed runs of the rich-text utilities over styled documents of 25,000,
// 50,000 and 100,000 paragraphs: saving in the binary rich-text format and
// loading back, and applying formatting through automatic styles. The times
// are printed so that the growth with the size of the document can be seen;
// it should be linear: twice the paragraphs, twice the time.
//
// Needs a display for the toolkit: run under `xvfb-run -a` when there is none.
// The argument "binary" or "styles" runs only that half.
#include "benchsupport.h"
#include "richtextutils/autostyles.h"
#include "richtextutils/richtextbinarystorage.h"

namespace {

using kovel::bench::BuildStyledDocument;
using kovel::bench::Clock;
using kovel::bench::MakeStyleSheet;
using kovel::bench::SecondsSince;

// ---------------------------------------------------------------------------
// The binary format: the buffer with its style sheet into a storage block
// and back into a new buffer.

bool RunBinary(int paragraphs)
{
    wxRichTextBuffer buffer;
    buffer.SetStyleSheetAndNotify(MakeStyleSheet());
    BuildStyledDocument(buffer, paragraphs);

    Clock::time_point start = Clock::now();
    wxRichTextBinaryStorage storage;
    if (!storage.FromBuffer(buffer, true))
    {
        std::fprintf(stderr, "binary save of %d paragraphs failed\n", paragraphs);
        return false;
    }
    const double save = SecondsSince(start);

    start = Clock::now();
    wxRichTextBuffer loaded;
    if (!storage.ToBuffer(loaded, true))
    {
        std::fprintf(stderr, "binary load of %d paragraphs failed\n", paragraphs);
        return false;
    }
    const double load = SecondsSince(start);

    const bool same = loaded.GetChildCount() == buffer.GetChildCount()
                      && loaded.GetOwnRange() == buffer.GetOwnRange();
    std::printf("binary  %7d paragraphs  %6.1f MB  save %6.3f s  load %6.3f s%s\n", paragraphs,
                storage.GetSize() / 1e6, save, load, same ? "" : "  (content differs!)");
    std::fflush(stdout);
    return same;
}

// ---------------------------------------------------------------------------
// Automatic styles: applying direct formatting through the automatic-styles
// engine over documents of the same sizes. Centring every paragraph makes
// the paragraph styles "Body + Centre Alignment" and "Heading + Centre
// Alignment"; colouring every run makes character styles on the runs' own
// styles; colouring again must find those styles and change nothing.

bool RunAutomaticStyles(int paragraphs)
{
    wxRichTextBuffer buffer;
    buffer.SetStyleSheetAndNotify(MakeStyleSheet());
    BuildStyledDocument(buffer, paragraphs);
    wxRichTextStyleSheet* sheet = buffer.GetStyleSheet();
    const wxRichTextRange all(0, buffer.GetOwnRange().GetEnd() + 1);

    wxRichTextAttr centred;
    centred.SetAlignment(wxTEXT_ALIGNMENT_CENTRE);
    wxRichTextAttr red;
    red.SetTextColour(*wxRED);

    wxAutomaticStylesHelper helper(&buffer);
    Clock::time_point start = Clock::now();
    bool ok = helper.SetStyle(all, centred, wxRICHTEXT_SETSTYLE_PARAGRAPHS_ONLY);
    const double paragraphTime = SecondsSince(start);

    start = Clock::now();
    ok = ok && helper.SetStyle(all, red, wxRICHTEXT_SETSTYLE_CHARACTERS_ONLY);
    const double runTime = SecondsSince(start);
    const size_t styles = sheet->GetParagraphStyleCount() + sheet->GetCharacterStyleCount();

    start = Clock::now();
    ok = ok && helper.SetStyle(all, red, wxRICHTEXT_SETSTYLE_CHARACTERS_ONLY);
    const double againTime = SecondsSince(start);
    const bool stable = styles == sheet->GetParagraphStyleCount() + sheet->GetCharacterStyleCount();

    std::printf("styles  %7d paragraphs  centre %6.3f s  colour %6.3f s  again %6.3f s  %zu styles%s\n", paragraphs,
                paragraphTime, runTime, againTime, styles, ok && stable ? "" : "  (styles not stable!)");
    std::fflush(stdout);
    return ok && stable;
}

} // namespace

int main(int argc, char** argv)
{
    return kovel::bench::RunBench(argc, argv, [&] {
        bool ok = true;
        // "binary" or "styles" as the argument runs only that half.
        const wxString only = argc > 1 ? wxString::FromUTF8(argv[1]) : wxString();
        for (int paragraphs : {25000, 50000, 100000})
            if (only != wxS("styles") && !RunBinary(paragraphs))
                ok = false;
        for (int paragraphs : {25000, 50000, 100000})
            if (only != wxS("binary") && !RunAutomaticStyles(paragraphs))
                ok = false;
        return ok;
    });
}
