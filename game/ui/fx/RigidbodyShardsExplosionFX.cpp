/*
 * Throws rigid shards outwards, lets them lie, fades them and returns the copy to the pool.
 * `OnCreate` prepares the copy once: it thins out the shards on weak devices, records where the
 * rest start, and gives them materials of their own. `PlayExplosion` then runs `Explode` for each
 * use, and `OnDisable` puts the shards back for the next one. Shards and start poses are matched
 * by index, so the three lists must stay the same length and order.
 */
#include "game/ui/fx/RigidbodyShardsExplosionFX.h"

#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/materials/Material.h"
#include "game/run/GameSettings.h"
#include "game/ui/fx/GameFX.h"

namespace game {

using namespace engine;

namespace {

constexpr int MinShards = 5;
constexpr float MaxEnlargement = 1.5f;
constexpr float MaxDepenetrationVelocity = 1;
constexpr float ExplosionHeight = 1;
constexpr float ExplosionRadius = 3;
constexpr float RestDuration = 3.5f;
constexpr float FadeDuration = 0.3f;

// The material settings that must change together when shards go from solid to see-through.
struct BlendSetup {
    float Mode, SrcBlend, DstBlend, ZWrite;
    int Queue;
};
constexpr BlendSetup Opaque{0, 1, 0, 1, RenderQueue::FromShader};
constexpr BlendSetup Fading{2, 5, 10, 0, RenderQueue::Transparent};
const std::vector<std::string> OpaqueKeywords;
const std::vector<std::string> FadeKeywords{"_ALPHABLEND_ON"};

bool IsLowQuality() {
    return GameSettings::Instance().GraphicsQuality() == GameSettings::GraphicsQualityType::Low;
}

}  // namespace

// Defined here, where `Material` is a complete type, because the `unique_ptr` members need that to
// destroy their materials.
RigidbodyShardsExplosionFX::RigidbodyShardsExplosionFX() = default;
RigidbodyShardsExplosionFX::~RigidbodyShardsExplosionFX() = default;

void RigidbodyShardsExplosionFX::Describe(Type<RigidbodyShardsExplosionFX>& type) {
    type.Field("_explosionForce", &RigidbodyShardsExplosionFX::_explosionForce);
    type.Field("_upwardModifier", &RigidbodyShardsExplosionFX::_upwardModifier);
}

void RigidbodyShardsExplosionFX::Validate(Reader& reader) const {
    if (std::ssize(GetComponentsInChildren<RigidBody>()) < MinShards) {
        reader.Error("fewer than 5 shards shrink on weak devices: add children with a RigidBody");
    }
}

void RigidbodyShardsExplosionFX::OnCreate() {
    for (RigidBody* shard : GetComponentsInChildren<RigidBody>()) _rigidbodies.push_back(shard);
    // Must run before the poses are recorded, or the lists would also hold poses of shards that
    // are gone.
    if (GameSettings::Instance().SpecLevel() <= GameSettings::SpecLevelType::Low) ThinOut();
    for (RigidBody* shard : _rigidbodies) {
        shard->SetMaxDepenetrationVelocity(MaxDepenetrationVelocity);
        _startPositions.push_back(shard->GetNode().LocalPosition());
        _startRotations.push_back(shard->GetNode().LocalRotation());
    }
    CopyMaterials();
}

void RigidbodyShardsExplosionFX::ThinOut() {
    const int count = static_cast<int>(_rigidbodies.size());
    // 12 shards become 6, and the enlargement of 2 is cut to 1.5. 7 become 5 at a scale of 1.4.
    // With 4, none is removed, and 4 / 5 scales them down to 0.8.
    const int kept = std::max(count / 2, MinShards);
    const float enlargement = std::min(static_cast<float>(count) / kept, MaxEnlargement);
    // Removes from the back, so the first shards in the list are the ones that stay.
    for (; std::ssize(_rigidbodies) > kept; _rigidbodies.pop_back()) _rigidbodies.back()->GetNode().DestroyNow();
    for (RigidBody* shard : _rigidbodies) shard->GetNode().SetLocalScale(shard->GetNode().LocalScale() * enlargement);
}

void RigidbodyShardsExplosionFX::CopyMaterials() {
    const GameFX& shared = GameFX::Instance();
    // Maps each source material to its one copy, so shards that shared a material still share one
    // afterwards. The pointers stay good while `_materials` grows, since the vector moves the
    // owners and not the materials.
    std::map<Ref<Material>, Material*> copies;
    for (MeshRenderer* renderer : GetComponentsInChildren<MeshRenderer>()) {
        Material* source = renderer->SharedMaterial();
        if (!source) continue;
        // A reference into the map: a new source starts as null, and the assignment below fills
        // its entry.
        Material*& copy = copies[source];
        if (!copy) {
            copy = _materials.emplace_back(source->Copy()).get();
            // The quality is read here once, so a later change of setting does not change the
            // shader of this copy.
            copy->SetShader(IsLowQuality() ? shared.MobileDiffuseShader() : shared.StandardShader());
        }
        renderer->SetSharedMaterial(copy);
    }
}

void RigidbodyShardsExplosionFX::OnDisable() {
    for (std::size_t i = 0; i < _rigidbodies.size(); ++i) {
        RigidBody& shard = *_rigidbodies[i];
        // Without this, a shard would carry the speed of the last explosion into the next use.
        shard.SetVelocity({});
        shard.GetNode().SetLocalPosition(_startPositions[i]);
        shard.GetNode().SetLocalRotation(_startRotations[i]);
    }
}

void RigidbodyShardsExplosionFX::PlayExplosion(Vec3 explosionPosition) {
    Node& node = GetNode();
    node.SetLocalPosition({});
    node.SetParent(&GameFX::Instance().GetNode());
    node.SetActive(true);
    StartRoutine(Explode(explosionPosition));
}

Routine RigidbodyShardsExplosionFX::Explode(Vec3 explosionPosition) {
    // The blast is placed at a fixed height of 1, whatever the height of the position passed in.
    const Vec3 origin(explosionPosition.x, ExplosionHeight, explosionPosition.z);
    for (RigidBody* shard : _rigidbodies)
        shard->AddExplosionPush(_explosionForce, origin, ExplosionRadius, _upwardModifier);
    // At every quality: the last explosion of this copy may have faded before the player lowered it.
    SetFading(false);
    SetAlpha(1);
    // Decided once per explosion, so a change of quality during the rest cannot stop halfway
    // between solid and fading.
    const bool fades = !IsLowQuality();
    co_await Seconds(RestDuration);

    // At low quality this keeps the shards solid, and the loop below merely waits out the same 0.3
    // seconds before they vanish.
    SetFading(fades);
    for (float timeLeft = FadeDuration; timeLeft > 0; timeLeft -= Time::Delta()) {
        // With 0.15 seconds left the opacity is 0.15 / 0.3 = 0.5. The loop ends before 0 is
        // written, and `Unspawn` takes away what is left.
        if (fades) SetAlpha(timeLeft / FadeDuration);
        co_await NextFrame();
    }
    Unspawn();
}

void RigidbodyShardsExplosionFX::SetFading(bool fading) {
    const BlendSetup& setup = fading ? Fading : Opaque;
    for (const std::unique_ptr<Material>& material : _materials) {
        material->SetFloat(PropertyId("_Mode"), setup.Mode);
        material->SetFloat(PropertyId("_SrcBlend"), setup.SrcBlend);
        material->SetFloat(PropertyId("_DstBlend"), setup.DstBlend);
        material->SetFloat(PropertyId("_ZWrite"), setup.ZWrite);
        // Passes a whole list each time, so going back to solid hands over an empty one.
        material->SetKeywords(fading ? FadeKeywords : OpaqueKeywords);
        material->SetQueue(setup.Queue);
    }
}

// Works on this copy's own materials, so other explosions and the source materials keep their
// opacity.
void RigidbodyShardsExplosionFX::SetAlpha(float alpha) {
    for (const std::unique_ptr<Material>& material : _materials)
        material->SetColor(material->GetColor().WithAlpha(alpha));
}

}  // namespace game
