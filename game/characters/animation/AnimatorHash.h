/*
 * Turns animator names into integer hashes at compile time, so that code passes an int instead of
 * a string and can use the names as case labels. Each constant is spelled exactly like the string
 * it hashes, and the list is kept in alphabetical order. States, triggers, booleans and floats
 * share this one namespace, and the int type does not tell them apart, so the caller has to pass a
 * constant to the matching kind of animator call. The compiler cannot check a string against the
 * controller asset: a name changed on one side has to be changed on the other.
 */
#pragma once

#include "engine/animation/Animator.h"

/// Every state, tag and parameter name that the game's code gives to an animator.
namespace game::AnimatorHash {

// The action state names here are also written as plain strings in the table of
// ActionAnimations.cpp; GetInfo compares the two by hash, so a rename has to reach both.
inline constexpr int Accurate1 = engine::StringToHash("Accurate1");
inline constexpr int Accurate2 = engine::StringToHash("Accurate2");
inline constexpr int Accurate3 = engine::StringToHash("Accurate3");
inline constexpr int AccurateHold = engine::StringToHash("AccurateHold");
inline constexpr int Activated = engine::StringToHash("Activated");
inline constexpr int Aerial = engine::StringToHash("Aerial");
inline constexpr int AerialHold = engine::StringToHash("AerialHold");
inline constexpr int Attack = engine::StringToHash("Attack");
// Trigger for an attack that ends normally. CharacterAnimation::Stop picks either this one or
// AttackInterrupt, and Play clears both.
inline constexpr int AttackEnd = engine::StringToHash("AttackEnd");
inline constexpr int AttackHold = engine::StringToHash("AttackHold");
inline constexpr int AttackInterrupt = engine::StringToHash("AttackInterrupt");
inline constexpr int AttackSpeed = engine::StringToHash("AttackSpeed");
inline constexpr int BarrierHitByElite = engine::StringToHash("BarrierHitByElite");
inline constexpr int Blank = engine::StringToHash("Blank");
// A state without a timing item: ActionAnimations::GetInfo answers Empty for it.
inline constexpr int CastHold = engine::StringToHash("CastHold");
inline constexpr int Charge = engine::StringToHash("Charge");
inline constexpr int Danger = engine::StringToHash("Danger");
inline constexpr int Dash = engine::StringToHash("Dash");
inline constexpr int Die = engine::StringToHash("Die");
inline constexpr int Display = engine::StringToHash("Display");
inline constexpr int Flash = engine::StringToHash("Flash");
inline constexpr int Ground = engine::StringToHash("Ground");
inline constexpr int GroundHold = engine::StringToHash("GroundHold");
inline constexpr int HasFatigue = engine::StringToHash("HasFatigue");
inline constexpr int HealthHitByElite = engine::StringToHash("HealthHitByElite");
inline constexpr int Heavy1 = engine::StringToHash("Heavy1");
inline constexpr int Heavy2 = engine::StringToHash("Heavy2");
inline constexpr int Heavy3 = engine::StringToHash("Heavy3");
inline constexpr int HeavyHold = engine::StringToHash("HeavyHold");
inline constexpr int Hide = engine::StringToHash("Hide");
inline constexpr int Hit = engine::StringToHash("Hit");
inline constexpr int Hurt = engine::StringToHash("Hurt");
inline constexpr int Idle = engine::StringToHash("Idle");
// Set by PlayHold and cleared by Play and Stop. It is also read back, to keep a running hold from
// starting over.
inline constexpr int IsAttackHolding = engine::StringToHash("IsAttackHolding");
// CharacterAnimation only reads this one, to learn whether there is an attack to stop.
inline constexpr int IsAttacking = engine::StringToHash("IsAttacking");
inline constexpr int IsDisplayed = engine::StringToHash("IsDisplayed");
inline constexpr int IsMoving = engine::StringToHash("IsMoving");
inline constexpr int IsPressing = engine::StringToHash("IsPressing");
// The boolean that goes with the state Stunned; a failed dash sets the boolean and enters the
// state as well.
inline constexpr int IsStunned = engine::StringToHash("IsStunned");
inline constexpr int IsTurning = engine::StringToHash("IsTurning");
inline constexpr int Jump = engine::StringToHash("Jump");
inline constexpr int JumpAttack = engine::StringToHash("JumpAttack");
inline constexpr int JumpBack = engine::StringToHash("JumpBack");
inline constexpr int Light1 = engine::StringToHash("Light1");
inline constexpr int Light2 = engine::StringToHash("Light2");
inline constexpr int Light3 = engine::StringToHash("Light3");
inline constexpr int LightHold = engine::StringToHash("LightHold");
inline constexpr int Move = engine::StringToHash("Move");
// The blend from walking, 0, to running, 1. The animator's copy is the only one: each frame reads
// it, eases it and writes it back.
inline constexpr int MoveLerp = engine::StringToHash("MoveLerp");
inline constexpr int MoveSpeed = engine::StringToHash("MoveSpeed");
inline constexpr int Press = engine::StringToHash("Press");
inline constexpr int Ready = engine::StringToHash("Ready");
inline constexpr int Roll = engine::StringToHash("Roll");
inline constexpr int Show = engine::StringToHash("Show");
inline constexpr int Spawn = engine::StringToHash("Spawn");
inline constexpr int Speed = engine::StringToHash("Speed");
inline constexpr int Spin = engine::StringToHash("Spin");
// The four channel states are case labels in ActionAnimations::GetInfo, which gives this one the
// item of Spin.
inline constexpr int SpinChannel = engine::StringToHash("SpinChannel");
inline constexpr int SpinHold = engine::StringToHash("SpinHold");
inline constexpr int Stunned = engine::StringToHash("Stunned");
inline constexpr int Tap = engine::StringToHash("Tap");
inline constexpr int ThrowItem = engine::StringToHash("ThrowItem");
inline constexpr int ThrowMagic = engine::StringToHash("ThrowMagic");
inline constexpr int ThrowMagicChannel = engine::StringToHash("ThrowMagicChannel");
inline constexpr int Twist = engine::StringToHash("Twist");
inline constexpr int UseItem = engine::StringToHash("UseItem");
inline constexpr int UseItemChannel = engine::StringToHash("UseItemChannel");
inline constexpr int UseMagic = engine::StringToHash("UseMagic");
inline constexpr int UseMagicChannel = engine::StringToHash("UseMagicChannel");
inline constexpr int Visible = engine::StringToHash("Visible");

}  // namespace game::AnimatorHash
