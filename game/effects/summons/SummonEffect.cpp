/*
 * Spawns rows of characters around a summoner and, if the effect lasts, remembers them in a pooled
 * State so that they can be sent away. OnApplyEffect unsummons what an earlier application left,
 * then Summon lays the rows and SummonOne spawns each character. The pool copies them from
 * prepared prototypes, which PrototypeFor builds at first need and keeps per batch, original and
 * team. OnCancelEffect unsummons the characters at the end and releases the state.
 */
#include "game/effects/summons/SummonEffect.h"

#include "game/characters/GameCharacter.h"
#include "game/characters/actions/AttackAction.h"
#include "game/characters/player/PlayerInput.h"
#include "game/effects/summons/UnsummonEffect.h"
#include "game/effects/visuals/HitFX.h"
#include "game/run/map/Map.h"
#include "game/run/monsters/MonsterAI.h"
#include "game/run/monsters/MonsterThreat.h"
#include "toolkit/pool/Pool.h"

namespace game {

using namespace engine;
using toolkit::Pool;

namespace {

GameCharacter& OriginalOf(const SummonEffect::SpawnBatch& batch, GameCharacter& summoner) {
    return batch.GameCharacter ? *batch.GameCharacter : summoner;
}

/// A copy of a living character drops what that one added to itself when it started, and will add again: its triggers,
/// and its copies of the shared shadow, barrier and cast particles.
void ForgetStart(GameCharacter& copy) {
    // The loop runs over a copy of the child list, since DestroyNow changes the list itself.
    for (Node* child : std::vector(copy.GetNode().Children())) {
        const bool isSharedVisual =
            child->Name().ends_with("(Clone)") && !child->GetComponent<GameCharacterActionSlot>();
        if (isSharedVisual || child->Name() == GameCharacter::InvariantColliderName) child->DestroyNow();
    }
    // The attack action leaves the list of actions here because the copy will add it again when it
    // starts.
    std::erase_if(copy.Stats().Actions, [&](const auto& slot) { return slot == copy.AttackAction; });
}

}  // namespace

/// The summons of one lasting summon.
class SummonEffect::State : public EffectState {
public:
    // The life number is noted now, so that a later reuse of the same pooled object can be told
    // from this summon.
    void Add(GameCharacter& summon) { _gameCharacters.push_back({summon, summon.Life()}); }

    void Unsummon(UnsummonEffect& unsummon) {
        // The list is emptied before anyone is sent away, so the state is ready to take the next
        // summons.
        for (const auto& [summon, life] : std::exchange(_gameCharacters, {})) {
            // The copy of a summon that died may be somebody else's by now.
            if (!summon || summon->Life() != life || summon->AvailableAtPool()) continue;
            // Living summons get the unsummon effect and spawning ones leave at once. Those in
            // other states, such as dying, are left to finish by themselves.
            if (summon->IsAlive()) {
                summon->AddEffect(unsummon, nullptr);
            } else if (summon->State() == GameCharacterState::Spawning) {
                // The end of its spawn would clear the effect.
                summon->ForceUnspawn();
            }
        }
    }

private:
    std::vector<std::pair<Ref<GameCharacter>, int>> _gameCharacters;
};

SummonEffect::SummonEffect() = default;
SummonEffect::~SummonEffect() = default;

void SummonEffect::SpawnBatch::Describe(Type<SpawnBatch>& type) {
    type.Field("GameCharacter", &SpawnBatch::GameCharacter);
    type.Field("Count", &SpawnBatch::Count).AtLeast(1);
    type.Field("RemoveAbilities", &SpawnBatch::RemoveAbilities);
    type.Field("RemoveEffects", &SpawnBatch::RemoveEffects);
    type.Field("AddedEffects", &SpawnBatch::AddedEffects);
    type.Field("FX", &SpawnBatch::FX);
}

void SummonEffect::Describe(Type<SummonEffect>& type) {
    type.Base<GenericEffect>();
    type.Field("_duration", &SummonEffect::_duration);
    type.Field("_spawnPosition", &SummonEffect::_spawnPosition);
    type.Field("_spawnBatches", &SummonEffect::_spawnBatches).Required();
    type.Field("_unsummonEffect", &SummonEffect::_unsummonEffect);
}

void SummonEffect::Validate(Reader& reader) const {
    GenericEffect::Validate(reader);
    // OnApplyEffect and OnCancelEffect dereference _unsummonEffect for a lasting summon, so it has
    // to be there.
    if (!IsInstant() && !_unsummonEffect)
        reader.Error("a lasting summon needs \"_unsummonEffect\": \"effects/unsummon\"");
    for (const SpawnBatch& batch : _spawnBatches) {
        ValidateEffects(batch.AddedEffects, "AddedEffects", reader);
        HitFX::ValidateOneShot(batch.FX, "a batch's FX", reader);
        if (!batch.GameCharacter && !batch.RemoveAbilities && !batch.RemoveEffects) {
            reader.Error("clones would summon clones: set RemoveAbilities if an ability does this, else RemoveEffects");
        }
    }
}

EffectState* SummonEffect::OnApplyEffect(GameCharacter& target, GameCharacter*, EffectState* state, float, Vec3, Vec3,
                                         bool) {
    State* own = IsInstant() ? nullptr : dynamic_cast<State*>(state);
    // The earlier summons go before the new ones are added, as both use the same state and
    // Unsummon takes everything in it.
    if (own) own->Unsummon(*_unsummonEffect);
    if (!own && !IsInstant()) own = &_statePool.Get();
    // An instant summon passes a null state here, so nobody keeps track of its characters.
    Summon(target, own);
    return own;
}

EffectState* SummonEffect::OnCancelEffect(GameCharacter&, EffectState* state, float, bool isEnd) {
    State* own = IsInstant() ? nullptr : dynamic_cast<State*>(state);
    if (!own || !isEnd) return own;
    own->Unsummon(*_unsummonEffect);
    _statePool.Release(*own);
    return nullptr;
}

// Gives the distance along the summoner's facing at which the front edge of the first row lies. In
// front, it is the summoner's radius plus the depth of all rows: with radius 0.5 and two rows of
// radius 0.5 it is 0.5 + 1 + 1 = 2.5. Summon then centres the rows at 2 and 1, and the last one
// ends at 0.5, the summoner's own edge.
float SummonEffect::StartOffset(GameCharacter& summoner) const {
    if (_spawnPosition == SpawnPositionType::OnTarget) return 0;
    float offset = summoner.Stats().Radius;
    // Behind, the rows start at the summoner's back edge: with both radii 0.5 the start is -0.5
    // and the first centre is -1.
    if (_spawnPosition == SpawnPositionType::Behind) return -offset;
    for (const SpawnBatch& batch : _spawnBatches) offset += 2 * OriginalOf(batch, summoner).Stats().Radius;
    return offset;
}

void SummonEffect::Summon(GameCharacter& summoner, State* state) {
    const Vec3 forward = summoner.Direction();
    const Vec3 side = AngleAxis(90, Up) * forward;
    // The rows are laid from the front to the back.
    Vec3 row = summoner.PositionCenter() + forward * StartOffset(summoner);
    for (std::size_t i = 0; i < _spawnBatches.size(); ++i) {
        const int count = _spawnBatches[i].Count;
        const float radius = OriginalOf(_spawnBatches[i], summoner).Stats().Radius;
        // Moves from the row's front edge to its centre. The first row of OnTarget skips this,
        // because its start is already the centre, on the summoner itself.
        if (i > 0 || _spawnPosition != SpawnPositionType::OnTarget) row -= forward * radius;
        for (int k = 0; k < count; ++k) {
            // Spreads the row evenly about its middle, one diameter apart. With radius 0.5, three
            // summons stand at -1, 0 and 1, and two at -0.5 and 0.5.
            GameCharacter& summon = SummonOne(summoner, i, row + side * (radius * (2 * k - (count - 1))));
            if (state) state->Add(summon);
        }
        // Steps on to the row's back edge, which is the front edge of the next row.
        row -= forward * radius;
    }
}

GameCharacter& SummonEffect::SummonOne(GameCharacter& summoner, std::size_t batchIndex, Vec3 position) {
    const SpawnBatch& batch = _spawnBatches[batchIndex];
    GameCharacter& original = OriginalOf(batch, summoner);
    // Summons of a player's ally fight as allies and those of a hostile summoner as enemies, so
    // the Player team is never handed on.
    const auto team = summoner.IsHostileToPlayer() ? GameCharacterTeam::Enemy : GameCharacterTeam::Ally;

    GameCharacter& summon =
        Pool::Instance().Spawn(PrototypeFor({batchIndex, original, team}),
                               Map::Instance().SamplePosition(position, original), summoner.Rotation());
    // Clones start with the summoner's share of health: 30 HP of a base maximum of 40 gives 0.75.
    // Characters named by the batch are not changed.
    if (!batch.GameCharacter) {
        summon.NextSpawnHealthPercent = static_cast<float>(summoner.HP()) / summoner.Stats().MaxHPBase;
    }
    if (batch.FX) Pool::Instance().Spawn(*batch.FX).StartFX(summon, &summoner);
    return summon;
}

/// A batch changes side, rank and lists for good. So it does that once, to an inactive copy, whose own copies the pool
/// keeps apart from those of the plain template and of other batches.
GameCharacter& SummonEffect::PrototypeFor(const PrototypeKey& key) {
    // Prototypes are scene objects and may be gone while their entry remains. Such entries are
    // dropped first, or the lookup could find one and dereference null.
    std::erase_if(_prototypes, [](const auto& entry) { return !entry.second; });
    if (const auto found = _prototypes.find(key); found != _prototypes.end()) return *found->second;

    // The prototype is inactive and sits under the pool's node, so it serves as a template and
    // does not join the fight.
    GameCharacter& prototype = Instantiate(*key.Original, {.Parent = &Pool::Instance().GetNode(), .Inactive = true});
    Node& node = prototype.GetNode();
    node.SetName(key.Original->GetNode().Name());
    ForgetStart(prototype);

    GameCharacterStats& stats = prototype.Stats();
    // This must be asked before Team is overwritten below, as it is the copied team that shows a
    // player character. Such a copy swaps player input for monster behaviour.
    if (stats.Team == GameCharacterTeam::Player) {
        if (auto* input = node.GetComponent<PlayerInput>()) input->DestroyNow();
        // Without a sense of threat it would never pick an enemy.
        node.GetOrAddComponent<MonsterThreat>();
        node.GetOrAddComponent<MonsterAI>().UseDefaultMovements();
    }
    stats.Team = key.Team;
    stats.Rank = GameCharacterRank::Summon;

    const SpawnBatch& batch = _spawnBatches[key.Batch];
    if (batch.RemoveAbilities) stats.Actions.clear();
    if (batch.RemoveEffects) stats.Passives.clear();
    // Added after the clearing, so these effects are kept even when RemoveEffects drops the copied
    // passives.
    for (const EffectInfo& effect : batch.AddedEffects) stats.Passives.emplace_back(effect);
    _prototypes[key] = prototype;
    return prototype;
}

}  // namespace game
