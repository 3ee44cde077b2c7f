#pragma once

#include "engine/render/materials/Material.h"

namespace engine {
class Image;
}

namespace toolkit {

/// Gives the image a copy of its material, which the caller must keep. Null for no image, or one without a material.
std::unique_ptr<engine::Material> GiveOwnMaterial(engine::Image* image);

}  // namespace toolkit
