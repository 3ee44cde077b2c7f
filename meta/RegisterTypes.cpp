#include "meta/RegisterTypes.h"

#include "engine/types/Type.h"

namespace meta {

using engine::Types;

void RegisterTypes() {}

}  // namespace meta
