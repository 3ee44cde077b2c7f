#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Button;
}

namespace game {

/// A list of cheats that four fingers show and hide. Outside a development build it destroys its node.
///
///     std::vector<DebugMethod> DebugMethods() override {
///         return {{"AddGold", [this] { AddGold(); }, {.Name = "+1000 Gold", .Order = 1}}};
///     }
class DebugPanel : public engine::Component {
public:
    /// How a method is listed.
    struct DebugAttribute {
        /// Empty stands for the method's name in title case.
        std::string Name;
        int Order = 0;
        /// Whether the button can be pressed. Asked again after every press.
        std::function<bool()> Validate;
    };
    struct DebugMethod {
        std::string MethodName;
        std::function<void()> Invoke;
        DebugAttribute Attribute;
    };

    static constexpr int RequiredTouches = 4;

    static void Describe(engine::Type<DebugPanel>& type);

    void Show();
    void Display(bool active) { _panel->SetActive(active); }
    void Hide() { Display(false); }
    /// Rebuilds the buttons.
    void Refresh();
    /// True in the first frame of the gesture only.
    bool IsTriggered();

protected:
    /// The panel's own buttons. Those for the logs follow them.
    virtual std::vector<DebugMethod> DebugMethods() = 0;

    void OnCreate() override;

private:
    void OnFrame() override;
    void OpenPlayerLogs();
    static bool OpenPlayerLogsValidate();
    void ShowConsole();
    static bool ShowConsoleValidate();

    engine::Ref<engine::Node> _panel;
    engine::Ref<engine::Button> _debugButtonTemplate;
    bool _sameTriggeringGesture = false;
};

}  // namespace game
