/*
 * Pairs a material with an amount. Both constructors go through SetAmount, which turns a negative
 * amount into 0, and Item looks up the data through FetchData when it is first needed.
 */
#pragma once

#include "meta/items/Item.h"
#include "meta/items/ResourceData.h"

namespace meta {

class UIResource;

/// A stack of one material.
class Resource : public Item<ResourceData> {
public:
    static void Describe(engine::Type<Resource>& type);

    Resource() = default;
    Resource(ResourceData& data, int amount) : Item(data) { SetAmount(amount); }
    Resource(std::string dataId, int amount) : Item(std::move(dataId)) { SetAmount(amount); }

    int Amount() const override { return _amount; }
    void SetAmount(int amount) { _amount = amount < 0 ? 0 : amount; }
    // Fixed, as ResourceData carries no rarity to report.
    meta::Rarity Rarity() const override { return meta::Rarity::Common; }

    UIResource& CreateThumbnail(engine::Node* parent) const;
    std::string ToString() const override;

private:
    ResourceData* FetchData(const std::string& dataId) const override;

    int _amount = 0;
};

}  // namespace meta
