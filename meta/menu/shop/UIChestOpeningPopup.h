#pragma once

#include "game/ui/popups/UIBlurPopup.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace meta {

class Chest;
class Gear;
class Resource;

/// Shows what came out of a chest. The account has it already.
class UIChestOpeningPopup : public game::UIBlurPopup {
public:
    static void Describe(engine::Type<UIChestOpeningPopup>& type);

    /// Does nothing while it is open. Without a material, that place stays empty.
    void Show(const Chest& chest, const Gear& gearReward, const Resource* materialReward);
    /// It is never shown without its rewards.
    void Show() = delete;

private:
    engine::Ref<engine::Label> _title;
    /// The chest that bursts open; a template may do without.
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Node> _gearContainer, _materialContainer;
    engine::Ref<engine::Label> _gearName, _materialName;
};

}  // namespace meta
