/*
 * Holds the radius that the disc's two shapes are drawn from, and hooks them into the steps of
 * AbilityShapeCursor.
 */
#pragma once

#include "game/ui/cursors/AbilityShapeCursor.h"

namespace toolkit {
class CircleShape;
}

namespace game {

/// A disc whose danger fills from the middle.
class CircleCursor : public AbilityShapeCursor {
public:
    static void Describe(engine::Type<CircleCursor>& type);

    float Radius() const { return _radius; }
    // Stores the value and no more; the shapes take it up when InitializeDimensions or
    // UpdateDangerFill next runs.
    void SetRadius(float radius) { _radius = radius; }

private:
    void OnCreate() override;
    void InitializeDimensions() override;
    void UpdateDangerFill(float fillRatio) override;
    void UpdateTransform() override;

    float _radius = 0;
    engine::Ref<toolkit::CircleShape> _circleShape;
    engine::Ref<toolkit::CircleShape> _circleFillShape;
};

}  // namespace game
