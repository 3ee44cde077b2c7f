/*
 * Specialises the item thumbnail for resources: setting or refreshing the item rewrites the
 * amount, and the drop and reward setups decide whether that amount is seen.
 */
#pragma once

#include "meta/items/Resource.h"
#include "meta/menu/thumbnails/UIItem.h"

namespace engine {
class Label;
}

namespace meta {

/// A material's thumbnail, with its amount.
class UIResource : public UIItem<Resource> {
public:
    static void Describe(engine::Type<UIResource>& type);

    bool AmountIsDisplayed() const;
    void SetAmountIsDisplayed(bool displayed);

    void SetupAsDrop() override;
    void SetupAsReward() override;

private:
    void OnRefreshItem(const Resource& resource) override;

    engine::Ref<engine::Label> _amount;
};

}  // namespace meta
