#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Ease.h"
#include "engine/core/Math.h"

namespace engine {

class Reader;
class Value;
struct FieldInfo;
struct TypeInfo;

/// One line of a clip: what it drives, and how that changes from time 0 to 1. See docs/content/animation.md.
struct Track {
    enum class PropertyType { Position, Rotation, Scale, Move, Turn, Grow, Active, Enabled, Field };
    static constexpr int AllChannels = -1;

    struct Key {
        float Time = 0;
        Vec4 Value;
        /// How the value arrives at this key; none takes the clip's.
        std::optional<Ease> Arrival;
    };

    /// `name` is "Nodes:property.channel". Throws a `ValueError` on anything it cannot read.
    static Track Parse(std::string_view name, const Value& value, Reader& reader);
    /// How many channels the property has.
    int Width() const;

    /// `ease` is the clip's, and `index` counts the nodes that this track has matched before.
    Vec4 Sample(float time, Ease ease, bool loops, int index) const;

    /// Names, paths, or prefixes ending in "*". One empty name stands for the animated node itself.
    std::vector<std::string> Nodes;
    PropertyType Property = PropertyType::Position;
    const TypeInfo* ComponentType = nullptr;
    const FieldInfo* Field = nullptr;
    int Channel = AllChannels;

    std::vector<Key> Keys;
    /// A sine wave, added to the keys.
    Vec4 Amplitude;
    float Cycles = 1, Phase = 0;
    /// Each further node lags by this share of a cycle, or of the clip for keys.
    float Stagger = 0;
    /// Nodes on the left of the tree (x below 0) move as the mirror image.
    bool Mirror = false;
    /// The values are added to the rest value instead of replacing it.
    bool IsRelative = false;
};

}  // namespace engine
