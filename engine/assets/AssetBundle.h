#pragma once

#include <filesystem>
#include <memory>

#include "engine/assets/Content.h"

namespace engine {

class Archive;

/// Content that is loaded and unloaded as one. In content it is a folder with a bundle.json:
///
///     {"bundle": "chapters/mossgrove", "prefix": "Assets/Prefabs/Game/Chapters/Mossgrove"}
///
/// An asset's name is the prefix and its path in the folder, in lower case. `"assets": {name: id}` adds names for files
/// that stay outside. Files in a bundle may refer to files outside every bundle, but not the other way round.
class AssetBundle : public Object {
public:
    /// Null, after a logged error, when the file is missing or damaged; `failure` then tells the player what to do.
    /// It stays loaded until `Unload`.
    static AssetBundle* LoadFromFile(const std::filesystem::path& file, std::string* failure = nullptr);
    /// Destroys the bundle and every template and asset loaded from it. Copies in a scene stay.
    void Unload();
    static void UnloadAll();

    ~AssetBundle() override;

    /// Sorted.
    std::vector<std::string> AssetNames() const;
    /// As `Content::Find`, by asset name in any case.
    template <class T>
    T* Find(std::string_view name) const {
        return Content::Select<T>(FindObject(name));
    }

private:
    explicit AssetBundle(std::unique_ptr<Archive> archive);
    Object* FindObject(std::string_view name) const;

    std::unique_ptr<Archive> _archive;
};

/// The asset "assetbundlemanifest", in the bundle that is named like the platform's folder.
class AssetBundleManifest : public Asset {
public:
    static void Describe(Type<AssetBundleManifest>& type);

    std::vector<std::string> Bundles;
};

}  // namespace engine
