/*
 * Swaps an image's material for a copy, so that later property writes do not reach other users of
 * the original.
 */
#include "toolkit/visuals/ImageMaterial.h"

#include "engine/canvas/graphics/Image.h"

namespace toolkit {

using namespace engine;

std::unique_ptr<Material> GiveOwnMaterial(Image* image) {
    if (!image || !image->Material()) return nullptr;
    std::unique_ptr<Material> copy = image->Material()->Copy();
    image->SetMaterial(copy.get());
    return copy;
}

}  // namespace toolkit
