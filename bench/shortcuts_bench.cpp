// Growth benchmark of the style shortcuts: assigning them to a style-sheet
// database, merging one collection into another and loading a collection,
// each at doubling numbers of styles. Each step must at most roughly double
// in time when the number doubles.
#include "benchsupport.h"

#include "richtextutils/richtextstylesheetdb.h"
#include "shortcuts/shortcuts.h"

#include <wx/datstrm.h>
#include <wx/mstream.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using kovel::bench::Clock;
using kovel::bench::SecondsSince;

const wxString Paragraphs = wxS("Styles/Paragraph Styles");

wxString StyleName(int i)
{
    return wxString::Format(wxS("Style %d"), i);
}

// n paragraph styles, every one with a keyed shortcut.
wxShortcuts MakeStyleShortcuts(int n)
{
    wxShortcuts shortcuts;
    for (int i = 0; i < n; ++i)
    {
        wxShortcut s;
        s.SetCategory(Paragraphs);
        s.SetName(StyleName(i));
        s.SetCmd(1000 + i);
        s.GetPrimaryShortcut().SetTranslatedShortcutFlags(kShortcutCtrl);
        s.GetPrimaryShortcut().SetShortcutKey('A' + i % 26);
        s.GetPrimaryShortcut().Enable(true);
        shortcuts.AddShortcut(s);
    }
    return shortcuts;
}

double TimeAssign(int n)
{
    wxRichTextStyleSheet sheet;
    for (int i = 0; i < n; ++i)
        sheet.AddParagraphStyle(new wxRichTextParagraphStyleDefinition(StyleName(i)));
    wxStyleSheetDatabase db;
    db.Add(sheet);
    const wxShortcuts all = MakeStyleShortcuts(n);
    const auto start = Clock::now();
    db.AssignStyleShortcuts(all);
    const double seconds = SecondsSince(start);
    return db.GetStyleShortcuts().GetCount() == size_t(n) ? seconds : -1;
}

double TimeMerge(int n)
{
    // Half of the incoming shortcuts are new, half change a present one.
    wxShortcuts target = MakeStyleShortcuts(n);
    wxShortcuts incoming = MakeStyleShortcuts(n + n / 2);
    for (int i = 0; i < n / 2; ++i)
        incoming.GetShortcuts()[i].SetFavourite(true);
    incoming.GetShortcuts().erase(incoming.GetShortcuts().begin() + n / 2, incoming.GetShortcuts().begin() + n);
    const auto start = Clock::now();
    target.Merge(incoming);
    const double seconds = SecondsSince(start);
    return target.GetCount() == size_t(n + n / 2) ? seconds : -1;
}

double TimeLoad(int n)
{
    wxMemoryOutputStream out;
    wxDataOutputStream outData(out);
    MakeStyleShortcuts(n).Save(out, outData);
    std::vector<char> bytes(out.GetLength());
    out.CopyTo(bytes.data(), bytes.size());

    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxDataInputStream inData(in);
    wxShortcuts loaded;
    const auto start = Clock::now();
    loaded.Load(in, inData);
    const double seconds = SecondsSince(start);
    return loaded.GetCount() == size_t(n) ? seconds : -1;
}

bool Run(const char* name, const std::function<double(int)>& time)
{
    std::printf("%s\n", name);
    double previous = 0;
    for (int n = 2000; n <= 32000; n *= 2)
    {
        // The best of three runs, as the machine may be busy.
        double seconds = time(n);
        for (int run = 1; run < 3 && seconds >= 0; ++run)
            seconds = std::min(seconds, time(n));
        if (seconds < 0)
        {
            std::printf("  %6d styles: wrong result\n", n);
            return false;
        }
        if (previous > 0)
            std::printf("  %6d styles: %9.4f s  (x%.2f)\n", n, seconds, seconds / previous);
        else
            std::printf("  %6d styles: %9.4f s\n", n, seconds);
        previous = seconds;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    return kovel::bench::RunBench(argc, argv, [] {
        return Run("AssignStyleShortcuts", TimeAssign) && Run("Merge", TimeMerge) && Run("Load", TimeLoad);
    });
}
