#include "dovet/dvdocument.h"

#include "dovet/dvattributes.h"
#include "dovet/dvproject.h"
#include "dovet/dvprojmgr.h"
#include "dovet/dvrootdoc.h"
#include "dovet/dvsavedocumentdialog.h"
#include "dovet/dvstorage.h"
#include "dovet/dvtemplate.h"
#include "dovet/dvview.h"

#include <wx/app.h>
#include <wx/listimpl.cpp>
#include <wx/tokenzr.h>
#include <wx/toplevel.h>

WX_DEFINE_LIST(dvDocumentList);

wxIMPLEMENT_ABSTRACT_CLASS(dvDocument, wxObject);

namespace {

// A title never keeps the U+001D separator: it is the framework's own
// delimiter in stored lists.
wxString WithoutGroupSeparators(const wxString& title)
{
    wxString result(title);
    result.Replace(wxString(wxUniChar(0x1D)), wxEmptyString);
    return result;
}

bool IsTreeRootOfProject(const dvDocument* doc)
{
    const dvProject* project = doc->GetProject();
    return project && (project->GetProjectRootNode() == doc || project->GetDataRootNode() == doc);
}

} // namespace

dvDocument::dvDocument(const wxString& title) : m_title(WithoutGroupSeparators(title))
{
}

dvDocument::~dvDocument()
{
    if (m_project)
        m_project->OnDeleteDocument(this);
    if (m_parent)
        Unlink();
    // Children are deleted first by DeleteDocument; any left behind by a
    // direct delete must not keep pointing at freed memory.
    for (dvDocument* child : m_children)
        child->m_parent = nullptr;
    m_children.Clear();
}

// ---------------------------------------------------------------------------
// Creation through the storage
// ---------------------------------------------------------------------------

bool dvDocument::CreateNewDocument(int flags, dvDocumentData* data)
{
    if (!m_project || !m_project->GetProjectStorage())
        return false;
    return m_project->GetProjectStorage()->InitializeNewDocument(dvGetProjectManager(), m_project, this,
                                                                 flags, data);
}

bool dvDocument::NewDocumentPrompt(wxWindow* parent, int flags, dvDocumentData* data)
{
    if (!m_project || !m_project->GetProjectStorage())
        return false;
    return m_project->GetProjectStorage()->NewDocumentPrompt(dvGetProjectManager(), m_project, this,
                                                             parent, flags, data);
}

bool dvDocument::RemoveFile()
{
    ScheduleForDeletion();
    return true;
}

// ---------------------------------------------------------------------------
// Saving and loading
// ---------------------------------------------------------------------------

bool dvDocument::Save(int flags)
{
    if (!m_modified || !m_project || m_project->IsReadOnly())
        return true;

    dvActiveProject active(m_project);

    if (!ShouldSave())
    {
        SetModified(false);
        return true;
    }

    if ((flags & (dvSAVE_NO_PROMPT | dvSAVE_ALWAYS)) == 0)
    {
        dvDocumentTemplate* docTemplate = GetTemplate();
        const int capability = GetPromptToSaveCapability();
        const bool ask = capability == dvPROMPT_TO_SAVE_ALWAYS ||
                         (capability == dvPROMPT_TO_SAVE_TEMPLATE &&
                          (!docTemplate || docTemplate->GetPromptToSave()));
        if (ask)
        {
            wxWindow* parent = nullptr;
            if (m_view && m_view->GetWindow())
                parent = wxGetTopLevelParent(m_view->GetWindow());
            else if (dvProjectManager* manager = dvGetProjectManager())
                parent = manager->GetMainFrame();
            dvSaveDocumentDialog dialog(GetName(), parent, wxID_ANY, _("Save Document"),
                                        wxDefaultPosition, wxSize(267, 185));
            const int answer = dialog.ShowModal();
            if (answer == dvID_SAVE_DOCUMENT_CANCEL)
                return false;
            if (dialog.AvoidPromptingForThisClass() && docTemplate)
                docTemplate->SetPromptToSave(false);
            if (answer == dvID_SAVE_DOCUMENT_DISCARD)
            {
                SetModified(false);
                return true;
            }
        }
    }

    BeforeSave();
    if ((flags & dvSAVE_NO_TRANSFER) == 0 && m_view)
        m_view->TransferDataToDocument(this);

    bool ok = false;
    if (dvProjectStorage* storage = m_project->GetProjectStorage())
        ok = storage->SaveDocument(dvGetProjectManager(), m_project, this, flags);

    if ((flags & dvSAVE_CHECK_PROJECT) && ok)
        m_project->CheckResetContentModified();
    AfterSave();
    m_project->NotifyFileWritten();
    return ok;
}

bool dvDocument::SaveStream(wxOutputStream&) { return false; }
bool dvDocument::SaveCustomObjectsToStream(wxOutputStream&) { return true; }

bool dvDocument::Load()
{
    if (!m_project || !ShouldSave())
        return true;
    dvProjectStorage* storage = m_project->GetProjectStorage();
    if (!storage)
        return false;
    BeforeLoad();
    const bool result = storage->ReadDocument(dvGetProjectManager(), m_project, this);
    AfterLoad();
    return result;
}

bool dvDocument::Unload() { return true; }
void dvDocument::BeforeLoad() {}
void dvDocument::AfterLoad() {}
void dvDocument::BeforeSave() {}
void dvDocument::AfterSave() {}
bool dvDocument::LoadStream(wxInputStream&) { return false; }
bool dvDocument::LoadCustomObjectsFromStream(wxInputStream&) { return true; }
bool dvDocument::ShouldSave() const { return true; }

int dvDocument::GetPromptToSaveCapability() const
{
    if (dvDocumentTemplate* docTemplate = GetTemplate())
        return docTemplate->GetPromptToSaveCapability(const_cast<dvDocument*>(this));
    return ShouldSave() ? dvPROMPT_TO_SAVE_TEMPLATE : dvPROMPT_TO_SAVE_NEVER;
}

bool dvDocument::MustPromptToSave() const
{
    if (!ShouldSave())
        return false;
    const int capability = GetPromptToSaveCapability();
    if (capability == dvPROMPT_TO_SAVE_ALWAYS)
        return true;
    if (capability == dvPROMPT_TO_SAVE_TEMPLATE)
    {
        dvDocumentTemplate* docTemplate = GetTemplate();
        return !docTemplate || docTemplate->GetPromptToSave();
    }
    return false;
}

bool dvDocument::SaveRecursively(int flags)
{
    // A failed save of this document does not keep its children unsaved.
    if (ShouldSave())
        Save(flags);
    for (dvDocument* child : m_children)
        child->SaveRecursively(flags);
    return true;
}

bool dvDocument::HasCustomData() const { return false; }
bool dvDocument::IsCustomDataChild(const wxString&) const { return false; }
bool dvDocument::SaveCustomData(const dvStorageContext&) { return false; }

bool dvDocument::HandleLoadFailure()
{
    return Save(dvSAVE_NO_PROMPT | dvSAVE_CHECK_PROJECT);
}

// ---------------------------------------------------------------------------
// Index attributes
// ---------------------------------------------------------------------------

bool dvDocument::EnumerateAttributes(dvVariantArray& attributes)
{
    attributes.Add(wxVariant(GetName(), wxS("title")));
    attributes.Add(wxVariant(m_id, wxS("id")));
    attributes.Add(wxVariant(m_typeName, wxS("type")));
    attributes.Add(wxVariant(m_filename, wxS("filename")));
    attributes.Add(wxVariant(GetIconName(), wxS("icon-name")));
    const wxString statusIcon = GetStatusIconName();
    if (!statusIcon.empty())
        attributes.Add(wxVariant(statusIcon, wxS("status-icon-name")));
    attributes.Add(wxVariant(long(m_ownsFile ? 1 : 0), wxS("owns-file")));
    attributes.Add(wxVariant(long(GetTitleMode()), wxS("title-mode")));
    const long parentId = (!m_parent || IsTreeRootOfProject(this)) ? 0 : m_parent->GetId();
    attributes.Add(wxVariant(parentId, wxS("parent")));
    attributes.Add(wxVariant(long(m_locked ? 1 : 0), wxS("locked")));
    if (m_creationDate.IsValid())
    {
        const wxDateTime::Tm tm = m_creationDate.GetTm(wxDateTime::Local);
        attributes.Add(wxVariant(wxString::Format(wxS("%d/%d/%d"), int(tm.mday), int(tm.mon) + 1, tm.year),
                                 wxS("created")));
    }
    return true;
}

bool dvDocument::RecogniseAttribute(const wxVariant& variant)
{
    const wxString& name = variant.GetName();
    long number = 0;
    if (name == wxS("title"))
    {
        SetName(variant.GetString(), false);
        return true;
    }
    if (name == wxS("id"))
    {
        if (!dvVariantToLong(variant, number))
            return false;
        SetId(number);
        return true;
    }
    if (name == wxS("type") || name == wxS("icon-name") || name == wxS("status-icon-name"))
    {
        const wxString value = variant.GetString();
        if (value.empty())
            return false;
        if (name == wxS("type"))
            SetTypeName(value);
        else if (name == wxS("icon-name"))
            SetIconName(value);
        else
            SetStatusIconName(value);
        return true;
    }
    if (name == wxS("filename"))
    {
        SetFilename(variant.GetString());
        return true;
    }
    if (name == wxS("owns-file") || name == wxS("title-mode") || name == wxS("parent") || name == wxS("locked"))
    {
        if (!dvVariantToLong(variant, number))
            return false;
        if (name == wxS("owns-file"))
            SetOwnsFile(number != 0);
        else if (name == wxS("title-mode"))
            SetTitleMode(int(number));
        else if (name == wxS("parent"))
            SetParentId(number);
        else
            SetLocked(number != 0);
        return true;
    }
    if (name == wxS("created"))
    {
        // "day/month/year". A damaged value leaves the date unset instead of
        // making an impossible date.
        wxStringTokenizer tokens(variant.GetString(), wxS("/"));
        const int day = wxAtoi(tokens.GetNextToken());
        const int month = wxAtoi(tokens.GetNextToken());
        const int year = wxAtoi(tokens.GetNextToken());
        if (month >= 1 && month <= 12 && year >= 1 && year <= 9999 && day >= 1 &&
            day <= wxDateTime::GetNumberOfDays(wxDateTime::Month(month - 1), year))
            m_creationDate.Set(wxDateTime::wxDateTime_t(day), wxDateTime::Month(month - 1), year);
        else
            m_creationDate = wxDateTime();
        return true;
    }
    return false;
}

// ---------------------------------------------------------------------------
// Modified state, flags and small queries
// ---------------------------------------------------------------------------

void dvDocument::SetModified(bool modified)
{
    m_timeLastModified = modified ? long(wxGetLocalTime()) : 0;
    if (m_modified != modified)
        InternalSetModified(modified);
    if (m_view)
        m_view->OnModify(modified);
}

void dvDocument::InternalSetModified(bool modified)
{
    m_modified = modified;
    if (modified && m_project)
        m_project->SetContentModified(true, false);
    if (m_view)
        m_view->RefreshTitle();
}

long dvDocument::AllocateNewDataId()
{
    SetModified(true);
    return ++m_lastDataId;
}

bool dvDocument::IsDisplayed() { return m_view != nullptr; }
bool dvDocument::IsFolder() const { return false; }

bool dvDocument::IsTransient() const
{
    dvDocumentTemplate* docTemplate = GetTemplate();
    return docTemplate && docTemplate->IsTransient();
}

bool dvDocument::HasUniqueTab() const
{
    dvDocumentTemplate* docTemplate = GetTemplate();
    return docTemplate ? docTemplate->HasUniqueTab() : true;
}

void dvDocument::SetViewable(bool viewable) { m_viewable = viewable; }
bool dvDocument::IsViewable() const { return m_viewable; }
void dvDocument::SetTitleMode(int mode) { m_titleMode = mode; }
int dvDocument::GetTitleMode() const { return m_titleMode; }
wxCommandProcessor* dvDocument::GetCommandProcessor() const { return nullptr; }

dvView* dvDocument::CreateViewObject() const
{
    dvDocumentTemplate* docTemplate = GetTemplate();
    return docTemplate ? docTemplate->CreateView() : nullptr;
}
