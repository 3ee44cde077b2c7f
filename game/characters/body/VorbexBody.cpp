/*
 * Mounts gear on the rig and shows or hides the weapon after each frame, following the state of
 * CharacterAnimation. OnCreate records how the one-handed mount rests, and the first pass after
 * each enabling restores it.
 */
#include "game/characters/body/VorbexBody.h"

#include "engine/render/Renderer.h"
#include "game/characters/animation/CharacterAnimation.h"
#include "game/characters/body/VorbexOutfit.h"
#include "toolkit/ui/UIUtils.h"

namespace game {

using namespace engine;

void VorbexBody::Describe(Type<VorbexBody>& type) {
    type.Requires<CharacterAnimation>();
    type.Field("Gun1HOrigin", &VorbexBody::Gun1HOrigin).Required();
    type.Field("Gun2HOrigin", &VorbexBody::Gun2HOrigin).Required();
    type.Field("HornOrigin", &VorbexBody::HornOrigin).Required();
    type.Field("ElytraOrigin", &VorbexBody::ElytraOrigin).Required();
    type.Field("BodyRenderer", &VorbexBody::BodyRenderer);
    type.Field("EyelidsRenderer", &VorbexBody::EyelidsRenderer);
}

void VorbexBody::SetModel(const Node* model, Node& origin) {
    toolkit::UIUtils::DestroyChildren(origin);
    if (model) model->Instantiate({.Parent = &origin});
}

void VorbexBody::SetOutfit(const VorbexOutfit* outfit) {
    // The old outfit goes first and at once, so that the body carries a single VorbexOutfit, the
    // one that the next call has to find.
    if (VorbexOutfit* worn = GetComponent<VorbexOutfit>()) worn->Destroy();
    if (outfit) outfit->Instantiate(GetNode());
}

void VorbexBody::OnCreate() {
    // Switching the parent hides whatever hangs below it and leaves the mounts' own active flags
    // alone.
    _weaponHolder = Gun1HOrigin->Parent();
    _characterAnimation = GetComponent<CharacterAnimation>();
    _gun1HOriginStartPosition = Gun1HOrigin->LocalPosition();
    _gun1HOriginStartRotation = Gun1HOrigin->LocalRotation();
    _gun1HOriginStartScale = Gun1HOrigin->LocalScale();
}

void VorbexBody::OnAfterFrame() {
    // Only the flag counts here, not the pausers that are held on the head tracking.
    _weaponHolder->SetActive(_characterAnimation->IsAttacking() &&
                             !_characterAnimation->IsProceduralAnimationsPaused());
    // The menu's clips may have left the mount elsewhere.
    if (!std::exchange(_requireGun1HOriginReset, false)) return;
    // OnEnable merely asks for this, and the request is used up, so later frames leave the mount
    // to the clips.
    Gun1HOrigin->SetLocalPosition(_gun1HOriginStartPosition);
    Gun1HOrigin->SetLocalRotation(_gun1HOriginStartRotation);
    Gun1HOrigin->SetLocalScale(_gun1HOriginStartScale);
}

void VorbexBody::OnDisable() {
    // Nothing updates the holder while the component is disabled, so a weapon hidden between
    // attacks would stay hidden.
    if (_weaponHolder) _weaponHolder->SetActive(true);
}

}  // namespace game
