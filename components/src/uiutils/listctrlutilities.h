// Report-mode list operations the toolkit offers only in a roundabout form:
// the text of one cell, selecting one item, the first selected item and the
// column under a horizontal position.
#pragma once

#include <wx/string.h>

class WXDLLIMPEXP_FWD_CORE wxListCtrl;

/// Static helpers over wxListCtrl; item and column numbers are zero-based.
class ListCtrlUtilities
{
public:
    /// The text of one cell; empty when the list has no such cell.
    static wxString GetItemTextColumn(wxListCtrl& list, long item, int column);

    /// Gives the item the selected state, after taking it from every other
    /// item when @a deselectOthers is set. The focus is left where it was.
    /// Returns the list's result, or false (changing nothing) when the item
    /// does not exist.
    static bool SelectItem(wxListCtrl& list, long item, bool deselectOthers = true);

    /// The first selected item in index order; -1 when none is selected.
    static long GetSelection(wxListCtrl& list);

    /// The first of the first @a columnCount columns whose right edge lies at
    /// or beyond @a x; 0 when none does.
    static int FindColumn(wxListCtrl& list, int columnCount, int x);
};
