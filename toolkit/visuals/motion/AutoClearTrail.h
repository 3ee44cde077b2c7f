#pragma once

#include "engine/particles/TrailRenderer.h"

namespace toolkit {

/// Clears the trail on its node when it is disabled.
class AutoClearTrail : public engine::Component {
public:
    static void Describe(engine::Type<AutoClearTrail>& type) { type.Requires<engine::TrailRenderer>(); }

private:
    void OnDisable() override {
        if (auto* trail = GetComponent<engine::TrailRenderer>()) trail->Clear();
    }
};

}  // namespace toolkit
