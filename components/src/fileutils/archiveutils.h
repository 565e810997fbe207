// Reading and writing zip, tar and gzip archives.
#pragma once

#include <wx/arrstr.h>
#include <wx/stream.h>
#include <wx/string.h>

class wxImage;
class wxProgressDialog;
class wxZipEntry;
class wxZipInputStream;

/// Static functions over the toolkit's archive streams: single entries of a
/// zip, whole zips and tars extracted into a folder, lists of files copied
/// into a folder or written as a zip, gzip files, and images read straight
/// out of an archive.
///
/// Archives come from outside (imported e-books, comic archives, speech
/// archives), so extraction is guarded:
/// - an entry whose name is absolute, holds a ".." component, a drive letter,
///   a backslash or a NUL, or would land outside the target folder (also
///   through a symbolic link already in it) is not written, with a warning;
/// - only regular files are created: no symbolic links, devices or other
///   special files from tar archives;
/// - an entry's bytes are copied as actually read, never as the size it
///   declares; a short read, a checksum mismatch or a size mismatch is an
///   error;
/// - an archive of more than MaxEntries entries, more than
///   MaxTotalUncompressedSize() bytes of content, or an entry over
///   RatioCheckThreshold bytes that expands more than MaxCompressionRatio
///   times is refused with an error.
///
/// Functions that take a progress dialog (which may be null) call its Update
/// with the number of entries or files passed so far and "Writing %s"; a
/// cancelled dialog makes them stop and return false. Entries already written
/// stay in place after a failure. Each file is written beside its place and
/// moved there only when complete, so the one being written when a failure
/// happens never replaces a file of that name that is already there.
class ArchiveUtilities
{
public:
    static constexpr size_t MaxEntries = 10000;
    static constexpr wxUint64 RatioCheckThreshold = 4ull * 1024 * 1024;
    static constexpr wxUint64 MaxCompressionRatio = 200;

    /// The most content an archive of the given size may extract:
    /// min(4 GiB, max(64 MiB, 100 x archive size)).
    static wxUint64 MaxTotalUncompressedSize(wxUint64 archiveSize);

    /// Reads entries from the stream's current position and returns the first
    /// whose internal name equals the name exactly (the caller owns it; the
    /// stream is positioned at its data). Entries before it are consumed and
    /// deleted. Null when the archive ends first.
    static wxZipEntry* FindEntry(wxZipInputStream& stream, const wxString& name);

    /// Copies the entry's bytes into the file (created or replaced once the
    /// whole entry arrived). False, with an error, when the file cannot be
    /// written or the entry is damaged or too large: an existing file of that
    /// name is then left as it was.
    static bool CopyEntryToFile(wxZipInputStream& stream, const wxString& filename,
                                wxZipEntry* entry);

    /// Appends the entry's bytes, decoded as UTF-8, to the text. False when
    /// the entry is damaged.
    static bool CopyEntryToText(wxZipInputStream& stream, wxString& text, wxZipEntry* entry);

    /// Extracts every file entry of the zip into the folder, creating
    /// sub-folders as needed. Folder entries are passed over.
    static bool UnzipTo(const wxString& zipFile, const wxString& folder,
                        wxProgressDialog* dialog = nullptr);

    /// Extracts every regular file of the tar into the folder and gives it the
    /// permission bits (rwx, no set-id bits) stored in the archive.
    static bool UntarTo(const wxString& tarFile, const wxString& folder,
                        wxProgressDialog* dialog = nullptr);

    /// The number of entries in the zip's central directory; 0 when the file
    /// cannot be opened or is not a zip.
    static int GetZipEntryCount(const wxString& zipFile);

    /// Decompresses a zlib or gzip file into the output file, which is
    /// replaced only when the whole input decompressed cleanly. False for a
    /// missing input, an unwritable output, or (with an error) a damaged or
    /// oversized input.
    static bool GUnzipTo(const wxString& compressedFile, const wxString& outputFile);

    /// Loads the first image of the file at a file-system location (which may
    /// name a member of a zip, "file.zip#zip:images/a.png") with the given
    /// wxBitmapType. False when the location does not open or the image does
    /// not load.
    static bool ExtractImage(const wxString& location, wxImage& image, int imageType);

    /// Copies files into the target folder, each keeping its place relative to
    /// the base folder. A file that does not lie under the base folder is
    /// refused with an error (it would land outside the target folder).
    static bool CopyTo(const wxString& baseFolder, const wxArrayString& files,
                       const wxString& targetFolder, wxProgressDialog* dialog = nullptr);

    /// Writes a zip holding files[i] under entryNames[i], in order. Missing
    /// files are skipped silently; a file that cannot be copied logs "Could
    /// not add %s to archive." and makes the result false, though the zip
    /// still holds the others. The zip is written beside its final name and
    /// moved into place, so an old zip survives when the new one cannot be
    /// created.
    static bool CreateZipArchive(const wxString& zipFile, const wxArrayString& files,
                                 const wxArrayString& entryNames);

    /// The sized stream copy of FileUtilities.
    static bool BufferedCopy(wxInputStream& input, wxOutputStream& output, size_t size);
    /// The stream-to-file copy of FileUtilities.
    static bool CopyStreamToFile(wxInputStream& input, const wxString& filename, size_t size);
};
