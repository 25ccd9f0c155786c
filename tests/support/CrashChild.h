// The fork-and-kill harness of the crash tests: a phone may kill the game at any instant,
// so a child process does the work under test over and over, telling the parent after each
// finished piece, and is killed with SIGKILL at a moment the parent picks (or asked to quit
// with SIGTERM or SIGINT). The parent then checks that what the child left behind is whole.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <vector>

namespace Mosslight::Testing {

// Child side: tells the parent that one piece of work finished, with a value of its own.
inline void ReportDone(int tell, int value) {
    if (::write(tell, &value, sizeof value) != sizeof value) ::_exit(4);
}

// What the parent saw of one child.
struct KilledChild {
    int status = 0;            // as waitpid gave it
    std::vector<int> reports;  // every value the child reported, in order

    [[nodiscard]] bool Killed() const { return WIFSIGNALED(status); }
    [[nodiscard]] bool EndedCleanly() const {
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    // The exit code, or -1 when a signal ended it.
    [[nodiscard]] int ExitCode() const { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }
};

// Forks; the child runs work(tell) and exits. The parent waits for `reportsBeforeKill`
// reports (fewer when the child ends first), `extraMicros` more so that the kill lands at
// any point of the next piece, sends the child `signal` (SIGKILL unless told: SIGTERM or
// SIGINT to see it quit as the system asks; 0 to send nothing and wait for it to end by
// itself), reaps it and reads the reports it sent before it ended.
template <class Work>
KilledChild RunAndKill(Work&& work, int reportsBeforeKill, long extraMicros, int signal = SIGKILL) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) throw std::runtime_error("RunAndKill: no pipe");
    const pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("RunAndKill: no fork");
    if (child == 0) {
        ::close(pipeEnds[0]);
        work(pipeEnds[1]);
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    KilledChild result;
    for (int value = 0; static_cast<int>(result.reports.size()) < reportsBeforeKill &&
                        ::read(pipeEnds[0], &value, sizeof value) == sizeof value;) {
        result.reports.push_back(value);
    }
    ::usleep(static_cast<useconds_t>(extraMicros));
    if (signal != 0) ::kill(child, signal);
    if (::waitpid(child, &result.status, 0) != child) throw std::runtime_error("RunAndKill: lost");
    for (int value = 0; ::read(pipeEnds[0], &value, sizeof value) == sizeof value;) {
        result.reports.push_back(value);
    }
    ::close(pipeEnds[0]);
    return result;
}

}  // namespace Mosslight::Testing
