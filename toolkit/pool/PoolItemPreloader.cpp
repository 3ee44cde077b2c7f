/*
 * Turns two serialized lists into Preload calls on the pool when the component starts.
 */
#include "toolkit/pool/PoolItemPreloader.h"

#include "toolkit/pool/Pool.h"

namespace toolkit {

void PoolItemPreloader::Item::Describe(engine::Type<Item>& type) {
    type.Field("Original", &Item::Original).Required();
    type.Field("Count", &Item::Count);
    type.Field("ForceActivate", &Item::ForceActivate);
    type.Field("MaxCumulation", &Item::MaxCumulation);
}

void PoolItemPreloader::Describe(engine::Type<PoolItemPreloader>& type) {
    type.Field("_items", &PoolItemPreloader::_items);
    type.Field("_serializedItems", &PoolItemPreloader::_serializedItems);
}

void PoolItemPreloader::OnStart() {
    // Comes before the pool check, so the component goes away whether or not there is a pool to
    // fill.
    Destroy();
    // With no pool about, Instance() would create one here; HasInstance() does not.
    if (!Pool::HasInstance()) return;
    for (const std::vector<Item>* items : {&_items, &_serializedItems}) {
        for (const Item& item : *items) {
            Pool::Instance().Preload(*item.Original, item.Count, item.ForceActivate, item.MaxCumulation);
        }
    }
}

}  // namespace toolkit
