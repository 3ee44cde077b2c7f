#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/host/Application.h"

namespace drive {

class Player;

struct RunOptions {
    /// Played one after another, as launches on the same data folder.
    std::vector<std::filesystem::path> Scripts;
    int Fps = 60;
    bool NoDraw = false;
    /// "WxH".
    std::string Window = "1080x1920";
    /// Where the calendar starts: noon on Monday, 2 March 2026, UTC.
    double Calendar = 1772452800;
};

/// Whether a date can hold the moment, given in seconds since 1970: the stored texts have four digits for the year.
bool IsCalendarDate(double seconds);

/// Plays the scripts and answers whether every step held; the first that does not is reported.
/// Each launch of the game is a process of its own, so call this before anything else of the engine.
bool RunScripts(const RunOptions& run, const engine::Application::Options& application,
                const std::filesystem::path& pictureFolder);

/// The same for one launch with no scene, which code plays in place of a script.
bool RunCode(const std::function<void(Player&)>& code, const RunOptions& run,
             const engine::Application::Options& application, const std::filesystem::path& pictureFolder);

/// The commands, for `--help`.
std::string ScriptHelp();

}  // namespace drive
