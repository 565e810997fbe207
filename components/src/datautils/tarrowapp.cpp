#include "datautils/tarrowapp.h"

#include "datautils/appresources.h"
#include "fileutils/fileutils.h"

#include <wx/buffer.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/gdicmn.h>
#include <wx/helpbase.h>
#include <wx/log.h>

wxIMPLEMENT_ABSTRACT_CLASS(TarrowApp, wxApp);

namespace {

// One character per byte, up to the first zero byte. ISO-8859-1 gives every
// byte the character of the same code, as ASCII does for 7-bit text, without
// the toolkit's assertion on bytes above 127.
wxString BytesToText(const wxMemoryBuffer& data)
{
    const size_t length = wxAppResources::GetTextLength(data);
    if (length == 0)
        return wxString();
    return wxString(static_cast<const char*>(data.GetData()), wxConvISO8859_1, length);
}

} // namespace

TarrowApp::TarrowApp() : m_helpController(nullptr), m_fileSystem(new wxFileSystem)
{
}

TarrowApp::~TarrowApp()
{
    delete m_fileSystem;
}

bool TarrowApp::OnInit()
{
    return true;
}

int TarrowApp::OnExit()
{
    wxApp::OnExit();
    return 0;
}

wxString TarrowApp::GetFullAppPath(const wxString& path) const
{
    if (wxIsAbsolutePath(path))
        return path;

    wxString joined = m_appDir;
    if (!joined.EndsWith(wxT("/")) && !path.StartsWith(wxT("/")))
        joined << wxT("/");
    joined << path;

    wxFileName name(joined);
    name.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_TILDE | wxPATH_NORM_ABSOLUTE);
    return name.GetFullPath();
}

wxString TarrowApp::GetLocalisedResourceFile(const wxString& folder, const wxString& filename) const
{
    if (folder.empty())
        return filename;
    return folder + wxT("/") + filename;
}

bool TarrowApp::GetHiColour() const
{
    static int depth = -1;
    if (depth < 0)
        depth = wxDisplayDepth();
    return depth > 15;
}

bool TarrowApp::GetMemoryTextResource(const wxString& WXUNUSED(name), wxString& WXUNUSED(text)) const
{
    return false;
}

// ----------------------------------------------------------------------------
// Resources
// ----------------------------------------------------------------------------

wxString TarrowApp::GetResourceURL(const wxString& name) const
{
    return FileUtilities::NativePathToURL(GetAppResourcesFilename()) + wxT("#zip:") + name;
}

bool TarrowApp::ReadArchiveEntry(const wxString& name, wxMemoryBuffer& data) const
{
    // The application object normally registered the handler already, when it
    // set up its wxAppResources; resources must not depend on that order.
    wxAppResources::EnsureArchiveHandler();
    return wxAppResources::ReadEntry(*m_fileSystem, GetResourceURL(name), data,
                                     wxAppResources::GetEntrySizeLimit(GetAppResourcesFilename()));
}

wxString TarrowApp::GetExistingLooseFile(const wxString& name) const
{
    const wxString path = GetFullAppPath(name);
    if (wxFileExists(path))
        return path;
    return wxString();
}

wxAppResources::ResourceSource TarrowApp::GetResourceSource() const
{
    // These loaders report through their result alone: no onEntryFailed.
    wxAppResources::ResourceSource source;
    source.readEntry = [this](const wxString& name, wxMemoryBuffer& data) { return ReadArchiveEntry(name, data); };
    source.findLooseFile = [this](const wxString& name) { return GetExistingLooseFile(name); };
    return source;
}

bool TarrowApp::LoadBitmapResource(wxBitmap& bitmap, const wxString& name, int bitmapType, bool addToMemoryFS)
{
    return wxAppResources::LoadPicture(bitmap, name, bitmapType, addToMemoryFS, GetResourceSource());
}

bool TarrowApp::LoadImageResource(wxImage& image, const wxString& name, int bitmapType, bool addToMemoryFS)
{
    return wxAppResources::LoadPicture(image, name, bitmapType, addToMemoryFS, GetResourceSource());
}

bool TarrowApp::LoadTextResource(wxString& text, const wxString& name, bool addToMemoryFS)
{
    wxMemoryBuffer data;
    if (!wxAppResources::ReadResourceBytes(name, data, GetResourceSource()))
        return false;

    text = BytesToText(data);
    if (addToMemoryFS)
        wxAppResources::AddToMemoryFS(name, data);
    return true;
}

bool TarrowApp::CopyTextResourceToFile(const wxString& name, const wxString& destination)
{
    wxMemoryBuffer data;
    if (!ReadArchiveEntry(name, data))
        return false;
    return wxAppResources::WriteBytesToFile(data, destination);
}

// ----------------------------------------------------------------------------
// Log file
// ----------------------------------------------------------------------------

bool TarrowApp::StartLogging(const wxString& path)
{
    m_logFile = wxIsAbsolutePath(path) ? path : GetFullAppPath(path);
    if (wxFileExists(m_logFile))
    {
        wxLogNull quiet;
        return wxRemoveFile(m_logFile);
    }
    return true;
}

bool TarrowApp::Log(const wxString& message)
{
    if (m_logFile.empty())
        return false;

    // Opened and closed for every line, so each line is on disk at once and
    // nothing stays open between calls. The text is UTF-8 whatever the locale.
    wxLogNull quiet;
    wxFFile file(m_logFile, wxT("a"));
    if (!file.IsOpened())
        return false;
    const wxScopedCharBuffer utf8 = message.utf8_str();
    bool ok = file.Write(utf8.data(), utf8.length()) == utf8.length();
    ok = file.Write("\n", 1) == 1 && ok;
    return file.Close() && ok;
}

// ----------------------------------------------------------------------------
// Help
// ----------------------------------------------------------------------------

bool TarrowApp::ShowHelp(const wxString& topic, wxWindow* WXUNUSED(window))
{
    if (!m_helpController)
        return false;
    return m_helpController->DisplaySection(topic);
}

void TarrowApp::SetHelpController(wxHelpControllerBase* controller)
{
    if (controller != m_helpController)
        delete m_helpController;
    m_helpController = controller;
}

void TarrowApp::ClearHelpController()
{
    delete m_helpController;
    m_helpController = nullptr;
}

TarrowApp* GetTarrowApp()
{
    // wxDynamicCast casts down before it checks the class, which the
    // undefined-behaviour sanitizer rightly reports; dynamic_cast checks first.
    return dynamic_cast<TarrowApp*>(wxAppConsole::GetInstance());
}
