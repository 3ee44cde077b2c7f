/*
 * An asset tied to the fixed id "project/names" that carries two lists of strings, the layer names
 * and the tags.
 */
#pragma once

#include "engine/assets/Asset.h"

namespace engine {

/// The list behind `Layers`.
class ProjectNames : public Asset {
public:
    static void Describe(Type<ProjectNames>& type);
    static NamedFile LoadedByName() { return {.Id = "project/names"}; }
    void Validate(Reader& reader) const override;

    std::vector<std::string> LayerNames;
    std::vector<std::string> Tags;
};

}  // namespace engine
