/*
 * Turns an ability's aim into a destination and hands it to Travel, which the concrete movements
 * implement around a call to Prepare. HeldModifiers ties a bundle of stats modifiers to the
 * routine that holds it, so a movement that ends early still gives them back.
 */
#include "game/characters/movements/Movement.h"

#include "engine/physics/CharacterMover.h"
#include "game/characters/GameCharacter.h"
#include "game/characters/actions/AbilityAction.h"
#include "game/run/map/Map.h"

namespace game {

using namespace engine;

// Only a reference to the bundle is kept, so the bundle must outlive this object.
Movement::HeldModifiers::HeldModifiers(GameCharacter& character, const StatsModifiers& modifiers)
    : _character(character), _modifiers(modifiers) {
    character.Stats().ApplyModifiers(modifiers);
}

Movement::HeldModifiers::~HeldModifiers() {
    if (_character) _character->Guard("movement", [this] { Release(); });
}

void Movement::HeldModifiers::Release() {
    // The reference is emptied first, so the destructor finds nothing to cancel after an explicit
    // call.
    GameCharacter* character = std::exchange(_character, nullptr);
    if (IsInPlay(character)) character->Stats().CancelModifiers(_modifiers);
}

bool Movement::IsInPlay(const GameCharacter* character) {
    // Not `IsAlive`: a death can still be called off until the character unregisters, which switches its mover off.
    return character && character->GetComponent<CharacterMover>()->IsActiveAndEnabled();
}

void Movement::Describe(Type<Movement>& type) {
    type.Field("_distanceOffset", &Movement::_distanceOffset);
    type.Field("_range", &Movement::_range);
    type.Field("_delay", &Movement::_delay).AtLeast(0);
    type.Field("_backward", &Movement::_backward);
}

Routine Movement::Execute(AbilityAction& ability) {
    const Vec3 center = ability.Source()->PositionCenter();
    const Vec3 toAim = ability.TargetPosition() - center;
    // With an offset of 2 and a range of 0 to 20, an aim 5 away gives 7, and one 30 away gives 20.
    return Travel(ability, center + Normalized(toAim) * Clamp(Length(toAim) + _distanceOffset, _range.x, _range.y));
}

Task<Vec3> Movement::Prepare(Ref<AbilityAction> ability, Vec3 target) const {
    co_await Seconds(_delay);
    const GameCharacter& source = *ability->Source();
    // Mirrors the target through where the caster stands after the delay: a caster at x 3 and a
    // target at x 5 give x 1.
    if (_backward) target = 2.f * source.PositionCenter() - target;
    co_return Map::Instance().SamplePosition(target, source.Stats().AgentRadiusType(), source.Stats().IsFlying(),
                                             ability->ActualMaxRange());
}

}  // namespace game
