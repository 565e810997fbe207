// Runs checks of read-only behaviour where permissions are really enforced:
// as root (the session, CI) every permission check passes. Shared by the
// tests of every component that needs a file it may not read or write.
#pragma once

#include <gtest/gtest.h>
#include <wx/string.h>

#include <cstdio>
#include <functional>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kovel::test {

/**
    Runs @a checks (GoogleTest assertions) with the permissions of an
    ordinary user. Not running as root, they simply run. As root they run in
    a child process that has dropped to the unprivileged user and group 65534
    ("nobody"); @a folder (the test's temporary folder, made by root) is
    opened to everybody first so that the child can work in it. Files made
    before the call belong to root: a mode of 0444 or 0 on them, or 0555 on a
    folder, really refuses the child. A failure in the child is printed by it
    and reported here as one more failure.
*/
inline void RunWithoutPrivileges(const wxString& folder, const std::function<void()>& checks)
{
    if (geteuid() != 0)
    {
        checks();
        return;
    }
    ASSERT_EQ(chmod(folder.fn_str(), 0777), 0);
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        const uid_t nobody = 65534;
        if (setgroups(0, nullptr) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0)
        {
            std::fprintf(stderr, "could not drop to user %d\n", int(nobody));
            _exit(2);
        }
        checks();
        std::fflush(stdout);
        std::fflush(stderr);
        // No destructors or exit handlers: they belong to the parent.
        _exit(testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the checks failed as user 65534 (their messages are above)";
}

} // namespace kovel::test
