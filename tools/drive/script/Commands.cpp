/*
 * Turns the lines of a driving script into actions on a running game. A table maps the first word
 * of a line to a function, which takes the remaining words from the step in order and then acts
 * through the player, the input or the application. Targets and conditions share one search
 * reader: a target is resolved once, when it is read, while a condition searches anew at each
 * call. Words that do not fit and expectations that do not hold end in a `Failure`.
 */
#include "tools/drive/script/Commands.h"

#include "engine/core/Time.h"
#include "engine/host/Application.h"
#include "engine/host/Input.h"
#include "engine/host/Screen.h"
#include "engine/host/adverts/Adverts.h"
#include "tools/drive/autoplay/AutoplayCommands.h"
#include "tools/drive/script/Monkey.h"
#include "tools/drive/script/Runner.h"
#include "tools/drive/script/Sight.h"

using namespace engine;

namespace drive {

namespace {

/// In real seconds.
constexpr float UsualWait = 10, UsualDrag = 0.5f, SwipeSeconds = 0.1f;

Vec2 ReadPoint(Step& step) {
    // The braces fix the order of the two reads, x before y, which the arguments of a plain call
    // would not. Both edges count as inside, so `0 1` is the top left corner, while `1.2 0` fails.
    const Vec2 point{step.Number(), step.Number()};
    if (point != glm::clamp(point, 0.0f, 1.0f)) throw Failure("a point is two shares of the screen from 0 to 1, y up");
    return point;
}

// The word is taken now, but the search runs only when the returned function is called, so a
// waiting condition sees nodes that appeared later.
std::function<std::vector<Node*>()> ReadSearch(Step& step) {
    if (step.Accept("node")) return [path = step.Word()] { return Sight::FindNodes(path); };
    if (step.Accept("text")) return [part = step.Word()] { return Sight::FindTexts(part); };
    throw Failure("expected \"node PATH\" or \"text PART\"");
}

bool CanTap(const Node* node) {
    return Sight::IsTappable(*node);
}

/// Of several matches, a player would take the one within reach.
Vec2 ReadTarget(Step& step) {
    if (step.HasNumber()) return ReadPoint(step);
    const std::vector<Node*> found = ReadSearch(step)();
    if (found.empty()) throw Failure("no such thing is shown");
    const auto reachable = std::ranges::find_if(found, CanTap);
    // With none in reach, the first match is used all the same. The division turns pixels into
    // shares of the screen, which `Player::ToPixels` later multiplies back.
    return Sight::PointOf(reachable != found.end() ? **reachable : *found.front()) / Screen::Size();
}

void Wait(Step& step, Player& player) {
    if (step.HasNumber()) return player.RunFor(step.Number());
    const auto condition = ReadCondition(step, player);
    // `RunUntil` tests before it runs a frame, so a condition that already holds passes at once,
    // and `within 0` is a single test.
    const float limit = step.Accept("within") ? step.Number() : UsualWait;
    step.End();
    if (!player.RunUntil(condition, limit)) throw Failure(fmt::format("it did not happen within {} s", limit));
}

void Expect(Step& step, Player& player) {
    const auto condition = ReadCondition(step, player);
    step.End();
    if (!condition()) throw Failure("it is not so");
}

void Drag(Step& step, Player& player) {
    const Vec2 from = ReadTarget(step), to = ReadTarget(step);
    const float seconds = step.Accept("in") ? step.Number() : UsualDrag;
    player.Drag(from, to, seconds, step.Accept("hold") ? step.Number() : 0);
}

void Swipe(Step& step, Player& player) {
    const Vec2 from = ReadTarget(step), to = ReadTarget(step);
    player.Drag(from, to, SwipeSeconds);
}

/// Only reports the finger, so that several can move in one frame.
template <void (*Report)(int, Vec2)>
void UseFinger(Step& step, Player&) {
    // Read in a statement of its own, since the order in which call arguments are evaluated is not
    // fixed.
    const int finger = RoundToInt(step.Number());
    Report(finger, Player::ToPixels(ReadTarget(step)));
}

void LoseFocus(Step& step, Player& player) {
    Application::SetFocus(false);
    // Zero seconds run no frame, so without a number the focus is gone and back before the one
    // frame below.
    player.RunFor(step.HasNumber() ? step.Number() : 0);
    Application::SetFocus(true);
    player.RunFrame();
}

void MoveCalendar(Step& step, Player& player) {
    static const std::map<std::string, double> units{{"second", 1}, {"minute", 60}, {"hour", 3600}, {"day", 86400}};
    const double amount = step.Number();
    std::string name = step.Word();
    // Makes singular and plural the same: `3 days` looks up `day` and adds 3 * 86400 = 259200
    // seconds.
    if (name.ends_with('s')) name.pop_back();
    const auto unit = units.find(name);
    if (unit == units.end()) throw Failure("expected seconds, minutes, hours or days");
    const double moved = Time::Calendar() + amount * unit->second;
    if (!IsCalendarDate(moved)) throw Failure("the calendar would leave the years 1970 to 9999");
    Time::SetCalendar(moved);
    player.RunFrame();
}

void SetAdverts(Step& step, Player&) {
    // The whole struct is replaced, so a fault set earlier ends unless it is named again;
    // `working` names none.
    Adverts::Faults& faults =
        Adverts::Simulated() = {.NotReady = step.Accept("not-ready"), .FailsToPlay = step.Accept("failing")};
    if (!faults.NotReady && !faults.FailsToPlay && !step.Accept("working"))
        throw Failure("expected working, not-ready or failing");
}

/// The phone loses or finds its connection while the game runs.
void SetNetwork(Step& step, Player&) {
    const bool on = step.Accept("on");
    if (!on && !step.Accept("off")) throw Failure("expected on or off");
    Application::SetInternetReachable(on);
}

const Command Table[] = {
    {"wait", "SECONDS | CONDITION [within SECONDS]", Wait},
    {"expect", "CONDITION", Expect},
    {"expect-error", "PART", [](Step& step, Player& player) { player.ExpectError(step.Word()); }},
    {"tap", "TARGET", [](Step& step, Player& player) { player.Tap(ReadTarget(step)); }},
    {"drag", "TARGET TARGET [in SECONDS] [hold SECONDS]", Drag},
    {"swipe", "TARGET TARGET", Swipe},
    {"press", "FINGER TARGET", UseFinger<Input::Press>},
    {"move", "FINGER TARGET", UseFinger<Input::Move>},
    {"release", "FINGER TARGET", UseFinger<Input::Release>},
    {"lose-focus", "[SECONDS]", LoseFocus},
    {"calendar", "AMOUNT seconds|minutes|hours|days", MoveCalendar},
    {"adverts", "working|not-ready|failing", SetAdverts},
    {"network", "on|off", SetNetwork},
    {"monkey", "SECONDS", Monkey},
    {"trial", "CHAPTER|ROOM [tutorial] [other-camera] [gear LEVEL] [rarity 0-4] [talents COUNT]", TrialCommand},
    {"autoplay", "[idle] [rooms COUNT | until CONDITION | to-victory | to-defeat]", AutoplayCommand},
    {"screenshot", "NAME", [](Step& step, Player& player) { player.Screenshot(step.Word()); }},
    {"listen", "NAME", [](Step& step, Player& player) { player.Listen(step.Word()); }},
    {"look", "", [](Step&, Player&) { fmt::print("{}", Sight::Describe()); }},
};

}  // namespace

std::span<const Command> Commands() {
    return Table;
}

// Null for an unknown name. `Plan` uses that to refuse a script early, so `Play` can call the
// result without a test.
const Command* FindCommand(std::string_view name) {
    const auto found = std::ranges::find(Table, name, &Command::Name);
    return found != std::end(Table) ? found : nullptr;
}

std::function<bool()> ReadCondition(Step& step, const Player& player) {
    // Negates whatever condition follows, so `no tappable text Play` also holds when the text is
    // missing altogether.
    if (step.Accept("no")) return std::not_fn(ReadCondition(step, player));
    // Looks through all that the launch has logged so far, so a message from before the wait
    // counts. The player is held by reference and must outlive the condition.
    if (step.Accept("log")) return [&player, part = step.Word()] { return player.WasLogged(part); };
    // Without an earlier `listen` this fails when it is evaluated, not when it is read.
    if (step.Accept("sound")) return [&player] { return player.GetEars().HearsSound(); };
    if (step.Accept("tappable")) return [search = ReadSearch(step)] { return std::ranges::any_of(search(), CanTap); };
    return [search = ReadSearch(step)] { return !search().empty(); };
}

}  // namespace drive
