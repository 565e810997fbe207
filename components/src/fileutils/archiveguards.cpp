#include "fileutils/archiveguards.h"

#include "fileutils/archiveutils.h"
#include "fileutils/fileutils.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/progdlg.h>
#include <wx/wfstream.h>

#include <cstdint>

namespace ArchiveGuards
{

namespace {

bool HasDriveLetter(const wxString& name)
{
    return name.length() >= 2 && name[1] == wxS(':') &&
           ((name[0] >= wxS('a') && name[0] <= wxS('z')) || (name[0] >= wxS('A') && name[0] <= wxS('Z')));
}

} // namespace

bool IsAcceptableEntryName(const wxString& name)
{
    if (name.empty() || name[0] == wxS('/'))
        return false;
    if (name.find(wxS('\\')) != wxString::npos || name.find(wxUniChar(0)) != wxString::npos)
        return false;
    if (HasDriveLetter(name))
        return false;
    // ".." only as a whole component: "Chapter 1..txt" is an ordinary name.
    const wxArrayString parts = wxSplit(name, wxS('/'), 0);
    for (const wxString& part : parts)
    {
        if (part == wxS(".."))
            return false;
    }
    return true;
}

CopyResult CopyEntryBytes(wxInputStream& entry, wxOutputStream& output, wxFileOffset declaredSize,
                          wxFileOffset compressedSize, wxUint64 totalLimit, wxUint64& totalWritten)
{
    char buffer[16384];
    wxUint64 written = 0;
    // A stored size of 0 with content behind it is as suspicious as can be.
    const wxUint64 ratioBase = compressedSize > 0 ? static_cast<wxUint64>(compressedSize) : 1;
    const bool checkRatio =
        compressedSize >= 0 && ratioBase <= UINT64_MAX / ArchiveUtilities::MaxCompressionRatio;
    for (;;)
    {
        entry.Read(buffer, sizeof buffer);
        const size_t count = entry.LastRead();
        if (count > 0)
        {
            written += count;
            totalWritten += count;
            if (totalWritten > totalLimit)
                return CopyResult::TooLarge;
            if (checkRatio && written > ArchiveUtilities::RatioCheckThreshold &&
                written > ratioBase * ArchiveUtilities::MaxCompressionRatio)
                return CopyResult::TooCompressed;
            if (output.Write(buffer, count).LastWrite() != count)
                return CopyResult::WriteFailed;
        }
        if (count < sizeof buffer)
            break;
    }
    // The archive and zlib streams report a clean end (wxSTREAM_EOF) only
    // when the entry's checksum and length matched.
    if (entry.GetLastError() != wxSTREAM_EOF)
        return CopyResult::Damaged;
    if (declaredSize >= 0 && written != static_cast<wxUint64>(declaredSize))
        return CopyResult::Damaged;
    return CopyResult::Ok;
}

CopyResult CopyEntryIntoPlace(wxInputStream& entry, const wxString& target, wxFileOffset declaredSize,
                              wxFileOffset compressedSize, wxUint64 totalLimit, wxUint64& totalWritten)
{
    const wxString temp = FileUtilities::CreateSiblingTempFile(target);
    if (temp.empty())
        return CopyResult::WriteFailed;
    CopyResult result = CopyResult::WriteFailed;
    {
        wxLogNull noLog;
        wxFileOutputStream output(temp);
        if (output.IsOk())
        {
            result = CopyEntryBytes(entry, output, declaredSize, compressedSize, totalLimit, totalWritten);
            if (!output.Close() && result == CopyResult::Ok)
                result = CopyResult::WriteFailed;
        }
    }
    if (result == CopyResult::Ok && wxRename(temp, target) != 0)
        result = CopyResult::WriteFailed;
    if (result != CopyResult::Ok)
        wxRemoveFile(temp);
    return result;
}

wxString DescribeFailure(CopyResult result, const wxString& entryName, const wxString& archive,
                         wxUint64 totalLimit)
{
    switch (result)
    {
    case CopyResult::Damaged:
        if (archive.empty())
            return wxString::Format(_("The archive entry %s is damaged and could not be read."),
                                    entryName);
        return wxString::Format(_("%s in %s is damaged and could not be extracted."), entryName,
                                archive);
    case CopyResult::WriteFailed:
        return wxString::Format(_("Could not write %s."), entryName);
    case CopyResult::TooLarge:
        return wxString::Format(_("%s holds more than %s of content and was not extracted completely."),
                                archive.empty() ? entryName : archive,
                                wxFileName::GetHumanReadableSize(wxULongLong(totalLimit)));
    case CopyResult::TooCompressed:
        if (archive.empty())
            return wxString::Format(
                _("The archive entry %s expands more than %d times its stored size and was not read."),
                entryName, static_cast<int>(ArchiveUtilities::MaxCompressionRatio));
        return wxString::Format(
            _("%s in %s expands more than %d times its stored size and was not extracted."),
            entryName, archive, static_cast<int>(ArchiveUtilities::MaxCompressionRatio));
    case CopyResult::Ok:
        break;
    }
    return wxString();
}

bool ReportProgress(wxProgressDialog* dialog, size_t counter, const wxString& name)
{
    if (!dialog)
        return true;
    return dialog->Update(static_cast<int>(counter), wxString::Format(_("Writing %s"), name));
}

} // namespace ArchiveGuards
