#pragma once

#include "engine/render/Camera.h"
#include "engine/render/materials/Material.h"

namespace toolkit {

/// Corrects the colours of the finished picture of the camera on its node.
class ColorGrading : public engine::Component, public engine::ImageEffect {
public:
    /// The part that a room chooses. The default changes nothing.
    struct MainModule {
        static const MainModule Default;
        static void Describe(engine::Type<MainModule>& type);

        engine::Color Color = engine::Color::White;
        float ColorIntensity = 1;
        /// Degrees.
        int Hue = 0;
        float Contrast = 0, Brightness = 0, Saturation = 0;
    };

    static constexpr std::string_view BlurKeyword = "BLUR", SharpenKeyword = "SHARPEN", VignetteKeyword = "VIGNETTE";

    static void Describe(engine::Type<ColorGrading>& type);

    void OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) override;

    MainModule Main;
    float Sharpness = 0, Blur = 0;
    engine::Ref<engine::Texture> BlurMask;
    engine::Color VignetteColor = engine::Color::Black;
    float VignetteAmount = 0, VignetteSoftness = 0.0001f;
    engine::Ref<engine::Material> Material;

private:
    void OnStart() override;
};

}  // namespace toolkit
