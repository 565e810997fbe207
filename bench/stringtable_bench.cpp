// Growth benchmark of string tables: building a table entry by entry, saving
// a collection holding it to the collection stream and loading it back, at
// doubling sizes. Each step should take at most about twice as long as the
// one before: a ratio well above 2 means a step that grows faster than the
// table (a search from the start for every entry added or read).
//
// Needs no display.
#include "datautils/stringtable.h"

#include <wx/init.h>
#include <wx/mstream.h>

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
    double build = 0;
    double save = 0;
    double load = 0;
};

// Names in a scrambled order, so that sorting after loading has work to do,
// and values of a typical length.
bool RunOnce(int entries, Timing& timing)
{
    std::vector<wxString> names, values;
    names.reserve(entries);
    values.reserve(entries);
    for (int i = 0; i < entries; i++)
    {
        const int n = static_cast<int>((static_cast<long long>(i) * 7919) % entries);
        names.push_back(wxString::Format(wxS("Entry name %07d"), n));
        values.push_back(wxString::Format(wxS("The value of entry %d, a short sentence of text."), n));
    }

    Clock::time_point start = Clock::now();
    wxStringTable table(wxS("Bench"));
    for (int i = 0; i < entries; i++)
        table.AddString(names[i], values[i]);
    timing.build = MillisecondsSince(start);
    if (static_cast<int>(table.GetCount()) != entries)
        return false;

    wxStringTables tables;
    tables.Add(table);
    wxMemoryOutputStream out;
    start = Clock::now();
    if (!tables.Save(out))
        return false;
    timing.save = MillisecondsSince(start);

    wxStringTables loaded;
    wxMemoryInputStream in(out);
    start = Clock::now();
    if (!loaded.Load(in))
        return false;
    timing.load = MillisecondsSince(start);
    return loaded.GetCount() == 1 && static_cast<int>(loaded.GetTable(0)->GetCount()) == entries &&
           loaded.GetTable(0)->FindString(names[0]) != wxNOT_FOUND;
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

    // The best of three runs per size, each step on its own, so that a
    // passing disturbance of the machine does not pass for growth.
    const int sizes[] = {5000, 10000, 20000, 40000};
    const int runs = 3;
    std::vector<Timing> timings;
    for (int entries : sizes)
    {
        Timing best;
        for (int run = 0; run < runs; run++)
        {
            Timing timing;
            if (!RunOnce(entries, timing))
            {
                std::fprintf(stderr, "The run with %d entries failed.\n", entries);
                return 1;
            }
            if (run == 0 || timing.build < best.build)
                best.build = timing.build;
            if (run == 0 || timing.save < best.save)
                best.save = timing.save;
            if (run == 0 || timing.load < best.load)
                best.load = timing.load;
        }
        timings.push_back(best);
    }

    struct Step
    {
        const char* name;
        double Timing::*time;
    };
    const Step steps[] = {{"build", &Timing::build}, {"save", &Timing::save}, {"load", &Timing::load}};
    std::printf("%-6s %8s %12s %8s\n", "step", "entries", "ms", "ratio");
    for (const Step& step : steps)
    {
        for (size_t i = 0; i < timings.size(); i++)
        {
            const double ms = timings[i].*step.time;
            if (i == 0)
                std::printf("%-6s %8d %12.1f %8s\n", step.name, sizes[i], ms, "-");
            else
                std::printf("%-6s %8d %12.1f %8.2f\n", step.name, sizes[i], ms,
                            ms / (timings[i - 1].*step.time));
        }
    }
    return 0;
}
