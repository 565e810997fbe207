// Shared by the SQLite project file's sources: the fixed table names and the
// small helpers for messages. Not for use outside the storage.
#pragma once

#include "dovet/dvprojmgr.h"

#include "datautils/bytebufferstream.h"

#include <wx/app.h>
#include <wx/filefn.h>
#include <wx/log.h>
#include <wx/string.h>

class wxSQLite3Database;

namespace dvsql {

// The project file's tables. Only these names (and the column names written
// beside them) ever go into statement text.
inline const wxString kObjects = wxS("ProjectObjects");
inline const wxString kObjectsAutoSave = wxS("ProjectObjectsAutoSave");
inline const wxString kIndex = wxS("ProjectIndex");
inline const wxString kIndexAutoSave = wxS("ProjectIndexAutoSave");
inline const wxString kVariables = wxS("ProjectVariables");

inline const wxString kIndexRow = wxS("index");
inline const wxString kMemoRow = wxS("memo");

// Removes what SQLite may have left beside a database file that is about to
// be created or replaced: a journal without its database would be played
// back into the new file of that name.
inline void RemoveCompanionFiles(const wxString& path)
{
    for (const wxChar* suffix : {wxS("-journal"), wxS("-wal"), wxS("-shm")})
    {
        const wxString companion = path + suffix;
        if (wxFileExists(companion))
            wxRemoveFile(companion);
    }
}

// The project's binary index followed by its project data, as the "index"
// row holds them. False (nothing to store) when the project cannot write
// either.
bool WriteIndexBlob(dvProject* project, wxByteBufferOutputStream& stream);

// Copies the database behind an open connection (source) to the target path
// through SQLite's online backup: into a new, uniquely named file beside the
// target, which then replaces the target. Nothing may have the target open.
// Never a copy of file bytes under an open connection.
bool CopyDatabase(wxSQLite3Database* source, const wxString& target);

// The same from a database file that nothing has open: it is opened first,
// so that SQLite settles any journal it left behind.
bool CopyDatabaseFile(const wxString& source, const wxString& target);

// Deletes a database file and what SQLite keeps beside it.
bool RemoveDatabaseFile(const wxString& path);

inline wxWindow* TopWindow()
{
    return wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
}

// Shows a message through the manager's message box, with its application
// title unless a caption is given. Without a manager nobody can answer: a
// question gets the answer given as unanswered, and a plain message goes to
// the log.
inline int Ask(dvProjectManager* manager, const wxString& message, long style,
               int unanswered, const wxString& caption = wxEmptyString,
               wxWindow* parent = TopWindow())
{
    if (manager)
        return manager->MsgBox(message, caption.empty() ? manager->GetAppTitle() : caption, style,
                               parent);
    if (style & (wxYES_NO | wxCANCEL))
        return unanswered;
    if (style & wxICON_ERROR)
        wxLogError(wxS("%s"), message);
    else
        wxLogWarning(wxS("%s"), message);
    return wxOK;
}

// "Save " and the kind's display name with its first letter in capitals.
inline wxString SaveTitle(const wxString& displayName)
{
    wxString name = displayName;
    if (!name.empty())
        name[0] = wxToupper(name[0]);
    return _("Save ") + name;
}

} // namespace dvsql
