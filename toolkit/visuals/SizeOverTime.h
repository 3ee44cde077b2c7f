/*
 * Multiplies the scale that the node had at creation by the curve's value, so 1 keeps that size
 * and 0.5 halves it. Starting from the saved scale stops the factors from compounding frame after
 * frame.
 */
#pragma once

#include "toolkit/visuals/OverTime.h"

namespace toolkit {

/// Scales its node by a curve.
class SizeOverTime : public OverTime {
public:
    static void Describe(engine::Type<SizeOverTime>& type) {
        type.Base<OverTime>();
        type.Field("Size", &SizeOverTime::Size);
    }

    engine::Curve Size = engine::Curve::Constant(1);

private:
    void OnCreate() override { _scale = GetNode().LocalScale(); }
    void Apply(float phase) override { GetNode().SetLocalScale(_scale * Size.Evaluate(phase)); }

    engine::Vec3 _scale{1};
};

}  // namespace toolkit
