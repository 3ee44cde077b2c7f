#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/Pose.h"

namespace engine {

class Renderer;

/// One animator's run of a controller: its parameters, the state of each layer, and the pose that comes of them.
///
/// A fade goes from the pose that the layer last had, held still, so it can be interrupted at any moment.
class StateMachine {
public:
    StateMachine(Animator& animator, const AnimatorController& controller);

    float Get(int hash) const;
    void Set(int hash, float value);
    void Request(int stateHash, int layer, float startTime, float fade, float alreadyFaded);
    StateInfo CurrentState(int layer) const;
    std::span<const std::unique_ptr<StateBehaviour>> Behaviours() const { return _behaviours; }

    /// Callbacks may do anything to the animator, so the caller keeps this alive during the call.
    void Advance(float seconds);
    /// Back to the defaults. An `Advance` under way stops.
    void Reset();
    void PutTreeToRest();

private:
    struct Parameter {
        float Value = 0;
        /// A bool's value at the last update, and whether it has been the other way since.
        float Seen = 0;
        bool Pulsed = false;
    };
    struct Entry {
        int State = 0;
        float StartTime = 0, Fade = 0, AlreadyFaded = 0;
    };
    struct State {
        std::vector<StateBehaviour*> Behaviours;
        std::vector<int> Motions;
    };
    struct Layer {
        const AnimatorLayer* Design = nullptr;
        std::vector<State> States;
        int Current = NamedIndex::None;
        std::optional<Entry> Requested;
        float Time = 0, FadeSeconds = 0, Faded = 1;
        std::vector<float> Offsets, FadingFrom;
    };
    /// The stretch of a motion that has just been played.
    struct Window {
        int Motion;
        float From, To;
    };
    /// Two neighbouring motions of a state, and the second one's share.
    struct Mix {
        int First = 0, Second = 0;
        float Share = 0;
    };
    using Hook = void (StateBehaviour::*)(Animator&, const StateInfo&, int);

    void AdvanceLayer(Layer& layer, float seconds);
    std::optional<Entry> TakeTransition(const Layer& layer);
    std::optional<Entry> TakePulse(const Layer& layer);
    bool Holds(const Transition& transition) const;
    Entry SkipAhead(const Layer& layer, Entry entry) const;
    void Enter(Layer& layer, const Entry& entry);
    void Tell(const Layer& layer, Hook hook);
    void NoteWindow(const Layer& layer, float from);

    float ValueOf(const NamedIndex& parameter, float otherwise) const;
    Mix MixOf(const AnimatorState& state) const;
    StateInfo InfoOf(const AnimatorState& state, float time) const;
    void Bind();
    bool IsCulled() const;
    void WritePose();

    Animator& _animator;
    const AnimatorController& _controller;
    std::vector<Parameter> _parameters;
    std::vector<Layer> _layers;
    std::vector<std::unique_ptr<StateBehaviour>> _behaviours;

    /// Bound at the first update, when the tree is active and at rest.
    std::optional<Pose> _pose;
    std::vector<Ref<Renderer>> _renderers;
    std::vector<float> _offsets;
    std::vector<Window> _windows;
    bool _wasReset = false, _isAdvancing = false, _hasPosed = false;
};

}  // namespace engine
