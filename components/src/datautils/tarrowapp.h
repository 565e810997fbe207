// The base class of the application object: the application folder and the
// services that depend on it (absolute paths, resources, the log file, help).
#pragma once

#include "datautils/appresources.h"

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/string.h>

class WXDLLIMPEXP_FWD_BASE wxFileSystem;
class WXDLLIMPEXP_FWD_CORE wxHelpControllerBase;
class WXDLLIMPEXP_FWD_CORE wxWindow;

/**
    The application object derives from this class and supplies what only it
    knows: its resource archive, whether tooltips are wanted, and the loading
    and saving of its configuration. It sets the application folder early in
    start-up, before any resource is loaded, and gives the base its help
    controller.

    The resource loaders here are the simple set: they report through their
    result alone and never log. Resources are entries of the archive that
    GetAppResourcesFilename() names, with loose files of the same relative
    name in the application folder as the fallback. wxAppResources is the
    richer loader most windows use.
*/
class TarrowApp : public wxApp
{
public:
    TarrowApp();
    ~TarrowApp() override;

    /// Returns true and does nothing else; the derived application calls it from its own OnInit.
    bool OnInit() override;
    /// Lets the toolkit clean up as its own OnExit does (the global configuration
    /// object is deleted) and returns 0.
    int OnExit() override;

    /// The path of the resource archive.
    virtual wxString GetAppResourcesFilename() const = 0;

    /// Whether tooltips are wanted.
    virtual bool UsingTooltips() const = 0;

    /// Loads a bitmap from the archive entry, else from the loose file.
    virtual bool LoadBitmapResource(wxBitmap& bitmap, const wxString& name, int bitmapType,
                                    bool addToMemoryFS = false);

    /// Loads an image from the archive entry, else from the loose file.
    virtual bool LoadImageResource(wxImage& image, const wxString& name, int bitmapType,
                                   bool addToMemoryFS = false);

    /**
        Reads a text resource one character per byte (the resources read this
        way are 7-bit ASCII), up to the first zero byte. False, with the text
        untouched, when neither the entry nor the loose file exists.
    */
    virtual bool LoadTextResource(wxString& text, const wxString& name, bool addToMemoryFS = false);

    /// Copies the entry's bytes unchanged to the file (archive only).
    virtual bool CopyTextResourceToFile(const wxString& name, const wxString& destination);

    virtual bool LoadConfig() = 0;
    virtual bool SaveConfig() = 0;

    /**
        Makes @a path (relative paths against the application folder) the log
        file, deleting a file of that name so that the run starts an empty log.
        False only when an old log could not be deleted.
    */
    virtual bool StartLogging(const wxString& path);

    /**
        Appends the message and a line feed, as UTF-8, to the log file, which
        is opened and closed for every line. False when logging has not been
        started or the file cannot be written.
    */
    virtual bool Log(const wxString& message);

    /// Asks the help controller to show the section named @a topic; false without one.
    virtual bool ShowHelp(const wxString& topic, wxWindow* window = nullptr);

    /// The file name alone when @a folder is empty, otherwise folder + "/" + file name.
    virtual wxString GetLocalisedResourceFile(const wxString& folder, const wxString& filename) const;

    /// The application folder.
    wxString GetAppDir() const { return m_appDir; }

    /**
        An absolute path unchanged; a relative one joined to the application
        folder with one "/" and normalised ("." and ".." resolved, "~" expanded).
    */
    wxString GetFullAppPath(const wxString& path) const;

    /// True when the display has more than 15 bits of colour; asked once per run.
    bool GetHiColour() const;

    /// Always false; the text is not touched.
    bool GetMemoryTextResource(const wxString& name, wxString& text) const;

    wxHelpControllerBase* GetHelpController() const { return m_helpController; }

    /// Deletes the help controller; the derived application calls it at exit.
    void ClearHelpController();

protected:
    /// Sets the folder against which relative resource and file paths are resolved.
    void SetAppDir(const wxString& appDir) { m_appDir = appDir; }

    /// Takes ownership of the help controller, deleting any previous one.
    void SetHelpController(wxHelpControllerBase* controller);

private:
    // The entry's URL in the resource archive.
    wxString GetResourceURL(const wxString& name) const;
    // Reads the archive entry into @a data.
    bool ReadArchiveEntry(const wxString& name, wxMemoryBuffer& data) const;
    // The loose file of the name when it exists, else empty.
    wxString GetExistingLooseFile(const wxString& name) const;
    // This archive and this folder as the source of the resource loaders.
    wxAppResources::ResourceSource GetResourceSource() const;

    wxString m_appDir;
    wxHelpControllerBase* m_helpController;
    wxFileSystem* m_fileSystem;
    wxString m_logFile;

    wxDECLARE_ABSTRACT_CLASS(TarrowApp);
    wxDECLARE_NO_COPY_CLASS(TarrowApp);
};

/// The running application as a TarrowApp, or null when it is not one.
TarrowApp* GetTarrowApp();
