// Checks of read-only behaviour where permissions are really enforced: as
// root (the session, CI) every permission check passes, so the work runs in
// a forked child that has dropped to the unprivileged user "nobody" (65534).
#pragma once

#include <gtest/gtest.h>
#include <wx/string.h>

#include <cstdio>
#include <functional>
#include <string>

#include <grp.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kovel::test {

/// The user the child runs as: "nobody" when this process is root, this
/// process's own user otherwise.
inline uid_t UnprivilegedUid()
{
    return geteuid() == 0 ? uid_t(65534) : geteuid();
}

inline gid_t UnprivilegedGid()
{
    return geteuid() == 0 ? gid_t(65534) : getegid();
}

/**
    Runs @a work in a forked child that has dropped to UnprivilegedUid() and
    returns the text it reported, or why it could not run. The files it works
    on must be reachable by that user (chown them, or open their folder to
    everybody). The child only works on files, never draws, and ends with
    _exit, so that no destructor or exit handler of the parent runs twice.
*/
inline std::string RunUnprivileged(const std::function<std::string()>& work)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return "no pipe";
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = fork();
    if (child < 0)
        return "no child";
    if (child == 0)
    {
        close(pipeEnds[0]);
        std::string report;
        if (geteuid() == 0 &&
            (setgroups(0, nullptr) != 0 || setgid(UnprivilegedGid()) != 0 || setuid(UnprivilegedUid()) != 0))
            report = "could not drop to an unprivileged user";
        else if (geteuid() == 0)
            report = "still root";
        else
            report = work();
        size_t done = 0;
        while (done < report.size())
        {
            const ssize_t written = write(pipeEnds[1], report.data() + done, report.size() - done);
            if (written <= 0)
                break;
            done += size_t(written);
        }
        std::fflush(stdout);
        std::fflush(stderr);
        _exit(0);
    }
    close(pipeEnds[1]);
    std::string report;
    char buffer[4096];
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, size_t(got));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        report += " [the child ended abnormally]";
    return report;
}

/**
    Runs @a checks (GoogleTest assertions) unprivileged, in @a folder (the
    test's temporary folder, made by root), which is opened to everybody
    first. Files made before the call belong to root: a mode of 0444 or 0 on
    them, or 0555 on a folder, really refuses the child. A failure in the
    child is printed by it and reported here as one more failure.
*/
inline void RunWithoutPrivileges(const wxString& folder, const std::function<void()>& checks)
{
    ASSERT_EQ(chmod(folder.fn_str(), 0777), 0);
    const std::string report = RunUnprivileged([&checks] {
        checks();
        return std::string(testing::Test::HasFailure() ? "the checks failed (their messages are above)" : "");
    });
    EXPECT_EQ(report, "") << "as user " << UnprivilegedUid();
}

} // namespace kovel::test
