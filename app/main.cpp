/*
 * Reads the command line, then brings the program up, runs it until the window's loop returns, and
 * shuts it down. Options go into `Application::Options` and the window size into two locals before
 * anything is opened. The start-up steps share one `try`, so an exception from any of them ends in
 * one line on the terminal and exit code 1.
 */
#include <CLI/CLI.hpp>
#include <random>

#include "app/RegisterTypes.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Log.h"
#include "engine/host/Application.h"
#include "engine/host/Window.h"
#include "engine/scene/Scenes.h"
#include "game/run/GameSettings.h"

using namespace engine;

namespace {

// Both ends are allowed. The message for `--window` spells out the same numbers, so change them
// together.
constexpr int SmallestSide = 90, LargestSide = 8192;

// The `%c` catches leftovers: "540x960" fills two fields and passes, while "540x960p" fills three
// and fails. Five digits at most keep the numbers from overflowing; a sixth lands in `extra`.
bool ReadSize(const std::string& text, int& width, int& height) {
    char extra = 0;
    return std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &extra) == 2 &&
           std::min(width, height) >= SmallestSide && std::max(width, height) <= LargestSide;
}

}  // namespace

int main(int argc, char** argv) {
    Application::Options options{.Seed = std::random_device()()};
    // They stay 0 when `--window` is not given. Otherwise the option's check fills them in, as the
    // option is bound to no variable of its own.
    int width = 0, height = 0;

    CLI::App command("Vorbex: drag to move, stand still to shoot, flick to dash.");
    command.add_option("--data-dir", options.DataFolder, "Where the game saves")->type_name("DIR");
    command.add_option("--window", "The window's size, such as 540x960")
        ->type_name("WxH")
        ->check([&](const std::string& text) {
            // CLI11 takes an empty string as success and anything else as the complaint to print.
            return ReadSize(text, width, height) ? "" : "write a width and a height from 90 to 8192, such as 540x960";
        });
    command.add_flag("--offline", options.Offline, "Behave as if there were no internet");
    // Returns from `main` by itself for `--help` or a bad argument, so neither leaves a window or
    // device behind.
    CLI11_PARSE(command, argc, argv);

    try {
        // Must come before `Scenes::Load`, since content can only name types that are already
        // known.
        app::RegisterTypes();
        Window window("Vorbex", width, height);
        Application::Start(options);
        AudioOutput::OpenDevice();
        game::GameSettings::StaticInitialize();
        Scenes::Load(0);
        window.Run();
        // Runs while `window` is still alive, and inside the `try`, so a failure to stop is
        // reported too.
        Application::Stop();
    } catch (const std::exception& error) {
        // A sound device left open complains on the terminal as the program ends, under the line that matters.
        AudioOutput::Close();
        fmt::print(stderr, "vorbex: {}\n", Application::WhatEnded(error));
        return 1;
    }
    return 0;
}
