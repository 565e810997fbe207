// Helpers of the dovet file-helper tests: a log that collects messages,
// scripted answers to the retry prompts, and small file helpers.
#pragma once

#include "fileutils/fileutils.h"

#include <gtest/gtest.h>
#include <wx/ffile.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <sys/stat.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace dvtest {

class CapturedLog : public wxLog
{
public:
    CapturedLog() { m_previous = wxLog::SetActiveTarget(this); }
    ~CapturedLog() override { wxLog::SetActiveTarget(m_previous); }

    const std::vector<std::pair<wxLogLevel, wxString>>& Records() const { return m_records; }
    bool Has(wxLogLevel level, const wxString& part) const
    {
        for (const auto& record : m_records)
            if (record.first == level && record.second.Contains(part))
                return true;
        return false;
    }

protected:
    void DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo&) override
    {
        m_records.emplace_back(level, msg);
    }

private:
    wxLog* m_previous;
    std::vector<std::pair<wxLogLevel, wxString>> m_records;
};

// Answers the retry prompts of the file helpers, recording what was asked.
class ScriptedPrompts
{
public:
    explicit ScriptedPrompts(std::vector<bool> answers) : m_answers(std::move(answers))
    {
        m_previous = FileUtilities::SetRetryPromptHandler(
            [this](const wxString& message, const wxString& caption, wxWindow*) {
                asked.emplace_back(message, caption);
                if (m_onAsk)
                    m_onAsk();
                const size_t index = asked.size() - 1;
                return index < m_answers.size() && m_answers[index];
            });
    }
    ~ScriptedPrompts() { FileUtilities::SetRetryPromptHandler(m_previous); }
    void OnAsk(std::function<void()> action) { m_onAsk = std::move(action); }

    std::vector<std::pair<wxString, wxString>> asked;

private:
    std::vector<bool> m_answers;
    std::function<void()> m_onAsk;
    FileUtilities::RetryPromptHandler m_previous;
};

inline std::string ReadAll(const wxString& path)
{
    wxFFile file(path, wxS("rb"));
    std::string bytes;
    if (!file.IsOpened())
        return bytes;
    char buffer[4096];
    size_t count;
    while ((count = file.Read(buffer, sizeof buffer)) > 0)
        bytes.append(buffer, count);
    return bytes;
}

inline void WriteAll(const wxString& path, const std::string& bytes)
{
    wxFFile file(path, wxS("wb"));
    ASSERT_TRUE(file.IsOpened());
    file.Write(bytes.data(), bytes.size());
}

inline int ModeOf(const wxString& path)
{
    struct stat st;
    return stat(path.fn_str(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

inline std::string Bytes(const wxMemoryOutputStream& out)
{
    std::string bytes(out.GetLength(), '\0');
    if (!bytes.empty())
        out.CopyTo(&bytes[0], bytes.size());
    return bytes;
}

} // namespace dvtest
