/*
 * Loads the table of layers that meet and turns its entries, keyed by name, into a symmetric
 * matrix of masks, which a lookup by layer index then reads directly.
 */
#include "engine/physics/PhysicsSettings.h"

#include "engine/assets/Content.h"

namespace engine {

void PhysicsSettings::Describe(Type<PhysicsSettings>& type) {
    type.Field("meets", &PhysicsSettings::_meets);
    type.Field("gravity", &PhysicsSettings::_gravity);
}

const PhysicsSettings& PhysicsSettings::Current() {
    static Ref<PhysicsSettings> current;
    if (!current) current = Content::Load<PhysicsSettings>();
    return *current;
}

void PhysicsSettings::OnLoaded() {
    for (const auto& [name, others] : _meets) {
        const int layer = Layers::Find(name);
        // A name that is no layer has no row in the matrix.
        if (layer < 0) continue;
        _matrix[layer] = _matrix[layer] | others;
        for (int other = 0; other < Layers::Capacity; ++other) {
            // If layer 3 lists layer 5, row 5 gains bit 3 here.
            if (others.Has(other)) _matrix[other] = _matrix[other] | LayerMask::Of(layer);
        }
    }
}

void PhysicsSettings::Validate(Reader& reader) const {
    for (const auto& [name, others] : _meets) Layers::Read(Value(name), reader);
}

}  // namespace engine
