// dvDocument: copies (clone family, memory copies, the original file), HTML
// output, thumbnails, tags and the clipboard capabilities.
#include "dovet/dvdocument.h"

#include "dovet/dvfileutils.h"
#include "dovet/dvhtmlhelpers.h"
#include "dovet/dvproject.h"
#include "dovet/dvprojmgr.h"
#include "dovet/dvstorage.h"
#include "dovet/dvtemplate.h"
#include "dovet/dvview.h"
#include "fileutils/fileutils.h"

#include <wx/filename.h>
#include <wx/txtstrm.h>
#include <wx/wfstream.h>

// ---------------------------------------------------------------------------
// Clones and memory copies
// ---------------------------------------------------------------------------

dvDocument* dvDocument::Clone(dvProject*) { return nullptr; }

dvDocument* dvDocument::CloneToMemory(dvProject* project)
{
    return Clone(project);
}

namespace {

// Copies a subtree with the given per-document copy; null (and nothing left
// behind) when any document of it cannot be copied.
template <typename CopyOne, typename CopyTree>
dvDocument* CopySubtree(dvDocument* doc, CopyOne copyOne, CopyTree copyTree)
{
    dvDocument* copy = copyOne(doc);
    if (!copy)
        return nullptr;
    for (dvDocument* child : doc->GetChildren())
    {
        dvDocument* childCopy = copyTree(child);
        if (!childCopy)
        {
            copy->DeleteDocument(dvDELETE_DEFAULT);
            return nullptr;
        }
        childCopy->Link(copy, nullptr);
    }
    return copy;
}

} // namespace

dvDocument* dvDocument::DeepClone(dvProject* project)
{
    return CopySubtree(
        this, [project](dvDocument* doc) { return doc->Clone(project); },
        [project](dvDocument* doc) { return doc->DeepClone(project); });
}

dvDocument* dvDocument::DeepCloneToMemory(dvProject* project)
{
    return CopySubtree(
        this, [project](dvDocument* doc) { return doc->CloneToMemory(project); },
        [project](dvDocument* doc) { return doc->DeepCloneToMemory(project); });
}

bool dvDocument::SaveToMemory(dvProject*) { return true; }

bool dvDocument::SaveToMemoryRecursive(dvProject* project)
{
    if (!SaveToMemory(project))
        return false;
    for (dvDocument* child : m_children)
        if (!child->SaveToMemoryRecursive(project))
            return false;
    return true;
}

bool dvDocument::RestoreFromMemory(dvProject*) { return true; }

bool dvDocument::RestoreFromMemoryRecursive(dvProject* project)
{
    if (!RestoreFromMemory(project))
        return false;
    for (dvDocument* child : m_children)
        if (!child->RestoreFromMemoryRecursive(project))
            return false;
    return true;
}

void dvDocument::CopyObject(const dvDocument& other)
{
    m_title = other.m_title;
    m_typeName = other.m_typeName;
    m_iconName = other.m_iconName;
    m_statusIconName = other.m_statusIconName;
    m_loaded = other.m_loaded;
    m_locked = other.m_locked;
    m_ownsFile = other.m_ownsFile;
    m_viewable = other.m_viewable;
    m_titleMode = other.m_titleMode;
    m_defaultExtension = other.m_defaultExtension;
    m_template = other.m_template;
    m_undockedRect = other.m_undockedRect;
    m_undockedWindowStatus = other.m_undockedWindowStatus;
    m_tags = other.m_tags;
    m_creationDate = other.m_creationDate;

    m_modified = false;
    m_filename.clear();
    m_view = nullptr;
    m_navigatorItem = nullptr;
    m_parent = nullptr;
    m_project = nullptr;
    m_id = 0;
    m_lastDataId = 0;
    m_parentId = 0;
    m_timeLastSaved = 0;
    m_timeLastModified = 0;

    // The copy remembers where the file of the document it came from lies.
    if (m_sourceFilePath.empty())
        m_sourceFilePath = other.m_sourceFilePath;
    if (m_sourceFilePath.empty() && other.m_project)
        m_sourceFilePath = other.GetFullPath();
}

bool dvDocument::CopyOriginalFile()
{
    if (m_sourceFilePath.empty() || m_filename.empty() || !wxFileExists(m_sourceFilePath))
        return false;
    const wxString source = m_sourceFilePath;
    m_sourceFilePath.clear();

    // Copy beside the target and rename into place, so that a failed copy
    // never leaves a half file where the document's file was.
    const wxString target = GetFullPath();
    const wxString temp = dvCreateTempFileName(wxFileName(target).GetPath(wxPATH_GET_SEPARATOR) + wxS("copy"));
    bool ok = !temp.empty() &&
              FileUtilities::CopyFile(source, temp,
                                      FileUtilities::CopyFile_Overwrite | FileUtilities::CopyFile_IgnorePermissions) &&
              FileUtilities::SafelyCopyFile(temp, target, wxEmptyString, false);
    if (!ok && !temp.empty() && wxFileExists(temp))
        wxRemoveFile(temp);

    if (ok && m_loaded)
    {
        m_loaded = false;
        Load();
    }
    return ok;
}

// ---------------------------------------------------------------------------
// HTML output
// ---------------------------------------------------------------------------

bool dvDocument::WriteHTMLFile(const wxString& path, wxRichTextStyleSheet* styleSheet)
{
    if (dvIsReadOnly(path))
    {
        dvNotifyReadOnly(m_project, path);
        return false;
    }
    // Written beside the target and renamed over it only when complete.
    wxTempFileOutputStream file(path);
    if (!file.IsOk())
        return false;
    bool ok;
    {
        wxTextOutputStream text(file, wxEOL_NATIVE, wxConvUTF8);
        ok = GenerateHTMLHeader(text) && GenerateHTMLBody(text, styleSheet, false) &&
             GenerateHTMLFooter(text);
    }
    if (ok && file.IsOk())
        return file.Commit();
    file.Discard();
    return false;
}

bool dvDocument::GenerateHTMLHeader(wxTextOutputStream& stream)
{
    stream << wxS("<html><head>") << endl;
    stream << wxS("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">") << endl;
    stream << wxS("<title>");
    dvOutputTextAsHTML(stream, GetName());
    stream << wxS("</title></head>") << endl;
    stream << wxS("<body>") << endl;
    stream << wxS("<font face=\"Arial, Lucida Sans, Helvetica\">") << endl;
    return true;
}

bool dvDocument::GenerateHTMLFooter(wxTextOutputStream& stream)
{
    stream << wxS("</font></body></html>") << endl;
    return true;
}

bool dvDocument::GenerateHTMLHeading(wxTextOutputStream& stream)
{
    stream << wxS("<h3>");
    dvOutputTextAsHTML(stream, GetName());
    stream << wxS("</h3>") << endl;
    return true;
}

wxString dvDocument::GetHTMLIconName(const wxString& name) const
{
    dvProjectManager* manager = dvGetProjectManager();
    return manager ? manager->GetHTMLIconName(name) : wxString();
}

wxString dvDocument::GetSmallHTMLIconName() const
{
    return GetHTMLIconName(wxS("ArtNone"));
}

// ---------------------------------------------------------------------------
// Thumbnails
// ---------------------------------------------------------------------------

namespace {

dvProjectStorage* ThumbnailStorage(dvProject* project)
{
    if (!project || !project->GetProjectStorage())
        return nullptr;
    dvProjectStorage* storage = project->GetProjectStorage();
    return storage->SupportsThumbnails(dvGetProjectManager(), project) ? storage : nullptr;
}

} // namespace

bool dvDocument::CanCreateThumbnail() const { return false; }
bool dvDocument::UpdateThumbnail(dvThumbnailBundle&) { return false; }
bool dvDocument::DirtyThumbnail() { return true; }

bool dvDocument::SaveThumbnail(const dvThumbnailBundle& bundle)
{
    dvProjectStorage* storage = ThumbnailStorage(m_project);
    return storage && storage->StoreThumbnailBundle(dvGetProjectManager(), m_project, this, bundle, 0);
}

bool dvDocument::GetThumbnail(dvThumbnailBundle& bundle)
{
    dvProjectStorage* storage = ThumbnailStorage(m_project);
    return storage && storage->GetThumbnailBundle(dvGetProjectManager(), m_project, this, bundle, 0);
}

void dvDocument::UpdateChildThumbnail(dvDocument*) {}
void dvDocument::RefreshThumbnails(bool) {}

void dvDocument::RefreshParentDisplay(bool flag)
{
    if (m_parent && m_parent->GetView())
        m_parent->GetView()->UpdateDisplay(flag);
}

// ---------------------------------------------------------------------------
// Tags
// ---------------------------------------------------------------------------

bool dvDocument::SupportsTags() const { return false; }
bool dvDocument::IsTagSupplierActive() const { return SupportsTags(); }
wxArrayString dvDocument::GetActiveTags() { return m_tags; }

bool dvDocument::MatchesTags(const wxArrayString& tags, int mode)
{
    if (!SupportsTags())
        return true;
    const bool wasLoaded = m_loaded;
    if (!wasLoaded)
        Load();
    const bool matches = dvMatchTags(GetActiveTags(), tags, mode);
    if (!wasLoaded && !matches)
        Unload();
    return matches;
}

void dvDocument::SetActiveTags(const wxArrayString& tags)
{
    SetTags(tags);
    SetModified(true);
}

// ---------------------------------------------------------------------------
// Search, preview, properties, context menu and clipboard. The context menu
// and the clipboard operations belong to the navigator's tree editing; until
// it exists a document offers none of them.
// ---------------------------------------------------------------------------

long dvDocument::SearchContent(const wxString&, long, int) { return -1; }
bool dvDocument::ProvidesPreview() const { return false; }
wxString dvDocument::GetPreviewHTML(const wxString&) { return wxString(); }
bool dvDocument::CanShowProperties() const { return false; }

wxMenu* dvDocument::CreateMenu()
{
    dvDocumentTemplate* docTemplate = GetTemplate();
    return docTemplate ? docTemplate->CreateMenu(this) : nullptr;
}

bool dvDocument::CanCut() { return false; }
bool dvDocument::CanCopy() { return false; }
bool dvDocument::CanDelete() { return false; }
bool dvDocument::CanPrint() { return true; }
bool dvDocument::CanPaste(dvDocument*, dvDocument*) { return false; }
int dvDocument::GetPastePreference(dvDocument*) { return 0; }
bool dvDocument::Cut() { return false; }
bool dvDocument::Copy() { return false; }
bool dvDocument::Delete() { return false; }
bool dvDocument::Paste(dvDocument*, dvDocument*) { return false; }
bool dvDocument::OnEndCustomItemDrag(dvNavigatorItem*, dvNavigatorItem*) { return false; }
