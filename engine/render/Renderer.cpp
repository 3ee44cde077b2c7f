/*
 * Holds what renderers have in common: material slots, a place in the `RenderScene` and a
 * visibility state. Enabling adds the renderer to the scene, and disabling removes it and reports
 * it invisible. `RenderScene` passes on what culling found through `SetVisible`, which tells the
 * node's components only if the state really changes. Subclasses draw with `Style`, which pairs a
 * slot's material with the renderer's own properties.
 */
#include "engine/render/Renderer.h"

#include "engine/render/RenderScene.h"

namespace engine {

void ReadValue(MaterialSlots& field, const Value& value, Reader& reader) {
    field.Slots.clear();
    if (value.IsNull()) return;
    // A single value is read as a list of one.
    for (const Value& item : value.IsList() ? std::span(value.AsList()) : std::span(&value, 1)) {
        Codec<Ref<Material>>::Read(field.Slots.emplace_back().Shared, item, reader);
    }
}

Bounds TransformBounds(const Bounds& bounds, const Mat4& matrix) {
    const Vec3 center(matrix * Vec4(bounds.Center(), 1)), half = bounds.Extents();
    // Absolute columns times the half sizes give the reach along each world axis. A cube of half
    // size 1, turned by 45 degrees about y, reaches about 1.41 along x and z and still 1 along y.
    const Vec3 reach(glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z);
    return {center - reach, center + reach};
}

void Renderer::Describe(Type<Renderer>& type) {
    type.Field("material", &Renderer::_materials);
    type.Field("properties", &Renderer::_properties);
    type.Field("sortingOrder", &Renderer::SortingOrder);
    type.Field("castShadows", &Renderer::CastShadows);
    type.Field("receiveShadows", &Renderer::ReceiveShadows);
}

Material* Renderer::SharedMaterial(int index) const {
    return index >= 0 && index < MaterialCount() ? _materials.Slots[index].Shared.Get() : nullptr;
}

void Renderer::SetSharedMaterial(Material* material, int index) {
    // Setting index 2 of a single slot makes three. A negative index does not grow the list, and
    // `at` then throws.
    if (index >= MaterialCount()) _materials.Slots.resize(index + 1);
    // An own copy stays alive when it is replaced: the caller may hand it back, or may have lent it to others.
    _materials.Slots.at(index).Shared = material;
}

std::vector<Material*> Renderer::SharedMaterials() const {
    std::vector<Material*> materials;
    for (const MaterialSlots::Slot& slot : _materials.Slots) materials.push_back(slot.Shared);
    return materials;
}

void Renderer::SetSharedMaterials(std::span<Material* const> materials) {
    _materials.Slots.resize(materials.size());
    for (int i = 0; i < MaterialCount(); ++i) SetSharedMaterial(materials[i], i);
}

Material* Renderer::OwnMaterial(int index) {
    const Material* shared = SharedMaterial(index);
    if (!shared) return nullptr;
    MaterialSlots::Slot& slot = _materials.Slots[index];
    // A slot copied from another renderer still names that one as its owner, so this renderer
    // makes its own copy rather than change the other's. Later calls return the same copy until
    // the slot's material is replaced.
    if (shared != slot.Instance.get() || slot.Owner != GetInstanceID()) {
        slot.Instance = shared->Copy();
        slot.Shared = slot.Instance.get();
        slot.Owner = GetInstanceID();
    }
    return slot.Instance.get();
}

void Renderer::WatchVisibility(const Node& node) {
    for (Component* component : node.Components()) {
        if (Renderer* renderer = As<Renderer>(component)) RenderScene::Get().Watch(*renderer);
    }
}

void Renderer::OnEnable() {
    RenderScene::Get().Add(*this);
}

void Renderer::OnDisable() {
    // Leaving first sets the scene index to -1, so a change still waiting in the scene is skipped
    // and cannot undo the state set here.
    RenderScene::Get().Remove(*this);
    SetVisible(false);
}

DrawStyle Renderer::Style(const Texture* picture, int materialIndex) const {
    return {.Surface = SharedMaterial(materialIndex), .Picture = picture, .Properties = &_properties};
}

void Renderer::SetVisible(bool visible) {
    if (std::exchange(_visible, visible) == visible) return;
    // By index, since a handler may add or remove components.
    const std::vector<Component*>& components = GetNode().Components();
    // If a handler flips the state, the nested call has already told the components the newer
    // value, so this loop stops rather than send a stale one.
    for (std::size_t i = 0; i < components.size() && _visible == visible; ++i) {
        Component& component = *components[i];
        component.Guard("OnVisibilityChanged", [&] { component.OnVisibilityChanged(visible); });
    }
}

}  // namespace engine
