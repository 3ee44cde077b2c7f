#pragma once

#include "engine/render/models/Model.h"
#include "engine/render/models/Paint.h"

namespace engine {

/// Walks a model's tree of parts: repeats and mirrors them, collects the bones and welds the triangles into one mesh.
class ModelAssembler {
public:
    /// Without a mesh it only finds the bones.
    explicit ModelAssembler(MeshData* mesh) : _mesh(mesh) {}

    std::vector<Model::Bone> Run(const Value& parts, const Value& palette, float scale, float detail);

private:
    /// What a part hands down to its own parts.
    struct Context {
        Mat4 Matrix{1};
        int Bone = -1;
        parts::Paint Coat;
        parts::Palettes Palettes;
        float Detail = 1, Sway = 0;
        /// What is added to the names of bones: the number of a copy, and "L" or "R".
        std::string Number, Side;
        int Depth = 0;
    };

    void AddParts(const Value& parts, const Context& context);
    void AddMirrored(const Value& part, const Context& context);
    void AddCopies(const Value& part, const Context& context);
    void AddPart(const Value& part, Context context);
    void AddUsedModel(const std::string& id, Context context);
    int FindBone(std::string_view name) const;
    int AddBone(const std::string& name, const Context& context, Vec3 pivot);
    /// Answers the bones along a tube, or else the part's one.
    std::vector<int> AddBones(const Value& part, Context& context);
    void Weld(const parts::Patch& patch, const Context& context, std::span<const int> bones);

    MeshData* _mesh;
    std::vector<Model::Bone> _bones;
};

}  // namespace engine
