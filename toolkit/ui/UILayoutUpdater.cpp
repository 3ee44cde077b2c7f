/*
 * Switches layout components on, counts frames down and switches them off again. With the flag
 * set, the updater stays enabled afterwards; without it, it disables itself at creation and after
 * a run, so each run needs a call that enables it.
 */
#include "toolkit/ui/UILayoutUpdater.h"

#include "engine/canvas/layout/LayoutGroup.h"
#include "engine/canvas/layout/SizeFitter.h"

using namespace engine;

namespace toolkit {

void UILayoutUpdater::Describe(Type<UILayoutUpdater>& type) {
    type.Field("_updateOnceWhenActivated", &UILayoutUpdater::_updateOnceWhenActivated);
}

void UILayoutUpdater::OnCreate() {
    if (!_updateOnceWhenActivated) SetEnabled(false);
}

void UILayoutUpdater::OnEnable() {
    constexpr int WorkingFrames = 2;
    SetLayoutEnabled(true);
    _timer = WorkingFrames;
}

void UILayoutUpdater::OnAfterFrame() {
    // From 2, the first call leaves 1 and returns; the second reaches 0 and freezes.
    _timer = std::max(_timer - 1, 0);
    if (_timer > 0) return;
    _updateOnceWhenActivated ? SetLayoutEnabled(false) : SetEnabled(false);
}

void UILayoutUpdater::SetLayoutEnabled(bool enabled) {
    if (auto* fitter = GetComponent<SizeFitter>()) fitter->SetEnabled(enabled);
    if (auto* group = GetComponent<LayoutGroup>()) group->SetEnabled(enabled);
}

}  // namespace toolkit
