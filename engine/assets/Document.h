#pragma once

#include <map>
#include <memory>
#include <set>

#include "engine/assets/Asset.h"
#include "engine/assets/ContentSource.h"

namespace engine {

class Component;

/// One content file, and what has been built from it. For the engine and the packer.
///
/// A fault is told once, first, in the file where it is written, and what it costs other files is counted on that
/// line, not told again:
/// - A fault that a file inherits, or has in a node that it places, is one of the base's, which counts the file among
///   its heirs.
/// - Whatever fails in a file that uses a faulty one, however far (as a base, a reference, or what a shorthand makes
///   of it), may follow from that fault: the file is counted among the heirs of the farthest faulty file that it uses,
///   unless that one uses it in turn. So the faults of the files that load together wait until all of them have
///   loaded, and are told then, the cause before anything else.
/// - A file that some file names and no source has is told once as missing, naming the first file that needs it, and
///   every file that names it is counted.
/// The packer then gives one line for each fault with heirs: "content/F.json: PLACE: inherited by N files".
struct Document {
    /// Reads the file and merges its bases in, once. Null when no source has it.
    static Document* Find(std::string_view id);
    /// The same, for a file that the one being read names at that place: one that no source has is told as missing,
    /// and is the cause of what fails in each file that names it. Null then.
    static Document* Need(std::string_view id, std::string_view type = {}, std::string_view place = {});
    /// The files that were needed and are missing, each with its fault.
    static std::vector<const Document*> Missing();
    /// The assets of all files that are loaded now, except abstract ones.
    static std::vector<Asset*> LoadedAssets();

    /// Where the file of an id is written, whether it is there or not.
    static std::string FileOf(std::string_view id, std::string_view extension = ".json") {
        return "content/" + std::string(id) + std::string(extension);
    }
    std::string File() const { return FileOf(Id, Source ? Source->ExtensionOf(Id) : Ending); }
    /// The "name" member, or else the last step of the id.
    std::string Name() const;
    bool IsAbstract() const { return Text.Get("abstract").IsBool() && Text.Get("abstract").AsBool(); }
    /// False for a file that serves as nothing: it could not be read, or it holds nothing but what names it.
    bool IsUsable() const;

    /// Loads a file that this one refers to, as something of that type. Throws a `ValueError` when it may not, or
    /// when there is none.
    Object* Follow(const std::string& id, std::string_view type = {}, std::string_view place = {}) const;
    /// Makes an asset that lives as long as this file is loaded.
    Asset& AddAsset(const TypeInfo& type, const Value& fields, Reader& reader, bool isRoot = false);
    /// Validates the component once everything that is loading has loaded.
    void ValidateLater(const Component& component, const Reader& reader);
    /// Logs a fault at a place in this file, unless it follows from a fault of a file that this one builds on or
    /// uses, which counts this file among its heirs instead (see above).
    void Complain(const std::string& place, std::string_view problem);
    /// Builds the files that this one takes text from, so that their faults are logged before its own.
    void BuildBases(const std::set<std::string>& bases) const;

    std::string Id;
    /// Null for a file that is missing, which is named as a file of what it was needed for would be.
    ContentSource* Source = nullptr;
    std::string Ending = ".json";
    Value Text;
    bool IsMerging = false;
    bool IsBuilt = false;
    /// The files that it names as a "base" anywhere, its shorthands included.
    std::set<std::string> Bases;
    /// The files that it asked for while it was read, built or checked.
    std::set<std::string> Uses;

    struct Fault {
        std::string Place, Problem;
        /// The files that extend this one, or place it, and have the fault from it.
        std::set<std::string> Heirs;
        bool IsTold = false;
    };
    /// The faults that were found in this file and are its own.
    std::vector<Fault> Faults;
    /// A file that is not usable or missing, which this one builds on or asks for, however far, or a faulty one from
    /// which this one's faults follow. They are counted among its heirs instead of being told.
    Document* Cause = nullptr;

    /// The asset, or the template's root node.
    Ref<Object> Root;
    std::vector<std::unique_ptr<Asset>> Assets;
    /// Those written in place, by a hash of their text.
    struct InlineAsset {
        const TypeInfo* Type;
        Value Text;
        Asset* Made;
    };
    std::map<std::size_t, std::vector<InlineAsset>> InlineAssets;
    std::set<std::string> UsedTypes;
};

/// Replaces every "base" member, at any depth, by what that file holds, and adds its id to `bases`. Throws a
/// `ValueError` with the place.
Value MergeBases(const Value& text, std::set<std::string>* bases = nullptr);
/// Objects merge member by member, unless their "type" differs; anything else replaces.
Value Merge(Value base, const Value& changes);

}  // namespace engine
