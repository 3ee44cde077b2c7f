#pragma once

#include "engine/canvas/layout/AspectRatioFitter.h"

namespace meta {

/// Makes the fitter beside it lay out again when it starts, by switching the node off and on.
class AspectRatioFitterFix : public engine::Component {
public:
    static void Describe(engine::Type<AspectRatioFitterFix>& type) { type.Requires<engine::AspectRatioFitter>(); }

private:
    void OnStart() override {
        GetNode().SetActive(false);
        GetNode().SetActive(true);
    }
};

}  // namespace meta
