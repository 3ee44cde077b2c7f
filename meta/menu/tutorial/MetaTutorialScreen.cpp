/*
 * Runs the menu tutorial as a counter over the steps found below it. Enabling the node collects
 * the steps once, tops up the account and begins step 0; each step's completion then calls
 * SetTutorialStep with the number after its own. That hides every step and starts a routine that
 * shows the new one after a delay, or closes the screen once the number reaches the count.
 */
#include "meta/menu/tutorial/MetaTutorialScreen.h"

#include "engine/core/Log.h"
#include "meta/Meta.h"
#include "meta/MetaAnalytics.h"
#include "meta/account/MetaPlayerAccount.h"
#include "meta/catalogue/MetaData.h"
#include "meta/menu/frame/ScopedBlocker.h"
#include "meta/menu/tutorial/MetaTutorialStep.h"

namespace meta {

using namespace engine;

namespace {

constexpr const char* TutorialId = "MetaTutorial";
constexpr int EnergyGift = 5;
constexpr float StepDelay = 1, CloseDelay = 0.5f;

}  // namespace

void MetaTutorialScreen::Describe(Type<MetaTutorialScreen>& type) {
    type.Method("GoToNextStep", &MetaTutorialScreen::GoToNextStep);
}

void MetaTutorialScreen::Show() {
    GetNode().SetActive(_currentStep < 0);
}

void MetaTutorialScreen::OnEnable() {
    if (!std::exchange(_isInitialized, true)) Initialize();
    Log::Info("The menu tutorial starts");
    // Switched off directly, as Hide would fade them and invoke their hidden events.
    for (const auto& step : _tutorialSteps) step->GetNode().SetActive(false);
    SetupPlayerAccount();
    MetaAnalytics::TutorialStart(TutorialId);
    SetTutorialStep(0);
}

/// It must not come back with the menu after a run.
void MetaTutorialScreen::OnDisable() {
    // A node still active itself was disabled through a parent; clearing its own flag keeps it off
    // when the parent returns.
    if (GetNode().IsActiveSelf()) Hide();
}

void MetaTutorialScreen::Initialize() {
    Log::Info("Initialize()");
    for (MetaTutorialStep* step : GetComponentsInChildren<MetaTutorialStep>(Search::All)) {
        _tutorialSteps.emplace_back(step);
        // The size already counts this step, so the first one, at index 0, leads to 1.
        step->StepCompleted.Add(this,
                                [this, next = static_cast<int>(_tutorialSteps.size())] { SetTutorialStep(next); });
    }
}

void MetaTutorialScreen::SetupPlayerAccount() {
    MetaPlayerAccount& account = Meta::Instance().PlayerAccount();
    GiveUpgradeGearResources(GearType::Weapon);
    GiveUpgradeGearResources(GearType::Elytra);
    account.AddGold(account.GetTalentUpgradeGoldCost());
    if (!account.IsEnergyFull())
        account.SetEnergy(std::min(account.Energy() + EnergyGift, MetaPlayerAccount::MaxEnergy));
    account.Save();
}

void MetaTutorialScreen::GiveUpgradeGearResources(GearType type) {
    MetaPlayerAccount& account = Meta::Instance().PlayerAccount();
    const std::shared_ptr<Gear> gear = account.GetEquippedGear(type);
    if (!gear) return;
    const auto [gold, material, amount] = MetaData::Instance().GetGearCosts(*gear);
    account.AddGold(gold);
    if (!material) return;
    const std::shared_ptr<Resource> held = account.GetResource(material);
    // Only the shortfall is given: a cost of 5 with 3 held adds 2, and 7 held adds nothing.
    if (const int missing = amount - (held ? held->Amount() : 0); missing > 0) account.AddResource(*material, missing);
}

void MetaTutorialScreen::SetTutorialStep(int step) {
    _currentStep = step;
    // The old step goes at once, before the wait that precedes the new one.
    ActivateStep(-1);
    StartRoutine(BeginStep(step));
}

Routine MetaTutorialScreen::BeginStep(int step) {
    const auto count = static_cast<int>(_tutorialSteps.size());
    if (step > 0) MetaAnalytics::TutorialStep(TutorialId, step);
    if (step == count - 1) MetaAnalytics::TutorialComplete(TutorialId);
    // With three steps, 0 to 2 are shown here and 3 falls through to closing.
    if (step < count) {
        co_await ScopedBlocker::Hold(this, StepDelay);
        ActivateStep(step);
    } else {
        co_await Seconds(CloseDelay);
        Hide();
    }
}

void MetaTutorialScreen::ActivateStep(int step) {
    for (int index = 0; index < std::ssize(_tutorialSteps); ++index) {
        index == step ? _tutorialSteps[index]->Show() : _tutorialSteps[index]->Hide();
    }
}

}  // namespace meta
