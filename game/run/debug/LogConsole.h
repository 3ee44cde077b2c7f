#pragma once

#include <deque>

#include "engine/core/Log.h"
#include "toolkit/services/Singleton.h"

namespace engine {
class Label;
}

namespace game {

/// The latest log messages, newest first, in a window over the game. It lasts across scenes, and outside a development
/// build it destroys its node.
class LogConsole : public toolkit::Singleton<LogConsole> {
public:
    static constexpr std::size_t Capacity = 60;

    static void Describe(engine::Type<LogConsole>& type);

    void ShowLogWindow() { _window->SetActive(true); }
    void HideLogWindow() { _window->SetActive(false); }
    void Clear();

private:
    bool UseDontDestroyOnLoad() const override { return true; }
    void OnAwake() override;
    void OnFrame() override;
    void OnLogMessageReceived(const engine::LogMessage& message);

    engine::Ref<engine::Node> _window;
    engine::Ref<engine::Label> _text;

    std::deque<engine::LogMessage> _messages;
    bool _isTextStale = true;
};

}  // namespace game
