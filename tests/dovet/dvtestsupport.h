// Helpers of the dovet file-helper tests: scripted answers to the retry
// prompts, and the older names of the shared log and file helpers.
#pragma once

#include "../fileutils/retryhandlersetter.h"
#include "fileutils/fileutils.h"
#include "testbytes.h"
#include "testfiles.h"
#include "testlog.h"

#include <gtest/gtest.h>
#include <wx/mstream.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace dvtest {

using kovel::test::CapturedLog;
using kovel::test::ModeOf;

// Answers the retry prompts of the file helpers, recording what was asked.
class ScriptedPrompts
{
public:
    explicit ScriptedPrompts(std::vector<bool> answers)
        : m_answers(std::move(answers)),
          m_setter([this](const wxString& message, const wxString& caption, wxWindow*) {
              return Answer(message, caption);
          })
    {
    }
    void OnAsk(std::function<void()> action) { m_onAsk = std::move(action); }

    std::vector<std::pair<wxString, wxString>> asked;

private:
    bool Answer(const wxString& message, const wxString& caption)
    {
        asked.emplace_back(message, caption);
        if (m_onAsk)
            m_onAsk();
        const size_t index = asked.size() - 1;
        return index < m_answers.size() && m_answers[index];
    }

    std::vector<bool> m_answers;
    std::function<void()> m_onAsk;
    kovel::test::RetryHandlerSetter m_setter; // last: removed before the rest goes
};

// The names the storage tests know these helpers by.
inline std::string ReadAll(const wxString& path)
{
    return kovel::test::ReadFileBytes(path);
}

inline void WriteAll(const wxString& path, const std::string& bytes)
{
    ASSERT_TRUE(kovel::test::WriteFileBytes(path, bytes));
}

inline std::string Bytes(const wxMemoryOutputStream& out)
{
    return kovel::test::ByteStringOf(out);
}

} // namespace dvtest
