/*
 * Reads the states and transitions of a controller from content. Transitions have a small language
 * of their own: the key holds conditions parted by spaces, the value the target and perhaps a
 * fade. Only names are stored here; `AnimatorController` fills in the indices and `UsesTrigger`
 * after loading.
 */
#include "engine/animation/AnimatorLayer.h"

#include <algorithm>
#include <sstream>

namespace engine {

namespace {

float ParseNumber(const std::string& text) {
    return Value::Parse(text).AsFloat();
}

// Adds one word to a transition. "end" waits for one full round and "@0.5" for half of one; if
// several such words are given, the last counts. "speed>2.5" compares with 2.5, while "grounded"
// and "!grounded" ask for above or below the default limit of 0.5, which parts 0 from 1.
void AddCondition(Transition& transition, const std::string& word) {
    const std::size_t sign = word.find_first_of("<>");
    if (word == "end") {
        transition.After = 1;
    } else if (word.starts_with('@')) {
        transition.After = ParseNumber(word.substr(1));
    } else if (word.starts_with('!')) {
        // The empty limit keeps 0.5, so a negated bool holds while its value is 0.
        transition.Conditions.push_back({{word.substr(1)}, false});
    } else if (sign != word.npos) {
        transition.Conditions.push_back(
            {{word.substr(0, sign)}, word[sign] == '>', ParseNumber(word.substr(sign + 1))});
    } else {
        transition.Conditions.push_back({{word}});
    }
}

}  // namespace

void ReadValue(NamedIndex& field, const Value& value, Reader&) {
    field = {value.AsString()};
}

void ReadValue(TransitionList& field, const Value& value, Reader& reader) {
    field.clear();
    for (const auto& [conditions, target] : value.AsObject()) {
        // A list must have both a state and a fade. The error ends the reading, so later
        // transitions are not looked at.
        if (target.IsList() && target.AsList().size() != 2)
            return reader.Error("expected \"State\" or [\"State\", fade]");
        Transition& transition = field.emplace_back();
        // Splits at any white space, so "grounded speed>2" gives two conditions. An empty key
        // gives none.
        std::istringstream words(conditions);
        for (std::string word; words >> word;) AddCondition(transition, word);
        transition.Target.Name = (target.IsList() ? target.AsList()[0] : target).AsString();
        // Without a list `Fade` stays empty, which stands for the layer's own. That differs from a
        // written 0.
        if (target.IsList()) transition.Fade = target.AsList()[1].AsFloat();
    }
}

void ReadValue(BehaviourList& field, const Value& value, Reader& reader) {
    field.clear();
    for (const Value& item : value.AsList()) {
        std::shared_ptr<StateBehaviour> behaviour;
        // A plain string is short for an object with nothing but its "type".
        Codec<decltype(behaviour)>::Read(behaviour, item.IsString() ? Value::Object({{"type", item}}) : item, reader);
        if (behaviour) field.push_back(std::move(behaviour));
    }
}

void AnimatorState::Describe(Type<AnimatorState>& type) {
    // Adds the fields of a motion to those of the state, so that a state can hold its motion
    // directly and needs no clip.
    Motion::DescribeIn(type);
    type.Field("clip", &AnimatorState::Clip);
    type.Field("clips", &AnimatorState::Clips);
    type.Field("blend", &AnimatorState::Blend);
    type.Field("blendFrom", &AnimatorState::BlendFrom);
    type.Field("tag", &AnimatorState::Tag);
    type.Field("speed", &AnimatorState::Speed).Above(0);
    type.Field("speedBy", &AnimatorState::SpeedParameter);
    type.Field("on", &AnimatorState::Transitions);
    type.Field("behaviours", &AnimatorState::Behaviours);
}

// A single `Clip` wins over `Clips`, whatever the index. Otherwise the index must lie within
// `Clips`. When the choice is null, the state itself is the motion.
const Motion& AnimatorState::GetMotion(int index) const {
    const AnimationClip* clip = Clip || Clips.empty() ? Clip : Clips[static_cast<std::size_t>(index)];
    return clip ? static_cast<const Motion&>(*clip) : *this;
}

void AnimatorLayer::Describe(Type<AnimatorLayer>& type) {
    DescribeIn(type);
    // Described here and not in `DescribeIn`, so the controller, which is the lowest layer, does
    // not offer it.
    type.Field("additive", &AnimatorLayer::IsAdditive);
}

// Relies on `NameHash`, which is set when the controller links its layers; if two states share a
// hash, the first is found.
int AnimatorLayer::FindState(int nameHash) const {
    const auto state = std::ranges::find(States, nameHash, &AnimatorState::NameHash);
    return state == States.end() ? NamedIndex::None : static_cast<int>(state - States.begin());
}

}  // namespace engine
