// Helpers of the archive tests: fixture names, folder contents, zips made
// with the toolkit's writer and a progress dialog that records its reports.
#pragma once

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/progdlg.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

namespace archivetest {

// "entry-bad-crc.zip" -> "entry_bad_crc_zip", for readable test names.
inline std::string FixtureName(const testing::TestParamInfo<const char*>& info)
{
    std::string name = info.param;
    for (char& ch : name)
        if (!isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return name;
}

inline wxString DataFile(const char* name)
{
    return wxString(KOVEL_TEST_DATA_DIR) + wxS("/") + name;
}

// Every file below the folder, as paths relative to it.
inline std::vector<std::string> FilesUnder(const wxString& folder)
{
    wxArrayString files;
    if (wxDir::Exists(folder))
        wxDir::GetAllFiles(folder, &files, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
    std::vector<std::string> names;
    for (const wxString& file : files)
        names.push_back(std::string(file.Mid(folder.length() + 1).utf8_str()));
    std::sort(names.begin(), names.end());
    return names;
}

// A zip made with the toolkit's writer: (name, content) pairs; a name ending
// in "/" is a folder entry.
inline void MakeZip(const wxString& path, const std::vector<std::pair<wxString, std::string>>& entries)
{
    wxFileOutputStream file(path);
    ASSERT_TRUE(file.IsOk());
    wxZipOutputStream zip(file, -1, wxConvUTF8);
    for (const auto& entry : entries)
    {
        if (entry.first.EndsWith(wxS("/")))
        {
            zip.PutNextDirEntry(entry.first);
            continue;
        }
        zip.PutNextEntry(entry.first);
        zip.Write(entry.second.data(), entry.second.size());
    }
    ASSERT_TRUE(zip.Close());
}

// Records the progress reports; presses the dialog's real Cancel button once
// @a cancelAfter reports have been made.
class RecordingProgress : public wxProgressDialog
{
public:
    explicit RecordingProgress(int cancelAfter = -1)
        : wxProgressDialog(wxS("Extracting"), wxS("Starting"), 1000, NULL,
                           wxPD_CAN_ABORT | wxPD_APP_MODAL),
          m_cancelAfter(cancelAfter)
    {
    }

    bool Update(int value, const wxString& message = wxEmptyString, bool* skip = NULL) override
    {
        values.push_back(value);
        messages.push_back(message);
        const bool carryOn = wxProgressDialog::Update(value, message, skip);
        if (static_cast<int>(values.size()) == m_cancelAfter)
        {
            wxWindow* cancel = FindWindow(wxID_CANCEL);
            if (cancel)
            {
                wxCommandEvent click(wxEVT_BUTTON, wxID_CANCEL);
                click.SetEventObject(cancel);
                cancel->ProcessWindowEvent(click);
            }
        }
        return carryOn;
    }

    std::vector<int> values;
    std::vector<wxString> messages;

private:
    int m_cancelAfter;
};

} // namespace archivetest
