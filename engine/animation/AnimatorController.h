#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/StateBehaviour.h"

namespace engine {

/// The states, transitions and parameters that an `Animator` runs. See docs/content/animation.md.
/// A model overrides some of a shared controller's clips by extending its file.
class AnimatorController : public Asset {
public:
    static constexpr int None = -1;

    struct Parameter {
        enum class KindType { Bool, Float, Trigger };

        int Hash = 0;
        KindType Kind = KindType::Bool;
        float Default = 0;
    };
    struct Condition {
        int Parameter = None;
        bool IsAbove = true;
        float Limit = 0.5f;
    };
    struct Transition {
        std::vector<Condition> Conditions;
        /// Rounds that the state must have played.
        float After = 0;
        bool UsesTrigger = false;
        int Target = 0;
        float Fade = 0;
    };
    struct Motion {
        /// The value of the blend parameter at which this clip plays alone.
        float Threshold = 0;
        Ref<AnimationClip> Clip;
    };
    struct State {
        int NameHash = 0, TagHash = 0;
        /// One clip, or several in order of threshold.
        std::vector<Motion> Motions;
        int BlendParameter = None;
        float Speed = 1;
        int SpeedParameter = None;
        std::vector<Transition> Transitions;
        /// Places in `Behaviours`.
        std::vector<int> Behaviours;
    };
    struct Layer {
        /// Its motion is added to that of the layers below, instead of replacing it.
        bool IsAdditive = false;
        int DefaultState = 0;
        std::vector<State> States;
        /// Tried first, from every state.
        std::vector<Transition> FromAny;

        int FindState(int nameHash) const;
    };
    struct Graph {
        std::vector<Parameter> Parameters;
        std::vector<Layer> Layers;
        std::vector<std::shared_ptr<StateBehaviour>> Behaviours;
        std::vector<std::shared_ptr<AnimationClip>> OwnClips;

        int FindParameter(int hash) const;
    };

    static void Describe(Type<AnimatorController>& type);

    const Graph& GetGraph() const { return _graph; }
    bool HasState(std::string_view name, int layer = 0) const;
    bool HasParameter(std::string_view name) const;

private:
    Graph _graph;
};

}  // namespace engine
