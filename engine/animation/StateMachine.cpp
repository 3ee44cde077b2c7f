/*
 * Runs a controller's layers for one animator and turns their states into a pose. Advance moves
 * each layer's time, follows requests and transitions and tells the behaviours, then writes the
 * combined pose and last raises the clip events of the stretches played. Set and Request merely
 * store what is wanted until an Advance acts on it. Callbacks can call back into this class, so
 * `_wasReset` stops the steps under way and `_isAdvancing` turns away a nested Advance.
 */
#include "engine/animation/StateMachine.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace engine {

namespace {

using KindType = AnimatorController::Parameter::KindType;

/// Bounds the states that one layer passes in one update, should its transitions go round in a circle.
constexpr int MaxHops = 4;

// Does no range check, so NamedIndex::None has to be ruled out before the call.
template <class List>
auto& At(List& list, int index) {
    return list[static_cast<std::size_t>(index)];
}

std::unique_ptr<StateBehaviour> CopyOf(const StateBehaviour& design) {
    // typeid looks at the object itself, so the copy is of the design's actual subclass.
    const TypeInfo& type = Types::Of(typeid(design));
    std::unique_ptr<StateBehaviour> copy(static_cast<StateBehaviour*>(type.Create()));
    type.CopyFields(copy.get(), &design, TreeCopy());
    return copy;
}

}  // namespace

StateMachine::StateMachine(Animator& animator, const AnimatorController& controller)
    : _animator(animator), _controller(controller), _parameters(controller.Parameters().size()) {
    const auto copyInto = [this](std::vector<StateBehaviour*>& list, const BehaviourList& designs) {
        // `_behaviours` owns the copies and the lists hold plain pointers, which stay valid as it
        // grows because the objects themselves do not move.
        for (const auto& design : designs) list.push_back(_behaviours.emplace_back(CopyOf(*design)).get());
    };
    for (int i = 0; i < controller.LayerCount(); ++i) {
        Layer& layer = _layers.emplace_back(Layer{&controller.GetLayer(i)});
        State common;
        copyInto(common.Behaviours, layer.Design->Behaviours);
        for (const AnimatorState& state : layer.Design->States) {
            // Starting from `common` gives every state the same copies of the layer's behaviours,
            // ahead of its own. A layer's behaviour therefore keeps its fields from state to
            // state.
            copyInto(layer.States.emplace_back(common).Behaviours, state.Behaviours);
        }
    }
    Reset();
}

// Leaves the pose bound, so the rest values from the first binding go on counting. No behaviour is
// told of an exit. Clearing `_hasPosed` makes the next update write a pose even when culled.
void StateMachine::Reset() {
    for (std::size_t i = 0; i < _parameters.size(); ++i) {
        const float value = _controller.Parameters()[i].Default;
        _parameters[i] = {value, value};
    }
    for (Layer& layer : _layers) {
        layer.Current = NamedIndex::None;
        layer.Requested.reset();
    }
    _wasReset = true;
    _hasPosed = false;
}

float StateMachine::Get(int hash) const {
    const int index = _controller.FindParameter(hash);
    return index == NamedIndex::None ? 0 : At(_parameters, index).Value;
}

void StateMachine::Set(int hash, float value) {
    const int index = _controller.FindParameter(hash);
    if (index == NamedIndex::None) return;
    Parameter& parameter = At(_parameters, index);
    if (parameter.Value != value && _controller.Parameters()[static_cast<std::size_t>(index)].Kind == KindType::Bool) {
        // With 0 seen at the last update, setting 1 gives no pulse, as the value simply differs;
        // setting 0 again does, as it went there and back.
        parameter.Pulsed = value == parameter.Seen;
    }
    parameter.Value = value;
}

// With AnyLayer the first layer that has the state takes the request. A later request to that
// layer replaces it, and an unknown state is ignored.
void StateMachine::Request(int stateHash, int layer, float startTime, float fade, float alreadyFaded) {
    for (int i = 0; i < static_cast<int>(_layers.size()); ++i) {
        const int state = At(_layers, i).Design->FindState(stateHash);
        if (state == NamedIndex::None || (layer != i && layer != Animator::AnyLayer)) continue;
        At(_layers, i).Requested = {state, startTime, fade, alreadyFaded};
        return;
    }
}

StateInfo StateMachine::CurrentState(int index) const {
    if (index < 0 || index >= static_cast<int>(_layers.size()) || At(_layers, index).States.empty()) return {};
    const Layer& layer = At(_layers, index);
    const auto& states = layer.Design->States;
    // A request that is still waiting is reported as if it had been entered, so a caller sees its
    // effect at once.
    if (layer.Requested) return InfoOf(At(states, layer.Requested->State), layer.Requested->StartTime);
    if (layer.Current == NamedIndex::None) return InfoOf(At(states, layer.Design->DefaultState.Index), 0);
    return InfoOf(At(states, layer.Current), layer.Time);
}

float StateMachine::ValueOf(const NamedIndex& parameter, float otherwise) const {
    return parameter.Index == NamedIndex::None ? otherwise : At(_parameters, parameter.Index).Value;
}

// With three motions and a value of 0.75, place is 1.5, so motions 1 and 2 share evenly. At value
// 1 the cap on `first` gives motions 1 and 2 with share 1, rather than reaching past the last.
StateMachine::Mix StateMachine::MixOf(const AnimatorState& state) const {
    const int last = state.MotionCount() - 1;
    const float value = InverseLerp(state.BlendFrom, 1, ValueOf(state.Blend, 0));
    if (last == 0 || !(value > 0)) return {};
    const float place = value * static_cast<float>(last);
    const int first = std::min(FloorToInt(place), last - 1);
    return {first, first + 1, place - static_cast<float>(first)};
}

StateInfo StateMachine::InfoOf(const AnimatorState& state, float time) const {
    const Mix mix = MixOf(state);
    const float length = Lerp(state.GetMotion(mix.First).Length, state.GetMotion(mix.Second).Length, mix.Share);
    const float multiplier = ValueOf(state.SpeedParameter, 1);
    // Blended lengths of 1 and 3 seconds at equal shares make 2; at speed 2 a round takes 1
    // second. Speed 0 makes it infinite, and then time stands still.
    return {state.NameHash, state.TagHash, length / (state.Speed * multiplier), multiplier, time};
}

void StateMachine::Advance(float seconds) {
    if (_isAdvancing) return;
    if (!_pose) Bind();
    _isAdvancing = true;
    _wasReset = false;
    _windows.clear();

    for (Layer& layer : _layers) {
        if (!_wasReset && !layer.States.empty()) AdvanceLayer(layer, seconds);
    }
    if (!_wasReset) {
        // Done after all layers have moved, so that each of them sees the same pulses. It also
        // takes the present value as seen and clears Pulsed.
        for (Parameter& parameter : _parameters) parameter = {parameter.Value, parameter.Value};
        // Culling saves the writing alone; time, transitions and events go on.
        if (!IsCulled()) WritePose();
    }
    // Events come after the pose, so the methods they call find the tree as this update leaves it.
    // `_isAdvancing` is still set, which keeps a nested Advance from clearing the windows during
    // the loop.
    _animator.Guard("clip event", [this] {
        for (const Window& window : _windows) _pose->RaiseEvents(window.Motion, window.From, window.To);
    });
    _isAdvancing = false;
}

// A playing state first moves on and gets its update call, and then ways out are looked for, so a
// request made in that call is served in the same update. When a request is already waiting, the
// old state is not played any further.
void StateMachine::AdvanceLayer(Layer& layer, float seconds) {
    const bool isStarting = layer.Current == NamedIndex::None;
    if (!isStarting && !layer.Requested) {
        const float from = layer.Time;
        const float step = seconds / InfoOf(At(layer.Design->States, layer.Current), 0).Length;
        // A step that is infinite or NaN would spoil the layer's time for good.
        if (std::isfinite(step)) layer.Time += step;
        NoteWindow(layer, from);
        Tell(layer, &StateBehaviour::OnStateUpdate);
    }
    if (isStarting && !layer.Requested) layer.Requested = Entry{layer.Design->DefaultState.Index};

    for (int hop = 0; hop < MaxHops && !_wasReset; ++hop) {
        // The request is taken out before Enter runs, so one made by a callback there survives for
        // the next hop.
        std::optional<Entry> entry = std::exchange(layer.Requested, std::nullopt);
        if (!entry) entry = TakeTransition(layer);
        if (!entry && hop == 0) entry = TakePulse(layer);
        if (!entry) break;
        Enter(layer, SkipAhead(layer, *entry));
    }
    // Faded is below 1 only after an entry with a fade above 0, so this does not divide by zero.
    if (layer.Faded < 1) layer.Faded += seconds / layer.FadeSeconds;
}

bool StateMachine::Holds(const Transition& transition) const {
    return std::ranges::all_of(transition.Conditions, [this](const Transition::Condition& condition) {
        const float value = ValueOf(condition.Parameter, 0);
        return condition.IsAbove ? value > condition.Limit : value < condition.Limit;
    });
}

std::optional<StateMachine::Entry> StateMachine::TakeTransition(const Layer& layer) {
    // Transitions from any state go ahead of the state's own, and within a list the first that
    // fits wins.
    for (const TransitionList* list : {&layer.Design->FromAny, &At(layer.Design->States, layer.Current).Transitions}) {
        for (const Transition& transition : *list) {
            // Without this, a standing transition from any state would enter its target anew while
            // already there.
            if (transition.IsStanding() && transition.Target.Index == layer.Current) continue;
            if (layer.Time < transition.After || !Holds(transition)) continue;
            for (const Transition::Condition& condition : transition.Conditions) {
                const auto index = static_cast<std::size_t>(condition.Parameter.Index);
                // A trigger is used up only by a transition that is taken; layers further on in
                // the same update no longer see it.
                if (_controller.Parameters()[index].Kind == KindType::Trigger) _parameters[index].Value = 0;
            }
            return Entry{transition.Target.Index, 0, transition.Fade.value_or(layer.Design->Fade)};
        }
    }
    return {};
}

/// A bool that went there and back between two updates still counts, so that a popup which is shown and hidden in one
/// frame goes through its hiding and reports the end of it.
std::optional<StateMachine::Entry> StateMachine::TakePulse(const Layer& layer) {
    if (std::ranges::none_of(_parameters, &Parameter::Pulsed)) return {};
    const auto flip = [this] {
        for (Parameter& parameter : _parameters) {
            if (parameter.Pulsed) parameter.Value = 1 - parameter.Value;
        }
    };
    // The pulsed bools are turned to the value they briefly had, just for this search. A bool that
    // went 0, 1, 0 counts as 1 here, and the next hop sees 0 again and can take the way back.
    flip();
    const std::optional<Entry> entry = TakeTransition(layer);
    flip();
    // If the true values lead straight back to the current state, nothing is entered.
    if (entry && SkipAhead(layer, *entry).State == layer.Current) return {};
    return entry;
}

/// A state whose way out already stands open is passed without being reported.
StateMachine::Entry StateMachine::SkipAhead(const Layer& layer, Entry entry) const {
    for (int hop = 0; hop < MaxHops; ++hop) {
        const TransitionList& ways = At(layer.Design->States, entry.State).Transitions;
        const auto open =
            std::ranges::find_if(ways, [&](const Transition& way) { return way.IsStanding() && Holds(way); });
        if (open == ways.end()) break;
        entry.State = open->Target.Index;
        // The start time was meant for the state that is being passed; the fade carries over.
        entry.StartTime = 0;
    }
    return entry;
}

void StateMachine::Enter(Layer& layer, const Entry& entry) {
    const bool fades = layer.Current != NamedIndex::None && entry.Fade > 0;
    if (layer.Current != NamedIndex::None) Tell(layer, &StateBehaviour::OnStateExit);
    // The exit hook may have reset the machine, and entering now would undo that.
    if (_wasReset) return;

    layer.Current = entry.State;
    layer.Time = entry.StartTime;
    layer.FadeSeconds = entry.Fade;
    layer.Faded = fades ? entry.AlreadyFaded : 1;
    // Offsets holds what was last posed, already mixed if a fade was under way, so an interrupted
    // fade goes on without a jump.
    if (fades) layer.FadingFrom = layer.Offsets;
    NoteWindow(layer, entry.StartTime - Pose::Instant);
    Tell(layer, &StateBehaviour::OnStateEnter);
}

void StateMachine::Tell(const Layer& layer, Hook hook) {
    // Kept apart because a hook that resets the machine changes `layer.Current` during the loop.
    const int state = layer.Current;
    for (StateBehaviour* behaviour : At(layer.States, state).Behaviours) {
        if (_wasReset || behaviour->IsDestroyed()) continue;
        // Built anew for each behaviour, since the one before may have changed the speed or blend
        // parameter.
        const StateInfo info = InfoOf(At(layer.Design->States, state), layer.Time);
        const int index = static_cast<int>(&layer - _layers.data());
        _animator.Guard("state behaviour", [&] { (behaviour->*hook)(_animator, info, index); });
    }
}

void StateMachine::NoteWindow(const Layer& layer, float from) {
    const Mix mix = MixOf(At(layer.Design->States, layer.Current));
    // Only the motion with the larger share raises events, so a blend of two walks does not sound
    // each step twice; at exactly 0.5 it is the first.
    _windows.push_back(
        {At(At(layer.States, layer.Current).Motions, mix.Share > 0.5f ? mix.Second : mix.First), from, layer.Time});
}

void StateMachine::Bind() {
    _pose.emplace(_animator.GetNode());
    for (Layer& layer : _layers) {
        for (std::size_t i = 0; i < layer.States.size(); ++i) {
            const AnimatorState& state = layer.Design->States[i];
            for (int m = 0; m < state.MotionCount(); ++m)
                layer.States[i].Motions.push_back(_pose->Bind(state.GetMotion(m)));
        }
    }
    // The channel count is final only once every motion of every layer is bound.
    _offsets.resize(_pose->ChannelCount());
    for (Layer& layer : _layers) layer.Offsets = layer.FadingFrom = _offsets;
    for (Renderer* renderer : _animator.GetComponentsInChildren<Renderer>(Search::All)) {
        Renderer::WatchVisibility(renderer->GetNode());
        _renderers.emplace_back(renderer);
    }
}

bool StateMachine::IsCulled() const {
    // The first pose is always written, and without renderers there is nothing to judge visibility
    // by.
    if (_animator.CullingMode == Animator::CullingModeType::AlwaysAnimate || !_hasPosed || _renderers.empty())
        return false;
    return std::ranges::none_of(_renderers,
                                [](const Ref<Renderer>& renderer) { return renderer && renderer->IsVisible(); });
}

void StateMachine::WritePose() {
    std::ranges::fill(_offsets, 0);
    for (Layer& layer : _layers) {
        if (layer.Current == NamedIndex::None) continue;
        const Mix mix = MixOf(At(layer.Design->States, layer.Current));
        const std::vector<int>& motions = At(layer.States, layer.Current).Motions;
        // An additive layer goes on top of the sum so far; any other replaces it, but just in the
        // channels that its motions drive. With 2 below and an offset of 5, such a layer holds 3.
        const auto replaced = layer.Design->IsAdditive ? std::span<const float>() : _offsets;
        std::ranges::fill(layer.Offsets, 0);
        if (mix.Share < 1) _pose->Add(At(motions, mix.First), layer.Time, 1 - mix.Share, layer.Offsets, replaced);
        if (mix.Share > 0) _pose->Add(At(motions, mix.Second), layer.Time, mix.Share, layer.Offsets, replaced);
        for (std::size_t i = 0; i < _offsets.size(); ++i) {
            if (layer.Faded < 1) layer.Offsets[i] = Lerp(layer.FadingFrom[i], layer.Offsets[i], layer.Faded);
            _offsets[i] += layer.Offsets[i];
        }
    }
    // Set before Write, because a hook that runs there may reset the machine and clear it again.
    _hasPosed = true;
    _pose->Write(_offsets);
}

void StateMachine::PutTreeToRest() {
    // Zero offsets are the rest values. Before the first Advance nothing is bound, and nothing
    // needs putting back.
    if (_pose) _pose->Write(std::vector<float>(_offsets.size()));
}

}  // namespace engine
