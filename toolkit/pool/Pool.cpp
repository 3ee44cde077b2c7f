#include "toolkit/pool/Pool.h"

#include <algorithm>

namespace toolkit {

using namespace engine;

namespace {

void DestroyNodes(const std::vector<Ref<PoolItem>>& items) {
    for (const Ref<PoolItem>& item : items) {
        if (item) item->GetNode().Destroy();
    }
}

}  // namespace

PoolItem& Pool::Take(PoolItem& original, const Request& request) {
    PoolItem* item = PopFree(original);
    const bool isReused = item != nullptr;
    if (!isReused) item = &MakeCopy(original, request);
    // A new copy of an active template has run its hooks, and may have handed itself back in them.
    if (!isReused && item->_availableAtPool) return *item;

    Node& node = item->GetNode();
    if (request.Parent) node.SetParent(*request.Parent, request.WorldPositionStays);
    if (isReused && request.Position) node.SetPosition(*request.Position);
    if (isReused && request.Rotation) node.SetRotation(*request.Rotation);

    // Marked first, so that an item which hands itself back while it is activated is not lost.
    item->_availableAtPool = false;
    if (isReused) ++item->_life;
    if (!request.Inactive) item->OnSpawn();
    return *item;
}

PoolItem* Pool::PopFree(PoolItem& original) {
    std::vector<Ref<PoolItem>>& free = _table[original].Free;
    PoolItem* item = nullptr;
    // A free copy dies with the node that it was left under.
    for (; !item && !free.empty(); free.pop_back()) item = free.back();
    return item;
}

PoolItem& Pool::MakeCopy(PoolItem& original, const Request& request) {
    // It is on the books before its hooks run.
    PoolItem& copy =
        Instantiate(original, {.Position = request.Position, .Rotation = request.Rotation, .Inactive = true});
    copy._original = original;
    copy._life = 1;
    _table[original].All.push_back(copy);
    if (!request.Inactive) copy.GetNode().SetActive(original.GetNode().IsActiveSelf());
    return copy;
}

void Pool::Preload(PoolItem& original, int count, bool forceActivate, int maxCumulation) {
    const int waiting = static_cast<int>(_table[original].Free.size());
    if (maxCumulation >= 1) count = std::min(count, maxCumulation - waiting);
    for (int i = 0; i < count; ++i) {
        PoolItem& copy = MakeCopy(original, {});
        if (std::exchange(copy._availableAtPool, true)) continue;
        ++_isPreloadingCount;
        copy.Guard("preloading", [&] {
            if (forceActivate) copy.OnSpawn();
            copy.OnUnspawn();
        });
        --_isPreloadingCount;
        _table[original].Free.push_back(copy);
    }
}

void Pool::Unspawn(PoolItem& instance) {
    // A copy from an earlier pool has no entry here.
    if (!instance._original || !_table.contains(instance._original)) {
        instance.OnUnspawn();
        _unspawnedOriginals.push_back(instance.GetNode());
    } else if (!std::exchange(instance._availableAtPool, true)) {
        instance.OnUnspawn();
        _table[instance._original].Free.push_back(instance);
    }
}

void Pool::ForEach(PoolItem& original, const std::function<void(PoolItem&)>& action) {
    action(original);
    const auto entry = _table.find(original);
    if (entry == _table.end()) return;
    // Copies that the action itself causes are made from the template that it has already changed.
    for (const Ref<PoolItem>& copy : std::vector(entry->second.All)) {
        if (copy) action(*copy);
    }
}

void Pool::DestroyAllUnspawnedOriginals() {
    for (const Ref<Node>& node : std::exchange(_unspawnedOriginals, {})) {
        if (node) node->Destroy();
    }
    Routines::StartUnbound(*this, PurgeDestroyedOriginals());
}

Routine Pool::PurgeDestroyedOriginals() {
    co_await EndOfFrame();
    co_await NextFrame();
    std::erase_if(_table, [](const auto& entry) {
        if (!entry.first) DestroyNodes(entry.second.Free);
        return !entry.first;
    });
}

void Pool::DestroyAllCopies() {
    for (const auto& [original, entry] : std::exchange(_table, {})) DestroyNodes(entry.All);
}

}  // namespace toolkit
