#include "engine/RegisterTypes.h"

#include "engine/assets/AssetBundle.h"
#include "engine/scene/ProjectNames.h"

namespace engine {

void RegisterTypes() {
    Types::Add<AssetBundleManifest>();
    Types::Add<ProjectNames>();
}

}  // namespace engine
