// What the rich-text benchmarks share: the clock, the styled test document
// and the start-up of the toolkit around the timed runs.
//
// Each benchmark is one source file: include this header in exactly that
// file (it defines the application object).
#pragma once

#include "richtext/richtextbuffer.h"
#include "richtext/richtextmodule.h"
#include "richtext/richtextparagraph.h"
#include "richtext/richtextstyles.h"

#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>

#include <chrono>
#include <clocale>
#include <cstdio>
#include <functional>

namespace kovel::bench {

using Clock = std::chrono::steady_clock;

inline double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// Paragraph styles "Body" and "Heading" (based on "Body") and the character
/// style "Emphasis".
inline wxRichTextStyleSheet* MakeStyleSheet()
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

/// Replaces the buffer's content with `paragraphs` paragraphs in the styles of
/// MakeStyleSheet() (which must be the buffer's sheet): every tenth a heading,
/// the others body text of three runs, the middle one in the emphasis style,
/// with some non-ASCII text.
inline void BuildStyledDocument(wxRichTextBuffer& buffer, int paragraphs)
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

class BenchApp : public wxApp
{
public:
    bool OnInit() override { return true; }
};

/// Starts the toolkit (with the rich-text handlers registered and errors
/// logged to stderr), calls `run` and shuts the toolkit down again. Returns
/// the exit status: 0 when `run` returned true.
inline int RunBench(int argc, char** argv, const std::function<bool()>& run)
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
        result = run() ? 0 : 1;
        wxTheApp->OnExit();
    }
    wxEntryCleanup();
    return result;
}

} // namespace kovel::bench

wxIMPLEMENT_APP_NO_MAIN(kovel::bench::BenchApp);
