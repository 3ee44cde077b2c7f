#pragma once

#include "engine/assets/Asset.h"

namespace game {

/// One bit of a 32-bit mask. Bits are dealt by name as tags load, so they are never stored.
class EffectTag : public engine::Asset {
public:
    static void Describe(engine::Type<EffectTag>&) {}

    std::uint32_t ID() const { return _id; }
    operator std::uint32_t() const { return _id; }

    void OnLoaded() override;

private:
    std::uint32_t _id = 0;
};

}  // namespace game
