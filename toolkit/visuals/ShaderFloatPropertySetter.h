#pragma once

#include "engine/render/materials/Material.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Renderer;
}  // namespace engine

namespace toolkit {

/// Writes `_value` to a shader property of a renderer or an image every frame, so that a clip can animate it.
class ShaderFloatPropertySetter : public engine::Component {
public:
    static void Describe(engine::Type<ShaderFloatPropertySetter>& type);

private:
    void OnCreate() override;
    void OnFrame() override { Apply(); }
    void OnFieldsAnimated() override;
    void Apply();

    engine::Ref<engine::Renderer> _renderer;
    engine::Ref<engine::Image> _image;
    std::string _key;
    float _value = 0;

    std::unique_ptr<engine::Material> _material;
    engine::PropertyId _property;
};

}  // namespace toolkit
