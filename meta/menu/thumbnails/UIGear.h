#pragma once

#include "meta/items/Gear.h"
#include "meta/menu/thumbnails/UIItem.h"

namespace engine {
class AudioClip;
class Label;
class RawImage;
}  // namespace engine

namespace meta {

/// A gear's thumbnail, with its level and type. As a drop it glows and chimes by its rarity.
class UIGear : public UIItem<Gear> {
public:
    static void Describe(engine::Type<UIGear>& type);

    bool LevelIsDisplayed() const;
    void SetLevelIsDisplayed(bool displayed);

    void SetupAsDrop() override;
    void SetupAsReward() override;

private:
    void OnRefreshItem(const Gear& gear) override;

    engine::Ref<engine::Label> _level;
    engine::Ref<engine::RawImage> _rarityGlow;
    engine::Ref<engine::Node> _gearType;
    engine::Ref<engine::Image> _gearTypeIcon;
    engine::Ref<engine::AudioClip> _uncommonDropSFX, _rareDropSFX;
};

}  // namespace meta
