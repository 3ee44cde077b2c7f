#include "game/ui/hud/UIPlayerHurtRedScreen.h"

#include "engine/animation/Animator.h"
#include "game/characters/GameCharacter.h"
#include "game/characters/animation/AnimatorHash.h"
#include "game/run/Game.h"

namespace game {

using namespace engine;

void UIPlayerHurtRedScreen::Describe(Type<UIPlayerHurtRedScreen>& type) {
    type.Field("_animator", &UIPlayerHurtRedScreen::_animator).Required();
    type.Field("_hurtCanvas", &UIPlayerHurtRedScreen::_hurtCanvas).Required();
    type.Field("_barrierCanvas", &UIPlayerHurtRedScreen::_barrierCanvas).Required();
}

void UIPlayerHurtRedScreen::Validate(Reader& reader) const {
    if (_animator) _animator->Require(reader, {}, {"HealthHitByElite", "BarrierHitByElite"});
}

void UIPlayerHurtRedScreen::OnCreate() {
    Game& game = Game::Instance();
    game.CharacterRegistered.Add(this, [this](Game&, GameCharacter& character) { Watch(character); });
    game.CharacterUnregistered.Add(this, [this](Game&, GameCharacter& character) { Forget(character); });
}

void UIPlayerHurtRedScreen::OnDestroy() {
    if (!Game::HasInstance()) return;
    Game::Instance().CharacterRegistered.RemoveAll(this);
    Game::Instance().CharacterUnregistered.RemoveAll(this);
}

void UIPlayerHurtRedScreen::Watch(GameCharacter& character) {
    if (character.Stats().Team != GameCharacterTeam::Player) return;
    character.PostHit.Add(this, &UIPlayerHurtRedScreen::PlayerPostHit);
}

void UIPlayerHurtRedScreen::Forget(GameCharacter& character) {
    if (character.Stats().Team != GameCharacterTeam::Player) return;
    character.PostHit.RemoveAll(this);
}

void UIPlayerHurtRedScreen::PlayerPostHit(GameCharacter& player, const HitResult& hitResult, Vec3, GameCharacter*) {
    if (!IsDamage(hitResult.Element) || hitResult.BlockedOrMissed()) return;
    // The result says what this very hit did: the stats are only heard of after it, and two hits in a row may share
    // one change of stats. One that took nothing, as on an invulnerable player, shows what stands in its way.
    const bool tookNothing = hitResult.Value == 0 && hitResult.Barrier == HitBarrier::NoBarrier;
    const bool onBarrier = hitResult.Barrier != HitBarrier::NoBarrier || (tookNothing && player.BP() > 0);
    _hurtCanvas->SetActive(!onBarrier);
    _barrierCanvas->SetActive(onBarrier);
    _animator->SetTrigger(onBarrier ? AnimatorHash::BarrierHitByElite : AnimatorHash::HealthHitByElite);
}

}  // namespace game
