// Growth benchmark of light CSS style sheets: reading a style sheet of many
// rules (half of them repeating an earlier selector, so that they merge) and
// then looking every class up, at doubling sizes. Each step should take at
// most about twice as long as the one before: a ratio well above 2 means a
// search of the whole sheet for every rule read or name looked up.
//
// Needs no display.
#include "markup/simplehtmlstylesheet.h"

#include <wx/init.h>

#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Timing
{
    double parse = 0;
    double lookup = 0;
};

// `rules` rules over rules / 2 selectors, in three kinds: class, element with
// class and a compound selector that is stored but never merged.
wxString MakeCss(int rules)
{
    wxString css;
    css.reserve(static_cast<size_t>(rules) * 80);
    for (int i = 0; i < rules; i++)
    {
        const int n = i % (rules / 2);
        switch (n % 3)
        {
        case 0: css += wxString::Format(wxS(".c%d"), n); break;
        case 1: css += wxString::Format(wxS("p.c%d"), n); break;
        default: css += wxString::Format(wxS("div .c%d"), n); break;
        }
        css += wxString::Format(wxS(" { font-size: %dpt; /* note */ color: #%06x; margin: 0 }\n"), 8 + i % 10, i);
    }
    return css;
}

bool RunOnce(int rules, Timing& timing)
{
    const wxString css = MakeCss(rules);

    Clock::time_point start = Clock::now();
    wxSimpleHtmlStyleSheet sheet;
    sheet.ParseStyleDefinitions(css);
    timing.parse = MillisecondsSince(start);

    start = Clock::now();
    int found = 0;
    wxArrayString parents;
    for (int n = 0; n < rules / 2; n++)
    {
        if (sheet.FindClass(wxString::Format(wxS("c%d"), n), parents))
            found++;
    }
    timing.lookup = MillisecondsSince(start);

    // Merged selectors hold both rules' declarations; compound ones stay apart.
    const int compound = rules / 2 / 3;
    return found == rules / 2 - compound && sheet.GetChildCount() == rules / 2 + compound;
}

} // namespace

int main(int argc, char** argv)
{
    wxInitializer initializer(argc, argv);
    if (!initializer.IsOk())
    {
        std::fprintf(stderr, "Failed to start wxWidgets.\n");
        return 1;
    }

    // The best of three runs per size, so that a passing disturbance of the
    // machine does not pass for growth.
    const int sizes[] = {2500, 5000, 10000, 20000};
    const int runs = 3;
    std::vector<Timing> timings;
    for (int rules : sizes)
    {
        Timing best;
        for (int run = 0; run < runs; run++)
        {
            Timing timing;
            if (!RunOnce(rules, timing))
            {
                std::fprintf(stderr, "The run with %d rules failed.\n", rules);
                return 1;
            }
            if (run == 0 || timing.parse < best.parse)
                best.parse = timing.parse;
            if (run == 0 || timing.lookup < best.lookup)
                best.lookup = timing.lookup;
        }
        timings.push_back(best);
    }

    struct Step
    {
        const char* name;
        double Timing::*time;
    };
    const Step steps[] = {{"parse", &Timing::parse}, {"lookup", &Timing::lookup}};
    std::printf("%-7s %8s %12s %8s\n", "step", "rules", "ms", "ratio");
    for (const Step& step : steps)
    {
        for (size_t i = 0; i < timings.size(); i++)
        {
            const double ms = timings[i].*step.time;
            if (i == 0)
                std::printf("%-7s %8d %12.1f %8s\n", step.name, sizes[i], ms, "-");
            else
                std::printf("%-7s %8d %12.1f %8.2f\n", step.name, sizes[i], ms, ms / (timings[i - 1].*step.time));
        }
    }
    return 0;
}
