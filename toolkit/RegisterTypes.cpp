#include "toolkit/RegisterTypes.h"

#include "engine/types/Type.h"

namespace toolkit {

void RegisterTypes() {
    using engine::Types;

}

}  // namespace toolkit
