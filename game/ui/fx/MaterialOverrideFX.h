#pragma once

#include "engine/types/Type.h"

namespace game {

/// A tint and a rim colour that an effect or a visual lays over a character. The highest priority shows.
struct MaterialOverrideFX {
    static void Describe(engine::Type<MaterialOverrideFX>& type) {
        type.Field("Priority", &MaterialOverrideFX::Priority);
        type.Field("UsesOverlay", &MaterialOverrideFX::UsesOverlay);
        type.Field("Overlay", &MaterialOverrideFX::Overlay);
        type.Field("UsesRim", &MaterialOverrideFX::UsesRim);
        type.Field("Rim", &MaterialOverrideFX::Rim);
    }

    bool IsEmpty() const { return !UsesOverlay && !UsesRim; }
    bool operator==(const MaterialOverrideFX&) const = default;

    int Priority = 0;
    bool UsesOverlay = false;
    engine::Color Overlay = engine::Color::Clear;
    bool UsesRim = false;
    engine::Color Rim = engine::Color::Clear;
};

}  // namespace game
