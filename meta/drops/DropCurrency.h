/*
 * Declares a stackable currency drop and the rate that produces it. The rate knows only the
 * currency's id and asks the catalogue for a thumbnail; the drop then takes its own id from that
 * thumbnail.
 */
#pragma once

#include "engine/core/Ref.h"
#include "game/run/drops/IDropItem.h"
#include "game/run/drops/IDropItemRate.h"

namespace meta {

class UICurrency;

/// A currency that monsters dropped.
class DropCurrency : public game::IDropItem {
public:
    explicit DropCurrency(UICurrency& thumbnail);

    game::IDropItemThumbnail* Thumbnail() const override;
    std::string Id() const override { return _id; }
    int Amount() const override { return _amount; }
    void SetAmount(int amount) override;
    bool IsStackable() const override { return true; }

private:
    std::string _id;
    int _amount = 1;
    // May be null: SetAmount then updates the number alone, and Thumbnail answers null.
    engine::Ref<UICurrency> _thumbnail;
};

/// A currency without a thumbnail makes no drop.
class DropCurrencyRate : public game::IDropItemRate {
public:
    explicit DropCurrencyRate(std::string currencyId) : CurrencyId(std::move(currencyId)) {}

    float Rate() const override { return 0.005f; }
    std::shared_ptr<game::IDropItem> CreateDropItem() override;

    const std::string CurrencyId;
};

}  // namespace meta
