#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Material;
class Shader;
}  // namespace engine

namespace game {

/// A full-screen image that blurs and tints the picture behind it. Enabling the component fades it in, and disabling
/// fades it out. A weak device gets a darker tint and no blur.
class BlurScreen : public engine::Component {
public:
    /// Real seconds.
    static constexpr float Duration = 0.1f;

    static void Describe(engine::Type<BlurScreen>& type);
    BlurScreen();
    ~BlurScreen() override;

    /// The youngest that lives, or null.
    static BlurScreen* Current();

    /// In the colour that the image was created with.
    void Show();
    void Show(engine::Color color, float intensity);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Validate(engine::Reader& reader) const override;

    engine::Routine FadeIn();
    engine::Routine FadeOut();
    engine::Routine Fade(engine::Color fromColor, float fromIntensity, engine::Color toColor, float toIntensity);
    void Apply(engine::Color color, float intensity);

    static inline std::vector<engine::Ref<BlurScreen>> Instances;

    engine::Ref<engine::Shader> _blurShader;
    engine::Ref<engine::Shader> _defaultShader;

    engine::Ref<engine::Image> _image;
    std::unique_ptr<engine::Material> _material;
    engine::Color _targetColor;
    engine::Color _defaultMaterialColor;
    float _targetIntensity = 0;
    engine::RoutineHandle _coroutine;
};

}  // namespace game
