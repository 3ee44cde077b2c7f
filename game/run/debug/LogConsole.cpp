/*
 * Keeps the latest log messages and shows them as coloured text. Arriving messages only change the
 * queue and mark the text stale; OnFrame rebuilds the text at most once a frame, however many came
 * in.
 */
#include "game/run/debug/LogConsole.h"

#include "engine/canvas/text/Label.h"
#include "engine/host/Application.h"

namespace game {

using namespace engine;

namespace {

const char* ColorOf(LogType type) {
    return type == LogType::Log ? "#FFF6E0" : type == LogType::Warning ? "#FFC53D" : "#FF7A76";
}

}  // namespace

void LogConsole::Describe(Type<LogConsole>& type) {
    type.Field("_window", &LogConsole::_window).Required();
    type.Field("_text", &LogConsole::_text).Required();
    type.Method("Clear", &LogConsole::Clear);
    type.Method("HideLogWindow", &LogConsole::HideLogWindow);
}

void LogConsole::OnAwake() {
    if (!Application::IsDevelopmentBuild) return GetNode().Destroy();
    Log::Received().Add(this, &LogConsole::OnLogMessageReceived);
}

void LogConsole::Clear() {
    _messages.clear();
    _isTextStale = true;
}

void LogConsole::OnLogMessageReceived(const LogMessage& message) {
    _messages.push_front(message);
    // Message 61 pushes out the oldest, which sits at the back.
    if (_messages.size() > Capacity) _messages.pop_back();
    _isTextStale = true;
}

void LogConsole::OnFrame() {
    // The window is tested first, so a hidden console keeps its stale mark and does the formatting
    // when it is next shown.
    if (!_window->IsActiveSelf() || !std::exchange(_isTextStale, false)) return;
    std::string text;
    for (const LogMessage& message : _messages) {
        text += fmt::format("<color={}>{}</color>\n", ColorOf(message.Type), message.Text);
        if (!message.Trace.empty()) text += fmt::format("<color=#A9B4C2>{}</color>\n", message.Trace);
    }
    _text->SetText(text.empty() ? "Nothing has been logged." : text);
}

}  // namespace game
