// dvDocument: titles, file names, labels and the settings the document
// takes from its template.
#include "dovet/dvdocument.h"

#include "dovet/dvproject.h"
#include "dovet/dvprojmgr.h"
#include "dovet/dvrootdoc.h"
#include "dovet/dvstorage.h"
#include "dovet/dvtemplate.h"
#include "dovet/dvview.h"

#include <wx/filefn.h>

namespace {

// A title never keeps the U+001D separator: it is the framework's own
// delimiter in stored lists.
wxString WithoutGroupSeparators(const wxString& title)
{
    wxString result(title);
    result.Replace(wxString(wxUniChar(0x1D)), wxEmptyString);
    return result;
}

} // namespace

// ---------------------------------------------------------------------------
// Titles and file names
// ---------------------------------------------------------------------------

void dvDocument::SetName(const wxString& title, bool force)
{
    if (title != m_title)
        InternalSetName(title, force);
}

void dvDocument::InternalSetName(const wxString& title, bool force)
{
    if (!force && GetUseFileNameAsTitle() && !m_filename.empty())
        m_title = wxFileNameFromPath(m_filename);
    else
        m_title = title;
    m_title = WithoutGroupSeparators(m_title);
}

void dvDocument::SetFilename(const wxString& filename)
{
    if (filename != m_filename)
        InternalSetFilename(filename);
}

void dvDocument::InternalSetFilename(const wxString& filename)
{
    m_filename = filename;
    if (GetUseFileNameAsTitle() && !filename.empty())
        SetName(wxFileNameFromPath(filename), true);
}

wxString dvDocument::GetName() const { return m_title; }
wxString dvDocument::GetIconName() const { return m_iconName; }
wxString dvDocument::GetStatusIconName() const { return m_statusIconName; }

bool dvDocument::ChangeName(const wxString& title, bool)
{
    return OnChangeTitle(title);
}

bool dvDocument::OnChangeTitle(const wxString& title)
{
    if (wxCommandProcessor* processor = GetCommandProcessor())
        return processor->Submit(new dvTitleChangeCommand(_("Title"), title, this));
    return DoChangeTitle(title);
}

bool dvDocument::DoChangeTitle(const wxString& requested)
{
    if (requested == GetName())
        return true;
    dvProjectManager* manager = dvGetProjectManager();
    const wxString title = manager ? manager->FilterEditedTitle(requested) : requested;

    if (GetUseFileNameAsTitle() && m_view && m_project && m_project->GetProjectStorage())
        m_project->GetProjectStorage()->RenameOnTitleChange(m_view, title);

    SetName(title, true);
    if (m_project)
        m_project->SetAllModified(true, false);
    UpdateDocumentLabels();

    if (m_view)
    {
        m_view->RefreshHeader();
        m_view->RefreshTitle();
    }
    else if (manager)
    {
        dvDocument* selected = manager->GetSelectedDocument(2);
        if (selected && selected->GetView())
            selected->GetView()->RefreshTitle();
    }
    return true;
}

void dvDocument::UpdateDocumentLabels()
{
    // The navigator and the search report list redraw the label once the
    // framework windows exist; until then there is nothing to update.
}

void dvDocument::UpdateTreeItem()
{
    UpdateDocumentLabels();
}

wxString dvDocument::GetEffectiveName() const
{
    if (IsKindOf(wxCLASSINFO(dvProjectRootNode)) && m_project)
        return m_project->GetProjectName();
    if (IsKindOf(wxCLASSINFO(dvRootDocument)) && !IsKindOf(wxCLASSINFO(dvProjectRootNode)))
    {
        if (dvProjectManager* manager = dvGetProjectManager())
            return manager->GetAppTitle();
    }
    return GetName();
}

long dvDocument::GetListItem() const
{
    // No search report list exists before the framework windows do.
    return -1;
}

void dvDocument::SetUseFileNameAsTitle(bool use)
{
    if (dvDocumentTemplate* docTemplate = GetTemplate())
        docTemplate->SetUseFileNameAsTitle(use);
}

bool dvDocument::GetUseFileNameAsTitle() const
{
    dvDocumentTemplate* docTemplate = GetTemplate();
    return docTemplate && docTemplate->GetUseFileNameAsTitle();
}

dvDocumentTemplate* dvDocument::GetTemplate() const
{
    if (m_template)
        return m_template;
    dvProjectManager* manager = dvGetProjectManager();
    if (!manager || m_typeName.empty())
        return nullptr;
    return manager->FindTemplateByType(m_typeName, m_project);
}

wxString dvDocument::GetFullPath() const
{
    return m_project ? m_project->GetFullPath(m_filename) : m_filename;
}

