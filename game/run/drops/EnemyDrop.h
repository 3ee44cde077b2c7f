#pragma once

#include <memory>

#include "game/run/drops/IDropItem.h"
#include "toolkit/pool/PoolItem.h"

namespace engine {
class AudioClip;
class Canvas;
class ParticleSystem;
}  // namespace engine

namespace game {

/// The gold, heals and items that burst out of a dead enemy, as particles. Heals fly to the player by themselves; the
/// rest waits for `Collect`. The first particle of a kind to arrive pays all of that kind, exactly once.
class EnemyDrop : public toolkit::PoolItem {
public:
    static constexpr int MaxDropCount = 15;
    /// The gold that one coin stands for, at a power scale factor of 1.
    static constexpr int GoldToParticleRatio = 2;
    /// The share of the player's hit points that one heal unit restores.
    static constexpr float HealRate = 0.2f;
    static constexpr float CollectSpeed = 30;
    static constexpr int MaxParticleCount = 64;

    static void Describe(engine::Type<EnemyDrop>& type);
    void Validate(engine::Reader& reader) const override;

    int GoldTotal() const { return _goldTotal; }
    void SetGoldTotal(int gold) { _goldTotal = std::max(gold, 0); }
    int HealTotal() const { return _healTotal; }
    void SetHealTotal(int units) { _healTotal = std::max(units, 0); }
    /// How long particles lie before they fly.
    float CollectDelay() const { return _collectDelay; }
    void SetCollectDelay(float seconds) { _collectDelay = seconds; }
    /// At most `MaxDropCount`.
    std::vector<std::shared_ptr<IDropItem>>& DropItems() { return _dropItems; }
    /// The cone that the gold leaves in.
    void SetEmissionRadius(float radius, float angle);

    /// Shows a drop that was taken from the pool inactive, and filled.
    void Initialize();
    /// Sends the gold and the items on their way. This and the next two do nothing to a drop that is over.
    void Collect();
    /// `CollectNow`, once the room has faded out.
    void InstantCollect();
    /// Pays whatever is still unpaid, and returns to the pool.
    void CollectNow();

private:
    enum class Kind { Heal, Loot };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnAfterFrame() override;

    int CoinCount() const;
    void MoveItemCanvases();
    /// Answers whether a particle has reached the player in this frame.
    bool Fly(engine::ParticleSystem& system, Kind kind) const;
    engine::Routine CollectAfterFade();

    void PayGold();
    void PayHeal();
    void PayItems();

    engine::Ref<engine::ParticleSystem> _goldParticleSystem;
    engine::Ref<engine::ParticleSystem> _healParticleSystem;
    engine::Ref<engine::ParticleSystem> _itemParticleSystem;
    engine::Ref<engine::Canvas> _itemCanvasTemplate;
    engine::Ref<engine::AudioClip> _goldCollectedClip;
    engine::Ref<engine::AudioClip> _healCollectedClip;
    engine::Ref<engine::AudioClip> _itemCollectedClip;

    /// One for each item, to carry its thumbnail.
    std::vector<engine::Ref<engine::Canvas>> _itemCanvas;
    std::vector<std::shared_ptr<IDropItem>> _dropItems;
    float _collectDelay = 0.9f;
    float _collectTime = engine::Infinity;
    float _healCollectTime = 0;
    int _goldTotal = 0;
    int _healTotal = 0;
    bool _isHealCollected = false;
    bool _isGoldCollected = false;
    bool _isItemCollected = false;
};

}  // namespace game
