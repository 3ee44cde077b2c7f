#pragma once

#include "engine/render/Renderer.h"

namespace toolkit {

/// Keeps another component enabled only while a camera sees the renderer on this node.
class EnableWhenVisible : public engine::Component {
public:
    static void Describe(engine::Type<EnableWhenVisible>& type) {
        type.Field("_targetScript", &EnableWhenVisible::_targetScript).Required();
    }

private:
    void OnCreate() override { engine::Renderer::WatchVisibility(GetNode()); }
    void OnVisibilityChanged(bool visible) override {
        if (_targetScript) _targetScript->SetEnabled(visible);
    }

    engine::Ref<engine::Component> _targetScript;
};

}  // namespace toolkit
