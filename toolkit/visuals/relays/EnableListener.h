#pragma once

#include "engine/scene/Component.h"
#include "engine/types/WiredEvent.h"

namespace toolkit {

/// Makes wired calls when it is enabled and disabled.
class EnableListener : public engine::Component {
public:
    static void Describe(engine::Type<EnableListener>& type);

    engine::WiredEvent OnEnableEvent, OnDisableEvent;
    /// For code. Each is raised after the wired calls.
    engine::Event<> Enabled, Disabled;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace toolkit
