#pragma once

#include <cstdint>
#include <exception>
#include <filesystem>
#include <string>

namespace engine {

enum class Platform { Linux, Windows, MacOS, Android, IOS };

/// The running program: what it knows of its surroundings, and its frames. It needs no display and no sound device.
class Application {
public:
    struct Options {
        /// Stored settings, logs and analytics. Empty means the user's data folder.
        std::filesystem::path DataFolder;
        /// Packed content. Empty means the folder "data" beside the program's folder.
        std::filesystem::path ContentFolder;
        std::uint64_t Seed = 0;
        /// It starts with no connection.
        bool Offline = false;
    };

    static constexpr bool IsDevelopmentBuild = VORBEX_DEVELOPMENT;

    /// Opens content and stored settings; the types must be registered. Throws with one clear line when it cannot.
    /// From then on, a file that reaches the size limit fails to grow, as on a full disk.
    static void Start(Options options);
    /// Runs one frame that took so many real seconds. Throws at its end, with one line for the player, when content
    /// that the game cannot go on without is damaged (`Content::Damage`). An exception out of the frame says
    /// `WhatEnded`.
    static void RunFrame(double realSeconds);
    /// The line to tell the player of an exception that ends the game: the damage, once some has been noted.
    static std::string WhatEnded(const std::exception& error);
    /// Destroys every scene, saves the settings and closes the content.
    static void Stop();

    /// Tells every component on an active node; losing focus also saves the settings.
    static void SetFocus(bool focused);

    static const std::filesystem::path& PersistentDataPath();
    static const std::filesystem::path& StreamingAssetsPath();
    static engine::Platform Platform() { return engine::Platform::Linux; }
    /// The window stands for a phone.
    static bool IsMobilePlatform() { return true; }
    static std::string Version();
    /// A phone may lose its connection at any moment, so ask at each use.
    static bool IsInternetReachable();
    static void SetInternetReachable(bool reachable);
    /// Nothing uses the network: the address is logged.
    static void OpenURL(std::string_view address);

    /// What the game asks for. The window presents at most 60 frames a second whatever these say.
    static inline int TargetFrameRate = -1;
    static inline int VSyncCount = 1;
};

}  // namespace engine
