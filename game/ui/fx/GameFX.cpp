/*
 * Sets up the run's shared visuals and looks after two things that change during it: the
 * reflections of characters and the shader of the water surface. `OnAwake` notes that shader,
 * fills the pool and gives reflections to the characters already present, and from then on the
 * game's events add and remove them. `OnDestroy` puts the noted shader back. The remaining methods
 * look up materials and shaders for other code.
 */
#include "game/ui/fx/GameFX.h"

#include "engine/assets/AssetBundle.h"
#include "engine/render/materials/Material.h"
#include "game/characters/GameCharacter.h"
#include "game/effects/visuals/HitFX.h"
#include "game/run/Bundles.h"
#include "game/run/Game.h"
#include "game/ui/fx/ParticleSystemEmitter.h"
#include "game/ui/fx/WaterReflectionFX.h"
#include "toolkit/pool/Pool.h"

namespace game {

using namespace engine;
using toolkit::Pool;

namespace {

constexpr int PreloadCount = 30;

// Shaders are reached through a material that carries them, and a missing carrier gives null.
Shader* ShaderOf(const Material* carrier) {
    return carrier ? carrier->GetShader() : nullptr;
}

// `HasInstance` is asked first, so the lookup also gives null when there is no `Bundles` service
// at all.
Material* FromMainBundle(std::string_view name) {
    const AssetBundle* bundle = Bundles::HasInstance() ? Bundles::Instance().Main() : nullptr;
    return bundle ? bundle->Find<Material>(name) : nullptr;
}

}  // namespace

void GameFX::Describe(Type<GameFX>& type) {
    type.Field("_barrierFieldPrefab", &GameFX::_barrierFieldPrefab).Required();
    // The one prefab that may be left out. `OnAwake` then stops early, and no character gets a
    // reflection.
    type.Field("_waterReflectionPrefab", &GameFX::_waterReflectionPrefab);
    type.Field("_castAlly", &GameFX::_castAlly).Required();
    type.Field("_castEnemy", &GameFX::_castEnemy).Required();
    type.Field("_explodeSparkles", &GameFX::_explodeSparkles).Required();
    type.Field("_fatigue", &GameFX::_fatigue).Required();
    type.Field("_block", &GameFX::_block).Required();
    type.Field("_blobShadow", &GameFX::_blobShadow).Required();
    type.Field("_softFlash", &GameFX::_softFlash);
    type.Field("_fastFlash", &GameFX::_fastFlash);
    type.Field("_heavyFlash", &GameFX::_heavyFlash);
    type.Field("_fadeOutFlash", &GameFX::_fadeOutFlash);
    type.Field("_explodeFlash", &GameFX::_explodeFlash);
    type.Field("_explodeLongFlash", &GameFX::_explodeLongFlash);
    type.Field("_explodeShortFlash", &GameFX::_explodeShortFlash);
    type.Field("_explodeCrystalFlash", &GameFX::_explodeCrystalFlash);
    type.Field("_standardMaterial", &GameFX::_standardMaterial).Required();
    type.Field("_mobileDiffuseMaterial", &GameFX::_mobileDiffuseMaterial).Required();
    type.Field("_unlitColorMaterial", &GameFX::_unlitColorMaterial).Required();
    type.Field("_toonShader", &GameFX::_toonShader).Required();
    type.Field("_toonLitShader", &GameFX::_toonLitShader).Required();
    type.Field("_spritesDefaultMaterial", &GameFX::_spritesDefaultMaterial).Required();
}

Shader* GameFX::StandardShader() const {
    return ShaderOf(_standardMaterial);
}

Shader* GameFX::MobileDiffuseShader() const {
    return ShaderOf(_mobileDiffuseMaterial);
}

Shader* GameFX::UnlitColorShader() const {
    return ShaderOf(_unlitColorMaterial);
}

Material* GameFX::ReflectionSurfaceMaterial() const {
    // Looked up again on each call, so the result follows the bundle being loaded or unloaded.
    return FromMainBundle("assets/textures/materials/reflectionsurface.mat");
}

Material* GameFX::SkyReflectionColorMaterial() const {
    return FromMainBundle("assets/textures/materials/skyreflectioncolor.mat");
}

void GameFX::SetUnlitWaterShader(Shader* shader) {
    // Changes what `OnDestroy` will put back, not the shader that the material has now. With null,
    // nothing is put back.
    _unlitWaterShader = shader;
}

void GameFX::OnAwake() {
    // Must come before anything swaps the material's shader, or the swapped one would be taken for
    // the original. It stays null if the main bundle is not loaded yet.
    _unlitWaterShader = ShaderOf(ReflectionSurfaceMaterial());
    Pool::Instance().Preload(*_explodeSparkles, PreloadCount);
    if (!_waterReflectionPrefab) return;

    Pool::Instance().Preload(*_waterReflectionPrefab, PreloadCount);
    Game& game = Game::Instance();
    // Characters registered before this service woke raise no further event, so they are handled
    // by hand.
    for (GameCharacter* character : game.Characters()) OnCharacterRegistered(game, *character);
    game.CharacterRegistered.Add(this, &GameFX::OnCharacterRegistered);
    game.CharacterUnregistered.Add(this, &GameFX::OnCharacterUnregistered);
}

void GameFX::OnDestroy() {
    Singleton::OnDestroy();
    // A room swaps this material's shader at low quality, and the material outlives the scene.
    Material* surface = _unlitWaterShader ? ReflectionSurfaceMaterial() : nullptr;
    if (surface) surface->SetShader(_unlitWaterShader);
}

void GameFX::OnCharacterRegistered(Game&, GameCharacter& character) {
    // The service may have been made during this very registration.
    if (_waterReflections.contains(character)) return;
    // Comes inactive, so the character is set while the reflection is still switched off. It hangs
    // under this service's node, not under the character's.
    WaterReflectionFX& reflection = Pool::Instance().SpawnInactive(*_waterReflectionPrefab, &GetNode());
    reflection.SetCharacter(&character);
    _waterReflections[character] = reflection;
}

void GameFX::OnCharacterUnregistered(Game&, GameCharacter& character) {
    // Takes the entry out of the map and keeps it in hand, so the map has forgotten the character
    // before the reflection goes back to the pool. An unknown character gives an empty entry.
    const auto entry = _waterReflections.extract(character);
    // The second check covers a reflection that no longer exists although its entry was still
    // there.
    if (entry && entry.mapped()) entry.mapped()->Unspawn();
}

}  // namespace game
