#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/StateBehaviour.h"

namespace engine {

/// A name in a controller, and its place in the list that it refers to.
struct NamedIndex {
    static constexpr int None = -1;

    std::string Name;
    int Index = None;
};

/// A way out of a state. Content writes `"conditions": "State"` or `"conditions": ["State", fade]`.
struct Transition {
    struct Condition {
        NamedIndex Parameter;
        bool IsAbove = true;
        float Limit = 0.5f;
    };

    /// Whether it depends on nothing but the values of bools and floats.
    bool IsStanding() const { return After == 0 && !UsesTrigger; }

    std::vector<Condition> Conditions;
    /// Rounds that the state must have played.
    float After = 0;
    bool UsesTrigger = false;
    NamedIndex Target;
    /// Seconds; none takes the layer's.
    std::optional<float> Fade;
};

struct TransitionList : std::vector<Transition> {};
struct BehaviourList : std::vector<std::shared_ptr<StateBehaviour>> {};

/// Records that content writes as an object, by name. They keep their order.
template <class T>
struct NamedList : std::vector<T> {};

void ReadValue(NamedIndex& field, const Value& value, Reader& reader);
void ReadValue(TransitionList& field, const Value& value, Reader& reader);
void ReadValue(BehaviourList& field, const Value& value, Reader& reader);

template <class T>
void ReadValue(NamedList<T>& field, const Value& value, Reader& reader) {
    field.clear();
    field.reserve(value.AsObject().size());
    for (const auto& [name, item] : value.AsObject()) {
        T& record = field.emplace_back();
        record.Key = name;
        reader.Read(name, &record, OperationsOf<T>, item);
    }
}

/// One state of a controller. It plays the clips that it names, or else the motion written in it.
struct AnimatorState : Motion {
    static void Describe(Type<AnimatorState>& type);

    int MotionCount() const { return std::max(1, static_cast<int>(Clips.size())); }
    const Motion& GetMotion(int index) const;

    std::string Key, Tag;
    int NameHash = 0, TagHash = 0;
    Ref<AnimationClip> Clip;
    /// Mixed by `Blend`, over whose range from `BlendFrom` to 1 they are spread evenly.
    std::vector<Ref<AnimationClip>> Clips;
    NamedIndex Blend;
    float BlendFrom = 0;
    float Speed = 1;
    NamedIndex SpeedParameter;
    TransitionList Transitions;
    BehaviourList Behaviours;
};

/// A set of states of which one plays at a time.
struct AnimatorLayer {
    template <class Holder>
    static void DescribeIn(Type<Holder>& type) {
        type.Field("states", &AnimatorLayer::States).Required();
        type.Field("default", &AnimatorLayer::DefaultState);
        type.Field("any", &AnimatorLayer::FromAny);
        type.Field("fade", &AnimatorLayer::Fade).AtLeast(0);
        type.Field("behaviours", &AnimatorLayer::Behaviours);
    }
    static void Describe(Type<AnimatorLayer>& type);

    /// `NamedIndex::None` when there is none.
    int FindState(int nameHash) const;

    std::string Key;
    /// Its motion is added to that of the layers below, instead of replacing it.
    bool IsAdditive = false;
    NamedList<AnimatorState> States;
    NamedIndex DefaultState;
    /// Tried first, from every state.
    TransitionList FromAny;
    float Fade = 0;
    /// Told of every state.
    BehaviourList Behaviours;
};

}  // namespace engine
