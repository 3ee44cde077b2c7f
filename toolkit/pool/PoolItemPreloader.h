#pragma once

#include "toolkit/pool/PoolItem.h"

namespace toolkit {

/// Fills the pool from its lists when the scene starts, provided that a pool exists by then, and removes itself.
class PoolItemPreloader : public engine::Component {
public:
    struct Item {
        static void Describe(engine::Type<Item>& type);

        engine::Ref<PoolItem> Original;
        int Count = 0;
        bool ForceActivate = false;
        int MaxCumulation = -1;
    };

    static void Describe(engine::Type<PoolItemPreloader>& type);

private:
    void OnStart() override;

    std::vector<Item> _items;
    std::vector<Item> _serializedItems;
};

}  // namespace toolkit
