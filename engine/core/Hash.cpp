#include "engine/core/Hash.h"

#include <array>
#include <bit>
#include <chrono>
#include <cstring>
#include <random>

namespace engine {

namespace {

using Key = std::array<std::uint64_t, 2>;

Key DrawKey() {
    try {
        std::random_device device;
        const auto draw = [&] { return std::uint64_t{device()} << 32 | device(); };
        return {draw(), draw()};
    } catch (const std::exception&) {
        // With no source of entropy, the clock still keeps the key from being known beforehand.
        const auto now = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
        return {now, now * 0x9e3779b97f4a7c15u};
    }
}

/// SipHash with one round per word and three to finish, which is enough against names chosen to collide.
class Sip {
public:
    explicit Sip(const Key& key)
        : _v{key[0] ^ 0x736f6d6570736575u, key[1] ^ 0x646f72616e646f6du, key[0] ^ 0x6c7967656e657261u,
             key[1] ^ 0x7465646279746573u} {}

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

std::uint64_t SipHash(const Key& key, std::string_view text) {
    Sip sip(key);
    std::size_t at = 0;
    for (; at + 8 <= text.size(); at += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + at, 8);
        sip.Take(word);
    }
    // The last word holds the remaining bytes and, in its top byte, the length.
    std::uint64_t last = std::uint64_t{text.size()} << 56;
    for (std::size_t i = 0; at + i < text.size(); ++i)
        last |= std::uint64_t{static_cast<unsigned char>(text[at + i])} << (8 * i);
    sip.Take(last);
    return sip.Finish();
}

}  // namespace

std::uint64_t KeyedHash(std::string_view text) {
    static const Key key = DrawKey();
    return SipHash(key, text);
}

std::uint64_t Digest(std::string_view bytes) {
    return SipHash({0, 0}, bytes);
}

}  // namespace engine
