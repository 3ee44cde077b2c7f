/*
 * Checks what stops a run's time and what is drawn over it: the choice of bonuses, the pause
 * screen with its settings, and the blur. PopupTest adds helpers that read the offered cards and
 * use up skills, so that a test controls what is left to offer. Most tests tap widgets by name,
 * then compare the paused state, the visible widgets and the run's data. The last test uses
 * RoomTest instead and gets the UI itself, after it has set the device's level.
 */
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/render/materials/Material.h"
#include "game/run/Bonus.h"
#include "game/run/GameData.h"
#include "game/run/GameSettings.h"
#include "game/run/chapters/GameChapter.h"
#include "game/ui/hud/UIPlayerInfo.h"
#include "game/ui/popups/BlurScreen.h"
#include "game/ui/popups/UIGameBonus.h"
#include "game/ui/popups/UIGameBonusScreen.h"
#include "game/ui/screens/UIPauseScreen.h"
#include "meta/catalogue/MetaData.h"
#include "tests/support/ScreenTest.h"

using namespace engine;
using namespace game;

namespace {

class PopupTest : public ScreenTest {
protected:
    static std::vector<Bonus*> Offered() {
        std::vector<Bonus*> bonuses;
        // The order is that of the cards on the screen, so offered[1] belongs to "Card 2".
        for (const auto* card : Part("Cards").GetComponentsInChildren<UIGameBonus>()) bonuses.push_back(card->Bonus());
        return bonuses;
    }
    /// Takes every skill to its top level, except so many that the choice can offer.
    std::vector<Bonus*> MasterAllBut(std::size_t count, bool (Bonus::*isInPool)() const) {
        std::vector<Bonus*> spared;
        for (Bonus* bonus : GameData::Instance().BonusList()) {
            // Without a passive there is no level to raise, so such a bonus is neither spared nor
            // mastered.
            if (!bonus->Passive()) continue;
            // A skill is spared only if it is in the pool asked about and suits the carbine. The
            // result can hold fewer than count if too few qualify.
            if (spared.size() < count && (bonus->*isInPool)() && bonus->CanApplyOn(AttackType::Carbine)) {
                spared.push_back(bonus);
            } else {
                Hero->SetPassiveLevel(*bonus->Passive(), bonus->Passive()->MaxLevel());
            }
        }
        return spared;
    }
    static void Refocus() {
        // Losing focus opens the pause screen during play, but must not put it over a choice that
        // already holds the time.
        Application::SetFocus(false);
        Application::SetFocus(true);
    }
};

TEST_F(PopupTest, EachOfThreeLevelsGainedAtOnceOffersOnePickOfThreeSkills) {
    // The cast drops any fraction, so the added point makes sure the threshold is passed. The
    // player goes from level 1 to 4 in one step, which is owed three choices.
    TheRun().SetPlayerExp(static_cast<int>(Game::GetLevelExp(3)) + 1);
    UI().PlayerInfo()->UpdateVisuals(false);
    for (int level = 2; level <= 4; ++level) {
        ASSERT_TRUE(RunUntil([] { return UI().IsTimePaused(); }));
        RunFor(0.5);
        // The label climbs one level with each choice, although all the experience is there from
        // the start.
        EXPECT_EQ(TextOf("PlayerPanel/Level/Label"), fmt::format("Lv.{}", level));
        const std::vector<Bonus*> offered = Offered();
        ASSERT_EQ(std::set(offered.begin(), offered.end()).size(), 3u);
        const Passive& skill = *offered[1]->Passive();
        const int before = Hero->GetPassiveLevel(skill);
        Refocus();
        EXPECT_FALSE(IsShown("Resume"));

        // Two taps on the same card must raise the skill by one level, not two.
        Tap("Card 2", 2);
        EXPECT_EQ(Hero->GetPassiveLevel(skill), before + 1);
        EXPECT_THAT(TheRun().PlayerBonusList(), testing::Contains(offered[1]));
    }
    // Time enough for a fourth choice to appear, if one were wrongly owed.
    RunFor(4);
    EXPECT_FALSE(UI().IsTimePaused());
}

TEST_F(PopupTest, ARoomOffersItsHealLastAndNeverAMasteredSkill) {
    const std::vector<Bonus*> open = MasterAllBut(2, &Bonus::IsRoomBonus);
    // The heal takes the last card, not an extra one. With two open skills the room shows a skill
    // and the heal; with one, the heal alone.
    for (std::size_t left = open.size(); left > 0; --left) {
        // From 1 HP the heal shows clearly: it brings the hero to about half of the maximum.
        Hero->SetHP(1);
        UI().BonusScreen()->ShowRoomBonus();
        RunFor(0.5);
        const std::vector<Bonus*> offered = Offered();
        ASSERT_EQ(offered.size(), left);
        EXPECT_TRUE(offered.back()->IsHeal());
        if (left == 2) EXPECT_THAT(open, testing::Contains(offered.front()));
        Tap(fmt::format("Card {}", left));
        EXPECT_NEAR(Hero->HP(), Hero->Stats().ActualMaxHP() / 2, 20);

        // Closes the last skill still open, open[1] and then open[0], so the next round has one
        // fewer.
        Passive& skill = *open[left - 1]->Passive();
        Hero->SetPassiveLevel(skill, skill.MaxLevel());
    }
    // With every skill mastered there is not even a heal. The call must log that and leave time
    // running, or the player would face an empty choice.
    UI().BonusScreen()->ShowRoomBonus();
    EXPECT_TRUE(WasLogged("No bonus available"));
    EXPECT_FALSE(UI().IsTimePaused());
}

TEST_F(PopupTest, ThePauseListsBonusesWithATooltipThatStaysOnTheScreenAndQuitsOnce) {
    Refocus();
    RunFor(0.5);
    EXPECT_TRUE(UI().IsTimePaused() && IsShown("NoBonus"));
    Tap("Resume");
    EXPECT_TRUE(!UI().IsTimePaused() && IsShown("Touch"));

    const auto& bonuses = GameData::Instance().BonusList();
    // The odd order shows that the pause lists bonuses as they were gained: "Bonus 1" is
    // bonuses[3], not the first of the catalogue.
    for (int i : {3, 0, 1}) TheRun().AddPlayerBonus(*bonuses[i]);
    Tap("PauseButton");
    EXPECT_FALSE(IsShown("NoBonus"));
    Tap("Bonus 1");
    EXPECT_EQ(TextOf("Tooltip/Title"), bonuses[3]->DisplayedName());
    // Dividing by the world scale gives canvas units, in which the tooltip stops 70 from the left
    // edge. Its tail must still point at the bonus.
    EXPECT_NEAR(Part<RectTransform>("Tooltip").WorldCorners()[0].x / Part("Tooltip").WorldScale().x, 70, 1);
    EXPECT_NEAR(Part("Tail").Position().x, Part("Bonus 1").Position().x, 1);
    for (const char* closer : {"Bonus 1", "Bubble", "Pause/RewardsCaption"}) {
        Tap(closer);
        EXPECT_FALSE(IsShown("Tooltip")) << closer;
        // Opens the tooltip again, so that each closer starts with something to close.
        Tap("Bonus 1");
    }

    int saves = 0;
    UI().PauseScreen()->Save.Add([&](Game&, GameSaveResult&) { ++saves; });
    Tap("Quit", 2);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(TheRun().State(), GameState::End);
}

TEST_F(PopupTest, ASecondTapFindsNothingToDoWhileAPopupComesOrGoes) {
    struct Step {
        const char* button;
        bool paused, inSettings;
    };
    // The five steps form a circle from play back to play, so each gap starts from the same state.
    // The gaps put the second tap at different moments of a popup's coming or going.
    for (const int gap : {0, 4, 12}) {
        for (const Step& step :
             {Step{"PauseButton", true, false}, Step{"OpenSettings", true, true}, Step{"Music/Off", true, true},
              Step{"Settings/Close", true, false}, Step{"Resume", false, false}}) {
            SCOPED_TRACE(fmt::format("{}, {} frames apart", step.button, gap));
            Tap(step.button, 2, gap);
            EXPECT_EQ(UI().IsTimePaused(), step.paused);
            // Resume still counts as shown while the settings are open.
            EXPECT_EQ(IsShown("Resume"), step.paused);
            EXPECT_EQ(IsShown("Touch"), !step.paused);
            EXPECT_EQ(IsShown("Settings/Close"), step.inSettings);
        }
    }
    // Off was tapped six times, twice for each gap. A button that toggled would also have failed
    // to leave it reliably off.
    EXPECT_EQ(GameSettings::Instance().ToggleMusic(), GameSettings::Toggle::Off);
}

TEST_F(PopupTest, ThePauseOnlyBorrowsTheDropsSoTheResultsStillShowThem) {
    auto& chapter = Content::Load<GameChapter>("catalogue/chapters/Mossgrove");
    meta::MetaData::Instance().SetupDropItemRates(chapter);
    const std::shared_ptr<IDropItem> drop = chapter.DropItemRates.at(0)->CreateDropItem();
    // The drop has one thumbnail node, which moves between parents. If the pause kept it, the
    // results would have nothing to show; the second round proves that it can be lent again.
    const Ref<Node> thumbnail = drop->Thumbnail()->ThumbnailNode();
    TheRun().AddDropItem(drop);
    for (int round = 0; round < 2; ++round) {
        Tap("PauseButton");
        EXPECT_EQ(thumbnail->Parent(), &Part("Pause/Rewards/Items"));
        Tap("Resume");
        EXPECT_EQ(thumbnail->Parent(), &TheRun().DropItemsTransform());
    }
    TheRun().SetOutcome(false);
    RunFrames(2);
    EXPECT_EQ(thumbnail->Parent(), &Part("Results/Rewards/Items"));
}

TEST_F(PopupTest, TheBlurTurnsBackFromWhereItIsAndEndsSwitchedOff) {
    const Image& image = Part<Image>("Blur");
    BlurScreen& blur = *BlurScreen::Current();
    blur.Show(Color::Black, 0.05f);
    RunFor(0.2);
    blur.SetEnabled(false);
    RunFrames(2);
    const float half = image.Alpha();
    EXPECT_NEAR(half, 0.5f, 0.2f);
    blur.Show(Color::Black, 0.05f);
    // No frame has run since Show, so the call itself must carry on from the current alpha and not
    // start again from 0.
    EXPECT_GE(image.Alpha(), half);
    blur.SetEnabled(false);
    RunFor(0.2);
    EXPECT_FALSE(image.IsEnabled());
}

TEST_F(RoomTest, AWeakDeviceGetsNoBlurAndCannotChooseTheBestGraphics) {
    GameSettings::Instance().SetSpecLevel(GameSettings::SpecLevelType::Low);
    const Node& root = GameUI::Instance().GetNode();
    BlurScreen::Current()->Show(Color::White, 0.05f);
    RunFor(0.2);
    const Image& blur = *BlurScreen::Current()->GetComponent<Image>();
    // White was asked for, yet the weak device gets an opaque mid grey, drawn with another shader
    // than the blur.
    EXPECT_EQ(blur.Color(), (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_NE(blur.Material()->GetShader(), &Content::Load<Shader>("shaders/blur"));

    const auto toggle = [&](const char* name) { return root.FindDescendant(name)->GetComponent<Toggle>(); };
    EXPECT_FALSE(toggle("HD")->IsInteractable() || toggle("High")->IsInteractable());
    toggle("Low")->SetIsOn(true);
    EXPECT_EQ(GameSettings::Instance().GraphicsQuality(), GameSettings::GraphicsQualityType::Low);
}

}  // namespace
