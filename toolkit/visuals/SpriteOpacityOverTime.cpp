/*
 * Enabling starts a routine that rewrites the sprite's alpha until disabling stops it. A curve
 * without keys switches the component off instead.
 */
#include "toolkit/visuals/SpriteOpacityOverTime.h"

#include "engine/render/SpriteRenderer.h"

namespace toolkit {

using namespace engine;

namespace {

constexpr float RefreshInterval = 0.1f;

}  // namespace

void SpriteOpacityOverTime::Describe(Type<SpriteOpacityOverTime>& type) {
    type.Requires<SpriteRenderer>();
    type.Field("_opacityOverTime", &SpriteOpacityOverTime::_opacityOverTime);
    type.Field("_startOffsetRatio", &SpriteOpacityOverTime::_startOffsetRatio).Between(0, 1);
}

void SpriteOpacityOverTime::OnEnable() {
    if (_opacityOverTime.Keys().empty()) return SetEnabled(false);
    StartRoutine(Pulse(GetComponent<SpriteRenderer>()));
}

Routine SpriteOpacityOverTime::Pulse(Ref<SpriteRenderer> sprite) {
    // Read once for each start, so a colour that other code sets while the routine runs is
    // overwritten at the next refresh.
    const Color color = sprite->GetColor();
    // A ratio of 0.25 on a 2 second curve reads it 0.5 seconds ahead. The time is not wrapped in
    // the loop, so repeating depends on the curve itself.
    const float offset = _opacityOverTime.EndTime() * _startOffsetRatio;
    while (true) {
        sprite->SetColor(color.WithAlpha(_opacityOverTime.Evaluate(offset + Time::Now())));
        co_await Seconds(RefreshInterval);
    }
}

}  // namespace toolkit
