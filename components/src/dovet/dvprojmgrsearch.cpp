// dvProjectManager: the list of search results and stepping through it.
//
// The search itself lists its hits in the search report list, a window that
// is not built yet: without it there is no search (as the framework behaves
// whenever that list is missing). The result list, the stepping and the
// removal of a deleted document's hits work in full.
#include "dovet/dvprojmgr.h"

#include "dovet/dvmodule.h"

// ---------------------------------------------------------------------------
// Search results
// ---------------------------------------------------------------------------

bool dvProjectManager::Search(const wxString&)
{
    return false;
}

bool dvProjectManager::AddSearchItem(const dvSearchData&)
{
    return false;
}

bool dvProjectManager::DisplaySearchItem(const dvSearchData& data)
{
    for (dvModule* module : dvModuleList(dvModule::GetModules()))
        if (module->DisplaySearchItem(data))
            return true;
    dvDocument* document = dynamic_cast<dvDocument*>(data.GetObject());
    return document && ShowDocument(document, true, nullptr);
}

bool dvProjectManager::CanSearch()
{
    return false;
}

bool dvProjectManager::CanSearchFirst()
{
    return !m_searchResults.IsEmpty();
}

bool dvProjectManager::CanSearchLast()
{
    return !m_searchResults.IsEmpty();
}

bool dvProjectManager::CanSearchNext()
{
    return m_searchPosition && m_searchPosition->GetNext();
}

bool dvProjectManager::CanSearchPrevious()
{
    return m_searchPosition && m_searchPosition->GetPrevious();
}

bool dvProjectManager::SearchFirst()
{
    if (m_searchResults.IsEmpty())
        return false;
    m_searchPosition = m_searchResults.GetFirst();
    return DisplaySearchItem(*m_searchPosition->GetData());
}

bool dvProjectManager::SearchLast()
{
    if (m_searchResults.IsEmpty())
        return false;
    m_searchPosition = m_searchResults.GetLast();
    return DisplaySearchItem(*m_searchPosition->GetData());
}

bool dvProjectManager::SearchNext()
{
    if (!CanSearchNext())
        return false;
    m_searchPosition = m_searchPosition->GetNext();
    return DisplaySearchItem(*m_searchPosition->GetData());
}

bool dvProjectManager::SearchPrevious()
{
    if (!CanSearchPrevious())
        return false;
    m_searchPosition = m_searchPosition->GetPrevious();
    return DisplaySearchItem(*m_searchPosition->GetData());
}

bool dvProjectManager::SearchOptions(wxWindow*)
{
    return false;
}

dvSearchDataList& dvProjectManager::GetSearchResults()
{
    return m_searchResults;
}

dvSearchDataList::compatibility_iterator dvProjectManager::GetSearchPosition() const
{
    return m_searchPosition;
}

void dvProjectManager::SetSearchPosition(dvSearchDataList::compatibility_iterator node)
{
    m_searchPosition = node;
}

bool dvProjectManager::RemoveFromSearchResults(wxObject* object)
{
    bool removed = false;
    dvSearchDataList::compatibility_iterator node = m_searchResults.GetFirst();
    while (node)
    {
        dvSearchDataList::compatibility_iterator next = node->GetNext();
        dvSearchData* data = node->GetData();
        if (data->GetObject() == object)
        {
            if (m_searchPosition == node)
                m_searchPosition = dvSearchDataList::compatibility_iterator();
            m_searchResults.Erase(node);
            delete data;
            removed = true;
        }
        node = next;
    }
    return removed;
}

bool dvProjectManager::ClearSearchResults()
{
    for (dvSearchData* data : m_searchResults)
        delete data;
    m_searchResults.Clear();
    m_searchPosition = dvSearchDataList::compatibility_iterator();
    return true;
}

int dvProjectManager::CompareItems(dvSearchData* a, dvSearchData* b, int column)
{
    dvDocument* docA = a ? dynamic_cast<dvDocument*>(a->GetObject()) : nullptr;
    dvDocument* docB = b ? dynamic_cast<dvDocument*>(b->GetObject()) : nullptr;
    if (!docA || !docB)
        return 0;
    int result = 0;
    switch (column)
    {
        case 0: result = docA->GetName().Cmp(docB->GetName()); break;
        case 1:
        {
            const wxDateTime& dateA = docA->GetCreationDate();
            const wxDateTime& dateB = docB->GetCreationDate();
            if (dateA.IsValid() && dateB.IsValid())
                result = dateA.IsEarlierThan(dateB) ? -1 : (dateA.IsEqualTo(dateB) ? 0 : 1);
            else
                result = dateA.IsValid() ? 1 : (dateB.IsValid() ? -1 : 0);
            break;
        }
        case 2: result = docA->GetParentPath().Cmp(docB->GetParentPath()); break;
        default: return 0;
    }
    return result < 0 ? -1 : (result > 0 ? 1 : 0);
}
