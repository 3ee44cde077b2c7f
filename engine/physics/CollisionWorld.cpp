/*
 * Holds enabled colliders as proxies in lists by role and layer, and turns overlaps of triggers
 * into enter and exit calls. Changes only queue a proxy; Step then reads the stale shapes,
 * compares each trigger's old and new contacts, and sends exits before enters. Hooks may change
 * the world in the middle of this, so queued pairs hold handles whose serials are checked again
 * before sending.
 */
#include "engine/physics/CollisionWorld.h"

#include "engine/physics/PhysicsSettings.h"

namespace engine {

CollisionWorld& CollisionWorld::Instance() {
    static auto& world = *new CollisionWorld;  // Never freed: colliders are disabled during shutdown too.
    return world;
}

Proxy& CollisionWorld::Add(Collider& collider, Proxy::RoleType role) {
    // A deque does not move its elements when it grows at the back, so pointers to proxies stay
    // good.
    if (_unused.empty()) _unused.push_back(&_proxies.emplace_back());
    Proxy& proxy = *_unused.back();
    _unused.pop_back();
    proxy.Serial = ++_lastSerial;
    proxy.Owner = &collider;
    proxy.OwnerNode = &collider.GetNode();
    proxy.Layer = collider.GetNode().Layer();
    proxy.Role = role;
    Link(proxy);
    return proxy;
}

void CollisionWorld::Remove(Proxy& proxy) {
    Unlink(proxy);
    // Cleared only after Unlink, which searches by serial. Zero also ends every handle to this
    // proxy and makes Refresh skip it if it is still queued.
    proxy.Serial = 0;
    proxy.Contacts.clear();
    _unused.push_back(&proxy);
}

void CollisionWorld::SetLayer(Proxy& proxy, int layer) {
    Unlink(proxy);
    proxy.Layer = layer;
    Link(proxy);
}

void CollisionWorld::Link(Proxy& proxy) {
    std::vector<Proxy*>& list = _lists[proxy.Role][proxy.Layer];
    // A change of layer can bring an old serial among younger ones: 5 goes between 3 and 8. Unlink
    // and FindChanges both rely on this order.
    list.insert(std::ranges::lower_bound(list, proxy.Serial, {}, &Proxy::Serial), &proxy);
    _occupied[proxy.Role] |= LayerMask::Of(proxy.Layer).Bits;
    Invalidate(proxy);
}

void CollisionWorld::Unlink(Proxy& proxy) {
    std::vector<Proxy*>& list = _lists[proxy.Role][proxy.Layer];
    list.erase(std::ranges::lower_bound(list, proxy.Serial, {}, &Proxy::Serial));
    if (list.empty()) _occupied[proxy.Role] &= ~LayerMask::Of(proxy.Layer).Bits;
    if (proxy.Role == Proxy::Obstacle) ++_obstacleVersion;
}

void CollisionWorld::Invalidate(Proxy& proxy) {
    if (proxy.Role == Proxy::Obstacle) {
        ++_obstacleVersion;
    } else {
        _changed = true;
    }
    // The flag keeps a proxy in the queue once, even if it is removed and reused before the next
    // refresh.
    if (!std::exchange(proxy.IsStale, true)) _stale.push_back(&proxy);
}

void CollisionWorld::Refresh() {
    for (Proxy* proxy : _stale) {
        proxy->IsStale = false;
        if (proxy->Serial == 0) continue;
        proxy->Shape = proxy->Owner->WorldShape();
        proxy->Box = proxy->Shape.BoundingBox();
    }
    _stale.clear();
}

void CollisionWorld::Step() {
    // The flag is cleared before any hook runs, so a change made by a hook brings about another
    // step.
    if (!std::exchange(_changed, false)) return;
    Refresh();
    const PhysicsSettings& settings = PhysicsSettings::Current();
    for (int layer = 0; layer < Layers::Capacity; ++layer) {
        for (Proxy* trigger : _lists[Proxy::Trigger][layer]) FindChanges(*trigger, settings.LayersThatMeet(layer));
    }
    for (const Pair& pair : _exits) End(pair);
    _exits.clear();
    // From the back, so that `EndContacts` can take out those that still wait.
    std::ranges::reverse(_enters);
    while (!_enters.empty()) {
        const Pair pair = _enters.back();
        _enters.pop_back();
        Begin(pair);
    }
}

void CollisionWorld::FindChanges(Proxy& trigger, LayerMask partners) {
    // Marks only grow, so those left by other triggers never match. With 7 and 8, a known contact
    // gets 7 and turns to 8 if it still touches; one left at 7 has ended, and a touching one
    // without 7 is new.
    const std::uint64_t before = ++_lastMark, still = ++_lastMark;
    std::erase_if(trigger.Contacts, [](const ProxyHandle& contact) { return !contact.IsAlive(); });
    for (const ProxyHandle& contact : trigger.Contacts) contact.Target->Mark = before;

    const Bounds box = trigger.Box;
    for (const Proxy::RoleType role : {Proxy::Mover, Proxy::Trigger}) {
        // Each round clears the lowest set bit: 0b1010 visits layer 1, then layer 3.
        for (std::uint32_t layers = partners.Bits & _occupied[role]; layers != 0; layers &= layers - 1) {
            for (Proxy* other : _lists[role][std::countr_zero(layers)]) {
                // Two triggers are compared once, by the younger. The list is sorted by serial, so
                // nothing after this one can be older, and the trigger never meets itself.
                if (role == Proxy::Trigger && other->Serial >= trigger.Serial) break;
                if (!Overlap(box, other->Box) || other->OwnerNode == trigger.OwnerNode) continue;
                if (!Touch(trigger.Shape, other->Shape)) continue;
                if (other->Mark != before) _enters.push_back({trigger.Handle(), other->Handle()});
                other->Mark = still;
            }
        }
    }
    for (const ProxyHandle& contact : trigger.Contacts) {
        if (contact.Target->Mark == before) _exits.push_back({trigger.Handle(), contact});
    }
}

void CollisionWorld::Begin(Pair pair) {
    if (!pair.IsAlive()) return;
    Collider &keeper = *pair.Keeper.Target->Owner, &other = *pair.Other.Target->Owner;
    // Stored before sending, so that a hook that ends the contact finds it here.
    pair.Keeper.Target->Contacts.push_back(pair.Other);
    _halfEntered = pair;
    Send(keeper, other, &Component::OnTriggerEnter);
    // An enter that no exit could follow is left out.
    if (std::exchange(_halfEntered, {}) == pair && pair.IsAlive()) Send(other, keeper, &Component::OnTriggerEnter);
}

void CollisionWorld::End(Pair pair) {
    // Whoever erases the contact sends its exit, so a pair that a hook has already ended is not
    // reported twice.
    if (!pair.IsAlive() || std::erase(pair.Keeper.Target->Contacts, pair.Other) == 0) return;
    Collider &keeper = *pair.Keeper.Target->Owner, &other = *pair.Other.Target->Owner;
    const bool otherKnows = _halfEntered != pair;
    if (!otherKnows) _halfEntered = {};
    Send(keeper, other, &Component::OnTriggerExit);
    if (otherKnows) Send(other, keeper, &Component::OnTriggerExit);
}

void CollisionWorld::EndContacts(Proxy& proxy) {
    // Shapes that still touch must enter anew, even if nothing moves before the next step.
    _changed = true;
    std::erase_if(_enters, [&](const Pair& pair) { return pair.Has(proxy); });
    // The pairs are gathered first because End edits the contact lists and its hooks may enable or
    // disable colliders.
    std::vector<Pair> pairs;
    for (const ProxyHandle& contact : proxy.Contacts) pairs.push_back({proxy.Handle(), contact});
    // Only one side keeps a pair, so contacts kept by other triggers have to be searched for.
    for (const std::vector<Proxy*>& triggers : _lists[Proxy::Trigger]) {
        for (Proxy* trigger : triggers) {
            if (std::ranges::count(trigger->Contacts, proxy.Handle()))
                pairs.push_back({trigger->Handle(), proxy.Handle()});
        }
    }
    for (const Pair& pair : pairs) End(pair);
}

void CollisionWorld::Send(Collider& to, Collider& other, Hook hook) {
    const std::size_t first = _receivers.size();
    const std::vector<Component*>& components = to.GetNode().Components();
    // Copied, since a hook may change the node's components. The loop goes by index because nested
    // sending can move the vector's storage; each call cuts the stack back to where it began.
    _receivers.insert(_receivers.end(), components.begin(), components.end());
    const char* what = hook == &Component::OnTriggerEnter ? "trigger enter" : "trigger exit";
    for (std::size_t i = first; i < _receivers.size(); ++i) {
        Component& receiver = *_receivers[i];
        if (!receiver.IsDestroyed()) receiver.Guard(what, [&] { (receiver.*hook)(other); });
    }
    _receivers.resize(first);
}

}  // namespace engine
