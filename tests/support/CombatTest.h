#pragma once

#include "game/effects/Effect.h"
#include "game/effects/projectiles/ProjectileBase.h"
#include "game/effects/projectiles/ProjectileGroup.h"
#include "tests/support/RoomTest.h"

/// A room in which effects are applied and volleys fired by hand.
///
/// The bases "test/directional", "test/stationary" and so on are the shipped ones with hits of the element `Raw`, so
/// that damage has no variance.
class CombatTest : public RoomTest {
protected:
    using Shots = std::vector<engine::Ref<game::ProjectileBase>>;

    /// What `Fire` gives each projectile.
    static constexpr int Power = 12;

    void SetUp() override;

    game::Effect& LoadEffect(std::string_view json) { return Load<game::Effect>(json); }
    /// `members` are further members of the group, without braces.
    game::ProjectileGroup& LoadVolley(std::string_view projectile, std::string_view members = {});

    /// The list grows while a staggered volley goes on.
    const Shots& Fire(game::ProjectileGroup& volley, game::GameCharacter& source, engine::Vec3 aim,
                      game::GameCharacter* target = nullptr, game::GameCharacter* ignored = nullptr);
    /// Fires a single projectile.
    game::ProjectileBase& Fire(std::string_view projectile, game::GameCharacter& source, engine::Vec3 aim = {0, 0, 20},
                               game::GameCharacter* target = nullptr);
    /// Runs until the projectile is back in the pool, and answers where it was in each frame before it began to fade.
    std::vector<engine::Vec3> Follow(game::ProjectileBase& projectile);
    /// Kills the character, and waits until it is back in the pool.
    void Kill(game::GameCharacter& character);

    static int Damage(const game::GameCharacter& character) { return character.Stats().ActualMaxHP() - character.HP(); }

private:
    std::vector<game::ProjectileGroup::Collector> _fired;
};
