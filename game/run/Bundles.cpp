/*
 * Loads asset bundles from the platform's folder under the streaming assets. OnAwake picks the
 * folder and starts Initialize, which loads the manifest and the main bundle. Requests made
 * through LoadAsync wait in Serve until that is over, and then load one bundle each.
 */
#include "game/run/Bundles.h"

#include "engine/core/Log.h"
#include "engine/host/Application.h"

namespace game {

using namespace engine;

namespace {

const char* FolderOf(Platform platform) {
    switch (platform) {
        case Platform::MacOS: return "StandaloneOSXUniversal";
        case Platform::Windows: return "StandaloneWindows";
        case Platform::Linux: return "StandaloneLinux";
        case Platform::IOS: return "iOS";
        case Platform::Android: return "Android";
    }
    throw std::runtime_error("Unhandled platform");
}

}  // namespace

void Bundles::OnAwake() {
    // Set before the routine starts, because Load builds its paths from it.
    _platformName = FolderOf(Application::Platform());
    StartRoutine(Initialize());
}

Routine Bundles::Initialize() {
    Log::Info("Loading bundle manifest...");
    Log::Info("Loading main bundle...");
    co_await NextFrame();
    if (const AssetBundle* bundle = Load(_platformName)) {
        _manifest = bundle->Find<AssetBundleManifest>("assetbundlemanifest");
    }
    _main = Load("main");
    // Set even when a load failed, so that waiting requests go on; HasFailed tells the difference.
    _isInitialized = true;
}

std::shared_ptr<Bundles::CreateRequest> Bundles::LoadAsync(std::string_view shortPath) {
    auto request = std::make_shared<CreateRequest>();
    // The routine takes its own lower-case string, since the caller's view may not outlive the
    // wait.
    StartRoutine(Serve(request, ToLower(shortPath)));
    return request;
}

Routine Bundles::Serve(std::weak_ptr<CreateRequest> request, std::string shortPath) {
    // Waits at least one frame, even when already initialised.
    do {
        co_await NextFrame();
    } while (!_isInitialized);

    if (const std::shared_ptr<CreateRequest> wanted = request.lock()) {
        wanted->assetBundle = Load(shortPath, &wanted->Failure);
        // Set last, so that whoever waits on it finds the bundle or the failure text in place.
        wanted->IsDone = true;
    }
}

AssetBundle* Bundles::Load(const std::string& shortPath, std::string* failure) const {
    const std::filesystem::path path = Application::StreamingAssetsPath() / "AssetBundles" / _platformName / shortPath;
    Log::Info("Bundles.Load: Trying with STREAMING ASSETS path: path = {0} | shortPath = {1}", path.string(),
              shortPath);
    return AssetBundle::LoadFromFile(path, failure);
}

}  // namespace game
