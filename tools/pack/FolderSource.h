#pragma once

#include <filesystem>
#include <map>
#include <set>

#include "engine/assets/ContentSource.h"

namespace pack {

/// The content folder as designers edit it. An imported file (an SVG, a shader) and the JSON file of the same name
/// beside it are one asset.
class FolderSource : public engine::ContentSource {
public:
    /// What a bundle.json says.
    struct Bundle {
        std::string Name;
        /// Its folder with a closing "/", which the ids of its files start with.
        std::string Folder;
        std::string Prefix;
        /// Asset names for files that stay outside.
        std::map<std::string, std::string> Assets;
    };

    explicit FolderSource(std::filesystem::path root);

    bool Has(std::string_view id) const override { return _files.contains(id) && !_deleted.contains(id); }
    std::vector<std::string> Ids() const override;
    engine::Value ReadText(const std::string& id) const override;
    std::optional<std::string> ReadData(const std::string& id) const override;
    std::string BundleOf(std::string_view id) const override;
    std::string ExtensionOf(std::string_view id) const override;

    const std::vector<Bundle>& Bundles() const { return _bundles; }

    /// What the file's JSON says, as it stands, parsed once; an empty object when it has none. Throws when it
    /// cannot be read.
    const engine::Value& Json(const std::string& id) const;

    /// Reads that text in place of the file's JSON, as if it had been written so, until `Restore`.
    void Replace(const std::string& id, std::string json);
    /// The same for the file that it imports, such as an SVG.
    void ReplaceData(const std::string& id, std::string data);
    /// Acts as if the file had been deleted, until `Restore`.
    void Delete(const std::string& id);
    void Restore(const std::string& id);

private:
    struct File {
        bool HasJson = false;
        std::string ImportedExtension;
        std::string ImportedType;
    };

    void AddFile(const std::filesystem::path& relative);
    void AddBundle(const std::filesystem::path& relative);

    std::filesystem::path _root;
    std::map<std::string, File, std::less<>> _files;
    std::vector<Bundle> _bundles;
    /// Each file is read for what it holds and again for what it claims. Replaced ones are kept apart.
    mutable std::map<std::string, engine::Value, std::less<>> _parsed;
    std::map<std::string, std::string, std::less<>> _replaced, _replacedData;
    std::set<std::string, std::less<>> _deleted;
};

}  // namespace pack
