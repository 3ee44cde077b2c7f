/*
 * Messages other than plain information are printed first, unless the console is quiet; then the
 * message is raised to the handlers, unless another is already being raised.
 */
#include "engine/core/Log.h"

#include <cstdio>

#include "engine/core/Names.h"

namespace engine {

namespace {

bool isConsoleQuiet = false;

}  // namespace

void Log::SetConsoleQuiet(bool isQuiet) {
    isConsoleQuiet = isQuiet;
}

void Log::Write(const LogMessage& message) {
    if (message.Type != LogType::Log && !isConsoleQuiet) {
        const std::string trace = message.Trace.empty() ? "" : " (" + message.Trace + ")";
        std::fputs((ToLower(EnumName(message.Type)) + ": " + message.Text + trace + "\n").c_str(), stderr);
    }

    static bool isDispatching = false;
    if (isDispatching) return;
    isDispatching = true;
    try {
        Received().Raise(message);
    } catch (...) {
        // The flag is still set here, so this report can be printed but is not raised, and a
        // failing handler cannot start an endless loop.
        CurrentException("a log handler");
    }
    isDispatching = false;
}

void Log::CurrentException(std::string trace) {
    try {
        // Throws the exception in hand again, so that the handlers below can tell its type.
        throw;
    } catch (const std::exception& exception) {
        Write({LogType::Exception, exception.what(), std::move(trace)});
    } catch (...) {
        Write({LogType::Exception, "Unknown exception", std::move(trace)});
    }
}

Event<const LogMessage&>& Log::Received() {
    static auto& received = *new Event<const LogMessage&>;
    return received;
}

}  // namespace engine
