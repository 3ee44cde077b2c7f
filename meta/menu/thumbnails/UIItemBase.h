/*
 * Joins the item and drop thumbnail interfaces in one component, with the look and the click
 * handling that need no knowledge of the item's type. Selection and lock are kept as the active
 * state of their marker nodes, not in separate flags.
 */
#pragma once

#include "engine/scene/Component.h"
#include "game/run/drops/IDropItemThumbnail.h"
#include "meta/menu/thumbnails/IUIItem.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace meta {

/// An item's small square picture: in the menu's lists, over a drop in a run, or among rewards.
class UIItemBase : public engine::Component, public IUIItem, public game::IDropItemThumbnail {
public:
    static void Describe(engine::Type<UIItemBase>& type);

    engine::Sprite* Icon() const;
    void SetIcon(engine::Sprite* icon);
    engine::Event<>& OnClick();
    bool Selected() const { return _selected->IsActiveSelf(); }
    void SetSelected(bool selected) { _selected->SetActive(selected); }
    bool Locked() const { return _lock->IsActiveSelf(); }
    void SetLocked(bool locked) { _lock->SetActive(locked); }
    bool Interactable() const;
    void SetInteractable(bool interactable);

    engine::Node& ThumbnailNode() const override { return GetNode(); }
    void SetupAsDrop() override;
    void SetupAsReward() override;

protected:
    // Applied by derived classes after the base drop setup, which leaves the scale alone.
    static constexpr float DropScale = 1.4f;

    // Null data means an empty cell.
    void Show(const ItemData* data, Rarity rarity);

private:
    engine::Ref<engine::Image> _icon, _background, _frame;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Node> _selected, _lock;
};

}  // namespace meta
