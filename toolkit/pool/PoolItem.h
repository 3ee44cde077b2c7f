#pragma once

#include "engine/scene/Component.h"

namespace toolkit {

/// A component whose node the `Pool` copies once, and then hands out and takes back.
class PoolItem : public engine::Component {
public:
    /// Whether this copy is waiting in the pool.
    bool AvailableAtPool() const { return _availableAtPool; }
    /// The template that the pool copied this from.
    const engine::Ref<PoolItem>& Original() const { return _original; }
    /// True for a template, and for anything that the pool did not copy.
    bool IsOriginal() const { return _original.IsEmpty(); }
    bool IsOriginalOf(const PoolItem& item) const { return item._original == this; }
    /// Grows each time the item is handed out, which tells one life of a copy from the next.
    int Life() const { return _life; }

    /// Hands out a copy of this item.
    virtual PoolItem& Spawn();
    /// Hands this item back. Does nothing once the pool has gone with its scene.
    virtual void Unspawn();

protected:
    virtual void OnSpawn();
    virtual void OnUnspawn();

private:
    friend class Pool;

    engine::Ref<PoolItem> _original;
    int _life = 0;
    bool _availableAtPool = false;
};

/// Every component can hold polymorphic fields, so one class serves as the interface and as both bases.
using IPoolItem = PoolItem;
using SerializedPoolItem = PoolItem;

}  // namespace toolkit
