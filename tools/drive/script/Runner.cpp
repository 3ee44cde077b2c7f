/*
 * Reads scripts into launches and plays each launch in a forked process. `Plan` checks the command
 * names and sorts the steps, `PlayInNewProcess` forks and waits, and in the child `Play` sets up
 * the engine, runs the steps and reports a failure. For scripts the processes share a `Trace`: the
 * child writes how far it has come and, at the end, the calendar, and the parent uses the first to
 * name the place of a crash and the second to start the next launch. `RunCode` goes the same way
 * with a function in place of steps.
 */
#include "tools/drive/script/Runner.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

#include "app/RegisterTypes.h"
#include "engine/assets/Content.h"
#include "engine/core/Files.h"
#include "engine/host/OffscreenDisplay.h"
#include "engine/host/Screen.h"
#include "engine/host/Settings.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scenes.h"
#include "game/run/GameSettings.h"
#include "tools/drive/script/Commands.h"
#include "tools/drive/script/SharedWithChildren.h"
#include "tools/drive/script/Sight.h"

using namespace engine;

namespace drive {

namespace {

constexpr std::string_view LaunchUsage = "[offline] [seed N] [window WxH] [saved FILE] [template ID | empty]";

/// One life of the game's process.
struct Launch {
    Application::Options Options;
    glm::ivec2 Window;
    /// Settings to store before the game starts.
    Value Saved = Value::Object();
    /// Played in place of the first scene.
    std::string Template;
    /// It starts with no scene at all.
    bool IsEmpty = false;
    std::vector<Step> Steps;
    /// Played after the steps.
    std::function<void(Player&)> Code;
    /// It ends with no chance to save.
    bool IsKilled = false;
};

/// What a launch leaves for the process that started it, even if it crashes.
struct Trace {
    double Calendar = 0;
    std::size_t StepIndex = 0;
};

glm::ivec2 ReadWindow(const std::string& text) {
    constexpr int Largest = 8192;
    glm::ivec2 size;
    char extra = 0;
    // The `%c` is there to catch anything after the height: `540x960` fills two fields and passes,
    // `540x960p` fills three and is refused. When fewer than two are filled, the size is not
    // looked at.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &extra) != 2 || size != glm::clamp(size, 1, Largest)) {
        throw Failure(fmt::format("\"{}\" is no window size; write one like 540x960", text));
    }
    return size;
}

Value ReadSaved(const std::filesystem::path& file) {
    try {
        return Value::Object(Value::Parse(ReadFile(file)).AsObject());
    } catch (const std::exception& error) {
        throw Failure(error.what());
    }
}

void Store(const Value& saved) {
    for (const auto& [key, value] : saved.AsObject()) {
        if (value.IsInteger()) {
            Settings::SetInt(key, value.AsInt());
        } else {
            Settings::SetString(key, value.IsString() ? value.AsString() : value.ToJson());
        }
    }
}

// The words may come in any order, and a repeated one replaces the earlier. The first that is not
// known ends the loop and is left for `End`.
void ReadLaunch(Step& step, const std::filesystem::path& folder, Launch& launch) {
    for (bool more = true; more;) {
        if (step.Accept("offline")) {
            launch.Options.Offline = true;
        } else if (step.Accept("seed")) {
            launch.Options.Seed = static_cast<std::uint64_t>(step.Number());
        } else if (step.Accept("window")) {
            launch.Window = ReadWindow(step.Word());
        } else if (step.Accept("saved")) {
            // Relative to the script's own folder, unless the path is absolute.
            launch.Saved = ReadSaved(folder / step.Word());
        } else if (step.Accept("template")) {
            launch.Template = step.Word();
        } else if (step.Accept("empty")) {
            launch.IsEmpty = true;
        } else {
            more = false;
        }
    }
    step.End();
}

/// Cuts a script into launches, and refuses unknown commands before any time is spent.
void Plan(const std::filesystem::path& script, const Launch& usual, std::vector<Launch>& launches) {
    bool isRunning = false;
    for (Step& step : Step::ReadFile(script)) {
        try {
            const bool launchesAnew = step.Command() == "launch";
            // A step after a `kill`, or at the head of a script, opens a launch with the usual
            // settings: `wait 1`, `kill`, `wait 1` makes two launches.
            if (launchesAnew || !isRunning) launches.push_back(usual);
            isRunning = step.Command() != "kill";
            if (launchesAnew) {
                ReadLaunch(step, script.parent_path(), launches.back());
            } else if (!isRunning) {
                launches.back().IsKilled = true;
            } else if (FindCommand(step.Command())) {
                launches.back().Steps.push_back(step);
            } else {
                std::vector<std::string> known{"launch", "kill", "include"};
                for (const Command& command : Commands()) known.emplace_back(command.Name);
                throw Failure("there is no such command" + Suggest(step.Command(), known));
            }
        } catch (const Failure& failure) {
            throw Failure(fmt::format("{}\n  {}", step.Describe(), failure.what()));
        }
    }
}

std::string PlaceIn(const Launch& launch, const Trace& trace) {
    if (launch.Code) return fmt::format("seed {}", launch.Options.Seed);
    return trace.StepIndex < launch.Steps.size() ? launch.Steps[trace.StepIndex].Describe() : "after the last step";
}

bool Play(const Launch& launch, const RunOptions& run, const std::filesystem::path& pictureFolder, Trace& trace) {
    // Made first so that it hears what the engine logs while it starts.
    Player player(run.Fps, pictureFolder);
    std::optional<OffscreenDisplay> display;
    if (!run.NoDraw) display.emplace();
    Graphics::DrawsEveryFrame = false;
    Screen::SetDevice(launch.Window.x, launch.Window.y);
    Time::SetCalendar(trace.Calendar);
    app::RegisterTypes();
    Application::Start(launch.Options);
    Store(launch.Saved);
    game::GameSettings::StaticInitialize();

    // Errors before this point are reported by `PlayInNewProcess`, without the screen or a
    // picture.
    try {
        if (!launch.Template.empty()) {
            Content::Load<Node>(launch.Template).Instantiate();
        } else if (!launch.IsEmpty) {
            Scenes::Load(0);
        }
        player.RunFrame();
        // A copy, since reading a step uses up its words. `Plan` has made sure that the command
        // exists.
        for (Step step : launch.Steps) {
            FindCommand(step.Command())->Run(step, player);
            step.End();
            // Covers steps that run no frame, and comes before the index moves on so that an error
            // is blamed on the step that caused it.
            player.CheckLog();
            ++trace.StepIndex;
        }
        if (launch.Code) launch.Code(player);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n  FAILED at {:.2f} s: {}\nOn the screen:\n{}", PlaceIn(launch, trace), Time::RealNow(),
                   error.what(), Sight::Describe());
        player.Screenshot("failure");
        player.SaveSound();
        return false;
    }

    player.SaveSound();
    trace.Calendar = Time::Calendar();
    if (!launch.IsKilled) Application::Stop();
    // The player still listens, so errors logged while the game stops are judged too.
    player.CheckLog(true);
    return true;
}

/// The game keeps state for the life of its process, so a launch needs a new one.
bool PlayInNewProcess(const Launch& launch, const RunOptions& run, const std::filesystem::path& pictureFolder,
                      Trace& trace) {
    trace.StepIndex = 0;
    // Text still in the buffers would be copied by the fork and printed by both processes.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) throw Failure("no process can be started");
    if (child == 0) {
        // The child is killed when its parent dies, so an interrupted run leaves no game behind.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        bool passed = false;
        try {
            passed = Play(launch, run, pictureFolder, trace);
        } catch (const std::exception& error) {
            fmt::print(stderr, "FAILED: {}\n", error.what());
        }
        // Needed for `_exit`, which does not flush the streams as `exit` does.
        std::fflush(nullptr);
        // A game that was not stopped cannot run its destructors.
        passed && !launch.IsKilled ? std::exit(0) : _exit(passed ? 0 : 1);
    }

    int status = 0;
    waitpid(child, &status, 0);
    if (WIFSIGNALED(status))
        fmt::print(stderr, "{}\n  CRASHED: {}\n", PlaceIn(launch, trace), strsignal(WTERMSIG(status)));
    return status == 0;
}

}  // namespace

bool IsCalendarDate(double seconds) {
    // The last second of the year 9999.
    constexpr double LastSecond = 253402300799;
    // Both ends are inside, and NaN is refused since each comparison with it is false.
    return seconds >= 0 && seconds <= LastSecond;
}

bool RunScripts(const RunOptions& run, const Application::Options& application,
                const std::filesystem::path& pictureFolder) {
    std::vector<Launch> launches;
    // Every script is planned before the first launch, so a wrong command in the last one costs no
    // playing time.
    for (const auto& script : run.Scripts)
        Plan(script, {.Options = application, .Window = ReadWindow(run.Window)}, launches);
    if (launches.empty()) throw Failure("the script has no steps");

    const SharedWithChildren<Trace> trace;
    trace->Calendar = run.Calendar;
    // Stops at the first launch that fails. Each later one starts at the calendar that the one
    // before it left in the trace.
    return std::ranges::all_of(launches,
                               [&](const Launch& one) { return PlayInNewProcess(one, run, pictureFolder, *trace); });
}

bool RunCode(const std::function<void(Player&)>& code, const RunOptions& run, const Application::Options& application,
             const std::filesystem::path& pictureFolder) {
    // An ordinary variable is enough: what the child writes here does not reach the parent, but no
    // launch follows, and `PlaceIn` names the seed, not a step.
    Trace trace{run.Calendar};
    return PlayInNewProcess({.Options = application, .Window = ReadWindow(run.Window), .IsEmpty = true, .Code = code},
                            run, pictureFolder, trace);
}

std::string ScriptHelp() {
    std::string help =
        fmt::format("A script's lines (docs/driver.md):\n  launch {}\n  kill\n  include FILE\n", LaunchUsage);
    for (const Command& command : Commands()) help += fmt::format("  {} {}\n", command.Name, command.Usage);
    return help +
           "TARGET: node PATH | text PART | X Y\nCONDITION: [no] [tappable] node PATH | [no] [tappable] text PART | "
           "[no] log PART | [no] sound";
}

}  // namespace drive
