/*
 * Turns motions into offsets on a flat list of channels and writes the result back to nodes and
 * components. Bind resolves names to targets, records their rest values and links tracks to them;
 * Add samples those links into a caller's buffer, and Write puts rest value and offset together.
 * Binding comes first, with the tree at rest, since it fixes both the rest values and the number
 * of channels that a buffer must have. RaiseEvents stands beside this and needs just a motion and
 * a stretch of time.
 */
#include "engine/animation/Pose.h"

#include "engine/canvas/RectTransform.h"

namespace engine {

namespace {

using PropertyType = Track::PropertyType;

// Channels 0 to 2 of a rotation are its own angles and 3 to 5 the turn, so the mask covers the
// first three.
constexpr int TurnChannel = 3, OwnAngleBits = 0b111;

// Goes depth first, a parent ahead of its children. This order becomes the index by which a track
// is staggered.
void CollectByPrefix(const Node& parent, std::string_view prefix, std::vector<Node*>& found) {
    for (Node* child : parent.Children()) {
        if (child->Name().starts_with(prefix)) found.push_back(child);
        CollectByPrefix(*child, prefix, found);
    }
}

// "Arm/Hand" looks for "Arm" anywhere below the root, then for "Hand" starting from there.
Node* FindNode(Node& root, std::string_view name) {
    if (name.empty() || name == ".") return &root;
    const std::size_t slash = name.find('/');
    Node* first = root.FindDescendant(name.substr(0, slash));
    return first && slash != name.npos ? first->Find(name.substr(slash + 1)) : first;
}

Component* FindComponent(const Node& node, const TypeInfo& type) {
    for (Component* component : node.Components()) {
        if (component->GetType().IsA(type)) return component;
    }
    return nullptr;
}

// The cast to void* gives the start of the complete object, so `field` has to come from the
// owner's own type, which is where BindTrack looks it up.
void* FieldOf(Component& owner, const FieldInfo& field) {
    return field.In(dynamic_cast<void*>(&owner));
}

/// Works on a tree that is scaled to nothing, too.
bool IsOnTheLeft(const Node& node, const Node& root) {
    Vec3 point;
    // The loop ends before the root's own transform, so the point is in the root's space.
    for (const Node* step = &node; step && step != &root; step = step->Parent()) {
        point = step->LocalPosition() + step->LocalRotation() * (step->LocalScale() * point);
    }
    // The margin keeps a node on the middle line from counting as left through rounding.
    return point.x < -0.001f;
}

}  // namespace

int Pose::Bind(const Motion& motion) {
    for (std::size_t i = 0; i < _motions.size(); ++i) {
        // Binding the same motion again answers its first number and adds no links.
        if (_motions[i].Source == &motion) return static_cast<int>(i);
    }
    Bound bound{&motion, static_cast<std::uint32_t>(_links.size())};
    std::vector<Node*> nodes;
    for (const Track& track : motion.Tracks) {
        nodes.clear();
        for (std::string_view name : track.Nodes) {
            if (name.ends_with('*')) {
                CollectByPrefix(*_root, name.substr(0, name.size() - 1), nodes);
            } else if (Node* node = FindNode(*_root, name)) {
                nodes.push_back(node);
            }
        }
        // The index runs on through the track's names: if "A*" finds two nodes, a "B" after it
        // gets index 2.
        for (std::size_t i = 0; i < nodes.size(); ++i) BindTrack(track, *nodes[i], static_cast<int>(i));
    }
    bound.End = static_cast<std::uint32_t>(_links.size());
    _motions.push_back(bound);
    return static_cast<int>(_motions.size()) - 1;
}

void Pose::BindTrack(const Track& track, Node& node, int index) {
    Target wanted{node};
    switch (track.Property) {
        case PropertyType::Position:
        case PropertyType::Move: wanted.Kind = KindType::Position; break;
        case PropertyType::Rotation:
        case PropertyType::Turn: wanted.Kind = KindType::Rotation; break;
        case PropertyType::Scale:
        case PropertyType::Grow: wanted.Kind = KindType::Scale; break;
        case PropertyType::Active: wanted.Kind = KindType::Active; break;
        case PropertyType::Enabled: wanted.Kind = KindType::Enabled; break;
        case PropertyType::Field: wanted.Kind = KindType::Field; break;
    }
    if (track.ComponentType) {
        wanted.Owner = FindComponent(node, *track.ComponentType);
        if (!wanted.Owner) return;
        if (track.Field) wanted.Field = wanted.Owner->GetType().FindField(track.Field->Name);
    }
    int width = track.Width();
    if (RectTransform* rect = node.GetComponent<RectTransform>(); rect && wanted.Kind == KindType::Position) {
        // A rectangle places its node itself.
        wanted = {node, rect, rect->GetType().FindField("anchoredPosition"), KindType::Field};
        width = wanted.Field->Operations->Channels;
        if (track.Channel >= width) return;
    }
    Target& target = FindOrAdd(wanted);

    const int skipped = track.Property == PropertyType::Turn ? TurnChannel : 0;
    const bool isWhole = track.Channel == Track::AllChannels;
    Link link{&track,
              index,
              target.First + static_cast<std::uint32_t>(skipped),
              static_cast<std::uint8_t>(isWhole ? 0 : track.Channel),
              static_cast<std::uint8_t>(isWhole ? width : track.Channel + 1),
              Vec4(0),
              Vec4(1)};
    // Origin and Factor let Add use one formula for every kind of track. An absolute track with
    // rest 2 and sample 5 gives the offset 3. Grow with rest 2 and sample 1.5 gives (1.5 - 1) x 2
    // = 1, which makes 3 in the end. For Move and other relative tracks the sample is the offset
    // itself.
    for (int channel = link.Begin; channel < link.End; ++channel) {
        const float rest = target.RestOf(skipped + channel);
        target.Driven |= 1 << (skipped + channel);
        if (track.Property == PropertyType::Grow) {
            link.Origin[channel] = track.IsRelative ? 0 : 1;
            link.Factor[channel] = rest;
        } else if (track.Property != PropertyType::Move && !track.IsRelative) {
            link.Origin[channel] = rest;
        }
    }
    // What is flipped is the offset from rest, not the value. A mirror image across x keeps the
    // angle about x and reverses those about y and z.
    if (track.Mirror && IsOnTheLeft(node, *_root)) {
        if (target.Kind == KindType::Position) link.Factor *= Vec4(-1, 1, 1, 1);
        if (target.Kind == KindType::Rotation) link.Factor *= Vec4(1, -1, -1, 1);
    }
    _links.push_back(link);
}

// Tracks that drive the same property share a target, so their offsets meet in the same channels.
// Rest values are read just once, when the target is new; a later motion does not take an animated
// value for rest. The returned reference holds until another target is added.
Pose::Target& Pose::FindOrAdd(Target wanted) {
    for (Target& target : _targets) {
        if (target.Kind == wanted.Kind && target.Place == wanted.Place && target.Owner == wanted.Owner &&
            target.Field == wanted.Field) {
            return target;
        }
    }
    const Node& node = *wanted.Place;
    Quat restRotation;
    int width = 3;
    switch (wanted.Kind) {
        case KindType::Position: wanted.Rest = Vec4(node.LocalPosition(), 0); break;
        case KindType::Scale: wanted.Rest = Vec4(node.LocalScale(), 0); break;
        case KindType::Rotation: {
            restRotation = node.LocalRotation();
            const Vec3 angles = EulerAngles(restRotation);
            // Brings angles to their short signed form, 350 to -10, so that a track going to 0
            // does not swing the long way round.
            wanted.Rest = {DeltaAngle(0, angles.x), DeltaAngle(0, angles.y), DeltaAngle(0, angles.z), 0};
            width = 2 * TurnChannel;
            break;
        }
        case KindType::Active:
            wanted.Rest.x = node.IsActiveSelf() ? 1 : 0;
            width = 1;
            break;
        case KindType::Enabled:
            wanted.Rest.x = wanted.Owner->IsEnabled() ? 1 : 0;
            width = 1;
            break;
        case KindType::Field:
            width = wanted.Field->Operations->Channels;
            for (int channel = 0; channel < width; ++channel) {
                wanted.Rest[channel] =
                    wanted.Field->Operations->GetChannel(FieldOf(*wanted.Owner, *wanted.Field), channel);
            }
            break;
    }
    wanted.First = static_cast<std::uint32_t>(_channelCount);
    _channelCount += static_cast<std::size_t>(width);
    // Added for every kind of target, so that the list keeps the same indices as `_targets`.
    _restRotations.push_back(restRotation);
    return _targets.emplace_back(wanted);
}

void Pose::Add(int motion, float rounds, float weight, std::span<float> offsets,
               std::span<const float> replaced) const {
    const Bound& bound = _motions[static_cast<std::size_t>(motion)];
    const Motion& source = *bound.Source;
    // After 2.25 rounds a looping motion stands at 0.25, and any other stays at its end, 1.
    const float time = source.Loop ? Repeat(rounds, 1) : Clamp01(rounds);
    const Link* sampled = nullptr;
    Vec4 sample;
    for (const Link& link : std::span(_links).subspan(bound.Begin, bound.End - bound.Begin)) {
        // Links of one track lie side by side, so nodes without stagger share one sample; with
        // stagger each needs its own.
        if (!sampled || sampled->Source != link.Source || link.Source->Stagger != 0) {
            sample = link.Source->Sample(time, source.DefaultEase, source.Loop, link.Index);
            sampled = &link;
        }
        const Vec4 offset = (sample - link.Origin) * link.Factor;
        for (int part = link.Begin; part < link.End; ++part) {
            const std::size_t channel = link.First + static_cast<std::size_t>(part);
            // Taking `replaced` off makes the sum come out at this motion's value: with 4 below
            // and an offset of 10 at full weight, this adds 6, and 4 + 6 is 10. At half weight it
            // adds 3 and ends halfway.
            offsets[channel] += (offset[part] - (replaced.empty() ? 0 : replaced[channel])) * weight;
        }
    }
}

void Pose::Write(std::span<const float> offsets) const {
    for (const Target& target : _targets) {
        // Each reference asks once whether it lives.
        Node* node = target.Place.Get();
        Component* owner = target.Owner.Get();
        // An empty owner means that the target belongs to the node itself; an owner that was set
        // but is gone means that there is nothing left to write to.
        if (node && (owner || target.Owner.IsEmpty())) WriteTarget(target, *node, owner, offsets);
    }
}

void Pose::WriteTarget(const Target& target, Node& node, Component* owner, std::span<const float> offsets) const {
    const auto value = [&](int part) {
        return target.RestOf(part) + offsets[target.First + static_cast<std::size_t>(part)];
    };
    // Parts that no track drives stay the game's to set.
    const auto over = [&](Vec3 current) {
        for (int part = 0; part < 3; ++part) {
            if (target.Driven & 1 << part) current[part] = value(part);
        }
        return current;
    };
    switch (target.Kind) {
        case KindType::Position:
            if (const Vec3 to = over(node.LocalPosition()); to != node.LocalPosition()) node.SetLocalPosition(to);
            break;
        case KindType::Scale:
            if (const Vec3 to = over(node.LocalScale()); to != node.LocalScale()) node.SetLocalScale(to);
            break;
        case KindType::Rotation: {
            // Once one own angle is driven, all three are built from rest plus offset. Otherwise
            // the stored quaternion is used, which avoids a trip through Euler angles. The index
            // is found from the address, so `target` must be the element in `_targets`, not a
            // copy.
            Quat to = target.Driven & OwnAngleBits
                          ? Euler(value(0), value(1), value(2))
                          : _restRotations[static_cast<std::size_t>(&target - _targets.data())];
            const Vec3 turn(value(TurnChannel), value(TurnChannel + 1), value(TurnChannel + 2));
            // Multiplying from the left turns the node about its parent's axes, after its own
            // rotation.
            if (turn != Vec3(0)) to = Euler(turn) * to;
            if (to != node.LocalRotation()) node.SetLocalRotation(to);
            break;
        }
        case KindType::Active:
            // Switches blend as numbers and flip at the half: rest 1 with offset -0.6 gives 0.4,
            // which is off.
            if (const bool on = value(0) >= 0.5f; on != node.IsActiveSelf()) node.SetActive(on);
            break;
        case KindType::Enabled:
            if (const bool on = value(0) >= 0.5f; on != owner->IsEnabled()) owner->SetEnabled(on);
            break;
        case KindType::Field: {
            const FieldOperations& operations = *target.Field->Operations;
            void* field = FieldOf(*owner, *target.Field);
            bool changed = false;
            for (int part = 0; part < operations.Channels; ++part) {
                if (!(target.Driven & 1 << part)) continue;
                const float before = operations.GetChannel(field, part);
                operations.SetChannel(field, part, value(part));
                // Reads the value back, so that only a change which the field really took counts.
                changed |= operations.GetChannel(field, part) != before;
            }
            if (changed) owner->Guard("OnFieldsAnimated", [&] { owner->OnFieldsAnimated(); });
            break;
        }
    }
}

void Pose::RaiseEvents(int motion, float from, float to) const {
    const Motion& source = *_motions[static_cast<std::size_t>(motion)].Source;
    for (const ClipEvent& event : source.Events) {
        // Both forms leave out `from` and take in `to`, so windows that follow each other raise an
        // event once. Looping from 0.9 to 1.3 past an event at 0.25 compares floor(1.05) = 1 with
        // floor(0.65) = 0, so it is passed. A window of several rounds still raises it once.
        const bool passed = source.Loop ? std::floor(to - event.Time) > std::floor(from - event.Time)
                                        : from < event.Time && event.Time <= to;
        Node* node = passed && event.Method && _root ? FindNode(*_root, event.NodeName) : nullptr;
        if (!node) continue;
        if (!event.ComponentType) {
            event.Method->Invoke(*node, {&event.With, 1});
        } else if (Component* receiver = FindComponent(*node, *event.ComponentType)) {
            // The receiver's own entry knows where the method's class lies in it.
            const MethodInfo& method = *receiver->GetType().FindMethod(event.Method->Name);
            receiver->Guard("clip event", [&] { method.Invoke(*receiver, {&event.With, 1}); });
        }
    }
}

}  // namespace engine
