#pragma once

#include "engine/scene/Component.h"

namespace game {

/// On an outfit's template it lists the parts, each a child of the bone that it follows.
/// On a dressed body it lists the copies, so that they can be taken off again.
class VorbexOutfit : public engine::Component {
public:
    static void Describe(engine::Type<VorbexOutfit>& type);

    /// Copies each part under the bone of the same path below `destination`. Stops with an error at a missing bone.
    void Instantiate(engine::Node& destination) const;
    /// Destroys the parts and this component, at once.
    void Destroy();

private:
    std::vector<engine::Ref<engine::Node>> _outfitParts;
};

}  // namespace game
