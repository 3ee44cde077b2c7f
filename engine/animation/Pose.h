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
    std::size_t ChannelCount() const { return _channelCount; }

    /// Adds the motion as it stands after so many rounds. With `replaced`, it cancels those offsets where it drives.
    void Add(int motion, float rounds, float weight, std::span<float> offsets,
             std::span<const float> replaced = {}) const;
    /// Touches only what differs. It may run hooks, since it can switch nodes and components.
    void Write(std::span<const float> offsets) const;
    /// Makes the calls that lie after `from` and up to `to`, in rounds.
    void RaiseEvents(int motion, float from, float to) const;

private:
    enum class KindType : std::uint8_t { Position, Rotation, Scale, Active, Enabled, Field };

    /// One property of one node or component. A rotation has six channels: its own angles, and a turn on top of them.
    /// Everything that writing it reads lies in one cache line.
    struct alignas(64) Target {
        Ref<Node> Place;
        Ref<Component> Owner;
        const FieldInfo* Field = nullptr;
        KindType Kind;
        /// The channels that some track drives, as bits.
        std::uint8_t Driven = 0;
        std::uint32_t First = 0;
        /// The values of the first four channels when bound; the others (a rotation's turn) rest at zero.
        Vec4 Rest{0};

        float RestOf(int part) const { return part < 4 ? Rest[part] : 0; }
    };
    /// One track on one target: offset = (sample - Origin) x Factor.
    struct Link {
        const Track* Source;
        int Index;
        std::uint32_t First;
        std::uint8_t Begin, End;
        Vec4 Origin, Factor;
    };
    /// A motion's links lie together in `_links`.
    struct Bound {
        const Motion* Source;
        std::uint32_t Begin, End;
    };

    Target& FindOrAdd(Target wanted);
    void BindTrack(const Track& track, Node& node, int index);
    void WriteTarget(const Target& target, Node& node, Component* owner, std::span<const float> offsets) const;

    Ref<Node> _root;
    std::vector<Target> _targets;
    std::vector<Link> _links;
    std::vector<Bound> _motions;
    /// By target: where no track drives a rotation's own angles, it keeps this one.
    std::vector<Quat> _restRotations;
    std::size_t _channelCount = 0;
};

}  // namespace engine
