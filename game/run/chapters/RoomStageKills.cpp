/*
 * Turns the death of a hostile character into experience and a pooled drop of gold, heals and
 * items. OnCharacterKilled has MakeDrop fill the drop while it is still inactive, and RollItems
 * adds the chapter's items. ShowDrop then waits out the death effect, activates the drop and sends
 * it off at once if the room is already collecting. The wait holds a count in
 * _tryCompleteRoomLock.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/pointer/CanvasRaycaster.h"
#include "engine/core/Random.h"
#include "game/characters/GameCharacter.h"
#include "game/characters/player/PlayerInfo.h"
#include "game/characters/presentation/GameCharacterFX.h"
#include "game/run/GameData.h"
#include "game/run/GameSettings.h"
#include "game/run/chapters/GameChapter.h"
#include "game/run/chapters/RoomStage.h"
#include "game/run/drops/EnemyDrop.h"
#include "game/ui/fx/GameFX.h"
#include "toolkit/pool/Pool.h"

namespace game {

using namespace engine;

namespace {

constexpr int HitPointsPerGold = 10;
constexpr int BossHealUnits = 3, BossItemTries = 15;

/// A longer death throws its gold later and wider.
struct DropStyle {
    float Radius, Angle, CollectDelay, ShowDelay;
};

DropStyle StyleOf(DeathFXType death) {
    if (death == DeathFXType::Short || death == DeathFXType::Instant) return {0.3f, 15, 0.9f, 0.05f};
    if (death == DeathFXType::Medium) return {0.75f, 25, 1.1f, 0.7f};
    return {1.2f, 45, 1.7f, 2.25f};
}

}  // namespace

void RoomStage::OnCharacterKilled(game::Game&, GameCharacter*, GameCharacter& killed) {
    if (!killed.IsHostileToPlayer()) return;
    const auto* fx = killed.GetComponentInChildren<GameCharacterFX>(Search::All);
    const DropStyle style = StyleOf(fx ? fx->ActualDeathFXType() : DeathFXType::Instant);

    EnemyDrop* drop = nullptr;
    if (killed.Stats().Rank != GameCharacterRank::Summon) {
        _expDrop += killed.Stats().ExpReward();
        // Once the experience has been booked, a later kill has to trigger the booking again.
        if (_isExpBooked) BookExperience();
        drop = &MakeDrop(killed, fx ? fx->Center() : killed.PositionCenter());
        drop->SetEmissionRadius(style.Radius, style.Angle);
        drop->SetCollectDelay(style.CollectDelay);
    }
    // A summon leaves no drop, yet the routine still runs with null, so its death holds the room
    // for the same delay.
    StartRoutine(ShowDrop(drop, style.ShowDelay));
}

EnemyDrop& RoomStage::MakeDrop(GameCharacter& killed, Vec3 position) const {
    EnemyDrop& drop = toolkit::Pool::Instance().SpawnInactive(GameData().EnemyDropPrefab(), position, Quat(),
                                                              &GameFX::Instance().GetNode());
    const bool isBoss = killed.Stats().Rank == GameCharacterRank::Boss;
    PlayerInfo* player = Game().Player();
    // Rounds down: 257 hit points give 25 gold, and fewer than 10 give none.
    drop.SetGoldTotal(killed.Stats().ActualMaxHP() / HitPointsPerGold);
    // A boss skips TryToGetHealItem altogether; other enemies ask it once, and only if there is a
    // player.
    drop.SetHealTotal(isBoss ? BossHealUnits : player && player->TryToGetHealItem() ? 1 : 0);
    if (Game().Chapter()) RollItems(drop, isBoss ? BossItemTries : 1);
    return drop;
}

void RoomStage::RollItems(EnemyDrop& drop, int tries) const {
    const float modifier = GameSettings::Instance().DropRateModifier();
    for (const std::shared_ptr<IDropItemRate>& rate : Game().Chapter()->DropItemRates) {
        for (int i = 0; i < tries; ++i) {
            // With a rate of 0.1 and a modifier of 1.5, a draw below 0.15 wins. A boss gets 15
            // such draws for each rate, about 2.25 items on average.
            if (Random().Value() >= modifier * rate->Rate()) continue;
            std::shared_ptr<IDropItem> item = rate->CreateDropItem();
            if (!item) continue;
            // Without a canvas of its own, the thumbnail is drawn by the drop's.
            if (IDropItemThumbnail* thumbnail = item->Thumbnail()) {
                if (auto* raycaster = thumbnail->ThumbnailNode().GetComponent<CanvasRaycaster>())
                    raycaster->DestroyNow();
                if (auto* canvas = thumbnail->ThumbnailNode().GetComponent<Canvas>()) canvas->DestroyNow();
            }
            drop.DropItems().push_back(std::move(item));
            // A full drop ends the rolls for the remaining rates too, so rates early in the list
            // have precedence.
            if (std::ssize(drop.DropItems()) == EnemyDrop::MaxDropCount) return;
        }
    }
}

Routine RoomStage::ShowDrop(Ref<EnemyDrop> drop, float delay) {
    // A count, not a flag, because deaths overlap: after two kills it is 2, and the first routine
    // to finish leaves 1.
    ++_tryCompleteRoomLock;
    co_await Seconds(delay);
    if (drop) {
        drop->Initialize();
        _enemyDrops.push_back(drop);
        // Collect ignores an inactive drop, and activation resets its collect time, so this must
        // come after Initialize.
        if (_isCollecting) drop->Collect();
    }
    --_tryCompleteRoomLock;
    TryComplete();
}

}  // namespace game
