#pragma once

#include "engine/navigation/NavPath.h"
#include "engine/scene/Component.h"

namespace game {

class Game;
class GameCharacter;
class GameCharacterFX;
struct HitResult;

/// A monster's awareness of its enemies. Threat rises while one is seen and near, jumps when one hurts the monster,
/// and falls otherwise. The greatest becomes the aggro target, unless the monster has just failed to reach it.
class MonsterThreat : public engine::Component {
public:
    enum class Aggressivity { None, Low, Average, High, Infinity };

    struct Coefficients {
        float Increase, Decrease;
    };
    struct Entry {
        engine::Ref<game::GameCharacter> Character;
        float Threat = 0;
    };

    /// What sight alone raises threat to, and what the threat of hits falls back to.
    static constexpr float ConvergenceValue = 1;
    static constexpr float DefaultIgnoreDuration = 3;
    /// Needed to become the aggro target, and to stay it.
    static constexpr float AggroThreshold = 0.5f;
    static constexpr float ThreatTargetSwitchTime = 2;
    static constexpr float DetectionRange = 18;
    static constexpr float DistanceMultiplier = 2;
    static constexpr float DistanceMaxDecrease = -2;

    static void Describe(engine::Type<MonsterThreat>& type);

    game::GameCharacter& GameCharacter() const { return *_gameCharacter; }
    game::GameCharacter* AggroTarget() const { return _aggroTarget; }
    void SetAggroTarget(game::GameCharacter* target);

    /// In order of detection, which also breaks ties.
    const std::vector<Entry>& Threats() const { return _threats; }
    float GetThreat(const game::GameCharacter* character) const;
    void ClearThreat() { _threats.clear(); }
    Coefficients ThreatCoefficients() const;
    /// A negative distance means that distance does not count.
    float NextThreatValue(float threat, float seconds, bool increase, float distance) const;

    /// An entry counts until it is cleaned, even when its time is up.
    bool IsIgnored(const game::GameCharacter& character) const;
    /// Does not extend a running entry.
    void Ignore(game::GameCharacter& character, float duration);
    /// Drops the expired entries up to the first that still runs.
    void CleanIgnoredTargets();

    engine::Event<MonsterThreat&> AggroChanged;

private:
    struct IgnoredCharacter {
        engine::Ref<game::GameCharacter> GameCharacter;
        float Time = 0;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    void OnPauseChanged();
    void OnPathChanged(game::GameCharacter& monster, bool detectedEnemiesCarved);
    void OnPostHit(game::GameCharacter& monster, const HitResult& hit, engine::Vec3 position,
                   game::GameCharacter* source);
    void OnStateChanged();
    void OnKilled() { SetEnabled(false); }
    void OnUnstucking();
    void OnTargetDetectionChanged(game::GameCharacter& target);

    /// Adds the character with no threat when it is not in the table.
    float& ThreatOf(game::GameCharacter& character);
    void UpdateThreats();
    void Detect();
    float UpdatedThreat(const game::GameCharacter& other, float threat, float seconds) const;
    void UpdateDisplay();
    void ChooseAggroTarget();
    void Aggro(game::GameCharacter& target);
    bool IsBusy() const;

    Aggressivity _aggressivity = Aggressivity::High;

    engine::Ref<game::GameCharacter> _gameCharacter;
    engine::Ref<GameCharacterFX> _gameCharacterFX;
    engine::Ref<Game> _game;
    std::vector<Entry> _threats;
    float _lastThreatUpdateTime = 0;
    engine::Ref<game::GameCharacter> _aggroTarget;
    float _aggroTargetHitTime = 0;
    std::vector<IgnoredCharacter> _ignoredTargets;
    engine::NavPath _navMeshPath;
};

}  // namespace game
