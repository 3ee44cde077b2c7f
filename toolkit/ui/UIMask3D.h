#pragma once

#include <memory>

#include "engine/render/materials/Material.h"
#include "engine/scene/Component.h"

namespace toolkit {

/// Shows the models below it only inside the image of its node, through the stencil buffer. For canvases that a camera
/// draws.
class UIMask3D : public engine::Component {
public:
    static void Describe(engine::Type<UIMask3D>& type);

private:
    void OnAfterFrame() override;

    void MaskRenderers(const engine::Node& node);
    void MakeMaskImage();

    engine::Ref<engine::Shader> _maskShader, _maskedShader;
    float _stencilId = 1;

    int _hierarchyCount = 0;
    std::unique_ptr<engine::Material> _maskMaterial;
};

}  // namespace toolkit
