/*
 * Reads and writes the player's choices in the engine's settings store and applies them to
 * graphics quality, mixer volumes and the physics step. Initialize works out the two resolutions
 * from the device's screen and then applies the stored values once. SetSpecLevel applies them
 * again, because the measured level limits some choices. The volume setters reach the mixers
 * through GameData, so that service has to be available before Initialize runs.
 */
#include "game/run/GameSettings.h"

#include "engine/audio/AudioMixer.h"
#include "engine/host/Application.h"
#include "engine/host/Screen.h"
#include "engine/host/Settings.h"
#include "engine/render/RenderSettings.h"
#include "game/run/GameData.h"

namespace game {

using namespace engine;

namespace {

// Choices are stored under these keys, so renaming one makes an existing choice read as its
// default.
constexpr const char* GraphicsQualityKey = "GameSettings.GraphicsQuality";
constexpr const char* ResolutionKey = "GameSettings.Resolution";
constexpr const char* ToggleMusicKey = "GameSettings.ToggleMusic";
constexpr const char* ToggleSFXKey = "GameSettings.ToggleSFX";
constexpr const char* VariantKey = "GameSettings.Variant";

constexpr int WidestHD = 1080;
constexpr int LowestSD = 1334;

// Compares the stored number with the enum's own values before casting. For VariantType, which has
// 0 and 10, a stored 5 gives the fallback.
template <class Enum>
Enum Read(const char* key, Enum fallback) {
    const int stored = Settings::GetInt(key, static_cast<int>(fallback));
    return std::ranges::count(EnumeratorsOf<Enum>(), stored, &Enumerator::Number) ? static_cast<Enum>(stored)
                                                                                  : fallback;
}

template <class Enum>
void Write(const char* key, Enum value) {
    Settings::SetInt(key, static_cast<int>(value));
}

// A volume of 0 dB leaves the sound unchanged, while -80 dB cuts its amplitude to a
// ten-thousandth, which is practically silent.
float Decibels(GameSettings::Toggle toggle) {
    return toggle == GameSettings::Toggle::On ? 0 : -80;
}

}  // namespace

void GameSettings::StaticInitialize() {
    Instance().Initialize();
}

void GameSettings::Initialize() {
    ScreenResolution& hd = _hdResolution = {Screen::DeviceWidth(), Screen::DeviceHeight(), Screen::RefreshRate()};
    if (hd.Width > WidestHD && Application::Platform() != Platform::IOS) {
        // The height comes first because it needs the uncapped width: 1440x3200 becomes 1080x2400.
        hd.Height = WidestHD * hd.Height / hd.Width;
        hd.Width = WidestHD;
    }
    // SD has two thirds of the HD height but at least LowestSD, and its width keeps the
    // proportions. From 1080x2400 it is 720x1600; from 1080x1920 the floor applies and gives
    // 750x1334. The inner max avoids a division by zero when the screen reports no height.
    const int sdHeight = std::max(hd.Height * 2 / 3, LowestSD);
    _sdResolution = {hd.Width * sdHeight / std::max(hd.Height, 1), sdHeight, hd.RefreshRate};

    ApplyValues();
    Application::TargetFrameRate = 300;
    Application::VSyncCount = 0;
}

void GameSettings::ApplyValues() {
    SetGraphicsQuality(GraphicsQuality());
    SetToggleMusic(ToggleMusic());
    SetToggleSFX(ToggleSFX());
    // The lowest level runs 50 fixed steps per second instead of 100, which halves the work done
    // per step.
    Time::SetFixedStep(_specLevel == SpecLevelType::VeryLow ? 0.02f : 0.01f);
}

GameSettings::GraphicsQualityType GameSettings::GraphicsQuality() const {
    const GraphicsQualityType stored = Read(GraphicsQualityKey, GraphicsQualityType::High);
    return _specLevel < SpecLevelType::Medium ? std::min(stored, GraphicsQualityType::Medium) : stored;
}

// Applies the value read back, not the argument, so that the device limit holds: below Medium, a
// request for High sets level 1.
void GameSettings::SetGraphicsQuality(GraphicsQualityType quality) {
    Write(GraphicsQualityKey, quality);
    Quality::SetLevel(static_cast<int>(GraphicsQuality()));
}

GameSettings::ResolutionType GameSettings::Resolution() const {
    return _specLevel <= SpecLevelType::Low ? ResolutionType::SD : Read(ResolutionKey, ResolutionType::SD);
}

// Only records the choice. Unlike the quality and sound setters, it applies nothing, so the caller
// has to switch the screen.
void GameSettings::SetResolution(ResolutionType resolution) {
    Write(ResolutionKey, resolution);
}

GameSettings::Toggle GameSettings::ToggleMusic() const {
    return Read(ToggleMusicKey, Toggle::On);
}

void GameSettings::SetToggleMusic(Toggle toggle) {
    Write(ToggleMusicKey, toggle);
    GameData::Instance().UnscaledMixer().SetVolume("BGM/Volume", Decibels(toggle));
}

GameSettings::Toggle GameSettings::ToggleSFX() const {
    return Read(ToggleSFXKey, Toggle::On);
}

// Game and interface sounds sit in different mixers, so one switch has to set both volumes.
void GameSettings::SetToggleSFX(Toggle toggle) {
    Write(ToggleSFXKey, toggle);
    GameData::Instance().NormalMixer().SetVolume("SFX/Volume", Decibels(toggle));
    GameData::Instance().UnscaledMixer().SetVolume("UI-SFX/Volume", Decibels(toggle));
}

GameSettings::VariantType GameSettings::Variant() const {
    return Read(VariantKey, VariantType::Default);
}

void GameSettings::SetVariant(VariantType variant) {
    Write(VariantKey, variant);
}

// Quality and the fixed step depend on the level, so both are applied again. Until the first call
// the level counts as High.
void GameSettings::SetSpecLevel(SpecLevelType level) {
    _specLevel = level;
    ApplyValues();
}

void GameSettings::Save() {
    Settings::Save();
}

// Save goes straight to the settings store and needs no instance, so it can follow the base
// class's teardown.
void GameSettings::OnDestroy() {
    Singleton::OnDestroy();
    Save();
}

}  // namespace game
