/*
 * Shows the outcome of a hit as a pooled popup over its target. The static `Display` picks a
 * template and spawns it, `DisplayHelper` places it and sets its text, and `Show` starts the
 * animation. All popups share a map from target to its latest slot and start time, and a counter
 * that draws later popups over earlier ones. `OnUnspawn` clears a popup's own traces from both, so
 * each popup shown must also be unspawned.
 */
#include "game/ui/hud/UIHitPopup.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/text/Label.h"
#include "engine/core/Random.h"
#include "game/characters/GameCharacter.h"
#include "game/characters/presentation/GameCharacterFX.h"
#include "game/ui/GameUI.h"
#include "toolkit/extensions/Numbers.h"
#include "toolkit/pool/Pool.h"
#include "toolkit/visuals/motion/Billboard.h"

namespace game {

using namespace engine;

namespace {

// Six slots of 0.5 reach 2.5 below the first number; the seventh in a row starts at the top again.
constexpr int SlotCount = 6;
constexpr float SlotHeight = 0.5f;
/// A number that follows the last within this time takes the next slot.
constexpr float StackingTime = 0.5f;
constexpr float SidewaysScatter = 0.5f, DirectionScatter = 10;
constexpr float HostileLift = 0.6f;

// The text is only a view, so it must be handed to the label while the characters behind it still
// stand.
struct Look {
    std::string_view Text;
    float FontSize;
    int Animation;
};

// Resistance and healing are settled before the switch, so the damage sizes apply only to what is
// left. A critical hit enlarges the number, from 45 to 50 in the default case.
Look LookOf(const HitResult& hit) {
    using enum HitResultDetail;
    using toolkit::Int32Extender::ToStringNoAlloc;
    if (hit.Detail == EffectResisted) return {"Resisted", 40, UIHitPopup::IDSoft};
    if (hit.Regen() > 0) return {ToStringNoAlloc(hit.Regen()), 45, UIHitPopup::IDRegen};
    const std::string& damage = ToStringNoAlloc(hit.Damage());
    switch (hit.Detail) {
        case LowDamage: return {damage, hit.IsCritical ? 42.f : 38.f, UIHitPopup::IDDamage};
        case HighDamage: return {damage, hit.IsCritical ? 60.f : 55.f, UIHitPopup::IDDamage};
        case Blocked: return {damage, 38, UIHitPopup::IDBlock};
        case Missed: return {"Miss", 45, UIHitPopup::IDSoft};
        default: return {damage, hit.IsCritical ? 50.f : 45.f, UIHitPopup::IDDamage};
    }
}

// The order decides the colour: healing and misses come before the question of whose side the
// target is on. A critical hit on a target that is not hostile therefore still gets the red
// template, and only its size tells.
UIHitPopup* TemplateFor(const GameCharacter& target, const HitResult& hit) {
    const GameUI& ui = GameUI::Instance();
    if (hit.Regen() > 0) return ui.HitPopupGreenPrefab();
    if (hit.Detail == HitResultDetail::Missed) return ui.HitPopupBluePrefab();
    if (!target.IsHostileToPlayer()) return ui.HitPopupRedPrefab();
    return hit.IsCritical ? ui.HitPopupCriticalHitPrefab() : ui.HitPopupPrefab();
}

// For a hostile target of height 2 this is 1 + 0.6 = 1.6 above `PositionCenter()`.
Vec3 PlaceOver(GameCharacter& target) {
    const float lift = target.IsHostileToPlayer() ? HostileLift : 0;
    return target.PositionCenter() + Up * (GameCharacterFX::From(&target)->Height() / 2 + lift);
}

}  // namespace

void UIHitPopup::Describe(Type<UIHitPopup>& type) {
    type.Base<PoolItem>();
    type.Field("_text", &UIHitPopup::_text).Required();
    type.Field("_canvas", &UIHitPopup::_canvas).Required();
    type.Field("_animator", &UIHitPopup::_animator).Required();
    type.Method("Unspawn", &UIHitPopup::Unspawn);
}

void UIHitPopup::Validate(Reader& reader) const {
    if (!GetNode().IsActiveSelf()) reader.Error("the pool never activates a hit popup; store it active");
    if (_animator) _animator->Require(reader, {"Damage", "Soft", "Block", "Regen"});
    if (_canvas && !(_canvas->GetComponent<CanvasGroup>() && _canvas->GetComponent<toolkit::Billboard>())) {
        reader.Error("its canvas needs a CanvasGroup and a Billboard on the same node");
    }
}

void UIHitPopup::OnCreate() {
    _canvasGroup = _canvas->GetComponent<CanvasGroup>();
    _billboard = _canvas->GetComponent<toolkit::Billboard>();
    if (GameUI::HasInstance()) GetNode().SetParent(GameUI::Instance().WorldspaceTransform());
}

void UIHitPopup::ResetStacking() {
    CurrentlyActivePopups.clear();
    _sortingOrder = SortingOrderBase;
}

void UIHitPopup::Display(GameCharacter& target, Vec3 direction, const HitResult& hitResult) {
    toolkit::Pool::Instance().Spawn(*TemplateFor(target, hitResult)).DisplayHelper(target, direction, hitResult);
}

// The direction is not used, and the popup takes no slot, so it neither pushes other numbers down
// nor is pushed by them.
void UIHitPopup::Display(GameCharacter& target, Vec3, int animationHash, float animationSpeed) {
    GetNode().SetPosition(PlaceOver(target));
    Show(animationHash, animationSpeed);
}

void UIHitPopup::DisplayHelper(GameCharacter& target, Vec3 direction, const HitResult& hitResult) {
    Vec3 position = PlaceOver(target);
    // Only a hit with a value takes a slot; a miss worth 0 stays at the top and leaves the stack
    // as it is.
    if (hitResult.Value > 0) position.y -= SlotHeight * static_cast<float>(StackOn(target));
    if (hitResult.Damage() > 0) position.x += DressingRandom().Range(-SidewaysScatter, SidewaysScatter);
    GetNode().SetPosition(position);
    GetNode().SetForward(Euler(0, DressingRandom().Range(-DirectionScatter, DirectionScatter), 0) * -direction);

    const Look look = LookOf(hitResult);
    SetText(look.Text);
    SetFontSize(look.FontSize);
    Show(look.Animation, 1);
}

// Each number is timed against the one before it, not the first. Hits at 1.0, 1.3 and 1.6 seconds
// take slots 0, 1 and 2; one at 2.2 comes 0.6 later and returns to slot 0.
int UIHitPopup::StackOn(const GameCharacter& target) {
    _targetID = target.GetInstanceID();
    _startTime = Time::Now();
    const auto [entry, isFirst] = CurrentlyActivePopups.try_emplace(_targetID);
    Stack& stack = entry->second;
    // A new entry has start time 0, so without `isFirst` a first popup at 0.2 seconds would pass
    // for a follower.
    const bool follows = !isFirst && _startTime - stack.StartTime < StackingTime;
    stack = {follows ? (stack.Slot + 1) % SlotCount : 0, _startTime};
    return stack.Slot;
}

void UIHitPopup::Show(int animationHash, float animationSpeed) {
    // In a fight that never lets up the counter is never reset, and it must stay below the input blockers.
    SetSortingOrder(std::min(_sortingOrder++, Canvas::TopOrder - 1));
    SetEnabled(true);
    _animator->Speed = animationSpeed;
    _animator->Play(animationHash);
}

// The node stays active in the pool, so hiding means zero alpha and a halted animator and
// billboard. Showing leaves the alpha as it is.
void UIHitPopup::SetEnabled(bool value) {
    _animator->SetEnabled(value);
    _billboard->SetEnabled(value);
    if (!value) _canvasGroup->SetAlpha(0);
}

void UIHitPopup::OnUnspawn() {
    SetEnabled(false);
    const auto entry = CurrentlyActivePopups.find(_targetID);
    // The entry belongs to the latest popup on the target. If one started at 1.0 and another at
    // 1.3, the first finds 1.3 here and leaves the entry alone, so the stack goes on.
    if (entry == CurrentlyActivePopups.end() || entry->second.StartTime != _startTime) return;
    CurrentlyActivePopups.erase(entry);
    _targetID = 0;
    _startTime = -Infinity;
    // The counter may start over only when no target has an entry left, or new numbers would be
    // drawn under those still showing.
    if (CurrentlyActivePopups.empty()) _sortingOrder = SortingOrderBase;
}

int UIHitPopup::SortingOrder() const {
    return _canvas->SortingOrder();
}

void UIHitPopup::SetSortingOrder(int order) {
    _canvas->SetSortingOrder(order);
}

std::string UIHitPopup::Text() const {
    return _text->Text();
}

void UIHitPopup::SetText(std::string_view text) {
    _text->SetText(text);
}

float UIHitPopup::FontSize() const {
    return _text->FontSize();
}

void UIHitPopup::SetFontSize(float size) {
    _text->SetFontSize(size);
}

}  // namespace game
