#pragma once

#include "engine/scene/Component.h"

namespace toolkit {

/// Keeps its node facing the way the main camera looks.
class Billboard : public engine::Component {
public:
    /// `Vertical` stays upright. `Static` holds the facing that the node had when a camera first existed.
    enum class ModeType { Default, Vertical, Static };

    static void Describe(engine::Type<Billboard>& type);

private:
    void OnAfterFrame() override;

    ModeType _mode = ModeType::Default;
    /// For scenery that never moves: it turns once, and this component goes.
    bool _isStatic = false;

    engine::Ref<engine::Node> _camera;
    engine::Vec3 _initialForward;
    /// The last direction that was asked for, and the rotation that it gave.
    std::optional<engine::Vec3> _forward;
    engine::Quat _rotation;
};

}  // namespace toolkit
