#include "testfiles.h"

#include <wx/dir.h>
#include <wx/ffile.h>

#include <sys/stat.h>

namespace kovel::test {

std::string ReadFileBytes(const wxString& path)
{
    wxFFile file(path, wxS("rb"));
    if (!file.IsOpened())
        return "<missing>";
    std::string bytes;
    char buffer[4096];
    size_t count;
    while ((count = file.Read(buffer, sizeof buffer)) > 0)
        bytes.append(buffer, count);
    return bytes;
}

bool WriteFileBytes(const wxString& path, const std::string& bytes)
{
    wxFFile file(path, wxS("wb"));
    return file.IsOpened() && file.Write(bytes.data(), bytes.size()) == bytes.size();
}

int ModeOf(const wxString& path)
{
    struct stat st;
    return stat(path.fn_str(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

std::set<wxString> FolderEntries(const wxString& folder)
{
    std::set<wxString> names;
    wxDir dir(folder);
    wxString name;
    for (bool more = dir.GetFirst(&name, wxEmptyString, wxDIR_DEFAULT | wxDIR_NO_FOLLOW); more;
         more = dir.GetNext(&name))
        names.insert(name);
    return names;
}

} // namespace kovel::test
