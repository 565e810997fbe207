// The project manager's protections of project files: lock files while a
// project is open, and a backup copy made at open and restored on demand.

#include "dovet/dvprojmgr.h"

#include "datautils/datautils.h"
#include "dovet/dvfilelock.h"
#include "dovet/dvproject.h"
#include "fileutils/fileutils.h"

#include <wx/app.h>
#include <wx/datetime.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/log.h>
#include <wx/statusbr.h>
#include <wx/utils.h>

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <memory>

namespace {

const wxString kLockKind = wxS("lock");

wxWindow* TopWindow()
{
    return wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
}

// Which file a lock file was when it was shown to the user: breaking the
// lock removes that file only, not one another process put there since.
struct FileIdentity
{
    bool valid = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    time_t modified = 0;
};

FileIdentity IdentityOf(const wxString& path)
{
    FileIdentity id;
    struct stat info;
    if (::lstat(path.fn_str(), &info) == 0)
    {
        id.valid = true;
        id.device = info.st_dev;
        id.inode = info.st_ino;
        id.size = info.st_size;
        id.modified = info.st_mtime;
    }
    return id;
}

bool SameIdentity(const FileIdentity& a, const FileIdentity& b)
{
    return a.valid && b.valid && a.device == b.device && a.inode == b.inode && a.size == b.size &&
           a.modified == b.modified;
}

// A busy cursor where there is a GUI to show it.
std::unique_ptr<wxBusyCursor> MakeBusyCursor()
{
    if (wxTheApp && wxTheApp->IsGUI())
        return std::make_unique<wxBusyCursor>();
    return nullptr;
}

bool IsSQLiteFile(const wxString& path)
{
    static const char kMagic[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f',
                                    'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};
    wxLogNull noLog;
    wxFFile file(path, wxS("rb"));
    char header[16];
    return file.IsOpened() && file.Read(header, sizeof header) == sizeof header &&
           std::memcmp(header, kMagic, sizeof header) == 0;
}

// Copies a database that may be open elsewhere in this process through
// SQLite's online backup: the copy is a consistent snapshot taken under a
// read lock, never bytes caught halfway through a commit. The target is an
// existing empty file.
bool BackUpDatabase(const wxString& source, const wxString& target)
{
    sqlite3* from = nullptr;
    sqlite3* to = nullptr;
    bool ok = sqlite3_open_v2(source.utf8_str(), &from, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
              sqlite3_open_v2(target.utf8_str(), &to, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
    if (ok)
    {
        // A writer holding the file gets a moment to finish; a backup that
        // cannot be had soon is skipped (the open goes on without one).
        sqlite3_busy_timeout(from, 1000);
        sqlite3_busy_timeout(to, 1000);
        sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main");
        ok = backup != nullptr;
        if (backup)
        {
            int rc = SQLITE_OK;
            for (int attempt = 0; attempt < 3; ++attempt)
            {
                rc = sqlite3_backup_step(backup, -1);
                if (rc != SQLITE_BUSY && rc != SQLITE_LOCKED)
                    break;
                sqlite3_sleep(100);
            }
            ok = (sqlite3_backup_finish(backup) == SQLITE_OK) && rc == SQLITE_DONE;
        }
    }
    sqlite3_close_v2(from);
    sqlite3_close_v2(to);
    return ok;
}

// Writes a copy of the file to target safely: into a new file beside target
// (with a new file's permissions, not the source's), renamed over target only
// when complete. Databases go through SQLite's backup, other files are copied.
bool CopyIntoPlace(const wxString& source, const wxString& target, bool asDatabase)
{
    wxFileName targetName(target);
    wxString folder = targetName.GetPath();
    if (folder.empty())
        folder = wxS(".");
    wxLogNull noLog;
    const wxString temp =
        FileUtilities::CreateTempFileName(folder + wxS("/.") + targetName.GetFullName() + wxS(".tmp."));
    if (temp.empty())
        return false;
    bool ok = asDatabase ? BackUpDatabase(source, temp)
                         : FileUtilities::CopyFile(source, temp, FileUtilities::CopyFile_Overwrite |
                                                                     FileUtilities::CopyFile_IgnorePermissions);
    if (ok)
        ok = wxRename(temp, target) == 0;
    if (!ok)
        wxRemoveFile(temp);
    return ok;
}

// The status text shown while a backup is written, put back afterwards.
class BackupStatus
{
public:
    explicit BackupStatus(wxFrame* frame)
    {
        m_bar = frame ? frame->GetStatusBar() : nullptr;
        if (!m_bar)
            return;
        m_previous = m_bar->GetStatusText(0);
        m_bar->SetStatusText(_("Backing up project..."), 0);
        frame->Update();
    }
    ~BackupStatus()
    {
        if (m_bar)
            m_bar->SetStatusText(m_previous, 0);
    }

private:
    wxStatusBar* m_bar = nullptr;
    wxString m_previous;

    wxDECLARE_NO_COPY_CLASS(BackupStatus);
};

} // namespace

// ---------------------------------------------------------------------------
// Locks
// ---------------------------------------------------------------------------

bool dvProjectManager::CreateLock(dvProject* project, const wxString& filename)
{
    if (!project)
        return false;
    // The record is filled in a copy and becomes the project's only once the
    // file exists: a project never claims a lock it does not hold.
    wxFileLockInfo record(project->GetFileLockInfo());
    record.SetSessionId(wxFileLockInfo::GenerateSessionId());
    record.SetHostName(wxGetHostName());
    record.SetSystemUserName(wxGetUserName());
    record.SetOperatingSystem(wxGetOsDescription());
    record.SetTimeOpened(wxDateTime::Now().Format(wxS("%c")));
    if (!record.SaveLockExclusive(wxFileLockInfo::GetLockFilename(filename, kLockKind)))
        return false;
    project->GetFileLockInfo() = record;
    return true;
}

bool dvProjectManager::CloseLock(dvProject* project, const wxString& filename)
{
    if (!project)
        return true;
    wxFileLockInfo& own = project->GetFileLockInfo();
    if (own.GetSessionId().empty())
        return true;
    if (!wxFileLockInfo::HasLock(filename, kLockKind))
        return true;
    wxFileLockInfo inFile;
    // Another process's lock (or one that cannot be read) is left alone.
    if (inFile.LoadLockForFile(filename, kLockKind) && inFile.GetSessionId() == own.GetSessionId())
    {
        if (inFile.RemoveLockForFile(filename, kLockKind))
            own.Clear();
    }
    return true;
}

bool dvProjectManager::CheckForLock(dvProject* project, const wxString& filename)
{
    if (!GetUseFileLocking())
        return true;
    if (!project)
        return false;
    // A read-only project writes nothing, so it takes no lock.
    if (project->IsReadOnly())
        return true;

    // Taking the lock is one exclusive create; only when that finds a file
    // already there is the lock someone else's.
    if (CreateLock(project, filename))
        return true;
    const wxString lockPath = wxFileLockInfo::GetLockFilename(filename, kLockKind);
    if (!wxFileLockInfo::HasLock(filename, kLockKind))
    {
        wxLogError(_("Could not create file lock."));
        return false;
    }

    const FileIdentity shown = IdentityOf(lockPath);
    wxFileLockInfo other;
    const bool loaded = other.LoadLockForFile(filename, kLockKind);
    if (!loaded)
        wxLogError(_("Could not load file lock."));
    else if (!project->GetFileLockInfo().GetSessionId().empty() &&
             other.GetSessionId() == project->GetFileLockInfo().GetSessionId())
        return true; // the project holds this lock already

    wxString msg;
    msg << _("This file is currently locked.") << wxS("\n\n");
    msg << _("File") << wxS(": ") << filename << wxS("\n");
    if (!other.GetUserName().empty())
        msg << _("User") << wxS(": ") << other.GetUserName() << wxS("\n");
    if (!other.GetSystemUserName().empty())
        msg << _("System user") << wxS(": ") << other.GetSystemUserName() << wxS("\n");
    msg << _("Host") << wxS(": ") << other.GetHostName() << wxS("\n");
    msg << _("Operating system") << wxS(": ")
        << DataUtilities::GetMoreHelpfulOSVersion(other.GetOperatingSystem()) << wxS("\n");
    msg << _("Opened at") << wxS(": ") << other.GetTimeOpened() << wxS("\n\n");
    msg << _("Do you want to break the lock and open the file anyway?") << wxS("\n");
    msg << _("Note that you can open the file in read-only mode which does not require a lock.");

    if (MsgBox(msg, GetAppTitle(), wxYES_NO | wxCANCEL | wxICON_WARNING, TopWindow()) != wxYES)
        return false;

    // Break only the lock that was shown: if another process broke it and
    // took a new one while the question was open, that lock stands. The
    // session id tells a new lock apart even where its file reuses the old
    // one's inode.
    wxFileLockInfo current;
    const bool stillShown = SameIdentity(shown, IdentityOf(lockPath)) &&
                            (!loaded || (current.LoadLock(lockPath) &&
                                         current.GetSessionId() == other.GetSessionId()));
    if (!stillShown || !other.RemoveLockForFile(filename, kLockKind))
    {
        wxLogError(_("Could not remove file lock."));
        return false;
    }
    project->GetFileLockInfo().Clear();
    if (!CreateLock(project, filename))
    {
        wxLogError(_("Could not create file lock."));
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Backups
// ---------------------------------------------------------------------------

wxString dvProjectManager::GetAutoBackupFilename(const wxString& filename)
{
    wxString stripped = filename;
    FileUtilities::StripExtension(stripped);
    return stripped + wxS(".") + FileUtilities::GetExtension(filename) + wxS("bak");
}

bool dvProjectManager::AutoBackup(const wxString& filename, const wxString& backupFilename, bool onlyIfNewer)
{
    const wxString backup = backupFilename.empty() ? GetAutoBackupFilename(filename) : backupFilename;
    wxString folder = wxFileName(backup).GetPath();
    if (folder.empty())
        folder = wxS(".");
    if (FileUtilities::IsDirReadOnly(folder))
        return false;
    if (!wxFileExists(filename))
        return false;

    const bool backupExists = wxFileExists(backup);
    if (onlyIfNewer && backupExists)
    {
        const time_t projectTime = wxFileModificationTime(filename);
        const time_t backupTime = wxFileModificationTime(backup);
        if (projectTime != time_t(-1) && backupTime != time_t(-1) && backupTime >= projectTime)
            return true;
    }
    if (backupExists && FileUtilities::IsReadOnly(backup))
        return false;

    const std::unique_ptr<wxBusyCursor> busy = MakeBusyCursor();
    BackupStatus status(GetMainFrame());

    // The new backup is complete beside the old one before it replaces it,
    // so a failed copy leaves the previous backup where recovery looks for
    // it. A project database is read through SQLite, never copied as bytes
    // that an open connection might be changing.
    return CopyIntoPlace(filename, backup, IsSQLiteFile(filename));
}

bool dvProjectManager::TryRecoverFromBackup(dvProject* project, const wxString& filename, int /*flag*/,
                                            dvProject::dvProjectFailureReason& reason)
{
    if (!project)
        return false;
    if (FileUtilities::IsReadOnly(filename))
        return false;
    const wxString backup = GetAutoBackupFilename(filename);
    if (!wxFileExists(backup))
        return false;

    const wxString caption = _("Project Recovery");
    if (MsgBox(_("A backup file is available. Would you like to recover using this file?\n\nThe old file will be given the suffix \".discarded\"."),
               caption, wxYES_NO | wxICON_QUESTION, GetMainFrame()) != wxYES)
        return false;

    // The damaged file goes aside first, together with any rollback journal
    // or write-ahead log of the run that damaged it: left beside the
    // restored file, SQLite would replay that stale journal into the backup.
    const wxString discarded = filename + wxS(".discarded");
    if (wxFileExists(filename))
    {
        bool moved;
        {
            wxLogNull noLog;
            moved = FileUtilities::RenameOrCopyFile(filename, discarded);
        }
        if (!moved)
        {
            wxLogError(_("Could not write to %s."), discarded);
            return false;
        }
    }
    for (const wxString& suffix : {wxString(wxS("-journal")), wxString(wxS("-wal"))})
    {
        const wxString journal = filename + suffix;
        if (!wxFileName::Exists(journal, wxFILE_EXISTS_ANY))
            continue;
        wxLogNull noLog;
        if (!FileUtilities::RenameOrCopyFile(journal, discarded + suffix) && ::unlink(journal.fn_str()) != 0)
        {
            wxLogError(_("Could not write to %s."), filename);
            return false;
        }
    }

    while (!CopyIntoPlace(backup, filename, false))
    {
        if (!FileUtilities::AskToRetry(
                wxString::Format(_("Could not write to %s.\n\nAnother application may be accessing it. Try again?"),
                                 filename),
                caption, GetMainFrame()))
            return false;
    }

    // The backup now counts as current, so the next open does not replace it
    // with a copy of what it just restored.
    if (!FileUtilities::IsReadOnly(backup))
        wxFileName(backup).Touch();

    if (project->OpenIndex(filename, reason))
        return true;

    if (reason != dvProject::dvProjectFailureCancelled)
        MsgBox(_("Sorry, the backup file was not valid either. Please try to recover the project from any other backups you have made.\n\nPossible reasons for file corruption include:\n\n- Hardware failure\n\n- Failure to eject external drives properly\n\n- Power outages\n\n- Malware/misbehaving applications"),
               caption, wxOK | wxICON_WARNING, TopWindow());
    return false;
}
