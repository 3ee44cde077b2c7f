#pragma once

#include "engine/scene/Component.h"
#include "engine/types/WiredEvent.h"

namespace toolkit {

/// Makes wired calls when it is enabled and disabled.
class UIEventTrigger : public engine::Component {
public:
    static void Describe(engine::Type<UIEventTrigger>& type) {
        type.Field("_onEnable", &UIEventTrigger::_onEnable);
        type.Field("_onDisable", &UIEventTrigger::_onDisable);
    }

private:
    void OnEnable() override { _onEnable.Invoke(); }
    void OnDisable() override { _onDisable.Invoke(); }

    engine::WiredEvent _onEnable, _onDisable;
};

}  // namespace toolkit
