/*
 * Shows the results of a finished run. ShowEndUI has the run booked first, because the answer
 * supplies the previous best and the account level that the rest displays. ShowProgress then sets
 * the sliders and the step marks, and AnimateProgress replays the current slider from zero up to
 * the value it finds there. Doubling the gold is a separate path: a watched advert raises GoldX2
 * and counts the label up. The animations use real time, since Open has paused the game.
 */
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Label.h"
#include "engine/host/Application.h"
#include "game/run/Game.h"
#include "game/run/chapters/GameChapter.h"
#include "game/ui/popups/UIBlurPopup.h"
#include "game/ui/screens/RewardRows.h"
#include "game/ui/screens/UIEndScreen.h"
#include "game/ui/widgets/UIAccountExpLevel.h"
#include "toolkit/ui/UIUtils.h"

namespace game {

using namespace engine;

namespace {

/// What the screen shows when nobody books the run.
constexpr GameSaveResult Unbooked{.ExpPercentWithLevelsGained = 2.6f, .PreviousLevel = 1, .PreviousBestRoomCount = 12};

// A mark is placed at each multiple of this number of rooms.
constexpr int RoomsPerStep = 10;
constexpr Color ReachedColor{1, 0.7411765f, 0};
constexpr Color ReachedBeforeColor{0.5294118f, 0.4f, 0.02745098f};
constexpr Color UnreachedColor{0.05882353f, 0.05882353f, 0.05882353f};

/// Real seconds before the bar and the gold start to move, and how smoothly they do.
constexpr float CountDelay = 0.5f;
constexpr float CountSmoothTime = 0.15f;
// SmoothDamp slows down as it nears its target, so the counting loops stop within a tolerance and
// then write the exact value.
constexpr float ProgressTolerance = 0.01f;
constexpr float GoldTolerance = 0.1f;

}  // namespace

void UIEndScreen::ShowEndUI() {
    Open();
    _endPopup->Show();

    Game& game = Game::Instance();
    // These values stand if no handler of Save writes a result.
    GameSaveResult result = Unbooked;
    Save.Raise(game, result);
    ShowProgress(result.PreviousBestRoomCount);
    _goldRewardText = RewardRows::Fill(*_rewardContainer);
    _goldX2Button->SetInteractable(game.PlayerGold() > 0 && Application::IsInternetReachable());

    // The whole part is levels and the rest is the way into the next one: 1.25 after level 4 gives
    // level 5 at 0.25.
    const int levelsGained = ToInt(result.ExpPercentWithLevelsGained);
    StartRoutine(AnimateProgress(result.PreviousLevel + levelsGained,
                                 result.ExpPercentWithLevelsGained - static_cast<float>(levelsGained)));
}

void UIEndScreen::ShowProgress(int previousBest) {
    const GameChapter* chapter = Game::Instance().Chapter();
    // Without a chapter both counts are 0, which leaves the slider range empty and makes no marks.
    const int reached = chapter ? chapter->ClearedRoomCount() : 0;
    const int roomCount = chapter ? chapter->RoomCount() : 0;
    const bool won = Game::Instance().State() == GameState::Victory;

    // A completed chapter takes precedence over a new best. Equalling the best is not a new one: a
    // defeat at 12 rooms with a best of 12 leaves the header empty.
    _headerText->SetText(chapter && won ? "Chapter Complete" : previousBest < reached ? "New Best" : "");
    _victory->SetActive(won);
    _defeat->SetActive(!won);
    for (const auto& [slider, rooms] :
         {std::pair{_progressSliderCurrent, reached}, {_progressSliderBest, previousBest}}) {
        slider->SetMinValue(0);
        slider->SetMaxValue(static_cast<float>(roomCount));
        slider->SetValue(static_cast<float>(rooms));
    }

    std::vector<int> steps;
    // A chapter of 25 rooms gets marks at 10 and 20, and one of 30 also gets a mark at its end.
    for (int rooms = RoomsPerStep; rooms <= roomCount; rooms += RoomsPerStep) steps.push_back(rooms);
    toolkit::UIUtils::RefreshList(*_progressStepTemplate, steps, *_progressStepTemplateImage,
                                  *_progressStepTemplateText, *_progressStepTemplateReward,
                                  [&](Image& image, Label& text, Node& reward, int rooms, int) {
                                      // This run is tested first, then the earlier best. With 20
                                      // rooms reached and a best of 30, marks 10 and 20 are in the
                                      // reached colour, 30 in the darker one and 40 unreached.
                                      const Color color = reached >= rooms        ? ReachedColor
                                                          : previousBest >= rooms ? ReachedBeforeColor
                                                                                  : UnreachedColor;
                                      image.SetColor(color);
                                      text.SetColor(color);
                                      text.SetText(std::to_string(rooms));
                                      reward.SetActive(false);
                                  });
}

Routine UIEndScreen::AnimateProgress(int level, float expPercent) {
    const auto show = [this](float rooms) {
        _progressSliderCurrent->SetValue(rooms);
        _roomsText->SetText(std::to_string(std::lround(rooms)));
    };
    // ShowProgress has put the final value on the slider, and it must be read before show(0)
    // overwrites it.
    const float target = _progressSliderCurrent->Value();
    show(0);
    co_await RealSeconds(CountDelay);

    const bool wholeNumbers = _progressSliderCurrent->WholeNumbers();
    // Whole numbers would make the bar jump from room to room, so they are off during the movement
    // and restored after it.
    _progressSliderCurrent->SetWholeNumbers(false);
    // The velocity lives across frames because SmoothDamp reads and updates it on every call.
    for (float rooms = 0, velocity = 0; std::abs(rooms - target) > ProgressTolerance; co_await NextFrame()) {
        rooms = SmoothDamp(rooms, target, velocity, CountSmoothTime, Infinity, Time::RealDelta());
        show(rooms);
    }
    _progressSliderCurrent->SetWholeNumbers(wholeNumbers);
    show(target);
    _accountExpLevel->Refresh(level, expPercent);
}

void UIEndScreen::TryGoldX2() {
    // Shares its handle with the revive, so one attempt runs at a time. Cancelling needs no
    // callback here.
    if (!_advertAttempt.IsRunning()) _advertAttempt = StartRoutine(RunAdverts(&UIEndScreen::DoubleGold, nullptr));
}

void UIEndScreen::DoubleGold() {
    // Disabled as soon as the advert counts, so that the gold cannot be doubled again.
    _goldX2Button->SetInteractable(false);
    GoldX2.Raise(Game::Instance().PlayerGold());
    // Fill answers null when there is no gold label, and then there is nothing to animate.
    if (_goldRewardText) StartRoutine(CountGoldUp());
    SendPostAdAction("Gold X2");
}

Routine UIEndScreen::CountGoldUp() {
    co_await RealSeconds(CountDelay);
    // Counting what is left to add keeps the steps fine enough to arrive, however large the sum.
    const std::int64_t gold = Game::Instance().PlayerGold();
    // The label starts at the single sum and climbs to the double: for 100 gold, 100 left shows
    // 100, 40 left shows 160, and the last line writes 200.
    for (float left = static_cast<float>(gold), velocity = 0; left > GoldTolerance; co_await NextFrame()) {
        left = SmoothDamp(left, 0, velocity, CountSmoothTime, Infinity, Time::RealDelta());
        _goldRewardText->SetText(std::to_string(2 * gold - std::llround(left)));
    }
    _goldRewardText->SetText(std::to_string(2 * gold));
}

}  // namespace game
