#pragma once

#include "engine/scene/Component.h"

namespace game {

class CharacterAreaHit;
class DirectionalProjectile;
class GameCharacter;

/// The ricochet: after each hit it turns the directional projectile on its node toward the nearest enemy that it has
/// not hit yet. Beside another kind of projectile it does nothing.
class ProjectileBouncer : public engine::Component {
public:
    static void Describe(engine::Type<ProjectileBouncer>& type);
    void Validate(engine::Reader& reader) const override;

    void SetTarget(GameCharacter* character);

    /// The largest turn. 0 and 360 allow every direction.
    float MaxAngle = 45;
    float MaxDistance = 4;
    /// When nobody new is in reach, it may go back to those that it hit before the latest one.
    bool MultipleBounceOnSameTarget = false;
    bool FadeOutIfFail = false;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnPostHit(CharacterAreaHit& area, GameCharacter& character);
    void OnTargetPostKilled();
    GameCharacter* FindNext(GameCharacter& from);

    std::vector<engine::Ref<GameCharacter>> _affectedCharacters;
    engine::Ref<DirectionalProjectile> _directionalProjectile;
    engine::Ref<GameCharacter> _source;
    engine::Ref<GameCharacter> _target;
};

}  // namespace game
