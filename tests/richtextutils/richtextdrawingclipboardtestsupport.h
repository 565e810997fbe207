// Bytes that drawings arrive in from other programs: ODF packages (zip) and
// PNG files, made in memory for the clipboard tests.
#pragma once

#include "datautils/bytebufferstream.h"

#include <wx/image.h>
#include <wx/zipstrm.h>

#include <string>
#include <utility>
#include <vector>

namespace drawclip {

/// A zip holding the entries (name, UTF-8 text) in order.
inline std::string MakePackage(const std::vector<std::pair<wxString, std::string>>& entries)
{
    wxByteBufferOutputStream output;
    {
        wxZipOutputStream zip(output);
        for (const auto& entry : entries)
        {
            zip.PutNextEntry(entry.first);
            zip.Write(entry.second.data(), entry.second.size());
        }
        zip.Close();
    }
    return output.TakeBytes();
}

/// The PNG file of a plain image of that size.
inline std::string MakePNG(int width, int height)
{
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), 200, 30, 30);
    wxByteBufferOutputStream output;
    image.SaveFile(output, wxBITMAP_TYPE_PNG);
    return output.TakeBytes();
}

} // namespace drawclip
