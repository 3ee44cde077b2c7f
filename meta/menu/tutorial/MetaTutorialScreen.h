#pragma once

#include "engine/scene/Component.h"
#include "meta/items/ItemEnums.h"

namespace meta {

class MetaTutorialStep;

/// Leads a new player through the steps below it, in their order, after giving the account what they cost.
/// It runs while its node is active, and once at most.
class MetaTutorialScreen : public engine::Component {
public:
    static void Describe(engine::Type<MetaTutorialScreen>& type);

    /// Hides it instead, once the first step has begun.
    void Show();
    void Hide() { GetNode().SetActive(false); }
    void GoToNextStep() { SetTutorialStep(_currentStep + 1); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Initialize();
    void SetupPlayerAccount();
    void GiveUpgradeGearResources(GearType type);
    void SetTutorialStep(int step);
    engine::Routine BeginStep(int step);
    /// Hides every other one; -1 hides all.
    void ActivateStep(int step);

    std::vector<engine::Ref<MetaTutorialStep>> _tutorialSteps;
    bool _isInitialized = false;
    int _currentStep = -1;
};

}  // namespace meta
