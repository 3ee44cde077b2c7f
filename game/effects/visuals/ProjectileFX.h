#pragma once

#include <set>

#include "game/characters/presentation/FXPosition.h"
#include "game/effects/visuals/ProjectileBaseFX.h"
#include "game/ui/fx/CameraShakeFX.h"

namespace engine {
class AudioSource;
class Light;
class MeshRenderer;
class ParticleSystem;
class SpriteRenderer;
class TrailRenderer;
}  // namespace engine

namespace toolkit {
class ColorOverTime;
}

namespace game {

/// A projectile's look: it fades the sprites, particles, light and trail below it in and out. It can also fly a throw
/// arc toward its projectile, shake the camera, and dim the room while it is on screen. Every part is optional.
class ProjectileFX : public ProjectileBaseFX {
public:
    static void Describe(engine::Type<ProjectileFX>& type);
    void Validate(engine::Reader& reader) const override;

    engine::RoutineHandle FadeCoroutine() const override { return _fadeCoroutine; }
    void SetProjectile(ProjectileBase& projectile) override;
    bool IsThrown() const override { return _throwHeight >= 0; }

    /// Collects the particle systems again, after some were added below it.
    void RefreshSetup();

    void OnVisibilityChanged(bool visible) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnAfterFrame() override;
    void OnDisable() override;

    void SetUpParticles();
    engine::Vec3 ThrowStart() const;
    void StartFade(bool fadeIn);
    void SwitchParticles(bool on);
    void SetAlpha(float alpha);
    void SetTrailAlpha(float alpha);
    engine::Routine RunFadeCoroutine(bool fadeIn);
    engine::Routine RunRamp(bool fadeIn);
    engine::Routine RunTrailFade();

    float _fadeInDuration = 0;
    float _fadeOutDuration = 0;
    /// Their particles vanish at the fade-out instead of dying in their own time.
    std::vector<engine::Ref<engine::ParticleSystem>> _particleSystemsToClearOnFade;
    float _darkenIntensity = 0;
    /// From 0 up, the children are lifted to height 1.
    float _shotHeight = -1;
    /// From 0 up, the peak of the throw arc.
    float _throwHeight = -1;
    FXPosition _throwStartPosition = FXPosition::Center;
    float _throwEndHeight = 0;
    engine::Ref<engine::SpriteRenderer> _shadowRenderer;
    CameraShakeFX _cameraShakeFX;

    engine::Ref<engine::AudioSource> _audioSource;
    std::vector<engine::Ref<engine::ParticleSystem>> _particleSystems;
    std::vector<engine::Ref<engine::SpriteRenderer>> _spriteRenderers;
    std::vector<engine::Ref<toolkit::ColorOverTime>> _colorOverTimes;
    std::vector<float> _spriteRendererAlphas;
    std::set<int> _particleSystemLoopingIndexes;
    /// It has a sprite or a looping system, which would never go away by themselves.
    bool _isLooping = false;
    engine::Ref<engine::Light> _light;
    float _lightIntensity = 0;
    engine::Ref<engine::TrailRenderer> _trailRenderer;
    float _trailOriginalWidth = 0;
    float _trailStartAlpha = 1, _trailEndAlpha = 1;
    engine::Ref<engine::MeshRenderer> _meshRenderer;

    engine::Ref<ProjectileBase> _projectile;
    float _startTime = -engine::Infinity;
    engine::Vec3 _startPosition;
    engine::RoutineHandle _fadeCoroutine;
    engine::RoutineHandle _trailFade;
};

}  // namespace game
