/*
 * Fades a projectile's look in when the component is enabled and out when it is disabled, through
 * one routine whose handle the projectile can wait for. OnCreate collects the parts and records
 * their full alpha, width and intensity, which the fades later scale. Looks with a sprite or a
 * looping system go through a timed ramp; the rest just play and die out. A thrown look also moves
 * itself along an arc each frame, timed from SetProjectile.
 */
#include "game/effects/visuals/ProjectileFX.h"

#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/characters/GameCharacter.h"
#include "game/characters/presentation/GameCharacterFX.h"
#include "game/effects/projectiles/ProjectileBase.h"
#include "game/run/map/Map.h"
#include "toolkit/pool/Pool.h"
#include "toolkit/visuals/ColorOverTime.h"

namespace game {

using namespace engine;
using Reach = ParticleSystem::Reach;

namespace {

constexpr float LiftedHeight = 1;
/// A thrown thing this high casts no shadow.
constexpr float ShadowFadeHeight = 5;
constexpr float TrailFadeShare = 0.5f;

template <class T>
std::vector<Ref<T>> AllBelow(const Component& root) {
    const std::vector<T*> found = root.GetComponentsInChildren<T>(Search::All);
    return {found.begin(), found.end()};
}

void SetHeight(Node& node, float height) {
    node.SetPosition({node.Position().x, height, node.Position().z});
}

}  // namespace

void ProjectileFX::Describe(Type<ProjectileFX>& type) {
    using Self = ProjectileFX;
    type.Field("_fadeInDuration", &Self::_fadeInDuration);
    type.Field("_fadeOutDuration", &Self::_fadeOutDuration);
    type.Field("_particleSystemsToClearOnFade", &Self::_particleSystemsToClearOnFade);
    type.Field("_darkenIntensity", &Self::_darkenIntensity).Between(0, 1);
    type.Field("_shotHeight", &Self::_shotHeight);
    type.Field("_throwHeight", &Self::_throwHeight);
    type.Field("_throwStartPosition", &Self::_throwStartPosition);
    type.Field("_throwEndHeight", &Self::_throwEndHeight);
    type.Field("_shadowRenderer", &Self::_shadowRenderer);
    type.Field("_cameraShakeFX", &Self::_cameraShakeFX);
}

void ProjectileFX::Validate(Reader& reader) const {
    if (_darkenIntensity > 0 && !GetComponent<Renderer>()) {
        reader.Error("_darkenIntensity acts while a renderer on this very node is on screen: add one");
    }
}

void ProjectileFX::OnCreate() {
    Renderer::WatchVisibility(GetNode());
    _audioSource = GetComponent<AudioSource>();
    _spriteRenderers = AllBelow<SpriteRenderer>(*this);
    _colorOverTimes = AllBelow<toolkit::ColorOverTime>(*this);
    _light = GetComponentInChildren<Light>(Search::All);
    _trailRenderer = GetComponentInChildren<TrailRenderer>(Search::All);
    _meshRenderer = GetComponentInChildren<MeshRenderer>(Search::All);
    if (_light) _lightIntensity = _light->Intensity();
    SetUpParticles();

    for (SpriteRenderer* sprite : _spriteRenderers) {
        _spriteRendererAlphas.push_back(sprite->GetColor().a);
        sprite->SetAlpha(0);
        _isLooping = true;
    }
    for (Node* child : GetNode().Children()) {
        const bool isShadow = _shadowRenderer && &_shadowRenderer->GetNode() == child;
        // The lift is the same for any _shotHeight from 0 up. The shadow is left out so that it
        // stays on the ground.
        if (_shotHeight >= 0 && !isShadow) SetHeight(*child, LiftedHeight);
    }
    if (_trailRenderer) {
        _trailOriginalWidth = _trailRenderer->Width;
        _trailStartAlpha = _trailRenderer->StartColor.a;
        _trailEndAlpha = _trailRenderer->EndColor.a;
    }
}

void ProjectileFX::SetUpParticles() {
    RefreshSetup();
    // Goes backwards, so erasing an entry does not shift those still to be visited. The walk ends
    // at the first looping system it meets; until then, systems that play once and are listed for
    // clearing are dropped from the list.
    for (auto i = std::ssize(_particleSystems) - 1; i >= 0 && !_isLooping; --i) {
        _isLooping = _particleSystems[i]->Loop;
        if (!_isLooping && std::ranges::count(_particleSystemsToClearOnFade, _particleSystems[i]) > 0) {
            _particleSystems.erase(_particleSystems.begin() + i);
        }
    }
    for (int i = 0; i < std::ssize(_particleSystems); ++i) {
        ParticleSystem& system = *_particleSystems[i];
        // The loop is taken away and its index noted, for SwitchParticles to give back at the
        // fade-in. The indexes are taken only now, since the erasing above would shift them.
        if (std::exchange(system.Loop, false)) _particleSystemLoopingIndexes.insert(i);
        // Where a system loops, all stay silent until RunRamp switches them on. Where none does,
        // they may emit at once.
        system.Emitting = !_isLooping;
    }
}

void ProjectileFX::RefreshSetup() {
    _particleSystems = AllBelow<ParticleSystem>(*this);
}

void ProjectileFX::SetProjectile(ProjectileBase& projectile) {
    _projectile = projectile;
    _startTime = Time::Now();
}

void ProjectileFX::OnEnable() {
    // Only a throw arc has work after the frame: plain shots stay off that list.
    SetWantsAfterFrame(IsThrown());
    // ThrowStart reads the projectile, so SetProjectile has to come before the enabling for a
    // throw to begin in the right place.
    if (IsThrown() && _projectile) GetNode().SetPosition(_startPosition = ThrowStart());
    StartFade(true);
    // Filling the pool also enables copies, and these must not shake the camera.
    if (!toolkit::Pool::HasInstance() || !toolkit::Pool::Instance().IsPreloading()) _cameraShakeFX.Play();
    // Minus infinity means unset. A time from SetProjectile is kept, so the arc also counts what
    // passed between that call and this one.
    if (_startTime == -Infinity) _startTime = Time::Now();
    if (!_trailRenderer) return;
    _trailRenderer->Clear();
    // Starts from the recorded width, so the scale does not pile up over several lives: 0.2 at a
    // world scale of 1.5 gives 0.3 each time.
    _trailRenderer->Width = _trailRenderer->GetNode().WorldScale().x * _trailOriginalWidth;
    // The last life's trail fade may have been cut short.
    SetTrailAlpha(1);
}

void ProjectileFX::OnDisable() {
    // A fade-out makes sense only when this component alone is switched off; with the node
    // inactive or destroyed there is nothing left to show it.
    if (!GetNode().IsActiveInHierarchy() || IsDestroyed()) return;
    StartFade(false);
    _startTime = -Infinity;
}

Vec3 ProjectileFX::ThrowStart() const {
    GameCharacter* source = _projectile->Source();
    // A projectile born from another one, or without a source, is thrown from the parent position
    // instead of from a character.
    if (_projectile->ParentProjectile || !source) return _projectile->ParentPosition();
    const GameCharacterFX& look = *GameCharacterFX::From(source);
    if (_throwStartPosition == FXPosition::Head) return look.GetPosition(FXPosition::Head);
    return source->PositionFront() + Up * look.GetHeight(_throwStartPosition);
}

void ProjectileFX::OnAfterFrame() {
    // The duration is divided by below, so zero has to be turned away here.
    if (!IsThrown() || !_projectile || !(_projectile->PreProjectileDuration > 0)) return;
    const float t = (Time::Now() - _startTime) / _projectile->PreProjectileDuration;
    const Vec3 landing = _projectile->GetNode().Position();
    // A parabola that is 0 at both ends and reaches _throwHeight halfway: for a height of 3, t =
    // 0.25 gives 2.25 and t = 0.5 gives 3.
    const float height = 4 * _throwHeight * t * (1 - t);
    GetNode().SetPosition(Lerp(_startPosition, Vec3(landing.x, _throwEndHeight, landing.z), t) + Up * height);
    if (!_shadowRenderer) return;
    // At height 2 the shadow has alpha 0.6, and from 5 up it is gone.
    _shadowRenderer->SetAlpha(Clamp01(1 - height / ShadowFadeHeight));
    // Moving the node carries a shadow below it along, so it is put back on the ground each frame.
    SetHeight(_shadowRenderer->GetNode(), 0);
}

void ProjectileFX::OnVisibilityChanged(bool visible) {
    if (_darkenIntensity <= 0 || !Map::HasInstance() || !Map::Instance().CurrentInfo()) return;
    if (visible) {
        Map::Instance().AddDarkenFX(_darkenIntensity, _fadeInDuration);
    } else {
        // Passes the same intensity as the call that added it, so the two match.
        Map::Instance().RemoveDarkenFX(_darkenIntensity, _fadeOutDuration);
    }
}

void ProjectileFX::StartFade(bool fadeIn) {
    // Both old routines must end first, or a fade-in and a fade-out would write the same alphas in
    // turn.
    _fadeCoroutine.Stop();
    _trailFade.Stop();
    if (_meshRenderer) _meshRenderer->SetEnabled(fadeIn);
    _fadeCoroutine = StartRoutine(RunFadeCoroutine(fadeIn));
}

Routine ProjectileFX::RunFadeCoroutine(bool fadeIn) {
    const bool fadesTrail = !fadeIn && _trailRenderer;
    // Runs beside the ramp and is awaited further down, so the whole fade lasts as long as the
    // slower of them, not their sum.
    if (fadesTrail) _trailFade = StartRoutine(RunTrailFade());
    if (_isLooping) co_await RunRamp(fadeIn);
    while (!fadeIn && !_particleSystems.empty() && _particleSystems.front()->IsAlive()) co_await NextFrame();
    if (fadesTrail) {
        co_await _trailFade;
    } else {
        co_await NextFrame();
    }
    // The hum of a shot lasts as long as its flight.
    if (fadeIn || !_audioSource) co_return;
    if (_audioSource->Loop()) _audioSource->Stop();
    while (_audioSource->IsPlaying()) co_await NextFrame();
}

void ProjectileFX::SwitchParticles(bool on) {
    for (int i = 0; i < std::ssize(_particleSystems); ++i) {
        ParticleSystem& system = *_particleSystems[i];
        // Only systems that looped at set-up loop again; the others play once for each fade-in.
        if (_particleSystemLoopingIndexes.contains(i)) system.Loop = on;
        system.Emitting = on;
        // A system has been running silently since its node was activated; its bursts are due from now.
        system.Stop(Reach::Self);
        if (on) system.Play(Reach::Self);
    }
    if (on) return;
    // Walks its own list, because set-up may have dropped some of these systems from
    // _particleSystems.
    for (ParticleSystem* system : _particleSystemsToClearOnFade) {
        system->Stop(Reach::Self, ParticleSystem::StopType::StopEmittingAndClear);
    }
}

Routine ProjectileFX::RunRamp(bool fadeIn) {
    SwitchParticles(fadeIn);
    if (fadeIn) {
        SetAlpha(0);
        co_await NextFrame();
    } else {
        // Switched off for the fade-out and back on only after the next fade-in is complete, so
        // they do not work against SetAlpha.
        for (toolkit::ColorOverTime* animator : _colorOverTimes) animator->SetEnabled(false);
    }
    const float duration = fadeIn ? _fadeInDuration : _fadeOutDuration;
    // A duration of 0 skips the loop and goes straight to the final alpha. In a fade-out of 0.5
    // seconds, time 0.1 gives 0.8.
    for (float time = 0; time < duration;) {
        SetAlpha(fadeIn ? time / duration : 1 - time / duration);
        time += Time::Delta();
        co_await NextFrame();
    }
    // The last step in the loop falls short of the end, so the exact value is set here.
    SetAlpha(fadeIn ? 1 : 0);
    for (toolkit::ColorOverTime* animator : _colorOverTimes) animator->SetEnabled(fadeIn);
}

void ProjectileFX::SetAlpha(float alpha) {
    for (std::size_t i = 0; i < _spriteRenderers.size(); ++i) {
        // Scales the recorded alpha: a sprite made with 0.8 shows 0.4 halfway through a fade.
        _spriteRenderers[i]->SetAlpha(_spriteRendererAlphas[i] * alpha);
    }
    if (_light) _light->SetIntensity(_lightIntensity * alpha);
}

void ProjectileFX::SetTrailAlpha(float alpha) {
    _trailRenderer->StartColor.a = _trailStartAlpha * alpha;
    _trailRenderer->EndColor.a = _trailEndAlpha * alpha;
}

Routine ProjectileFX::RunTrailFade() {
    // A trail with a lifetime of 0.4 seconds fades in 0.2.
    const float duration = _trailRenderer->Lifetime * TrailFadeShare;
    for (float time = 0; time < duration; time += Time::Delta()) {
        SetTrailAlpha(1 - time / duration);
        co_await NextFrame();
    }
    _trailRenderer->Clear();
    // The trail is empty by now, so full alpha shows nothing and leaves it ready for the next
    // life.
    SetTrailAlpha(1);
}

}  // namespace game
