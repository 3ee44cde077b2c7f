/*
 * Cuts models to the shape of an image with the stencil buffer. After each frame it gives the
 * materials at and below its node the masked shader, and it builds the image's mask material when
 * the node count has changed. Both sides carry the same stencil number, which ties them together.
 */
#include "toolkit/ui/UIMask3D.h"

#include "engine/canvas/graphics/Image.h"
#include "engine/render/Renderer.h"

using namespace engine;

namespace toolkit {

namespace {

int CountNodes(const Node& node) {
    int count = 1;
    for (const Node* child : node.Children()) count += CountNodes(*child);
    return count;
}

}  // namespace

void UIMask3D::Describe(Type<UIMask3D>& type) {
    type.Requires<Image>();
    type.Field("_maskShader", &UIMask3D::_maskShader).Required();
    type.Field("_maskedShader", &UIMask3D::_maskedShader).Required();
    type.Field("_stencilId", &UIMask3D::_stencilId);
}

void UIMask3D::OnAfterFrame() {
    // Every frame, so that a model that was swapped for one of as many nodes is masked too.
    MaskRenderers(GetNode());
    const int count = CountNodes(GetNode().Root());
    // The stored count starts at 0 and a real one is at least 1, so the first pass makes the mask.
    if (std::exchange(_hierarchyCount, count) != count) MakeMaskImage();
}

void UIMask3D::MaskRenderers(const Node& node) {
    for (Component* component : node.Components()) {
        auto* renderer = As<Renderer>(component);
        for (int index = 0; renderer && index < renderer->MaterialCount(); ++index) {
            const Material* current = renderer->SharedMaterial(index);
            // Tested on the shared material, so that an own material is asked for only where the
            // shader still has to change.
            if (!current || current->GetShader() == _maskedShader) continue;
            Material& own = *renderer->OwnMaterial(index);
            own.SetShader(_maskedShader);
            own.SetFloat("_Stencil", _stencilId);
        }
    }
    for (const Node* child : node.Children()) MaskRenderers(*child);
}

void UIMask3D::MakeMaskImage() {
    _maskMaterial = std::make_unique<Material>(_maskShader);
    _maskMaterial->SetFloat("_Stencil", _stencilId);
    _maskMaterial->SetQueue(RenderQueue::Geometry);
    Image& image = *GetComponent<Image>();
    image.SetMaterial(_maskMaterial.get());
    image.SetColor(Color::Clear);
}

}  // namespace toolkit
