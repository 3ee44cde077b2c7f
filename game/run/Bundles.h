#pragma once

#include "engine/assets/AssetBundle.h"
#include "toolkit/services/Singleton.h"

namespace game {

/// Loads the manifest and the "main" bundle once, and any other bundle on request. It lives for the whole process.
/// A bundle that cannot be read gives a logged error and a request that ends empty: nobody waits for good.
class Bundles : public toolkit::Singleton<Bundles> {
public:
    static constexpr toolkit::SingletonOptionsAttribute Options{"BUNDLES", true};

    /// Wait with `co_await request->Finished()`.
    struct CreateRequest {
        engine::Wait Finished() const {
            return engine::Until([this] { return IsDone; });
        }

        /// Empty when the load failed. Whoever asked for the bundle unloads it.
        engine::Ref<engine::AssetBundle> assetBundle;
        /// When it failed, what the player is told of it.
        std::string Failure;
        bool IsDone = false;
    };

    static constexpr bool UsesBundles() { return true; }

    /// The load starts once the service is initialised. A bundle whose request was let go of is not loaded.
    std::shared_ptr<CreateRequest> LoadAsync(std::string_view shortPath);

    /// Also true after `HasFailed` turned true.
    bool IsInitialized() const { return _isInitialized; }
    /// The manifest or the main bundle could not be read.
    bool HasFailed() const { return _isInitialized && (!_manifest || !_main); }
    /// Null until it is loaded.
    engine::AssetBundle* Main() const { return _main; }
    const std::string& PlatformName() const { return _platformName; }

private:
    bool UseDontDestroyOnLoad() const override { return true; }
    void OnAwake() override;

    engine::Routine Initialize();
    engine::Routine Serve(std::weak_ptr<CreateRequest> request, std::string shortPath);
    engine::AssetBundle* Load(const std::string& shortPath, std::string* failure = nullptr) const;

    engine::Ref<engine::AssetBundleManifest> _manifest;
    engine::Ref<engine::AssetBundle> _main;
    std::string _platformName;
    bool _isInitialized = false;
};

}  // namespace game
