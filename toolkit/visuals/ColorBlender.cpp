/*
 * Add fills a pooled state for each flash, and the blender holds it by pointer until GetColor
 * finds it over or Reset hands it back. Weights come from the game's clock at the moment of
 * asking, so nothing has to tick between calls.
 */
#include "toolkit/visuals/ColorBlender.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace toolkit {

using namespace engine;

namespace {

constexpr float MinTotalWeight = 0.001f;

}  // namespace

SimplePool<ColorBlender::ColorState>& ColorBlender::ColorStatePool() {
    static auto& pool = *new SimplePool<ColorState>;  // Never freed: blenders hand layers back during shutdown too.
    return pool;
}

// Stretches the curve over the duration: with a 2 second curve and a duration of 4, one second in
// gives progress 0.25 and reads the curve at 0.5. A duration of 0 reads the curve's start instead
// of dividing by zero.
float ColorBlender::ColorState::Weight() const {
    const float progress = Duration > 0 ? Clamp01((Time::Now() - StartTime) / Duration) : 0;
    return Curve.Evaluate(progress * ClipLength);
}

void ColorBlender::Add(const Curve& curve, Color color, float duration) {
    ColorState& state = ColorStatePool().Get();
    state.Curve = curve;
    state.Color = color;
    state.ClipLength = curve.EndTime();
    state.Duration = duration > 0 ? duration : state.ClipLength;
    state.StartTime = Time::Now();
    _colorStates.push_back(&state);
}

Color ColorBlender::GetColor(Color colorIn) {
    std::erase_if(_colorStates, [](ColorState* state) {
        const bool isOver = state->Duration < Time::Now() - state->StartTime;
        if (isOver) ColorStatePool().Release(*state);
        return isOver;
    });

    float alpha = colorIn.a, total = 0;
    for (const ColorState* state : _colorStates) {
        const float weight = state->Weight();
        alpha = std::max(alpha, weight);
        total += weight;
    }
    // Dividing by the total makes shares that add up to 1: weights 0.5 and 1.5 become 0.25 and
    // 0.75. With a total near zero the division would blow up, so the colour is left as it came.
    if (total >= MinTotalWeight) {
        for (const ColorState* state : _colorStates) colorIn = colorIn + state->Color * (state->Weight() / total);
    }
    return colorIn.WithAlpha(alpha);
}

void ColorBlender::Reset() {
    for (ColorState* state : _colorStates) ColorStatePool().Release(*state);
    _colorStates.clear();
}

}  // namespace toolkit
