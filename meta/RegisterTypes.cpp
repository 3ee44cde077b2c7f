#include "meta/RegisterTypes.h"

#include "engine/types/Type.h"
#include "meta/backend/Backend.h"

namespace meta {

using engine::Types;

void RegisterTypes() {
    Types::Add<Backend>();
}

}  // namespace meta
