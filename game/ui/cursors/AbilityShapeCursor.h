#pragma once

#include "game/ui/cursors/AbilityCursor.h"

namespace toolkit {
class Shape;
}

namespace game {

/// A cursor drawn with two ground shapes: the main one on its own node, and the one on the child "Fill" that grows with
/// the danger.
class AbilityShapeCursor : public AbilityCursor {
public:
    std::optional<engine::Color> CurrentBackgroundColor() const override;
    std::optional<engine::Color> CurrentOutlineColor() const override;
    std::optional<engine::Color> CurrentFillColor() const override;

    void Validate(engine::Reader& reader) const override;

protected:
    static constexpr float CapsuleHeight = 4;

    void SetCurrentBackgroundColor(engine::Color color) override;
    void SetCurrentOutlineColor(engine::Color color) override;
    void SetCurrentFillColor(engine::Color color) override;
    void UpdateDisplay() override;

    /// For `OnCreate`: finds what the template left unset, and the trigger volume.
    template <class ShapeType>
    void FindShapes(engine::Ref<ShapeType>& main, engine::Ref<ShapeType>& fill) {
        if (!main) main = GetNode().GetOrAddComponent<ShapeType>();
        const engine::Node* fillNode = GetNode().Find(FillName);
        if (!fill && fillNode) fill = fillNode->GetComponent<ShapeType>();
        Adopt(*main, fill);
    }
    /// Sizes the upright capsule of a round cursor.
    void SetCapsuleVolume(float radius);
    bool ShowsDanger() const { return DisplayState() == AbilityCursorDisplayState::Danger; }

private:
    static constexpr const char* FillName = "Fill";

    void Adopt(toolkit::Shape& main, toolkit::Shape* fill);

    engine::Ref<engine::Collider> _collider;
    engine::Ref<toolkit::Shape> _mainShape;
    engine::Ref<toolkit::Shape> _fillShape;
};

}  // namespace game
