/*
 * Turns the game's layer names into layer numbers and combines those into the masks that physics
 * queries filter by. Each layer function looks its name up once and keeps the number. The masks
 * are put together anew on each call, the wider ones from narrower ones, so a change to a basic
 * mask also reaches those built on it.
 */
#include "game/run/Layer.h"

namespace game::Layer {

using namespace engine;

// The static local is set by the first call, and the language makes that safe across threads. The
// layer names have to be defined before that call, because a later change to them would not be
// noticed. The other layer functions work the same way.
int Default() {
    static const int layer = Layers::Find("Default");
    return layer;
}

int TransparentFX() {
    static const int layer = Layers::Find("TransparentFX");
    return layer;
}

int CharacterUI() {
    static const int layer = Layers::Find("CharacterUI");
    return layer;
}

int CharacterPhysicDefault() {
    static const int layer = Layers::Find("CharacterPhysic.Default");
    return layer;
}

int CharacterPhysicPassCharacter() {
    static const int layer = Layers::Find("CharacterPhysic.PassCharacter");
    return layer;
}

int CharacterPhysicPassCharacterPitObstacle() {
    static const int layer = Layers::Find("CharacterPhysic.PassCharacterPitObstacle");
    return layer;
}

int CharacterPhysicPassPitObstacle() {
    static const int layer = Layers::Find("CharacterPhysic.PassPitObstacle");
    return layer;
}

int CharacterPhysicPassLowObstacle() {
    static const int layer = Layers::Find("CharacterPhysic.PassLowObstacle");
    return layer;
}

int CharacterPhysicPassAll() {
    static const int layer = Layers::Find("CharacterPhysic.PassAll");
    return layer;
}

int ObstaclePhysicPit() {
    static const int layer = Layers::Find("ObstaclePhysic.Pit");
    return layer;
}

int ObstaclePhysicLow() {
    static const int layer = Layers::Find("ObstaclePhysic.Low");
    return layer;
}

int ObstaclePhysicHigh() {
    static const int layer = Layers::Find("ObstaclePhysic.High");
    return layer;
}

int HitEffectPhysic() {
    static const int layer = Layers::Find("HitEffectPhysic");
    return layer;
}

int EnvironmentReflection() {
    static const int layer = Layers::Find("Environment.Reflection");
    return layer;
}

int UI() {
    static const int layer = Layers::Find("UI");
    return layer;
}

int CameraPhysic() {
    static const int layer = Layers::Find("CameraPhysic");
    return layer;
}

int CharacterSight() {
    static const int layer = Layers::Find("CharacterSight");
    return layer;
}

int CharacterHitEffectTrigger() {
    static const int layer = Layers::Find("CharacterHitEffectTrigger");
    return layer;
}

// Adds to the narrower mask the characters that pass other characters and those that pass
// everything.
LayerMask MaskCharacterPhysic() {
    return MaskCharacterPhysicNoPassCharacter() | LayerMask::Of(CharacterPhysicPassCharacter()) |
           LayerMask::Of(CharacterPhysicPassAll());
}

// Characters that pass pits or low obstacles still count here, because they collide with other
// characters.
LayerMask MaskCharacterPhysicNoPassCharacter() {
    return LayerMask::Of(CharacterPhysicDefault()) | LayerMask::Of(CharacterPhysicPassPitObstacle()) |
           LayerMask::Of(CharacterPhysicPassLowObstacle());
}

LayerMask MaskObstaclePhysicPit() {
    return LayerMask::Of(ObstaclePhysicPit());
}

LayerMask MaskObstaclePhysicLowHigh() {
    return LayerMask::Of(ObstaclePhysicLow()) | LayerMask::Of(ObstaclePhysicHigh());
}

LayerMask MaskObstaclePhysicHigh() {
    return LayerMask::Of(ObstaclePhysicHigh());
}

LayerMask MaskObstaclePhysicPitLow() {
    return LayerMask::Of(ObstaclePhysicPit()) | LayerMask::Of(ObstaclePhysicLow());
}

// Pit, low and high obstacles together. The sum matters to MaskObstacles and
// MaskMovementPassTypeNone, which take it over whole.
LayerMask MaskObstaclePhysicAll() {
    return MaskObstaclePhysicPit() | MaskObstaclePhysicLowHigh();
}

LayerMask MaskCameraPhysic() {
    return LayerMask::Of(CameraPhysic());
}

// Differs from MaskCharacterPhysic in two layers: it leaves out the characters that pass
// everything and adds HitEffectPhysic.
LayerMask MaskCharacterHitEffectPhysic() {
    return MaskCharacterPhysicNoPassCharacter() | LayerMask::Of(CharacterPhysicPassCharacter()) |
           LayerMask::Of(HitEffectPhysic());
}

LayerMask MaskObstacles() {
    return MaskObstaclePhysicAll();
}

// The two terrain layers have no function of their own and are looked up by name on each call. Pit
// obstacles are not part of the mask, so a mesh built from it takes no account of their colliders.
LayerMask MaskNavMeshBuilding() {
    return Layers::Mask({"Terrain.Ground", "Terrain.Water"}) | MaskObstaclePhysicLowHigh();
}

// Holds just the default character layer and all the obstacles. Characters on one of the pass
// layers are not in it.
LayerMask MaskMovementPassTypeNone() {
    return LayerMask::Of(CharacterPhysicDefault()) | MaskObstaclePhysicAll();
}

// Widens the physics mask by the trigger layer, for queries that should also find hit triggers.
LayerMask MaskCharacterHitEffect() {
    return MaskCharacterHitEffectPhysic() | LayerMask::Of(CharacterHitEffectTrigger());
}

}  // namespace game::Layer
