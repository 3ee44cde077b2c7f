/*
 * Turns the name of a draw state, as content and shaders write it, into its number, or into
 * nothing when no enumeration has it.
 */
#include "engine/render/materials/RenderState.h"

#include "engine/core/Names.h"

namespace engine {

std::optional<int> RenderStateNumber(std::string_view name) {
    // No enumerator is called "On"; "Off" is found in CullMode, as 0.
    if (name == "On") return 1;
    for (const auto enumerators : {EnumeratorsOf<BlendFactor>(), EnumeratorsOf<Comparison>(), EnumeratorsOf<CullMode>(),
                                   EnumeratorsOf<StencilOp>()}) {
        for (const Enumerator& enumerator : enumerators) {
            if (enumerator.Name == name) return enumerator.Number;
        }
    }
    return std::nullopt;
}

}  // namespace engine
