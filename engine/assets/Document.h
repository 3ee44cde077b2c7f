#pragma once

#include <memory>
#include <set>

#include "engine/assets/Asset.h"
#include "engine/assets/ContentSource.h"

namespace engine {

class Component;

/// One content file, and what has been built from it. For the engine and the packer.
struct Document {
    /// Reads the file and merges its bases in, once. Null when no source has it.
    static Document* Find(std::string_view id);
    /// The assets of all files that are loaded now, except abstract ones.
    static std::vector<Asset*> LoadedAssets();

    std::string File() const { return "content/" + Id + ".json"; }
    /// The "name" member, or else the last step of the id.
    std::string Name() const;
    bool IsAbstract() const { return Text.Get("abstract").IsBool() && Text.Get("abstract").AsBool(); }

    /// Loads a file that this one refers to. Throws a `ValueError` when it may not, or when there is none.
    Object* Follow(const std::string& id) const;
    /// Makes an asset that lives as long as this file is loaded.
    Asset& AddAsset(const TypeInfo& type, const Value& fields, Reader& reader, bool isRoot = false);
    /// Validates the component once everything that is loading has loaded.
    void ValidateLater(const Component& component, const Reader& reader) const;

    std::string Id;
    ContentSource* Source = nullptr;
    Value Text;
    bool IsMerging = false;
    bool IsBuilt = false;

    /// The asset, or the template's root node.
    Ref<Object> Root;
    std::vector<std::unique_ptr<Asset>> Assets;
    std::set<std::string> UsedTypes;
};

/// Replaces every "base" member, at any depth, by what that file holds. Throws a `ValueError` with the place.
Value MergeBases(const Value& text);
/// Objects merge member by member, unless their "type" differs; anything else replaces.
Value Merge(Value base, const Value& changes);

}  // namespace engine
