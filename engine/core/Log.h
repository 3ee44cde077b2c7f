#pragma once

#include <fmt/core.h>

#include <string>

#include "engine/core/Event.h"

namespace engine {

enum class LogType { Error, Assert, Warning, Log, Exception };

struct LogMessage {
    LogType Type;
    std::string Text;
    /// Where it came from: for an exception, the hook and the path of its node. May be empty.
    std::string Trace;
};

/// The one road for diagnostics. Warnings and errors also go to the standard error stream. Main thread only.
class Log {
public:
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write({LogType::Log, fmt::vformat(format, fmt::make_format_args(args...))});
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write({LogType::Warning, fmt::vformat(format, fmt::make_format_args(args...))});
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write({LogType::Error, fmt::vformat(format, fmt::make_format_args(args...))});
    }
    static void Write(const LogMessage& message);

    /// Logs the exception being handled. Call it inside a catch block.
    static void CurrentException(std::string trace);

    /// Raised for every message. What a handler logs or throws only reaches the standard error stream.
    static Event<const LogMessage&>& Received();

    /// While quiet, messages reach the handlers only: the game is ending, and has one line of its own to tell.
    static void SetConsoleQuiet(bool isQuiet);
};

}  // namespace engine
