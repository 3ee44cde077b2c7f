#pragma once

#include <stdexcept>
#include <vector>

#include "engine/core/Random.h"

namespace toolkit {

namespace ListExtender {
template <class T>
void AddRange(std::vector<T>& list, const std::type_identity_t<T>& item, int count) {
    if (count > 0) list.insert(list.end(), static_cast<std::size_t>(count), item);
}
}  // namespace ListExtender

namespace ArrayExtender {
/// Draws from the game's generator unless told otherwise, such as `engine::DressingRandom()` for a sound.
template <class Array>
auto& GetRandom(Array& array, engine::RandomGenerator& random = engine::Random()) {
    if (std::empty(array)) throw std::out_of_range("Nothing can be drawn from an empty list");
    return array[random.Range(0, static_cast<int>(std::size(array)))];
}
}  // namespace ArrayExtender

}  // namespace toolkit
