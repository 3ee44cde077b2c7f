/*
 * Drives one pooled visual through its life. OnCreate collects the parts and decides whether the
 * visual ends by itself; OnEnable then either starts the routine that waits for that end or sets
 * the systems looping. StartFX ties the visual to a target, OnAfterFrame keeps it there if it
 * follows, and StopFX lets the particles die out before the copy is given back. OnDisable undoes
 * what StartFX did to the target and the variants.
 */
#include "game/effects/visuals/HitFX.h"

#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "game/characters/GameCharacter.h"
#include "game/characters/presentation/GameCharacterFX.h"

namespace game {

using namespace engine;
using Reach = ParticleSystem::Reach;

namespace {

/// How much of the scale coefficient a target of that size gets.
float SizeWeight(GameCharacterSize size) {
    switch (size) {
        case GameCharacterSize::Small: return 0;
        case GameCharacterSize::Medium: return 0.33f;
        case GameCharacterSize::Large: return 0.66f;
        default: return 1;
    }
}

}  // namespace

void HitFX::Describe(Type<HitFX>& type) {
    type.Field("_visibleInStealth", &HitFX::_visibleInStealth);
    type.Field("_followCharacter", &HitFX::_followCharacter);
    type.Field("_alignParticleRotation", &HitFX::_alignParticleRotation);
    type.Field("_position", &HitFX::_position);
    type.Field("_scaleCoefficient", &HitFX::_scaleCoefficient).Above(0);
    type.Field("_instantFadeOut", &HitFX::_instantFadeOut);
    type.Field("_materialOverride", &HitFX::_materialOverride);
    type.Field("_discernTeam", &HitFX::_discernTeam);
    type.Field("_allyFX", &HitFX::_allyFX);
    type.Field("_enemyFX", &HitFX::_enemyFX);
}

void HitFX::Validate(Reader& reader) const {
    if (!_discernTeam) return;
    if (!_allyFX || !_enemyFX || _allyFX->IsActiveSelf() || _enemyFX->IsActiveSelf()) {
        reader.Error("_discernTeam needs both _allyFX and _enemyFX, each an inactive child");
    } else if (!GetComponentInChildren<ParticleSystem>()) {
        reader.Error("_discernTeam needs a particle system outside the two variants, which times the visual");
    }
}

void HitFX::ValidateOneShot(const HitFX* visual, std::string_view field, Reader& reader) {
    if (!visual || visual->EndsByItself()) return;
    reader.Error(
        fmt::format("nothing stops {}: its first particle system, or without one its sound, must not loop", field));
}

bool HitFX::EndsByItself() const {
    // The particles decide: waiting for a looping system to die, behind a sound that plays once, would never end.
    if (const auto* particles = GetComponentInChildren<ParticleSystem>()) return !particles->Loop;
    const auto* sound = GetComponent<AudioSource>();
    return sound && !sound->Loop();
}

void HitFX::OnCreate() {
    _audioSource = GetComponent<AudioSource>();
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>()) _particleSystems.push_back(system);
    for (Renderer* renderer : GetComponentsInChildren<Renderer>()) _renderers.push_back(renderer);
    // Decided once, before anything changes the systems: RunStop clears Loop, so asking again
    // later would give another answer.
    _autoUnspawn = EndsByItself();
    if (auto* own = GetComponent<ParticleSystem>()) own->Stopped.Add(this, &HitFX::Unspawn);
}

void HitFX::OnEnable() {
    _isStopping = false;
    if (_autoUnspawn) {
        StartRoutine(RunUntilEnd(), Phase::Slow);
        return;
    }
    // A reused copy comes back with Loop cleared by RunStop, and perhaps with Emitting cleared by
    // a hidden target.
    for (ParticleSystem* system : _particleSystems) system->Emitting = system->Loop = true;
}

void HitFX::OnDisable() {
    if (_discernTeam) {
        for (Node* variant : {_allyFX.Get(), _enemyFX.Get()}) {
            if (variant) variant->SetActive(false);
        }
    }
    // Must come before _targetFX is cleared, or the override would stay on the character.
    if (_targetFX && !_materialOverride.IsEmpty()) _targetFX->RemoveMaterialOverride(_materialOverride);
    _source = _target = nullptr;
    _targetFX = nullptr;
}

void HitFX::StartFX(GameCharacter& target, GameCharacter* source) {
    // Kept for the Position mode, which holds this rotation while it follows.
    _startRotation = GetNode().Rotation();
    _source = source;
    _target = target;
    _targetFX = GameCharacterFX::From(&target);
    if (_discernTeam) (target.IsHostileToPlayer() ? _enemyFX : _allyFX)->SetActive(true);
    // With None the node stays where it was put before this call.
    if (_followCharacter != FollowCharacter::None) Place();
    // With a coefficient of 2, a small target gets scale 1, a medium one 1.33, a large one 1.66
    // and any bigger one 2.
    GetNode().SetLocalScale(Vec3(Lerp(1.f, _scaleCoefficient, SizeWeight(target.Stats().AgentRadiusType()))));
    if (_alignParticleRotation && !_particleSystems.empty()) {
        _particleSystems.front()->Rotation = YawOf(target.Direction());
    }
    if (!_materialOverride.IsEmpty()) _targetFX->AddMaterialOverride(_materialOverride);
}

void HitFX::Place() {
    GetNode().SetPosition(_targetFX->GetPosition(_position));
    if (_followCharacter == FollowCharacter::SpawnPositionAndRotation ||
        _followCharacter == FollowCharacter::PositionAndRotation) {
        GetNode().SetRotation(_target->Rotation());
    }
}

void HitFX::OnAfterFrame() {
    // Relies on the order of the enum: None and the two Spawn modes come before Position, and are
    // not moved again after StartFX.
    if (_followCharacter < FollowCharacter::Position || !_target || !_targetFX) return;
    if (_followCharacter == FollowCharacter::Position) GetNode().SetRotation(_startRotation);
    Place();
    if (_visibleInStealth) return;
    const bool isSeen = _target->IsSeenByPlayer();
    for (Renderer* renderer : _renderers) renderer->SetEnabled(isSeen);
    // The renderers hide what is already in the air; this keeps new particles from being emitted
    // meanwhile.
    for (ParticleSystem* system : _particleSystems) system->Emitting = isSeen;
}

void HitFX::StopFX() {
    if (_audioSource) _audioSource->Stop();
    if (_instantFadeOut) return Unspawn();
    // A visual that ends by itself is left to its own routine. For the others the exchange lets
    // only the first call start RunStop, until OnEnable resets the flag.
    if (_autoUnspawn || std::exchange(_isStopping, true)) return;
    StartRoutine(RunStop(), Phase::Slow);
}

// Waits for the first particle system and then for the sound. A looping sound is passed over,
// since waiting for it would keep the visual forever.
Routine HitFX::RunUntilEnd() {
    // The particles and the sound start in their own enable hooks, which may come after this one.
    co_await NextFrame();
    while (!_particleSystems.empty() && _particleSystems.front()->IsAlive(Reach::Self)) co_await NextFrame();
    while (_audioSource && !_audioSource->Loop() && _audioSource->IsPlaying()) co_await NextFrame();
    IsOriginal() ? GetNode().SetActive(false) : Unspawn();
}

Routine HitFX::RunStop() {
    // Detached first, so the dying particles neither move nor vanish with the former parent.
    GetNode().SetParent(nullptr);
    for (ParticleSystem* system : _particleSystems) {
        // Without a loop no new cycle begins, so the wait below can come to an end.
        system->Loop = false;
        system->Stop(Reach::Self);
    }
    while (!_particleSystems.empty() && _particleSystems.front()->IsAlive()) co_await NextFrame();
    Unspawn();
}

}  // namespace game
