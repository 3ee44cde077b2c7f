#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

namespace game {

/// Tints the screen's edges while the player is in danger or tired. Its animator chooses the colour.
class UIScreenBorder : public engine::Component {
public:
    static void Describe(engine::Type<UIScreenBorder>& type);

    /// Counts the reasons for the danger tint.
    int Danger() const { return _danger; }
    void SetDanger(int danger);
    bool HasFatigue() const;
    void SetHasFatigue(bool hasFatigue);

    engine::Color Color = engine::Color::Clear;

private:
    void OnEnable() override { ApplyColor(); }
    void OnAfterFrame() override;
    void Validate(engine::Reader& reader) const override;

    void ApplyColor();
    engine::Animator& Machine() const;

    std::vector<engine::Ref<engine::Image>> _images;

    engine::Color _previousColor;
    int _danger = 0;
};

}  // namespace game
