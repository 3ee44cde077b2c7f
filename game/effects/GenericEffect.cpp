/*
 * Changes how a target looks while a stack of the effect lasts, and undoes the change afterwards.
 * Adding and removing go through the same ChangeLook with a step of 1 or -1, so each removal must
 * match one earlier addition. Hit visuals come from the shared pool: the caller keeps the running
 * one and hands it back at removal, when a separate fade-out visual starts.
 */
#include "game/effects/GenericEffect.h"

#include "game/characters/GameCharacter.h"
#include "game/characters/animation/CharacterAnimation.h"
#include "game/characters/presentation/GameCharacterFX.h"
#include "game/effects/visuals/HitFX.h"
#include "game/ui/fx/GameFX.h"
#include "game/ui/fx/MaterialOverrideFX.h"
#include "toolkit/pool/Pool.h"

namespace game {

using namespace engine;

namespace {

// Only decides whether the altitude counts as a look of its own: 0.005 with nothing else set means
// no presentation at all, but beside another setting it is still applied.
constexpr float NegligibleAltitude = 0.01f;

// Spawned under the GameFX node rather than under the target. Without a prefab the answer is null,
// so callers need no check.
HitFX* StartVisual(HitFX* original, GameCharacter& target, GameCharacter* source) {
    if (!original) return nullptr;
    HitFX& visual = toolkit::Pool::Instance().Spawn(*original, &GameFX::Instance().GetNode());
    visual.StartFX(target, source);
    return &visual;
}

}  // namespace

void GenericEffect::Describe(Type<GenericEffect>& type) {
    type.Base<Effect>();
    type.Field("_altitudeAdd", &GenericEffect::_altitudeAdd);
    type.Field("_headDown", &GenericEffect::_headDown);
    type.Field("_threatControl", &GenericEffect::_threatControl);
    type.Field("_invisibility", &GenericEffect::_invisibility);
    type.Field("_visibilityBlink", &GenericEffect::_visibilityBlink);
    type.Field("_hitFX", &GenericEffect::_hitFX);
    type.Field("_fadeOutFX", &GenericEffect::_fadeOutFX);
    type.Field("_materialOverride", &GenericEffect::_materialOverride);
}

// The fade-out must end by itself, because OnRemoveFX does not keep the pointer to it and could
// not stop it later.
void GenericEffect::Validate(Reader& reader) const {
    HitFX::ValidateOneShot(_fadeOutFX, "_fadeOutFX", reader);
}

bool GenericEffect::HasMaterialOverride() const {
    return _materialOverride && !_materialOverride->IsEmpty();
}

// Worked out on the first call and then kept, so adding and removing agree on whether there is a
// look to change. A field changed after that call no longer affects the answer.
bool GenericEffect::HasNoFX() {
    if (!_noFX) {
        _noFX = std::abs(_altitudeAdd) < NegligibleAltitude && !_hitFX && !_fadeOutFX && !_headDown &&
                !_threatControl && !_invisibility && !_visibilityBlink && !HasMaterialOverride();
    }
    return *_noFX;
}

HitFX* GenericEffect::OnAddFX(GameCharacter& target, GameCharacter* source) {
    if (HasNoFX()) return nullptr;
    ChangeLook(target, 1);
    return StartVisual(_hitFX, target, source);
}

void GenericEffect::OnRemoveFX(HitFX* hitFX, GameCharacter& target, GameCharacter* source) {
    if (HasNoFX()) return;
    ChangeLook(target, -1);
    if (hitFX) hitFX->StopFX();
    // Starts even when the hit visual has already ended by itself.
    StartVisual(_fadeOutFX, target, source);
}

// The target must have a GameCharacterFX, and with _headDown a CharacterAnimation as well.
void GenericEffect::ChangeLook(GameCharacter& target, int step) {
    GameCharacterFX& look = *GameCharacterFX::From(&target);
    // Adds to the present value instead of setting it, so that several effects can overlap: 0.5
    // and 0.25 give 0.75, and removing the first leaves 0.25.
    look.SetModifierAltitude(look.ModifierAltitude() + _altitudeAdd * static_cast<float>(step));
    if (_headDown) {
        CharacterAnimation& animation = *CharacterAnimation::From(&target);
        animation.SetModifierHeadDown(animation.ModifierHeadDown() + step);
    }
    if (_threatControl) look.SetModifierThreatControl(look.ModifierThreatControl() + step);
    if (_invisibility) look.SetInvisible(step > 0);
    if (_visibilityBlink) look.SetModifierVisibilityBlink(look.ModifierVisibilityBlink() + step);
    if (HasMaterialOverride()) {
        step > 0 ? look.AddMaterialOverride(*_materialOverride) : look.RemoveMaterialOverride(*_materialOverride);
    }
}

}  // namespace game
