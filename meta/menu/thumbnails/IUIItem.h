#pragma once

#include "meta/items/Item.h"

namespace meta {

/// A thumbnail of any kind of owned item.
class IUIItem {
public:
    virtual ~IUIItem() = default;
    virtual std::shared_ptr<ItemBase> AnyItem() const = 0;
};

}  // namespace meta
