/*
 * Turns a model's written parts into bones and triangles, both by way of ModelAssembler. Bones are
 * found without building a mesh and are kept together with their bind poses. Build makes the
 * triangles at normal detail, and SeenAt makes and keeps a finer and a coarser version when first
 * asked for. Validate runs the same assembly to report errors to the reader, while Build logs
 * them.
 */
#include "engine/render/models/Model.h"

#include "engine/core/Log.h"
#include "engine/render/materials/Material.h"
#include "engine/render/models/ModelAssembler.h"
#include "engine/render/models/Occlusion.h"

namespace engine {
namespace {

/// Models are written for about 85 pixels to a unit: a room in a picture that is 1080 wide.
constexpr float CloseUpPixels = 190, DistantPixels = 70;
// These multiply the model's own "detail": at 1.5, the close version is built with 3.3 and the
// distant one with 1.2.
constexpr float CloseUpDetail = 2.2f, DistantDetail = 0.8f;

}  // namespace

void Model::Describe(Type<Model>& type) {
    type.Base<Mesh>();
    type.Field("parts", &Model::_parts);
    type.Field("palette", &Model::_palette);
    type.Field("material", &Model::_material);
    type.Field("scale", &Model::_scale).Above(0);
    type.Field("detail", &Model::_detail).Between(0.1f, 4);
    type.Field("occlusion", &Model::_occlusion).Between(0, 2);
}

Value Model::ExpandShorthand(const Value& value, Reader& reader) {
    Ref<Model> model;
    Codec<Ref<Model>>::Read(model, value, reader);
    if (!model) return Value::Object();

    const std::vector<Bone>& bones = model->Bones();
    Value node = Value::Object();
    Value::List paths;
    for (const Bone& bone : bones) {
        // A parent stands earlier in the list than its children, so its path is ready: "./hips",
        // then "./hips/spine".
        paths.emplace_back((bone.Parent < 0 ? "." : paths[bone.Parent].AsString()) + "/" + bone.Name);
    }
    node["MeshFilter"]["mesh"] = value;
    if (value.IsObject()) node["MeshFilter"]["mesh"]["type"] = "Model";
    node["MeshRenderer"]["bones"] = paths;
    node["MeshRenderer"]["material"] = !model->_material.IsNull() ? model->_material
                                       : bones.empty()            ? "materials/prop"
                                                                  : "materials/toon";

    // Walks up to the model's node first and then down again through "children", so a bone's text
    // lands inside its parent's.
    const auto textOf = [&](int index, auto& self) -> Value& {
        return index < 0 ? node : self(bones[index].Parent, self)["children"][bones[index].Name];
    };
    for (int i = 0; i < std::ssize(bones); ++i) {
        // Bones are unturned at rest, so subtracting is enough: a bone at height 1.5 under one at
        // height 1 gets 0.5.
        const Vec3 local = bones[i].Position - (bones[i].Parent < 0 ? Vec3() : bones[bones[i].Parent].Position);
        textOf(i, textOf)["position"] = Value::List{local.x, local.y, local.z};
    }
    return node;
}

const std::vector<Model::Bone>& Model::Bones() const {
    if (!_bones) {
        // Set before assembling, so that a failing model has an empty list and is not tried again
        // at each call.
        _bones.emplace();
        try {
            _bones = Assemble(nullptr);
        } catch (const ValueError&) {
            // Packing reports it, with its place.
        }
        // Takes a point from the model's space to the bone's: for a bone at height 1.5, height 2
        // becomes 0.5.
        for (const Bone& bone : *_bones) _bindPoses.push_back(Compose(-bone.Position, Quat(), Vec3(1)));
    }
    return *_bones;
}

std::span<const Mat4> Model::BindPoses() const {
    // Called for its side effect: it fills the poses.
    Bones();
    return _bindPoses;
}

void Model::Validate(Reader& reader) const {
    try {
        // With mesh data given, shapes and paint are worked through as well, not just the bones.
        MeshData data;
        Assemble(&data);
    } catch (const ValueError& error) {
        reader.Error(error.what());
    }
    Ref<Material> material;
    if (!_material.IsNull()) reader.Read("material", &material, OperationsOf<Ref<Material>>, _material);
}

const Mesh& Model::SeenAt(float pixelsPerUnit) const {
    const bool isNear = pixelsPerUnit > CloseUpPixels;
    // From 70 to 190 inclusive the model itself serves. Written as a negation, the test also sends
    // a NaN there.
    if (!isNear && !(pixelsPerUnit < DistantPixels)) return *this;
    std::unique_ptr<Mesh>& version = isNear ? _closeUp : _distant;
    if (!version) {
        version = std::make_unique<Mesh>();
        Build(version->Edit(), isNear ? CloseUpDetail : DistantDetail);
    }
    return *version;
}

void Model::Build(MeshData& data) const {
    Build(data, 1);
}

void Model::Build(MeshData& data, float detail) const {
    try {
        Assemble(&data, detail);
        BakeOcclusion(data, _occlusion);
    } catch (const ValueError& error) {
        // The parts added before the failing one stay in the mesh, without occlusion.
        Log::Error("model {}: {}", Name(), error.what());
    }
}

std::vector<Model::Bone> Model::Assemble(MeshData* data, float detail) const {
    return ModelAssembler(data).Run(_parts, _palette, _scale, _detail * detail);
}

}  // namespace engine
