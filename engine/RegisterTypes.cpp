/*
 * Makes the engine's own components and assets known to content, by handing each type to
 * `Types::Add`. The lines are grouped by area: rendering, animation, particles, audio, then
 * physics with a few single types, and the canvas last through a function of its own. The order is
 * not free everywhere, as the note on `ProjectNames` explains.
 */
#include "engine/RegisterTypes.h"

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/TailAnimator.h"
#include "engine/assets/AssetBundle.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/synth/Sound.h"
#include "engine/audio/synth/Tune.h"
#include "engine/canvas/RegisterTypes.h"
#include "engine/host/adverts/PlaceholderAdvert.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/OffMeshLink.h"
#include "engine/particles/LineRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QuadMesh.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/materials/Material.h"
#include "engine/render/models/Model.h"
#include "engine/render/textures/RenderTexture.h"
#include "engine/scene/ProjectNames.h"

namespace engine {

void RegisterTypes() {
    // May stand ahead of `ProjectNames`, which has to be first only among the things that the game
    // loads by name.
    Types::Add<AssetBundleManifest>();
    // First of what the game loads by name, as the packer checks them in this order, and the names of layers and tags
    // are read with the others.
    Types::Add<ProjectNames>();

    // What draws, and what drawing needs. Components such as `MeshRenderer` and assets such as
    // `Material` are registered in the same way.
    Types::Add<Camera>();
    Types::Add<Light>();
    Types::Add<Material>();
    Types::Add<MeshFilter>();
    Types::Add<MeshRenderer>();
    Types::Add<RenderTexture>();
    Types::Add<Shader>();
    Types::Add<Sprite>();
    Types::Add<SpriteRenderer>();
    Types::Add<Texture>();
    Types::Add<Model>();
    // Hands over the function itself, which is not called here, to expand the short form that
    // content writes under "model".
    Content::AddShorthand("model", &Model::ExpandShorthand);

    // `Animation` plays a single clip, while `Animator` runs the states of an
    // `AnimatorController`. `AnimationClip` and `AnimatorState` are both motions: the first stands
    // alone as an asset that several users share, the second is written inside a controller.
    Types::Add<Animation>();
    Types::Add<AnimationClip>();
    Types::Add<Animator>();
    Types::Add<AnimatorController>();
    Types::Add<AnimatorState>();
    Types::Add<TailAnimator>();

    Types::Add<LineRenderer>();
    Types::Add<ParticleSystem>();
    Types::Add<TrailRenderer>();

    Types::Add<AudioMixer>();
    Types::Add<AudioMixerGroup>();
    Types::Add<AudioSettings>();
    Types::Add<AudioSource>();
    // The synth types live in a nested namespace, hence the longer names.
    Types::Add<synth::Sound>();
    Types::Add<synth::Tone>();
    Types::Add<synth::Tune>();

    Types::Add<BoxCollider>();
    Types::Add<CapsuleCollider>();
    Types::Add<CharacterMover>();
    Types::Add<MeshCollider>();
    Types::Add<PhysicsSettings>();
    Types::Add<RigidBody>();
    Types::Add<SphereCollider>();
    Types::Add<PlaceholderAdvert>();
    Types::Add<NavObstacle>();
    Types::Add<OffMeshLink>();
    Types::Add<QuadMesh>();

    // The canvas keeps its own list, so a new canvas type is added there and not here.
    RegisterCanvasTypes();
}

}  // namespace engine
