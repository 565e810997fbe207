// Growth benchmark of string tables: building a table entry by entry, saving
// a collection holding it to the collection stream and loading it back, at
// doubling sizes. Each step should take at most about twice as long as the
// one before: a ratio well above 2 means a step that grows faster than the
// table (a search from the start for every entry added or read).
//
// Needs no display.
#include "growthtable.h"
#include "datautils/stringtable.h"

#include <wx/mstream.h>

#include <vector>

namespace {

using Clock = kovel::bench::GrowthClock;
using kovel::bench::MillisecondsSince;

enum Step
{
    Build,
    Save,
    Load,
};

// Names in a scrambled order, so that sorting after loading has work to do,
// and values of a typical length.
bool RunOnce(int entries, std::vector<double>& ms)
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
    ms[Build] = MillisecondsSince(start);
    if (static_cast<int>(table.GetCount()) != entries)
        return false;

    wxStringTables tables;
    tables.Add(table);
    wxMemoryOutputStream out;
    start = Clock::now();
    if (!tables.Save(out))
        return false;
    ms[Save] = MillisecondsSince(start);

    wxStringTables loaded;
    wxMemoryInputStream in(out);
    start = Clock::now();
    if (!loaded.Load(in))
        return false;
    ms[Load] = MillisecondsSince(start);
    return loaded.GetCount() == 1 && static_cast<int>(loaded.GetTable(0)->GetCount()) == entries &&
           loaded.GetTable(0)->FindString(names[0]) != wxNOT_FOUND;
}

} // namespace

int main(int argc, char** argv)
{
    return kovel::bench::RunGrowthTable(argc, argv, {"build", "save", "load"}, "entries", {5000, 10000, 20000, 40000}, 3, RunOnce);
}
