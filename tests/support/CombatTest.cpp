/*
 * Builds one-projectile templates and volleys from text, fires them into the room, and steps the
 * engine until a projectile or character is back in the pool. The templates are defined once the
 * room stands, and a projectile's text can name them as its base. Firing by text goes through the
 * volley overload, so both ways of firing leave their shots in the same list of collectors.
 */
#include "tests/support/CombatTest.h"

using namespace engine;
using namespace game;

namespace {

/// Lets a volley be loaded by itself.
struct Volley : Asset {
    static void Describe(Type<Volley>& type) { type.Field("group", &Volley::Group); }

    ProjectileGroup Group;
};

}  // namespace

void CombatTest::SetUp() {
    RoomTest::SetUp();
    Types::Add<Volley>();
    for (const char* kind : {"directional", "boomerang", "character", "circular", "sinusoid", "stationary"}) {
        Content::Define(fmt::format("test/{}", kind), fmt::format(R"({{"abstract": true, "base": "projectiles/{}",
            "CharacterAreaHit": {{"_hitElement": "Raw"}}}})",
                                                                  kind));
    }
}

ProjectileGroup& CombatTest::LoadVolley(std::string_view projectile, std::string_view members) {
    // With `"a": 1` as `members`, the group reads `{"Projectile": "test/1", "a": 1}`; with none,
    // the comma is left out too, so the JSON stays valid.
    return Load<Volley>(fmt::format(R"({{"type": "Volley", "group": {{"Projectile": "{}"{}{}}}}})", Define(projectile),
                                    members.empty() ? "" : ", ", members))
        .Group;
}

const CombatTest::Shots& CombatTest::Fire(ProjectileGroup& volley, GameCharacter& source, Vec3 aim,
                                          GameCharacter* target, GameCharacter* ignored) {
    // The list is on the heap and `_fired` shares it, so the returned reference holds for the rest
    // of the test, even when later calls make `_fired` grow.
    const auto shots = _fired.emplace_back(std::make_shared<Shots>());
    volley.Spawn(&source, {.HitValue = Power}, target, aim, nullptr, ignored, shots);
    return *shots;
}

ProjectileBase& CombatTest::Fire(std::string_view projectile, GameCharacter& source, Vec3 aim, GameCharacter* target) {
    // `at` throws if the volley put no projectile in the list during the call itself.
    return *Fire(LoadVolley(projectile), source, aim, target).at(0);
}

std::vector<Vec3> CombatTest::Follow(ProjectileBase& projectile) {
    std::vector<Vec3> path;
    EXPECT_TRUE(RunUntil([&] {
        // The pool is asked first, so that no position is taken from a projectile that has already
        // gone back.
        if (projectile.AvailableAtPool()) return true;
        if (!projectile.IsFadingOut()) path.push_back(projectile.GetNode().Position());
        return false;
    })) << "The projectile never went back to the pool.";
    return path;
}

void CombatTest::Kill(GameCharacter& character) {
    Hurt(character, 1'000'000);
    EXPECT_TRUE(RunUntil([&] { return character.AvailableAtPool(); })) << "The character never went back to the pool.";
}
