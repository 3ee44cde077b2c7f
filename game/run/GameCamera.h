#pragma once

#include <memory>
#include <optional>

#include "engine/core/Bounds.h"
#include "toolkit/services/Singleton.h"

namespace engine {
class Camera;
class RenderTexture;
class Texture;
}  // namespace engine

namespace game {

class GameCharacter;
class Map;

/// Looks down on the room. It follows the player inside the room's scroll bounds, leans sideways toward the enemies in
/// sight, and shakes on request. Everything runs on game time, so a time pause freezes it.
class GameCamera : public toolkit::Singleton<GameCamera> {
public:
    static constexpr toolkit::SingletonOptionsAttribute Options{"CAMERA", true};
    static void Describe(engine::Type<GameCamera>& type);

    static constexpr float DefaultShakeMagnitude = 0.25f;
    static constexpr float DefaultShakeInterval = 0.15f;

    engine::Camera& MainCamera() const { return *_mainCamera; }

    float Pitch() const;
    void SetPitch(float pitch);
    float Yaw() const;
    void SetYaw(float yaw);
    float Distance() const;
    void SetDistance(float distance);
    float TargetHeight() const;
    void SetTargetHeight(float height);
    /// As on a 9:16 screen. A taller one gets a wider field, so that the room keeps its width.
    float FOV() const;
    void SetFOV(float fov);

    /// What the reflection camera draws. Null at low graphics quality.
    engine::Texture* ReflectionSurface() const;
    engine::Color BackgroundColor() const;
    void SetBackgroundColor(engine::Color color);
    /// The background of the reflections.
    engine::Color SkyColor() const;
    void SetSkyColor(engine::Color color);

    /// The point of the scroll bounds that is nearest to what the camera follows.
    engine::Vec3 TargetPosition() const;

    /// Never lengthens a running shake. The shake trails off once its time is over.
    void Shake(float duration, float magnitude = DefaultShakeMagnitude, float interval = DefaultShakeInterval);
    void Teleport(engine::Vec3 position);
    /// Puts the focus on the player at once, already leaning toward the danger.
    void ForceRecenterPosition();

    /// The focus point, before the shake.
    engine::Vec3 CurrentPosition;
    /// Followed instead of the player.
    std::optional<engine::Vec3> TargetPositionOverride;
    /// Divides the smoothing times: infinity follows rigidly, 0 not at all.
    float NormalizedSpeed = 0;

private:
    void OnAwake() override;
    void OnEnable() override;
    void OnAfterFrame() override;
    void OnDestroy() override;

    void ApplySettings();
    engine::Routine WaitForPlayer();
    /// Starts to follow the player, once the run has one.
    bool FindPlayer();
    void OnMapInfoChanged();
    std::optional<engine::Vec3> DangerTarget() const;
    void UpdateDangerOffset();
    engine::Vec3 Lean() const;
    void UpdateTransforms();

    engine::Ref<engine::Camera> _uiCamera;
    engine::Ref<engine::Camera> _mainCamera;
    engine::Ref<engine::Camera> _reflectionCamera;
    engine::Ref<engine::Node> _targetTransform;
    engine::Ref<engine::Node> _yawPitchTransform;
    engine::Ref<engine::Node> _distanceTransform;

    std::shared_ptr<engine::RenderTexture> _reflectionTexture;
    engine::Ref<Map> _map;
    engine::Bounds _cameraScrollBounds;
    engine::Ref<GameCharacter> _playerCharacter;
    engine::Vec3 _smoothPositionVelocity;
    engine::Vec3 _smoothRecenterVelocity;
    float _fovAspectCoefficient = 1;
    float _shakeTimeLeft = -engine::Infinity;
    float _shakeMagnitude = DefaultShakeMagnitude;
    float _shakeInterval = DefaultShakeInterval;
    engine::Vec3 _dangerOffset;
};

}  // namespace game
