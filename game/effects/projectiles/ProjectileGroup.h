#pragma once

#include "engine/scene/Component.h"
#include "game/characters/hits/HitInfo.h"
#include "game/effects/hits/GroupHit.h"

namespace game {

class GameCharacter;
class ProjectileBase;
class ProjectileGroup;

using ProjectileGroups = std::vector<std::shared_ptr<ProjectileGroup>>;

/// One volley: which projectile is fired, how many copies, and whether they share their hit counts.
/// The start delays belong to the projectile. A volley under way does not need this record to stay alive.
class ProjectileGroup {
public:
    enum class SharedHitCountType {
        Individual,
        /// The k-th area hit of every projectile shares record k.
        PerCharacterAreaHitSlot,
        PerProjectileGroup,
    };
    /// Receives every copy that a volley takes from the pool, the refused ones too.
    using Collector = std::shared_ptr<std::vector<engine::Ref<ProjectileBase>>>;

    static void Describe(engine::Type<ProjectileGroup>& type);
    /// For the `Validate` of the record's owner. `isFiredByAbility` says that an action goes on executing while the
    /// volley is fired; any other staggered volley must not be interruptable.
    void Validate(engine::Reader& reader, bool isFiredByAbility) const;

    /// Fires one volley, aimed at the target character or, without one, at the position. Answers the routine of a
    /// staggered volley, or an empty handle when all was fired inside the call.
    engine::RoutineHandle Spawn(GameCharacter* source, const HitInfo& hitInfo, GameCharacter* targetCharacter,
                                engine::Vec3 targetPosition, ProjectileBase* parent = nullptr,
                                GameCharacter* ignoredCharacter = nullptr, const Collector& projectiles = {});
    /// Fires every group, in order.
    static void Spawn(const ProjectileGroups& projectileGroups, GameCharacter* source, const HitInfo& hitInfo,
                      GameCharacter* targetCharacter, engine::Vec3 targetPosition, ProjectileBase* parent = nullptr,
                      GameCharacter* ignoredCharacter = nullptr, const Collector& projectiles = {});

    /// Fills the pool with one volley.
    void Preload();
    /// From the start of a volley to its last projectile.
    float SpawnDuration() const;

    engine::Ref<ProjectileBase> Projectile;
    int Count = 1;

private:
    struct Volley;

    void MakeGroupHits();
    void SpawnOne(const Volley& volley, int index) const;
    static engine::Routine SpawnStaggered(ProjectileGroup group, Volley volley);

    SharedHitCountType _sharedHitCount = SharedHitCountType::Individual;
    bool _isInterruptable = true;

    /// Every volley of this record reuses and clears them. Empty in `Individual` mode.
    GroupHitList _groupHits;
};

}  // namespace game
