/*
 * Hashes bytes with a keyed SipHash. `KeyedHash` draws its key once per process, so its values are
 * of use only within that run and must not be stored. `Digest` has a fixed key, so equal bytes
 * give equal values in later runs too. Both end in `SipHash13`, which feeds the text to `Sip` in
 * words of eight bytes.
 */
#include "engine/core/Hash.h"

#include <unistd.h>

#include <bit>
#include <chrono>
#include <cstring>
#include <random>

#include "engine/core/Log.h"

namespace engine {

namespace {

// The device gives 32 bits a draw, so two fill the word. It is built on the first call, so a
// failure to open it is also caught in `DrawHashKey`.
std::uint64_t SystemEntropy() {
    static std::random_device device;
    return std::uint64_t{device()} << 32 | device();
}

/// SipHash with one round per word and three to finish, which is enough against names chosen to collide.
class Sip {
public:
    explicit Sip(const HashKey& key)
        : _v{key[0] ^ 0x736f6d6570736575u, key[1] ^ 0x646f72616e646f6du, key[0] ^ 0x6c7967656e657261u,
             key[1] ^ 0x7465646279746573u} {}

    // The same word goes in before and after the round, so the order of these three lines is part
    // of the hash.
    void Take(std::uint64_t word) {
        _v[3] ^= word;
        Round();
        _v[0] ^= word;
    }

    std::uint64_t Finish() {
        _v[2] ^= 0xff;
        for (int i = 0; i < 3; ++i) Round();
        return _v[0] ^ _v[1] ^ _v[2] ^ _v[3];
    }

private:
    void Round() {
        auto& [v0, v1, v2, v3] = _v;
        v0 += v1, v1 = std::rotl(v1, 13), v1 ^= v0, v0 = std::rotl(v0, 32);
        v2 += v3, v3 = std::rotl(v3, 16), v3 ^= v2;
        v0 += v3, v3 = std::rotl(v3, 21), v3 ^= v0;
        v2 += v1, v1 = std::rotl(v1, 17), v1 ^= v2, v2 = std::rotl(v2, 32);
    }

    std::array<std::uint64_t, 4> _v;
};

}  // namespace

std::uint64_t KeyedHash(std::string_view text) {
    // Drawn once, even when several threads arrive together. A second key would make earlier
    // hashes of the same text differ.
    static const HashKey key = DrawHashKey(SystemEntropy);
    return SipHash13(text, key);
}

HashKey DrawHashKey(const std::function<std::uint64_t()>& entropy) {
    try {
        return {entropy(), entropy()};
    } catch (const std::exception& error) {
        // Each reading alone is easy to guess within a range; together they still keep the key from being known
        // beforehand.
        const int local = 0;
        const std::array<std::uint64_t, 5> readings{
            static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()),
            static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()),
            static_cast<std::uint64_t>(getpid()), reinterpret_cast<std::uintptr_t>(&local),
            reinterpret_cast<std::uintptr_t>(&SystemEntropy)};
        // Views the raw bytes of the array, which must outlive both hashes below.
        const std::string_view bytes(reinterpret_cast<const char*>(readings.data()), sizeof(readings));
        Log::Warning(
            "There is no source of entropy ({}), so the tables of names in records could be made slow by "
            "names chosen for them",
            error.what());
        // Two different fixed keys draw two separate halves from the same readings.
        return {SipHash13(bytes, {1, 2}), SipHash13(bytes, {3, 4})};
    }
}

std::uint64_t SipHash13(std::string_view text, const HashKey& key) {
    Sip sip(key);
    std::size_t at = 0;
    for (; at + 8 <= text.size(); at += 8) {
        std::uint64_t word;
        // Copied because the text may not be aligned for a word. The bytes keep the machine's
        // order, so values agree only between machines of the same order.
        std::memcpy(&word, text.data() + at, 8);
        sip.Take(word);
    }
    // The last word holds the remaining bytes and, in its top byte, the length.
    std::uint64_t last = std::uint64_t{text.size()} << 56;
    // At most seven bytes remain, so the length in the top byte is never touched: "abc" gives
    // 0x0300000000636261. A text of whole words, or an empty one, still takes this last word.
    for (std::size_t i = 0; at + i < text.size(); ++i)
        last |= std::uint64_t{static_cast<unsigned char>(text[at + i])} << (8 * i);
    sip.Take(last);
    return sip.Finish();
}

std::uint64_t Digest(std::string_view bytes) {
    return SipHash13(bytes, {0, 0});
}

}  // namespace engine
