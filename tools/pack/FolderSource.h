#pragma once

#include <filesystem>
#include <map>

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

    bool Has(std::string_view id) const override { return _files.contains(id); }
    std::vector<std::string> Ids() const override;
    engine::Value ReadText(const std::string& id) const override;
    std::optional<std::string> ReadData(const std::string& id) const override;
    std::string BundleOf(std::string_view id) const override;

    const std::vector<Bundle>& Bundles() const { return _bundles; }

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
};

}  // namespace pack
