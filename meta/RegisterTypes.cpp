#include "meta/RegisterTypes.h"

#include "engine/types/Type.h"

namespace meta {

void RegisterTypes() {
    using engine::Types;

}

}  // namespace meta
