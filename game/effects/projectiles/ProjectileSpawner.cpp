/*
 * Turns moments in the life of the projectile on its node into new volleys. OnCreate hooks the
 * handlers to that projectile's events and preloads the groups. Start, hit and end then all go
 * through SpawnProjectile, which works out a target from _target and hands over to
 * ProjectileGroup::Spawn. Validate guards the data beforehand by following the spawners of the
 * fired projectiles in search of a loop.
 */
#include "game/effects/projectiles/ProjectileSpawner.h"

#include "game/characters/GameCharacter.h"
#include "game/effects/hits/CharacterAreaHit.h"
#include "game/effects/projectiles/ProjectileBase.h"

namespace game {

using namespace engine;

void ProjectileSpawner::Describe(Type<ProjectileSpawner>& type) {
    using Self = ProjectileSpawner;
    type.Requires<ProjectileBase>();
    type.Field("_projectileGroups", &Self::_projectileGroups).Required();
    type.Field("_target", &Self::_target);
    type.Field("_spawnOnStart", &Self::_spawnOnStart);
    type.Field("_spawnOnEndPremature", &Self::_spawnOnEndPremature);
    type.Field("_spawnOnEndNotPremature", &Self::_spawnOnEndNotPremature);
    type.Field("_spawnOnHit", &Self::_spawnOnHit);
    type.Field("_hitCharacterIsAddedToGroupHit", &Self::_hitCharacterIsAddedToGroupHit);
}

void ProjectileSpawner::Validate(Reader& reader) const {
    for (const auto& group : _projectileGroups) group->Validate(reader, false);
    if (!_spawnOnStart && !_spawnOnEndPremature && !_spawnOnEndNotPremature && !_spawnOnHit) {
        reader.Error("the spawner never fires: set one of its _spawnOn... fields");
    }
    std::vector<const ProjectileSpawner*> visited;
    if (LeadsTo(*this, visited)) {
        reader.Error("the spawner fires its own projectile, which preloads without end: let a last one fire nothing");
    }
}

// Depth-first search over "fires" links: from each group's projectile to the spawners on its node.
// If A fires B and B fires A, the search from A enters B, meets A there and returns true.
bool ProjectileSpawner::LeadsTo(const ProjectileSpawner& wanted, std::vector<const ProjectileSpawner*>& visited) const {
    // Ends branches that were walked before. Without it a loop that leaves out the wanted spawner,
    // such as A to B to C to B, would recurse without end.
    if (std::ranges::count(visited, this) > 0) return false;
    visited.push_back(this);
    for (const auto& group : _projectileGroups) {
        if (!group->Projectile) continue;
        for (const ProjectileSpawner* next : group->Projectile->GetNode().GetComponents<ProjectileSpawner>()) {
            // The address test has to come before the recursion: the wanted spawner is already in
            // visited, so entering it would just return false.
            if (next == &wanted || next->LeadsTo(wanted, visited)) return true;
        }
    }
    return false;
}

void ProjectileSpawner::OnCreate() {
    _parentProjectile = GetComponent<ProjectileBase>();
    // OnPostCharacterHit does not test _spawnOnHit itself, so the flag decides here whether it is
    // hooked up at all.
    if (_spawnOnHit) {
        _parentProjectile->CharacterAreaHit()->PostCharacterHit.Add(this, &ProjectileSpawner::OnPostCharacterHit);
    }
    _parentProjectile->End.Add(this, &ProjectileSpawner::OnProjectileEnd);
    for (const auto& group : _projectileGroups) group->Preload();
}

void ProjectileSpawner::OnEnable() {
    if (_spawnOnStart) SpawnProjectile(nullptr);
}

void ProjectileSpawner::OnPostCharacterHit(CharacterAreaHit&, GameCharacter& character) {
    SpawnProjectile(&character);
}

void ProjectileSpawner::OnProjectileEnd(ProjectileBase&, bool premature) {
    // Each way of ending reads its own flag: a premature end with only _spawnOnEndNotPremature set
    // fires nothing.
    if (premature ? _spawnOnEndPremature : _spawnOnEndNotPremature) SpawnProjectile(nullptr);
}

void ProjectileSpawner::SpawnProjectile(GameCharacter* hitCharacter) {
    ProjectileBase& parent = *_parentProjectile;
    // Projectiles without a source would never start. A preload activates its copies without one.
    GameCharacter* source = parent.Source();
    if (!source) return;

    GameCharacter* targetCharacter = nullptr;
    // Defaults that SpawnPosition keeps: no target character, and the node's own position to aim
    // at. With Forward (0, 0, 1), SpawnFront moves that from (2, 0, 3) to (2, 0, 4).
    Vec3 targetPosition = GetNode().Position();
    switch (_target) {
        case TargetType::SpawnPosition: break;
        case TargetType::SpawnFront: targetPosition += GetNode().Forward(); break;
        case TargetType::ParentTarget:
            targetCharacter = parent.TargetCharacter;
            targetPosition = parent.AimPosition();
            break;
        case TargetType::Source:
            targetCharacter = source;
            targetPosition = source->PositionCenter();
            break;
    }
    // Volleys from a start or an end pass a null hitCharacter, so the flag matters for those fired
    // by a hit.
    ProjectileGroup::Spawn(_projectileGroups, source, parent.HitInfo(), targetCharacter, targetPosition, &parent,
                           _hitCharacterIsAddedToGroupHit ? hitCharacter : nullptr);
}

}  // namespace game
