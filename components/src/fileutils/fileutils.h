// FileUtilities: the careful file, folder, path, URL and text-file functions
// that the rest of Kovel uses instead of calling the toolkit directly.
#pragma once

#include <wx/arrstr.h>
#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/longlong.h>
#include <wx/string.h>

#include <functional>

class WXDLLIMPEXP_FWD_BASE wxFFile;
class WXDLLIMPEXP_FWD_BASE wxFile;
class WXDLLIMPEXP_FWD_BASE wxFileOutputStream;
class WXDLLIMPEXP_FWD_BASE wxInputStream;
class WXDLLIMPEXP_FWD_BASE wxMBConv;
class WXDLLIMPEXP_FWD_BASE wxOutputStream;
class WXDLLIMPEXP_FWD_CORE wxWindow;

/**
    Static file helpers. Nothing here throws: failures give false, an empty
    string or -1, and messages meant for the user go to wxLogError.

    Everything runs on the GUI thread; the retry prompt is modal.
*/
class FileUtilities
{
public:
    // ------------------------------------------------------------------
    // Retry prompts
    // ------------------------------------------------------------------

    /**
        Decides one prompt: returns true for Yes (try again, or go ahead),
        false for No. @a message is already formatted (e.g. "Could not save /x/a.html.\nTry again?"),
        @a caption is the box's title, @a parent may be null.
    */
    typedef std::function<bool(const wxString& message, const wxString& caption, wxWindow* parent)>
        RetryPromptHandler;

    /**
        The one place where every "...\nTry again?" prompt of the file helpers
        is decided. Call it after a failed attempt, and retry while it returns true:

        @code
        while (!TryToWrite(name))
            if (!FileUtilities::AskToRetry(wxString::Format(_("Could not save %s.\nTry again?"), name),
                                           _("File Save Problem"), parent))
                return false;
        @endcode

        How the answer is found, first rule that applies:
        - quiet mode is on (SetQuietMode): the answer is No;
        - a handler is installed (SetRetryPromptHandler): its answer;
        - a GUI application with a window to show the box over (@a parent, or
          else the application's top window): a Yes/No question box
          (wxYES_NO | wxICON_QUESTION) with @a message and @a caption; only
          No gives up, any other answer retries;
        - otherwise (console, tests, no window yet): No.

        When the answer is No and no person saw the question in the box, the
        failure is logged with wxLogError: the message up to its last line
        break (so "Could not save %s." without the question), or the whole
        message when it has none. A person who answered No in the box has
        already read it and gets no second message.
    */
    static bool AskToRetry(const wxString& message, const wxString& caption, wxWindow* parent = NULL);

    /**
        The same seam for a question whose Yes goes ahead in a lesser way
        ("Could not keep the old %s as %s.\nSave without a backup?"): returns
        true to go ahead, false to give up. Quiet mode and nobody to ask
        answer Yes; a handler or a person in the question box answer as for
        AskToRetry. When no person saw the question, its failure text (the
        message up to its last line break) is logged: as a warning when the
        answer is Yes, as an error when it is No.
    */
    static bool AskToProceed(const wxString& message, const wxString& caption, wxWindow* parent = NULL);

    /**
        Installs the handler that answers the prompts of AskToRetry and
        AskToProceed (true is Yes) instead of the question box (tests; a
        batch run that wants its own policy). An empty handler restores the
        default. Returns the previous handler, so that a caller can put it
        back.
    */
    static RetryPromptHandler SetRetryPromptHandler(const RetryPromptHandler& handler);

    /**
        Quiet (batch) mode: while on, every prompt answers at once, whatever
        handler is installed: AskToRetry No, AskToProceed Yes (each logs the
        failure). Returns the previous setting.
    */
    static bool SetQuietMode(bool quiet);
    static bool IsQuietMode();

    // ------------------------------------------------------------------
    // File and folder operations (fileoperations.cpp)
    // ------------------------------------------------------------------

    /// Flags of CopyFile.
    enum
    {
        CopyFile_Overwrite = 1,           ///< replace an existing target
        CopyFile_IgnorePermissions = 2    ///< unreadable source mode or failed chmod is no error
    };

    /// True when both files open and hold the same bytes.
    static bool FilesEqual(const wxString& fileA, const wxString& fileB);

    /// Copies bytes and permissions. A failed copy may leave a partial target.
    static bool CopyFile(const wxString& source, const wxString& target, int flags = 3);

    /// Moves a file: renames it, or copies it into place and deletes the source.
    /// An existing target is replaced only once the new one is complete.
    static bool RenameOrCopyFile(const wxString& source, const wxString& target);

    /// Appends the bytes of @a source to the end of @a destination.
    static bool AppendFile(const wxString& source, const wxString& destination);

    /**
        Puts @a source (a finished file, usually a temporary one) in place of
        @a target. With @a keepBackup the old target is kept as @a backupName:
        the backup is made under a temporary name and renamed over an existing
        @a backupName, so that one is replaced only by a complete new backup.
        When no backup can be made, asks "Could not keep the old %s as
        %s.\nSave without a backup?" ("File Saving") through AskToProceed; on
        No returns false and changes nothing. Without a backup to keep, a
        stale @a backupName is deleted once the target is replaced.
        The target is replaced in one rename, so it always holds either the
        old or the new content. When it cannot be put in place, asks "Sorry,
        could not write to %s.\nTry again?" ("File Saving") through
        AskToRetry; on No returns false, the source stays where it is and the
        target is unchanged.
    */
    static bool SafelyCopyFile(const wxString& source, const wxString& target,
                               const wxString& backupName, bool keepBackup,
                               wxWindow* parent = NULL);

    /// A new, empty, uniquely named hidden file in @a target's folder, with
    /// @a target's mode (or a new file's): where a replacement is written
    /// before it is renamed over the target. Empty when it cannot be made.
    static wxString CreateSiblingTempFile(const wxString& target);

    /// Creates the folder and every missing parent (slashes and backslashes separate).
    static bool MkDirRecursively(const wxString& folder);

    /// Deletes a folder tree's non-hidden entries, then the folder (which stays
    /// when hidden entries remain). Symbolic links, @a folder itself included,
    /// are removed as links, never followed. False only when the folder cannot
    /// be opened.
    static bool RemoveDirRecursively(const wxString& folder);

    /// Copies files matching @a wildcard; with wxDIR_DIRS in @a flags, recurses.
    /// Symbolic links to folders are not followed.
    static bool CopyDir(const wxString& sourceFolder, const wxString& targetFolder,
                        bool skipExisting = false, const wxString& wildcard = wxS("*"),
                        int flags = wxDIR_FILES | wxDIR_DIRS);

    /// Copies a whole tree (non-hidden entries), stopping at the first failure;
    /// the reason goes to @a errorMessage when given. Symbolic links to folders are skipped.
    static bool RecursiveCopy(const wxString& sourceFolder, const wxString& targetFolder,
                              wxString* errorMessage = NULL);

    /// Appends the names of @a folder's non-hidden sub-folders matching @a fileSpec.
    static bool GetSubFolders(const wxString& folder, wxArrayString& names,
                              const wxString& fileSpec = wxEmptyString);

    /// True when a folder or a file of that name exists.
    static bool DirExists(const wxString& path);

    /// Shows the folder in the desktop's file manager (xdg-open, not waited for).
    /// The path is passed as one argument, never through a shell. Always true.
    static bool ExploreFolder(const wxString& folder);

    /// The file's mode word, or 0666 less the umask when there is no such file.
    static int GetFileMode(const wxString& path);

    /// Sets the mode; logs "Failed to set file permission for %s" on failure.
    /// @a readCurrentMode: the current mode is read first; the mode applied is @a mode.
    static bool Chmod(const wxString& path, int mode, bool readCurrentMode = false);

    /// Chmod on every file named @a fileName anywhere under @a folder (hidden
    /// ones included). True when at least one succeeded.
    static bool FindAndChmod(const wxString& folder, const wxString& fileName, int mode,
                             bool readCurrentMode = false);

    /// True when the file exists and may not be written.
    static bool IsReadOnly(const wxString& file);

    /// True when the folder exists and may not be written.
    static bool IsDirReadOnly(const wxString& folder);

    /// True when a new file can be created, written and flushed in @a folder.
    /// Probes with a new, uniquely named file and removes only that file.
    static bool CanWriteTo(const wxString& folder);

    /// Reads an extended attribute (up to 255 bytes, as UTF-8).
    static bool GetExtendedAttribute(const wxString& path, const wxString& attributeName,
                                     wxString& value);

    /**
        Creating output files with a retry prompt. Each loops: create the object;
        when usable, store it in @a *stream / @a *file and return true (the caller
        owns it). Otherwise delete it, store NULL and ask @a message (formatted
        with the file name; default "Sorry, could not write to %s.\nTry again?")
        with @a caption (default "File Saving Problem") through AskToRetry.
    */
    static bool SafelyCreateFileOutputStream(wxFileOutputStream** stream, const wxString& filename,
                                             wxWindow* parent = NULL,
                                             const wxString& message = wxEmptyString,
                                             const wxString& caption = wxEmptyString);
    static bool SafelyCreateFile(wxFFile** file, const wxString& filename, wxWindow* parent = NULL,
                                 const wxString& message = wxEmptyString,
                                 const wxString& caption = wxEmptyString);
    static bool SafelyCreateFile(wxFile** file, const wxString& filename, wxWindow* parent = NULL,
                                 const wxString& message = wxEmptyString,
                                 const wxString& caption = wxEmptyString);

    /**
        Stream copies in 1024-byte blocks. The sized forms copy exactly @a size
        bytes, writing only what was actually read: a short read or a failed
        write returns false (a size of 0 returns true). The unsized form copies
        until the input's end; false on a read error or a failed write.
    */
    static bool BufferedCopy(wxInputStream& input, wxOutputStream& output, size_t size);
    static bool BufferedCopy2(wxInputStream& input, wxOutputStream& output, wxLongLong size);
    static bool BufferedCopy(wxInputStream& input, wxOutputStream& output);

    /// Appends the whole file to the stream.
    static bool CopyFileToStream(wxOutputStream& output, const wxString& filename);

    /// Creates or replaces the file with @a size bytes from the stream.
    static bool CopyStreamToFile(wxInputStream& input, const wxString& filename, size_t size);
    static bool CopyStreamToFile2(wxInputStream& input, const wxString& filename, wxLongLong size);

    // ------------------------------------------------------------------
    // Paths, file names and URLs (filepaths.cpp)
    // ------------------------------------------------------------------

    /// wxFileName::SplitPath; an extension holding '"', ' ' or '-' comes back empty.
    static bool SplitPath(const wxString& fullPath, wxString* folder, wxString* name,
                          wxString* extension, wxPathFormat format = wxPATH_NATIVE);

    /// first + separator + second, the separator added only when neither side has one.
    static wxString AppendPaths(const wxString& first, const wxString& second,
                                const wxString& separator = wxS("/"));

    /// Removes one final slash or backslash.
    static bool RemoveTrailingSeparator(wxString& path);

    /// True when the text holds '*' or '?'.
    static bool IsWild(const wxString& text);

    /// The extension of the file name, without the dot, as written.
    static wxString GetExtension(const wxString& filename);

    /// The file's extension equals @a extension, ignoring case.
    static bool HasExtension(const wxString& filename, const wxString& extension);

    /**
        Cuts the extension and its dot off @a filename; true when it did.
        With a non-empty @a extensions list, only an extension that occurs in
        the list text (a substring test: "htm" is in "html;xhtml") is cut.
    */
    static bool StripExtension(wxString& filename, const wxString& extensions = wxEmptyString);

    /// Makes the extension @a extension unless it is already (lower-cased) that.
    static void EnsureExtension(wxString& filename, const wxString& extension);

    /// "/x", "C:\x" and "C:x" are absolute; "" and "x/y" are not.
    static bool IsAbsolutePath(const wxString& path);

    /// Backslashes become '/'; a relative path is put under @a baseFolder.
    static wxString MakeAbsolute(const wxString& path, const wxString& baseFolder);

    /// The part of @a path below @a baseFolder (a plain prefix test), else the path.
    static wxString MakeRelative(const wxString& path, const wxString& baseFolder);

    /// @a path relative to @a baseFolder, going up with ".." where needed.
    static bool MakeRelativeTo(const wxString& path, const wxString& baseFolder, wxString& result);

    /**
        Turns any text into a file name that is valid everywhere. Codes 0-31
        and the characters no platform allows become '_' or go; the result is
        never empty, "." or "..".
    */
    static wxString MakeValidFilename(const wxString& text, bool allowSpaces = false,
                                      bool allowDots = true, bool keepNonASCII = false);

    /// The 9 characters of wxFileName::GetForbiddenChars(wxPATH_DOS), then codes 1-31.
    static wxString GetForbiddenFilenameCharacters();
    static bool ContainsForbiddenFilenameCharacters(const wxString& text);

    /**
        Creates a new empty file with a unique name starting with @a prefix (in
        the temporary folder unless @a prefix holds a folder) and gives it the
        mode of @a fileToImitate, or 0666 less the umask. Empty on failure.
    */
    static wxString CreateTempFileName(const wxString& prefix,
                                       const wxString& fileToImitate = wxEmptyString);

    /// Splits a command line into arguments (quotes, backslash escapes; "" is an empty argument).
    static wxArrayString SplitCommand(const wxString& command);

    /// The first file of that name in the folders of PATH; empty when none.
    static wxString FindInPath(const wxString& filename);

    /// The application's folder at start-up (the environment variable, the program's
    /// own folder, the current folder, then PATH); empty when not found.
    static wxString FindAppPath(const wxString& programPath, const wxString& currentFolder,
                                const wxString& envVarName, const wxString& appName);

    /// file: URL -> full native path, and back (the toolkit's file-system conversions).
    static wxString URLToNativePath(const wxString& url);
    static wxString NativePathToURL(const wxString& path);

    /// Percent decoding into UTF-8 (Latin-1 fallback); empty for a malformed escape.
    static wxString UnescapeURI(const wxString& text);

    /// Lenient decoding of "%XX" escapes in links, one character per escape.
    static wxString ConvertFromPercentEncoding(const wxString& text);

    /// Splits at the last '#' (not one that ends "&#"); true when there is an anchor.
    static bool SplitURLAnchor(const wxString& url, wxString& address, wxString& anchor);

    // ------------------------------------------------------------------
    // Text files and encodings (textfiles.cpp)
    // ------------------------------------------------------------------

    /// Line ends of a file written by WriteText.
    enum TextFileType
    {
        TextFileType_None = 0,    ///< text written unchanged
        TextFileType_Native = 1,  ///< the platform's; resolves to Unix
        TextFileType_Unix = 2,    ///< LF
        TextFileType_DOS = 3      ///< CR LF
    };

    /// Flags of WriteText.
    enum
    {
        WriteText_UTF8Mark = 1    ///< start a UTF-8 file with EF BB BF
    };

    /**
        Writes @a text to @a filename in @a charset ("" or "<System>" mean UTF-8).
        The text goes to a temporary file beside the target, which takes the
        target's mode (or a new file's), and is renamed over the target: a
        failure never leaves a half-written file or loses the old one, and no
        temporary file is left behind. On failure asks "Could not save %s.\nTry
        again?" ("File Save Problem") through AskToRetry.
    */
    static bool WriteText(const wxString& filename, const wxString& text, wxWindow* parent = NULL,
                          const wxString& charset = wxEmptyString,
                          TextFileType type = TextFileType_None, int flags = 0);

    static TextFileType ResolveTextFileType(TextFileType type);
    static void ApplyTextFileType(wxString& text, TextFileType type);

    /// The file's lines, each followed by '\n'; empty when unreadable or unconvertible.
    static wxString LoadTextFileIntoString(const wxString& filename, const wxMBConv& conv);

    /// The charset declared ("encoding=" or "charset=") in the first 1000 bytes, or empty.
    static wxString FindHtmlEncoding(const wxString& filename);

    /// The "<!DOCTYPE ...>" declaration in the first 1000 bytes, or empty.
    static wxString FindDocType(const wxString& filename);

    static bool FileHasUTF8Mark(const wxString& filename);

    /// "UTF-8", "UTF-16", "ISO8859-2" or empty.
    static wxString GuessEncoding(const wxString& filename);

    static bool IsUTF8(const wxString& filename);

    /// Text holding UTF-8 bytes one per character, decoded; else the text unchanged.
    static wxString TryConvertFromUTF8(const wxString& text);

    /// Rewrites the file from one charset to another (safely, through a temporary file).
    static bool ConvertEncoding(const wxString& filename, const wxMBConv& from, const wxMBConv& to);

    /// Re-indents an XML file by 2 per level (safely, through a temporary file).
    static bool TidyXML(const wxString& filename);

    /// Writes a C array holding the input's bytes.
    static bool ConvertFileToCData(const wxString& inputFile, const wxString& outputFile,
                                   bool makeConst, bool zeroTerminate);

private:
    FileUtilities() = delete;

    /// Copies @a source to a sibling temporary file of @a target and renames
    /// that over @a target: the target holds the old or the new bytes, never
    /// a mixture, and no temporary file is left behind.
    static bool CopyIntoPlace(const wxString& source, const wxString& target);
};
