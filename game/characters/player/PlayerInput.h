#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "engine/scene/Component.h"

namespace game {

class AttackCursor;
class GameCharacter;
class GameCharacterAction;
class GameCharacterActionSlot;
class PlayerCursor;
enum class ActionStep;

/// Turns the player's three commands (joystick, tap, swipe) into calls on the character. While the joystick is
/// released it also picks a target and fires at it. A character of team `Player` adds one to itself when it starts.
class PlayerInput : public engine::Component {
public:
    /// The input, and whether the character refused the dash.
    using EventHandler = engine::Event<PlayerInput&, bool>;

    /// Below this squared length the joystick counts as centred.
    static constexpr float SqrDeadzone = 0.09f;

    /// The joystick in screen directions, at most 1 long.
    engine::Vec2 MoveDirection() const { return {_moveDirection.x, _moveDirection.z}; }
    /// Nothing means released. A thumb that rests on the centred joystick holds fire.
    void SetMoveDirection(std::optional<engine::Vec2> direction);
    /// The joystick turned by the camera's yaw.
    engine::Vec3 GlobalMoveDirection() const { return ToWorld(_moveDirection); }

    GameCharacter* AttackCharacter() const { return _attackCharacter; }
    /// Choosing the current target again attacks it.
    void SetAttackCharacter(GameCharacter* character);
    /// The weakened enemy that one hit kills, else the nearest in plain sight, else the current target.
    GameCharacter* GetBestTargetCharacter();

    /// The tap: attacks the best target, now or as soon as the character is free.
    void ManualAttack();
    /// The swipe, relative to the camera unless `localDirection`. Answers whether a dash began; one that has to wait
    /// for the running action is kept until that has recovered.
    bool ExecuteDash(engine::Vec2 direction, bool localDirection);
    void RaiseDashExecuted(bool failed) { DashExecuted.Raise(*this, failed); }

    /// For a control that holds an ability, aims it with a stick and releases it. The index is into `Actions`.
    void HoldAbility(int index);
    void SetAbilityAim(engine::Vec2 value, bool cancelling);
    void ReleaseAbility();
    void CancelAbility();

    EventHandler DashExecuted;

    /// A target that was chosen automatically is attacked, not only faced.
    bool AutoAttack = true;
    /// The ability's aim was set by the assistance, not by the stick.
    bool AbilityAimAssisted = false;
    bool IgnoreAttackCharacter = false;

private:
    static constexpr int NoAbility = -1;
    static constexpr std::size_t SearchCapacity = 128;

    void OnCreate() override;
    void OnFrame() override;
    void OnAfterFrame() override;
    void OnDestroy() override;

    engine::Vec3 ToWorld(engine::Vec3 screenDirection) const;
    bool IsJoystickHeld() const { return _moveDirection != engine::Vec3(); }
    bool IsJoystickReleased() const { return _latestDeadzoneTime == -engine::Infinity; }
    void OnActionStepChanged(GameCharacter& character, GameCharacterAction& action, ActionStep previousStep);

    void UpdateAutoAttack();
    void SetManualAttacking(bool manual);
    bool HasClearShotAt(GameCharacter& character) const;
    /// Valid until the next search.
    std::span<GameCharacter* const> FindCharactersWithin(float radius);
    void WatchTarget(bool watch);
    void OnTargetStateChanged();
    void OnTargetStatsChanged();
    void OnTargetDetectionChanged();

    GameCharacterActionSlot* SlotAt(int index) const;
    void UpdateAbilityAim();
    void AssistAim(GameCharacterAction& action);
    GameCharacter* FindAssistedTarget(GameCharacterAction& action);

    engine::Ref<engine::Node> _mainCameraTransform;
    engine::Ref<GameCharacter> _playerCharacter;
    engine::Vec3 _moveDirection;

    engine::Vec2 _abilityAimDirection;
    /// From the character's centre.
    engine::Vec3 _actualAbilityAimDirection;
    bool _abilityMissClickPrevention = false;
    bool _abilityCancellingAim = false;
    int _abilityIndex = NoAbility;
    int _retryHoldAbilityIndex = NoAbility;

    engine::Ref<GameCharacter> _attackCharacter;
    engine::Ref<AttackCursor> _attackCursor;
    engine::Ref<PlayerCursor> _playerCursor;
    float _latestAutoAttackTime = -engine::Infinity;
    bool _attackWhenReady = false;
    bool _isManualAttacking = false;

    float _disableWalkTimer = -engine::Infinity;
    float _latestDeadzoneTime = -engine::Infinity;
    std::optional<engine::Vec2> _dashBufferDirection;
    std::uint32_t _restraintEffectTagID = 0;
    std::array<GameCharacter*, SearchCapacity> _searchResults{};
};

}  // namespace game
