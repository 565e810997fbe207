// The shared logic of a search box over a list or tree: the owner's concrete
// search finds the matching items, and the helper steps through them with
// the previous and next buttons and the Return key.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

class WXDLLIMPEXP_FWD_CORE wxWindow;
class WXDLLIMPEXP_FWD_CORE wxSearchCtrl;
class WXDLLIMPEXP_FWD_CORE wxCommandEvent;
class WXDLLIMPEXP_FWD_CORE wxUpdateUIEvent;

/// Not an event handler itself: the owner routes the search control's text
/// events and the buttons' update events to the On... functions. The search
/// control reports Return as its search event (wxEVT_SEARCH), which goes to
/// OnTextEnter.
///
/// The helper is either without matches (current match -1) or at match k of
/// n. A new search replaces every match and starts at the first; Return after
/// the last match starts again at the first, while Next and Previous stop at
/// the ends.
class wxListSearchHelper
{
public:
    wxListSearchHelper() { Init(); }
    virtual ~wxListSearchHelper() = default;

    void Init();

    /// Finds the items of @a window that match @a text and hands them to
    /// SetSearchResults.
    virtual void PerformSearch(wxWindow* window, const wxString& text) = 0;

    /// Shows one match, as its concrete search stored it, in @a window.
    virtual void HighlightMatch(wxWindow* window, const wxString& match) = 0;

    /// Searches the window for the search control's text, when both are set.
    void Search();

    /// Replaces the matches; with any, goes to the first and, when asked,
    /// highlights it.
    void SetSearchResults(const wxArrayString& results, bool highlightFirst = true);

    void First();
    void Next();
    void Previous();

    bool CanGoNext() const;
    bool CanGoPrevious() const;
    /// True at the last match.
    bool IsAtEnd() const;

    bool HasMatches() const { return !m_matches.IsEmpty(); }
    int GetMatchCount() const { return int(m_matches.GetCount()); }
    /// The index of the current match; -1 when there is none.
    int GetCurrentMatch() const { return m_currentMatch; }

    void ClearSearch();

    void SetWindow(wxWindow* window) { m_window = window; }
    wxWindow* GetWindow() const { return m_window; }
    void SetSearchCtrl(wxSearchCtrl* searchCtrl) { m_searchCtrl = searchCtrl; }
    wxSearchCtrl* GetSearchCtrl() const { return m_searchCtrl; }

    /// Searches as the user types.
    void OnTextUpdated(wxCommandEvent& event);
    /// Return: the next match, or the first again after the last.
    void OnTextEnter(wxCommandEvent& event);
    void OnUpdatePrevious(wxUpdateUIEvent& event);
    void OnUpdateNext(wxUpdateUIEvent& event);

    /// Matches that name items by number store them as decimal text.
    static wxString FromInt(int i);
    /// The number a match stores; 0 for text that is not a number.
    static int ToInt(const wxString& text);

private:
    void HighlightCurrent();

    int m_currentMatch;
    wxArrayString m_matches;
    wxWindow* m_window;
    wxSearchCtrl* m_searchCtrl;
};
