// Timed runs of the rich-text utilities over styled documents of 25,000,
// 50,000 and 100,000 paragraphs: saving in the binary rich-text format and
// loading back, and applying formatting through automatic styles. The times
// are printed so that the growth with the size of the document can be seen;
// it should be linear: twice the paragraphs, twice the time.
//
// Needs a display for the toolkit: run under `xvfb-run -a` when there is none.
// The argument "binary" or "styles" runs only that half.
#include "richtext/richtextbuffer.h"
#include "richtext/richtextmodule.h"
#include "richtext/richtextparagraph.h"
#include "richtext/richtextstyles.h"
#include "richtextutils/autostyles.h"
#include "richtextutils/richtextbinarystorage.h"

#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>

#include <chrono>
#include <clocale>
#include <cstdio>

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

wxRichTextStyleSheet* MakeStyleSheet()
{
    auto* sheet = new wxRichTextStyleSheet;
    sheet->SetName(wxS("Bench"));

    auto* body = new wxRichTextParagraphStyleDefinition(wxS("Body"));
    body->GetStyle().SetFontFaceName(wxS("Serif"));
    body->GetStyle().SetFontPointSize(11);
    body->GetStyle().SetParagraphSpacingAfter(20);
    sheet->AddParagraphStyle(body);

    auto* heading = new wxRichTextParagraphStyleDefinition(wxS("Heading"));
    heading->GetStyle().SetFontPointSize(18);
    heading->GetStyle().SetFontWeight(wxFONTWEIGHT_BOLD);
    heading->SetBaseStyle(wxS("Body"));
    sheet->AddParagraphStyle(heading);

    auto* emphasis = new wxRichTextCharacterStyleDefinition(wxS("Emphasis"));
    emphasis->GetStyle().SetFontStyle(wxFONTSTYLE_ITALIC);
    sheet->AddCharacterStyle(emphasis);
    return sheet;
}

/// Every tenth paragraph a heading; the others body text of three runs, the
/// middle one in the emphasis style, with some non-ASCII text.
void Build(wxRichTextBuffer& buffer, int paragraphs)
{
    wxRichTextStyleSheet* sheet = buffer.GetStyleSheet();
    wxRichTextAttr headingAttr = sheet->FindParagraphStyle(wxS("Heading"))->GetStyleMergedWithBase(sheet);
    wxRichTextAttr bodyAttr = sheet->FindParagraphStyle(wxS("Body"))->GetStyleMergedWithBase(sheet);
    wxRichTextAttr emphasisAttr = sheet->FindCharacterStyle(wxS("Emphasis"))->GetStyle();
    const wxString tail = wxString::FromUTF8(
        " and the long road north to K\xC3\xB8" "benhavn, past fields and \xE2\x80\x9Cquiet\xE2\x80\x9D towns.");

    buffer.Clear();
    for (int i = 0; i < paragraphs; i++)
    {
        if (i % 10 == 0)
        {
            buffer.AddParagraph(wxString::Format(wxS("Chapter %d"), i / 10 + 1), &headingAttr);
            continue;
        }
        buffer.AddParagraph(wxString::Format(wxS("Paragraph %d tells of "), i), &bodyAttr);
        auto* para = static_cast<wxRichTextParagraph*>(buffer.GetChildren().GetLast()->GetData());
        para->AppendChild(new wxRichTextPlainText(wxS("something remarkable"), para, &emphasisAttr));
        para->AppendChild(new wxRichTextPlainText(tail, para));
    }
    buffer.UpdateRanges();
}

// ---------------------------------------------------------------------------
// The binary format: the buffer with its style sheet into a storage block
// and back into a new buffer.

bool RunBinary(int paragraphs)
{
    wxRichTextBuffer buffer;
    buffer.SetStyleSheetAndNotify(MakeStyleSheet());
    Build(buffer, paragraphs);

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
    Build(buffer, paragraphs);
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

class BenchApp : public wxApp
{
public:
    bool OnInit() override { return true; }
};

} // namespace

wxIMPLEMENT_APP_NO_MAIN(BenchApp);

int main(int argc, char** argv)
{
    std::setlocale(LC_CTYPE, "C.UTF-8");
    wxRichTextModuleInit();
    if (!wxEntryStart(argc, argv))
    {
        std::fprintf(stderr, "Failed to start wxWidgets: is there a display? Run under xvfb-run -a.\n");
        return 1;
    }
    std::setlocale(LC_CTYPE, "C.UTF-8"); // start-up may reset it from the environment

    int result = 1;
    if (wxTheApp->CallOnInit())
    {
        delete wxLog::SetActiveTarget(new wxLogStderr);
        result = 0;
        // "binary" or "styles" as the argument runs only that half.
        const wxString only = argc > 1 ? wxString::FromUTF8(argv[1]) : wxString();
        for (int paragraphs : {25000, 50000, 100000})
            if (only != wxS("styles") && !RunBinary(paragraphs))
                result = 1;
        for (int paragraphs : {25000, 50000, 100000})
            if (only != wxS("binary") && !RunAutomaticStyles(paragraphs))
                result = 1;
        wxTheApp->OnExit();
    }
    wxEntryCleanup();
    return result;
}
