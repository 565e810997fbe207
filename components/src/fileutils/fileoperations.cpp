// Copying, moving, comparing and appending files; modes and access checks;
// stream copies. Replacements are written beside their target and renamed
// over it, so a failure never costs the old file.
#include "fileutils/fileutils.h"

#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/file.h>
#include <wx/log.h>
#include <wx/utils.h>
#include <wx/wfstream.h>

#include <cstring>

#include <sys/stat.h>
#include <sys/types.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

// Restores the process umask on every exit of CopyFile.
class UmaskSetter
{
public:
    explicit UmaskSetter(mode_t mask) : m_previous(umask(mask)) {}
    ~UmaskSetter() { umask(m_previous); }

private:
    mode_t m_previous;
};

mode_t CurrentUmask()
{
    const mode_t mask = umask(0777);
    umask(mask);
    return mask;
}

// Copies @a size bytes (all when @a sized is false) in 1024-byte blocks,
// writing only what was read.
bool CopyStreamBlocks(wxInputStream& input, wxOutputStream& output, bool sized, wxULongLong_t size)
{
    char buffer[1024];
    if (!sized)
    {
        if (input.Eof())
            return true;
        for (;;)
        {
            input.Read(buffer, sizeof buffer);
            const size_t got = input.LastRead();
            if (got > 0 && output.Write(buffer, got).LastWrite() != got)
                return false;
            if (got == 0 || !input.IsOk())
                break;
        }
        return input.GetLastError() != wxSTREAM_READ_ERROR;
    }

    while (size > 0)
    {
        const size_t wanted = size < sizeof buffer ? size_t(size) : sizeof buffer;
        size_t got = 0;
        while (got < wanted)
        {
            input.Read(buffer + got, wanted - got);
            if (input.LastRead() == 0)
                break;
            got += input.LastRead();
        }
        if (got > 0 && output.Write(buffer, got).LastWrite() != got)
            return false;
        if (got < wanted)
            return false; // the input ended or failed early
        size -= got;
    }
    return true;
}

// Keeps @a file's current bytes as @a backupName: made under a temporary name
// beside the backup and renamed over an older one only when complete.
bool MakeBackup(const wxString& file, const wxString& backupName)
{
    const wxString temp = FileUtilities::CreateSiblingTempFile(backupName);
    if (temp.empty())
        return false;
    wxLogNull noLog;
    // A hard link keeps the old bytes without copying them: the file itself
    // is only ever replaced by a rename, never rewritten in place. Where links
    // are not possible (another file system), a copy.
    const int copyFlags = FileUtilities::CopyFile_Overwrite | FileUtilities::CopyFile_IgnorePermissions;
    const bool made = ((wxRemoveFile(temp) && link(file.fn_str(), temp.fn_str()) == 0) ||
                       FileUtilities::CopyFile(file, temp, copyFlags)) &&
                      wxRename(temp, backupName) == 0;
    if (!made)
        wxRemoveFile(temp);
    return made;
}

} // namespace

// ---------------------------------------------------------------------------
// Writing beside a file and renaming over it (also for the text-file and
// archive functions)
// ---------------------------------------------------------------------------

wxString FileUtilities::CreateSiblingTempFile(const wxString& target)
{
    wxString folder, name, extension;
    wxFileName::SplitPath(target, &folder, &name, &extension);
    if (folder.empty())
        folder = wxS(".");
    wxString fullName = name;
    if (!extension.empty())
        fullName += wxS(".") + extension;
    // The trailing dot keeps the toolkit from taking ".tmp" as an extension
    // to drop; six unique characters follow it.
    wxLogNull noLog;
    return CreateTempFileName(folder + wxS("/.") + fullName + wxS(".tmp."), target);
}

bool FileUtilities::CopyIntoPlace(const wxString& source, const wxString& target)
{
    const wxString temp = CreateSiblingTempFile(target);
    if (temp.empty())
        return false;
    bool ok;
    {
        wxLogNull noLog;
        ok = CopyFile(source, temp, CopyFile_Overwrite | CopyFile_IgnorePermissions) &&
             wxRename(temp, target) == 0;
    }
    if (!ok)
        wxRemoveFile(temp);
    return ok;
}

// ---------------------------------------------------------------------------
// Copying, moving, comparing
// ---------------------------------------------------------------------------

bool FileUtilities::FilesEqual(const wxString& fileA, const wxString& fileB)
{
    wxLogNull noLog;
    wxFile a, b;
    if (!a.Open(fileA) || !b.Open(fileB))
        return false;
    if (a.Length() != b.Length())
        return false;

    char blockA[1024], blockB[1024];
    for (;;)
    {
        const ssize_t readA = a.Read(blockA, sizeof blockA);
        const ssize_t readB = b.Read(blockB, sizeof blockB);
        if (readA == wxInvalidOffset || readB == wxInvalidOffset || readA != readB)
            return false;
        if (readA == 0)
            return true;
        if (memcmp(blockA, blockB, size_t(readA)) != 0)
            return false;
    }
}

bool FileUtilities::CopyFile(const wxString& source, const wxString& target, int flags)
{
    const bool overwrite = (flags & CopyFile_Overwrite) != 0;
    const bool tolerant = (flags & CopyFile_IgnorePermissions) != 0;

    struct stat sourceStat;
    const bool haveMode = stat(source.fn_str(), &sourceStat) == 0;
    if (!haveMode && !tolerant)
    {
        wxLogSysError(_("Impossible to get permissions for file '%s'"), source);
        return false;
    }

    wxFile in;
    if (!in.Open(source))
        return false;

    if (wxFileName::Exists(target, wxFILE_EXISTS_REGULAR | wxFILE_EXISTS_SYMLINK))
    {
        if (!overwrite || !wxRemoveFile(target))
        {
            wxLogSysError(_("Impossible to overwrite the file '%s'"), target);
            return false;
        }
    }

    {
        UmaskSetter noMask(0);
        wxFile out;
        const int perms = haveMode ? int(sourceStat.st_mode & 0777) : 0666;
        if (!out.Create(target, overwrite, perms))
            return false;

        char buffer[4096];
        for (;;)
        {
            const ssize_t count = in.Read(buffer, sizeof buffer);
            if (count == wxInvalidOffset)
                return false;
            if (count == 0)
                break;
            if (out.Write(buffer, size_t(count)) != size_t(count))
                return false;
        }
        in.Close();
        // Write errors such as a full disk may only show when closing.
        if (!out.Close())
            return false;
    }

    if (haveMode && chmod(target.fn_str(), sourceStat.st_mode & 07777) != 0 && !tolerant)
    {
        wxLogSysError(_("Impossible to set permissions for the file '%s'"), target);
        return false;
    }
    return true;
}

bool FileUtilities::RenameOrCopyFile(const wxString& source, const wxString& target)
{
    // rename(2) replaces an existing target in one step; the target is never
    // deleted beforehand, so a failed move leaves it as it was.
    if (wxRename(source, target) == 0)
        return true;
    if (CopyIntoPlace(source, target))
    {
        wxRemoveFile(source);
        return true;
    }
    wxLogError(_("Could not rename %s to %s."), source, target);
    return false;
}

bool FileUtilities::AppendFile(const wxString& source, const wxString& destination)
{
    // Appending a file to itself would read its own output for ever.
    struct stat sourceStat, destinationStat;
    if (stat(source.fn_str(), &sourceStat) == 0 && stat(destination.fn_str(), &destinationStat) == 0 &&
        sourceStat.st_dev == destinationStat.st_dev && sourceStat.st_ino == destinationStat.st_ino)
        return false;

    wxFFile out(destination, wxS("ab"));
    wxFFile in(source, wxS("rb"));
    if (!out.IsOpened() || !in.IsOpened())
        return false;
    if (!out.SeekEnd())
        return false;

    char buffer[4096];
    for (;;)
    {
        const size_t count = in.Read(buffer, sizeof buffer);
        if (in.Error())
            return false;
        if (count > 0 && out.Write(buffer, count) != count)
            return false;
        if (count == 0 || in.Eof())
            break;
    }
    return out.Close();
}

bool FileUtilities::SafelyCopyFile(const wxString& source, const wxString& target,
                                   const wxString& backupName, bool keepBackup, wxWindow* parent)
{
    const bool backUp = keepBackup && !backupName.empty() && wxFileName::FileExists(target);
    if (backUp && !MakeBackup(target, backupName) &&
        !AskToProceed(wxString::Format(_("Could not keep the old %s as %s.\nSave without a backup?"), target,
                                       backupName),
                      _("File Saving"), parent))
        return false;

    // Another file system (a source in the temporary folder) cannot take the
    // rename: copy beside the target, then rename.
    while (wxRename(source, target) != 0)
    {
        if (CopyIntoPlace(source, target))
        {
            wxRemoveFile(source);
            break;
        }
        if (!AskToRetry(wxString::Format(_("Sorry, could not write to %s.\nTry again?"), target),
                        _("File Saving"), parent))
            return false;
    }

    // A backup of an older version would pass for the one just replaced.
    // (When a wanted backup failed, the older one is all there is: it stays.)
    if (!backUp && !backupName.empty() &&
        wxFileName::Exists(backupName, wxFILE_EXISTS_REGULAR | wxFILE_EXISTS_SYMLINK))
        wxRemoveFile(backupName);
    return true;
}

// ---------------------------------------------------------------------------
// Permissions and access
// ---------------------------------------------------------------------------

int FileUtilities::GetFileMode(const wxString& path)
{
    struct stat st;
    if (!path.empty() && stat(path.fn_str(), &st) == 0)
        return int(st.st_mode);
    return int(0666 & ~CurrentUmask());
}

bool FileUtilities::Chmod(const wxString& path, int mode, bool readCurrentMode)
{
    // Callers making a program executable ask for the current mode to be
    // read first; the mode applied is always the one given.
    if (readCurrentMode)
        (void)GetFileMode(path);
    if (chmod(path.fn_str(), mode_t(mode & 0xFFFF)) != 0)
    {
        wxLogSysError(_("Failed to set file permission for %s"), path);
        return false;
    }
    return true;
}

bool FileUtilities::FindAndChmod(const wxString& folder, const wxString& fileName, int mode,
                                 bool readCurrentMode)
{
    wxArrayString files;
    {
        wxLogNull noLog;
        if (!wxDir::Exists(folder))
            return false;
        wxDir::GetAllFiles(folder, &files, wxEmptyString,
                           wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN | wxDIR_NO_FOLLOW);
    }
    bool changedAny = false;
    for (const wxString& file : files)
    {
        if (wxFileName(file).GetFullName() != fileName || !wxFileName::FileExists(file))
            continue;
        if (Chmod(file, mode, readCurrentMode))
            changedAny = true;
    }
    return changedAny;
}

bool FileUtilities::IsReadOnly(const wxString& file)
{
    return !file.empty() && access(file.fn_str(), F_OK) == 0 && access(file.fn_str(), W_OK) != 0;
}

bool FileUtilities::IsDirReadOnly(const wxString& folder)
{
    return wxDir::Exists(folder) && access(folder.fn_str(), W_OK) != 0;
}

bool FileUtilities::CanWriteTo(const wxString& folder)
{
    if (!wxDir::Exists(folder))
        return false;
    wxLogNull noLog;
    // A new, uniquely named probe: a file the user already has is never touched.
    wxFFile probe;
    const wxString probeName = wxFileName::CreateTempFileName(folder + wxS("/.kovel-write-test."), &probe);
    if (probeName.empty())
        return false;
    const bool ok = probe.IsOpened() && probe.Write("x", 1) == 1 && probe.Flush();
    probe.Close();
    wxRemoveFile(probeName);
    return ok;
}

bool FileUtilities::GetExtendedAttribute(const wxString& path, const wxString& attributeName,
                                         wxString& value)
{
    char buffer[255];
    const ssize_t count = getxattr(path.utf8_str(), attributeName.utf8_str(), buffer, sizeof buffer);
    if (count < 0)
        return false;
    value = wxString::FromUTF8(buffer, size_t(count));
    return true;
}

// ---------------------------------------------------------------------------
// Stream copies
// ---------------------------------------------------------------------------

bool FileUtilities::BufferedCopy(wxInputStream& input, wxOutputStream& output, size_t size)
{
    return CopyStreamBlocks(input, output, true, size);
}

bool FileUtilities::BufferedCopy2(wxInputStream& input, wxOutputStream& output, wxLongLong size)
{
    if (size < 0)
        return false;
    return CopyStreamBlocks(input, output, true, static_cast<wxULongLong_t>(size.GetValue()));
}

bool FileUtilities::BufferedCopy(wxInputStream& input, wxOutputStream& output)
{
    return CopyStreamBlocks(input, output, false, 0);
}

bool FileUtilities::CopyFileToStream(wxOutputStream& output, const wxString& filename)
{
    wxLogNull noLog;
    wxFileInputStream input(filename);
    if (!input.IsOk())
        return false;
    const wxFileOffset length = input.GetLength();
    if (length == wxInvalidOffset)
        return false;
    return BufferedCopy2(input, output, wxLongLong(length));
}

bool FileUtilities::CopyStreamToFile(wxInputStream& input, const wxString& filename, size_t size)
{
    return CopyStreamToFile2(input, filename, wxLongLong(static_cast<wxLongLong_t>(size)));
}

bool FileUtilities::CopyStreamToFile2(wxInputStream& input, const wxString& filename, wxLongLong size)
{
    wxFileOutputStream output(filename);
    if (!output.IsOk())
        return false;
    const bool copied = BufferedCopy2(input, output, size);
    return output.Close() && copied;
}
