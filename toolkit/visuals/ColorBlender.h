#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "toolkit/pool/SimplePool.h"

namespace toolkit {

/// Mixes any number of timed colour flashes into one colour.
class ColorBlender {
public:
    ColorBlender() = default;
    ColorBlender(const ColorBlender&) = delete;
    ColorBlender& operator=(const ColorBlender&) = delete;
    ~ColorBlender() { Reset(); }

    /// The curve gives the flash's weight. A duration of 0 or less means the curve's own length.
    void Add(const engine::Curve& curve, engine::Color color, float duration);
    /// Adds the flashes' weighted average to the colour, and raises its alpha to the strongest weight.
    /// Drops the flashes that are over.
    engine::Color GetColor(engine::Color colorIn);
    void Reset();

private:
    struct ColorState {
        float Weight() const;

        engine::Curve Curve;
        engine::Color Color;
        float ClipLength = 0, Duration = 0, StartTime = 0;
    };

    static SimplePool<ColorState>& ColorStatePool();

    std::vector<ColorState*> _colorStates;
};

}  // namespace toolkit
