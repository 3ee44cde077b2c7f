#include "game/run/chapters/PrewarmStage.h"

#include "engine/audio/AudioMixer.h"
#include "game/characters/GameCharacter.h"
#include "game/characters/animation/CharacterAnimation.h"
#include "game/characters/player/PlayerInput.h"
#include "game/run/GameData.h"
#include "game/run/GameSettings.h"
#include "game/run/chapters/GameChapter.h"

namespace game {

using namespace engine;

namespace {

constexpr float WarmUpTimeScale = 5;
constexpr float WarmUpDuration = 3.5f;
constexpr float SilenceAfterWarmUp = 1;
constexpr float SilentDecibels = -80;

void SetSFXAudible(bool audible) {
    GameData::Instance().NormalMixer().SetVolume("SFX/Volume", audible ? 0 : SilentDecibels);
}

bool TryDash(GameCharacter* player) {
    PlayerInput* input = player ? player->GetComponent<PlayerInput>() : nullptr;
    if (!input) return false;
    player->SetPositionCenter({});
    return input->ExecuteDash({0, 1}, true);
}

/// The player may quit at any wait, so the run is looked at anew after each.
Routine PlayWarmUp(Ref<Game> run) {
    const auto isOver = [&] { return !run || run->State() != GameState::InProgress; };
    do {
        co_await NextFrame();
        if (isOver()) co_return;
        // A pause popup has stopped time, and gives back the scale that it found.
        if (Time::Scale() > 0) Time::SetScale(WarmUpTimeScale);
    } while (!TryDash(run->PlayerCharacter()));

    co_await NextFrame();
    if (isOver()) co_return;
    if (GameCharacter* player = run->PlayerCharacter()) player->RestoreSP();
    co_await Seconds(WarmUpDuration);
    if (isOver()) co_return;

    if (GameCharacter* player = run->PlayerCharacter()) {
        player->Stop(true);
        CharacterAnimation::From(player)->Stop(true);
        player->SetDirection(Forward);
    }
    Time::SetScale(1);
    if (run->Chapter()) run->Chapter()->LoadNextRoom(false);
    co_await Seconds(SilenceAfterWarmUp);
}

Routine WarmUpSilently(Ref<Game> run) {
    SetSFXAudible(false);
    co_await PlayWarmUp(run);
    SetSFXAudible(GameSettings::Instance().ToggleSFX() == GameSettings::Toggle::On);
}

}  // namespace

void PrewarmStage::OnCreate() {
    SetEnabled(false);
    game::Game& run = game::Game::Instance();
    run.SetStage(*this);
    // It outlives this room, and even the run, since it must turn the sound back on.
    Routines::StartUnowned(WarmUpSilently(run));
}

}  // namespace game
