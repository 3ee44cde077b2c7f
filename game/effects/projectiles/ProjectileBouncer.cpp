/*
 * Steers a directional projectile from one enemy to the next. A hit, or the death of the current
 * target, leads to OnPostHit, which asks FindNext for the nearest enemy in reach and turns the
 * projectile through SetTarget. The list of characters already searched from keeps it from going
 * back to them, and is emptied on disable for the next life. The source is read on enable, so it
 * must be set before the node is activated.
 */
#include "game/effects/projectiles/ProjectileBouncer.h"

#include "game/characters/GameCharacter.h"
#include "game/characters/stats/GameCharacterStats.h"
#include "game/effects/hits/CharacterAreaHit.h"
#include "game/effects/projectiles/DirectionalProjectile.h"
#include "game/run/Game.h"
#include "toolkit/extensions/Vectors.h"

namespace game {

using namespace engine;

void ProjectileBouncer::Describe(Type<ProjectileBouncer>& type) {
    type.Field("MaxAngle", &ProjectileBouncer::MaxAngle).Between(0, 360);
    type.Field("MaxDistance", &ProjectileBouncer::MaxDistance).AtLeast(0);
    type.Field("MultipleBounceOnSameTarget", &ProjectileBouncer::MultipleBounceOnSameTarget);
    type.Field("FadeOutIfFail", &ProjectileBouncer::FadeOutIfFail);
}

void ProjectileBouncer::Validate(Reader& reader) const {
    if (!GetComponent<DirectionalProjectile>()) reader.Error("a bouncer needs a DirectionalProjectile on its node");
}

void ProjectileBouncer::OnCreate() {
    _directionalProjectile = GetComponent<DirectionalProjectile>();
    CharacterAreaHit* area = GetComponent<CharacterAreaHit>();
    if (_directionalProjectile && area) area->PostCharacterHit.Add(this, &ProjectileBouncer::OnPostHit);
}

void ProjectileBouncer::OnEnable() {
    if (_directionalProjectile) _source = _directionalProjectile->Source();
}

void ProjectileBouncer::OnDisable() {
    _source = nullptr;
    SetTarget(nullptr);
    _affectedCharacters.clear();
}

void ProjectileBouncer::OnPostHit(CharacterAreaHit& area, GameCharacter& character) {
    // A projectile that fades out normally has its area hits off, so it is not turned any more.
    if (!area.IsEnabled() || !_source) return;
    GameCharacter* next = FindNext(character);
    if (!next && MultipleBounceOnSameTarget) {
        // FindNext puts the latest character back on the emptied list. After hits on A and then B,
        // with nobody new in reach, the list holds just B, so A may be chosen again.
        _affectedCharacters.clear();
        _directionalProjectile->ResetGroupHit(&character);
        next = FindNext(character);
    }
    if (next) {
        SetTarget(next);
    } else if (FadeOutIfFail) {
        // Raises the area hit's Disabled event, which makes the projectile fade out prematurely.
        area.SetEnabled(false);
    }
}

void ProjectileBouncer::OnTargetPostKilled() {
    // A target that dies is treated as if it had just been hit, so the next search starts from its
    // position.
    if (_target) OnPostHit(*GetComponent<CharacterAreaHit>(), *_target);
}

GameCharacter* ProjectileBouncer::FindNext(GameCharacter& from) {
    _affectedCharacters.push_back(from);
    // Not kept between searches: a ricochet bonus changes the angle of shots in flight.
    const float cosMaxAngle = MaxAngle > 0 && MaxAngle < 360 ? std::cos(MaxAngle * DegToRad) : -Infinity;
    const Vec3 origin = from.PositionCenter();

    GameCharacter* nearest = nullptr;
    float nearestSqrDistance = MaxDistance * MaxDistance;
    for (GameCharacter* enemy : Game::Instance().GetEnemyCharacters(*_source)) {
        if (!enemy || !enemy->IsAlive()) continue;
        if (enemy->Stats().IsInvulnerable() || enemy->Stats().IsPassingHitEffect()) continue;
        if (std::ranges::count(_affectedCharacters, Ref(enemy)) > 0) continue;
        const float sqrDistance = toolkit::Vector3Utils::SqrDistanceXZ(origin, enemy->PositionCenter());
        // Distances are squared and ignore height. With a MaxDistance of 4 the limit starts at 16;
        // an enemy 3 away lowers it to 9, and one at 3.5 (12.25) is then skipped. Of two at equal
        // distance the later one wins.
        if (sqrDistance > nearestSqrDistance) continue;
        // The angle is measured to either side of the current flight direction. At 45 the limit is
        // about 0.71, so an enemy 30 degrees off (0.87) passes and one 60 degrees off (0.5) does
        // not.
        if (Dot(GetNode().Forward(), Normalized(enemy->PositionCenter() - origin)) < cosMaxAngle) continue;
        nearest = enemy;
        nearestSqrDistance = sqrDistance;
    }
    return nearest;
}

void ProjectileBouncer::SetTarget(GameCharacter* character) {
    // Choosing the same target again neither turns the projectile nor subscribes to PostKilled a
    // second time.
    if (_target == character) return;
    if (_target) _target->PostKilled.Remove(this, &ProjectileBouncer::OnTargetPostKilled);
    _target = character;
    if (!character) return;
    Node& node = GetNode();
    _directionalProjectile->UpdateInitialPosition(node.LocalPosition(), 0);
    node.SetForward(character->PositionCenter() - node.LocalPosition());
    _directionalProjectile->UpdateTarget(character, {});
    character->PostKilled.Add(this, &ProjectileBouncer::OnTargetPostKilled);
}

}  // namespace game
