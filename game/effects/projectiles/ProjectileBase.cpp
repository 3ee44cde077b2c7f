/*
 * Keeps the state that projectiles of every kind share and passes it on to the area hits in the
 * node tree, which store the source and the hit data. Setters write to all area hits while getters
 * read the first, so the two agree as long as changes go through these methods. Hit records are
 * matched to area hits by their place in one cached list, so its order must not change during a
 * life. The aim and parent queries fall back from a character or parent projectile to a stored
 * position or the node itself.
 */
#include "game/effects/projectiles/ProjectileBase.h"

#include "game/characters/GameCharacter.h"
#include "game/effects/hits/CharacterAreaHit.h"
#include "game/effects/visuals/HitFX.h"
#include "game/effects/visuals/ProjectileBaseFX.h"

namespace game {

using namespace engine;

void ProjectileBase::Describe(Type<ProjectileBase>& type) {
    using Self = ProjectileBase;
    type.Field("_preProjectileFXPrefab", &Self::_preProjectileFXPrefab);
    type.Field("_projectileFXPrefab", &Self::_projectileFXPrefab);
    type.Field("_prematureFXPrefab", &Self::_prematureFXPrefab);
    type.Field("_fadeOutFXPrefab", &Self::_fadeOutFXPrefab);
    type.Field("_keepMovingDuringFadeOut", &Self::_keepMovingDuringFadeOut);
    type.Field("PreProjectileDuration", &Self::PreProjectileDuration).AtLeast(0);
    type.Field("WarmUpDuration", &Self::WarmUpDuration).AtLeast(0);
    type.Field("FadeOutOnSourceDeath", &Self::FadeOutOnSourceDeath);
    type.Field("FadeOutOnSourceInterruption", &Self::FadeOutOnSourceInterruption);
}

void ProjectileBase::Validate(Reader& reader) const {
    if (GetNode().IsActiveSelf()) reader.Error("a projectile template must be inactive: set \"active\" to false");
    // The source is stored on the area hits. Without one, SetSource has nowhere to write, Source
    // stays null and OnEnable does not start the fade-in.
    if (!GetComponent<game::CharacterAreaHit>()) {
        reader.Error("a projectile needs a CharacterAreaHit on its own node, or it never starts");
    }
    // RunFadeIn switches the area hits on after the warm-up; one that starts enabled would be on
    // before the movement begins.
    for (const game::CharacterAreaHit* area : GetComponentsInChildren<game::CharacterAreaHit>(Search::All)) {
        if (area->IsEnabled()) reader.Error("a projectile's area hits must start off: set \"enabled\" to false");
    }
    for (const ProjectileBaseFX* visual : {_preProjectileFXPrefab.Get(), _projectileFXPrefab.Get()}) {
        if (visual && visual->IsEnabled()) {
            reader.Error("a projectile's visual component must start off: set \"enabled\" to false");
        }
    }
    // RunFadeIn shows this visual only inside its branch for a positive duration, so with 0 the
    // prefab would be adopted but never enabled.
    if (_preProjectileFXPrefab && !(PreProjectileDuration > 0)) {
        reader.Error("_preProjectileFXPrefab never shows without a PreProjectileDuration");
    }
    if (_projectileFXPrefab && _projectileFXPrefab->IsThrown()) {
        reader.Error("a throw arc only works on the _preProjectileFXPrefab");
    }
    HitFX::ValidateOneShot(_prematureFXPrefab, "_prematureFXPrefab", reader);
    HitFX::ValidateOneShot(_fadeOutFXPrefab, "_fadeOutFXPrefab", reader);
}

float ProjectileBase::EvaluateReachTargetTime(Vec3, Vec3) const {
    // Both positions are ignored and no travel time is added: with a PreProjectileDuration of 0.5
    // the answer is 0.5 at any distance. A kind that needs travel time must override this.
    return PreProjectileDuration;
}

const std::vector<Ref<CharacterAreaHit>>& ProjectileBase::CharacterAreaHits() const {
    // The tree is searched on first use and the result is kept, so area hits added later are not
    // noticed. An empty result is not remembered and is searched for again on the next call.
    if (_characterAreaHits.empty()) {
        const auto found = GetComponentsInChildren<game::CharacterAreaHit>(Search::All);
        _characterAreaHits.assign(found.begin(), found.end());
    }
    return _characterAreaHits;
}

CharacterAreaHit* ProjectileBase::CharacterAreaHit() const {
    return CharacterAreaHits().empty() ? nullptr : CharacterAreaHits().front().Get();
}

GameCharacter* ProjectileBase::Source() const {
    const game::CharacterAreaHit* area = CharacterAreaHit();
    return area ? area->Source() : nullptr;
}

void ProjectileBase::SetSource(GameCharacter* source) {
    for (game::CharacterAreaHit* area : CharacterAreaHits()) area->SetSource(source);
}

HitInfo ProjectileBase::HitInfo() const {
    const game::CharacterAreaHit* area = CharacterAreaHit();
    return area ? area->HitInfo() : game::HitInfo();
}

void ProjectileBase::SetHitInfo(const game::HitInfo& hitInfo) {
    for (game::CharacterAreaHit* area : CharacterAreaHits()) area->SetHitInfo(hitInfo);
}

void ProjectileBase::DisableAreaHits() {
    for (const Ref<game::CharacterAreaHit>& area : CharacterAreaHits()) {
        if (area) area->SetEnabled(false);
    }
}

Vec3 ProjectileBase::AimPosition() const {
    return TargetCharacter ? TargetCharacter->PositionCenter() : _targetPosition;
}

void ProjectileBase::UpdateTarget(GameCharacter* targetCharacter, Vec3 targetPosition) {
    // Both values are replaced together, but AimPosition reads the position only while there is no
    // target character, so callers that pass a character may leave the position empty.
    TargetCharacter = targetCharacter;
    _targetPosition = targetPosition;
}

Vec3 ProjectileBase::ParentPosition() const {
    if (ParentProjectile) return ParentProjectile->GetNode().Position();
    return Source() ? Source()->PositionCenter() : GetNode().Position();
}

Vec3 ProjectileBase::ParentDirection() const {
    if (ParentProjectile) return ParentProjectile->GetNode().Forward();
    return Source() ? Source()->Direction() : GetNode().Forward();
}

Vec3 ProjectileBase::SourcePosition() const {
    return Source() ? Source()->PositionCenter() : Vec3();
}

void ProjectileBase::Advance(float distance) {
    Node& node = GetNode();
    // Position and rotation are both taken in the parent's space, so the step follows the node's
    // own forward direction whatever the parent's rotation.
    node.SetLocalPosition(node.LocalPosition() + node.LocalRotation() * Forward * distance);
}

// Three cases: an empty list collects the area hits' own records, one record is shared by all area
// hits, and a longer list is matched by index. With three area hits, a list of three gives area 2
// record 2, while a list of one gives all of them record 0. A list of two would make at() throw
// for the third.
void ProjectileBase::AssignGroupHits(const GroupHitList& groupHits) {
    const auto& areas = CharacterAreaHits();
    GroupHits = groupHits;
    for (std::size_t k = 0; k < areas.size(); ++k) {
        areas[k]->ResetBookkeeping();
        if (groupHits.empty()) {
            GroupHits.push_back(areas[k]->GroupHit());
        } else {
            areas[k]->SetGroupHit(groupHits.at(groupHits.size() == 1 ? 0 : k));
        }
    }
}

void ProjectileBase::ResetGroupHit(GameCharacter* latestCharacterHit) {
    for (std::size_t k = 0; k < GroupHits.size(); ++k) {
        // A record shared by a volley is the same object in its other projectiles, so clearing it
        // here resets their counts too.
        GroupHits[k]->Clear();
        CharacterAreaHits().at(k)->IgnoredCharacter = latestCharacterHit;
    }
}

bool ProjectileBase::HasReachedMaxHitOn(const GameCharacter& character) const {
    // Without area hits the answer is true, because all_of holds for an empty list.
    return std::ranges::all_of(CharacterAreaHits(),
                               [&](const auto& area) { return area->IsMaxHitReachedOnCharacter(character); });
}

void ProjectileBase::SetUniqueTarget() {
    // The target is copied as it is now; a later UpdateTarget does not change the restriction
    // until this is called again.
    for (game::CharacterAreaHit* area : CharacterAreaHits()) area->UniqueTargetCharacter = TargetCharacter;
}

}  // namespace game
