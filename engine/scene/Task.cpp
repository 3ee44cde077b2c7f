/*
 * Recycles coroutine frames through free lists, one for each 64-byte size class; both operators
 * must derive the same class from a size.
 */
#include "engine/scene/Task.h"

#include <array>

namespace engine::detail {

namespace {

constexpr std::size_t Granule = 64;
/// Recycling would hide a use after free from the sanitizer.
constexpr std::size_t LargestRecycled = __has_feature(address_sanitizer) ? 0 : 2048;

struct FreeFrame {
    FreeFrame* Next;
};
std::array<FreeFrame*, LargestRecycled / Granule + 1> freeFrames;

}  // namespace

void* PromiseBase::operator new(std::size_t size) {
    if (size > LargestRecycled) return ::operator new(size);
    // A size of 100 falls in class 1, whose blocks have 128 bytes.
    FreeFrame*& first = freeFrames[size / Granule];
    return first ? std::exchange(first, first->Next) : ::operator new((size / Granule + 1) * Granule);
}

void PromiseBase::operator delete(void* frame, std::size_t size) {
    if (size > LargestRecycled) return ::operator delete(frame);
    FreeFrame*& first = freeFrames[size / Granule];
    // The link is stored in the dead frame's own memory.
    first = ::new (frame) FreeFrame{first};
}

}  // namespace engine::detail
