/*
 * Searches for a target on a timer and passes the find to the projectile. _searchTime steers it: a
 * moment to wait for, Infinity while a target is held, -Infinity to search in the next
 * OnAfterFrame. SetTarget keeps that value, the target and the event subscriptions in step, so
 * changes of target should go through it. While a target is held, its StatsChanged and PostKilled
 * events lead to OnTargetChanged, which checks it again with the same CanTarget that the search
 * uses.
 */
#include "game/effects/projectiles/ProjectileTargetDetector.h"

#include "game/characters/GameCharacter.h"
#include "game/characters/stats/GameCharacterStats.h"
#include "game/effects/projectiles/ProjectileBase.h"
#include "game/run/Game.h"
#include "toolkit/extensions/Vectors.h"

namespace game {

using namespace engine;

namespace {
// The wait after a search that found nobody, which limits these to about 20 a second.
constexpr float SearchInterval = 0.05f;
/// From this angle on, an enemy gains nothing from its direction.
constexpr float PriorityAngle = 90;
}  // namespace

void ProjectileTargetDetector::Describe(Type<ProjectileTargetDetector>& type) {
    using Self = ProjectileTargetDetector;
    type.Requires<ProjectileBase>();
    type.Field("_delay", &Self::_delay).AtLeast(0);
    type.Field("_maxDistance", &Self::_maxDistance).Above(0);
    type.Field("_maxAngle", &Self::_maxAngle).Above(0);
    type.Field("_prioritizeDirection", &Self::_prioritizeDirection).Between(0, 1);
    type.Field("_fadeOutIfNoTargetFound", &Self::_fadeOutIfNoTargetFound);
    type.Field("_fadeOutIfTargetCantBeHit", &Self::_fadeOutIfTargetCantBeHit);
    type.Field("_fadeOutIfNoNewTargetFound", &Self::_fadeOutIfNoNewTargetFound);
    type.Field("_spreadTargets", &Self::_spreadTargets);
    type.Field("_hitOnlyTarget", &Self::_hitOnlyTarget);
}

void ProjectileTargetDetector::OnCreate() {
    _projectile = GetComponent<ProjectileBase>();
}

void ProjectileTargetDetector::OnEnable() {
    _searchTime = Time::Now() + _delay;
    // Only the first group hit is used. Without one, _spreadTargets has no effect.
    if (!_projectile->GroupHits.empty()) _sharedGroupHit = _projectile->GroupHits.front();
}

void ProjectileTargetDetector::OnDisable() {
    // Drops the subscriptions, so a disabled detector no longer reacts to its old target. The
    // -Infinity this leaves in _searchTime is replaced by the next OnEnable.
    SetTarget(nullptr);
    _sharedGroupHit.reset();
}

void ProjectileTargetDetector::OnAfterFrame() {
    if (Time::Now() < _searchTime) return;
    if (GameCharacter* enemy = GetClosestEnemy()) {
        SetTarget(enemy);
    } else if (_fadeOutIfNoTargetFound && !_projectile->IsFadingOut()) {
        _projectile->FadeOut(true);
    } else {
        _searchTime = Time::Now() + SearchInterval;
    }
}

// Filters the enemies by CanTarget, distance and angle, then takes the lowest rank. Pairs compare
// their first part first, so an enemy picked less often wins however far off it is, and the score
// decides between equals.
GameCharacter* ProjectileTargetDetector::GetClosestEnemy() const {
    GameCharacter* source = _projectile->Source();
    if (!source) return nullptr;
    const Vec3 position = GetNode().Position();

    GameCharacter* best = nullptr;
    std::pair<int, float> bestRank;
    for (GameCharacter* enemy : Game::Instance().GetEnemyCharacters(*source)) {
        if (!enemy || !CanTarget(*enemy)) continue;
        // Squared and without height, to be compared with the squared limit: a _maxDistance of 4
        // admits values below 16.
        const float sqrDistance = toolkit::Vector3Utils::SqrDistanceXZ(position, enemy->PositionCenter());
        const float angle = Angle(GetNode().Forward(), enemy->PositionCenter() - position);
        if (!(sqrDistance < _maxDistance * _maxDistance && angle < _maxAngle)) continue;

        const int timesPicked =
            _spreadTargets && _sharedGroupHit ? _sharedGroupHit->GetTargetedCharacterCount(*enemy) : 0;
        // With _prioritizeDirection 0.5, an enemy 3 away straight ahead scores 9 * 0.5 = 4.5 and
        // beats one 2.5 away at 90 degrees, which keeps its full 6.25.
        const float score = sqrDistance * (1 - _prioritizeDirection * std::max(1 - angle / PriorityAngle, 0.f));
        // The test of best lets the first candidate in, since bestRank starts at zeros that hardly
        // any rank could undercut. On a tie the earlier enemy stays.
        if (const std::pair rank(timesPicked, score); !best || rank < bestRank) {
            best = enemy;
            bestRank = rank;
        }
    }
    return best;
}

bool ProjectileTargetDetector::CanTarget(GameCharacter& character) const {
    return character.IsAlive() && character.IsDetectedByEnemies() && !character.Stats().IsInvulnerable() &&
           !character.Stats().IsPassingHitEffect() && !_projectile->HasReachedMaxHitOn(character);
}

void ProjectileTargetDetector::SetTarget(GameCharacter* character) {
    // The handlers must leave the old target before _target is overwritten, or it would go on
    // calling OnTargetChanged.
    if (_target) {
        _target->StatsChanged.Remove(this, &ProjectileTargetDetector::OnTargetChanged);
        _target->PostKilled.Remove(this, &ProjectileTargetDetector::OnTargetChanged);
    }
    _target = character;
    _searchTime = character ? Infinity : -Infinity;
    if (!character) return;
    character->StatsChanged.Add(this, &ProjectileTargetDetector::OnTargetChanged);
    character->PostKilled.Add(this, &ProjectileTargetDetector::OnTargetChanged);
    _projectile->UpdateTarget(character, {});
    // Records the pick in the shared group hit, where later searches read it as timesPicked.
    if (_spreadTargets && _sharedGroupHit) _sharedGroupHit->AddTargetedCharacter(*character);
    if (_hitOnlyTarget) _projectile->SetUniqueTarget();
}

void ProjectileTargetDetector::OnTargetChanged() {
    // StatsChanged also arrives for changes that leave the target valid, and those end here.
    if (!_target || CanTarget(*_target)) return;
    if (_fadeOutIfTargetCantBeHit) return _projectile->FadeOut(true);
    // If nobody is found and no fade follows, SetTarget(nullptr) has already set up another search
    // for the next OnAfterFrame.
    SetTarget(GetClosestEnemy());
    if (!_target && _fadeOutIfNoNewTargetFound) _projectile->FadeOut(true);
}

}  // namespace game
