// dvProjectManager: the small utilities every other part calls (messages,
// starting programs, standard terms, fonts, colours and icon names, the
// application's hooks) and the walks over the document tree.
#include "dovet/dvprojmgr.h"

#include "fileutils/fileutils.h"

#include <wx/app.h>
#include <wx/dc.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/settings.h>
#include <wx/utils.h>

#include <vector>

namespace {

bool HaveGUI()
{
    return wxTheApp && wxTheApp->IsGUI();
}

} // namespace

// ---------------------------------------------------------------------------
// Tree walk
// ---------------------------------------------------------------------------

dvDocument* dvFindInTree(dvDocument* start, const std::function<bool(dvDocument*)>& match)
{
    if (!start)
        return nullptr;
    if (match(start))
        return start;
    // One list position per level below start: no recursion, so a deep tree
    // cannot exhaust the stack, and each document is reached once.
    std::vector<dvDocumentList::compatibility_iterator> stack;
    stack.push_back(start->GetChildren().GetFirst());
    while (!stack.empty())
    {
        dvDocumentList::compatibility_iterator node = stack.back();
        if (!node)
        {
            stack.pop_back();
            continue;
        }
        stack.back() = node->GetNext();
        dvDocument* doc = node->GetData();
        if (match(doc))
            return doc;
        stack.push_back(doc->GetChildren().GetFirst());
    }
    return nullptr;
}

// ---------------------------------------------------------------------------
// Small utilities
// ---------------------------------------------------------------------------

int dvProjectManager::MsgBox(const wxString& message, const wxString& caption, long style, wxWindow* parent,
                             int x, int y)
{
    // Nobody can answer in quiet (batch) mode or without a GUI: the message
    // is logged and the cautious answer given, as for every prompt nobody
    // can see.
    if (FileUtilities::IsQuietMode() || !HaveGUI())
    {
        if (style & (wxICON_ERROR | wxICON_WARNING))
            wxLogError(wxS("%s"), message);
        else
            wxLogWarning(wxS("%s"), message);
        if (style & wxCANCEL)
            return wxCANCEL;
        if (style & wxYES_NO)
            return wxNO;
        return wxOK;
    }
    return wxMessageBox(message, caption.empty() ? GetAppTitle() : caption, style, parent, x, y);
}

long dvProjectManager::ExecuteFile(const wxString& command, wxWindow*)
{
    // An argument vector: the command's words are never handed to a shell.
    const wxArrayString words = FileUtilities::SplitCommand(command);
    if (words.IsEmpty() || words[0].empty())
        return 0;
    std::vector<const wxChar*> argv;
    for (const wxString& word : words)
        argv.push_back(word.wc_str());
    argv.push_back(nullptr);
    const long pid = wxExecute(argv.data(), wxEXEC_ASYNC);
    return pid > 0 ? pid : 0;
}

bool dvProjectManager::GetConfigValue(const wxString&, wxVariant&)
{
    return false;
}

wxString dvProjectManager::GetStandardTerminology(int kind, bool capitalise)
{
    wxString term;
    switch (kind)
    {
        case dvTERM_PROJECTS: term = _("projects"); break;
        case dvTERM_PROJECT: term = _("project"); break;
        case dvTERM_DOCUMENTS: term = _("documents"); break;
        case dvTERM_DOCUMENT: term = _("document"); break;
        default: return wxEmptyString;
    }
    if (capitalise && !term.empty())
        term[0] = wxToupper(term[0]);
    return term;
}

wxFont dvProjectManager::GetStandardFont(int)
{
    return wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
}

wxColour dvProjectManager::GetStandardColour(int kind)
{
    if (kind == 4)
        return wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    if (kind == 3)
        return m_documentTitleColour;
    return wxColour();
}

wxString dvProjectManager::GetHTMLIconName(const wxString& artName) const
{
    static const struct
    {
        const wxChar* art;
        const wxChar* file;
    } table[] = {
        {wxS("ArtFolder"), wxS("folder.gif")},   {wxS("ArtImage"), wxS("image.gif")},
        {wxS("ArtText"), wxS("text.gif")},       {wxS("ArtURL"), wxS("url.gif")},
        {wxS("ArtProject"), wxS("project.gif")}, {wxS("ArtShortcut"), wxS("shortcut.gif")},
    };
    for (const auto& entry : table)
        if (artName == entry.art)
            return entry.file;
    return wxS("none.gif");
}

bool dvProjectManager::TileBitmap(const wxRect& rect, wxDC& dc, const wxBitmap& bitmap)
{
    const int width = bitmap.IsOk() ? bitmap.GetWidth() : 0;
    const int height = bitmap.IsOk() ? bitmap.GetHeight() : 0;
    if (rect.width < 1 || rect.height < 1 || width < 1 || height < 1)
        return true;
    for (int y = rect.y; y < rect.GetBottom() + 1; y += height)
        for (int x = rect.x; x < rect.GetRight() + 1; x += width)
            dc.DrawBitmap(bitmap, x, y, true);
    return true;
}

void dvProjectManager::OnSelProject(dvProject*) {}

void dvProjectManager::OnCompleteSearch() {}

bool dvProjectManager::SupportsTags(dvProject*)
{
    return false;
}

wxObject* dvProjectManager::GetTagManager(dvProject*)
{
    // Projects carry no tag manager yet.
    return nullptr;
}

bool dvProjectManager::OnHelp(const wxString&, wxWindow*)
{
    return false;
}

bool dvProjectManager::OnLinkClicked(const wxString&)
{
    return false;
}

wxString dvProjectManager::FilterEditedTitle(const wxString& title)
{
    return title;
}

// ---------------------------------------------------------------------------
// Tree order
// ---------------------------------------------------------------------------

dvDocument* dvProjectManager::FindFirstChild(dvDocument* document)
{
    if (!document || document->GetChildren().IsEmpty())
        return nullptr;
    return document->GetChildren().GetFirst()->GetData();
}

dvDocument* dvProjectManager::FindLastChild(dvDocument* document)
{
    if (!document)
        return nullptr;
    while (!document->GetChildren().IsEmpty())
        document = document->GetChildren().GetLast()->GetData();
    return document;
}

dvDocument* dvProjectManager::FindNextSibling(dvDocument* document)
{
    return document ? document->FindNextSibling() : nullptr;
}

dvDocument* dvProjectManager::FindPreviousSibling(dvDocument* document)
{
    return document ? document->FindPreviousSibling() : nullptr;
}

dvDocument* dvProjectManager::FindNextDocument(dvDocument* document, dvDocument* stop)
{
    if (!document)
        return nullptr;
    if (dvDocument* child = FindFirstChild(document))
        return child;
    for (dvDocument* doc = document; doc && doc != stop; doc = doc->GetParent())
        if (dvDocument* next = FindNextSibling(doc))
            return next;
    return nullptr;
}

dvDocument* dvProjectManager::FindPreviousDocument(dvDocument* document, dvDocument* stop)
{
    if (!document || document == stop)
        return nullptr;
    if (dvDocument* previous = FindPreviousSibling(document))
        return FindLastChild(previous);
    dvDocument* parent = document->GetParent();
    return parent == stop ? nullptr : parent;
}
