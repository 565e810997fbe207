// Lock records and the lock files beside project files.

#include "dovet/dvfilelock.h"

#include "datautils/datautils.h"
#include "fileutils/fileutils.h"

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace {

// A lock file holds one empty element with six short attributes. Anything
// much larger is not ours; refusing it keeps a hostile file in a shared
// folder from feeding the XML parser megabytes or deep nesting.
const off_t kMaxLockFileSize = 64 * 1024;

const char* const kRootName = "lock";

// The lock file's bytes: the XML declaration and the "lock" element with its
// attributes in their fixed order. "username" and "systemusername" only when
// set; the others always, also when empty.
bool BuildLockDocument(const wxFileLockInfo& info, wxMemoryOutputStream& out)
{
    wxXmlNode* root = new wxXmlNode(wxXML_ELEMENT_NODE, kRootName);
    root->AddAttribute(wxS("sessionid"), info.GetSessionId());
    if (!info.GetUserName().empty())
        root->AddAttribute(wxS("username"), info.GetUserName());
    if (!info.GetSystemUserName().empty())
        root->AddAttribute(wxS("systemusername"), info.GetSystemUserName());
    root->AddAttribute(wxS("hostname"), info.GetHostName());
    root->AddAttribute(wxS("os"), info.GetOperatingSystem());
    root->AddAttribute(wxS("time"), info.GetTimeOpened());

    wxXmlDocument doc;
    doc.SetVersion(wxS("1.0"));
    doc.SetFileEncoding(wxS("UTF-8"));
    doc.SetRoot(root);
    return doc.Save(out, 2) && out.GetLength() > 0;
}

// Writes every byte to the descriptor, resuming after short writes and
// interruptions, then asks for it to reach the disk.
bool WriteAllAndSync(int fd, const char* data, size_t size)
{
    while (size > 0)
    {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0)
        {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        size -= size_t(written);
    }
    return ::fsync(fd) == 0;
}

// The document's bytes in a buffer of their own.
bool LockBytes(const wxFileLockInfo& info, std::vector<char>& bytes)
{
    wxMemoryOutputStream out;
    if (!BuildLockDocument(info, out))
        return false;
    bytes.resize(out.GetLength());
    return out.CopyTo(bytes.data(), bytes.size()) == bytes.size();
}

} // namespace

// ---------------------------------------------------------------------------
// Names and existence
// ---------------------------------------------------------------------------

wxString wxFileLockInfo::GenerateSessionId()
{
    return DataUtilities::GenerateUUID();
}

wxString wxFileLockInfo::GetLockFilename(const wxString& fileName, const wxString& ext)
{
    return fileName + wxS(".") + ext;
}

bool wxFileLockInfo::HasLock(const wxString& fileName, const wxString& ext)
{
    // Anything at the name counts, also a dangling link or a folder: an
    // exclusive create would fail on it just the same.
    return wxFileName::Exists(GetLockFilename(fileName, ext), wxFILE_EXISTS_ANY);
}

// ---------------------------------------------------------------------------
// Writing
// ---------------------------------------------------------------------------

bool wxFileLockInfo::CreateLock(const wxString& fileName, const wxString& ext)
{
    wxFileLockInfo taken(*this);
    taken.SetSessionId(GenerateSessionId());
    if (!taken.SaveLockExclusive(GetLockFilename(fileName, ext)))
        return false;
    *this = taken;
    return true;
}

bool wxFileLockInfo::SaveLock(const wxString& lockPath) const
{
    std::vector<char> bytes;
    if (!LockBytes(*this, bytes))
        return false;

    // The replacement is written beside the old file and renamed over it, so
    // a reader sees the old lock or the new one, never half of either.
    wxString folder, name, extension;
    wxFileName::SplitPath(lockPath, &folder, &name, &extension);
    if (folder.empty())
        folder = wxS(".");
    if (!extension.empty())
        name += wxS(".") + extension;
    wxString temp;
    {
        wxLogNull noLog;
        temp = FileUtilities::CreateTempFileName(folder + wxS("/.") + name + wxS(".tmp."));
    }
    if (temp.empty())
        return false;

    bool ok = false;
    const int fd = ::open(temp.fn_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd >= 0)
    {
        ok = WriteAllAndSync(fd, bytes.data(), bytes.size());
        ok = (::close(fd) == 0) && ok;
    }
    if (ok)
        ok = ::rename(temp.fn_str(), lockPath.fn_str()) == 0;
    if (!ok)
        ::unlink(temp.fn_str());
    return ok;
}

bool wxFileLockInfo::SaveLockExclusive(const wxString& lockPath) const
{
    std::vector<char> bytes;
    if (!LockBytes(*this, bytes))
        return false;

    // O_EXCL makes existence test and creation one step: when two processes
    // race for the same lock, the kernel lets exactly one create the file.
    const int fd = ::open(lockPath.fn_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    bool ok = WriteAllAndSync(fd, bytes.data(), bytes.size());
    ok = (::close(fd) == 0) && ok;
    if (!ok)
        ::unlink(lockPath.fn_str()); // the file is ours: we just created it
    return ok;
}

bool wxFileLockInfo::SaveLockForFile(const wxString& fileName, const wxString& ext) const
{
    return SaveLock(GetLockFilename(fileName, ext));
}

// ---------------------------------------------------------------------------
// Reading and removing
// ---------------------------------------------------------------------------

bool wxFileLockInfo::LoadLock(const wxString& lockPath)
{
    // Non-blocking, so that a FIFO planted under the lock file's name cannot
    // hang the open; the descriptor is then checked to be a small plain file.
    const int fd = ::open(lockPath.fn_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info;
    std::vector<char> bytes;
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= kMaxLockFileSize;
    if (ok)
    {
        bytes.resize(size_t(info.st_size) + 1);
        size_t got = 0;
        while (got < bytes.size())
        {
            const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                ok = false;
            if (n <= 0)
                break;
            got += size_t(n);
        }
        // A file that grew past the limit since fstat is refused as well.
        ok = ok && got > 0 && off_t(got) <= kMaxLockFileSize;
        bytes.resize(got);
    }
    ::close(fd);
    if (!ok)
        return false;

    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxXmlDocument doc;
    {
        wxLogNull noLog; // the caller reports an unreadable lock in its own words
        if (!doc.Load(in, wxS("UTF-8")))
            return false;
    }
    const wxXmlNode* root = doc.GetRoot();
    if (!root || root->GetType() != wxXML_ELEMENT_NODE || root->GetName() != kRootName)
        return false;

    m_sessionId = root->GetAttribute(wxS("sessionid"), wxEmptyString);
    m_userName = root->GetAttribute(wxS("username"), wxEmptyString);
    m_systemUserName = root->GetAttribute(wxS("systemusername"), wxEmptyString);
    m_hostName = root->GetAttribute(wxS("hostname"), wxEmptyString);
    m_operatingSystem = root->GetAttribute(wxS("os"), wxEmptyString);
    m_timeOpened = root->GetAttribute(wxS("time"), wxEmptyString);
    return true;
}

bool wxFileLockInfo::LoadLockForFile(const wxString& fileName, const wxString& ext)
{
    return LoadLock(GetLockFilename(fileName, ext));
}

bool wxFileLockInfo::RemoveLock(const wxString& lockPath) const
{
    return ::unlink(lockPath.fn_str()) == 0;
}

bool wxFileLockInfo::RemoveLockForFile(const wxString& fileName, const wxString& ext) const
{
    return RemoveLock(GetLockFilename(fileName, ext));
}
