#pragma once

#include "game/ui/cursors/AbilityShapeCursor.h"

namespace toolkit {
class RingShape;
}

namespace game {

/// A band whose danger fills from its inner edge. Who stands in the hole is safe, and is not highlighted.
class RingCursor : public AbilityShapeCursor {
public:
    /// To the middle of the band.
    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }
    float Width() const { return _width; }
    void SetWidth(float width) { _width = width; }

private:
    void OnCreate() override;
    void InitializeDimensions() override;
    void UpdateDangerFill(float fillRatio) override;
    void UpdateTransform() override;
    void OnAfterFrame() override;

    float _radius = 0;
    float _width = 0;
    engine::Ref<toolkit::RingShape> _ringShape;
    engine::Ref<toolkit::RingShape> _ringFillShape;
};

}  // namespace game
