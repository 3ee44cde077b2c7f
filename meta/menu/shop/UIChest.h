#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "meta/rewards/Chest.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace meta {

/// A chest's card in the shop. Its button is what keeps a chest shut that the account cannot pay for.
class UIChest : public engine::Component {
public:
    static void Describe(engine::Type<UIChest>& type);

    /// Colours the names of the rarities, and the word "Materials".
    static std::string FormatDescription(std::string description);

    const std::optional<meta::Chest>& Chest() const { return _chest; }
    void SetChest(const meta::Chest& chest);
    void Refresh();

private:
    void OnStart() override;
    /// A run saves its gold while the menu is off.
    void OnEnable() override { Refresh(); }
    void Initialize();
    void PlayerAccountChanged();

    engine::Ref<engine::Label> _title, _descriptionText, _priceText;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Button> _openButton;

    std::optional<meta::Chest> _chest;
};

}  // namespace meta
