#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/materials/Material.h"

namespace engine {

/// The value that a draw has for a property, wherever it comes from. Null when nobody gives one.
inline const PropertyBlock::Entry* FindProperty(const DrawStyle& style, PropertyId id) {
    const PropertyBlock* blocks[] = {style.Properties, &style.Surface->Properties(), &Shader::Globals(),
                                     &style.Surface->GetShader()->Defaults()};
    for (const PropertyBlock* block : blocks) {
        if (const PropertyBlock::Entry* entry = block ? block->Find(id) : nullptr) return entry;
    }
    return nullptr;
}

template <class State>
State StateOf(const DrawStyle& style, PropertyId id, State otherwise) {
    const PropertyBlock::Entry* entry = FindProperty(style, id);
    return entry ? static_cast<State>(ToInt(entry->Numbers.x)) : otherwise;
}

}  // namespace engine
