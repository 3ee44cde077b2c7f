#pragma once

#include "engine/animation/Motion.h"
#include "engine/scene/Component.h"

namespace engine {

/// Ties motions to one tree. Everything that they drive becomes a channel, and a pose is a list of offsets from the
/// values that the channels had when they were bound: all zeros is the tree at rest, and poses mix by adding.
class Pose {
public:
    /// Taken off the start of a window, so that it holds an event at that very moment.
    static constexpr float Instant = 1e-5f;

    explicit Pose(Node& root) : _root(root) {}

    /// Answers the number by which the other calls know the motion, which must outlive this.
    int Bind(const Motion& motion);
    std::size_t ChannelCount() const { return _rest.size(); }

    /// Adds the motion as it stands after so many rounds. With `replaced`, it cancels those offsets where it drives.
    void Add(int motion, float rounds, float weight, std::span<float> offsets,
             std::span<const float> replaced = {}) const;
    /// Touches only what differs. It may run hooks, since it can switch nodes and components.
    void Write(std::span<const float> offsets) const;
    /// Makes the calls that lie after `from` and up to `to`, in rounds.
    void RaiseEvents(int motion, float from, float to) const;

private:
    enum class KindType { Position, Rotation, Scale, Active, Enabled, Field };

    /// One property of one node or component. A rotation has six channels: its own angles, and a turn on top of them.
    struct Target {
        KindType Kind;
        Ref<Node> Place;
        Ref<Component> Owner;
        const FieldInfo* Field = nullptr;
        std::size_t First = 0;
        /// The channels that some track drives, as bits.
        int Driven = 0;
        Quat RestRotation;
    };
    /// One track on one target: offset = (sample - Origin) x Factor.
    struct Link {
        const Track* Source;
        int Index, Begin, End;
        std::size_t First;
        Vec4 Origin, Factor;
    };
    struct Bound {
        const Motion* Source;
        std::vector<Link> Links;
    };

    Target& FindOrAdd(Target wanted);
    void BindTrack(const Track& track, Node& node, int index, std::vector<Link>& links);
    void WriteTarget(const Target& target, std::span<const float> offsets) const;

    Ref<Node> _root;
    std::vector<Target> _targets;
    std::vector<float> _rest;
    std::vector<Bound> _motions;
};

}  // namespace engine
