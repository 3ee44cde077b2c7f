/*
 * Picks one variant of a prop when it is created, destroys the rest and activates the one that is
 * kept. A rock is also turned by a random number of quarter turns and lowered by one of three
 * depths.
 */
#include "game/ui/environment/PropsRandomizer.h"

#include <array>

#include "engine/core/Random.h"

namespace game {

using namespace engine;

namespace {

constexpr std::array RockDepths{0.6f, 0.8f, 1.0f};

template <class List>
auto Pick(const List& list) {
    // Needs a list that is not empty, and a Range that leaves out its upper end.
    return list[static_cast<std::size_t>(DressingRandom().Range(0, static_cast<int>(list.size())))];
}

}  // namespace

void PropsRandomizer::Describe(Type<PropsRandomizer>& type) {
    type.Field("_variantsMeshTransforms", &PropsRandomizer::_variantsMeshTransforms);
    type.Field("_propsReflectionTransform", &PropsRandomizer::_propsReflectionTransform);
    type.Field("_isRock", &PropsRandomizer::_isRock);
}

void PropsRandomizer::Validate(Reader& reader) const {
    // SinkRock uses the reflection node without asking whether it is set.
    if (_isRock && !_propsReflectionTransform) reader.Error("a rock needs a _propsReflectionTransform");
}

void PropsRandomizer::OnCreate() {
    // A prop without variants is left as it is, and Pick never sees an empty list.
    if (_variantsMeshTransforms.empty()) return;
    const Ref<Node> kept = Pick(_variantsMeshTransforms);
    for (const Ref<Node>& variant : _variantsMeshTransforms) {
        if (variant != kept) variant->Destroy();
    }
    if (_isRock) SinkRock(*kept);
    kept->SetActive(true);
}

void PropsRandomizer::SinkRock(Node& rock) {
    rock.SetLocalRotation(rock.LocalRotation() * AngleAxis(Pick(std::array{0.f, 90.f, 180.f, 270.f}), Up));
    const Vec3 depth = Up * Pick(RockDepths);
    rock.SetLocalPosition(rock.LocalPosition() - depth);
    // The reflection moves up by as much as the rock moves down: at a depth of 0.8 the rock drops
    // by 0.8 and the reflection rises by 0.8.
    _propsReflectionTransform->SetLocalPosition(_propsReflectionTransform->LocalPosition() + depth);
}

}  // namespace game
