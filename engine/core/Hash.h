#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

/// A hash for tables keyed by text that comes from outside, such as the member names of a record its owner can edit.
/// It is keyed with a secret drawn once for each process, so nobody can choose names that share their place in a
/// table. Values differ from run to run: never store them, and never let them decide an order.
std::uint64_t KeyedHash(std::string_view text);

/// The same hash with a fixed key, so the same bytes give the same digest in every run and it may be stored. It tells
/// whether bytes are still as they were, at about the speed of reading them; it is no defence against someone who
/// wants to change them unseen.
std::uint64_t Digest(std::string_view bytes);

}  // namespace engine
