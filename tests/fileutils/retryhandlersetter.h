// Installs a retry-prompt handler for one test; shared by the tests of every
// component that writes files through FileUtilities.
#pragma once

#include "fileutils/fileutils.h"

namespace kovel::test {

/// Installs @a handler as the answer to the "Try again?" prompts and puts
/// the previous one back when it goes out of scope.
class RetryHandlerSetter
{
public:
    explicit RetryHandlerSetter(const FileUtilities::RetryPromptHandler& handler)
        : m_previous(FileUtilities::SetRetryPromptHandler(handler)) {}
    ~RetryHandlerSetter() { FileUtilities::SetRetryPromptHandler(m_previous); }
    RetryHandlerSetter(const RetryHandlerSetter&) = delete;
    RetryHandlerSetter& operator=(const RetryHandlerSetter&) = delete;

private:
    FileUtilities::RetryPromptHandler m_previous;
};

} // namespace kovel::test
