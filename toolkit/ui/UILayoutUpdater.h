#pragma once

#include "engine/scene/Component.h"

namespace toolkit {

/// Lets the layout group and size fitter of its node work for two frames after it is enabled, then freezes them.
class UILayoutUpdater : public engine::Component {
public:
    static void Describe(engine::Type<UILayoutUpdater>& type);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnAfterFrame() override;
    void OnDisable() override { SetLayoutEnabled(false); }

    void SetLayoutEnabled(bool enabled);

    bool _updateOnceWhenActivated = false;

    int _timer = 0;
};

}  // namespace toolkit
