// Timed runs of the rich-text utilities over styled documents of 25,000,
// 50,000 and 100,000 paragraphs: saving in the binary rich-text format and
// loading back, and applying formatting through automatic styles. Then two
// growth runs at 1,000 to 8,000: formatting through automatic styles one
// paragraph per call, and dropping the unpaired tags of a copy. The times
// are printed so that the growth with the size of the document can be seen;
// it should be linear: twice the paragraphs, twice the time.
//
// Needs a display for the toolkit: run under `xvfb-run -a` when there is none.
// The argument "binary", "styles", "perparagraph" or "tags" runs only that
// part.
#include "benchsupport.h"
#include "richtextutils/autostyles.h"
#include "richtextutils/richtextbinarystorage.h"
#include "richtextutils/richtexthtml_properties.h"
#include "richtextutils/richtexthtmlelement.h"

#include "richtext/richtextfield.h"

#include <algorithm>
#include <functional>
#include <vector>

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

// ---------------------------------------------------------------------------
// Growth runs: one operation timed at doubling sizes (the fastest of three
// runs on fresh documents, as the machine may be busy), with the ratio to
// the size before. Each run returns its time, or a negative value when the
// result is wrong.

using GrowthRun = std::function<double(int size)>;

bool RunGrowth(const char* what, const GrowthRun& run)
{
    double previous = 0;
    for (int size : {1000, 2000, 4000, 8000})
    {
        double best = -1;
        for (int repeat = 0; repeat < 3; repeat++)
        {
            const double seconds = run(size);
            if (seconds < 0)
                return false;
            best = best < 0 ? seconds : std::min(best, seconds);
        }
        if (previous > 0)
            std::printf("%-13s %6d  %8.4f s  x%.2f\n", what, size, best, best / previous);
        else
            std::printf("%-13s %6d  %8.4f s\n", what, size, best);
        std::fflush(stdout);
        previous = best;
    }
    return true;
}

// Formatting a styled document one paragraph per call, as commands that
// work paragraph by paragraph do: even paragraphs centred, odd ones right
// aligned with their runs coloured. In a sequence each call starts where
// the one before it did; without, each call finds its paragraph from the
// document's start.
double TimePerParagraph(int paragraphs, bool sequence)
{
    wxRichTextBuffer buffer;
    buffer.SetStyleSheetAndNotify(MakeStyleSheet());
    BuildStyledDocument(buffer, paragraphs);

    std::vector<wxRichTextRange> ranges;
    for (wxRichTextObject* para : buffer.GetChildren())
        ranges.push_back(para->GetRange().FromInternal());

    wxRichTextAttr centred;
    centred.SetAlignment(wxTEXT_ALIGNMENT_CENTRE);
    wxRichTextAttr rightAndRed;
    rightAndRed.SetAlignment(wxTEXT_ALIGNMENT_RIGHT);
    rightAndRed.SetTextColour(*wxRED);

    wxAutomaticStylesHelper helper(&buffer);
    bool ok = true;
    const Clock::time_point start = Clock::now();
    if (sequence)
        helper.BeginSequence();
    for (size_t i = 0; i < ranges.size(); i++)
        ok = helper.SetStyle(ranges[i], i % 2 ? rightAndRed : centred, wxRICHTEXT_SETSTYLE_NONE) && ok;
    if (sequence)
        helper.EndSequence();
    const double seconds = SecondsSince(start);

    const wxString last = static_cast<wxRichTextParagraph*>(buffer.GetChildren().GetLast()->GetData())
                              ->GetAttributes()
                              .GetParagraphStyleName();
    if (!ok || last.Find(wxS("Right")) == wxNOT_FOUND)
    {
        std::fprintf(stderr, "per-paragraph formatting of %d paragraphs failed (%s)\n", paragraphs,
                     static_cast<const char*>(last.utf8_str()));
        return -1;
    }
    return seconds;
}

// Dropping the unpaired tags of a document with `tags` tag fields, one
// paragraph of text and tags for every four tags: a pair, a closing tag
// whose opening tag is missing and an opening tag whose closing tag is.
double TimeDropUnpairedTags(int tags)
{
    wxRichTextHTMLTagDescriptionRegistry registry;
    registry.AddDescription(wxRichTextHTMLTagDescription(wxS("b"), wxS("b")));
    wxRichTextHTMLElementTemplate element;

    wxRichTextBuffer buffer;
    buffer.Clear();
    for (int i = 0; i < tags / 4; i++)
    {
        const wxString id = wxString::Format(wxS("%06d"), i);
        auto* para = new wxRichTextParagraph;
        para->AppendChild(element.CreateTagField(wxS("b"), true, id + wxS("P")));
        para->AppendChild(new wxRichTextPlainText(wxS("paired ")));
        para->AppendChild(element.CreateTagField(wxS("b"), false, id + wxS("P")));
        para->AppendChild(element.CreateTagField(wxS("b"), false, id + wxS("E")));
        para->AppendChild(new wxRichTextPlainText(wxS("unpaired")));
        para->AppendChild(element.CreateTagField(wxS("b"), true, id + wxS("S")));
        buffer.AppendChild(para);
    }
    buffer.UpdateRanges();

    const Clock::time_point start = Clock::now();
    wxRichTextHTMLElementTemplate::DropUnpairedTags(buffer);
    const double seconds = SecondsSince(start);

    size_t left = 0;
    for (wxRichTextObject* para : buffer.GetChildren())
        left += static_cast<wxRichTextParagraph*>(para)->GetChildCount();
    if (left != size_t(tags / 4) * 4)
    {
        std::fprintf(stderr, "dropping unpaired tags of %d left %zu objects\n", tags, left);
        return -1;
    }
    return seconds;
}

} // namespace

int main(int argc, char** argv)
{
    return kovel::bench::RunBench(argc, argv, [&] {
        bool ok = true;
        // One part's name as the argument runs only that part.
        const wxString only = argc > 1 ? wxString::FromUTF8(argv[1]) : wxString();
        auto runs = [&](const wxString& part) { return only.empty() || only == part; };
        for (int paragraphs : {25000, 50000, 100000})
            if (runs(wxS("binary")) && !RunBinary(paragraphs))
                ok = false;
        for (int paragraphs : {25000, 50000, 100000})
            if (runs(wxS("styles")) && !RunAutomaticStyles(paragraphs))
                ok = false;
        if (runs(wxS("perparagraph")))
        {
            ok = RunGrowth("perparagraph", [](int size) { return TimePerParagraph(size, false); }) && ok;
            ok = RunGrowth("sequence", [](int size) { return TimePerParagraph(size, true); }) && ok;
        }
        if (runs(wxS("tags")))
            ok = RunGrowth("droptags", TimeDropUnpairedTags) && ok;
        return ok;
    });
}
