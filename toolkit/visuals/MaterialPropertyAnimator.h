#pragma once

#include "engine/render/materials/Material.h"
#include "engine/scene/Component.h"

namespace toolkit {

/// Moves one real of the material of the image on its node at a steady pace. It is enabled only while it moves.
class MaterialPropertyAnimator : public engine::Component {
public:
    static void Describe(engine::Type<MaterialPropertyAnimator>& type);

    void FadeFloat(float target);

private:
    void OnCreate() override;
    void OnAfterFrame() override;

    float _fadeSpeed = 1;
    std::string _propertyName;

    std::unique_ptr<engine::Material> _material;
    engine::PropertyId _property;
    float _target = 0;
};

}  // namespace toolkit
