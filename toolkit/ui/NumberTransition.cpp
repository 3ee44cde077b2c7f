/*
 * Counts a label from the number it shows to a target along a curve. Enabling reads the start
 * value back out of the label's text; each change then stops the running count and starts a
 * routine that rewrites the text once a frame.
 */
#include "toolkit/ui/NumberTransition.h"

#include <charconv>

#include "engine/canvas/text/Label.h"
#include "toolkit/extensions/Numbers.h"

using namespace engine;

namespace toolkit {

namespace {

constexpr char GroupSeparator = ',';

float ParseNumber(std::string text) {
    std::erase(text, GroupSeparator);
    float number = 0;
    const char* end = text.data() + text.size();
    // "1,250" has lost its comma by now and gives 1250. Empty text, leftovers as in "12 pts", and
    // infinite values give 0.
    return std::from_chars(text.data(), end, number).ptr == end && std::isfinite(number) ? number : 0;
}

std::string Grouped(float number) {
    std::string text = Int32Extender::ToSpacedString(ToInt(std::round(number)));
    std::ranges::replace(text, ' ', GroupSeparator);
    return text;
}

}  // namespace

void NumberTransition::Describe(Type<NumberTransition>& type) {
    type.Requires<Label>();
    type.Field("Speed", &NumberTransition::Speed);
    type.Method("Change", &NumberTransition::Change);
}

void NumberTransition::Validate(Reader& reader) const {
    if (Speed.EndTime() <= 0 || Speed.Keys().back().Value < 1) {
        reader.Error("Speed needs a last key after time 0 with the value 1, or the number never arrives");
    }
}

void NumberTransition::OnCreate() {
    _text = GetComponent<Label>();
}

void NumberTransition::OnEnable() {
    _number = ParseNumber(_text->Text());
}

void NumberTransition::Change(float value) {
    StopAllRoutines();
    StartRoutine(CountTo(value));
}

Routine NumberTransition::CountTo(float value) {
    const float from = _number, startTime = Time::Now(), duration = Speed.EndTime();
    float elapsed = 0;
    // The test follows the write, so the pass that reaches the duration still writes: with a 1
    // second curve, passes at 0.98 and 1.01 both do, and the second is the last.
    do {
        elapsed = Time::Now() - startTime;
        _number = Lerp(from, value, Speed.Evaluate(elapsed));
        _text->SetText(Grouped(_number));
        co_await NextFrame();
    } while (elapsed < duration);
}

}  // namespace toolkit
