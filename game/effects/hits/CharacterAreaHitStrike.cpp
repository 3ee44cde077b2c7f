// One hit on one character: how hard, where, and what it uses up.

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/characters/GameCharacter.h"
#include "game/characters/presentation/GameCharacterFX.h"
#include "game/characters/stats/GameCharacterStats.h"
#include "game/effects/hits/CharacterAreaHit.h"
#include "game/effects/visuals/HitFX.h"
#include "game/run/Game.h"
#include "game/run/chapters/GameStage.h"
#include "game/ui/fx/GameFX.h"
#include "toolkit/physics/ConeCollider.h"
#include "toolkit/pool/Pool.h"

namespace game {

using namespace engine;

namespace {

constexpr float Tiny = 0.0001f;

// Recognizes a curve of exactly two keys, both within 0.0001 of 1, which lets
// GetHitMultiplierByDistance skip the search for a shape.
bool IsFlatAtOne(const Curve& curve) {
    return curve.Keys().size() == 2 &&
           std::ranges::all_of(curve.Keys(), [](const Curve::Key& key) { return std::abs(key.Value - 1) < Tiny; });
}

// The source's own factor comes first, then that of the current stage, and 1 when there is
// neither.
float PowerScaleFactor(GameCharacter* source) {
    if (source) return source->Stats().PSF;
    const GameStage* stage = Game::Instance().Stage();
    return stage ? stage->PSF() : 1;
}

}  // namespace

void CharacterAreaHit::ApplyHit(GameCharacter& character) {
    if (!CanAffect(&character)) return;
    // Taken before the hit, because an effect of the hit may move the character, and the visual
    // below still needs the point of impact.
    const Orientation orientation = Orient(character);
    bool isSpent = false;
    {
        const auto scope = character.StatsChanger();
        // The attack is computed before the base multiplier moves on, so the first hit uses the
        // starting value. From 1, with -0.2 per hit and a minimum of 0.5, the hits get 1, 0.8, 0.6
        // and 0.5.
        const game::HitInfo hit = GetModifiedAttackInfo(character);
        _currentHitMultiplierBase = UpdateHitMultiplierBase(_currentHitMultiplierBase);
        // A copy, since an effect of this very hit may be a bonus that edits the list.
        const std::vector<EffectInfo> effects = _effects;
        GameCharacter::ApplyHit(hit, character, SourceObject(), effects, orientation.Point, orientation.PushDirection);

        if (_maxHitCount > 0) isSpent = ++_currentHitCount == _maxHitCount;
        // Count and penetration are separate limits, and reaching either one spends the area. A
        // penetration of 100 at 40 per character goes to 60, 20 and -20, so the third hit is the
        // last.
        if (_penetration > 0) {
            _currentPenetration -= PenetrationPerCharacter;
            isSpent |= _currentPenetration <= 0;
        }
    }
    if (_hitFXPrefab) {
        toolkit::Pool::Instance()
            .Spawn(*_hitFXPrefab, orientation.Point, orientation.Rotation, &GameFX::Instance().GetNode())
            .StartFX(character, _source);
    }
    PostCharacterHit.Raise(*this, character);
    // Disabling comes last, so handlers of PostCharacterHit run before the area switches itself
    // off for being spent.
    if (isSpent) SetEnabled(false);
}

// Chooses the point of impact, the rotation of the visual and the push direction by mode. The two
// source modes need an InitialPosition. Without one they fall through and keep the character's
// center as the point.
CharacterAreaHit::Orientation CharacterAreaHit::Orient(GameCharacter& character) const {
    using enum HitOrientationMode;
    const Node& node = GetNode();
    const Vec3 center = character.PositionCenter();

    if ((_hitOrientationMode == SourcePosition || _hitOrientationMode == SourcePositionNoRotation) && InitialPosition) {
        const Vec3 toCharacter = center - *InitialPosition;
        // The point lies on the near side of the character: at a distance of 5 and a radius of
        // 0.5, it is 4.5 from the initial position.
        return {*InitialPosition + (Length(toCharacter) - character.Stats().Radius) * Normalized(toCharacter),
                _hitOrientationMode == SourcePosition ? LookRotation(toCharacter) : Quat(), node.Forward()};
    }

    Orientation result{.Point = center};
    if (_hitOrientationMode == ColliderPosition) {
        result.Point = node.Position();
        const Vec3 toCharacter = center - result.Point;
        // Closer than 0.01 there is no usable direction to the character, so the rotation is taken
        // from the reverse of its own facing.
        result.Rotation = LookRotation(SqrLength(toCharacter) < Tiny ? -character.Direction() : toCharacter);
    } else if (_hitOrientationMode == ColliderPositionNoRotation) {
        result.Point = node.Position();
    } else if (_hitOrientationMode == ColliderPositionForward) {
        result.Point = center - node.Forward();
        result.Rotation = LookRotation(node.Forward());
    }

    if (const BoxCollider* box = As<BoxCollider>(_collider)) {
        const Vec3 size = box->Size() * node.LocalScale();
        // A box pushes along one of its own axes, wherever the character stands: a scaled size of
        // 4 by 1 pushes along Right, 1 by 4 or a square along Forward.
        result.PushDirection = size.x > size.z ? node.Right() : node.Forward();
    } else {
        result.PushDirection = Normalized(center - result.Point);
    }
    return result;
}

HitInfo CharacterAreaHit::GetModifiedAttackInfo(GameCharacter& character) const {
    float multiplier =
        GetHitMultiplierByDistance(GetNode().Position(), character.PositionCenter()) * _currentHitMultiplierBase;
    // The hit weakens with the penetration already used: with 60 of 100 left it keeps 0.6 of its
    // multiplier.
    if (_penetration > 0) multiplier = multiplier * _currentPenetration / _penetration;
    const float scaledValue = _hitValuePSFRatio > 0 ? std::ceil(PowerScaleFactor(_source) * _hitValuePSFRatio) : 0;

    game::HitInfo hit;
    hit.HitElement = _hitElement;
    // With a factor of 1.5 and a ratio of 5, the scaled part is 7.5, rounded up to 8. Adding an
    // attack value of 10 at ratio 2 and a base of 2 gives 30, and a multiplier of 0.5 makes it 15.
    hit.HitValue = ToInt(multiplier * (scaledValue + _hitValueAttackPowerRatio * _hitInfo.HitValue + _hitValueBase));
    hit.CriticalHitValue = ToInt(multiplier * (_hitValueAttackPowerRatio * _hitInfo.CriticalHitValue));
    hit.CriticalHitRate = _hitElement == HitElement::Magic ? 0 : _hitInfo.CriticalHitRate;
    hit.Accuracy = 1;
    // The multiplier is clamped for the force alone, so one above 1 raises the hit value but not
    // the push.
    hit.ForceRate = Clamp01(multiplier) * (_forceBase + _hitInfo.ForceRate * _forceImpactRatio);
    hit.DisplayHit = true;
    return hit;
}

std::optional<float> CharacterAreaHit::ShapeExtent() const {
    // A cursor asks a template, which was never created.
    engine::Collider* shape = _collider ? _collider.Get() : GetComponentInChildren<engine::Collider>(Search::All);
    if (const auto* box = As<BoxCollider>(shape)) return std::max(box->Size().x, box->Size().z);
    if (const auto* sphere = As<SphereCollider>(shape)) return sphere->Radius();
    if (const auto* capsule = As<CapsuleCollider>(shape)) return capsule->Radius();
    if (const auto* cone = GetComponentInChildren<toolkit::ConeCollider>(Search::All)) return cone->Radius();
    return std::nullopt;
}

float CharacterAreaHit::GetHitMultiplierByDistance(Vec3 colliderPosition, Vec3 hitPosition) const {
    if (IsFlatAtOne(_hitMultiplierByDistance)) return 1;
    const std::optional<float> extent = ShapeExtent();
    if (!extent) return 1;
    // The curve runs over the share of the extent: a distance of 1 at an extent of 4 reads it at
    // 0.25.
    return _hitMultiplierByDistance.Evaluate(InverseLerp(0, *extent, Distance(hitPosition, colliderPosition)));
}

float CharacterAreaHit::UpdateHitMultiplierBase(float hitMultiplierBase) const {
    return std::max(_minHitMultiplier, hitMultiplierBase + _hitMultiplierAddPerHit);
}

void CharacterAreaHit::DefaultHighlightUpdate(Vec3 position, std::vector<Ref<GameCharacterFX>>& fxs) const {
    // Dead references go first, since the sort and the loop below dereference the rest.
    std::erase_if(fxs, [](const Ref<GameCharacterFX>& fx) { return !fx; });
    // Nearest first, because the position in the list stands for the order of hits. With a
    // _maxHitCount of 2, the third character and those after it get a highlight of 0.
    std::ranges::stable_sort(
        fxs, {}, [&](const Ref<GameCharacterFX>& fx) { return fx->GameCharacter()->DistanceTo(position, false); });
    float multiplier = 1;
    for (int i = 0; i < std::ssize(fxs); ++i) {
        GameCharacterFX& fx = *fxs[i];
        const bool isHit = _maxHitCount <= 0 || i < _maxHitCount;
        const float falloff = GetHitMultiplierByDistance(position, fx.GameCharacter()->PositionCenter());
        fx.SetHighlighting(isHit ? multiplier * falloff : 0);
        multiplier = UpdateHitMultiplierBase(multiplier);
    }
}

}  // namespace game
