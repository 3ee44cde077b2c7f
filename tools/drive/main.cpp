/*
 * Runs the game with no window in one of three ways: it plays scripts, autoplays a series of
 * trials, or draws a contact sheet. The command line writes straight into plain option structs, so
 * main creates them before it adds the options and acts on them only after parsing. An exception
 * from the chosen way is caught in main, so that a temporary data folder is still removed and the
 * exit status is 1.
 */
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "app/RegisterTypes.h"
#include "engine/core/Log.h"
#include "engine/host/Application.h"
#include "engine/host/OffscreenDisplay.h"
#include "tools/drive/autoplay/Series.h"
#include "tools/drive/script/Runner.h"
#include "tools/drive/sheet/ContactSheet.h"

namespace {

// The options keep references to the fields of sheet, which must therefore live until parsing is
// done. A field whose option is absent keeps its default, and capture_default_str puts that
// default into the help.
void AddSheetOptions(CLI::App& command, drive::SheetOptions& sheet) {
    CLI::App& group = *command.add_option_group("Contact sheets");
    group.add_option("--sheet", sheet.Subjects, "Templates, models, sprites or folders of them to draw into one PNG");
    group.add_option("--name", sheet.Name, "The PNG's name")->capture_default_str();
    group.add_option("--views", sheet.Views, "Of portrait, game, room, front, side, back, top, PITCH:YAW")
        ->delimiter(',')
        ->capture_default_str();
    group.add_option("--cell", sheet.Cell, "A cell's pixels, N or WxH; for the interface, the screen's");
    group.add_option("--width", sheet.SheetWidth, "The sheet's greatest width")->capture_default_str();
    group.add_option("--span", sheet.Span, "Units across every cell, in place of framing each subject");
    group.add_option("--background", sheet.Background, "#RRGGBB");
    group.add_option("--time", sheet.Time, "Seconds to run before the picture, or that a strip spans");
    group.add_option("--frames", sheet.Frames, "Pictures in a strip")->check(CLI::Range(1, 64));
    group.add_option("--state", sheet.State, "The animator state to play; a model gets animation/character");
    group.add_option("--set", sheet.Switches, "Animator bools to turn on, or floats as NAME=NUMBER")->delimiter(',');
    group.add_option("--show", sheet.Shown, "Inactive nodes to activate, by name or path")->delimiter(',');
    group.add_flag("--scripts", sheet.KeepsScripts, "Keep the game's components, which are otherwise left out");
    group.add_flag("--shadows", sheet.Shadows, "Cast shadows, as at high quality");
}

void AddScriptOptions(CLI::App& command, drive::RunOptions& run) {
    command.add_option("SCRIPT", run.Scripts, "Scripts to play, one after another on the same data folder")
        ->check(CLI::ExistingFile);
    command.add_option("--fps", run.Fps, "Frames in a simulated second")
        ->check(CLI::Range(1, 1000))
        ->capture_default_str();
    command.add_flag("--no-draw", run.NoDraw, "Use no display at all, and take no screenshots");
    command.add_option("--window", run.Window, "The phone's pixels")->type_name("WxH")->capture_default_str();
    command.add_option("--calendar", run.Calendar, "Where the calendar starts, in seconds since 1970")
        ->check([](const std::string& text) {
            // A check returns an empty text to accept and a message to refuse. strtod leaves end
            // where it stopped: "12x" stops at the x and is refused, and with no number at all,
            // end stays at the start.
            char* end = nullptr;
            const double seconds = std::strtod(text.c_str(), &end);
            return end != text.c_str() && *end == '\0' && drive::IsCalendarDate(seconds)
                       ? ""
                       : "write seconds from 0 to 253402300799, which is the end of the year 9999";
        });
    command.footer(drive::ScriptHelp());
}

// The trial filled in here is a pattern: each trial that is played copies it and puts in its own
// subject.
void AddAutoplayOptions(CLI::App& command, drive::Series& series) {
    CLI::App& group = *command.add_option_group("Autoplay (docs/autoplay.md)");
    drive::Trial& trial = series.Trial;
    group.add_option("--autoplay", series.Subjects,
                     "Chapters, rooms, or folders of rooms ending in /, to play without the menu");
    group.add_option("--seeds", series.Seeds, "Trials of each, from --seed on")->check(CLI::PositiveNumber);
    group.add_option("--gear", trial.GearLevel, "The level of all gear")->check(CLI::PositiveNumber);
    group.add_option("--rarity", trial.Rarity, "Of all gear: 0 common to 4 legendary")
        ->check(CLI::Range(0, meta::RarityCount - 1));
    group.add_option("--weapon", trial.Weapon, "A part of the weapon's id");
    group.add_option("--talents", trial.Talents, "Talent upgrades")->check(CLI::NonNegativeNumber);
    // This and --bonuses fill optionals, so leaving them out differs from giving any number, and
    // lets the trial work out what is usual.
    group.add_option("--as-room", trial.RoomNumber, "One room's number in the run, which sets its power")
        ->check(CLI::PositiveNumber);
    group.add_option("--bonuses", trial.Bonuses, "Random run bonuses to bring into one room");
    group.add_option("--bonus", trial.NamedBonuses, "Run bonuses to bring into one room, by name");
    group.add_flag("--tutorial", trial.HasTutorial, "Start with the tutorial rooms");
    group.add_flag("--other-camera", trial.UsesOtherCamera, "Use the second camera variant");
    // A trial of one room sets this to 1 in its own copy, whatever is given here.
    group.add_option("--rooms", series.Autoplay.Rooms, "Stop after so many rooms, the start room included");
    group.add_flag("--idle", series.Autoplay.IsIdle, "Stand still in every fight");
    group.add_flag("--each-room", series.Autoplay.ReportsRooms, "Print a line for every room");
    group.add_option("--pictures", series.Autoplay.PictureInterval, "Seconds between screenshots")
        ->check(CLI::PositiveNumber);
}

// Succeeds when nothing worse than a warning was logged, from before the types are registered
// until the engine has stopped.
bool DrawSheet(const drive::SheetOptions& sheet, const engine::Application::Options& options,
               const std::filesystem::path& out) {
    // Static because the listener captures nothing, and is not removed before the function
    // returns.
    static int errors = 0;
    engine::Log::Received().Add([](const engine::LogMessage& message) {
        errors += message.Type != engine::LogType::Log && message.Type != engine::LogType::Warning;
    });
    app::RegisterTypes();
    // Created before Start and destroyed after Stop, so there is a display for as long as the
    // engine runs.
    const engine::OffscreenDisplay display;
    engine::Application::Start(options);
    drive::WriteContactSheet(sheet, out);
    engine::Application::Stop();
    return errors == 0;
}

}  // namespace

int main(int argc, char** argv) {
    engine::Application::Options options{.Seed = 1};
    std::filesystem::path out = ".";
    drive::RunOptions run;
    drive::SheetOptions sheet;
    drive::Series series;

    CLI::App command("Runs the game with no window.");
    command.add_option("--data-dir", options.DataFolder, "Where settings are stored; a fresh folder by default");
    command.add_option("--out", out, "Where pictures go");
    command.add_option("--seed", options.Seed, "Of the random generator");
    command.add_flag("--offline", options.Offline, "Start every launch with no internet");
    AddScriptOptions(command, run);
    AddAutoplayOptions(command, series);
    AddSheetOptions(command, sheet);
    // Returns from main by itself for --help and for arguments that do not parse.
    CLI11_PARSE(command, argc, argv);
    if (!sheet.Subjects.empty() + !run.Scripts.empty() + !series.Subjects.empty() != 1)
        return command.exit(CLI::RequiredError("One of a script, --autoplay and --sheet"));

    // Remembered now, because the folder is filled in next and could then no longer be told from
    // one that was given.
    const bool isDataTemporary = options.DataFolder.empty();
    // The process id keeps the folders of runs at the same time apart.
    if (isDataTemporary)
        options.DataFolder = std::filesystem::temp_directory_path() / fmt::format("vorbex-drive-{}", getpid());

    bool passed = false;
    try {
        if (!series.Subjects.empty()) {
            passed = drive::RunSeries(series, run, options, out);
        } else {
            // Just one way was asked for, so without scripts only the sheet is left.
            passed = run.Scripts.empty() ? DrawSheet(sheet, options, out) : drive::RunScripts(run, options, out);
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "vorbex-drive: {}\n", error.what());
    }
    if (isDataTemporary) std::filesystem::remove_all(options.DataFolder);
    return passed ? 0 : 1;
}
