#pragma once

#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Draws the mesh of the `MeshFilter` beside it, once with each material; without a material, nothing.
/// With "bones", each part of the mesh follows its bone, and the whole is still one draw.
class MeshRenderer : public Renderer {
public:
    static void Describe(Type<MeshRenderer>& type);

    /// Merges the boneless meshes below `root`, so that all of one material are one draw. Nothing need be marked: one
    /// that later moves or changes its mesh simply goes back to being drawn by itself.
    static void CombineStatic(Node& root);

    Mesh* GetMesh() const;
    /// In the order of the mesh's bind poses. A missing one leaves its parts at rest.
    const std::vector<Ref<Node>>& Bones() const { return _bones; }

    Bounds GetBounds() const override;
    void Draw(DrawList& list) override;

private:
    /// Its place in a merged mesh, and what it was when merged.
    struct Merged {
        std::shared_ptr<Mesh> Whole;
        int FirstIndex = 0, IndexCount = 0;
        /// The triangles that can face a camera that looks about this way come first.
        Vec3 Sight;
        int FacingIndexCount = 0;
        Ref<Mesh> Source;
        int Revision = 0;
        Mat4 World;
    };

    std::vector<Ref<Node>> _bones;
    std::unique_ptr<Merged> _merged;
    mutable Ref<MeshFilter> _filter;
};

}  // namespace engine
