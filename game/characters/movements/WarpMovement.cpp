#include "game/characters/movements/WarpMovement.h"

#include "game/characters/GameCharacter.h"
#include "game/characters/actions/AbilityAction.h"
#include "game/run/map/Map.h"

namespace game {

using namespace engine;

namespace {

constexpr float MinDistance = 0.01f;
/// A point with no ground near it is pulled back toward the caster by this many of its radii at a time.
constexpr float StepRadii = 3;

}  // namespace

Routine WarpMovement::Travel(Ref<AbilityAction> ability, Vec3 target) {
    target = co_await Prepare(ability, target);
    GameCharacter& source = *ability->Source();
    const Vec3 start = source.PositionCenter();
    const Vec3 direction = Normalized(Vec3(target.x - start.x, 0, target.z - start.z));
    if (!IsInPlay(&source) || !(source.DistanceTo(target, true) > MinDistance)) co_return;

    const float step = StepRadii * source.Stats().AgentRadius();
    NavHit ground;
    while (!Map::Instance().SamplePosition(target, ground, source)) {
        if (source.DistanceTo(target, true) < step) co_return;
        target -= direction * step;
    }
    source.WarpTo(ground.Position, LookRotation(direction));
}

}  // namespace game
