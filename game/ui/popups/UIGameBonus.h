#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace game {

class Bonus;

/// A bonus to tap: a card of the bonus choice, or a tile of the pause popup's list.
class UIGameBonus : public engine::Component {
public:
    static void Describe(engine::Type<UIGameBonus>& type);

    game::Bonus* Bonus() const { return _bonus; }
    void SetBonus(game::Bonus* bonus);
    /// Replaces whatever listened to the button.
    void SetClickedCallback(std::function<void(UIGameBonus&)> callback);

    void UpdateUI();

private:
    void OnEnable() override { UpdateUI(); }
    void Validate(engine::Reader& reader) const override;

    engine::Ref<game::Bonus> _bonus;
    /// These two are optional.
    engine::Ref<engine::Label> _title;
    engine::Ref<engine::Label> _description;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Button> _button;
};

}  // namespace game
