#include "testsupport.h"

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/log.h>

#include <clocale>
#include <cstdlib>
#include <pthread.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace kovel::test {

void UseUtf8CharacterLocale()
{
    if (!std::setlocale(LC_CTYPE, "C.UTF-8"))
        std::setlocale(LC_CTYPE, "en_US.UTF-8");
}

static void AssertAsFailure(const wxString& file, int line, const wxString& func,
                            const wxString& cond, const wxString& msg)
{
    ADD_FAILURE_AT(file.utf8_str(), line)
        << "wxASSERT failed in " << func.utf8_str() << ": " << cond.utf8_str()
        << (msg.empty() ? "" : " - ") << msg.utf8_str();
}

void ReportAssertsAsFailures()
{
    wxSetAssertHandler(AssertAsFailure);
}

void LogToStderr()
{
    delete wxLog::SetActiveTarget(new wxLogStderr);
}

TempDir::TempDir()
{
    wxString pattern = wxFileName::GetTempDir() + wxS("/kovel-test-XXXXXX");
    wxCharBuffer buf = pattern.utf8_str();
    if (mkdtemp(buf.data()))
        m_path = wxString::FromUTF8(buf.data());
    else
        ADD_FAILURE() << "could not create a temporary folder";
}

TempDir::~TempDir()
{
    if (!m_path.empty())
        wxFileName::Rmdir(m_path, wxPATH_RMDIR_RECURSIVE);
}

wxString TempDir::File(const wxString& name) const
{
    return m_path + wxFILE_SEP_PATH + name;
}

SystemClipboardLock::SystemClipboardLock()
{
    const wxString path = wxFileName::GetTempDir() + wxS("/kovel-test-clipboard.lock");
    m_fd = open(path.fn_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (m_fd < 0 || flock(m_fd, LOCK_EX) != 0)
        ADD_FAILURE() << "could not lock the system clipboard for the test";
}

SystemClipboardLock::~SystemClipboardLock()
{
    if (m_fd >= 0)
        close(m_fd); // releases the lock
}

bool RunningAsRoot()
{
    return geteuid() == 0;
}

void RunWithSmallStack(std::function<void()> work)
{
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setstacksize(&attr, 256 * 1024);
    pthread_t thread;
    auto body = [](void* arg) -> void* {
        (*static_cast<std::function<void()>*>(arg))();
        return nullptr;
    };
    ASSERT_EQ(0, pthread_create(&thread, &attr, body, &work));
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attr);
}

} // namespace kovel::test
