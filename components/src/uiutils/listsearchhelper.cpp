// Stepping through the matches of a search over a list.
#include "uiutils/listsearchhelper.h"

#include <wx/event.h>
#include <wx/srchctrl.h>

#include <climits>

void wxListSearchHelper::Init()
{
    m_currentMatch = -1;
    m_matches.Clear();
    m_window = nullptr;
    m_searchCtrl = nullptr;
}

void wxListSearchHelper::Search()
{
    if (m_window && m_searchCtrl)
        PerformSearch(m_window, m_searchCtrl->GetValue());
}

void wxListSearchHelper::SetSearchResults(const wxArrayString& results, bool highlightFirst)
{
    m_matches = results;
    if (m_matches.IsEmpty())
    {
        m_currentMatch = -1;
        return;
    }
    m_currentMatch = 0;
    if (highlightFirst)
        HighlightCurrent();
}

void wxListSearchHelper::First()
{
    if (!HasMatches())
        return;
    m_currentMatch = 0;
    HighlightCurrent();
}

void wxListSearchHelper::Next()
{
    if (!CanGoNext())
        return;
    ++m_currentMatch;
    HighlightCurrent();
}

void wxListSearchHelper::Previous()
{
    if (!CanGoPrevious())
        return;
    --m_currentMatch;
    HighlightCurrent();
}

bool wxListSearchHelper::CanGoNext() const
{
    return m_window && m_currentMatch < GetMatchCount() - 1;
}

bool wxListSearchHelper::CanGoPrevious() const
{
    return m_window && m_currentMatch > 0;
}

bool wxListSearchHelper::IsAtEnd() const
{
    return m_window && m_currentMatch >= 0 && m_currentMatch == GetMatchCount() - 1;
}

void wxListSearchHelper::ClearSearch()
{
    m_currentMatch = -1;
    m_matches.Clear();
}

void wxListSearchHelper::OnTextUpdated(wxCommandEvent& WXUNUSED(event))
{
    Search();
}

void wxListSearchHelper::OnTextEnter(wxCommandEvent& WXUNUSED(event))
{
    if (!HasMatches())
        return;
    if (IsAtEnd())
        First();
    else
        Next();
}

void wxListSearchHelper::OnUpdatePrevious(wxUpdateUIEvent& event)
{
    event.Enable(CanGoPrevious());
}

void wxListSearchHelper::OnUpdateNext(wxUpdateUIEvent& event)
{
    event.Enable(m_currentMatch >= 0 && CanGoNext());
}

wxString wxListSearchHelper::FromInt(int i)
{
    return wxString::Format(wxS("%d"), i);
}

int wxListSearchHelper::ToInt(const wxString& text)
{
    long value = 0;
    if (!text.ToLong(&value) || value < INT_MIN || value > INT_MAX)
        return 0;
    return int(value);
}

// A helper without a window has nowhere to show a match; the concrete
// highlight is never handed a null window.
void wxListSearchHelper::HighlightCurrent()
{
    if (m_window)
        HighlightMatch(m_window, m_matches[m_currentMatch]);
}
