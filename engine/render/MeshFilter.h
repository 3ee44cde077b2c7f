#pragma once

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

/// Holds the node's mesh, for the `MeshRenderer` beside it and for navigation. Content: `{"mesh": "models/rock"}`.
class MeshFilter : public Component {
public:
    static void Describe(Type<MeshFilter>& type);

    Mesh* SharedMesh() const { return _mesh; }
    void SetSharedMesh(Mesh* mesh) { _mesh = mesh; }

private:
    Ref<Mesh> _mesh;
};

}  // namespace engine
