#pragma once

#include <memory>
#include <span>
#include <vector>

namespace engine {

/// A real that changes over time: cubic pieces between keys. An empty curve is 0 everywhere.
///
/// Content writes a number (flat from time 0 to 1), a list of keys joined by straight lines
/// (`[[0, 1], [0.5, 3]]`; a key may add its in and out slopes), or
/// `{"keys": [...], "smooth": true, "wrap": "Loop"}`.
class Curve {
public:
    struct Key {
        float Time = 0, Value = 0, InSlope = 0, OutSlope = 0;
    };
    enum class WrapType { Clamp, Loop, PingPong };

    Curve() = default;
    Curve(const std::vector<Key>& keys, WrapType wrap = WrapType::Clamp);
    static Curve Constant(float value, float startTime = 0, float endTime = 1);
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);

    float Evaluate(float time) const;
    /// The time of the last key, or 0.
    float EndTime() const { return _count == 0 ? 0 : Keys().back().Time; }
    /// In order of time.
    std::span<const Key> Keys() const { return {_keys.get(), _count}; }

    WrapType Wrap = WrapType::Clamp;

private:
    /// Copies share them: a curve is only ever set as a whole, and a crowd of copies then reads one list.
    std::shared_ptr<const Key[]> _keys;
    std::size_t _count = 0;
};

}  // namespace engine
