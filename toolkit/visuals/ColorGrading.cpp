/*
 * Sends each rendered picture from source to destination through one material, whose properties
 * and keywords are rewritten from the public fields just before the blit, so a changed field shows
 * in the next picture. The blur mask is the exception: it is set once, in OnStart, and goes to the
 * shader globals instead of the material.
 */
#include "toolkit/visuals/ColorGrading.h"

#include "engine/render/Graphics.h"
#include "toolkit/visuals/ShaderHash.h"

namespace toolkit {

using namespace engine;

namespace {

/// Each part of the grey axis, about which the hue turns.
constexpr float GreyAxis = 0.57735f;
// The central factor is four times the side factor, so the centre's weight, which gets 1 added,
// exceeds four sides by exactly 1 at any strength: sharpness 0.5 gives 2.6 and 0.4, and 2.6 - 4 *
// 0.4 = 1.
constexpr float SharpenSideFactor = 0.8f, SharpenCentralFactor = 3.2f;
constexpr float NoVignetteSoftness = 0.999f;

struct Properties {
    PropertyId Color = "_Color", HueCos = "_HueCos", HueSin = "_HueSin", HueVector = "_HueVector";
    PropertyId Contrast = "_Contrast", Brightness = "_Brightness", Saturation = "_Saturation";
    PropertyId CentralFactor = "_CentralFactor", SideFactor = "_SideFactor", Blur = "_Blur";
    PropertyId VignetteColor = "_VignetteColor", VignetteAmount = "_VignetteAmount";
    PropertyId VignetteSoftness = "_VignetteSoftness";
};

}  // namespace

const ColorGrading::MainModule ColorGrading::MainModule::Default;

void ColorGrading::MainModule::Describe(Type<MainModule>& type) {
    type.Field("Color", &MainModule::Color);
    type.Field("ColorIntensity", &MainModule::ColorIntensity);
    type.Field("Hue", &MainModule::Hue);
    type.Field("Contrast", &MainModule::Contrast);
    type.Field("Brightness", &MainModule::Brightness);
    type.Field("Saturation", &MainModule::Saturation);
}

void ColorGrading::Describe(Type<ColorGrading>& type) {
    type.Requires<Camera>();
    type.Field("Main", &ColorGrading::Main);
    type.Field("Sharpness", &ColorGrading::Sharpness);
    type.Field("Blur", &ColorGrading::Blur);
    type.Field("BlurMask", &ColorGrading::BlurMask);
    type.Field("VignetteColor", &ColorGrading::VignetteColor);
    type.Field("VignetteAmount", &ColorGrading::VignetteAmount);
    type.Field("VignetteSoftness", &ColorGrading::VignetteSoftness);
    type.Field("Material", &ColorGrading::Material).Required();
}

void ColorGrading::OnStart() {
    Shader::Globals().SetTexture(ShaderHash::MaskTex, BlurMask ? BlurMask.Get() : &Texture::White());
}

void ColorGrading::OnRenderImage(RenderTexture& source, RenderTexture& destination) {
    // Built on the first call and shared by all instances, so the names are not looked up again
    // for each picture.
    static const Properties id;
    engine::Material& material = *Material;

    const float hue = static_cast<float>(Main.Hue) * DegToRad;
    material.SetColor(id.Color, Main.Color * Main.ColorIntensity);
    material.SetFloat(id.HueCos, std::cos(hue));
    material.SetFloat(id.HueSin, std::sin(hue));
    // Together with the cosine and sine above, this is the part along the axis in Rodrigues'
    // rotation formula. It is zero at hue 0, and 2 * 0.57735 = 1.1547 in each part at 180 degrees.
    material.SetVector(id.HueVector, Vec4(Vec3((1 - std::cos(hue)) * GreyAxis), 0));
    // The fields count from 0 as neutral, but the shader is given other neutral values: 1 for
    // contrast, 0.5 for brightness and 1 for saturation.
    material.SetFloat(id.Contrast, Main.Contrast + 1);
    material.SetFloat(id.Brightness, Main.Brightness * 0.5f + 0.5f);
    material.SetFloat(id.Saturation, Main.Saturation + 1);

    // Keywords are written both when on and when off, since the material would otherwise keep the
    // state of an earlier picture.
    material.SetKeyword(BlurKeyword, Blur > 0);
    if (Blur > 0) material.SetFloat(id.Blur, Blur);

    material.SetKeyword(SharpenKeyword, Sharpness > 0);
    if (Sharpness > 0) {
        material.SetFloat(id.CentralFactor, Sharpness * SharpenCentralFactor + 1);
        material.SetFloat(id.SideFactor, Sharpness * SharpenSideFactor);
    }

    const bool hasVignette = VignetteAmount > 0;
    material.SetKeyword(VignetteKeyword, hasVignette);
    if (hasVignette) material.SetColor(id.VignetteColor, VignetteColor);
    // Both values count down from 1: amount 0.3 with softness 0.1 gives 0.7 and 0.6, so their gap
    // is the softness. Without a vignette they are 1 and 0.999, which still keeps them apart.
    material.SetFloat(id.VignetteAmount, hasVignette ? 1 - VignetteAmount : 1);
    material.SetFloat(id.VignetteSoftness, hasVignette ? 1 - VignetteSoftness - VignetteAmount : NoVignetteSoftness);

    Graphics::Blit(source, destination, &material);
}

}  // namespace toolkit
