#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Layers.h"

namespace engine {

/// The layer matrix and gravity: content/project/physics.json.
class PhysicsSettings : public Asset {
public:
    static void Describe(Type<PhysicsSettings>& type);
    static NamedFile LoadedByName() { return {.Id = "project/physics"}; }

    /// Throws when the project has none.
    static const PhysicsSettings& Current();

    LayerMask LayersThatMeet(int layer) const { return _matrix.at(static_cast<std::size_t>(layer)); }
    Vec3 Gravity() const { return _gravity; }

    void OnLoaded() override;
    void Validate(Reader& reader) const override;

private:
    /// By the name of a layer. A pair is stated once and holds both ways.
    std::map<std::string, LayerMask> _meets;
    Vec3 _gravity{0, -9.81f, 0};

    std::array<LayerMask, Layers::Capacity> _matrix;
};

}  // namespace engine
