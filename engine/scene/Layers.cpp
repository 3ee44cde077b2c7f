/*
 * Turns layer names from content into indices and masks. A layer's index is its place in the
 * `ProjectNames` list, and `Find` is the lookup behind both `Mask` and `Read`. They differ in how
 * they take its -1: `Mask` drops the name, while `Read` reports it and falls back to layer 0.
 */
#include "engine/scene/Layers.h"

#include <algorithm>

#include "engine/assets/Content.h"
#include "engine/scene/ProjectNames.h"

namespace engine {

namespace {
const ProjectNames& Project() {
    return Content::Load<ProjectNames>();
}
}  // namespace

void ProjectNames::Describe(Type<ProjectNames>& type) {
    type.Field("layers", &ProjectNames::LayerNames).Required();
    type.Field("tags", &ProjectNames::Tags);
}

void ProjectNames::Validate(Reader& reader) const {
    // Names take bits 0 to 31 of a `LayerMask`; a 33rd would shift by 32, which is undefined for a
    // 32-bit value.
    if (LayerNames.size() > Layers::Capacity) reader.Error("there is room for 32 layers; remove some");
}

void ReadValue(LayerMask& field, const Value& value, Reader& reader) {
    field = {};
    if (value.IsString() && value.AsString() == "Everything") {
        field = LayerMask::Everything();
    } else {
        // Layers 0 and 3 give 1 | 8 = 9; an empty list leaves no bits set.
        for (const Value& name : value.AsList()) field = field | LayerMask::Of(Layers::Read(name, reader));
    }
}

int Layers::Find(std::string_view name) {
    const std::vector<std::string>& names = Names();
    // Of two equal names, the first wins.
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

LayerMask Layers::Mask(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) mask = mask | LayerMask::Of(Find(name));
    return mask;
}

int Layers::Read(const Value& value, Reader& reader) {
    const int layer = Find(value.AsString());
    if (layer < 0) reader.Error("there is no layer " + value.ToJson() + Suggest(value.AsString(), Names()));
    return std::max(layer, 0);
}

const std::vector<std::string>& Layers::Names() {
    return Project().LayerNames;
}
const std::vector<std::string>& Layers::Tags() {
    return Project().Tags;
}

}  // namespace engine
