#include "engine/render/MeshRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"

namespace engine {
namespace {

/// How far beyond their rest pose bones may carry parts before a mesh is culled too early.
constexpr float BoneReach = 1.5f;
/// Pixels to a unit of the mesh from which its close-up is drawn. A room is seen at about 85.
constexpr float CloseUpPixels = 190;

bool IsSeenFromNear(const Node& node, const Camera& camera) {
    const Vec3 scale = glm::abs(node.WorldScale());
    const Vec3 step = camera.GetNode().Up() * std::min({scale.x, scale.y, scale.z});
    return camera.WorldToScreenPoint(node.Position() + step).y - camera.WorldToScreenPoint(node.Position()).y >
           CloseUpPixels;
}

}  // namespace

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
    type.Base<Renderer>();
    type.Field("bones", &MeshRenderer::_bones);
}

void MeshRenderer::CombineStatic(Node& root) {
    if (!Graphics::HasDevice()) return;
    const auto whole = std::make_shared<Mesh>();
    MeshData& data = whole->Edit();
    for (MeshRenderer* renderer : root.GetComponentsInChildren<MeshRenderer>()) {
        Mesh* mesh = renderer->GetMesh();
        if (!mesh || !mesh->BindPoses().empty()) continue;
        const int first = static_cast<int>(data.Indices.size());
        const Mat4& world = renderer->GetNode().WorldMatrix();
        data.Append(mesh->Geometry(), world);
        renderer->_merged = std::make_unique<Merged>(whole, first, static_cast<int>(data.Indices.size()) - first, mesh,
                                                     mesh->Revision(), world);
    }
}

Mesh* MeshRenderer::GetMesh() const {
    if (!_filter) _filter = GetComponent<MeshFilter>();
    return _filter ? _filter->SharedMesh() : nullptr;
}

Bounds MeshRenderer::GetBounds() const {
    const Mesh* mesh = GetMesh();
    Bounds local = mesh ? mesh->GetBounds() : Bounds();
    if (!_bones.empty()) local = Bounds::FromCenter(local.Center(), local.Size() * BoneReach);
    return TransformBounds(local, GetNode().WorldMatrix());
}

void MeshRenderer::Draw(DrawList& list) {
    const Mesh* mesh = GetMesh();
    if (!mesh) return;
    const Mat4& world = GetNode().WorldMatrix();
    if (_merged && (_merged->Source != mesh || _merged->Revision != mesh->Revision() || _merged->World != world)) {
        _merged.reset();
    }

    static std::vector<Mat4> matrices;
    matrices.assign(1, _merged ? Mat4(1) : world);
    const std::span<const Mat4> bindPoses = mesh->BindPoses();
    for (std::size_t i = 0; i < bindPoses.size(); ++i) {
        const Node* bone = i < _bones.size() ? _bones[i].Get() : nullptr;
        // The parts of an inactive bone shrink to nothing.
        matrices.push_back(!bone ? world : bone->IsActiveInHierarchy() ? bone->WorldMatrix() * bindPoses[i] : Mat4(0));
    }

    DrawList::MeshOptions options{CastShadows, ReceiveShadows};
    if (_merged) {
        mesh = _merged->Whole.get();
        options.FirstIndex = _merged->FirstIndex;
        options.IndexCount = _merged->IndexCount;
    } else if (list.GetCamera() && IsSeenFromNear(GetNode(), *list.GetCamera())) {
        mesh = &mesh->CloseUp();
    }
    for (int i = 0; i < MaterialCount(); ++i) {
        if (SharedMaterial(i)) list.AddMesh(Style(nullptr, i), *mesh, matrices, GetBounds(), options);
    }
}

}  // namespace engine
