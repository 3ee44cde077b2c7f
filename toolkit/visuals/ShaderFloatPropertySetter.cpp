/*
 * Pushes one animated number into a shader property, both in the frame hook and right after a clip
 * has changed the fields. The renderer is preferred; the image is reached through a material copy
 * that this component owns.
 */
#include "toolkit/visuals/ShaderFloatPropertySetter.h"

#include "engine/canvas/graphics/Image.h"
#include "engine/render/Renderer.h"
#include "toolkit/visuals/ImageMaterial.h"

namespace toolkit {

using namespace engine;

void ShaderFloatPropertySetter::Describe(Type<ShaderFloatPropertySetter>& type) {
    type.Field("_renderer", &ShaderFloatPropertySetter::_renderer);
    type.Field("_image", &ShaderFloatPropertySetter::_image);
    type.Field("_key", &ShaderFloatPropertySetter::_key);
    type.Field("_value", &ShaderFloatPropertySetter::_value);
}

void ShaderFloatPropertySetter::OnCreate() {
    _material = GiveOwnMaterial(_image);
    // Without a key there is no property to write. OnFieldsAnimated checks the enabled state, so a
    // clip does not write either.
    if (_key.empty()) return SetEnabled(false);
    _property = _key;
}

void ShaderFloatPropertySetter::OnFieldsAnimated() {
    // Clips run after the frame hooks; waiting for the next one would show each value a frame late.
    if (IsActiveAndEnabled()) Apply();
}

void ShaderFloatPropertySetter::Apply() {
    if (_renderer) {
        _renderer->Properties().SetFloat(_property, _value);
    } else if (_material) {
        _material->SetFloat(_property, _value);
    } else {
        // With neither target there is nothing to do, so the frame hook is not kept running.
        SetEnabled(false);
    }
}

}  // namespace toolkit
