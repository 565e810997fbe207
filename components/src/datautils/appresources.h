// The application's resource archive: pictures, icons, HTML pages, texts and
// lists read out of a zip archive by entry name, with loose files in the
// application folder as the fallback.
#pragma once

#include <wx/arrstr.h>
#include <wx/bitmap.h>
#include <wx/icon.h>
#include <wx/image.h>
#include <wx/object.h>
#include <wx/string.h>

#include <cstdint>
#include <functional>

class WXDLLIMPEXP_FWD_BASE wxFileSystem;
class WXDLLIMPEXP_FWD_BASE wxInputStream;
class WXDLLIMPEXP_FWD_BASE wxMemoryBuffer;

/**
    Reads entries of a resource archive by their relative names, for example
    "Resources/splash.png". Each entry is addressed through the toolkit's file
    system as the archive's file URL, "#zip:" and the entry name; when the
    archive lacks the entry (or does not exist, or the entry does not decode),
    the file of the same relative name in the application folder is used.

    Loaders can put what they loaded into the toolkit's memory file system, so
    that HTML can show it as "memory:" followed by the entry name.

    Nothing is held open between calls; each object has its own file system.
*/
class wxAppResources : public wxObject
{
public:
    wxAppResources();
    ~wxAppResources() override;

    wxAppResources(const wxAppResources&) = delete;
    wxAppResources& operator=(const wxAppResources&) = delete;

    /**
        Sets the application folder and the archive's path (absolute, or
        relative to that folder) and prepares the object's file system. The
        first call in the process registers the toolkit's archive handler.
        Always true.
    */
    bool Init(const wxString& appDir, const wxString& archiveFilename);

    /// The archive's absolute path.
    wxString GetAppResourcesFilename() const;

    /// The folder, one "/" when neither side has one, and the path; no normalising.
    wxString GetFullAppPath(const wxString& path) const;

    /// The archive's file URL; HTML addresses entries by appending "#zip:" and the name.
    wxString GetAppResourcesURL() const;

    /// The URL of an entry: the archive's file URL, "#zip:" and the name as it is.
    wxString GetFullResourceName(const wxString& name) const;

    const wxString& GetAppDir() const { return m_appDir; }
    const wxString& GetArchiveFilename() const { return m_archiveFilename; }

    /**
        Loads a bitmap (scale factor 1.0). When the archive gives nothing
        usable, logs "Failed to load bitmap from resources: %s" and tries the
        loose file. True when the bitmap is valid.
    */
    virtual bool LoadBitmapResource(wxBitmap& bitmap, const wxString& name, int bitmapType,
                                    bool addToMemoryFS = false);

    /**
        As LoadBitmapResource, for high-resolution screens: with a bitmap scale
        above 1.0, the entry's "@2x" twin (before the extension) is preferred
        and made with scale factor 2.0; otherwise the normal entry is enlarged
        when the content scale factor exceeds @a enlargeAbove. Loose files are
        loaded as they are.
    */
    virtual bool LoadBitmapResourceWithScaling(wxBitmap& bitmap, const wxString& name, int bitmapType,
                                               double enlargeAbove, bool addToMemoryFS = false);

    /// Loads an icon from the entry or the loose file; logs nothing.
    virtual bool LoadIconResource(wxIcon& icon, const wxString& name, int bitmapType,
                                  bool addToMemoryFS = false);

    /// Loads an image from the entry or the loose file; logs nothing.
    virtual bool LoadImageResource(wxImage& image, const wxString& name, int bitmapType,
                                   bool addToMemoryFS = false);

    /**
        Reads a text up to its first zero byte: from the entry as UTF-8, or as
        ISO-8859-1 when the bytes are not UTF-8; else from the loose file the
        same way. False, with the text untouched, when neither exists.
    */
    virtual bool LoadTextResource(wxString& text, const wxString& name, bool addToMemoryFS = false);

    /**
        Copies the entry's bytes unchanged to @a destination (archive only).
        The file is replaced only once all bytes were read and written; a
        missing or damaged entry leaves it alone and gives false.
    */
    virtual bool CopyTextResourceToFile(const wxString& name, const wxString& destination);

    /// Always false; the text is not touched.
    virtual bool GetMemoryTextResource(const wxString& name, wxString& text);

    /**
        Reads the entry (archive only) as UTF-8 lines ended by LF, CR LF or CR,
        appending every line that is not empty, unchanged. The array is emptied
        first; false for a missing entry.
    */
    virtual bool GetArray(const wxString& name, wxArrayString& array);

    // Reading rules shared with the application base.

    /// Registers the toolkit's archive handler with the file system once per process.
    static void EnsureArchiveHandler();

    /**
        Opens @a url through @a fileSystem and reads the whole entry into
        @a data. Only the bytes actually read count: a read error (such as a
        CRC mismatch), a length that differs from the declared one, or more
        than @a limit bytes give false. Opens quietly: a missing archive or
        entry is no error message.
    */
    static bool ReadEntry(wxFileSystem& fileSystem, const wxString& url, wxMemoryBuffer& data,
                          std::uint64_t limit);

    /// Reads the whole file into @a data; false when it cannot be read.
    static bool ReadLooseFile(const wxString& path, wxMemoryBuffer& data);

    /// The most an entry of the archive may hold when read into memory:
    /// 100 times the archive's size, at least 64 MiB and at most 4 GiB.
    static std::uint64_t GetEntrySizeLimit(const wxString& archivePath);

    /// The number of bytes before the first zero byte; all of them when there is none.
    static size_t GetTextLength(const wxMemoryBuffer& data);

    /// Decodes an image from bytes without the toolkit's own error messages.
    static bool DecodeImage(const wxMemoryBuffer& data, int bitmapType, wxImage& image);

    /// Writes the bytes to a temporary file beside @a path and renames it into place.
    static bool WriteBytesToFile(const wxMemoryBuffer& data, const wxString& path);

    /// Adds bytes to the memory file system, keeping an existing file of that name.
    static void AddToMemoryFS(const wxString& name, const wxMemoryBuffer& data);
    static void AddToMemoryFS(const wxString& name, const wxBitmap& bitmap, int bitmapType);
    static void AddToMemoryFS(const wxString& name, const wxImage& image, int bitmapType);

    /// Where a loader finds a resource: an archive entry, else a loose file.
    struct ResourceSource
    {
        /// Reads the entry's bytes; false when the archive has no usable entry.
        std::function<bool(const wxString& name, wxMemoryBuffer& data)> readEntry;
        /// The loose file of the name when it exists, else empty.
        std::function<wxString(const wxString& name)> findLooseFile;
        /// Called when a picture's entry gave nothing usable, before the loose
        /// file is tried; may be left empty.
        std::function<void(const wxString& name)> onEntryFailed;
    };

    /**
        Loads a picture: the entry's bytes decoded as @a bitmapType (bitmaps
        with scale factor 1.0), else the loose file, loaded quietly. A valid
        picture is added to the memory file system when @a addToMemoryFS is
        set. True when the picture is valid.
    */
    static bool LoadPicture(wxBitmap& bitmap, const wxString& name, int bitmapType, bool addToMemoryFS,
                            const ResourceSource& source);
    static bool LoadPicture(wxIcon& icon, const wxString& name, int bitmapType, bool addToMemoryFS,
                            const ResourceSource& source);
    static bool LoadPicture(wxImage& image, const wxString& name, int bitmapType, bool addToMemoryFS,
                            const ResourceSource& source);

    /// Reads the entry's bytes, else the loose file's; false when neither can be read.
    static bool ReadResourceBytes(const wxString& name, wxMemoryBuffer& data, const ResourceSource& source);

private:
    // Reads the entry of this archive into @a data.
    bool ReadArchiveEntry(const wxString& name, wxMemoryBuffer& data) const;
    // The loose file of the entry name when it exists, else empty.
    wxString GetExistingLooseFile(const wxString& name) const;
    // This archive and this folder as a source; bitmap loaders log a failed entry.
    ResourceSource GetResourceSource(bool logBitmapFailure) const;

    wxString m_appDir;
    wxString m_archiveFilename;
    wxFileSystem* m_fileSystem;

    // Whether the archive handler is registered with the toolkit's file system.
    static bool sm_archiveHandlerAdded;

    wxDECLARE_CLASS(wxAppResources);
};
