/*
 * Owns the loaded bundles in one list, and a bundle's life there is its archive's time as a
 * content source: construction mounts it, destruction unmounts it. Lookups turn an asset name into
 * an id, which `Content` then reads and builds.
 */
#include "engine/assets/AssetBundle.h"

#include "engine/assets/Archive.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

std::vector<std::unique_ptr<AssetBundle>>& Loaded() {
    // Never freed, so no bundle is unmounted during static destruction.
    static auto& bundles = *new std::vector<std::unique_ptr<AssetBundle>>;
    return bundles;
}

}  // namespace

AssetBundle::AssetBundle(std::unique_ptr<Archive> archive) : _archive(std::move(archive)) {
    Content::Mount(*_archive);
}

AssetBundle::~AssetBundle() {
    // Runs while `_archive` still exists, since `Content` holds only a plain pointer to it.
    Content::Unmount(*_archive);
}

AssetBundle* AssetBundle::LoadFromFile(const std::filesystem::path& file, std::string* failure) {
    try {
        auto archive = std::make_unique<Archive>(file);
        // Comes before the constructor mounts the archive, so a damaged entry fails the load with
        // nothing to undo.
        archive->Verify();
        return Loaded().emplace_back(new AssetBundle(std::move(archive))).get();
    } catch (const Archive::Damaged& damage) {
        Log::Error("Unable to load the bundle. {}", damage.what());
        if (failure) *failure = damage.ForThePlayer();
    } catch (const std::exception& error) {
        Log::Error("Unable to load the bundle. {}", error.what());
        if (failure) *failure = error.what();
    }
    return nullptr;
}

void AssetBundle::Unload() {
    // Destroys this bundle, so the caller's pointer dangles afterwards.
    std::erase_if(Loaded(), [this](const auto& bundle) { return bundle.get() == this; });
}

void AssetBundle::UnloadAll() {
    Loaded().clear();
}

std::vector<std::string> AssetBundle::AssetNames() const {
    std::vector<std::string> names;
    for (const auto& [name, id] : _archive->Names()) names.push_back(name);
    return names;
}

Object* AssetBundle::FindObject(std::string_view name) const {
    // The query is lowered but the keys are not: "Hero" finds only "hero".
    const auto found = _archive->Names().find(ToLower(name));
    return found == _archive->Names().end() ? nullptr : Content::FindObject(found->second);
}

void AssetBundleManifest::Describe(Type<AssetBundleManifest>& type) {
    type.Field("bundles", &AssetBundleManifest::Bundles);
}

}  // namespace engine
