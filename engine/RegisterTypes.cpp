#include "engine/RegisterTypes.h"

#include "engine/types/Type.h"

namespace engine {

void RegisterTypes() {
    // Keep these in groups, by folder.
}

}  // namespace engine
