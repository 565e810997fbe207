// Test helpers for the resource archive tests: small real zip archives made
// in a temporary folder, PNG bytes, and a log target that collects messages.
#pragma once

#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <string>
#include <utility>
#include <vector>

namespace kovel::test {

struct ZipEntry
{
    wxString name;
    std::string bytes;
    bool stored = false; ///< no compression, so the bytes can be found and damaged
};

/// Writes a zip archive holding the entries; false on any failure.
inline bool WriteZip(const wxString& path, const std::vector<ZipEntry>& entries)
{
    wxFFileOutputStream file(path);
    if (!file.IsOk())
        return false;
    wxZipOutputStream zip(file);
    for (const ZipEntry& entry : entries)
    {
        auto* zipEntry = new wxZipEntry(entry.name);
        if (entry.stored)
            zipEntry->SetMethod(wxZIP_METHOD_STORE);
        if (!zip.PutNextEntry(zipEntry))
            return false;
        zip.Write(entry.bytes.data(), entry.bytes.size());
    }
    return zip.Close() && file.Close();
}

/// A PNG of the given size in one colour.
inline std::string MakePng(int width, int height, unsigned char red = 200)
{
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), red, 10, 20);
    wxMemoryOutputStream out;
    image.SaveFile(out, wxBITMAP_TYPE_PNG);
    std::string bytes(out.GetLength(), '\0');
    out.CopyTo(&bytes[0], bytes.size());
    return bytes;
}

/// Collects error and warning messages while it exists.
class LogCollector : public wxLog
{
public:
    LogCollector() { m_previous = wxLog::SetActiveTarget(this); }
    ~LogCollector() override { wxLog::SetActiveTarget(m_previous); }

    const std::vector<wxString>& Errors() const { return m_errors; }

protected:
    void DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo&) override
    {
        if (level <= wxLOG_Warning)
            m_errors.push_back(msg);
    }

private:
    wxLog* m_previous = nullptr;
    std::vector<wxString> m_errors;
};

} // namespace kovel::test
