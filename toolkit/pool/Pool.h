#pragma once

#include <map>

#include "toolkit/pool/PoolItem.h"
#include "toolkit/services/Singleton.h"

namespace toolkit {

/// Owns every copy of the short-lived things, by template. It ends with the scene that first used it.
/// The copy that came back last goes out first, as it was left.
class Pool : public Singleton<Pool> {
public:
    /// Hands out an active copy. Positions and rotations are in world space.
    template <class T>
    T& Spawn(T& original) {
        return static_cast<T&>(Take(original, {}));
    }
    template <class T>
    T& Spawn(T& original, engine::Node* parent, bool worldPositionStays = true) {
        return static_cast<T&>(Take(original, {.Parent = parent, .WorldPositionStays = worldPositionStays}));
    }
    template <class T>
    T& Spawn(T& original, engine::Vec3 position, engine::Quat rotation, std::optional<engine::Node*> parent = {},
             bool worldPositionStays = true) {
        return static_cast<T&>(Take(original, {position, rotation, parent, worldPositionStays}));
    }

    /// The same, but the caller activates the copy once it is set up.
    template <class T>
    T& SpawnInactive(T& original) {
        return static_cast<T&>(Take(original, {.Inactive = true}));
    }
    template <class T>
    T& SpawnInactive(T& original, engine::Node* parent, bool worldPositionStays = true) {
        return static_cast<T&>(Take(original, {{}, {}, parent, worldPositionStays, true}));
    }
    template <class T>
    T& SpawnInactive(T& original, engine::Vec3 position, engine::Quat rotation,
                     std::optional<engine::Node*> parent = {}, bool worldPositionStays = true) {
        return static_cast<T&>(Take(original, {position, rotation, parent, worldPositionStays, true}));
    }

    /// Makes free copies in advance. `maxCumulation`, from 1 up, bounds how many may be waiting.
    void Preload(PoolItem& original, int count, bool forceActivate = false, int maxCumulation = -1);
    /// While true, whatever would sound or shine when enabled stays quiet.
    bool IsPreloading() const { return _isPreloadingCount > 0; }

    /// Takes an item back. One that the pool does not keep is deactivated, and destroyed by the next purge.
    void Unspawn(PoolItem& instance);

    /// Runs an action on the template, then on each of its copies, free or in use.
    template <class T, class Action>
    void ApplyUpdate(T& original, Action&& updateAction) {
        ForEach(original, [&](PoolItem& item) { updateAction(static_cast<T&>(item)); });
    }

    /// The purge: destroys what was handed back and not kept and, a frame later, the free copies of dead templates.
    void DestroyAllUnspawnedOriginals();
    void DestroyAllCopies();

private:
    struct Request {
        std::optional<engine::Vec3> Position;
        std::optional<engine::Quat> Rotation;
        std::optional<engine::Node*> Parent;
        bool WorldPositionStays = true;
        bool Inactive = false;
    };
    struct Entry {
        std::vector<engine::Ref<PoolItem>> All;
        std::vector<engine::Ref<PoolItem>> Free;
    };

    PoolItem& Take(PoolItem& original, const Request& request);
    PoolItem* PopFree(PoolItem& original);
    PoolItem& MakeCopy(PoolItem& original, const Request& request);
    void ForEach(PoolItem& original, const std::function<void(PoolItem&)>& action);
    engine::Routine PurgeDestroyedOriginals();

    std::map<engine::Ref<PoolItem>, Entry> _table;
    std::vector<engine::Ref<engine::Node>> _unspawnedOriginals;
    int _isPreloadingCount = 0;
};

}  // namespace toolkit
