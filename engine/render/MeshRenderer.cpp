#include "engine/render/MeshRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"

namespace engine {
namespace {

/// How far beyond their rest pose bones may carry parts before a mesh is culled too early.
constexpr float BoneReach = 1.5f;
/// The sine of how far a triangle must face away from the line of sight to be left out of a merged mesh's draw, and
/// the cosine of how far that line may then turn. The gap between the two angles allows for size and for sway.
constexpr float FacesAway = 0.33f, SameSight = 0.97f;

const PropertyId CullId("_Cull");

/// Shrinking does not count, or whatever pops up from nothing would need a coarser mesh for a few frames.
float PixelsPerUnitOf(const Node& node, const Camera& camera) {
    const Vec3 scale = glm::abs(node.WorldScale());
    return camera.PixelsPerUnitAt(node.Position()) * std::max(std::min({scale.x, scale.y, scale.z}), 1.f);
}

bool HidesBackFaces(const Material* material) {
    return material && (!material->HasProperty(CullId) || CullMode(material->GetInt(CullId)) == CullMode::Back);
}

/// Moves the triangles from that index on that face away to the end, and answers the number of indices before them.
int PutFacingFirst(MeshData& data, int first, Vec3 sight) {
    std::vector<int> facing, away;
    for (auto corner = data.Indices.begin() + first; corner != data.Indices.end(); corner += 3) {
        const Vec3 a = data.Positions[corner[0]], b = data.Positions[corner[1]], c = data.Positions[corner[2]];
        const Vec3 normal = Cross(b - a, c - a);
        std::copy_n(corner, 3, std::back_inserter(Dot(normal, sight) > FacesAway * Length(normal) ? away : facing));
    }
    std::ranges::copy(away, std::ranges::copy(facing, data.Indices.begin() + first).out);
    return static_cast<int>(facing.size());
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
    const Camera* camera = Camera::Main();
    const Vec3 sight = camera ? camera->GetNode().Forward() : Vec3();
    for (MeshRenderer* renderer : root.GetComponentsInChildren<MeshRenderer>()) {
        Mesh* mesh = renderer->GetMesh();
        if (!mesh || !mesh->BindPoses().empty()) continue;
        const int first = static_cast<int>(data.Indices.size());
        const Mat4& world = renderer->GetNode().WorldMatrix();
        data.Append((camera ? mesh->SeenAt(camera->PixelsPerUnitAt(root.Position())) : *mesh).Geometry(), world);
        const int count = static_cast<int>(data.Indices.size()) - first;
        renderer->_merged = std::make_unique<Merged>(whole, first, count, sight, PutFacingFirst(data, first, sight),
                                                     mesh, mesh->Revision(), world);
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
    const Camera* camera = list.GetCamera();
    const Bounds bounds = GetBounds();
    if (_merged) {
        const bool isSeenAsMerged =
            camera && !list.IsForShadows && MaterialCount() == 1 && HidesBackFaces(SharedMaterial()) &&
            Dot(Normalized(bounds.Center() - camera->GetNode().Position()), _merged->Sight) > SameSight;
        mesh = _merged->Whole.get();
        options.FirstIndex = _merged->FirstIndex;
        options.IndexCount = isSeenAsMerged ? _merged->FacingIndexCount : _merged->IndexCount;
    } else if (camera) {
        mesh = &mesh->SeenAt(PixelsPerUnitOf(GetNode(), *camera));
    }
    for (int i = 0; i < MaterialCount(); ++i) {
        if (SharedMaterial(i)) list.AddMesh(Style(nullptr, i), *mesh, matrices, bounds, options);
    }
}

}  // namespace engine
