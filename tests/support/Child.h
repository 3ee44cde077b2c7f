#pragma once

#include <cstdint>
#include <functional>
#include <string>

/// How a child process ended.
struct ChildEnd {
    /// As `waitpid` gives it.
    int Status = 0;
    /// What it wrote to the standard output.
    std::string Out;
    bool IsTimedOut = false;
};

/// Runs `body` in a child process, which then ends. One that runs for longer than `limit` seconds is killed.
ChildEnd RunInChild(const std::function<void()>& body, double limit = 10);

/// For the rest of the calling process, which should be a child as this cannot be undone: each call of the system call
/// `call` whose argument number `argument` is `value` (its lower 32 bits) gets `action` (a `SECCOMP_RET_` value)
/// instead. Calls already intercepted stay so.
void Intercept(long call, int argument, std::uint32_t value, std::uint32_t action);
/// The same for every call of `call`, whatever its arguments.
void Intercept(long call, std::uint32_t action);
