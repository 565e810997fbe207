// Single zip entries, gzip files, images inside archives, copies of file
// lists and writing zips. Extracting whole archives: archiveextract.cpp.
#include "fileutils/archiveutils.h"

#include "fileutils/archiveguards.h"
#include "fileutils/fileutils.h"

#include <wx/file.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/fs_arc.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/sstream.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>
#include <wx/zstream.h>

#include <algorithm>
#include <memory>

using namespace ArchiveGuards;

namespace {

// The single-entry functions don't know the archive's size: the ratio check
// and the 4 GiB ceiling bound what one entry may produce.
const wxUint64 SingleEntryLimit = 4ull * 1024 * 1024 * 1024;

} // namespace

wxUint64 ArchiveUtilities::MaxTotalUncompressedSize(wxUint64 archiveSize)
{
    const wxUint64 floor = 64ull * 1024 * 1024;
    const wxUint64 ceiling = 4ull * 1024 * 1024 * 1024;
    const wxUint64 scaled = archiveSize > ceiling / 100 ? ceiling : archiveSize * 100;
    return std::min(ceiling, std::max(floor, scaled));
}

wxZipEntry* ArchiveUtilities::FindEntry(wxZipInputStream& stream, const wxString& name)
{
    for (;;)
    {
        wxZipEntry* entry = stream.GetNextEntry();
        if (!entry)
            return NULL;
        if (entry->GetInternalName() == name)
            return entry;
        delete entry;
    }
}

bool ArchiveUtilities::CopyEntryToFile(wxZipInputStream& stream, const wxString& filename,
                                       wxZipEntry* entry)
{
    wxCHECK_MSG(entry, false, "no zip entry");
    if (!stream.OpenEntry(*entry))
        return false;

    wxUint64 written = 0;
    const CopyResult result = CopyEntryIntoPlace(stream, filename, entry->GetSize(), entry->GetCompressedSize(),
                                                 SingleEntryLimit, written);
    if (result == CopyResult::Ok)
        return true;
    wxLogError(wxS("%s"), DescribeFailure(result, result == CopyResult::WriteFailed ? filename : entry->GetInternalName(),
                                          wxEmptyString, SingleEntryLimit));
    return false;
}

bool ArchiveUtilities::CopyEntryToText(wxZipInputStream& stream, wxString& text, wxZipEntry* entry)
{
    wxCHECK_MSG(entry, false, "no zip entry");
    if (!stream.OpenEntry(*entry))
        return false;

    const size_t originalLength = text.length();
    CopyResult result;
    {
        wxStringOutputStream output(&text, wxConvUTF8);
        wxUint64 written = 0;
        wxLogNull noLog;
        result = CopyEntryBytes(stream, output, entry->GetSize(), entry->GetCompressedSize(),
                                SingleEntryLimit, written);
    }
    if (result == CopyResult::Ok)
        return true;
    text.Truncate(originalLength);
    wxLogError(wxS("%s"), DescribeFailure(result, entry->GetInternalName(), wxEmptyString, SingleEntryLimit));
    return false;
}

int ArchiveUtilities::GetZipEntryCount(const wxString& zipFile)
{
    wxLogNull noLog;
    wxFileInputStream file(zipFile);
    if (!file.IsOk())
        return 0;
    wxZipInputStream zip(file, wxConvUTF8);
    return std::max(0, zip.GetTotalEntries());
}

bool ArchiveUtilities::GUnzipTo(const wxString& compressedFile, const wxString& outputFile)
{
    wxString failure;
    bool ok = false;
    {
        wxLogNull noLog;
        wxFileInputStream file(compressedFile);
        if (!file.IsOk())
            return false;
        const wxFileOffset archiveSize = file.GetLength();
        const wxUint64 totalLimit =
            MaxTotalUncompressedSize(archiveSize > 0 ? static_cast<wxUint64>(archiveSize) : 0);

        // Decompress beside the output and move it into place only when the
        // whole input was good: a damaged input never replaces a good output.
        wxTempFileOutputStream output(outputFile);
        if (!output.IsOk())
            return false;
        wxZlibInputStream zlib(file, wxZLIB_AUTO);
        wxUint64 written = 0;
        CopyResult result = CopyEntryBytes(zlib, output, wxInvalidOffset, archiveSize, totalLimit, written);
        if (result == CopyResult::Ok && !output.Commit())
            result = CopyResult::WriteFailed;
        if (result != CopyResult::Ok)
        {
            output.Discard();
            failure = result == CopyResult::Damaged
                          ? wxString::Format(_("%s is damaged and could not be decompressed."),
                                             compressedFile)
                          : DescribeFailure(result, outputFile, compressedFile, totalLimit);
        }
        ok = (result == CopyResult::Ok);
    }
    if (!failure.empty())
        wxLogError(wxS("%s"), failure);
    return ok;
}

bool ArchiveUtilities::ExtractImage(const wxString& location, wxImage& image, int imageType)
{
    static bool archiveHandlerChecked = false;
    if (!archiveHandlerChecked)
    {
        if (!wxFileSystem::HasHandlerForPath(wxS("file.zip#zip:entry")))
            wxFileSystem::AddHandler(new wxArchiveFSHandler);
        archiveHandlerChecked = true;
    }

    wxLogNull noLog;
    wxFileSystem fileSystem;
    std::unique_ptr<wxFSFile> file(fileSystem.OpenFile(location, wxFS_READ | wxFS_SEEKABLE));
    if (!file || !file->GetStream())
        return false;
    return image.LoadFile(*file->GetStream(), static_cast<wxBitmapType>(imageType)) && image.IsOk();
}

bool ArchiveUtilities::CopyTo(const wxString& baseFolder, const wxArrayString& files,
                              const wxString& targetFolder, wxProgressDialog* dialog)
{
    for (size_t i = 0; i < files.size(); ++i)
    {
        wxFileName relative(files[i]);
        const bool madeRelative = relative.MakeRelativeTo(baseFolder, wxPATH_NATIVE);
        const wxString relativePath = relative.GetFullPath(wxPATH_NATIVE);
        // A file outside the base would be written outside the target folder
        // (and could even be copied over itself).
        if (!madeRelative || relative.IsAbsolute() || !IsAcceptableEntryName(relativePath))
        {
            wxLogError(_("%s is not inside %s and was not copied."), files[i], baseFolder);
            return false;
        }
        if (!ReportProgress(dialog, i, relativePath))
            return false;

        const wxString target = targetFolder + wxS("/") + relativePath;
        const wxString folder = wxPathOnly(target);
        if (!wxFileName::DirExists(folder) && !FileUtilities::MkDirRecursively(folder))
            return false;
        if (!wxCopyFile(files[i], target, true))
            return false;
    }
    return true;
}

bool ArchiveUtilities::CreateZipArchive(const wxString& zipFile, const wxArrayString& files,
                                        const wxArrayString& entryNames)
{
    wxCHECK_MSG(files.size() == entryNames.size(), false, "one entry name per file");

    wxTempFileOutputStream file(zipFile);
    if (!file.IsOk())
        return false;

    bool allCopied = true;
    wxZipOutputStream zip(file, -1, wxConvUTF8);
    for (size_t i = 0; i < files.size(); ++i)
    {
        if (!wxFileName::FileExists(files[i]))
            continue;
        // An unreadable file gets no (empty) entry at all.
        bool copied = wxFile::Access(files[i], wxFile::read) &&
                      zip.PutNextEntry(entryNames[i], wxDateTime::Now(), wxInvalidOffset);
        if (copied)
        {
            wxLogNull noLog;
            copied = FileUtilities::CopyFileToStream(zip, files[i]);
        }
        if (!copied)
        {
            wxLogError(_("Could not add %s to archive."), files[i]);
            allCopied = false;
        }
    }
    if (!zip.Close() || !file.Commit())
    {
        file.Discard();
        return false;
    }
    return allCopied;
}

bool ArchiveUtilities::BufferedCopy(wxInputStream& input, wxOutputStream& output, size_t size)
{
    return FileUtilities::BufferedCopy(input, output, size);
}

bool ArchiveUtilities::CopyStreamToFile(wxInputStream& input, const wxString& filename, size_t size)
{
    return FileUtilities::CopyStreamToFile(input, filename, size);
}
