// Test helpers for the resource archive tests: small real zip archives made
// in a temporary folder, and PNG bytes.
#pragma once

#include "testbytes.h"

#include <wx/image.h>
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
    return ByteStringOf(out);
}

} // namespace kovel::test
