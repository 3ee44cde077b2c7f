#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace engine {

class Reader;
class Value;

/// A set of layers. Content writes a list of layer names, or "Everything".
struct LayerMask {
    static constexpr LayerMask Everything() { return {~0u}; }
    static constexpr LayerMask Of(int layer) { return {layer < 0 ? 0u : 1u << layer}; }

    constexpr bool Has(int layer) const { return (Bits & Of(layer).Bits) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {Bits | other.Bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {Bits & other.Bits}; }
    constexpr LayerMask operator~() const { return {~Bits}; }
    bool operator==(const LayerMask&) const = default;

    std::uint32_t Bits = 0;
};

void ReadValue(LayerMask& field, const Value& value, Reader& reader);

/// The layers and tags that nodes may carry, as content/project/names.json lists them. Layer 0 is "Default".
class Layers {
public:
    static constexpr int Capacity = 32;

    /// -1 for an unknown name.
    static int Find(std::string_view name);
    static LayerMask Mask(std::initializer_list<std::string_view> names);
    /// Reads a layer's name from content; complains of an unknown one and answers 0.
    static int Read(const Value& value, Reader& reader);

    static const std::vector<std::string>& Names();
    static const std::vector<std::string>& Tags();
};

}  // namespace engine
