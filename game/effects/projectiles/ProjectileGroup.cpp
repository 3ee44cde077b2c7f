/*
 * Fires volleys of pooled projectiles, all at once or staggered over time. Spawn prepares the hit
 * records, packs its arguments into a Volley and either loops over SpawnOne itself or starts
 * SpawnStaggered as a routine on the source. SpawnOne takes an inactive copy from the pool, sets
 * its parent node and lets Initialize place and activate it. Shared hit records are made once and
 * passed to each copy, while in Individual mode the list stays empty and the area hits use their
 * own.
 */
#include "game/effects/projectiles/ProjectileGroup.h"

#include "engine/core/Log.h"
#include "game/characters/GameCharacter.h"
#include "game/effects/hits/CharacterAreaHit.h"
#include "game/effects/projectiles/ProjectileBase.h"
#include "game/run/Game.h"
#include "toolkit/pool/Pool.h"

namespace game {

using namespace engine;

/// The arguments of one volley, in a form that a staggered one can keep.
struct ProjectileGroup::Volley {
    Ref<GameCharacter> Source;
    HitInfo Hit;
    Ref<GameCharacter> TargetCharacter;
    Vec3 TargetPosition;
    Ref<ProjectileBase> Parent;
    Ref<GameCharacter> IgnoredCharacter;
    // Shared with the caller, who therefore sees the copies of a staggered volley arrive one by
    // one after Spawn has returned.
    Collector Projectiles;
};

void ProjectileGroup::Describe(Type<ProjectileGroup>& type) {
    type.Field("Projectile", &ProjectileGroup::Projectile).Required();
    type.Field("Count", &ProjectileGroup::Count).AtLeast(0);
    type.Field("_sharedHitCount", &ProjectileGroup::_sharedHitCount);
    type.Field("_isInterruptable", &ProjectileGroup::_isInterruptable);
}

void ProjectileGroup::Validate(Reader& reader, bool isFiredByAbility) const {
    if (!Projectile) return;
    if (!Projectile->CanLayOut(Count)) {
        reader.Error("a Line or a jittered Cone cannot spread one projectile: raise Count, or use a plain Cone");
    }
    const bool isStaggered = Projectile->StartDelayBase() > 0 || Projectile->StartDelayPerIndex() > 0;
    // Such a volley is checked against the end of the source's latest action before each shot, and
    // without an action that lasts long enough the check fails at once.
    if (isStaggered && _isInterruptable && !isFiredByAbility) {
        reader.Error("this staggered volley would stop before its first projectile: set _isInterruptable to false");
    }
}

void ProjectileGroup::Preload() {
    if (!Projectile) return;
    toolkit::Pool::Instance().Preload(*Projectile, Count, true);
    MakeGroupHits();
}

float ProjectileGroup::SpawnDuration() const {
    // There is one gap fewer than projectiles: a base delay of 0.5, 0.1 per index and a Count of 4
    // give 0.5 + 0.1 * 3 = 0.8 seconds.
    return Projectile ? Projectile->StartDelayBase() + Projectile->StartDelayPerIndex() * (Count - 1) : 0;
}

void ProjectileGroup::MakeGroupHits() {
    if (_sharedHitCount == SharedHitCountType::Individual || !_groupHits.empty()) return;
    const bool isOneForAll = _sharedHitCount == SharedHitCountType::PerProjectileGroup;
    // The slot count is read from the template, so a projectile with three area hits gets three
    // records, matched by index in AssignGroupHits.
    _groupHits.resize(isOneForAll ? 1 : Projectile->CharacterAreaHits().size());
    for (std::shared_ptr<GroupHit>& record : _groupHits) record = std::make_shared<GroupHit>();
}

void ProjectileGroup::Spawn(const ProjectileGroups& projectileGroups, GameCharacter* source, const HitInfo& hitInfo,
                            GameCharacter* targetCharacter, Vec3 targetPosition, ProjectileBase* parent,
                            GameCharacter* ignoredCharacter, const Collector& projectiles) {
    for (const std::shared_ptr<ProjectileGroup>& group : projectileGroups) {
        group->Spawn(source, hitInfo, targetCharacter, targetPosition, parent, ignoredCharacter, projectiles);
    }
}

RoutineHandle ProjectileGroup::Spawn(GameCharacter* source, const HitInfo& hitInfo, GameCharacter* targetCharacter,
                                     Vec3 targetPosition, ProjectileBase* parent, GameCharacter* ignoredCharacter,
                                     const Collector& projectiles) {
    if (!Projectile) {
        Log::Warning("A volley has no projectile to fire.");
        return {};
    }
    const bool isStaggered = Projectile->StartDelayBase() > 0 || Projectile->StartDelayPerIndex() > 0;
    // A staggered volley runs as a routine of its source, so it cannot start without one. A volley
    // fired at once may have none.
    if (isStaggered && !source) {
        Log::Warning("A staggered volley of {} has no source to fire it.", Projectile->GetNode().Name());
        return {};
    }

    MakeGroupHits();
    for (const std::shared_ptr<GroupHit>& record : _groupHits) {
        record->Clear();
        // Entered before the first copy exists, so that no projectile of the volley starts with a
        // record that lacks the ignored character.
        if (ignoredCharacter) record->AddCharacterHit(*ignoredCharacter, true);
    }

    Volley volley{source, hitInfo, targetCharacter, targetPosition, parent, ignoredCharacter, projectiles};
    // The routine gets its own copy of the group, so later changes to Count or Projectile do not
    // reach a volley under way. The copied list still points to the same hit records.
    if (isStaggered) return source->StartRoutine(SpawnStaggered(*this, std::move(volley)));
    for (int index = 0; index < Count; ++index) SpawnOne(volley, index);
    return {};
}

Routine ProjectileGroup::SpawnStaggered(ProjectileGroup group, Volley volley) {
    // An action that lasts until the predicted end gets its whole volley, however late the frames make it.
    const float predictedEnd = Time::Now() + group.SpawnDuration();
    co_await Seconds(group.Projectile->StartDelayBase());
    // The projectile is checked again on each pass, because the reference may have become empty
    // during a wait.
    for (int index = 0; index < group.Count && group.Projectile; ++index) {
        // Started at 10 with a duration of 0.8, the volley is predicted to end at 10.8. If the
        // action executes until 11 all projectiles are fired; if its end is at 10.6, an
        // interruptable volley stops before its first one. The end time is read anew for each
        // shot, so an action cut short also stops the rest.
        const bool isInterrupted =
            !volley.Source->IsAlive() || predictedEnd > volley.Source->LatestActionExecutionEndTime();
        if (group._isInterruptable && isInterrupted) co_return;
        group.SpawnOne(volley, index);
        if (index + 1 < group.Count) co_await Seconds(group.Projectile->StartDelayPerIndex());
    }
}

void ProjectileGroup::SpawnOne(const Volley& volley, int index) const {
    ProjectileBase& projectile = toolkit::Pool::Instance().SpawnInactive(*Projectile);
    projectile.GetNode().SetParent(&Game::Instance().ProjectilesTransform());
    projectile.Initialize(volley.Source, volley.Hit, volley.TargetCharacter, volley.TargetPosition, index, Count,
                          _groupHits, volley.Parent);
    if (volley.Projectiles) volley.Projectiles->push_back(projectile);
    // Shared records already got the ignored character in Spawn. In Individual mode the records
    // belong to the copy's area hits, so it can be entered only now, after Initialize has reset
    // and assigned them.
    if (_sharedHitCount != SharedHitCountType::Individual || !volley.IgnoredCharacter) return;
    for (CharacterAreaHit* area : projectile.CharacterAreaHits()) {
        area->GroupHit()->AddCharacterHit(*volley.IgnoredCharacter, false);
    }
}

}  // namespace game
