#pragma once

#include "game/ui/cursors/AbilityShapeCursor.h"

namespace toolkit {
class ConeShape;
}

namespace game {

/// A sector in front of its source, whose danger fills outward.
class ConeCursor : public AbilityShapeCursor {
public:
    /// The hole at the tip, where the source stands.
    static constexpr float InnerRadius = 0.6f;

    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }
    float Angle() const { return _angle; }
    void SetAngle(float angle) { _angle = angle; }

    std::optional<engine::Color> CurrentFillColor() const override;

private:
    void OnCreate() override;
    void InitializeDimensions() override;
    void UpdateDangerFill(float fillRatio) override;
    void OnEnable() override;

    float _radius = 0;
    float _angle = 0;
    engine::Ref<toolkit::ConeShape> _coneShape;
    engine::Ref<toolkit::ConeShape> _coneFillShape;
};

}  // namespace game
