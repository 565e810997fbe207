#include "dovet/dvview.h"

#include "dovet/dvdocument.h"

#include <wx/listimpl.cpp>
#include <wx/window.h>

WX_DEFINE_LIST(dvViewList);

wxIMPLEMENT_ABSTRACT_CLASS(dvView, wxEvtHandler);

dvViewList& dvView::GetViews()
{
    static dvViewList views;
    return views;
}

dvView::dvView(const wxString& name) : m_name(name)
{
    GetViews().Append(this);
}

dvView::~dvView()
{
    GetViews().DeleteObject(this);
}

bool dvView::Deactivate(int flags)
{
    if (m_document && m_document->IsModified())
    {
        if (m_document->ShouldSave() && !m_document->Save((flags & 2) | 4))
            return false;
        m_document->SetModified(false);
    }
    if ((flags & 1) && m_window)
        m_window->Show(false);
    return true;
}

bool dvView::SaveBeforeUndisplay(dvDocument*) { return true; }
void dvView::ShowChildDocument(dvDocument*) {}
bool dvView::ShowAtLocation(const dvDocumentLocation&) { return true; }
bool dvView::TransferDataToDocument(dvDocument*) { return true; }
bool dvView::TransferDataToView(dvDocument*) { return true; }

bool dvView::ShowWindows(bool show)
{
    if (m_window)
        m_window->Show(show);
    return true;
}

void dvView::PostDocumentSelection() {}
// Titles and headers live in the framework windows' containers; until they
// exist there is nothing to refresh.
void dvView::RefreshTitle() {}
void dvView::RefreshHeader() {}
void dvView::UpdateDisplay(bool) {}
void dvView::OnInitialSize() {}
void dvView::OnModify(bool) {}
bool dvView::CanImport() const { return false; }
bool dvView::Import(wxWindow*) { return false; }
bool dvView::ShowProperties(wxWindow*) { return false; }
bool dvView::OnCloseContainer() { return true; }
bool dvView::CanCloseAutomatically() { return true; }
wxString dvView::GetName() const { return m_name; }

dvMultiDocumentContainerWindow* dvView::GetMultiDocumentContainerWindow() const
{
    // Containers belong to the framework windows; none exist yet.
    return nullptr;
}
