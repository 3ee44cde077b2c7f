/*
 * Fades a tinted, blurred image in when the component is enabled and out when it is disabled. Show
 * stores the target colour and intensity and then enables it; OnEnable and OnDisable each stop the
 * running fade before starting their own, so two never write to the image at once. Living screens
 * are kept in a shared list, through which Current finds the newest.
 */
#include "game/ui/popups/BlurScreen.h"

#include "engine/canvas/graphics/Image.h"
#include "engine/render/materials/Material.h"
#include "game/run/GameSettings.h"
#include "toolkit/visuals/ShaderHash.h"

namespace game {

using namespace engine;
using toolkit::ShaderHash::Intensity;

namespace {

bool CanBlur() {
    return GameSettings::Instance().SpecLevel() >= GameSettings::SpecLevelType::Medium;
}

}  // namespace

BlurScreen::BlurScreen() = default;
BlurScreen::~BlurScreen() = default;

void BlurScreen::Describe(Type<BlurScreen>& type) {
    type.Requires<Image>();
    type.Field("_blurShader", &BlurScreen::_blurShader).Required();
    type.Field("_defaultShader", &BlurScreen::_defaultShader).Required();
}

void BlurScreen::Validate(Reader& reader) const {
    const Image* image = GetComponent<Image>();
    if (!image) return;
    if (!image->Material()) reader.Error("give the Image a material, such as materials/blur");
    if (IsEnabled() || image->IsEnabled()) reader.Error("store it and its Image disabled, or the scene opens blurred");
}

BlurScreen* BlurScreen::Current() {
    return Instances.empty() ? nullptr : Instances.back().Get();
}

void BlurScreen::OnCreate() {
    _image = GetComponent<Image>();
    // The fade writes the intensity into the material, so it works on a copy of its own.
    _material = _image->Material()->Copy();
    _material->SetShader(CanBlur() ? _blurShader : _defaultShader);
    _image->SetMaterial(_material.get());
    _targetColor = _defaultMaterialColor = _image->Color();
    if (CanBlur()) _targetIntensity = _material->GetFloat(Intensity);
    Instances.emplace_back(this);
}

void BlurScreen::OnDestroy() {
    std::erase(Instances, this);
}

void BlurScreen::Show() {
    // The intensity is the one last passed to the other Show or, before that, the material's own.
    Show(_defaultMaterialColor, _targetIntensity);
}

void BlurScreen::Show(Color color, float intensity) {
    // Without blur the colour is darkened but its alpha kept: (0.8, 0.4, 0.2, 0.6) becomes (0.4,
    // 0.2, 0.1, 0.6).
    _targetColor = CanBlur() ? color : (color * 0.5f).WithAlpha(color.a);
    _targetIntensity = intensity;
    SetEnabled(true);
}

void BlurScreen::OnEnable() {
    _coroutine.Stop();
    _coroutine = StartRoutine(FadeIn());
}

void BlurScreen::OnDisable() {
    _coroutine.Stop();
    // Disabling just the component leaves its node active, and the fade-out runs there. If the
    // node itself went inactive, no fade is started.
    if (GetNode().IsActiveInHierarchy()) _coroutine = StartRoutine(FadeOut());
}

Routine BlurScreen::FadeIn() {
    // An image that is still on is fading out, and turns back from where it is.
    if (!_image->IsEnabled()) Apply(Color::Clear, 0);
    _image->SetEnabled(true);
    // There is no co_await here, so this is a plain function: the lines above run as soon as
    // OnEnable calls it, and only Fade is a routine.
    return Fade(_image->Color(), _material->GetFloat(Intensity), _targetColor, _targetIntensity);
}

Routine BlurScreen::FadeOut() {
    co_await Fade(_targetColor, _targetIntensity, Color::Clear, 0);
    // Switched off only after the fade has ended; until then an enabled image tells FadeIn that a
    // fade-out was interrupted.
    _image->SetEnabled(false);
}

// The values are passed by copy, so a later Show does not alter a fade under way.
Routine BlurScreen::Fade(Color fromColor, float fromIntensity, Color toColor, float toIntensity) {
    for (float timeLeft = Duration; timeLeft > 0;) {
        // Real time is used, so the fade also runs while game time is paused.
        timeLeft -= Time::RealDelta();
        const float t = 1 - timeLeft / Duration;
        Apply(Lerp(fromColor, toColor, t), Lerp(fromIntensity, toIntensity, t));
        co_await NextFrame();
    }
    // The last step can overshoot, as frames rarely add up to Duration exactly, so the end values
    // are set outright.
    Apply(toColor, toIntensity);
}

void BlurScreen::Apply(Color color, float intensity) {
    _image->SetColor(color);
    if (CanBlur()) _material->SetFloat(Intensity, intensity);
}

}  // namespace game
