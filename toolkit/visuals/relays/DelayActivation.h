#pragma once

#include "engine/scene/Component.h"

namespace toolkit {

/// Activates its target some time after being enabled, and keeps it inactive until then.
class DelayActivation : public engine::Component {
public:
    static void Describe(engine::Type<DelayActivation>& type);

    float Delay = 0;
    engine::Ref<engine::Node> Target;

private:
    void OnEnable() override;
    engine::Routine ActivateLater();
};

}  // namespace toolkit
