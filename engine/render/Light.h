#pragma once

#include "engine/render/textures/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace engine {

/// Fields: "kind", "color", "intensity", "range", "cookie", "cookieSize", "shadows", "cullingMask".
///
/// A camera is lit by the brightest directional light that shares a layer with it, which shines along its node's +z,
/// and by the few strongest point lights in view.
class Light : public Component {
public:
    enum class KindType { Directional, Point };

    static void Describe(Type<Light>& type);

    float Intensity() const { return _intensity; }
    void SetIntensity(float intensity) { _intensity = intensity; }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    KindType Kind = KindType::Directional;
    float Range = 3;
    /// A directional light's pattern, repeated every `CookieSize` units: the shadow of leaves, say.
    Ref<Texture> Cookie;
    float CookieSize = 10;
    /// Only while `Quality::Shadows` is on.
    bool Shadows = true;
    LayerMask CullingMask = LayerMask::Everything();

private:
    void OnEnable() override;
    void OnDisable() override;

    Color _color = Color::White;
    float _intensity = 1;
};

}  // namespace engine
