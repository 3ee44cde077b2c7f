#pragma once

#include <string>

#include "game/run/drops/IDropItemThumbnail.h"

namespace game {

/// An item that a monster dropped. The run carries and books it; the menu's side knows what it is.
class IDropItem {
public:
    virtual ~IDropItem() = default;

    /// Null once its node has been destroyed.
    virtual IDropItemThumbnail* Thumbnail() const = 0;
    /// Equal ids mean the same kind of item.
    virtual std::string Id() const = 0;
    virtual int Amount() const = 0;
    virtual void SetAmount(int amount) = 0;
    /// Whether equal items merge into one.
    virtual bool IsStackable() const = 0;
};

}  // namespace game
