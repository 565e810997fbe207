// Folder trees: creating, removing and copying them, listing sub-folders,
// showing a folder in the file manager. Symbolic links to folders are never
// followed, so a walk stays inside its tree and cannot loop.
#include "fileutils/fileutils.h"

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/log.h>
#include <wx/tokenzr.h>
#include <wx/utils.h>

#include <vector>

#include <sys/stat.h>
#include <sys/types.h>

namespace {

enum EntryKind
{
    Entry_File,        // a regular file, or a link to one
    Entry_Folder,      // a real folder (never a link)
    Entry_FolderLink,  // a symbolic link to a folder: never followed
    Entry_Other        // dangling links, fifos, sockets, devices
};

struct FolderEntry
{
    wxString name;
    EntryKind kind;
};

EntryKind KindOf(const wxString& path)
{
    struct stat st;
    if (lstat(path.fn_str(), &st) != 0)
        return Entry_Other;
    if (S_ISDIR(st.st_mode))
        return Entry_Folder;
    if (S_ISREG(st.st_mode))
        return Entry_File;
    if (S_ISLNK(st.st_mode) && stat(path.fn_str(), &st) == 0)
    {
        if (S_ISDIR(st.st_mode))
            return Entry_FolderLink;
        if (S_ISREG(st.st_mode))
            return Entry_File;
    }
    return Entry_Other;
}

// Lists a folder completely before anything is changed in it, without
// following symbolic links. False when the folder cannot be opened.
bool ListFolder(const wxString& folder, bool includeHidden, std::vector<FolderEntry>& entries)
{
    wxLogNull noLog;
    wxDir dir;
    if (!wxDir::Exists(folder) || !dir.Open(folder))
        return false;
    const int flags = wxDIR_FILES | wxDIR_DIRS | wxDIR_NO_FOLLOW | (includeHidden ? wxDIR_HIDDEN : 0);
    wxString name;
    for (bool more = dir.GetFirst(&name, wxEmptyString, flags); more; more = dir.GetNext(&name))
        entries.push_back({ name, KindOf(FileUtilities::AppendPaths(folder, name)) });
    return true;
}

bool MatchesSpec(const wxString& spec, const wxString& name)
{
    return spec.empty() || wxMatchWild(spec, name, false);
}

bool MakeFolder(const wxString& path)
{
    if (mkdir(path.fn_str(), 0777) == 0)
        return true;
    // Someone else may have made it meanwhile.
    return wxDir::Exists(path);
}

} // namespace

// ---------------------------------------------------------------------------
// Folders
// ---------------------------------------------------------------------------

bool FileUtilities::MkDirRecursively(const wxString& folder)
{
    if (folder.empty())
        return false;
    if (wxDir::Exists(folder))
        return true;
    const wxArrayString tokens = wxStringTokenize(folder, wxS("/\\"), wxTOKEN_RET_EMPTY_ALL);
    if (tokens.empty())
        return false;

    // The first token is a folder too when the path is relative ("a/b", or
    // just "a"): it must be made like the others.
    wxString path = tokens[0];
    if (!path.empty() && !wxDir::Exists(path) && !MakeFolder(path))
        return false;
    for (size_t i = 1; i < tokens.size(); ++i)
    {
        path += wxS("/") + tokens[i];
        if (!wxDir::Exists(path) && !MakeFolder(path))
            return false;
    }
    return true;
}

bool FileUtilities::RemoveDirRecursively(const wxString& folder)
{
    // A link to a folder is removed as a link: what it points to is not ours.
    struct stat st;
    if (lstat(folder.fn_str(), &st) == 0 && S_ISLNK(st.st_mode))
    {
        wxLogNull noLog;
        return KindOf(folder) == Entry_FolderLink && wxRemoveFile(folder);
    }

    std::vector<FolderEntry> entries;
    if (!ListFolder(folder, false, entries))
        return false;

    for (const FolderEntry& entry : entries)
        if (entry.kind == Entry_Folder)
            RemoveDirRecursively(AppendPaths(folder, entry.name));
    {
        wxLogNull noLog;
        // Links (to folders too) are removed as links, never followed.
        for (const FolderEntry& entry : entries)
            if (entry.kind != Entry_Folder)
                wxRemoveFile(AppendPaths(folder, entry.name));
        wxRmdir(folder);
    }
    return true;
}

bool FileUtilities::CopyDir(const wxString& sourceFolder, const wxString& targetFolder,
                            bool skipExisting, const wxString& wildcard, int flags)
{
    if (!wxDir::Exists(targetFolder))
        MakeFolder(targetFolder);
    if (!wxDir::Exists(sourceFolder))
        return true;

    std::vector<FolderEntry> entries;
    if (!ListFolder(sourceFolder, (flags & wxDIR_HIDDEN) != 0, entries))
        return false;

    const bool recurse = (flags & wxDIR_DIRS) != 0;
    bool ok = true;
    if (flags & wxDIR_FILES)
    {
        for (const FolderEntry& entry : entries)
        {
            if (entry.kind != Entry_File || !MatchesSpec(wildcard, entry.name))
                continue;
            const wxString target = targetFolder + wxS("/") + entry.name;
            if (skipExisting && wxFileName::FileExists(target))
                continue;
            if (recurse)
                MkDirRecursively(wxPathOnly(target));
            if (!CopyFile(sourceFolder + wxS("/") + entry.name, target, 3))
                ok = false;
        }
    }
    if (recurse)
    {
        for (const FolderEntry& entry : entries)
            if (entry.kind == Entry_Folder &&
                !CopyDir(sourceFolder + wxS("/") + entry.name, targetFolder + wxS("/") + entry.name,
                         skipExisting, wildcard, flags))
                ok = false;
    }
    return ok;
}

bool FileUtilities::RecursiveCopy(const wxString& sourceFolder, const wxString& targetFolder,
                                  wxString* errorMessage)
{
    wxString dummy;
    wxString& message = errorMessage ? *errorMessage : dummy;

    if (!wxDir::Exists(targetFolder) && !MakeFolder(targetFolder))
    {
        message = wxString::Format(wxS("Could not create folder %s"), targetFolder);
        return false;
    }
    std::vector<FolderEntry> entries;
    if (!ListFolder(sourceFolder, false, entries))
    {
        message = wxString::Format(wxS("Could not open folder %s"), sourceFolder);
        return false;
    }
    for (const FolderEntry& entry : entries)
    {
        if (entry.kind != Entry_File)
            continue;
        const wxString source = AppendPaths(sourceFolder, entry.name);
        if (!wxCopyFile(source, AppendPaths(targetFolder, entry.name), true))
        {
            message = wxString::Format(wxS("Could not copy %s"), source);
            return false;
        }
    }
    for (const FolderEntry& entry : entries)
        if (entry.kind == Entry_Folder &&
            !RecursiveCopy(AppendPaths(sourceFolder, entry.name), AppendPaths(targetFolder, entry.name),
                           errorMessage))
            return false;
    return true;
}

bool FileUtilities::GetSubFolders(const wxString& folder, wxArrayString& names, const wxString& fileSpec)
{
    wxLogNull noLog;
    wxDir dir;
    if (!wxDir::Exists(folder) || !dir.Open(folder))
        return false;
    wxString name;
    for (bool more = dir.GetFirst(&name, fileSpec, wxDIR_DIRS); more; more = dir.GetNext(&name))
        names.Add(name);
    return true;
}

bool FileUtilities::DirExists(const wxString& path)
{
    struct stat st;
    return !path.empty() && stat(path.fn_str(), &st) == 0;
}

bool FileUtilities::ExploreFolder(const wxString& folder)
{
    // The folder is one argument of its own: no shell ever sees it.
    const wxWCharBuffer path(folder.wc_str());
    const wchar_t* argv[] = { L"xdg-open", path.data(), NULL };
    wxExecute(argv, wxEXEC_ASYNC);
    return true;
}
