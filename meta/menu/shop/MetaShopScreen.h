#pragma once

#include "meta/menu/MetaScreen.h"

namespace meta {

class UIChest;
class UIChestOpeningPopup;

/// A card for each chest of the catalogue, and the popup that shows what came out of one.
class MetaShopScreen : public MetaScreen {
public:
    static void Describe(engine::Type<MetaShopScreen>& type);

private:
    void OnStart() override;
    void OnDestroy() override;

    engine::Ref<UIChest> _uiChestTemplate;
    engine::Ref<UIChestOpeningPopup> _chestOpeningPopup;
};

}  // namespace meta
