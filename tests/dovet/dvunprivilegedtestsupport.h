// Read-only checks that also run as root: the work runs in a child process
// that drops to an unprivileged user, for whom file modes are in force, and
// reports back as text.
#pragma once

#include <grp.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace dvtest {

/// The user the child runs as: "nobody" (65534) when this process is root,
/// for whom every permission check passes; this process's own otherwise.
inline uid_t UnprivilegedUid()
{
    return geteuid() == 0 ? uid_t(65534) : geteuid();
}

inline gid_t UnprivilegedGid()
{
    return geteuid() == 0 ? gid_t(65534) : getegid();
}

/// Runs work in a forked child that has dropped to UnprivilegedUid() and
/// returns the text it reported, or why it could not run. The files it works
/// on must be reachable by that user (give them to it with chown). The child
/// only works on files, never draws, and ends with _exit.
inline std::string RunUnprivileged(const std::function<std::string()>& work)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return "no pipe";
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

} // namespace dvtest
