// wxRichTextFileHandler: loading from and saving to files by name.

#include "richtext/richtextfilehandler.h"

#include <sys/stat.h>
#include <sys/types.h>

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/wfstream.h>

wxIMPLEMENT_CLASS(wxRichTextFileHandler, wxObject);

namespace
{

/** A new, uniquely named file in the target's folder that will take the
    target's permissions (or those of a new file) once renamed over it.
    Empty when it cannot be made. */
wxString CreateTempFileBeside(const wxString& target, wxFFile& file)
{
    wxString folder, name, ext;
    wxFileName::SplitPath(target, &folder, &name, &ext);
    if (folder.empty())
        folder = wxS(".");
    const wxString fullName = ext.empty() ? name : name + wxS(".") + ext;

    wxString temp;
    {
        wxLogNull noLog;
        temp = wxFileName::CreateTempFileName(folder + wxS("/.") + fullName + wxS(".tmp."), &file);
    }
    if (temp.empty())
        return temp;

    struct stat targetStat;
    mode_t mode;
    if (stat(target.fn_str(), &targetStat) == 0)
        mode = targetStat.st_mode & 07777;
    else
    {
        const mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
    }
    chmod(temp.fn_str(), mode);
    return temp;
}

} // namespace

bool wxRichTextFileHandler::LoadFile(wxRichTextBuffer* buffer, const wxString& filename)
{
    wxFFileInputStream stream(filename, wxS("rb"));
    if (!stream.IsOk())
        return false;
    return DoLoadFile(buffer, stream);
}

bool wxRichTextFileHandler::SaveFile(wxRichTextBuffer* buffer, const wxString& filename)
{
    wxFFile file;
    const wxString temp = CreateTempFileBeside(filename, file);
    if (temp.empty() || !file.IsOpened())
        return false;

    bool ok;
    {
        wxFFileOutputStream stream(file);
        ok = stream.IsOk() && DoSaveFile(buffer, stream);
        ok = ok && stream.GetLastError() == wxSTREAM_NO_ERROR;
    }
    // Data still buffered may fail to reach the disk only now.
    ok = file.Flush() && ok;
    ok = file.Close() && ok;
    ok = ok && wxRename(temp, filename) == 0;
    if (!ok)
        wxRemoveFile(temp);
    return ok;
}

bool wxRichTextFileHandler::CanHandle(const wxString& filename) const
{
    return wxFileName(filename).GetExt().Lower() == GetExtension();
}
