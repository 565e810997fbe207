// The document framework's file helpers: safe writing, block and stream
// copies, 8-bit text in a named encoding, read-only checks, paths and URLs,
// and opening files with other programs.
//
// Where a helper does the same job as a FileUtilities function, it is that
// function under the framework's name: one implementation, one retry-prompt
// policy (FileUtilities::AskToRetry).
#pragma once

#include <wx/stream.h>
#include <wx/string.h>

class WXDLLIMPEXP_FWD_BASE wxFFile;
class WXDLLIMPEXP_FWD_BASE wxFile;
class WXDLLIMPEXP_FWD_BASE wxFileOutputStream;
class WXDLLIMPEXP_FWD_CORE wxWindow;
class dvProject;

// ---------------------------------------------------------------------------
// Temporary files and safe writing
// ---------------------------------------------------------------------------

/// Creates a new empty temporary file named from @a prefix and gives it the
/// mode of @a modelPath, or 0666 less the umask when there is no model.
/// FileUtilities::CreateTempFileName.
wxString dvCreateTempFileName(const wxString& prefix, const wxString& modelPath = wxEmptyString);

/// Opens an output stream on the file, asking "Sorry, could not write to
/// %s.\nTry again?" ("File Saving Problem") while that fails. The caller owns
/// the stream; on false a null is stored.
/// FileUtilities::SafelyCreateFileOutputStream.
bool dvSafelyCreateFileOutputStream(wxFileOutputStream** stream, const wxString& filename,
                                    wxWindow* parent = NULL,
                                    const wxString& message = wxEmptyString,
                                    const wxString& caption = wxEmptyString);

/// The same for a wxFFile opened with mode "w" and a wxFile opened for writing.
bool dvSafelyCreateFile(wxFFile** file, const wxString& filename, wxWindow* parent = NULL,
                        const wxString& message = wxEmptyString,
                        const wxString& caption = wxEmptyString);
bool dvSafelyCreateFile(wxFile** file, const wxString& filename, wxWindow* parent = NULL,
                        const wxString& message = wxEmptyString,
                        const wxString& caption = wxEmptyString);

/// Puts the finished temporary file in place of the target, keeping the old
/// target as @a backupName when @a keepBackup is set. Nothing is deleted
/// before the new content is in place: the target always holds either the old
/// or the new content. Answered No, the temporary file stays and the target is
/// unchanged. FileUtilities::SafelyCopyFile.
bool dvSafelyCopyFile(const wxString& tempFile, const wxString& target,
                      const wxString& backupName, bool keepBackup, wxWindow* parent = NULL);

// ---------------------------------------------------------------------------
// Copies and blocks
// ---------------------------------------------------------------------------

/// Copies exactly @a size bytes in 1024-byte blocks, writing only what was
/// read; false on a short read or a failed write (true for zero bytes).
/// Shares FileUtilities' copy buffer: GUI thread only.
bool dvBufferedCopy(wxInputStream& input, wxOutputStream& output, unsigned long size);

/// Appends the whole file to the stream; false when it cannot be read.
bool dvCopyFileToStream(wxOutputStream& output, const wxString& filename);

/// Creates or replaces the file with @a size bytes of the stream.
bool dvCopyStreamToFile(wxInputStream& input, const wxString& filename, unsigned long size);

/// A new[] block of @a size bytes read from the stream (the caller delete[]s
/// it). Bytes the stream cannot supply are zero.
unsigned char* dvReadBlock(wxInputStream& input, unsigned long size);

/// The same from the start of a file; null when the file cannot be opened.
unsigned char* dvReadBlock(const wxString& filename, unsigned long size);

/// Writes the bytes; the stream's good state afterwards.
bool dvWriteBlock(wxOutputStream& output, unsigned char* block, unsigned long size);

/// Creates or replaces the file with the bytes; false when it cannot be
/// created or written.
bool dvWriteBlock(const wxString& filename, unsigned char* block, unsigned long size);

/// Writes the text as UTF-8: the bytes only, no length and no terminator.
wxOutputStream& operator<<(wxOutputStream& stream, const wxString& text);
/// Writes the number in decimal ("%ld").
wxOutputStream& operator<<(wxOutputStream& stream, long value);
/// Writes the character as one byte ("%c").
wxOutputStream& operator<<(wxOutputStream& stream, char value);

// ---------------------------------------------------------------------------
// Text in a named encoding
// ---------------------------------------------------------------------------

/// Flags of dvDoEncodingConversion and dvReadText.
enum
{
    dvENCODING_NO_FALLBACK_MESSAGE = 1 ///< don't report that a fallback encoding was used
};

/**
    Decodes zero-terminated 8-bit text in the named encoding ("" or "<System>"
    mean UTF-8) into @a result. When that gives nothing, tries a fixed list of
    fallbacks (ISO 8859 parts, UTF-8, KOI8-R, Windows code pages, then the
    current character set) and logs "%s could not be loaded using the
    specified encoding, %s.\n%s was used instead." unless
    dvENCODING_NO_FALLBACK_MESSAGE is set. An encoding name the system does not
    know counts as a failed conversion, never as a silent Latin-1 reading.
    When everything fails, logs "%s could not be loaded using the specified
    encoding, %s." and returns false with @a result empty. A zero @a length
    gives an empty result and true.
*/
bool dvDoEncodingConversion(char* text, int length, const wxString& encoding, wxString& result,
                            const wxString& filename, int flags = 0);

/// Reads the whole file and decodes it with dvDoEncodingConversion; false
/// when the file cannot be read.
bool dvReadText(const wxString& filename, wxString& result, const wxString& encoding,
                int flags = 0);

// ---------------------------------------------------------------------------
// Read-only files
// ---------------------------------------------------------------------------

/// True when the file exists and may not be written. FileUtilities::IsReadOnly.
bool dvIsReadOnly(const wxString& filename);

/// Offers the read-only file to each registered dvModule in registration
/// order; true as soon as one handles it.
bool dvNotifyReadOnly(dvProject* project, const wxString& filename);

// ---------------------------------------------------------------------------
// Paths, applications, extensions
// ---------------------------------------------------------------------------

/// The full native path of a file URL. FileUtilities::URLToNativePath.
wxString dvURLToNativePath(const wxString& url);

/// The file URL of a native path. FileUtilities::NativePathToURL.
wxString dvNativePathToURL(const wxString& path);

/// Shows an HTML file in the user's browser (UIUtilities::ViewHTMLFile).
bool dvViewHTMLFile(const wxString& filename);

/**
    Opens the file with the application associated with its extension. The
    file goes to the program as one argument, never spliced into a command
    string. Without an association shows "Sorry, could not determine what
    application to invoke for extension %s\nYou may need to edit your MIME
    types." ("Application Invocation") and returns false. True when a process
    was started.
*/
bool dvInvokeAppForFile(const wxString& filename);

/// The application's folder at start-up. FileUtilities::FindAppPath.
wxString dvFindAppPath(const wxString& argv0, const wxString& workingFolder,
                       const wxString& envVarName = wxEmptyString,
                       const wxString& appName = wxEmptyString);

/// Cuts the extension and its dot off the name; true when it did. With a
/// non-empty list, only an extension found in the list text is cut.
/// FileUtilities::StripExtension.
bool dvStripExtension(wxString& filename, const wxString& extensions = wxEmptyString);
