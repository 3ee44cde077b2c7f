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

    /// Where the file of an id is written, whether it is there or not.
    static std::string FileOf(std::string_view id, std::string_view extension = ".json") {
        return "content/" + std::string(id) + std::string(extension);
    }
    std::string File() const { return FileOf(Id, Source ? Source->ExtensionOf(Id) : ".json"); }
    /// The "name" member, or else the last step of the id.
    std::string Name() const;
    bool IsAbstract() const { return Text.Get("abstract").IsBool() && Text.Get("abstract").AsBool(); }
    /// False for a file that serves as nothing: it could not be read, or it holds nothing but what names it.
    bool IsUsable() const;

    /// Loads a file that this one refers to. Throws a `ValueError` when it may not, or when there is none.
    Object* Follow(const std::string& id) const;
    /// Makes an asset that lives as long as this file is loaded.
    Asset& AddAsset(const TypeInfo& type, const Value& fields, Reader& reader, bool isRoot = false);
    /// Validates the component once everything that is loading has loaded.
    void ValidateLater(const Component& component, const Reader& reader);
    /// Logs a fault at a place in this file, unless it is one that a file it builds on has logged at the same place
    /// there: a fault is told once, in the file that holds it, which counts the files that inherit it.
    void Complain(const std::string& place, std::string_view problem);
    /// Builds the files that this one takes text from, so that their faults are logged before its own.
    void BuildBases(const std::set<std::string>& bases) const;

    std::string Id;
    ContentSource* Source = nullptr;
    Value Text;
    bool IsMerging = false;
    bool IsBuilt = false;
    /// The files that it names as a "base" anywhere, its shorthands included.
    std::set<std::string> Bases;

    struct Fault {
        std::string Place, Problem;
        /// The files that extend this one, or place it, and have the fault from it.
        std::set<std::string> Heirs;
    };
    /// The faults that were logged for this file.
    std::vector<Fault> Faults;
    /// A file that is not usable, which this one builds on or asks for, however far. Whatever fails here may follow
    /// from it, so this file's faults are counted among its heirs instead of being told.
    Document* Cause = nullptr;

    /// The asset, or the template's root node.
    Ref<Object> Root;
    std::vector<std::unique_ptr<Asset>> Assets;
    std::set<std::string> UsedTypes;
};

/// Replaces every "base" member, at any depth, by what that file holds, and adds its id to `bases`. Throws a
/// `ValueError` with the place.
Value MergeBases(const Value& text, std::set<std::string>* bases = nullptr);
/// Objects merge member by member, unless their "type" differs; anything else replaces.
Value Merge(Value base, const Value& changes);

}  // namespace engine
