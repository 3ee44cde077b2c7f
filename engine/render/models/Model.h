#pragma once

#include "engine/render/Mesh.h"

namespace engine {

/// A mesh written as shaped parts on named bones; see docs/content/models.md. Its triangles are made at first need.
class Model : public Mesh {
public:
    struct Bone {
        std::string Name;
        /// An earlier bone, or -1 for the model's own node.
        int Parent = -1;
        /// In the model's space. At rest no bone is turned, so clips turn about the model's own axes.
        Vec3 Position;
    };

    static void Describe(Type<Model>& type);
    /// The "model" member of a template: a mesh filter, a renderer and a node for each bone.
    static Value ExpandShorthand(const Value& value, Reader& reader);

    const std::vector<Bone>& Bones() const;
    std::span<const Mat4> BindPoses() const override;
    const Mesh& SeenAt(float pixelsPerUnit) const override;
    void Validate(Reader& reader) const override;

private:
    void Build(MeshData& data) const override;
    void Build(MeshData& data, float detail) const;
    /// Throws a `ValueError` that names the part. Without `data` it only finds the bones.
    std::vector<Bone> Assemble(MeshData* data, float detail = 1) const;

    Value _parts, _palette, _material;
    float _scale = 1, _detail = 1, _occlusion = 1;

    mutable std::optional<std::vector<Bone>> _bones;
    mutable std::vector<Mat4> _bindPoses;
    mutable std::unique_ptr<Mesh> _closeUp, _distant;
};

}  // namespace engine
