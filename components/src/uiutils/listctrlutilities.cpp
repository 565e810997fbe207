// Report-mode list operations: cell text, selection and column lookup.
#include "uiutils/listctrlutilities.h"

#include <wx/listctrl.h>

#include <algorithm>

namespace {

bool HasItem(wxListCtrl& list, long item)
{
    return item >= 0 && item < list.GetItemCount();
}

} // namespace

wxString ListCtrlUtilities::GetItemTextColumn(wxListCtrl& list, long item, int column)
{
    // Outside report mode the list still has its one column of labels.
    const int columns = std::max(1, list.GetColumnCount());
    if (!HasItem(list, item) || column < 0 || column >= columns)
        return wxString();

    wxListItem info;
    info.SetId(item);
    info.SetColumn(column);
    info.SetMask(wxLIST_MASK_TEXT);
    if (!list.GetItem(info))
        return wxString();
    return info.GetText();
}

bool ListCtrlUtilities::SelectItem(wxListCtrl& list, long item, bool deselectOthers)
{
    if (!HasItem(list, item))
        return false;

    if (deselectOthers)
    {
        // Each search resumes after the item just cleared, so the whole list
        // is walked once however many items were selected.
        long selected = -1;
        while ((selected = list.GetNextItem(selected, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED)) != -1)
            list.SetItemState(selected, 0, wxLIST_STATE_SELECTED);
    }
    return list.SetItemState(item, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
}

long ListCtrlUtilities::GetSelection(wxListCtrl& list)
{
    return list.GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
}

int ListCtrlUtilities::FindColumn(wxListCtrl& list, int columnCount, int x)
{
    // A count beyond the list's own columns would ask for widths it lacks.
    const int columns = std::min(columnCount, list.GetColumnCount());
    int right = 0;
    for (int i = 0; i < columns; ++i)
    {
        right += list.GetColumnWidth(i);
        if (right >= x)
            return i;
    }
    return 0;
}
