/*
 * Creation copies the image's material and switches the component off; FadeFloat stores a target
 * and switches it on, and OnAfterFrame steps the property until it arrives. The current value is
 * read back from the material each time, so a new target in mid-fade carries on from where the
 * last one got to.
 */
#include "toolkit/visuals/MaterialPropertyAnimator.h"

#include "engine/canvas/graphics/Image.h"
#include "toolkit/visuals/ImageMaterial.h"

namespace toolkit {

using namespace engine;

void MaterialPropertyAnimator::Describe(Type<MaterialPropertyAnimator>& type) {
    type.Field("_fadeSpeed", &MaterialPropertyAnimator::_fadeSpeed).Above(0);
    type.Field("_propertyName", &MaterialPropertyAnimator::_propertyName).Required();
    type.Method("FadeFloat", &MaterialPropertyAnimator::FadeFloat);
}

void MaterialPropertyAnimator::OnCreate() {
    _material = GiveOwnMaterial(GetComponent<Image>());
    _property = _propertyName;
    SetEnabled(false);
}

void MaterialPropertyAnimator::FadeFloat(float target) {
    _target = target;
    SetEnabled(true);
}

void MaterialPropertyAnimator::OnAfterFrame() {
    if (!_material) return SetEnabled(false);
    const float value = MoveTowards(_material->GetFloat(_property), _target, _fadeSpeed * Time::Delta());
    _material->SetFloat(_property, value);
    // Exact comparison works because MoveTowards stops at the target instead of overshooting it.
    if (value == _target) SetEnabled(false);
}

}  // namespace toolkit
