// Lock records and lock files: who holds a project file open, and the files
// beside it ("<project file>.lock") that tell other running copies so.
#pragma once

#include <wx/string.h>

/// One lock record (a plain, copyable value) and the operations on lock
/// files. A project holds a lock while its own record has a session id.
class wxFileLockInfo
{
public:
    wxFileLockInfo() = default;

    void Init() {}
    void Copy(const wxFileLockInfo& other) { *this = other; }
    void Clear() { *this = wxFileLockInfo(); }
    bool operator==(const wxFileLockInfo& other) const
    {
        return m_sessionId == other.m_sessionId && m_userName == other.m_userName &&
               m_systemUserName == other.m_systemUserName && m_hostName == other.m_hostName &&
               m_operatingSystem == other.m_operatingSystem && m_timeOpened == other.m_timeOpened;
    }
    bool operator!=(const wxFileLockInfo& other) const { return !(*this == other); }

    const wxString& GetSessionId() const { return m_sessionId; }
    void SetSessionId(const wxString& id) { m_sessionId = id; }
    const wxString& GetUserName() const { return m_userName; }
    void SetUserName(const wxString& name) { m_userName = name; }
    const wxString& GetSystemUserName() const { return m_systemUserName; }
    void SetSystemUserName(const wxString& name) { m_systemUserName = name; }
    const wxString& GetHostName() const { return m_hostName; }
    void SetHostName(const wxString& name) { m_hostName = name; }
    const wxString& GetOperatingSystem() const { return m_operatingSystem; }
    void SetOperatingSystem(const wxString& os) { m_operatingSystem = os; }
    const wxString& GetTimeOpened() const { return m_timeOpened; }
    void SetTimeOpened(const wxString& time) { m_timeOpened = time; }

    // --- Lock files ----------------------------------------------------------

    /// A new random identifier in the 8-4-4-4-12 hexadecimal form.
    static wxString GenerateSessionId();
    /// fileName + "." + ext.
    static wxString GetLockFilename(const wxString& fileName, const wxString& ext);
    /// Whether the lock file exists (its content is not looked at).
    static bool HasLock(const wxString& fileName, const wxString& ext);

    /// Takes the lock: writes this record under a new session id with
    /// SaveLockExclusive. On false (a lock file exists, or it could not be
    /// written) the record keeps its previous session id.
    bool CreateLock(const wxString& fileName, const wxString& ext);
    /// Writes the record to lockPath, replacing a file already there (the new
    /// file is written beside it and renamed over it).
    bool SaveLock(const wxString& lockPath) const;
    /// Writes the record to lockPath only if nothing exists there, in one
    /// exclusive create: of two processes trying at once, exactly one
    /// succeeds. False when a file exists or the write fails (a file this
    /// call created is removed again).
    bool SaveLockExclusive(const wxString& lockPath) const;
    bool SaveLockForFile(const wxString& fileName, const wxString& ext) const;
    /// False, leaving the record unchanged, when the file is missing, is not
    /// a regular file, is larger than any lock file, is not XML or its root
    /// is not "lock". Absent attributes give empty fields.
    bool LoadLock(const wxString& lockPath);
    bool LoadLockForFile(const wxString& fileName, const wxString& ext);
    /// Deletes the file (never a folder); false when there was none.
    bool RemoveLock(const wxString& lockPath) const;
    bool RemoveLockForFile(const wxString& fileName, const wxString& ext) const;

private:
    wxString m_sessionId;
    wxString m_userName;
    wxString m_systemUserName;
    wxString m_hostName;
    wxString m_operatingSystem;
    wxString m_timeOpened;
};
