#include "datautils/appresources.h"

#include "fileutils/fileutils.h"
#include "uiutils/hidpi.h"

#include <wx/buffer.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/fs_arc.h>
#include <wx/fs_mem.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/txtstrm.h>
#include <wx/wfstream.h>

#include <algorithm>
#include <cstring>
#include <memory>

wxIMPLEMENT_CLASS(wxAppResources, wxObject);

bool wxAppResources::sm_archiveHandlerAdded = false;

namespace {

const std::uint64_t kMiB = 1024 * 1024;

// Text from bytes up to the first zero byte: UTF-8, or ISO-8859-1 when the
// bytes are not valid UTF-8 (an empty result is taken as that sign).
wxString DecodeResourceText(const wxMemoryBuffer& data)
{
    const char* bytes = static_cast<const char*>(data.GetData());
    const size_t length = wxAppResources::GetTextLength(data);
    if (length == 0)
        return wxString();

    wxString text = wxString::FromUTF8(bytes, length);
    if (text.empty())
        text = wxString(bytes, wxConvISO8859_1, length);
    return text;
}

// The name of the double-resolution twin of an entry: "@2x" before the
// extension of the last path segment; empty when that segment has none.
wxString GetDoubleResolutionName(const wxString& name)
{
    const int dot = name.Find(wxT('.'), true);
    const int slash = name.Find(wxT('/'), true);
    if (dot == wxNOT_FOUND || dot < slash)
        return wxString();
    return name.Left(dot) + wxT("@2x") + name.Mid(dot);
}

// The picture of the loader's kind made from a decoded image.
void PictureFromImage(const wxImage& image, wxImage& picture)
{
    picture = image;
}

void PictureFromImage(const wxImage& image, wxBitmap& picture)
{
    picture = wxBitmap(image, -1, 1.0);
}

void PictureFromImage(const wxImage& image, wxIcon& picture)
{
    picture.CopyFromBitmap(wxBitmap(image, -1, 1.0));
}

// What every picture loader does once the archive has had its chance: when
// @a result is not valid, the loose file is loaded quietly; then the picture
// is handed over and, when asked, added to the memory file system.
template <class Picture>
bool FinishPicture(Picture& picture, Picture& result, const wxString& name, int bitmapType, bool addToMemoryFS,
                   const wxAppResources::ResourceSource& source)
{
    if (!result.IsOk())
    {
        if (source.onEntryFailed)
            source.onEntryFailed(name);
        const wxString loose = source.findLooseFile(name);
        if (!loose.empty())
        {
            wxLogNull quiet;
            result.LoadFile(loose, static_cast<wxBitmapType>(bitmapType));
        }
    }

    picture = result;
    if (picture.IsOk() && addToMemoryFS)
        wxAppResources::AddToMemoryFS(name, picture, bitmapType);
    return picture.IsOk();
}

template <class Picture>
bool LoadPictureFrom(Picture& picture, const wxString& name, int bitmapType, bool addToMemoryFS,
                     const wxAppResources::ResourceSource& source)
{
    Picture result;
    wxMemoryBuffer data;
    wxImage image;
    if (source.readEntry(name, data) && wxAppResources::DecodeImage(data, bitmapType, image))
        PictureFromImage(image, result);
    return FinishPicture(picture, result, name, bitmapType, addToMemoryFS, source);
}

} // namespace

wxAppResources::wxAppResources() : m_fileSystem(nullptr)
{
}

wxAppResources::~wxAppResources()
{
    delete m_fileSystem;
    m_fileSystem = nullptr;
}

bool wxAppResources::Init(const wxString& appDir, const wxString& archiveFilename)
{
    m_appDir = appDir;
    m_archiveFilename = archiveFilename;

    delete m_fileSystem;
    m_fileSystem = new wxFileSystem;

    EnsureArchiveHandler();
    return true;
}

void wxAppResources::EnsureArchiveHandler()
{
    if (!sm_archiveHandlerAdded)
    {
        wxFileSystem::AddHandler(new wxArchiveFSHandler);
        sm_archiveHandlerAdded = true;
    }
}

wxString wxAppResources::GetAppResourcesFilename() const
{
    if (wxFileName(m_archiveFilename).IsAbsolute())
        return m_archiveFilename;
    return GetFullAppPath(m_archiveFilename);
}

wxString wxAppResources::GetFullAppPath(const wxString& path) const
{
    wxString full = m_appDir;
    if (!full.EndsWith(wxT("/")) && !path.StartsWith(wxT("/")))
        full << wxT("/");
    full << path;
    return full;
}

wxString wxAppResources::GetAppResourcesURL() const
{
    return FileUtilities::NativePathToURL(GetAppResourcesFilename());
}

wxString wxAppResources::GetFullResourceName(const wxString& name) const
{
    return GetAppResourcesURL() + wxT("#zip:") + name;
}

// ----------------------------------------------------------------------------
// Reading rules shared with the application base
// ----------------------------------------------------------------------------

std::uint64_t wxAppResources::GetEntrySizeLimit(const wxString& archivePath)
{
    const wxULongLong size = wxFileName::GetSize(archivePath);
    std::uint64_t archiveSize = 0;
    if (size != wxInvalidSize)
        archiveSize = size.GetValue();
    const std::uint64_t ceiling = 4096 * kMiB;
    if (archiveSize >= ceiling / 100)
        return ceiling;
    return std::max<std::uint64_t>(64 * kMiB, archiveSize * 100);
}

bool wxAppResources::ReadEntry(wxFileSystem& fileSystem, const wxString& url, wxMemoryBuffer& data,
                               std::uint64_t limit)
{
    data.SetDataLen(0);
    bool tooLarge = false;
    {
        // A missing archive or entry, and the zip reader's complaints about a
        // damaged one, are answered by the result alone.
        wxLogNull quiet;
        std::unique_ptr<wxFSFile> file(fileSystem.OpenFile(url));
        if (!file || !file->GetStream())
            return false;
        wxInputStream& input = *file->GetStream();

        // The declared length only sizes the first allocation; what counts is
        // what is actually read.
        const wxFileOffset declared = input.GetLength();
        if (declared > 0)
            data.SetBufSize(static_cast<size_t>(std::min<std::uint64_t>(declared, std::min(limit, 64 * kMiB))) + 1);

        char chunk[64 * 1024];
        for (;;)
        {
            input.Read(chunk, sizeof(chunk));
            const size_t got = input.LastRead();
            if (got > 0)
            {
                if (data.GetDataLen() + got > limit)
                {
                    tooLarge = true;
                    break;
                }
                data.AppendData(chunk, got);
            }
            const wxStreamError error = input.GetLastError();
            if (error == wxSTREAM_EOF)
                break;
            if (error != wxSTREAM_NO_ERROR)
                return false;
            if (got == 0)
                break;
        }
        if (!tooLarge && declared != wxInvalidOffset &&
            static_cast<std::uint64_t>(declared) != data.GetDataLen())
            return false;
    }
    if (tooLarge)
    {
        data.SetDataLen(0);
        wxLogError(_("The resource %s is larger than the limit of %llu bytes."), url,
                   static_cast<unsigned long long>(limit));
        return false;
    }
    return true;
}

bool wxAppResources::ReadLooseFile(const wxString& path, wxMemoryBuffer& data)
{
    data.SetDataLen(0);
    wxLogNull quiet;
    wxFile file;
    if (!file.Open(path))
        return false;
    const wxFileOffset length = file.Length();
    if (length < 0)
        return false;
    if (length == 0)
        return true;
    void* buffer = data.GetWriteBuf(static_cast<size_t>(length));
    if (!buffer)
        return false;
    const ssize_t got = file.Read(buffer, static_cast<size_t>(length));
    if (got != static_cast<ssize_t>(length))
    {
        data.UngetWriteBuf(0);
        return false;
    }
    data.UngetWriteBuf(static_cast<size_t>(got));
    return true;
}

size_t wxAppResources::GetTextLength(const wxMemoryBuffer& data)
{
    const char* bytes = static_cast<const char*>(data.GetData());
    const size_t length = data.GetDataLen();
    if (length == 0 || !bytes)
        return 0;
    if (const void* zero = std::memchr(bytes, 0, length))
        return static_cast<const char*>(zero) - bytes;
    return length;
}

bool wxAppResources::DecodeImage(const wxMemoryBuffer& data, int bitmapType, wxImage& image)
{
    if (data.GetDataLen() == 0)
        return false;
    wxLogNull quiet;
    wxMemoryInputStream input(data.GetData(), data.GetDataLen());
    wxImage decoded;
    if (!decoded.LoadFile(input, static_cast<wxBitmapType>(bitmapType), -1) || !decoded.IsOk())
        return false;
    image = decoded;
    return true;
}

bool wxAppResources::WriteBytesToFile(const wxMemoryBuffer& data, const wxString& path)
{
    wxLogNull quiet;
    wxTempFileOutputStream output(path);
    if (!output.IsOk())
        return false;
    const size_t length = data.GetDataLen();
    if (length > 0)
    {
        output.Write(data.GetData(), length);
        if (output.LastWrite() != length)
        {
            output.Discard();
            return false;
        }
    }
    return output.Commit();
}

// The memory file system complains when a name is added twice. Resources do
// not change while the program runs, so the file already there is kept.
void wxAppResources::AddToMemoryFS(const wxString& name, const wxMemoryBuffer& data)
{
    wxLogNull quiet;
    wxMemoryFSHandler::AddFile(name, data.GetData(), data.GetDataLen());
}

void wxAppResources::AddToMemoryFS(const wxString& name, const wxBitmap& bitmap, int bitmapType)
{
    wxLogNull quiet;
    wxMemoryFSHandler::AddFile(name, bitmap, static_cast<wxBitmapType>(bitmapType));
}

void wxAppResources::AddToMemoryFS(const wxString& name, const wxImage& image, int bitmapType)
{
    wxLogNull quiet;
    wxMemoryFSHandler::AddFile(name, image, static_cast<wxBitmapType>(bitmapType));
}

bool wxAppResources::ReadArchiveEntry(const wxString& name, wxMemoryBuffer& data) const
{
    if (!m_fileSystem)
        return false;
    return ReadEntry(*m_fileSystem, GetFullResourceName(name), data,
                     GetEntrySizeLimit(GetAppResourcesFilename()));
}

wxString wxAppResources::GetExistingLooseFile(const wxString& name) const
{
    const wxString path = GetFullAppPath(name);
    if (wxFileExists(path))
        return path;
    return wxString();
}

// ----------------------------------------------------------------------------
// Loaders
// ----------------------------------------------------------------------------

wxAppResources::ResourceSource wxAppResources::GetResourceSource(bool logBitmapFailure) const
{
    ResourceSource source;
    source.readEntry = [this](const wxString& name, wxMemoryBuffer& data) { return ReadArchiveEntry(name, data); };
    source.findLooseFile = [this](const wxString& name) { return GetExistingLooseFile(name); };
    if (logBitmapFailure)
    {
        source.onEntryFailed = [this](const wxString& name) {
            wxLogError(_("Failed to load bitmap from resources: %s"), GetFullResourceName(name));
        };
    }
    return source;
}

bool wxAppResources::LoadPicture(wxBitmap& bitmap, const wxString& name, int bitmapType, bool addToMemoryFS,
                                 const ResourceSource& source)
{
    return LoadPictureFrom(bitmap, name, bitmapType, addToMemoryFS, source);
}

bool wxAppResources::LoadPicture(wxIcon& icon, const wxString& name, int bitmapType, bool addToMemoryFS,
                                 const ResourceSource& source)
{
    return LoadPictureFrom(icon, name, bitmapType, addToMemoryFS, source);
}

bool wxAppResources::LoadPicture(wxImage& image, const wxString& name, int bitmapType, bool addToMemoryFS,
                                 const ResourceSource& source)
{
    return LoadPictureFrom(image, name, bitmapType, addToMemoryFS, source);
}

bool wxAppResources::ReadResourceBytes(const wxString& name, wxMemoryBuffer& data, const ResourceSource& source)
{
    if (source.readEntry(name, data))
        return true;
    const wxString loose = source.findLooseFile(name);
    return !loose.empty() && ReadLooseFile(loose, data);
}

bool wxAppResources::LoadBitmapResource(wxBitmap& bitmap, const wxString& name, int bitmapType,
                                        bool addToMemoryFS)
{
    return LoadPicture(bitmap, name, bitmapType, addToMemoryFS, GetResourceSource(true));
}

bool wxAppResources::LoadBitmapResourceWithScaling(wxBitmap& bitmap, const wxString& name, int bitmapType,
                                                   double enlargeAbove, bool addToMemoryFS)
{
    wxBitmap result;
    wxMemoryBuffer data;
    wxImage image;

    if (HiDPI::GetBitmapScale() > 1.0)
    {
        const wxString twin = GetDoubleResolutionName(name);
        if (!twin.empty() && ReadArchiveEntry(twin, data) && DecodeImage(data, bitmapType, image))
            result = wxBitmap(image, -1, 2.0);
    }

    if (!result.IsOk() && ReadArchiveEntry(name, data) && DecodeImage(data, bitmapType, image))
    {
        if (HiDPI::GetContentScaleFactorXY() > enlargeAbove)
        {
            const int width = HiDPI::Scale(image.GetWidth());
            const int height = HiDPI::Scale(image.GetHeight());
            if (width > 0 && height > 0)
                image.Rescale(width, height, wxIMAGE_QUALITY_HIGH);
        }
        result = wxBitmap(image, -1, 1.0);
    }

    return FinishPicture(bitmap, result, name, bitmapType, addToMemoryFS, GetResourceSource(true));
}

bool wxAppResources::LoadIconResource(wxIcon& icon, const wxString& name, int bitmapType, bool addToMemoryFS)
{
    return LoadPicture(icon, name, bitmapType, addToMemoryFS, GetResourceSource(false));
}

bool wxAppResources::LoadImageResource(wxImage& image, const wxString& name, int bitmapType, bool addToMemoryFS)
{
    return LoadPicture(image, name, bitmapType, addToMemoryFS, GetResourceSource(false));
}

bool wxAppResources::LoadTextResource(wxString& text, const wxString& name, bool addToMemoryFS)
{
    wxMemoryBuffer data;
    if (!ReadResourceBytes(name, data, GetResourceSource(false)))
        return false;

    // Loose files get the same ISO-8859-1 fallback as entries: a text that is
    // not UTF-8 would otherwise come back empty while reported as read.
    text = DecodeResourceText(data);

    // The bytes go in as they were read: the memory file system's text form
    // keeps only characters up to code 255.
    if (addToMemoryFS)
        AddToMemoryFS(name, data);
    return true;
}

bool wxAppResources::CopyTextResourceToFile(const wxString& name, const wxString& destination)
{
    wxMemoryBuffer data;
    if (!ReadArchiveEntry(name, data))
        return false;
    return WriteBytesToFile(data, destination);
}

bool wxAppResources::GetMemoryTextResource(const wxString& WXUNUSED(name), wxString& WXUNUSED(text))
{
    return false;
}

bool wxAppResources::GetArray(const wxString& name, wxArrayString& array)
{
    array.Clear();
    wxMemoryBuffer data;
    if (!ReadArchiveEntry(name, data))
        return false;

    if (data.GetDataLen() == 0)
        return true;
    wxMemoryInputStream input(data.GetData(), data.GetDataLen());
    wxTextInputStream text(input, wxT(" \t"), wxConvUTF8);
    while (!input.Eof() && input.IsOk())
    {
        const wxString line = text.ReadLine();
        if (!line.empty())
            array.Add(line);
    }
    return true;
}
