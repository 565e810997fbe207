// Timed run of the rich-text engine: a styled document of 25,000, 50,000 and
// 100,000 paragraphs is built in memory, saved as rich-text XML (with its
// style sheet) and loaded back into a new buffer. The times are printed so
// that the growth with the size of the document can be seen; it should be
// linear: twice the paragraphs, twice the time.
//
// Needs a display for the toolkit: run under `xvfb-run -a` when there is none.
#include "benchsupport.h"
#include "richtext/richtextfilehandler.h"

#include <wx/filefn.h>
#include <wx/filename.h>

namespace {

using kovel::bench::Clock;
using kovel::bench::SecondsSince;

bool RunSize(int paragraphs, const wxString& folder)
{
    const wxString path = folder + wxFILE_SEP_PATH + wxString::Format(wxS("bench-%d.xml"), paragraphs);

    Clock::time_point start = Clock::now();
    wxRichTextBuffer buffer;
    buffer.SetStyleSheetAndNotify(kovel::bench::MakeStyleSheet());
    kovel::bench::BuildStyledDocument(buffer, paragraphs);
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

} // namespace

int main(int argc, char** argv)
{
    return kovel::bench::RunBench(argc, argv, [] {
        const wxString folder = wxFileName::CreateTempFileName(wxS("richtext-bench"));
        wxRemoveFile(folder);
        if (!wxFileName::Mkdir(folder, 0700))
            return false;
        bool ok = true;
        for (int paragraphs : {25000, 50000, 100000})
            if (!RunSize(paragraphs, folder))
                ok = false;
        wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
        return ok;
    });
}
