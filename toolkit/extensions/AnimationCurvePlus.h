#pragma once

#include "engine/types/Codec.h"

namespace toolkit {

/// A curve that is flat at 0 until content says otherwise. It is written as any curve is.
struct AnimationCurvePlus {
    AnimationCurvePlus() = default;
    AnimationCurvePlus(engine::Curve curve) : AnimationCurve(std::move(curve)) {}

    float Evaluate(float time) const { return AnimationCurve.Evaluate(time); }

    engine::Curve AnimationCurve = engine::Curve::Constant(0);
};

inline void ReadValue(AnimationCurvePlus& field, const engine::Value& value, engine::Reader& reader) {
    ReadValue(field.AnimationCurve, value, reader);
}

}  // namespace toolkit
