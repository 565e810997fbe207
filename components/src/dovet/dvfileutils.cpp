#include "dovet/dvfileutils.h"

#include "dovet/dvmodule.h"
#include "fileutils/fileutils.h"
#include "uiutils/uiutilities.h"

#include <wx/app.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/mimetype.h>
#include <wx/msgdlg.h>
#include <wx/strconv.h>
#include <wx/utils.h>
#include <wx/wfstream.h>

#include <climits>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

// ---------------------------------------------------------------------------
// Temporary files and safe writing: the FileUtilities functions
// ---------------------------------------------------------------------------

wxString dvCreateTempFileName(const wxString& prefix, const wxString& modelPath)
{
    return FileUtilities::CreateTempFileName(prefix, modelPath);
}

bool dvSafelyCreateFileOutputStream(wxFileOutputStream** stream, const wxString& filename,
                                    wxWindow* parent, const wxString& message,
                                    const wxString& caption)
{
    return FileUtilities::SafelyCreateFileOutputStream(stream, filename, parent, message, caption);
}

bool dvSafelyCreateFile(wxFFile** file, const wxString& filename, wxWindow* parent,
                        const wxString& message, const wxString& caption)
{
    return FileUtilities::SafelyCreateFile(file, filename, parent, message, caption);
}

bool dvSafelyCreateFile(wxFile** file, const wxString& filename, wxWindow* parent,
                        const wxString& message, const wxString& caption)
{
    return FileUtilities::SafelyCreateFile(file, filename, parent, message, caption);
}

bool dvSafelyCopyFile(const wxString& tempFile, const wxString& target,
                      const wxString& backupName, bool keepBackup, wxWindow* parent)
{
    return FileUtilities::SafelyCopyFile(tempFile, target, backupName, keepBackup, parent);
}

// ---------------------------------------------------------------------------
// Copies and blocks
// ---------------------------------------------------------------------------

bool dvBufferedCopy(wxInputStream& input, wxOutputStream& output, unsigned long size)
{
    return FileUtilities::BufferedCopy(input, output, static_cast<size_t>(size));
}

bool dvCopyFileToStream(wxOutputStream& output, const wxString& filename)
{
    return FileUtilities::CopyFileToStream(output, filename);
}

bool dvCopyStreamToFile(wxInputStream& input, const wxString& filename, unsigned long size)
{
    return FileUtilities::CopyStreamToFile(input, filename, static_cast<size_t>(size));
}

unsigned char* dvReadBlock(wxInputStream& input, unsigned long size)
{
    // Zero-filled, so that bytes the stream cannot supply are never stale
    // heap contents; a size nobody can allocate gives null, not an abort.
    unsigned char* block = new (std::nothrow) unsigned char[size]();
    if (block && size > 0)
        input.Read(block, size);
    return block;
}

unsigned char* dvReadBlock(const wxString& filename, unsigned long size)
{
    wxLogNull noLog;
    wxFileInputStream input(filename);
    if (!input.IsOk())
        return NULL;
    return dvReadBlock(input, size);
}

bool dvWriteBlock(wxOutputStream& output, unsigned char* block, unsigned long size)
{
    if (size == 0)
        return output.IsOk();
    output.Write(block, size);
    return output.IsOk() && output.LastWrite() == size;
}

bool dvWriteBlock(const wxString& filename, unsigned char* block, unsigned long size)
{
    wxFileOutputStream output(filename);
    if (!output.IsOk())
        return false;
    const bool written = dvWriteBlock(output, block, size);
    // A full disk may only show when the file is closed.
    return output.Close() && written;
}

wxOutputStream& operator<<(wxOutputStream& stream, const wxString& text)
{
    // Always UTF-8: the C library's conversion follows the process locale,
    // which is "C" in a GUI program, and would silently write nothing for
    // any text that is not plain ASCII.
    const wxScopedCharBuffer bytes = text.utf8_str();
    if (bytes.length() > 0)
        stream.Write(bytes.data(), bytes.length());
    return stream;
}

wxOutputStream& operator<<(wxOutputStream& stream, long value)
{
    return stream << wxString::Format(wxS("%ld"), value);
}

wxOutputStream& operator<<(wxOutputStream& stream, char value)
{
    stream.Write(&value, 1);
    return stream;
}

// ---------------------------------------------------------------------------
// Text in a named encoding
// ---------------------------------------------------------------------------

namespace {

const char* const FallbackEncodings[] = {
    "iso-8859-1",  "iso-8859-2",   "iso-8859-3",   "iso-8859-4",   "iso-8859-5",
    "iso-8859-6",  "iso-8859-7",   "iso-8859-8",   "iso-8859-9",   "iso-8859-10",
    "iso-8859-11", "iso-8859-12",  "iso-8859-13",  "iso-8859-14",  "iso-8859-15",
    "utf-8",       "koi8-r",       "windows-1250", "windows-1251", "windows-1252",
    "windows-1253", "windows-1254", "windows-1255", "windows-1256", "windows-1257",
};

// The text decoded by a named character set. A name the system does not know
// gives a converter that is not OK and would quietly read Latin-1: that is a
// failure here, like any other conversion that gives nothing.
wxString ConvertWithCharset(const char* text, size_t length, const wxString& name)
{
    wxCSConv conv(name);
    if (!conv.IsOk())
        return wxString();
    return wxString(text, conv, length);
}

} // namespace

bool dvDoEncodingConversion(char* text, int length, const wxString& encoding, wxString& result,
                            const wxString& filename, int flags)
{
    result.clear();
    if (length <= 0 || !text)
        return true;

    // The text is meant to end at its first zero byte; never read past the
    // length even when the caller forgot the terminator.
    const size_t textLength = strnlen(text, static_cast<size_t>(length));

    wxString requestedName = encoding;
    if (encoding.empty() || encoding == wxS("<System>"))
    {
        requestedName = wxS("utf-8");
        result = wxString(text, wxConvUTF8, textLength);
    }
    else
    {
        result = ConvertWithCharset(text, textLength, encoding);
    }
    if (!result.empty())
        return true;

    wxString usedName;
    for (const char* fallback : FallbackEncodings)
    {
        result = ConvertWithCharset(text, textLength, wxString(fallback));
        if (!result.empty())
        {
            usedName = fallback;
            break;
        }
    }
    if (result.empty())
    {
        result = wxString(text, *wxConvCurrent, textLength);
        if (!result.empty())
            usedName = _("the current character set");
    }

    if (result.empty())
    {
        wxLogError(_("%s could not be loaded using the specified encoding, %s."), filename,
                   requestedName);
        return false;
    }
    if ((flags & dvENCODING_NO_FALLBACK_MESSAGE) == 0)
        wxLogError(_("%s could not be loaded using the specified encoding, %s.\n%s was used instead."),
                   filename, requestedName, usedName);
    return true;
}

bool dvReadText(const wxString& filename, wxString& result, const wxString& encoding, int flags)
{
    wxFile file;
    {
        wxLogNull noLog;
        if (!file.Open(filename, wxFile::read))
            return false;
    }
    const wxFileOffset fileLength = file.Length();
    if (fileLength < 0 || fileLength >= INT_MAX)
        return false;

    const size_t length = static_cast<size_t>(fileLength);
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[length + 1]);
    if (!buffer)
        return false;
    if (length > 0 && file.Read(buffer.get(), length) != static_cast<ssize_t>(length))
        return false;
    buffer[length] = '\0';

    return dvDoEncodingConversion(buffer.get(), static_cast<int>(length), encoding, result,
                                  filename, flags);
}

// ---------------------------------------------------------------------------
// Read-only files
// ---------------------------------------------------------------------------

bool dvIsReadOnly(const wxString& filename)
{
    return FileUtilities::IsReadOnly(filename);
}

bool dvNotifyReadOnly(dvProject* project, const wxString& filename)
{
    // A copy: a module may register or remove modules while it handles this.
    const dvModuleArray modules = dvModule::GetModules();
    for (dvModule* module : modules)
    {
        if (module->OnFileReadOnly(project, filename))
            return true;
    }
    return false;
}

// ---------------------------------------------------------------------------
// Paths, applications, extensions
// ---------------------------------------------------------------------------

wxString dvURLToNativePath(const wxString& url)
{
    return FileUtilities::URLToNativePath(url);
}

wxString dvNativePathToURL(const wxString& path)
{
    return FileUtilities::NativePathToURL(path);
}

bool dvViewHTMLFile(const wxString& filename)
{
    return UIUtilities::ViewHTMLFile(filename);
}

namespace {

// Stands for the file while the open command is split into arguments. It has
// no quotes, spaces, backslashes or percent signs, so splitting leaves it
// whole; the file name itself never passes through the splitter.
const wxString FilePlaceholder = wxS("KOVEL-FILE-ARGUMENT-5E1F0C");

// The program and its arguments for an open command built around the
// placeholder, with the file put in the placeholder's place.
wxArrayString OpenCommandArguments(const wxString& command, const wxString& filename)
{
    wxArrayString args = FileUtilities::SplitCommand(command);
    const wxString quoted = wxS("\"") + FilePlaceholder + wxS("\"");
    for (wxString& arg : args)
    {
        if (arg == quoted)
            arg = filename;
        else
            arg.Replace(FilePlaceholder, filename);
    }
    return args;
}

void ReportNoApplication(const wxString& extension)
{
    const wxString message = wxString::Format(
        _("Sorry, could not determine what application to invoke for extension %s\nYou may need to edit your MIME types."),
        extension);
    if (FileUtilities::IsQuietMode() || !wxTheApp || !wxTheApp->IsGUI())
        wxLogError(wxS("%s"), message);
    else
        wxMessageBox(message, _("Application Invocation"), wxOK | wxICON_EXCLAMATION,
                     wxTheApp->GetTopWindow());
}

} // namespace

bool dvInvokeAppForFile(const wxString& filename)
{
    const wxString extension = wxFileName(filename).GetExt();
    std::unique_ptr<wxFileType> fileType;
    if (!extension.empty())
    {
        wxLogNull noLog;
        fileType.reset(wxTheMimeTypesManager->GetFileTypeFromExtension(extension));
    }
    if (!fileType)
    {
        ReportNoApplication(extension);
        return false;
    }

    wxString command;
    const bool haveCommand = fileType->GetOpenCommand(
        &command, wxFileType::MessageParameters(FilePlaceholder, wxEmptyString));
    fileType.reset();
    if (!haveCommand || command.empty())
        return false;

    const wxArrayString args = OpenCommandArguments(command, filename);
    if (args.empty())
        return false;

    std::vector<wxWCharBuffer> buffers;
    buffers.reserve(args.size());
    std::vector<wchar_t*> argv;
    for (const wxString& arg : args)
    {
        buffers.push_back(arg.wc_str());
        argv.push_back(buffers.back().data());
    }
    argv.push_back(NULL);
    return wxExecute(argv.data(), wxEXEC_ASYNC) != 0;
}

wxString dvFindAppPath(const wxString& argv0, const wxString& workingFolder,
                       const wxString& envVarName, const wxString& appName)
{
    return FileUtilities::FindAppPath(argv0, workingFolder, envVarName, appName);
}

bool dvStripExtension(wxString& filename, const wxString& extensions)
{
    return FileUtilities::StripExtension(filename, extensions);
}
