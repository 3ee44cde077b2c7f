/*
 * Builds a list of cheat buttons from the methods that a subclass supplies, plus two for the logs,
 * and toggles it by touch. Refresh is the centre: it runs on creation, on every Show and after
 * every press, so that each Validate is asked again. OnFrame polls the gesture and switches the
 * panel.
 */
#include "game/run/debug/DebugPanel.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/text/Label.h"
#include "engine/core/Log.h"
#include "engine/host/Application.h"
#include "engine/host/Input.h"
#include "game/run/debug/LogConsole.h"
#include "toolkit/extensions/Texts.h"
#include "toolkit/logging/FileLogger.h"
#include "toolkit/ui/UIUtils.h"

namespace game {

using namespace engine;

void DebugPanel::Describe(Type<DebugPanel>& type) {
    type.Field("_panel", &DebugPanel::_panel).Required();
    type.Field("_debugButtonTemplate", &DebugPanel::_debugButtonTemplate).Required();
}

void DebugPanel::OnCreate() {
    Application::IsDevelopmentBuild ? Refresh() : GetNode().Destroy();
}

void DebugPanel::OnFrame() {
    if (IsTriggered()) _panel->IsActiveSelf() ? Hide() : Show();
}

void DebugPanel::Show() {
    Refresh();
    Display(true);
}

// Detects the moment when the count of fingers becomes exactly four. Counts of 3, 4, 4, 5, 4 over
// five frames answer false, true, false, false, true. Each call overwrites the remembered state,
// so call it once a frame: a second call in the same frame answers false.
bool DebugPanel::IsTriggered() {
    const auto fingers = std::ranges::count_if(Input::Touches(), [](const Touch& touch) {
        // Lifted or cancelled touches can still be listed, but no longer count as fingers.
        return touch.Phase != TouchPhase::Ended && touch.Phase != TouchPhase::Canceled;
    });
    const bool wasDown = std::exchange(_sameTriggeringGesture, fingers == RequiredTouches);
    return _sameTriggeringGesture && !wasDown;
}

void DebugPanel::Refresh() {
    std::vector<DebugMethod> methods = DebugMethods();
    methods.push_back(
        {"OpenPlayerLogs", [this] { OpenPlayerLogs(); }, {.Order = 999, .Validate = OpenPlayerLogsValidate}});
    methods.push_back({"ShowConsole", [this] { ShowConsole(); }, {.Order = 1000, .Validate = ShowConsoleValidate}});
    // The sort is stable, so methods of equal order, such as those left at 0, keep the sequence in
    // which they were supplied.
    std::ranges::stable_sort(methods, {}, [](const DebugMethod& method) { return method.Attribute.Order; });

    Node& row = _debugButtonTemplate->GetNode();
    const auto fill = [&](Button& button, const DebugMethod& method, int index) {
        const DebugAttribute& attribute = method.Attribute;
        // Places the buttons right behind the template: with the template at 2, they take 3, 4 and
        // so on.
        button.GetNode().SetSiblingIndex(row.SiblingIndex() + index + 1);
        button.GetNode().SetName(method.MethodName + " Button");
        if (attribute.Validate) button.SetInteractable(attribute.Validate());
        // The callable is captured by copy, because the methods vector is gone once Refresh
        // returns.
        button.Clicked.Add(this, [this, invoke = method.Invoke] {
            invoke();
            Refresh();
        });
        if (auto* label = button.GetComponentInChildren<Label>()) {
            label->SetText(attribute.Name.empty() ? toolkit::StringExtender::ToTitle(method.MethodName)
                                                  : attribute.Name);
        }
    };
    toolkit::UIUtils::RefreshList(row, methods, *_debugButtonTemplate, fill, true);
}

bool DebugPanel::OpenPlayerLogsValidate() {
    return toolkit::FileLogger::HasInstance();
}

void DebugPanel::OpenPlayerLogs() {
    // The button's state dates from the last Refresh, so the condition is checked again at the
    // press.
    if (!OpenPlayerLogsValidate()) {
        Log::Error("Error: There is no FileLogger instance in the scene");
    } else if (!toolkit::FileLogger::OpenPlayerHtmlLogs()) {
        Log::Error("Error: There is no PlayerLogs for the moment");
    }
    Hide();
}

bool DebugPanel::ShowConsoleValidate() {
    return LogConsole::HasInstance();
}

void DebugPanel::ShowConsole() {
    if (ShowConsoleValidate()) {
        LogConsole::Instance().ShowLogWindow();
    } else {
        Log::Error("Error: There is no LogConsole instance in the scene");
    }
    Hide();
}

}  // namespace game
