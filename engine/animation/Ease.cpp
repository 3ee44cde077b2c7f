/*
 * Shapes progress from 0 to 1 into the share of the way covered. `Eased` settles both ends itself
 * and picks a formula for what lies between. The "out" forms mirror the "in" forms through `left`,
 * the progress still to go.
 */
#include "engine/animation/Ease.h"

#include "engine/core/Math.h"

namespace engine {

namespace {

// Dips below 0 before it rises: at 0.5 it gives 0.25 * (1.35079 - 1.70158), about -0.088. At 1 it
// gives exactly the end.
float InBack(float t) {
    constexpr float Overshoot = 1.70158f;  // Goes a tenth of the way beyond the end.
    return t * t * ((Overshoot + 1) * t - Overshoot);
}

float OutBounce(float t) {
    struct Arc {
        float End, Middle, Low;
    };
    constexpr float Span = 2.75f;
    // Four parabolas that meet at height 1, each with its lowest point at `Middle`. At `t` = 0.5,
    // `x` is 1.375, which falls in the second arc: 0.125 squared plus 0.75 is about 0.766.
    constexpr Arc Arcs[] = {{1, 0, 0}, {2, 1.5f, 0.75f}, {2.5f, 2.25f, 0.9375f}, {Span, 2.625f, 0.984375f}};
    const float x = t * Span;
    for (const Arc& arc : Arcs) {
        if (x < arc.End) return (x - arc.Middle) * (x - arc.Middle) + arc.Low;
    }
    return 1;
}

}  // namespace

float Eased(Ease ease, float t) {
    // Written as a negation so that NaN gives 0 as well.
    if (!(t > 0)) return 0;
    // `Step` gets its jump from here, and `OutElastic` lands exactly on 1, where its formula would
    // give about 1.0005.
    if (t >= 1) return 1;
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::Step: return 0;
        case Ease::InSine: return 1 - std::cos(t * Pi / 2);
        case Ease::OutSine: return std::sin(t * Pi / 2);
        case Ease::InOutSine: return (1 - std::cos(t * Pi)) / 2;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - left * left;
        // Two halves that meet at 0.5: 0.25 gives 0.125, and 0.75 gives 0.875.
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - left * left * left;
        case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - 4 * left * left * left;
        case Ease::InBack: return InBack(t);
        case Ease::OutBack: return 1 - InBack(left);
        // Swings around 1 while the swing dies away: at 0.15 the cosine is -1 and the result about
        // 1.35.
        case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * 20 * Pi / 3);
        case Ease::OutBounce: return OutBounce(t);
    }
    // Reached only by a value that is none of the names in `Ease`, which then acts as `Linear`.
    return t;
}

}  // namespace engine
