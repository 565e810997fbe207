// The clock and the start-up of the toolkit around timed runs, shared by the
// benchmarks of every component.
//
// Include this header (directly or through benchsupport.h) in exactly one
// source file of a benchmark: it defines the application object.
#pragma once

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

class BenchApp : public wxApp
{
public:
    bool OnInit() override { return true; }
};

/// Starts the toolkit (with errors logged to stderr), calls `run` and shuts
/// the toolkit down again. Returns the exit status: 0 when `run` returned
/// true.
inline int RunGuiBench(int argc, char** argv, const std::function<bool()>& run)
{
    std::setlocale(LC_CTYPE, "C.UTF-8");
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
