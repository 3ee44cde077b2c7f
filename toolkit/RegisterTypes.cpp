#include "toolkit/RegisterTypes.h"

#include "toolkit/audio/Audio.h"
#include "toolkit/audio/AudioFromParticleCollision.h"
#include "toolkit/audio/AudioPlayer.h"
#include "toolkit/audio/AudioSourcePlus.h"
#include "toolkit/logging/FileLogger.h"
#include "toolkit/physics/ConeCollider.h"
#include "toolkit/pool/PoolItemPreloader.h"

namespace toolkit {

using engine::Types;

void RegisterTypes() {
    Types::Add<PoolItem>();
    Types::Add<PoolItemPreloader>();

    Types::Add<Audio>();
    Types::Add<AudioFromParticleCollision>();
    Types::Add<AudioPlayer>();
    Types::Add<AudioSourcePlus>();
    Types::Add<ConeCollider>();
    Types::Add<FileLogger>();
}

}  // namespace toolkit
