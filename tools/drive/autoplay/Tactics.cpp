/*
 * Plays a room by thinking at intervals, not in every frame. A thought looks around, now and then
 * picks a goal, has Footwork weigh the next move, and hands that to Thumbs as steering or a flick.
 * The goal is left with the floor, where Footwork finds it, so between goals the moves keep
 * following the last one. Looking comes before the goal, which is chosen from the enemies seen.
 */
#include "tools/drive/autoplay/Tactics.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/characters/GameCharacter.h"
#include "game/run/GameCamera.h"
#include "game/run/chapters/RoomStage.h"

using namespace engine;
using namespace game;

namespace drive {

namespace {

constexpr float ThoughtInterval = 0.14f, GoalInterval = 0.3f;
/// Now and then it goes on with what it is doing for a moment too long.
constexpr float HesitationChance = 0.1f, Hesitation = 0.3f;
/// It has the dash in mind for only so large a share of the time, in spells.
constexpr float DashMindedness = 0.5f, DashSpell = 1.5f;
/// In radians.
constexpr float ThumbError = 0.2f;
/// It stands this much nearer than it has to, so that a step of the target does not end its fire.
constexpr float RangeMargin = 0.8f;
constexpr float GoalRadius = 0.4f, ExitRadius = 0.9f;

/// Walking costs more the longer it has not fired.
constexpr float UsualImpatience = 2, ImpatienceGrowth = 1.5f, GreatestImpatience = 5, FiringStand = 0.2f;
/// When its fire has done nothing for so long, it tries from behind the nearest monster for a while.
constexpr float Stalemate = 3, FlankingTime = 2.5f, FlankingDistance = 3;

// Takes the camera's yaw out of a ground direction, since Thumbs works in directions on the
// screen.
Vec2 ToScreen(Vec2 direction) {
    const float yaw = EulerAngles(GameCamera::Instance().MainCamera().GetNode().Rotation()).y;
    return OnGround(Euler(0, -yaw, 0) * Vec3(direction.x, 0, direction.y));
}

}  // namespace

Tactics::Tactics(RoomStage& stage, RandomGenerator& random)
    : _stage(stage), _random(random), _floor(stage.GetNode()), _eyes(random), _progressTime(Time::Now()) {}

void Tactics::Update(GameCharacter& player, Thumbs& thumbs) {
    const float now = Time::Now();
    // During a flick nothing is thought, so Perform never asks for a new one that Thumbs would
    // ignore.
    if (now < _nextThoughtTime || thumbs.IsFlicking()) return;
    _nextThoughtTime = now + ThoughtInterval;
    if (_random.Value() < HesitationChance) _nextThoughtTime += Hesitation;
    if (!thumbs.IsSteering()) _heading = {};
    if (_heading != Vec2()) _walkingTime = now;
    // The times move only at thoughts. After a last walking thought at 0, the one at 0.14 s is too
    // early, and the one at 0.28 s counts as firing.
    if (now - _walkingTime > FiringStand) _firingTime = now;

    if (now >= _nextDashSpellTime) {
        _nextDashSpellTime = now + DashSpell;
        _thinksOfDashing = _random.Value() < DashMindedness;
    }

    _eyes.Look(player, _stage->GetNode());
    if (now >= _nextGoalTime) {
        _nextGoalTime = now + GoalInterval;
        _floor.LookAtProps();
        ChooseGoal(OnGround(player.PositionCenter()), player.Stats().ActualAttackRange());
    }
    Perform(ChooseMove(player), thumbs);
}

// Tries goals in a fixed order: the exit of a completed room, a fight, the bonus, then ground not
// yet searched.
void Tactics::ChooseGoal(Vec2 position, float range) {
    const auto headFor = [&](Vec2 goal) {
        _floor.HeadFor([&](Vec2 point) { return Distance(point, goal) < GoalRadius; }, position);
    };
    if (_stage->IsCompleted()) return headFor(_floor.Exit());
    if (HeadForFight(position, range)) return _floor.ForgetSearch();

    const Collider* picker = _stage->BonusPicker();
    if (picker && picker->IsActiveAndEnabled()) return headFor(OnGround(picker->GetNode().Position()));
    HeadForUnsearchedGround(position);
}

bool Tactics::HeadForFight(Vec2 position, float range) {
    const std::vector<Eyes::Enemy>& enemies = _eyes.Enemies();
    int hp = 0;
    for (const Eyes::Enemy& enemy : enemies) hp += enemy.HP;
    const float fruitless = Time::Now() - _progressTime;
    // Flanking lasts from 3 to 5.5 s without change; then the clock restarts and the usual shot
    // gets another 3 s. The sum also changes when a monster comes into view or leaves it, which
    // restarts the clock too.
    if (std::exchange(_enemyHP, hp) != hp || fruitless > Stalemate + FlankingTime) _progressTime = Time::Now();
    // ranges::min below needs at least one enemy.
    if (enemies.empty()) return false;

    if (fruitless > Stalemate) {
        const auto target =
            std::ranges::min(enemies, {}, [&](const auto& enemy) { return Distance(position, enemy.Position); });
        // Behind is where the offset points against the heading: for a target that faces (0, 1),
        // offset (1, -2) gives -2 and passes, if it is near enough and in sight.
        const auto isBehind = [&](Vec2 point) {
            const Vec2 offset = point - target.Position;
            return glm::dot(offset, target.Heading) < 0 && Length(offset) < target.Radius + FlankingDistance &&
                   _floor.IsInSight(point, target.Position);
        };
        if (_floor.HeadFor(isBehind, position)) return true;
    }
    const auto hasShot = [&](Vec2 point) {
        return std::ranges::any_of(enemies, [&](const Eyes::Enemy& enemy) {
            return Distance(point, enemy.Position) < range + enemy.Radius - RangeMargin &&
                   _floor.IsInSight(point, enemy.Position);
        });
    };
    return _floor.HeadFor(hasShot, position);
}

void Tactics::HeadForUnsearchedGround(Vec2 position) {
    _floor.Search(position);
    if (_floor.HeadFor([&](Vec2 point) { return !_floor.IsSearched(point); }, position)) return;
    _floor.ForgetSearch();
}

Footwork::Move Tactics::ChooseMove(const GameCharacter& player) {
    const Vec2 position = OnGround(player.PositionCenter());
    const bool canDash = _thinksOfDashing && player.SP() >= 1;
    // At the exit Footwork is passed over: it walks north once the end hit box is active, and
    // stands until then.
    if (_stage->IsCompleted() && Distance(position, _floor.Exit()) < ExitRadius) {
        return _stage->EndHitBox().IsActiveAndEnabled() ? Footwork::Move{{0, 1}, ThoughtInterval} : Footwork::Move{};
    }
    if (const std::optional<Vec2> prop = _floor.PropInTheWay(position); prop && canDash) {
        return {.Direction = Normalized(*prop - position), .IsDash = true};
    }

    const bool isFighting = !_eyes.Enemies().empty();
    // Right after firing this is 2, after one second 3.5, and from two seconds on 5.
    const float impatience =
        std::min(UsualImpatience + ImpatienceGrowth * (Time::Now() - _firingTime), GreatestImpatience);
    return Footwork{
        _floor, _eyes, position, _heading, player.Stats().ActualMovementSpeed(), canDash, isFighting ? impatience : 1}
        .Choose();
}

// Only the thumb gets the error; _heading keeps the direction as chosen. Seconds serves just to
// tell walking from standing, as the next thought decides whether to go on. A dash lifts the
// steering thumb and clears the heading.
void Tactics::Perform(const Footwork::Move& move, Thumbs& thumbs) {
    const Vec2 direction = ToScreen(Turned(move.Direction, _random.Range(-ThumbError, ThumbError)));
    const bool walks = !move.IsDash && move.Seconds > 0;
    _heading = walks ? move.Direction : Vec2();
    thumbs.Steer(walks ? std::optional(direction) : std::nullopt);
    if (move.IsDash) thumbs.Flick(direction);
}

}  // namespace drive
