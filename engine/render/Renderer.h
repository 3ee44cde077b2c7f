#pragma once

#include "engine/core/Bounds.h"
#include "engine/render/DrawList.h"
#include "engine/render/materials/Material.h"
#include "engine/scene/Component.h"

namespace engine {

/// The materials of a renderer. Content writes one, or a list.
struct MaterialSlots {
    struct Slot {
        Ref<Material> Shared;
        /// A renderer's own copy lives on while a copy of that renderer draws with it.
        std::shared_ptr<Material> Instance;
        int Owner = 0;
    };
    std::vector<Slot> Slots;
};
void ReadValue(MaterialSlots& field, const Value& value, Reader& reader);

/// Something that cameras draw. Fields: "material", "properties", "sortingOrder", "castShadows", "receiveShadows".
///
/// Once it is watched, every component on its node gets `OnVisibilityChanged` when it comes into the view of a camera,
/// and when it leaves them all, is disabled or goes away. That also works with no display.
/// A subclass that overrides `OnEnable` or `OnDisable` calls this class's.
class Renderer : public Component {
public:
    static void Describe(Type<Renderer>& type);

    int MaterialCount() const { return static_cast<int>(_materials.Slots.size()); }
    /// Null when there is none.
    Material* SharedMaterial(int index = 0) const;
    void SetSharedMaterial(Material* material, int index = 0);
    std::vector<Material*> SharedMaterials() const;
    void SetSharedMaterials(std::span<Material* const> materials);
    /// A copy that this renderer owns, and draws with from now on. Null when there is no material to copy.
    Material* OwnMaterial(int index = 0);

    /// Values that go before the material's, for this renderer only.
    PropertyBlock& Properties() { return _properties; }
    const PropertyBlock& Properties() const { return _properties; }
    void SetProperties(const PropertyBlock& properties) { _properties = properties; }

    /// Asks the node's renderers for the notices, and to keep `IsVisible` true to the view, from now on.
    static void WatchVisibility(const Node& node);
    /// As of the last frame.
    bool IsVisible() const { return _visible; }
    /// In the world.
    virtual Bounds GetBounds() const = 0;
    /// Called for each camera that sees it. Never called with no display.
    virtual void Draw(DrawList& list) = 0;

    /// Among see-through things, a higher order is drawn later whatever the distance.
    int SortingOrder = 0;
    bool CastShadows = true, ReceiveShadows = true;

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// The material with the renderer's properties.
    DrawStyle Style(const Texture* picture = nullptr, int materialIndex = 0) const;

private:
    friend class RenderScene;
    void SetVisible(bool visible);

    MaterialSlots _materials;
    PropertyBlock _properties;
    int _sceneIndex = -1;
    bool _watched = false, _visible = false;
};

/// The box around a box that the matrix has moved.
Bounds TransformBounds(const Bounds& bounds, const Mat4& matrix);

}  // namespace engine
