#pragma once

#include "engine/scene/Layers.h"

/// The layers and masks of the game's physics queries, each looked up by name at its first use.
namespace game::Layer {

int Default();
int TransparentFX();
int CharacterUI();
int CharacterPhysicDefault();
int CharacterPhysicPassCharacter();
int CharacterPhysicPassCharacterPitObstacle();
int CharacterPhysicPassPitObstacle();
int CharacterPhysicPassLowObstacle();
int CharacterPhysicPassAll();
int ObstaclePhysicPit();
int ObstaclePhysicLow();
int ObstaclePhysicHigh();
int HitEffectPhysic();
int EnvironmentReflection();
int UI();
int CameraPhysic();
int CharacterSight();
int CharacterHitEffectTrigger();

/// No character mask holds the layer of those who pass both characters and pits.
engine::LayerMask MaskCharacterPhysic();
engine::LayerMask MaskCharacterPhysicNoPassCharacter();
engine::LayerMask MaskObstaclePhysicPit();
engine::LayerMask MaskObstaclePhysicLowHigh();
engine::LayerMask MaskObstaclePhysicHigh();
engine::LayerMask MaskObstaclePhysicPitLow();
engine::LayerMask MaskObstaclePhysicAll();
engine::LayerMask MaskCameraPhysic();
engine::LayerMask MaskCharacterHitEffectPhysic();
engine::LayerMask MaskObstacles();
/// What a room's navigation meshes are built from.
engine::LayerMask MaskNavMeshBuilding();
engine::LayerMask MaskMovementPassTypeNone();
engine::LayerMask MaskCharacterHitEffect();

}  // namespace game::Layer
