#pragma once

#include <cstdint>

/// How often `new` has been called so far. Always 0 under AddressSanitizer, which has a `new` of its own.
std::int64_t AllocationCount();
