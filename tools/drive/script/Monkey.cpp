/*
 * Plays the game by chance for a given time. The loop lists the controls that can be tapped,
 * checks that the game is not stuck, and lets `Hands` make one random move through the player, the
 * input or the application. The list is made anew before each move because the last one may have
 * changed the screen.
 */
#include "tools/drive/script/Monkey.h"

#include "engine/canvas/controls/Control.h"
#include "engine/core/Random.h"
#include "engine/host/Application.h"
#include "engine/host/Input.h"
#include "engine/host/Screen.h"
#include "engine/host/adverts/PlaceholderAdvert.h"
#include "game/run/Game.h"
#include "tools/drive/autoplay/Autoplay.h"
#include "tools/drive/script/Runner.h"
#include "tools/drive/script/Sight.h"

using namespace engine;

namespace drive {

namespace {

constexpr double LongestDeadEnd = 60;

std::vector<Vec2> UsableControls() {
    std::vector<Vec2> points;
    for (const Control* control : Scenes::FindComponents<Control>()) {
        const Node& node = control->GetNode();
        if (Sight::IsShown(node) && Sight::IsTappable(node)) points.push_back(Sight::PointOf(node) / Screen::Size());
    }
    return points;
}

bool IsFighting() {
    // `HasInstance` comes first, so a true answer also means that `Game::Instance()` may be used,
    // as `Act` does.
    return game::Game::HasInstance() && !game::Game::Instance().IsPaused() && Time::Scale() > 0;
}

class Hands {
public:
    explicit Hands(Player& player) : _player(player) {}

    void Act(const std::vector<Vec2>& controls) {
        // One draw from 0 to 99 is held against rising bounds, and the first line that fits is the
        // whole move. With no advert up, a draw of 30 taps a control if there is one outside a
        // fight, but walks in a fight.
        const int draw = _random.Range(0, 100);
        if (draw < 50 && Scenes::FindComponent<PlaceholderAdvert>()) return _player.RunFor(8);
        // In a fight the only control is the pause button, and a monkey that loves it never leaves the first room.
        if (!controls.empty() && draw < (IsFighting() ? 2 : 70)) return Tap(Any(controls), controls);
        if (draw < 12 && IsFighting() && game::Game::Instance().Player()) return PlayWell();
        if (draw < 55) return Walk();
        if (draw < 78) return Tap(AnyPoint(), controls);
        if (draw < 86) return Drag(0.1f, 0);
        if (draw < 92) return Drag(_random.Range(0.2f, 1.f), _random.Range(0.f, 0.5f));
        if (draw < 97) return _player.RunFor(_random.Range(0.5f, 4.f));
        if (draw < 99) return LoseFocus();
        constexpr float Day = 86400;
        // Four jumps in five go from a day back to three days on, the rest from 15 days back to 45
        // on.
        const double moved = Time::Calendar() + _random.Range(-1.f, 3.f) * (_random.Value() < 0.8f ? Day : 15 * Day);
        // Like the calendar command, it keeps to the years that the game can store.
        if (IsCalendarDate(moved)) Time::SetCalendar(moved);
    }

private:
    Vec2 AnyPoint() { return {_random.Value(), _random.Value()}; }
    // The points must not be empty, which both callers test first. The upper bound is itself left
    // out of the range.
    Vec2 Any(const std::vector<Vec2>& points) { return points[_random.Range(0, static_cast<int>(points.size()))]; }

    /// Once, twice, or together with a second finger on another control.
    void Tap(Vec2 point, const std::vector<Vec2>& controls) {
        constexpr int SecondFinger = 1;
        // The same draw picks both extras, so they exclude each other: below 0.1 a second finger,
        // above 0.75 a second tap, and in between a single tap.
        const float draw = _random.Value();
        const bool usesTwoFingers = draw < 0.1f && !controls.empty();
        const Vec2 other = usesTwoFingers ? Player::ToPixels(Any(controls)) : Vec2();
        if (usesTwoFingers) Input::Press(SecondFinger, other);
        _player.Tap(point);
        if (usesTwoFingers) Input::Release(SecondFinger, other);
        if (draw > 0.75f) _player.Tap(point);
        _player.RunFor(_random.Range(0.f, 0.6f));
    }

    void Drag(float seconds, float hold) {
        const Vec2 from = AnyPoint();
        _player.Drag(from, AnyPoint(), seconds, hold);
    }

    /// Mostly toward the exit, then stands to fire.
    void Walk() {
        const Vec2 from(0.5f, 0.25f);
        const Vec3 way = DirectionOfYaw(_random.Range(-110.f, 110.f)) * 0.12f;
        _player.Drag(from, from + Vec2(way.x, way.z), 0.3f, _random.Range(0.1f, 1.2f));
        _player.RunFor(_random.Range(0.f, 2.f));
    }

    /// Chance alone would never meet a boss.
    void PlayWell() {
        const double end = Time::PreciseRealNow() + _random.Range(1.f, 40.f);
        Autoplay(_player, {.Until = [end] { return Time::PreciseRealNow() > end; }});
    }

    void LoseFocus() {
        Application::SetFocus(false);
        _player.RunFor(_random.Range(0.f, 1.f));
        Application::SetFocus(true);
    }

    Player& _player;
    RandomGenerator _random{Random().Next()};
};

}  // namespace

void Monkey(Step& step, Player& player) {
    const double end = Time::PreciseRealNow() + step.Number();
    step.End();
    Hands hands(player);
    // The end is tested between moves, so a move under way, such as a stretch of good play, can
    // run past it.
    for (double lastChoice = Time::PreciseRealNow(); Time::PreciseRealNow() < end;) {
        const std::vector<Vec2> controls = UsableControls();
        // A fight counts as a choice even without controls, so only time with neither adds up to
        // the limit.
        if (!controls.empty() || IsFighting()) lastChoice = Time::PreciseRealNow();
        if (Time::PreciseRealNow() - lastChoice > LongestDeadEnd)
            throw Failure("there has been nothing to do for a minute");
        hands.Act(controls);
    }
}

}  // namespace drive
