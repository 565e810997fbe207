// Extracting whole zip and tar archives into a folder, with the guards that
// archives from outside need.
#include "fileutils/archiveutils.h"

#include "fileutils/archiveguards.h"
#include "fileutils/fileutils.h"

#include <wx/file.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/tarstrm.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <sys/stat.h>

#include <cstring>
#include <memory>
#include <string>

using namespace ArchiveGuards;

namespace {

// The toolkit's readers turn "/x" into "x" before we see it, so an absolute
// name is only visible in the archive's own bytes: the local header of a zip
// entry, the header block before a tar entry's data. Empty when it cannot be
// read; the checks on the toolkit's name still apply then.
wxString RawZipName(wxFile& archive, wxFileOffset headerOffset)
{
    unsigned char header[30];
    if (headerOffset < 0 || archive.Seek(headerOffset) == wxInvalidOffset ||
        archive.Read(header, sizeof header) != static_cast<ssize_t>(sizeof header) ||
        memcmp(header, "PK\x03\x04", 4) != 0)
        return wxString();
    const size_t nameLength = header[26] | (header[27] << 8);
    std::string name(nameLength, '\0');
    if (nameLength == 0 || archive.Read(&name[0], nameLength) != static_cast<ssize_t>(nameLength))
        return wxString();
    return wxString::From8BitData(name.data(), name.size());
}

wxString RawTarName(wxFile& archive, wxFileOffset dataOffset)
{
    char header[512];
    if (dataOffset < 512 || archive.Seek(dataOffset - 512) == wxInvalidOffset ||
        archive.Read(header, sizeof header) != static_cast<ssize_t>(sizeof header))
        return wxString();
    const std::string name(header, strnlen(header, 100));
    std::string prefix;
    if (memcmp(header + 257, "ustar\0", 6) == 0) // POSIX: a name may continue in the prefix field
        prefix.assign(header + 345, strnlen(header + 345, 155));
    return wxString::From8BitData(prefix.empty() ? name.data() : prefix.data(),
                                  prefix.empty() ? name.size() : prefix.size());
}

bool IsSymlink(const wxString& path)
{
    struct stat st;
    return lstat(path.fn_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

// Whether writing the (already checked) relative name below the folder stays
// inside it: no part of the way, nor the file itself, may be a symbolic link
// that is already there, since following it could lead anywhere.
bool StaysInsideFolder(const wxString& folder, const wxString& relativeName)
{
    const wxArrayString parts = wxSplit(relativeName, wxS('/'), 0);
    wxString path = folder;
    for (const wxString& part : parts)
    {
        if (part.empty() || part == wxS("."))
            continue;
        path += wxS("/") + part;
        if (IsSymlink(path))
            return false;
        if (!wxFileName::Exists(path))
            break; // everything below is new and made by us
    }
    return true;
}

enum class ArchiveKind
{
    Zip,
    Tar
};

bool ExtractArchive(ArchiveKind kind, const wxString& archivePath, const wxString& folder,
                    wxProgressDialog* dialog)
{
    // Reported after the toolkit's own messages about the archive are silenced.
    wxString failure;
    wxArrayString refused;
    bool ok = true;
    {
        wxLogNull noLog;
        wxFileInputStream file(archivePath);
        wxFile rawFile(archivePath);
        if (!file.IsOk() || !rawFile.IsOpened())
            return false;
        const wxFileOffset archiveSize = file.GetLength();
        const wxUint64 totalLimit = ArchiveUtilities::MaxTotalUncompressedSize(
            archiveSize > 0 ? static_cast<wxUint64>(archiveSize) : 0);
        wxUint64 totalWritten = 0;

        std::unique_ptr<wxArchiveInputStream> archive;
        if (kind == ArchiveKind::Zip)
        {
            auto zip = std::make_unique<wxZipInputStream>(file, wxConvUTF8);
            // Refuse an oversized archive before writing anything.
            if (zip->GetTotalEntries() > static_cast<int>(ArchiveUtilities::MaxEntries))
            {
                failure = wxString::Format(_("%s has more than %d entries and was not extracted."),
                                           archivePath, static_cast<int>(ArchiveUtilities::MaxEntries));
                ok = false;
            }
            archive = std::move(zip);
        }
        else
        {
            archive = std::make_unique<wxTarInputStream>(file);
        }

        size_t counter = 0;
        while (ok)
        {
            std::unique_ptr<wxArchiveEntry> entry(archive->GetNextEntry());
            if (!entry)
            {
                if (archive->GetLastError() != wxSTREAM_EOF)
                {
                    failure = wxString::Format(_("%s is damaged and could not be extracted completely."),
                                               archivePath);
                    ok = false;
                }
                break;
            }
            if (++counter > ArchiveUtilities::MaxEntries)
            {
                failure = wxString::Format(_("%s has more than %d entries and was not extracted completely."),
                                           archivePath, static_cast<int>(ArchiveUtilities::MaxEntries));
                ok = false;
                break;
            }
            const size_t passed = counter - 1;

            // Only plain files are written: folders come with their files, and
            // links, devices and the like are never created.
            if (entry->IsDir())
                continue;
            wxFileOffset compressedSize = -1;
            wxString rawName;
            if (kind == ArchiveKind::Tar)
            {
                const int type = static_cast<wxTarEntry*>(entry.get())->GetTypeFlag();
                if (type != wxTAR_REGTYPE)
                    continue;
                rawName = RawTarName(rawFile, entry->GetOffset());
            }
            else
            {
                compressedSize = static_cast<wxZipEntry*>(entry.get())->GetCompressedSize();
                rawName = RawZipName(rawFile, entry->GetOffset());
            }

            const wxString name = entry->GetInternalName();
            if (!ReportProgress(dialog, passed, name))
            {
                ok = false;
                break;
            }
            if (!IsAcceptableEntryName(name) || (!rawName.empty() && rawName[0] == wxS('/')) ||
                !StaysInsideFolder(folder, name))
            {
                refused.push_back(rawName.empty() ? name : rawName);
                continue;
            }

            const wxString target = folder + wxS("/") + name;
            const wxString targetFolder = wxPathOnly(target);
            if (!wxFileName::DirExists(targetFolder) && !FileUtilities::MkDirRecursively(targetFolder))
            {
                failure = wxString::Format(_("Could not create folder %s"), targetFolder);
                ok = false;
                break;
            }

            const CopyResult result = CopyEntryIntoPlace(*archive, target, entry->GetSize(), compressedSize,
                                                         totalLimit, totalWritten);
            if (result != CopyResult::Ok)
            {
                failure = DescribeFailure(result, result == CopyResult::WriteFailed ? target : name,
                                          archivePath, totalLimit);
                ok = false;
                break;
            }
            if (kind == ArchiveKind::Tar)
            {
                // Permission bits only: set-id bits from a foreign archive are dropped.
                const int mode = static_cast<wxTarEntry*>(entry.get())->GetMode() & 0777;
                FileUtilities::Chmod(target, mode, false);
            }
        }
    }
    for (const wxString& name : refused)
        wxLogWarning(_("%s in %s was not extracted: its name would place it outside the folder."),
                     name, archivePath);
    if (!failure.empty())
        wxLogError(wxS("%s"), failure);
    return ok;
}

} // namespace

bool ArchiveUtilities::UnzipTo(const wxString& zipFile, const wxString& folder, wxProgressDialog* dialog)
{
    return ExtractArchive(ArchiveKind::Zip, zipFile, folder, dialog);
}

bool ArchiveUtilities::UntarTo(const wxString& tarFile, const wxString& folder, wxProgressDialog* dialog)
{
    return ExtractArchive(ArchiveKind::Tar, tarFile, folder, dialog);
}
