// Growth benchmark of a search over a report list: the search itself (every
// item's label read once and every other one matching) and a fixed number of
// Return presses, each highlighting its match as the only selected item, at
// doubling numbers of items. Doubling the list must at most roughly double
// either time.
#include "benchapp.h"

#include "uiutils/listctrlutilities.h"
#include "uiutils/listsearchhelper.h"

#include <wx/frame.h>
#include <wx/listctrl.h>
#include <wx/srchctrl.h>

#include <algorithm>
#include <cstdio>

namespace {

using kovel::bench::Clock;
using kovel::bench::SecondsSince;

const int kSteps = 200;

// The items whose first cell contains the text, stored by number.
class ListCtrlSearch : public wxListSearchHelper
{
public:
    void PerformSearch(wxWindow* window, const wxString& text) override
    {
        auto& list = *static_cast<wxListCtrl*>(window);
        wxArrayString results;
        for (long i = 0; i < list.GetItemCount(); ++i)
            if (ListCtrlUtilities::GetItemTextColumn(list, i, 0).Contains(text))
                results.Add(FromInt(int(i)));
        SetSearchResults(results);
    }

    void HighlightMatch(wxWindow* window, const wxString& match) override
    {
        ListCtrlUtilities::SelectItem(*static_cast<wxListCtrl*>(window), ToInt(match), true);
    }
};

struct Timing
{
    double search = -1;
    double steps = -1;
};

Timing TimeSearch(int items)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, wxS("bench"), wxDefaultPosition, wxSize(400, 300));
    auto* list = new wxListCtrl(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLC_REPORT);
    auto* search = new wxSearchCtrl(frame, wxID_ANY);
    list->AppendColumn(wxS("Name"));
    list->AppendColumn(wxS("Kind"));
    for (int i = 0; i < items; ++i)
    {
        list->InsertItem(i, wxString::Format(wxS("Item %d %s"), i, i % 2 ? wxS("odd") : wxS("even")));
        list->SetItem(i, 1, wxS("entry"));
    }

    ListCtrlSearch helper;
    helper.SetWindow(list);
    helper.SetSearchCtrl(search);
    search->ChangeValue(wxS("even"));

    Timing timing;
    auto start = Clock::now();
    helper.Search();
    const double searched = SecondsSince(start);

    wxCommandEvent enter(wxEVT_SEARCH);
    start = Clock::now();
    for (int i = 0; i < kSteps; ++i)
        helper.OnTextEnter(enter);
    const double stepped = SecondsSince(start);

    if (helper.GetMatchCount() == (items + 1) / 2 && helper.GetCurrentMatch() == kSteps
        && ListCtrlUtilities::GetSelection(*list) == 2 * kSteps)
    {
        timing.search = searched;
        timing.steps = stepped;
    }
    frame->Destroy();
    wxTheApp->ProcessIdle();
    return timing;
}

bool Run()
{
    std::printf("List search: search of every item, then %d Return presses\n", kSteps);
    Timing previous;
    for (int items = 4000; items <= 64000; items *= 2)
    {
        Timing best = TimeSearch(items);
        for (int run = 1; run < 3 && best.search >= 0; ++run)
        {
            const Timing again = TimeSearch(items);
            best.search = std::min(best.search, again.search);
            best.steps = std::min(best.steps, again.steps);
        }
        if (best.search < 0)
        {
            std::printf("  %6d items: wrong result\n", items);
            return false;
        }
        std::printf("  %6d items: search %8.4f s", items, best.search);
        if (previous.search > 0)
            std::printf(" (x%.2f)", best.search / previous.search);
        std::printf(", steps %8.4f s", best.steps);
        if (previous.steps > 0)
            std::printf(" (x%.2f)", best.steps / previous.steps);
        std::printf("\n");
        previous = best;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    return kovel::bench::RunGuiBench(argc, argv, Run);
}
