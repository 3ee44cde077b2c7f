#pragma once

#include <bit>
#include <deque>

#include "engine/physics/Collider.h"
#include "engine/physics/Convex.h"
#include "engine/scene/Layers.h"

namespace engine {

/// A proxy as it was when the handle was taken; a collider that is enabled again counts as another.
struct ProxyHandle {
    bool IsAlive() const;
    bool operator==(const ProxyHandle&) const = default;

    Proxy* Target = nullptr;
    std::uint64_t Serial = 0;
};

/// An enabled collider's place in the world. Proxies are reused, never freed.
///
/// What each step reads of every trigger comes first, and fills one cache line: a crowd's shots are most of the
/// triggers, and most of them meet nothing.
struct alignas(64) Proxy {
    enum RoleType { Obstacle, Mover, Trigger, RoleCount };

    ProxyHandle Handle() { return {this, Serial}; }

    Bounds Box;
    /// Grows in order of enabling; 0 while unused.
    std::uint64_t Serial = 0;
    /// Scratch for comparing a trigger's old contacts with its new ones.
    std::uint64_t Mark = 0;
    /// The contacts whose enter was sent. A pair is kept by its trigger; of two triggers, by the younger.
    std::vector<ProxyHandle> Contacts;
    Convex Shape;
    Collider* Owner = nullptr;
    const Node* OwnerNode = nullptr;
    int Layer = 0;
    RoleType Role = Obstacle;
    bool IsStale = false;
};

inline bool ProxyHandle::IsAlive() const {
    return Target->Serial == Serial;
}

/// Every enabled collider, and the contacts between them. Private to the physics.
///
/// A room holds a few hundred shapes, most of them moving and most on layers that ignore one another. So there is no
/// tree to keep up: each layer has flat lists, in order of enabling, which also makes every result's order stable.
class CollisionWorld {
public:
    static CollisionWorld& Instance();

    Proxy& Add(Collider& collider, Proxy::RoleType role);
    void Remove(Proxy& proxy);
    void SetLayer(Proxy& proxy, int layer);
    /// Its shape is read again before the next use.
    void Invalidate(Proxy& proxy);

    /// Visits the proxies of that role whose boxes reach into the region. `visit` must not enable or disable any.
    template <class Visit>
    void ForEach(LayerMask mask, Proxy::RoleType role, const Bounds& region, Visit&& visit) {
        if (!_stale.empty()) Refresh();
        for (std::uint32_t layers = mask.Bits & _occupied[role]; layers != 0; layers &= layers - 1) {
            for (Proxy* proxy : _lists[role][std::countr_zero(layers)]) {
                if (Overlap(proxy->Box, region)) visit(*proxy);
            }
        }
    }

    /// Changes whenever an obstacle does.
    int ObstacleVersion() const { return _obstacleVersion; }

    /// Finds the pairs that began or ended, and tells their nodes: exits first.
    void Step();
    void EndContacts(Proxy& proxy);

private:
    struct Pair {
        ProxyHandle Keeper, Other;

        bool Has(const Proxy& proxy) const { return Keeper.Target == &proxy || Other.Target == &proxy; }
        bool IsAlive() const { return Keeper.IsAlive() && Other.IsAlive(); }
        bool operator==(const Pair&) const = default;
    };
    using Hook = void (Component::*)(Collider&);

    /// Without branches, since the answers follow no pattern.
    static bool Overlap(const Bounds& a, const Bounds& b) {
        const Vec3 apart = glm::max(a.Min - b.Max, b.Min - a.Max);
        return std::max(std::max(apart.x, apart.y), apart.z) <= 0;
    }

    void Link(Proxy& proxy);
    void Unlink(Proxy& proxy);
    void Refresh();
    void FindChanges(Proxy& trigger, LayerMask partners);
    void Begin(Pair pair);
    void End(Pair pair);
    void Send(Collider& to, Collider& other, Hook hook);

    std::deque<Proxy> _proxies;
    std::vector<Proxy*> _unused, _stale;
    std::array<std::array<std::vector<Proxy*>, Layers::Capacity>, Proxy::RoleCount> _lists;
    /// For each role, the layers whose lists are not empty.
    std::array<std::uint32_t, Proxy::RoleCount> _occupied{};
    std::uint64_t _lastSerial = 0, _lastMark = 0;
    int _obstacleVersion = 0;
    /// Steps outnumber frames, and one with nothing new to see is skipped.
    bool _changed = false;

    std::vector<Pair> _enters, _exits;
    /// The pair whose keeper is hearing of its enter, while the other side has not yet.
    Pair _halfEntered;
    /// A stack, since a hook may cause more sending.
    std::vector<Component*> _receivers;
};

}  // namespace engine
