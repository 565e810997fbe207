// Timed run of the rich-text engine: a styled document of 25,000, 50,000 and
// 100,000 paragraphs is built in memory, saved as rich-text XML (with its
// style sheet) and loaded back into a new buffer. The times are printed so
// that the growth with the size of the document can be seen; it should be
// linear: twice the paragraphs, twice the time.
//
// Needs a display for the toolkit: run under `xvfb-run -a` when there is none.
#include "richtext/richtextbuffer.h"
#include "richtext/richtextfilehandler.h"
#include "richtext/richtextmodule.h"
#include "richtext/richtextparagraph.h"
#include "richtext/richtextstyles.h"

#include <wx/app.h>
#include <wx/filefn.h>
#include <wx/filename.h>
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
    wxRichTextAttr bodyAttr;
    bodyAttr.SetFontFaceName(wxS("Serif"));
    bodyAttr.SetFontSize(11);
    bodyAttr.SetParagraphSpacingAfter(20);
    bodyAttr.SetParagraphStyleName(wxS("Body"));
    body->SetStyle(bodyAttr);
    sheet->AddParagraphStyle(body);

    auto* heading = new wxRichTextParagraphStyleDefinition(wxS("Heading"));
    wxRichTextAttr headingAttr;
    headingAttr.SetFontSize(18);
    headingAttr.SetFontWeight(wxFONTWEIGHT_BOLD);
    headingAttr.SetParagraphStyleName(wxS("Heading"));
    heading->SetStyle(headingAttr);
    heading->SetBaseStyle(wxS("Body"));
    sheet->AddParagraphStyle(heading);

    auto* emphasis = new wxRichTextCharacterStyleDefinition(wxS("Emphasis"));
    wxRichTextAttr emphasisAttr;
    emphasisAttr.SetFontStyle(wxFONTSTYLE_ITALIC);
    emphasisAttr.SetCharacterStyleName(wxS("Emphasis"));
    emphasis->SetStyle(emphasisAttr);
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

    for (int i = 0; i < paragraphs; i++)
    {
        if (i % 10 == 0)
        {
            buffer.AddParagraph(wxString::Format(wxS("Chapter %d"), i / 10 + 1), &headingAttr);
            continue;
        }
        buffer.AddParagraph(wxString::Format(wxS("Paragraph %d tells of "), i), &bodyAttr);
        wxRichTextParagraph* para =
            static_cast<wxRichTextParagraph*>(buffer.GetChildren().GetLast()->GetData());
        para->AppendChild(new wxRichTextPlainText(wxS("something remarkable"), para, &emphasisAttr));
        para->AppendChild(new wxRichTextPlainText(tail, para));
    }
    buffer.UpdateRanges();
}

bool RunSize(int paragraphs, const wxString& folder)
{
    const wxString path = folder + wxFILE_SEP_PATH + wxString::Format(wxS("bench-%d.xml"), paragraphs);

    Clock::time_point start = Clock::now();
    wxRichTextBuffer buffer;
    buffer.SetStyleSheetAndNotify(MakeStyleSheet());
    buffer.Clear();
    Build(buffer, paragraphs);
    const double build = SecondsSince(start);

    buffer.SetHandlerFlags(wxRICHTEXT_HANDLER_INCLUDE_STYLESHEET);
    start = Clock::now();
    if (!buffer.SaveFile(path, wxRICHTEXT_TYPE_XML))
    {
        std::fprintf(stderr, "saving %d paragraphs failed\n", paragraphs);
        return false;
    }
    const double save = SecondsSince(start);
    const wxULongLong size = wxFileName::GetSize(path);

    start = Clock::now();
    wxRichTextBuffer loaded;
    loaded.SetHandlerFlags(wxRICHTEXT_HANDLER_INCLUDE_STYLESHEET);
    if (!loaded.LoadFile(path, wxRICHTEXT_TYPE_XML))
    {
        std::fprintf(stderr, "loading %d paragraphs failed\n", paragraphs);
        return false;
    }
    const double load = SecondsSince(start);

    const bool same = loaded.GetChildCount() == buffer.GetChildCount();
    std::printf("%7d paragraphs  %6.1f MB  build %6.3f s  save %6.3f s  load %6.3f s%s\n", paragraphs,
                size.ToDouble() / 1e6, build, save, load, same ? "" : "  (paragraph count differs!)");
    std::fflush(stdout);
    wxRemoveFile(path);
    return same;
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
        const wxString folder = wxFileName::CreateTempFileName(wxS("richtext-bench"));
        wxRemoveFile(folder);
        if (wxFileName::Mkdir(folder, 0700))
        {
            result = 0;
            for (int paragraphs : {25000, 50000, 100000})
                if (!RunSize(paragraphs, folder))
                    result = 1;
            wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
        }
        wxTheApp->OnExit();
    }
    wxEntryCleanup();
    return result;
}
