#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Renderer;
}

namespace game {

class CharacterAnimation;
class VorbexOutfit;

/// The player's rig, onto which gear is mounted. While enabled it shows the weapon only during an attack.
class VorbexBody : public engine::Component {
public:
    static void Describe(engine::Type<VorbexBody>& type);

    /// Null only takes off what is there.
    void SetHorns(const engine::Node* model) { SetModel(model, *HornOrigin); }
    void SetElytra(const engine::Node* model) { SetModel(model, *ElytraOrigin); }
    void SetOutfit(const VorbexOutfit* outfit);
    /// Replaces every child of the origin by a copy of the model.
    static void SetModel(const engine::Node* model, engine::Node& origin);

    engine::Ref<engine::Node> Gun1HOrigin, Gun2HOrigin, HornOrigin, ElytraOrigin;
    engine::Ref<engine::Renderer> BodyRenderer, EyelidsRenderer;

private:
    void OnCreate() override;
    void OnEnable() override { _requireGun1HOriginReset = true; }
    void OnAfterFrame() override;
    void OnDisable() override;

    engine::Ref<engine::Node> _weaponHolder;
    engine::Ref<CharacterAnimation> _characterAnimation;
    engine::Vec3 _gun1HOriginStartPosition;
    engine::Quat _gun1HOriginStartRotation;
    engine::Vec3 _gun1HOriginStartScale;
    bool _requireGun1HOriginReset = false;
};

}  // namespace game
