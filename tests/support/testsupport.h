// Helpers shared by every test executable.
#pragma once

#include <wx/filename.h>
#include <wx/string.h>

#include <functional>

namespace kovel::test {

/// Sets LC_CTYPE to C.UTF-8. wx starts in the "C" locale, where narrow
/// non-ASCII text converts to empty strings and wxIsalpha('é') is false.
void UseUtf8CharacterLocale();

/// Installs an assert handler that reports a failing wxASSERT or wxFAIL as a
/// GoogleTest failure with its file, line and condition.
void ReportAssertsAsFailures();

/// Sends log messages to stderr. The GUI log would collect errors and show
/// them in a modal box when wx shuts down, after the dialog answerer is gone.
void LogToStderr();

/// A folder made fresh for one test and removed, with all it holds, when the
/// object goes out of scope.
class TempDir
{
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const wxString& Path() const { return m_path; }
    /// The full path of a name inside the folder.
    wxString File(const wxString& name) const;

private:
    wxString m_path;
};

/// Held by a test that uses the system clipboard. CTest runs every test in
/// its own process, all on one X server, so two clipboard tests would
/// overwrite each other's data; this lock (a file lock in the temporary
/// folder) keeps them one at a time.
class SystemClipboardLock
{
public:
    SystemClipboardLock();
    ~SystemClipboardLock();
    SystemClipboardLock(const SystemClipboardLock&) = delete;
    SystemClipboardLock& operator=(const SystemClipboardLock&) = delete;

private:
    int m_fd;
};

/// True when running as root: permission checks always pass then, so tests of
/// read-only behaviour skip themselves.
bool RunningAsRoot();

/// Runs @a work on a thread with a 256 KB stack and waits for it: code that
/// recurses once per token or node overflows it long before the end of a
/// large input.
void RunWithSmallStack(std::function<void()> work);

} // namespace kovel::test
