/*
 * Moves the camera rig after the player, leaning sideways toward visible enemies and adding shake.
 * The component stays disabled until FindPlayer succeeds. From then on OnAfterFrame updates the
 * danger offset, smooths CurrentPosition toward the aim within the map's scroll bounds, and lets
 * UpdateTransforms write it to the node. Yaw, pitch, distance and target height live in the child
 * nodes' transforms, not in fields. A position override replaces the player and the lean as the
 * aim.
 */
#include "game/run/GameCamera.h"

#include "engine/host/Screen.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "game/characters/GameCharacter.h"
#include "game/characters/player/PlayerInfo.h"
#include "game/run/Game.h"
#include "game/run/GameSettings.h"
#include "game/run/map/Map.h"
#include "game/run/map/MapInfo.h"
#include "game/run/map/MapTopography.h"
#include "toolkit/extensions/Vectors.h"
#include "toolkit/visuals/CameraDepth.h"

namespace game {

using namespace engine;
using toolkit::Vector3Utils::SqrDistanceXZ;

namespace {

// Height over width, as for an upright screen.
constexpr float ReferenceAspectRatio = 16.f / 9;
constexpr float PositionSmoothTime = 0.1f;

constexpr float DangerOffsetSmoothTime = 0.8f;
constexpr float RecenterDetectionRange = 18;
constexpr float RecenterWeight = 0.4f;
/// A lean shorter than this ends at once.
constexpr float SqrNegligibleOffset = 0.01f;

constexpr Vec3 ShakeDirection = Up;
// Just above StillMagnitude, so that even a shake asked for with magnitude 0 passes the test in
// UpdateTransforms.
constexpr float MinShakeMagnitude = 0.1f;
constexpr float StillMagnitude = 0.099f;

/// The view of the presentation variant `Camera1`: further away and flatter.
constexpr struct {
    float Yaw = 0, Pitch = 50, Distance = 81, TargetHeight = -1, FOV = 16;
} Camera1View;

}  // namespace

void GameCamera::Describe(Type<GameCamera>& type) {
    type.Field("_uiCamera", &GameCamera::_uiCamera).Required();
    type.Field("_mainCamera", &GameCamera::_mainCamera).Required();
    type.Field("_reflectionCamera", &GameCamera::_reflectionCamera).Required();
    type.Field("_targetTransform", &GameCamera::_targetTransform).Required();
    type.Field("_yawPitchTransform", &GameCamera::_yawPitchTransform).Required();
    type.Field("_distanceTransform", &GameCamera::_distanceTransform).Required();
}

float GameCamera::Pitch() const {
    return EulerAngles(_yawPitchTransform->LocalRotation()).x;
}

void GameCamera::SetPitch(float pitch) {
    // The angles are read back first so that only the pitch changes.
    const Vec3 angles = EulerAngles(_yawPitchTransform->LocalRotation());
    _yawPitchTransform->SetLocalRotation(Euler(pitch, angles.y, angles.z));
}

float GameCamera::Yaw() const {
    return EulerAngles(_yawPitchTransform->LocalRotation()).y;
}

void GameCamera::SetYaw(float yaw) {
    const Vec3 angles = EulerAngles(_yawPitchTransform->LocalRotation());
    _yawPitchTransform->SetLocalRotation(Euler(angles.x, yaw, angles.z));
}

float GameCamera::Distance() const {
    // The camera sits behind its pivot on the negative z axis, hence the sign here and in
    // SetDistance.
    return -_distanceTransform->LocalPosition().z;
}

void GameCamera::SetDistance(float distance) {
    const Vec3 position = _distanceTransform->LocalPosition();
    _distanceTransform->SetLocalPosition({position.x, position.y, -distance});
}

float GameCamera::TargetHeight() const {
    return _yawPitchTransform->LocalPosition().y;
}

void GameCamera::SetTargetHeight(float height) {
    const Vec3 position = _yawPitchTransform->LocalPosition();
    _yawPitchTransform->SetLocalPosition({position.x, height, position.z});
}

float GameCamera::FOV() const {
    // Undoes the factor that SetFOV applies, so reading a value and setting it again changes
    // nothing.
    return _mainCamera->FieldOfView / _fovAspectCoefficient;
}

void GameCamera::SetFOV(float fov) {
    // The three cameras share one angle, which keeps their pictures aligned.
    _uiCamera->FieldOfView = _mainCamera->FieldOfView = _reflectionCamera->FieldOfView = fov * _fovAspectCoefficient;
}

Texture* GameCamera::ReflectionSurface() const {
    return _reflectionCamera->TargetTexture;
}

Color GameCamera::BackgroundColor() const {
    return _mainCamera->BackgroundColor;
}

void GameCamera::SetBackgroundColor(Color color) {
    _mainCamera->BackgroundColor = color;
}

Color GameCamera::SkyColor() const {
    return _reflectionCamera->BackgroundColor;
}

void GameCamera::SetSkyColor(Color color) {
    _reflectionCamera->BackgroundColor = color;
}

Vec3 GameCamera::TargetPosition() const {
    // Without a player or an override, the origin is the point that gets clamped.
    const Vec3 player = _playerCharacter ? _playerCharacter->PositionCenter() : Vec3();
    return _cameraScrollBounds.ClosestPoint(TargetPositionOverride.value_or(player));
}

void GameCamera::Shake(float duration, float magnitude, float interval) {
    _shakeTimeLeft = _shakeTimeLeft > 0 ? std::min(duration, _shakeTimeLeft) : duration;
    _shakeMagnitude = std::max(magnitude, MinShakeMagnitude);
    _shakeInterval = interval;
}

void GameCamera::Teleport(Vec3 position) {
    CurrentPosition = _cameraScrollBounds.ClosestPoint(position);
    UpdateTransforms();
}

void GameCamera::ForceRecenterPosition() {
    // The room may start in the very frame in which the player registers, before the camera has noticed.
    if (!_playerCharacter && !FindPlayer()) return;
    // Takes the full offset at once, without the smoothing of UpdateDangerOffset.
    _dangerOffset = DangerTarget().value_or(Vec3());
    CurrentPosition = _playerCharacter->PositionCenter() + Lean();
    UpdateTransforms();
}

void GameCamera::OnAwake() {
    // Screens taller than 16:9 get a larger angle: 1080 x 2400 gives 2.222 / 1.778 = 1.25. Others
    // keep 1.
    _fovAspectCoefficient = std::max(Screen::Size().y / Screen::Size().x / ReferenceAspectRatio, 1.f);
    // Passes the designed angle through the coefficient, which must be set by now.
    SetFOV(_mainCamera->FieldOfView);

    SetEnabled(false);
    // As a sibling, the target does not move along with this node.
    _targetTransform->SetParent(GetNode().Parent());
    _targetTransform->SetPosition({CurrentPosition.x, 0, CurrentPosition.z});
    if (RigidBody* body = _targetTransform->GetComponent<RigidBody>()) {
        // Combined with the present constraints, so that those stay in force.
        body->SetConstraints(body->Constraints() | RigidBody::ConstraintsType::FreezePositionY);
    }
    NormalizedSpeed = 1;
    ApplySettings();

    _map = Map::Instance();
    _map->InfoChanged.Add(this, &GameCamera::OnMapInfoChanged);
    // The map may already have its info, in which case no event would come for it.
    OnMapInfoChanged();
    // The component is disabled at this point; it is the search for the player that enables it.
    Routines::StartUnbound(*this, WaitForPlayer());
}

void GameCamera::ApplySettings() {
    const GameSettings& settings = GameSettings::Instance();
    // Other variants keep the values set up in the scene.
    if (settings.Variant() == GameSettings::VariantType::Camera1) {
        SetYaw(Camera1View.Yaw);
        SetPitch(Camera1View.Pitch);
        SetDistance(Camera1View.Distance);
        SetTargetHeight(Camera1View.TargetHeight);
        SetFOV(Camera1View.FOV);
    }

    const bool isLow = settings.GraphicsQuality() == GameSettings::GraphicsQualityType::Low;
    if (isLow) {
        // On low quality ReflectionSurface returns null.
        _reflectionCamera->TargetTexture = nullptr;
        _reflectionCamera->GetNode().SetActive(false);
    } else if (const RenderTexture* designed = _reflectionCamera->TargetTexture) {
        // Water looks its reflection up by screen position, so both cameras need the same shape.
        const int width = designed->Width();
        // Keeps the designed width and fits the height: 540 wide on a 1080 x 2400 screen becomes
        // 1200 high.
        _reflectionTexture = std::make_shared<RenderTexture>(width, width * Screen::Height() / Screen::Width());
        _reflectionTexture->Antialiased = false;
        // The member owns the texture and has to keep it for as long as the camera draws into it.
        _reflectionCamera->TargetTexture = _reflectionTexture.get();
    }
    _mainCamera->GetNode().GetOrAddComponent<toolkit::CameraDepth>().SetMode(isLow ? DepthTextureMode::None
                                                                                   : DepthTextureMode::Depth);
}

Routine GameCamera::WaitForPlayer() {
    while (!_playerCharacter && !FindPlayer()) co_await NextFrame();
}

bool GameCamera::FindPlayer() {
    const PlayerInfo* player = Game::Instance().Player();
    if (!player) return false;
    // Set before enabling, since OnEnable reads it through TargetPosition.
    _playerCharacter = player->GameCharacter();
    SetEnabled(true);
    return true;
}

void GameCamera::OnEnable() {
    // Old velocity would carry the camera past the point it is about to jump to.
    _smoothPositionVelocity = Vec3();
    CurrentPosition = TargetPosition();
}

void GameCamera::OnDestroy() {
    Singleton::OnDestroy();
    if (_map) _map->InfoChanged.Remove(this, &GameCamera::OnMapInfoChanged);
}

void GameCamera::OnMapInfoChanged() {
    const MapInfo* info = _map->CurrentInfo();
    // A map without topography leaves the previous bounds in force.
    if (info && info->Topography()) _cameraScrollBounds = info->Topography()->CameraScrollBounds();
}

void GameCamera::OnAfterFrame() {
    // The player is gone. FindPlayer can enable the camera again.
    if (!_playerCharacter) return SetEnabled(false);

    if (!TargetPositionOverride) UpdateDangerOffset();
    const Vec3 aim = TargetPositionOverride.value_or(_playerCharacter->PositionCenter() + Lean());
    // Infinite speed jumps straight to the aim. Zero speed matches neither branch, so the camera
    // holds its position.
    if (NormalizedSpeed == Infinity) {
        CurrentPosition = aim;
    } else if (NormalizedSpeed > 0) {
        // The target node gets the aim itself, while the camera position is clamped to the bounds.
        // A speed of 2 halves the smoothing time to 0.05 seconds.
        _targetTransform->SetPosition(aim);
        CurrentPosition =
            _cameraScrollBounds.ClosestPoint(SmoothDamp(CurrentPosition, aim, _smoothPositionVelocity,
                                                        PositionSmoothTime / NormalizedSpeed, Infinity, Time::Delta()));
    }
    UpdateTransforms();
}

// Gives the offset from the player toward the mean position of the enemies in sight. With the
// player at x = 0 and enemies at 4 and 6, the mean is 5 and the offset 2.
std::optional<Vec3> GameCamera::DangerTarget() const {
    const Vec3 player = _playerCharacter->PositionCenter();
    Vec3 sum;
    int count = 0;
    for (GameCharacter* character : Game::Instance().Characters()) {
        if (!character) continue;
        const Vec3 position = character->PositionCenter();
        // Compares squares, which saves a root, and ignores height. It comes before the sight
        // test, so distant characters do not reach that one.
        if (SqrDistanceXZ(position, player) > RecenterDetectionRange * RecenterDetectionRange) continue;
        if (!character->IsEnemyOf(*_playerCharacter) || !_playerCharacter->CanSee(character)) continue;
        sum += position;
        ++count;
    }
    // Distinct from a zero offset: no enemy at all lets the lean fade out and end.
    if (count == 0) return std::nullopt;
    return (sum / static_cast<float>(count) - player) * RecenterWeight;
}

void GameCamera::UpdateDangerOffset() {
    const std::optional<Vec3> target = DangerTarget();
    // The limit is a square, so a rest shorter than 0.1 is dropped.
    if (!target && SqrDistanceXZ(_dangerOffset, Vec3()) < SqrNegligibleOffset) {
        _dangerOffset = Vec3();
    } else if (NormalizedSpeed > 0) {
        _dangerOffset = SmoothDamp(_dangerOffset, target.value_or(Vec3()), _smoothRecenterVelocity,
                                   DangerOffsetSmoothTime / NormalizedSpeed, Infinity, Time::Delta());
    }
}

Vec3 GameCamera::Lean() const {
    const Vec3 right = _mainCamera->GetNode().Right();
    // Keeps only the part along the camera's right: with right (1, 0, 0), an offset of (2, 0, 3)
    // leans by (2, 0, 0).
    return right * Dot(right, _dangerOffset);
}

// While shake time is left, that runs down; afterwards the magnitude itself shrinks by 1 per
// second. A magnitude of 0.3 thus fades for about 0.2 seconds until it reaches StillMagnitude.
void GameCamera::UpdateTransforms() {
    (_shakeTimeLeft > 0 ? _shakeTimeLeft : _shakeMagnitude) -= Time::Delta();

    Vec3 offset;
    // The interval is a divisor below, so 0 means no shake.
    if (_shakeMagnitude > StillMagnitude && _shakeInterval > 0) {
        // Rises from 0 to 1 and falls back once per interval: with an interval of 0.2, time 0.05
        // gives 0.5 and time 0.1 gives 1.
        const float phase = PingPong(std::fmod(2 * Time::Now() / _shakeInterval, 2.f), 1);
        // Subtracting 0.5 centres the swing: magnitude 0.4 moves between -0.2 and 0.2.
        offset = ShakeDirection * (_shakeMagnitude * (SmoothStep(0, 1, phase) - 0.5f));
    }
    // The shake is not stored in CurrentPosition, so it does not disturb the smoothing of the next
    // frame.
    GetNode().SetLocalPosition(CurrentPosition + offset);
}

}  // namespace game
