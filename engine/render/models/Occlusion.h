#pragma once

namespace engine {

struct MeshData;

/// Darkens the colours in a mesh's creases and under its overhangs, which ties separate parts into one thing.
void BakeOcclusion(MeshData& mesh, float strength);

}  // namespace engine
