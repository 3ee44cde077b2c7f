/*
 * Turns the names in a controller's content into list positions, once, when it has loaded. Reading
 * leaves only names; `OnLoaded` hashes the states of each layer and looks up the states and
 * parameters referred to. Names that are not found are collected in `_problems`, which `Validate`
 * hands to the reader, so it has to run after `OnLoaded`. The controller is itself layer 0, with
 * the further layers in a list.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>

#include "engine/animation/Animator.h"

namespace engine {

namespace {

// Fits any list whose records have a `Key`, so states and parameters share it for their
// suggestions.
template <class Records>
std::vector<std::string> KeysOf(const Records& records) {
    std::vector<std::string> keys;
    for (const auto& record : records) keys.push_back(record.Key);
    return keys;
}

}  // namespace

// Needs `Key` to be filled in already, as the reader of `NamedList` does. The JSON type decides
// the kind: `true` is a bool that starts at 1, `2.5` a float that starts there, and "trigger" a
// trigger that starts at 0.
void ReadValue(AnimatorController::Parameter& field, const Value& value, Reader& reader) {
    using enum AnimatorController::Parameter::KindType;
    field.Hash = StringToHash(field.Key);
    if (value.IsBool()) {
        field.Default = value.AsBool() ? 1 : 0;
    } else if (value.IsNumber()) {
        field.Kind = Float;
        field.Default = value.AsFloat();
    } else if (value.IsString() && value.AsString() == "trigger") {
        field.Kind = Trigger;
    } else {
        reader.Error("a parameter is true, false, a number or \"trigger\"");
    }
}

void AnimatorController::Describe(Type<AnimatorController>& type) {
    // Puts "states", "default" and the other layer fields at the top of the controller's own
    // content.
    AnimatorLayer::DescribeIn(type);
    type.Field("parameters", &AnimatorController::_parameters);
    type.Field("layers", &AnimatorController::_layers);
}

void AnimatorController::OnLoaded() {
    Link(*this);
    for (AnimatorLayer& layer : _layers) Link(layer);
}

void AnimatorController::Link(AnimatorLayer& layer) {
    // Hashes come first and for all states, because `FindState` compares them and a transition may
    // lead to a state further down the list.
    for (AnimatorState& state : layer.States) {
        state.NameHash = StringToHash(state.Key);
        state.TagHash = StringToHash(state.Tag);
    }
    if (!layer.DefaultState.Name.empty()) LinkState(layer, layer.DefaultState);
    // `None` is -1, so a default that is left out or not found becomes 0, the first state.
    layer.DefaultState.Index = std::max(layer.DefaultState.Index, 0);
    Link(layer, layer.FromAny);
    for (AnimatorState& state : layer.States) {
        // An empty name means that the state does not use this, and its index stays `None`. That
        // is no problem to report.
        if (!state.Blend.Name.empty()) LinkParameter(state.Blend);
        if (!state.SpeedParameter.Name.empty()) LinkParameter(state.SpeedParameter);
        Link(layer, state.Transitions);
    }
}

void AnimatorController::Link(const AnimatorLayer& layer, TransitionList& transitions) {
    // Remembered to tell whether this list adds problems of its own.
    const std::size_t problemCount = _problems.size();
    for (Transition& transition : transitions) {
        LinkState(layer, transition.Target);
        for (Transition::Condition& condition : transition.Conditions) {
            LinkParameter(condition.Parameter);
            const int index = condition.Parameter.Index;
            // The check for `None` guards the lookup, since -1 is no place in the list.
            transition.UsesTrigger |= index != NamedIndex::None &&
                                      _parameters[static_cast<std::size_t>(index)].Kind == Parameter::KindType::Trigger;
        }
    }
    // One bad name empties the whole list, so the transitions that remain all have valid indices.
    if (_problems.size() != problemCount) transitions.clear();
}

void AnimatorController::LinkState(const AnimatorLayer& layer, NamedIndex& state) {
    state.Index = layer.FindState(StringToHash(state.Name));
    if (state.Index != NamedIndex::None) return;
    // The names of the layer's own states are offered as suggestions, as a transition cannot lead
    // into another layer.
    _problems.push_back("there is no state \"" + state.Name + "\"" + Suggest(state.Name, KeysOf(layer.States)));
}

void AnimatorController::LinkParameter(NamedIndex& parameter) {
    parameter.Index = FindParameter(StringToHash(parameter.Name));
    if (parameter.Index != NamedIndex::None) return;
    _problems.push_back("\"parameters\" has no \"" + parameter.Name + "\"" +
                        Suggest(parameter.Name, KeysOf(_parameters)));
}

void AnimatorController::Validate(Reader& reader) const {
    for (const std::string& problem : _problems) reader.Error(problem);
}

// Layer 1 is the first entry of `_layers`, layer 2 the second. An index out of range throws, a
// negative one too, as the cast makes it huge.
const AnimatorLayer& AnimatorController::GetLayer(int index) const {
    if (index == 0) return *this;
    return _layers.at(static_cast<std::size_t>(index - 1));
}

int AnimatorController::FindParameter(int hash) const {
    const auto parameter = std::ranges::find(_parameters, hash, &Parameter::Hash);
    return parameter == _parameters.end() ? NamedIndex::None : static_cast<int>(parameter - _parameters.begin());
}

}  // namespace engine
