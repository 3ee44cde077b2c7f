#pragma once

#include "toolkit/services/Singleton.h"

namespace game {

/// The player's stored settings, the device's measured level, and the two resolutions that the game switches between.
/// A stored value that is not one of the choices reads as the default.
class GameSettings : public toolkit::Singleton<GameSettings> {
public:
    static constexpr toolkit::SingletonOptionsAttribute Options{"GAME-SETTINGS", true};

    enum class Toggle { Off, On };
    enum class ResolutionType { SD, HD };
    enum class GraphicsQualityType { Low, Medium, High };
    enum class SpecLevelType { VeryLow, Low, Medium, High, VeryHigh };
    enum class VariantType { Default = 0, Camera1 = 10 };

    struct ScreenResolution {
        int Width = 0, Height = 0, RefreshRate = 0;
    };

    /// Every program calls this once, before the first scene.
    static void StaticInitialize();

    /// High reads as Medium on a weak device.
    GraphicsQualityType GraphicsQuality() const;
    void SetGraphicsQuality(GraphicsQualityType quality);
    /// Always SD on a weak device.
    ResolutionType Resolution() const;
    void SetResolution(ResolutionType resolution);
    Toggle ToggleMusic() const;
    void SetToggleMusic(Toggle toggle);
    Toggle ToggleSFX() const;
    void SetToggleSFX(Toggle toggle);
    VariantType Variant() const;
    void SetVariant(VariantType variant);

    /// Measured at every launch and never stored.
    SpecLevelType SpecLevel() const { return _specLevel; }
    void SetSpecLevel(SpecLevelType level);

    ScreenResolution HDResolution() const { return _hdResolution; }
    ScreenResolution SDResolution() const { return _sdResolution; }
    /// Multiplies every item drop rate.
    float DropRateModifier() const { return 1; }

    void ApplyValues();
    void Save();

private:
    bool DontInstantiate() const override { return true; }
    void OnDestroy() override;
    void Initialize();

    SpecLevelType _specLevel = SpecLevelType::High;
    ScreenResolution _hdResolution, _sdResolution;
};

}  // namespace game
