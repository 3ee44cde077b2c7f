#pragma once

#include "engine/scene/Component.h"
#include "engine/types/WiredEvent.h"

namespace toolkit {

/// Makes the collider on its node a trigger, and passes on what enters and leaves it.
class TriggerListener : public engine::Component {
public:
    static void Describe(engine::Type<TriggerListener>& type);

    engine::WiredEvent OnEnterEvent, OnExitEvent;

private:
    void OnCreate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace toolkit
