#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Writes the frame rate into the label of its node. For development.
class UIFPSInfo : public engine::Component {
public:
    static void Describe(engine::Type<UIFPSInfo>& type);

    /// Game seconds.
    float UpdateInterval = 0.5f;

private:
    void OnStart() override { _timeleft = UpdateInterval; }
    void OnFrame() override;

    float _accum = 0;
    int _frames = 0;
    float _timeleft = 0;
};

}  // namespace game
