#pragma once

#include "engine/render/Mesh.h"

namespace engine {

/// A level square about the origin that faces up: `{"type": "QuadMesh", "size": 10}`.
class QuadMesh : public Mesh {
public:
    static void Describe(Type<QuadMesh>& type);

private:
    void Build(MeshData& data) const override;

    float _size = 1;
};

}  // namespace engine
