/*
 * Offers a choice of bonuses while game time is paused and applies the one tapped. ShowBonuses
 * copies the room or level-up pool, removes passives already at their highest level, draws the
 * rest by weight and fills the cards. A tap goes to OnBoosterClicked, which applies the bonus and
 * starts hiding; OnHidden then resumes time and brings up the description of what was chosen.
 */
#include "game/ui/popups/UIGameBonusScreen.h"

#include <algorithm>
#include <numeric>

#include "engine/animation/Animator.h"
#include "engine/canvas/text/Label.h"
#include "engine/core/Random.h"
#include "game/characters/GameCharacter.h"
#include "game/characters/actions/AttackAction.h"
#include "game/characters/animation/AnimatorHash.h"
#include "game/characters/player/PlayerInfo.h"
#include "game/run/Bonus.h"
#include "game/run/Game.h"
#include "game/run/GameData.h"
#include "game/ui/GameUI.h"
#include "game/ui/popups/UIGameBonus.h"
#include "toolkit/ui/UIUtils.h"

namespace game {

using namespace engine;

namespace {

using Bonuses = std::vector<Ref<Bonus>>;

constexpr float HealRatio = 0.5f;

int LevelOf(const Bonus& bonus) {
    const GameCharacter* player = Game::Instance().PlayerCharacter();
    // A bonus without a passive counts as level 0, as does any bonus while there is no player
    // character.
    return player && bonus.Passive() ? player->GetPassiveLevel(*bonus.Passive()) : 0;
}

void RemoveMastered(Bonuses& candidates) {
    // Runs from the back, so erasing an entry shifts only those already checked.
    for (auto i = std::ssize(candidates) - 1; i >= 0; --i) {
        const auto candidate = candidates.begin() + i;
        const Passive* passive = (*candidate)->Passive();
        if (!passive || LevelOf(**candidate) < passive->MaxLevel()) continue;
        Log::Info("{} reached MAX level, removed from the pool", passive->Name());
        candidates.erase(candidate);
    }
}

/// Takes one out by weight. Should rounding carry the draw past the end, that is the last one.
Ref<Bonus> Draw(Bonuses& candidates) {
    const auto addWeight = [](float sum, const Bonus* bonus) { return sum + bonus->GetRandomWeight(LevelOf(*bonus)); };
    // With weights 1, 3 and 6 the draw lies between 0 and 10. For 3.5 the running sums are 1 and
    // then 4, so the second is taken.
    const float drawn = Random().Range(0.f, std::accumulate(candidates.begin(), candidates.end(), 0.f, addWeight));
    float sum = 0;
    // The search leaves out the last entry, so finding nothing yields that entry and not the end.
    // The list must therefore not be empty.
    const auto found = std::find_if(candidates.begin(), candidates.end() - 1,
                                    [&](const Bonus* bonus) { return (sum = addWeight(sum, bonus)) >= drawn; });
    const Ref<Bonus> taken = *found;
    candidates.erase(found);
    return taken;
}

}  // namespace

void UIGameBonusScreen::Describe(Type<UIGameBonusScreen>& type) {
    type.Base<UIBlurPopup>();
    type.Field("_titleText", &UIGameBonusScreen::_titleText).Required();
    type.Field("_descriptionText", &UIGameBonusScreen::_descriptionText).Required();
    type.Field("_uiBonusTemplate", &UIGameBonusScreen::_uiBonusTemplate).Required();
}

void UIGameBonusScreen::ShowRoomBonus() {
    ShowBonuses(_bonusRoomList, true);
}

void UIGameBonusScreen::ShowLevelUpBonus() {
    ShowBonuses(_bonusLevelUpList, false);
}

void UIGameBonusScreen::BuildPools() {
    // The pools are built once, on first use, and stay filtered by the attack type the player had
    // then.
    if (std::exchange(_isInitialized, true)) return;
    const GameCharacter* player = Game::Instance().PlayerCharacter();
    const AttackType attackType = player && player->AttackAction ? player->AttackAction->Type : AttackType::Undefined;
    for (const Ref<Bonus>& bonus : GameData::Instance().BonusList()) {
        if (!bonus->CanApplyOn(attackType)) continue;
        if (bonus->IsHeal()) _healBonus = bonus;
        if (bonus->IsRoomBonus()) _bonusRoomList.push_back(bonus);
        if (bonus->IsLevelUpBonus()) _bonusLevelUpList.push_back(bonus);
    }
}

void UIGameBonusScreen::ShowBonuses(const Bonuses& bonusPool, bool isBonusRoom) {
    // bonusPool refers to one of the lists filled here, so this must come before it is copied.
    BuildPools();
    _titleText->SetText(isBonusRoom ? "Select your\n<uppercase> BONUS" : "Level up!\nSelect your new <uppercase>SKILL");

    // Working on a copy keeps the pool whole for the next time, since drawing removes entries.
    Bonuses candidates = bonusPool, offered;
    // A bonus room always puts the heal among its offers, so it is taken out of the candidates to
    // avoid drawing it twice.
    if (isBonusRoom && _healBonus) {
        offered.push_back(_healBonus);
        std::erase(candidates, _healBonus);
    }
    RemoveMastered(candidates);
    // The count includes the heal: with a count of 3, the heal takes one place and two are drawn.
    // It never exceeds the candidates left, so Draw cannot run out.
    const auto count = std::min<std::size_t>(isBonusRoom ? RoomBonusCount : LevelUpBonusCount, candidates.size());
    if (count == 0) return Log::Warning("No bonus available");

    // Paused only after the early return above, because it is OnHidden that resumes time and it
    // would not run for a screen that was never shown.
    GameUI::Instance().SetIsTimePaused(true);
    while (offered.size() < count) offered.push_back(Draw(candidates));
    // Moves the heal to the end and leaves the others in the order drawn. Without a heal nothing
    // moves.
    std::ranges::stable_partition(offered, [this](const Ref<Bonus>& bonus) { return bonus != _healBonus; });

    toolkit::UIUtils::RefreshList(_uiBonusTemplate->GetNode(), offered, *_uiBonusTemplate,
                                  [this](UIGameBonus& card, Bonus* bonus, int) {
                                      card.SetBonus(bonus);
                                      card.SetClickedCallback([this](UIGameBonus& row) { OnBoosterClicked(row); });
                                  });
    Show();
}

void UIGameBonusScreen::OnBoosterClicked(UIGameBonus& row) {
    // The cards can still be tapped while the screen hides; without this a second tap would apply
    // another bonus.
    if (DisplayState() == DisplayStateType::Hiding) return;
    Game& game = Game::Instance();
    Bonus& bonus = *row.Bonus();
    // A bonus hidden in menus still takes effect below, but is not added to the player's bonuses.
    if (!bonus.IsHiddenInMenus()) game.AddPlayerBonus(bonus);
    if (bonus.IsHeal()) {
        game.Player()->Heal(HealRatio);
    } else if (bonus.Passive()) {
        // Raises the passive by one level from its current one, so a passive not yet held goes
        // from 0 to 1.
        game.PlayerCharacter()->SetPassiveLevel(*bonus.Passive(), LevelOf(bonus) + 1);
    }
    _descriptionText->SetText("<uppercase>" + bonus.DisplayedName() + "</uppercase>\n" + bonus.Description());
    Hide();
}

void UIGameBonusScreen::OnHidden() {
    GameUI::Instance().SetIsTimePaused(false);
    // The text was set at the tap, but its node is switched on only now that the screen is gone.
    // The animation is optional.
    _descriptionText->GetNode().SetActive(true);
    if (auto* animator = _descriptionText->GetComponent<Animator>()) animator->Play(AnimatorHash::Show);
}

}  // namespace game
