#include "toolkit/RegisterTypes.h"

#include "toolkit/pool/PoolItemPreloader.h"

namespace toolkit {

using engine::Types;

void RegisterTypes() {
    Types::Add<PoolItem>();
    Types::Add<PoolItemPreloader>();
}

}  // namespace toolkit
