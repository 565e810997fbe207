// Growth benchmark of light CSS style sheets: reading a style sheet of many
// rules (half of them repeating an earlier selector, so that they merge) and
// then looking every class up, at doubling sizes. Each step should take at
// most about twice as long as the one before: a ratio well above 2 means a
// search of the whole sheet for every rule read or name looked up.
//
// Needs no display.
#include "growthtable.h"
#include "markup/simplehtmlstylesheet.h"

#include <vector>

namespace {

using Clock = kovel::bench::GrowthClock;
using kovel::bench::MillisecondsSince;

enum Step
{
    Parse,
    Lookup,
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

bool RunOnce(int rules, std::vector<double>& ms)
{
    const wxString css = MakeCss(rules);

    Clock::time_point start = Clock::now();
    wxSimpleHtmlStyleSheet sheet;
    sheet.ParseStyleDefinitions(css);
    ms[Parse] = MillisecondsSince(start);

    start = Clock::now();
    int found = 0;
    wxArrayString parents;
    for (int n = 0; n < rules / 2; n++)
    {
        if (sheet.FindClass(wxString::Format(wxS("c%d"), n), parents))
            found++;
    }
    ms[Lookup] = MillisecondsSince(start);

    // Merged selectors hold both rules' declarations; compound ones stay apart.
    const int compound = rules / 2 / 3;
    return found == rules / 2 - compound && sheet.GetChildCount() == rules / 2 + compound;
}

} // namespace

int main(int argc, char** argv)
{
    return kovel::bench::RunGrowthTable(argc, argv, {"parse", "lookup"}, "rules", {2500, 5000, 10000, 20000}, 3, RunOnce);
}
