#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Makes the scaler of its node keep the layout's width on a tall screen, and its height on any other.
class UICanvasScalerFix : public engine::Component {
public:
    /// Height over width: a little more than 16 by 9.
    static constexpr float ScreenRatioThreshold = 1.7877778f;

    static void Describe(engine::Type<UICanvasScalerFix>& type);

    void Fix();

private:
    void OnCreate() override { Fix(); }
};

}  // namespace game
