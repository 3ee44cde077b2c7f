#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Dims the room's light for as long as the renderer of its node is in view.
class DarkenFX : public engine::Component {
public:
    static void Describe(engine::Type<DarkenFX>& type);

private:
    void OnCreate() override;
    void OnVisibilityChanged(bool visible) override;

    float _intensity = 0;
    float _duration = 0;
};

}  // namespace game
