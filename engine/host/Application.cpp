#include "engine/host/Application.h"

#include <csignal>
#include <cstdlib>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/assets/Content.h"
#include "engine/audio/AudioOutput.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/canvas/pointer/Pointers.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/host/Analytics.h"
#include "engine/host/Input.h"
#include "engine/host/Settings.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scenes.h"

namespace engine {

namespace {

Application::Options options;
bool isInternetReachable = true;

std::filesystem::path UserDataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::filesystem::path(data) / "vorbex";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share/vorbex";
    throw std::runtime_error("There is no home folder to save in; name one with --data-dir");
}

/// The steps of a frame, in their order.
void RunSteps(double realSeconds) {
    Time::BeginFrame(realSeconds);
    Lifecycle::RunStarts();

    while (Time::NextPhysicsStep()) {
        Routines::Run(Phase::Physics);
        Physics::Step();
    }
    Physics::MoveDebris(Time::Delta());

    Input::BeginFrame();
    Pointers::Dispatch();

    Lifecycle::RunFrameHooks();
    Routines::Run(Phase::Frame);
    Routines::Run(Phase::Slow);

    Tween::UpdateAll();
    Animator::UpdateAll();
    Animation::UpdateAll();

    Lifecycle::RunAfterFrameHooks();

    ParticleSystem::UpdateAll();

    AudioOutput::Update(Time::RealDelta());

    Layout::Update();

    Graphics::RunFrame();

    Routines::RunEndOfFrame();
    Lifecycle::EndFrame();
    Scenes::AdvanceLoads();
    Settings::EndFrame();
}

}  // namespace

void Application::Start(Options chosen) {
    // A write past a limit on file size then fails as on a full disk, which every writer handles, instead of ending
    // the game.
    std::signal(SIGXFSZ, SIG_IGN);
    options = std::move(chosen);
    if (options.DataFolder.empty()) options.DataFolder = UserDataFolder();
    if (options.ContentFolder.empty()) {
        options.ContentFolder = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "data";
    }
    isInternetReachable = !options.Offline;
    SeedRandom(options.Seed);
    Content::Open(options.ContentFolder, !IsDevelopmentBuild);
    Settings::Open(options.DataFolder);
    Analytics::MendAfterKill();
}

void Application::RunFrame(double realSeconds) {
    try {
        RunSteps(realSeconds);
    } catch (const std::exception& error) {
        if (Content::Damage().empty()) throw;
        throw std::runtime_error(WhatEnded(error));
    }
    // Only now, so that what the frame stored is kept.
    if (const std::string& damage = Content::Damage(); !damage.empty()) throw std::runtime_error(damage);
}

std::string Application::WhatEnded(const std::exception& error) {
    // What fails once damage has been noted follows from it, and would name no file.
    return Content::Damage().empty() ? error.what() : Content::Damage();
}

void Application::Stop() {
    // While the log still reaches its files, so that changes lost to a lock or a full disk are told there too.
    Settings::SaveBeforeClosing();
    Scenes::UnloadEverything();
    Routines::StopEverything();
    AudioOutput::Close();
    Settings::Close();
    Content::Close();
}

void Application::SetFocus(bool focused) {
    for (Component* component : Scenes::FindComponents<Component>()) {
        if (!component->IsDestroyed()) component->Guard("OnFocusChanged", [&] { component->OnFocusChanged(focused); });
    }
    if (focused) return;
    Input::CancelAll();
    Settings::Save();
}

const std::filesystem::path& Application::PersistentDataPath() {
    return options.DataFolder;
}
const std::filesystem::path& Application::StreamingAssetsPath() {
    return options.ContentFolder;
}
std::string Application::Version() {
    return VORBEX_VERSION;
}
bool Application::IsInternetReachable() {
    return isInternetReachable;
}
void Application::SetInternetReachable(bool reachable) {
    isInternetReachable = reachable;
}
void Application::OpenURL(std::string_view address) {
    Log::Info("Open {}", address);
}

}  // namespace engine
