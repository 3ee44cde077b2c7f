#pragma once

#include <set>

#include "engine/scene/Component.h"

namespace engine {
class BoxCollider;
class CapsuleCollider;
}  // namespace engine

namespace game {

class CharacterAreaHit;

/// Gives the area hits on its node the shape of a box with a capsule taken out: what lies outside a rounded corner.
/// It follows the characters' inner triggers, so the area hits need `_ignoreCharacterRadius`.
class OuterRoundedCornerTrigger : public engine::Component {
public:
    class BoxColliderListener;
    class CapsuleColliderListener;

    static void Describe(engine::Type<OuterRoundedCornerTrigger>& type);

    const engine::BoxCollider& Box() const { return *_boxCollider; }
    const engine::CapsuleCollider& Capsule() const { return *_capsuleCollider; }

private:
    void OnCreate() override;
    void OnBoxContact(engine::Collider& other, bool enters);
    void OnCapsuleContact(engine::Collider& other, bool enters);
    void Forward(engine::Collider& other, bool enters);

    engine::Ref<engine::CapsuleCollider> _capsuleCollider;
    engine::Ref<engine::BoxCollider> _boxCollider;

    std::set<engine::Ref<engine::Collider>> _capsuleEnteredCharacters;
    std::set<engine::Ref<engine::Collider>> _boxEnteredCharacters;
    std::vector<engine::Ref<CharacterAreaHit>> _characterAreaHits;
};

class OuterRoundedCornerTrigger::BoxColliderListener : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override { Trigger->OnBoxContact(other, true); }
    void OnTriggerExit(engine::Collider& other) override { Trigger->OnBoxContact(other, false); }

    engine::Ref<OuterRoundedCornerTrigger> Trigger;
};

class OuterRoundedCornerTrigger::CapsuleColliderListener : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override { Trigger->OnCapsuleContact(other, true); }
    void OnTriggerExit(engine::Collider& other) override { Trigger->OnCapsuleContact(other, false); }

    engine::Ref<OuterRoundedCornerTrigger> Trigger;
};

}  // namespace game
