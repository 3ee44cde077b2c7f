/*
 * Exposes the mesh reference to content as the field "mesh".
 */
#include "engine/render/MeshFilter.h"

namespace engine {

void MeshFilter::Describe(Type<MeshFilter>& type) {
    type.Field("mesh", &MeshFilter::_mesh);
}

}  // namespace engine
