#include "game/characters/body/VorbexOutfit.h"

#include "engine/core/Log.h"
#include "toolkit/extensions/Nodes.h"

namespace game {

using namespace engine;

void VorbexOutfit::Describe(Type<VorbexOutfit>& type) {
    type.Field("_outfitParts", &VorbexOutfit::_outfitParts);
}

void VorbexOutfit::Instantiate(Node& destination) const {
    // The copies are recorded as they are made, so that those before a missing bone can be taken off too.
    VorbexOutfit& worn = destination.AddComponent<VorbexOutfit>();
    for (const Ref<Node>& part : _outfitParts) {
        Node* bone = &destination;
        if (part->Parent() != &GetNode()) {
            const auto path = toolkit::TransformExtender::GetRelativePath(*part->Parent(), &GetNode());
            bone = path ? destination.Find(*path) : nullptr;
        }
        if (!bone) return Log::Error("Failed to instantiate outfit {0} to {1}", GetNode().Name(), destination.Name());
        worn._outfitParts.emplace_back(part->Instantiate({.Parent = bone}));
    }
}

void VorbexOutfit::Destroy() {
    for (Node* part : _outfitParts) {
        if (part) part->DestroyNow();
    }
    DestroyNow();
}

}  // namespace game
