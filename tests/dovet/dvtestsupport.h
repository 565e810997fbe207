// Helpers of the dovet file-helper tests: scripted answers to the retry
// prompts.
#pragma once

#include "../fileutils/retryhandlersetter.h"
#include "fileutils/fileutils.h"
#include "testfiles.h"
#include "testlog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace dvtest {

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

} // namespace dvtest
