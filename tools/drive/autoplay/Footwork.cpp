/*
 * Picks the next move by playing out each candidate for one second and comparing costs. Choose
 * weighs standing still against walks in 16 directions and, if allowed, dashes. CostOf moves a
 * point over the Floor step by step, holds it against the hazards that Eyes reports, and adds what
 * the place it ends in is worth.
 */
#include "tools/drive/autoplay/Footwork.h"

#include <numbers>

using namespace engine;

namespace drive {

namespace {

constexpr int DirectionCount = 16;
constexpr float WalkDurations[] = {0.12f, 0.3f, 0.6f};
constexpr float TimeStep = 0.05f;
constexpr int StepCount = 20;
/// The thumb needs a moment to get on the glass.
constexpr float ThumbDelay = 0.05f;
constexpr float SlowGroundSpeed = 0.65f;
constexpr float DashSpeed = 20, DashDuration = 0.2f;

/// A hazard nearer than the first hits, and one nearer than the second is too close for comfort.
constexpr float HitDistance = 0.4f, NearMissDistance = 0.75f;
constexpr float PersonalSpace = 2.4f;
/// Monsters are expected to hold their course for so long.
constexpr float CourseForesight = 0.4f;

/// Costs, in units of way. A later hit weighs less, since there is time to think again.
constexpr float HitCost = 40, LateHitCost = 12, NearMissCost = 3, TimeInHazardCost = 10;
constexpr float CrowdCost = 0.9f, BrambleCost = 60, TrapCost = 2.5f, WallCost = 0.15f, LostCost = 100;
constexpr float SettingOffCost = 0.25f, TurningCost = 0.15f, DashCost = 7, DashHitGain = 3.5f;
/// Standing is not questioned while it costs less.
constexpr float ContentCost = 0.3f;

}  // namespace

Footwork::Move Footwork::Choose() const {
    std::vector<Hazard> hazards = Eyes.Hazards();
    std::erase_if(hazards, [&](const Hazard& hazard) {
        // How far the longest walk or a dash of 4 units can get, plus the near miss. A hazard
        // farther off than that now, in half a second and in a second is dropped, to spare CostOf
        // the work.
        const float reach =
            std::max(Speed * std::ranges::max(WalkDurations), DashSpeed * DashDuration) + NearMissDistance;
        return std::ranges::all_of(std::array{0.0f, 0.5f, 1.0f},
                                   [&](float time) { return hazard.DistanceTo(Position, time) > reach; });
    });

    Move best;
    float bestCost = CostOf(best, hazards);
    if (bestCost < ContentCost) return best;
    const auto consider = [&](const Move& move) {
        if (const float cost = CostOf(move, hazards); cost < bestCost) std::tie(best, bestCost) = std::pair(move, cost);
    };
    for (int i = 0; i < DirectionCount; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / DirectionCount;
        // Index 0 points along (0, 1) and index 4 along (1, 0), in steps of 22.5 degrees.
        const Vec2 direction(std::sin(angle), std::cos(angle));
        for (const float seconds : WalkDurations) consider({direction, seconds});
        if (CanDash) consider({direction, DashDuration, true});
    }
    return best;
}

float Footwork::CostOf(const Move& move, const std::vector<Hazard>& hazards) const {
    const bool isWalking = Heading != Vec2();
    const float start = move.IsDash || !isWalking ? ThumbDelay : 0, end = start + move.Seconds;
    float cost = Impatience * move.Seconds;
    if (move.IsDash) {
        cost += DashCost;
    } else if (move.Seconds > 0) {
        // Keeping the course costs nothing, a right angle 0.15 and turning back 0.3, which keeps
        // the player from dithering between moves of like worth.
        cost += isWalking ? TurningCost * (1 - glm::dot(Heading, move.Direction)) : SettingOffCost;
    }

    Vec2 point = Position;
    float worst = 0;
    for (int step = 1; step <= StepCount; ++step) {
        const float time = static_cast<float>(step) * TimeStep;
        // The part of this time step that falls within the move; zero or less means standing. A
        // walk of 0.12 seconds already under way gets 0.05, 0.05 and 0.02.
        const float moving = std::min(time, end) - std::max(time - TimeStep, start);
        if (moving > 0 && move.IsDash) {
            // A full time step of a dash covers 1 unit. Walk tests only where a step ends, so the
            // unit is cut into strides of 0.25 that cannot leap over a cell.
            constexpr int Strides = 4;
            for (int i = 0; i < Strides; ++i)
                point = Floor.Walk(point, move.Direction * (DashSpeed * moving / Strides), true);
            // Nothing hits a dash.
            if (time < end) continue;
        } else if (moving > 0) {
            point = Floor.Walk(point, move.Direction * (Speed * moving * (Floor.IsSlow(point) ? SlowGroundSpeed : 1)));
        }

        if (Floor.IsBramble(point)) cost += BrambleCost * TimeStep;
        float nearest = Infinity;
        for (const Hazard& hazard : hazards) {
            if (time >= hazard.From && time <= hazard.Until)
                nearest = std::min(nearest, hazard.DistanceTo(point, time));
        }
        if (nearest < HitDistance) {
            // Only the worst moment counts here: a hit costs 26 at half a second and 12 at one
            // second. The time spent inside is added separately, 0.5 for each step, so that
            // leaving early still pays.
            worst = std::max(worst, Lerp(HitCost, LateHitCost, time));
            cost += TimeInHazardCost * TimeStep;
        } else {
            worst = std::max(worst, NearMissCost * InverseLerp(NearMissDistance, HitDistance, nearest));
        }
    }

    if (move.IsDash) {
        const Hazard path{
            .Center = (Position + point) / 2.0f, .Heading = move.Direction, .Half = {0, Distance(Position, point) / 2}};
        for (const Eyes::Enemy& enemy : Eyes.Enemies()) {
            // Each monster along the dash takes 3.5 off, so two of them make up for DashCost.
            if (path.DistanceTo(enemy.Position, 0) < enemy.Radius + HitDistance) cost -= DashHitGain;
        }
    }
    return cost + worst + CostOfStandingAt(point, end);
}

float Footwork::CostOfStandingAt(Vec2 point, float time) const {
    // The cap keeps places without a way comparable by their other costs. Twice as much is charged
    // where one cannot stand, such as a pit that a dash would end in.
    float cost = Floor.IsWalkable(point) ? std::min(Floor.WayToGoal(point), LostCost) : 2 * LostCost;
    if (Floor.IsTrap(point)) cost += TrapCost;
    for (const Eyes::Enemy& enemy : Eyes.Enemies()) {
        const Vec2 expected = enemy.Position + enemy.Velocity * std::min(time + TimeStep, CourseForesight);
        // Grows with the square: for a monster of radius 0.5 it starts at 2.9 units, costs 0.9 at
        // 1.9 and 3.6 at 0.9.
        const float intrusion = std::max(PersonalSpace + enemy.Radius - Distance(point, expected), 0.0f);
        cost += CrowdCost * intrusion * intrusion;
    }
    if (Eyes.Enemies().empty()) return cost;
    // Open ground leaves ways out.
    for (const Vec2& side : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
        if (!Floor.IsWalkable(point + side)) cost += WallCost;
    }
    return cost;
}

}  // namespace drive
