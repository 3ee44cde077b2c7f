/*
 * Lets game code and content steer a `StateMachine` by the names or hashes of states and
 * parameters. The machine is made from the controller when first needed, and calls that read or
 * change its state reach it through `GetMachine`. Without a controller they do nothing or return
 * defaults. Enabled animators are advanced once by `UpdateAll`, and `Advance` can also be called
 * by hand.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/StateMachine.h"
#include "engine/scene/UpdateList.h"

namespace engine {

namespace {

UpdateList<Animator>& Enabled() {
    static auto& list = *new UpdateList<Animator>;
    return list;
}

}  // namespace

void Animator::Describe(Type<Animator>& type) {
    type.Field("controller", &Animator::_controller);
    type.Field("speed", &Animator::Speed);
    type.Field("updateMode", &Animator::UpdateMode);
    type.Field("cullingMode", &Animator::CullingMode);
    type.Field("keepsState", &Animator::KeepsState);
    type.Method("Play", &Animator::PlayNamed);
    type.Method("SetTrigger", &Animator::TriggerNamed);
}

AnimatorController* Animator::Controller() const {
    return _controller;
}

// Rebinds first, while `_controller` is still the old one, so that the old machine can put its
// tree to rest. The new machine is made at the next use.
void Animator::SetController(AnimatorController* controller) {
    Rebind();
    _controller = controller;
}

void Animator::Rebind() {
    // Detached from the animator but held here until the end, so the machine outlives its own
    // reset even if something it calls turns back to this animator.
    const std::shared_ptr<StateMachine> machine = std::exchange(_machine, nullptr);
    // Without its controller the old machine is just dropped, and the tree stays as it is.
    if (!machine || !_controller) return;
    machine->Reset();
    machine->PutTreeToRest();
}

// Works while the animator is disabled as well, which is how parameters set early are kept. The
// machine is a `mutable` cache, so const getters may create it.
StateMachine* Animator::GetMachine() const {
    // The controller may have gone with its bundle.
    if (!_controller) return nullptr;
    if (!_machine) _machine = std::make_shared<StateMachine>(const_cast<Animator&>(*this), *_controller);
    return _machine.get();
}

// Parameters are all stored as floats. A bool is 0 or 1, and any other value than 0 reads as true.
bool Animator::GetBool(AnimatorId parameter) const {
    return GetFloat(parameter) != 0;
}

void Animator::SetBool(AnimatorId parameter, bool value) {
    SetFloat(parameter, value ? 1 : 0);
}

float Animator::GetFloat(AnimatorId parameter) const {
    const StateMachine* machine = GetMachine();
    return machine ? machine->Get(parameter.Hash) : 0;
}

void Animator::SetFloat(AnimatorId parameter, float value) {
    if (StateMachine* machine = GetMachine()) machine->Set(parameter.Hash, value);
}

// A trigger is set like a bool; what sets it apart is its kind in the controller, which
// `Transition::UsesTrigger` records.
void Animator::SetTrigger(AnimatorId parameter) {
    SetBool(parameter, true);
}

void Animator::ResetTrigger(AnimatorId parameter) {
    SetBool(parameter, false);
}

// Both this and `CrossFade` make the same request. This one chooses the starting time and passes
// no fade; the other fades and starts at time 0.
void Animator::Play(AnimatorId state, int layer, float normalizedTime) {
    if (StateMachine* machine = GetMachine()) machine->Request(state.Hash, layer, normalizedTime, 0, 0);
}

void Animator::CrossFade(AnimatorId state, float seconds, int layer, float alreadyFaded) {
    if (StateMachine* machine = GetMachine()) machine->Request(state.Hash, layer, 0, seconds, alreadyFaded);
}

StateInfo Animator::CurrentState(int layer) const {
    const StateMachine* machine = GetMachine();
    return machine ? machine->CurrentState(layer) : StateInfo();
}

std::span<const std::unique_ptr<StateBehaviour>> Animator::Behaviours() const {
    const StateMachine* machine = GetMachine();
    return machine ? machine->Behaviours() : std::span<const std::unique_ptr<StateBehaviour>>();
}

// Asks the controller and not the machine, so checking content creates nothing. A missing
// controller gives one complaint instead of one for each name.
void Animator::Require(Reader& reader, std::initializer_list<std::string_view> states,
                       std::initializer_list<std::string_view> parameters) const {
    if (!_controller) return reader.Error("its Animator needs a \"controller\"");
    for (const std::string_view name : states) {
        if (_controller->FindState(StringToHash(name)) != NamedIndex::None) continue;
        reader.Error("its Animator's controller needs a state \"" + std::string(name) + "\"");
    }
    for (const std::string_view name : parameters) {
        if (_controller->FindParameter(StringToHash(name)) != NamedIndex::None) continue;
        reader.Error("its Animator's controller needs a parameter \"" + std::string(name) + "\"");
    }
}

void Animator::OnEnable() {
    Enabled().Add(*this);
}

void Animator::OnDisable() {
    Enabled().Remove(*this);
    // Resets only a machine that exists, and makes none for an animator that was never used. With
    // `KeepsState`, states and parameters carry over to the next time it is enabled.
    if (_machine && _controller && !KeepsState) _machine->Reset();
}

void Animator::Advance(float seconds) {
    if (!GetMachine()) return;
    // A second owner for the length of the update: a behaviour that calls `Rebind` or
    // `SetController` lets go of `_machine`, and the machine would otherwise be destroyed while it
    // runs.
    const std::shared_ptr<StateMachine> machine = _machine;
    machine->Advance(seconds * Speed);
}

void Animator::UpdateAll() {
    Enabled().ForEach("animator", [](Animator& animator) {
        // The mode picks the clock, and `Advance` then applies `Speed` to either one.
        animator.Advance(animator.UpdateMode == UpdateModeType::RealTime ? Time::RealDelta() : Time::Delta());
    });
}

}  // namespace engine
