#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

namespace engine {

/// A hash for tables keyed by text that comes from outside, such as the member names of a record its owner can edit.
/// It is keyed with a secret drawn once for each process, so nobody can choose names that share their place in a
/// table. Values differ from run to run: never store them, and never let them decide an order.
std::uint64_t KeyedHash(std::string_view text);

using HashKey = std::array<std::uint64_t, 2>;
/// SipHash-1-3 of the text's bytes, with the key's words read as the little-endian halves of its 16 bytes.
std::uint64_t SipHash13(std::string_view text, const HashKey& key);
/// A key from the given source of entropy, which throws when it has none. Then the key comes from several clocks,
/// the process and where it was loaded, with a warning, since someone who knows those could guess it.
HashKey DrawHashKey(const std::function<std::uint64_t()>& entropy);

/// The same hash with a fixed key, so the same bytes give the same digest in every run and it may be stored. It tells
/// whether bytes are still as they were, at about the speed of reading them; it is no defence against someone who
/// wants to change them unseen.
std::uint64_t Digest(std::string_view bytes);

}  // namespace engine
