/*
 * Arms a character with two one-shot handlers, one for before its next hit lands and one for
 * after, which change that hit and add effects around it. OnApplyEffect subscribes both and keeps
 * no state; each handler unsubscribes itself first, then asks Triggers whether conditions and
 * chance let it act. The early handler alone changes the hit, removes tags and shows the popup;
 * the late one adds effects, now with the real damage. The two counters belong to the effect, not
 * to a character, and must advance in step, as they seed the roll.
 */
#include "game/effects/kinds/HitModifierEffect.h"

#include "engine/core/Random.h"
#include "game/characters/GameCharacter.h"
#include "game/ui/hud/UIHitPopup.h"
#include "toolkit/pool/Pool.h"

namespace game {

using namespace engine;

namespace {

// Seeds of successive frames start this far apart: frame 7 at 7000, frame 8 at 8000, with the
// handler count added on top.
constexpr unsigned SeedsPerFrame = 1000;
/// Keeps the custom text above the hit's own number, which comes next.
constexpr int PopupSortingLead = 2;

/// A range this close to the whole of the hit points asks for nothing.
constexpr float WholeRangeTolerance = 1e-10f;

// The product becomes an integer first and the sum is made in double, so the addition cannot
// overflow an int. Value 10, factor 1.5 and addend 5 give 20; addend -30 gives -15, which is
// raised to 0.
int Modified(int value, float factor, int addend) {
    return std::max(0, ToInt(static_cast<double>(addend) + ToInt(factor * value)));
}

}  // namespace

void HitModifierEffect::Describe(Type<HitModifierEffect>& type) {
    using Self = HitModifierEffect;
    type.Base<GenericEffect>();
    type.Field("_triggerRate", &Self::_triggerRate).Between(0, 1);
    type.Field("_requireHPRange", &Self::_requireHPRange);
    type.Field("_requireFrontAttack", &Self::_requireFrontAttack);
    type.Field("_requireBackAttack", &Self::_requireBackAttack);
    type.Field("_requireKill", &Self::_requireKill);
    type.Field("_requireCritical", &Self::_requireCritical);
    type.Field("_requireTargetFatigue", &Self::_requireTargetFatigue);
    type.Field("_ignoreBoss", &Self::_ignoreBoss);
    type.Field("_requiredEffectTags", &Self::_requiredEffectTags);
    type.Field("_forbiddenEffectTags", &Self::_forbiddenEffectTags);
    type.Field("_modifierHitValueAdd", &Self::_modifierHitValueAdd);
    type.Field("_modifierHitValueMult", &Self::_modifierHitValueMult);
    type.Field("_modifierCriticalHitValueAdd", &Self::_modifierCriticalHitValueAdd);
    type.Field("_modifierCriticalHitValueMult", &Self::_modifierCriticalHitValueMult);
    type.Field("_modifierCriticalRateAdd", &Self::_modifierCriticalRateAdd);
    type.Field("_useHitElement", &Self::_useHitElement);
    type.Field("_modifierHitElement", &Self::_modifierHitElement);
    type.Field("_sourceEffects", &Self::_sourceEffects);
    type.Field("_targetEffects", &Self::_targetEffects);
    type.Field("_removedEffectTags", &Self::_removedEffectTags);
    type.Field("_displayDefaultPopup", &Self::_displayDefaultPopup);
    type.Field("_customPopup", &Self::_customPopup);
    type.Field("_customPopupText", &Self::_customPopupText);
    type.Field("_customPopupFontSize", &Self::_customPopupFontSize).Above(0);
    type.Field("_cameraShakeFX", &Self::_cameraShakeFX);
}

void HitModifierEffect::Validate(Reader& reader) const {
    GenericEffect::Validate(reader);
    ValidateEffects(_sourceEffects, "_sourceEffects", reader);
    ValidateEffects(_targetEffects, "_targetEffects", reader);
    if (_useHitElement) reader.Warning("_useHitElement changes nothing: a hit's element is fixed before its handlers");
}

EffectState* HitModifierEffect::OnApplyEffect(GameCharacter& target, GameCharacter*, EffectState*, float, Vec3, Vec3,
                                              bool) {
    target.PreHit.Add(this, &HitModifierEffect::OnPreHit);
    target.PostHit.Add(this, &HitModifierEffect::OnPostHit);
    // A second application would otherwise stack another cleanup handler, so the old one goes
    // first.
    target.Unregistered.RemoveAll(this);
    target.Unregistered.Add(this, &HitModifierEffect::DropHandlers);
    return nullptr;
}

/// Otherwise a hit that never came would fall on the next life of a pooled character.
void HitModifierEffect::DropHandlers(GameCharacter& carrier) {
    carrier.PreHit.RemoveAll(this);
    carrier.PostHit.RemoveAll(this);
    carrier.Unregistered.RemoveAll(this);
}

void HitModifierEffect::OnPreHit(GameCharacter& carrier, HitInfo& hit, Vec3 damagePosition, GameCharacter* source) {
    // Unsubscribing comes before any test, so a hit that fails the conditions uses up the effect
    // too.
    carrier.PreHit.Remove(this, &HitModifierEffect::OnPreHit);
    // Counted before any early return. If only passing hits were counted, the two counters would
    // drift apart and the handlers would roll differently.
    const unsigned count = _preHitCount++;
    // A kill is not known yet, so with _requireKill this handler does nothing: no changed hit, no
    // removed tags, no popup or camera shake.
    if (_requireKill || !Triggers(carrier, damagePosition, count)) return;

    Modify(hit);
    // Triggers has already read the tag mask, so a tag can be both required and used up here.
    carrier.RemoveAllStackEffect(_removedEffectTags.Mask());
    AddEffects(&carrier, _targetEffects, source, HitPhase::BeforeHit, 0, damagePosition);
    AddEffects(source, _sourceEffects, source, HitPhase::BeforeHit, 0, damagePosition);
    _cameraShakeFX.Play();
    if (_customPopup) ShowPopup(carrier, damagePosition);
}

void HitModifierEffect::OnPostHit(GameCharacter& carrier, const HitResult& result, Vec3 damagePosition,
                                  GameCharacter* source) {
    carrier.PostHit.Remove(this, &HitModifierEffect::OnPostHit);
    const unsigned count = _postHitCount++;
    if ((_requireKill && !carrier.ShouldBeDead()) || (_requireCritical && !result.IsCritical)) return;
    // The conditions are tested again on the character as it is now, so a hit-point range may give
    // another answer than before the hit.
    if (!Triggers(carrier, damagePosition, count)) return;

    AddEffects(&carrier, _targetEffects, source, HitPhase::AfterHit, result.Damage(), damagePosition);
    AddEffects(source, _sourceEffects, source, HitPhase::AfterHit, result.Damage(), damagePosition);
}

bool HitModifierEffect::Triggers(const GameCharacter& carrier, Vec3 damagePosition, unsigned handlerCount) const {
    // With 200 maximum hit points, a range of 0.25 to 0.5 allows 50 to 100, both ends included.
    const Vec2 allowedHP = _requireHPRange * static_cast<float>(carrier.Stats().ActualMaxHP());
    const bool isInHPRange = carrier.HP() >= RoundToInt(allowedHP.x) && carrier.HP() <= RoundToInt(allowedHP.y);
    // The tolerance is compared with a squared length, so it stands for a difference of about
    // 0.00001.
    if (SqrLength(_requireHPRange - Vec2(0, 1)) >= WholeRangeTolerance && !isInHPRange) return false;

    // Positive when the damage lies on the side the character faces, negative behind it. Exactly 0
    // passes neither test, and with both flags set only the front test is made.
    const float ahead = Dot(damagePosition - carrier.PositionCenter(), carrier.Direction());
    if (_requireFrontAttack ? ahead <= 0 : _requireBackAttack && ahead >= 0) return false;
    if (_requireTargetFatigue && !carrier.IsFatigued()) return false;
    if (_ignoreBoss && carrier.Stats().Rank == GameCharacterRank::Boss) return false;

    const std::uint32_t tags = carrier.GetEffectTagMask();
    if (!_requiredEffectTags.Match(tags, true) || _forbiddenEffectTags.Match(tags, false)) return false;

    // In frame 7, both handlers with count 3 seed 7003 and draw the same value. This holds only
    // while they run in the same frame.
    RandomGenerator roll(handlerCount + static_cast<unsigned>(Time::FrameCount()) * SeedsPerFrame);
    return roll.Value() < _triggerRate;
}

void HitModifierEffect::Modify(HitInfo& hit) const {
    hit.HitValue = Modified(hit.HitValue, _modifierHitValueMult, _modifierHitValueAdd);
    hit.CriticalHitValue = Modified(hit.CriticalHitValue, _modifierCriticalHitValueMult, _modifierCriticalHitValueAdd);
    // Only the lower end is held: 0.1 with -0.3 added becomes 0, while a sum above 1 stays as it
    // is.
    hit.CriticalHitRate = std::max(0.f, _modifierCriticalRateAdd + hit.CriticalHitRate);
    if (_useHitElement) hit.HitElement = _modifierHitElement;
    hit.DisplayHit = _displayDefaultPopup;
}

void HitModifierEffect::ShowPopup(GameCharacter& carrier, Vec3 damagePosition) const {
    // The caller has checked that _customPopup is set.
    UIHitPopup& popup = toolkit::Pool::Instance().Spawn(*_customPopup);
    popup.SetText(_customPopupText);
    popup.SetFontSize(static_cast<float>(_customPopupFontSize));
    popup.Display(carrier, Normalized(damagePosition - carrier.PositionCenter()), UIHitPopup::IDBlock, 1);
    popup.SetSortingOrder(popup.SortingOrder() + PopupSortingLead);
}

}  // namespace game
