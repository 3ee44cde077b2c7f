#pragma once

#include "game/run/chapters/GameStage.h"

namespace engine {
class Animation;
}

namespace toolkit {
class AudioPlayer;
}

namespace game {

class EnemyDrop;

/// The stage of every room that the player fights or rests in. It pays for kills, opens the door once no enemy is left
/// and the room's bonus is taken, and asks the chapter for the next room when the player walks out.
class RoomStage : public GameStage {
public:
    class BonusTrigger;
    class EndTrigger;

    static void Describe(engine::Type<RoomStage>& type);

    /// What the room of that index multiplies its chapter's power by.
    static float PSFOfRoom(int roomIndex);

    float PSF() const override;
    game::MinimapDisplayType MinimapDisplayType() const override { return game::MinimapDisplayType::Hidden; }

    /// Its node is active once the way out is open.
    engine::Collider& EndHitBox() const { return *_endHitBox; }
    /// Null in a room without a bonus.
    engine::Collider* BonusPicker() const { return _bonusPicker; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

    bool IsReadyToStart() const override;
    void OnMapLoaded() override;
    bool EvaluateCompletion() const override;
    void OnCompleted() override;
    void OnGameProgressUpdate() override {}
    /// The player has entered the exit.
    virtual void OnExited();

private:
    void PlacePlayer(GameCharacter& player) const;
    engine::Routine ShowBonusPicker();
    engine::Routine OfferBonus(engine::Ref<BonusTrigger> trigger);

    void OnCharacterKilled(game::Game& game, GameCharacter* killer, GameCharacter& killed);
    void OnCharacterUnregistered(game::Game& game, GameCharacter& character);
    EnemyDrop& MakeDrop(GameCharacter& killed, engine::Vec3 position) const;
    void RollItems(EnemyDrop& drop, int tries) const;
    engine::Routine ShowDrop(engine::Ref<EnemyDrop> drop, float delay);

    engine::Routine CompletionSequence();
    void BookExperience();

    engine::Ref<engine::Collider> _endHitBox;
    engine::Ref<engine::Collider> _bonusPicker;
    engine::Ref<engine::Node> _entranceTransform;
    engine::Ref<engine::Animation> _doorAnimator;
    engine::Ref<toolkit::AudioPlayer> _exitSound;

    std::vector<engine::Ref<EnemyDrop>> _enemyDrops;
    bool _bonusPicked = false;
    /// Earned here and not yet booked.
    int _expDrop = 0;
    /// The kills whose drop has yet to appear.
    int _tryCompleteRoomLock = 0;
    /// How far the completion sequence has come, for a kill that is reported after it.
    bool _isExpBooked = false;
    bool _isCollecting = false;
};

/// Added to the bonus picker.
class RoomStage::BonusTrigger : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Ref<RoomStage> MainScript;
};

/// Added to the exit's hit box.
class RoomStage::EndTrigger : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Ref<RoomStage> MainScript;
};

}  // namespace game
