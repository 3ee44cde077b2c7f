/*
 * Runs code in a forked process and collects its output, so that a test can survive a crash or
 * give up system calls for good. The parent reads the child's standard output through a pipe until
 * it closes or the time limit passes, and then collects the exit status. The interceptions are
 * small seccomp filter programs meant to be installed from within such a child.
 */
#include "tests/support/Child.h"

#include <linux/filter.h>
#include <linux/seccomp.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <cstdio>
#include <stdexcept>

ChildEnd RunInChild(const std::function<void()>& body, double limit) {
    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("Cannot make a pipe");
    // Text still buffered here would be copied by the fork and written by both processes.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("Cannot start a child process");
    if (child == 0) {
        // The child is killed should its parent die first, so none is left running.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        try {
            body();
        } catch (const std::exception& error) {
            std::printf("%s\n", error.what());
            std::fflush(nullptr);
            _exit(1);
        }
        // `_exit` skips the flushing, and also the exit handlers inherited from the parent, so the
        // output has to be flushed by hand.
        std::fflush(nullptr);
        _exit(0);
    }
    // As long as the parent held a writing end of its own, reading would never come to an end.
    close(out[1]);
    ChildEnd end;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(limit);
    for (pollfd reading{out[0], POLLIN, 0};;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            end.IsTimedOut = true;
            kill(child, SIGKILL);
            break;
        }
        // A timeout or an interrupting signal leads back to the check of the deadline.
        if (poll(&reading, 1, static_cast<int>(left.count())) <= 0) continue;
        char bytes[4096];
        const ssize_t count = read(out[0], bytes, sizeof bytes);
        if (count <= 0) break;
        end.Out.append(bytes, static_cast<std::size_t>(count));
    }
    close(out[0]);
    // Also reaps a child that was killed, whose status then tells of the signal.
    waitpid(child, &end.Status, 0);
    return end;
}

namespace {

void Filter(const sock_fprog& filter) {
    // Without the first call the kernel refuses a filter from a process that lacks privileges.
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) != 0) {
        throw std::runtime_error("Cannot filter system calls");
    }
}

}  // namespace

void Intercept(long call, int argument, std::uint32_t value, std::uint32_t action) {
    // Jumps count the instructions to skip. Another call skips 3 and lands on the final ALLOW, as
    // does a differing argument by skipping 1. Arguments take 8 bytes each, so number 2 is read 16
    // bytes into `args`.
    sock_filter program[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(call), 0, 3),
        // The lower half of the argument, on a little-endian machine.
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, static_cast<std::uint32_t>(offsetof(seccomp_data, args) + 8 * argument)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, value, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, action),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    Filter({static_cast<unsigned short>(std::size(program)), program});
}

void Intercept(long call, std::uint32_t action) {
    // With no argument to compare, another call skips just the action and is allowed.
    sock_filter program[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(call), 0, 1),
        BPF_STMT(BPF_RET | BPF_K, action),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    Filter({static_cast<unsigned short>(std::size(program)), program});
}
