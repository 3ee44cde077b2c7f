#pragma once

#include <array>
#include <functional>
#include <memory>

#include "engine/canvas/pointer/PointerEvent.h"
#include "meta/items/ItemEnums.h"
#include "meta/menu/MetaScreen.h"

namespace engine {
class Button;
class Camera;
class Image;
class Label;
class RectTransform;
class RenderTexture;
}  // namespace engine

namespace game {
class UIBlurPopup;
class UILocalPopup;
}  // namespace game

namespace meta {

class Gear;
class IUIItem;
class UIDragRotate;
class UIGear;
class UIResource;

/// The vorbex with what it wears, the inventory, and the popups that equip, upgrade, recycle and merge.
///
/// It keeps no copy of the account, and rebuilds itself at every save. Thumbnails are reused by index then, so one may
/// show another gear afterwards; only those that the merge popup has borrowed stay as they are.
class MetaEquipmentScreen : public MetaScreen, public engine::IClickHandler {
public:
    enum class SortType { Rarity, Type, Date };

    static void Describe(engine::Type<MetaEquipmentScreen>& type);

    void OnDisplay() override;
    void OnHidden() override;

    void Refresh();
    void SortEquipment(SortType sortType);
    void Equip(const Gear& gear, GearType slot);
    void Unequip(GearType slot);
    bool CanMerge() const;
    /// Without `closeAll`, an open recycle popup is all that closes.
    void ClosePopups(bool closeAll);

private:
    using ComesFirst = std::function<bool(const Gear&, const Gear&)>;

    struct Pick {
        engine::Ref<UIGear> Picked;
        /// What stands for it in its place.
        engine::Ref<UIGear> Copy;
    };

    static constexpr int MergeCount = 3;
    /// An accessory has no holder: it stays in the list while it is worn.
    static constexpr std::array HeldTypes{GearType::Weapon, GearType::Horn, GearType::Elytra, GearType::Outfit};

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Validate(engine::Reader& reader) const override;
    void OnPointerClick(const engine::PointerEvent&) override { ClosePopups(false); }
    void PlayerAccountChanged() { Refresh(); }

    void RefreshEquipment();
    void RefreshResources();
    void ExplainOnClick(engine::Button& button, const char* description);
    engine::RenderTexture* PreviewTexture() const;
    static void Sort(std::vector<UIGear*> thumbnails, const ComesFirst& comesFirst);
    engine::RectTransform& SlotToTransform(GearType slot) const;
    GearType TransformToSlot(const engine::Node& holder) const;
    /// Null while the holder has only its frame.
    UIGear* HeldThumbnail(GearType slot) const;
    /// Null unless a gear was clicked last.
    std::shared_ptr<Gear> SelectedGear() const;

    void ShowGearDetail();
    void RefreshGearDetail();
    void RefreshGearStats(const Gear& gear);
    void RefreshEquipButton(const std::shared_ptr<Gear>& gear);
    void RefreshUpgradeButton(const std::shared_ptr<Gear>& gear);
    void Upgrade(Gear& gear);
    void OpenResourceDetail();
    void OpenRecyclePopup();
    void Recycle(const Gear& gear);

    void OpenMergePopup();
    void MergePopupSort();
    void MergePopupToggleGear(UIGear& candidate);
    void MergePopupSelectGear(UIGear& picked);
    void MergePopupDeselectGear(UIGear& candidate);
    void Merge();
    void CloseMergePopup();

    engine::Ref<UIDragRotate> _preview;
    engine::Ref<engine::RectTransform> _weaponSlot, _hornSlot, _wingsSlot, _costumeSlot;
    engine::Ref<UIGear> _uiGearPrefab;
    engine::Ref<UIResource> _uiResourcePrefab;
    engine::Ref<engine::Label> _statsAttackText, _statsHPText;
    engine::Ref<engine::Button> _statsAttackButton, _statsHPButton;
    engine::Ref<game::UILocalPopup> _statsPopup;
    engine::Ref<engine::Node> _gearsContainerHeader, _gearsContainer;
    engine::Ref<engine::Node> _resourcesContainerHeader, _resourcesContainer;
    engine::Ref<engine::Camera> _playerRenderCamera;

    engine::Ref<game::UIBlurPopup> _gearDetail;
    engine::Ref<engine::Label> _gearDetailTitle, _gearDetailRarity, _gearDetailLevel, _gearDetailDescription;
    engine::Ref<engine::Image> _gearDetailRarityBanner, _gearDetailRarityGlow;
    engine::Ref<UIGear> _gearDetailUIGear;
    engine::Ref<engine::Button> _gearDetailEquipButton, _gearDetailRecycleButton, _gearDetailUpgradeButton;
    engine::Ref<engine::Label> _gearDetailEquipButtonText, _gearDetailUpgradeButtonText, _gearDetailResourceCost;
    engine::Ref<engine::Node> _gearDetailItemTemplate;
    engine::Ref<engine::Image> _gearDetailItemIcon;
    engine::Ref<engine::Label> _gearDetailItemText, _gearDetailItemValue;

    engine::Ref<game::UIBlurPopup> _resourceDetail;
    engine::Ref<engine::Label> _resourceDetailTitle, _resourceDetailDescription;
    engine::Ref<UIResource> _resourceDetailUIResource;

    engine::Ref<game::UIBlurPopup> _recyclePopup;
    engine::Ref<UIGear> _recyclePopupGear;
    engine::Ref<UIResource> _recyclePopupResource;
    engine::Ref<engine::Label> _recyclePopupResourceText, _recyclePopupGoldText;
    engine::Ref<engine::Button> _recyclePopupButton;

    engine::Ref<game::UIBlurPopup> _mergePopup;
    engine::Ref<engine::Button> _mergeButton, _mergePopupMergeButton, _mergePopupBackButton;
    std::vector<engine::Ref<engine::Node>> _mergePopupItemSlots;
    engine::Ref<engine::Node> _mergePopupEquipmentContainer;

    std::vector<Pick> _mergePopupSelectedUiGears;
    /// The candidates of the merge popup.
    std::vector<engine::Ref<UIGear>> _uiGears;
    SortType _sortType = SortType::Rarity;
    engine::Ref<IUIItem> _selectedItem;
};

}  // namespace meta
