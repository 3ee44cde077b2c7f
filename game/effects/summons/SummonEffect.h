#pragma once

#include <map>

#include "game/characters/CharacterEnums.h"
#include "game/effects/GenericEffect.h"
#include "game/effects/kinds/EffectLists.h"
#include "toolkit/pool/SimplePool.h"

namespace game {

class UnsummonEffect;

/// Brings rows of characters into the fight on its carrier's side. With a duration they are unsummoned when it ends or
/// is applied again; without one they stay.
class SummonEffect : public GenericEffect {
public:
    enum class SpawnPositionType { InFront, OnTarget, Behind };

    /// One row.
    struct SpawnBatch {
        static void Describe(engine::Type<SpawnBatch>& type);

        /// None stands for clones of the summoner.
        engine::Ref<game::GameCharacter> GameCharacter;
        int Count = 0;
        bool RemoveAbilities = false;
        /// The copies lose their passives.
        bool RemoveEffects = false;
        EffectList AddedEffects;
        engine::Ref<HitFX> FX;
    };

    SummonEffect();
    ~SummonEffect() override;

    static void Describe(engine::Type<SummonEffect>& type);
    void Validate(engine::Reader& reader) const override;

    bool IsInstant() const override { return _duration <= 0; }
    float Duration() const override { return _duration; }
    bool KeepsState() const override { return !IsInstant(); }

    float GetActualDuration(GameCharacter&, GameCharacter*, EffectState*, float) override { return _duration; }
    EffectState* OnApplyEffect(GameCharacter& target, GameCharacter* source, EffectState* state, float deltaIntensity,
                               engine::Vec3 origin, engine::Vec3 direction, bool isStart) override;
    EffectState* OnCancelEffect(GameCharacter& target, EffectState* state, float deltaIntensity, bool isEnd) override;

private:
    class State;

    /// What the pool copies a batch's summons from.
    struct PrototypeKey {
        std::size_t Batch;
        engine::Ref<GameCharacter> Original;
        GameCharacterTeam Team;

        auto operator<=>(const PrototypeKey&) const = default;
    };

    void Summon(GameCharacter& summoner, State* state);
    GameCharacter& SummonOne(GameCharacter& summoner, std::size_t batchIndex, engine::Vec3 position);
    float StartOffset(GameCharacter& summoner) const;
    GameCharacter& PrototypeFor(const PrototypeKey& key);

    float _duration = 0;
    SpawnPositionType _spawnPosition = SpawnPositionType::InFront;
    std::vector<SpawnBatch> _spawnBatches;
    engine::Ref<UnsummonEffect> _unsummonEffect;

    /// They live in the scene, and end with it.
    std::map<PrototypeKey, engine::Ref<GameCharacter>> _prototypes;
    toolkit::SimplePool<State> _statePool;
};

}  // namespace game
