#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "game/ui/screens/GameSaveResult.h"

namespace engine {
class Button;
class Image;
class Label;
class Slider;
}  // namespace engine

namespace game {

class PlayerInfo;
class UIAccountExpLevel;
class UIBlurPopup;

/// The screen that closes a run: the offer of one revive for an advert after a knock-out, and the results after a
/// victory or a defeat. Game time stands still while it is open.
class UIEndScreen : public engine::Component {
public:
    using SaveEventHandler = SaveEvent;
    using GoldX2EventHandler = engine::Event<int /*gainedGold*/>;

    static void Describe(engine::Type<UIEndScreen>& type);

    /// Loses the run at once when no offer can be made.
    void ShowReviveUI();
    void ShowEndUI();
    /// Gives the run back to the player.
    void Hide();

    /// The results open.
    SaveEventHandler Save;
    /// An advert has earned the run's gold a second time. Raised once at most.
    GoldX2EventHandler GoldX2;

private:
    using AdvertCallback = std::function<void(bool success)>;
    using Action = void (UIEndScreen::*)();

    // UIEndScreen.cpp
    void OnCreate() override;
    void OnDestroy() override;
    engine::Routine ListenToPlayer();
    void OnPlayerKO();
    void OnGameStateChanged(Game& game);
    void Open();
    engine::Routine OfferRevive();
    void ShowCountdown(float remaining);
    void TryRevive();

    // UIEndScreenAdverts.cpp
    /// One attempt: adverts and error popups, until an advert is watched or the player cancels.
    engine::Routine RunAdverts(Action onWatched, Action onCancelled);
    engine::Routine DisplayRewardedVideoCoroutine(AdvertCallback callback);
    static void SendAdOffer(const char* reward);
    static void SendPostAdAction(const char* reward);

    // UIEndScreenResults.cpp
    void ShowProgress(int previousBest);
    engine::Routine AnimateProgress(int level, float expPercent);
    void TryGoldX2();
    void DoubleGold();
    engine::Routine CountGoldUp();

    void AcceptRevive() { _reviveDone = true; }
    void ResumeCountdown() { _stopCountdown = false; }

    engine::Ref<engine::Node> _content;
    engine::Ref<UIBlurPopup> _revivePopup;
    engine::Ref<engine::Button> _reviveButton;
    engine::Ref<engine::Image> _reviveCountdownImage;
    engine::Ref<engine::Label> _reviveCountdownText;
    engine::Ref<UIBlurPopup> _endPopup;
    engine::Ref<engine::Label> _headerText;
    engine::Ref<engine::Slider> _progressSliderCurrent;
    engine::Ref<engine::Slider> _progressSliderBest;
    engine::Ref<engine::Node> _progressStepTemplate;
    engine::Ref<engine::Image> _progressStepTemplateImage;
    engine::Ref<engine::Label> _progressStepTemplateText;
    engine::Ref<engine::Node> _progressStepTemplateReward;
    engine::Ref<UIAccountExpLevel> _accountExpLevel;
    engine::Ref<engine::Node> _rewardContainer;
    engine::Ref<engine::Button> _quitButton;
    engine::Ref<engine::Button> _goldX2Button;
    /// The rooms cleared as a number, and the looks and sounds of the two outcomes.
    engine::Ref<engine::Label> _roomsText;
    engine::Ref<engine::Node> _victory;
    engine::Ref<engine::Node> _defeat;

    bool _stopCountdown = false;
    bool _reviveDone = false;
    engine::Ref<engine::Label> _goldRewardText;
    engine::Ref<PlayerInfo> _playerInfo;
    engine::RoutineHandle _advertAttempt;
};

}  // namespace game
