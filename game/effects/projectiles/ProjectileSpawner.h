#pragma once

#include "game/effects/projectiles/ProjectileGroup.h"

namespace game {

class CharacterAreaHit;

/// Fires volleys from the projectile on its node: when it starts, hits or ends. They carry the projectile's source
/// and hit, and have it as their parent.
class ProjectileSpawner : public engine::Component {
public:
    enum class TargetType { SpawnPosition, SpawnFront, ParentTarget, Source };

    static void Describe(engine::Type<ProjectileSpawner>& type);
    void Validate(engine::Reader& reader) const override;

    void SpawnProjectile(GameCharacter* hitCharacter);

private:
    void OnCreate() override;
    void OnEnable() override;

    void OnPostCharacterHit(CharacterAreaHit& area, GameCharacter& character);
    void OnProjectileEnd(ProjectileBase& projectile, bool premature);
    bool LeadsTo(const ProjectileSpawner& wanted, std::vector<const ProjectileSpawner*>& visited) const;

    ProjectileGroups _projectileGroups;
    TargetType _target = TargetType::SpawnPosition;
    bool _spawnOnStart = false;
    bool _spawnOnEndPremature = false;
    bool _spawnOnEndNotPremature = false;
    bool _spawnOnHit = false;
    /// A volley fired by a hit spares the character that was hit.
    bool _hitCharacterIsAddedToGroupHit = false;

    engine::Ref<ProjectileBase> _parentProjectile;
};

}  // namespace game
