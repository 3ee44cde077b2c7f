/*
 * Puts a piece of gear on a character's body, for a run as well as for display outside one.
 * ApplyOnModel chooses the body part by gear type and leaves weapons to Arm, which sets the gun,
 * its material and the animation that suits the place.
 */
#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"
#include "game/characters/animation/CharacterAnimation.h"
#include "game/characters/body/VorbexBody.h"
#include "game/characters/body/VorbexOutfit.h"
#include "game/run/Game.h"
#include "game/run/Layer.h"
#include "meta/catalogue/MetaData.h"
#include "meta/items/WeaponData.h"

namespace meta {

using namespace engine;
using namespace game;

namespace {

void Arm(VorbexBody& body, const WeaponData& weapon, Rarity rarity) {
    const bool isInRun = Game::HasInstance(), isTwoHanded = weapon.WieldType() == WieldType::TwoHanded;
    Node& origin = isTwoHanded ? *body.Gun2HOrigin : *body.Gun1HOrigin;
    // The origin this weapon doesn't use is given a null model, as a gun of the other wield type
    // may have been there.
    VorbexBody::SetModel(nullptr, isTwoHanded ? *body.Gun1HOrigin : *body.Gun2HOrigin);
    VorbexBody::SetModel(weapon.Model(), origin);
    // Comes after SetModel, so that the search covers the new gun's renderers.
    for (Renderer* renderer : origin.GetComponentsInChildren<Renderer>(Search::All)) {
        renderer->SetSharedMaterial(weapon.GetMaterial(rarity));
        if (!isInRun) renderer->GetNode().SetLayer(Layer::TransparentFX());
    }

    CharacterAnimation& animation = *Ref(body.GetComponent<CharacterAnimation>());
    // Outside a run both components are switched off, and the Animator plays a plain idle for one
    // or two hands instead.
    body.SetEnabled(isInRun);
    animation.SetEnabled(isInRun);
    if (isInRun) return animation.SetAnimationInfo(weapon.CharacterAnimation());

    Animator& animator = *Ref(body.GetComponent<Animator>());
    const MetaData& data = MetaData::Instance();
    animator.SetController(isTwoHanded ? data.VorbexIdle2HGun() : data.VorbexIdle1HGun());
    animator.Rebind();
}

}  // namespace

void Gear::ApplyOnModel(VorbexBody& body) const {
    const Node* model = Data()->Model();
    switch (Data()->Type()) {
        case GearType::Weapon:
            if (const auto* weapon = dynamic_cast<WeaponData*>(Data())) Arm(body, *weapon, _rarity);
            break;
        case GearType::Horn: body.SetHorns(model); break;
        case GearType::Elytra: body.SetElytra(model); break;
        // The model may be null, so it is tested before its component is asked for.
        case GearType::Outfit: body.SetOutfit(model ? model->GetComponent<VorbexOutfit>() : nullptr); break;
        case GearType::Accessory: break;
    }
}

}  // namespace meta
