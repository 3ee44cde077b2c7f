#include "engine/RegisterTypes.h"

#include "engine/assets/AssetBundle.h"
#include "engine/scene/ProjectNames.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/synth/Sound.h"
#include "engine/audio/synth/Tune.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

void RegisterTypes() {
    Types::Add<AssetBundleManifest>();
    Types::Add<ProjectNames>();

    Types::Add<AudioMixer>();
    Types::Add<AudioMixerGroup>();
    Types::Add<AudioSettings>();
    Types::Add<AudioSource>();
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
}

}  // namespace engine
