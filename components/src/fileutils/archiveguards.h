// What every archive function checks: which entry names may be written, and
// how an entry's bytes are copied within the limits. Internal to fileutils.
#pragma once

#include <wx/stream.h>
#include <wx/string.h>

class wxProgressDialog;

namespace ArchiveGuards
{

/// Whether an entry name may be extracted at all: not empty, not absolute, no
/// ".." component, no drive letter, backslash or NUL.
bool IsAcceptableEntryName(const wxString& name);

enum class CopyResult
{
    Ok,
    Damaged,       ///< short read, checksum or size mismatch
    WriteFailed,
    TooLarge,      ///< beyond the archive's total content limit
    TooCompressed  ///< an entry that expands far beyond its stored size
};

/**
    Copies an entry as its bytes actually arrive, whatever size it declares,
    adding them to @a totalWritten. A clean end of the entry, and a declared
    size (when >= 0) equal to what arrived, are required for Ok.
    @a compressedSize < 0 means the format stores entries uncompressed.
*/
CopyResult CopyEntryBytes(wxInputStream& entry, wxOutputStream& output, wxFileOffset declaredSize,
                          wxFileOffset compressedSize, wxUint64 totalLimit, wxUint64& totalWritten);

/**
    CopyEntryBytes into a new file beside @a target, renamed over @a target
    only when the whole entry arrived: a damaged or oversized entry never
    costs a file of that name that is already there, and no temporary file
    stays behind. WriteFailed also when the file cannot be made or renamed.
*/
CopyResult CopyEntryIntoPlace(wxInputStream& entry, const wxString& target, wxFileOffset declaredSize,
                              wxFileOffset compressedSize, wxUint64 totalLimit, wxUint64& totalWritten);

/// The message for a failed copy. @a archive may be empty when the caller
/// has only a stream.
wxString DescribeFailure(CopyResult result, const wxString& entryName, const wxString& archive,
                         wxUint64 totalLimit);

/// Update(counter, "Writing <name>") on the dialog when there is one; false
/// when the user cancelled.
bool ReportProgress(wxProgressDialog* dialog, size_t counter, const wxString& name);

} // namespace ArchiveGuards
