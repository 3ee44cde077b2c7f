/*
 * Gives the rest of the game one place to fetch common effect assets from. Most getters just read
 * a field that `Describe` fills from data, while the others take a shader off a material or search
 * a bundle. Two members are run-time state instead: the map of reflections, which follows the
 * characters that come and go, and the water shader, which is held until the service is destroyed.
 */
#pragma once

#include <map>

#include "toolkit/pool/PoolItem.h"
#include "toolkit/services/Singleton.h"

namespace engine {
class Material;
class Shader;
}  // namespace engine

namespace game {

class Game;
class GameCharacter;
class HitFX;
class ParticleSystemEmitter;
class WaterReflectionFX;

/// The run's shared visuals, flash curves and shaders. Pooled visuals play under its node, and it gives every
/// registered character a reflection on water.
class GameFX : public toolkit::Singleton<GameFX> {
public:
    static constexpr toolkit::SingletonOptionsAttribute Options{"GAME-FX", true};

    static void Describe(engine::Type<GameFX>& type);

    toolkit::PoolItem* BarrierFieldPrefab() const { return _barrierFieldPrefab; }
    // Null when the data names none, which also means that characters have no reflections.
    WaterReflectionFX* WaterReflectionPrefab() const { return _waterReflectionPrefab; }
    ParticleSystemEmitter* CastAlly() const { return _castAlly; }
    ParticleSystemEmitter* CastEnemy() const { return _castEnemy; }
    HitFX* ExplodeSparklesPrefab() const { return _explodeSparkles; }
    HitFX* Fatigue() const { return _fatigue; }
    HitFX* Block() const { return _block; }
    engine::Node* BlobShadow() const { return _blobShadow; }

    // The curves are handed out by reference, so they are valid as long as this service lives. The
    // data may leave them out, in which case they are default curves.
    const engine::Curve& SoftFlash() const { return _softFlash; }
    const engine::Curve& FastFlash() const { return _fastFlash; }
    const engine::Curve& HeavyFlash() const { return _heavyFlash; }
    const engine::Curve& FadeOutFlash() const { return _fadeOutFlash; }
    const engine::Curve& ExplodeFlash() const { return _explodeFlash; }
    const engine::Curve& ExplodeLongFlash() const { return _explodeLongFlash; }
    const engine::Curve& ExplodeShortFlash() const { return _explodeShortFlash; }
    const engine::Curve& ExplodeCrystalFlash() const { return _explodeCrystalFlash; }

    // These three are read from their carrier materials on each call, unlike the toon shaders,
    // which are referenced directly.
    engine::Shader* StandardShader() const;
    engine::Shader* MobileDiffuseShader() const;
    engine::Shader* UnlitColorShader() const;
    engine::Shader* ToonShader() const { return _toonShader; }
    engine::Shader* ToonLitShader() const { return _toonLitShader; }
    engine::Material* SpritesDefaultMaterial() const { return _spritesDefaultMaterial; }

    /// These come from the "main" bundle and outlive the scene. Null while that bundle is not loaded.
    engine::Material* ReflectionSurfaceMaterial() const;
    engine::Material* SkyReflectionColorMaterial() const;
    /// The reflection surface's shader as the run found it; the material gets it back when the run ends.
    engine::Shader* UnlitWaterShader() const { return _unlitWaterShader; }
    // Replaces the remembered shader without touching the material.
    void SetUnlitWaterShader(engine::Shader* shader);

private:
    void OnAwake() override;
    void OnDestroy() override;

    // Also called directly by `OnAwake` for characters that are already there, so it must accept a
    // character that it has seen before.
    void OnCharacterRegistered(Game& game, GameCharacter& character);
    // Does nothing for a character without a reflection.
    void OnCharacterUnregistered(Game& game, GameCharacter& character);

    engine::Ref<toolkit::PoolItem> _barrierFieldPrefab;
    engine::Ref<WaterReflectionFX> _waterReflectionPrefab;
    engine::Ref<ParticleSystemEmitter> _castAlly, _castEnemy;
    engine::Ref<HitFX> _explodeSparkles, _fatigue, _block;
    engine::Ref<engine::Node> _blobShadow;
    engine::Curve _softFlash, _fastFlash, _heavyFlash, _fadeOutFlash;
    engine::Curve _explodeFlash, _explodeLongFlash, _explodeShortFlash, _explodeCrystalFlash;
    // Held for their shaders: the getters give out the shader, not the material.
    engine::Ref<engine::Material> _standardMaterial, _mobileDiffuseMaterial, _unlitColorMaterial;
    engine::Ref<engine::Shader> _toonShader, _toonLitShader;
    engine::Ref<engine::Material> _spritesDefaultMaterial;

    // One reflection at most for each character. An entry is made on registration and leaves the
    // map on unregistration.
    std::map<engine::Ref<GameCharacter>, engine::Ref<WaterReflectionFX>> _waterReflections;
    // Null if the main bundle was not loaded when the service woke, and then the end of the run
    // leaves the surface material as it is.
    engine::Ref<engine::Shader> _unlitWaterShader;
};

}  // namespace game
