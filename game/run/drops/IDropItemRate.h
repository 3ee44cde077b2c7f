#pragma once

#include <memory>

#include "game/run/drops/IDropItem.h"

namespace game {

/// One chance of an item, rolled at every kill.
class IDropItemRate {
public:
    virtual ~IDropItemRate() = default;

    virtual float Rate() const = 0;
    /// A new item each time, whose thumbnail exists at once. Null makes no drop.
    virtual std::shared_ptr<IDropItem> CreateDropItem() = 0;
};

}  // namespace game
