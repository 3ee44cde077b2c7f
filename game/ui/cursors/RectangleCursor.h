#pragma once

#include "game/ui/cursors/AbilityShapeCursor.h"

namespace toolkit {
class RectangleShape;
}

namespace game {

/// A strip whose danger fills along its length.
class RectangleCursor : public AbilityShapeCursor {
public:
    /// An arrow starts at the cursor and reaches forward; the others are centred on it.
    enum class ModeType { Arrow, PositionWidth, PositionLength };

    static void Describe(engine::Type<RectangleCursor>& type);

    static constexpr float ColliderHeight = 2;

    float Length() const { return _length; }
    void SetLength(float length) { _length = length; }
    float Width() const { return _width; }
    void SetWidth(float width) { _width = width; }

    ModeType Mode = ModeType::Arrow;

private:
    void OnCreate() override;
    void InitializeDimensions() override;
    void UpdateDangerFill(float fillRatio) override;

    float _length = 0;
    float _width = 0;
    engine::Ref<toolkit::RectangleShape> _rectangleShape;
    engine::Ref<toolkit::RectangleShape> _rectangleFillShape;
};

}  // namespace game
