/*
 * Enters the classes of the game's interface and visual effects into the engine's type registry,
 * with one call per class. The only function keeps no state and returns nothing; its whole effect
 * is on the registry behind `Types`. Classes are passed as template arguments and not as name
 * strings, so a class that is renamed or removed stops the build here instead of going missing at
 * run time. A new class takes two edits: its header among the includes, and its call in the list.
 */
#include "game/ui/RegisterTypes.h"

#include "engine/types/Type.h"
#include "game/ui/GameUI.h"
#include "game/ui/cursors/ArrowCursor.h"
#include "game/ui/cursors/AttackCursor.h"
#include "game/ui/cursors/CircleCursor.h"
#include "game/ui/cursors/ConeCursor.h"
#include "game/ui/cursors/PlayerCursor.h"
#include "game/ui/cursors/RectangleCursor.h"
#include "game/ui/cursors/RingCursor.h"
#include "game/ui/cursors/TiledCircleCursor.h"
#include "game/ui/environment/BrushEnvironmentFX.h"
#include "game/ui/environment/DarkenFX.h"
#include "game/ui/environment/ParticleSystemEmissionScaler.h"
#include "game/ui/environment/PropsCulling.h"
#include "game/ui/environment/PropsRandomizer.h"
#include "game/ui/environment/RandomizeStartTimeStateMachine.h"
#include "game/ui/environment/RunSmokeFX.h"
#include "game/ui/environment/WindEffectAnimation.h"
#include "game/ui/environment/WindEffectSpriteAnimation.h"
#include "game/ui/environment/WindEffectSpriteAnimationNew.h"
#include "game/ui/environment/WindEffectStateMachine.h"
#include "game/ui/fx/GameFX.h"
#include "game/ui/fx/ParticleShardsExplosionFX.h"
#include "game/ui/fx/ParticleSystemEmitter.h"
#include "game/ui/fx/RigidbodyShardsExplosionFX.h"
#include "game/ui/fx/WaterReflectionFX.h"
#include "game/ui/hud/UIHealthBar.h"
#include "game/ui/hud/UIHitPopup.h"
#include "game/ui/hud/UIPlayerHurtRedScreen.h"
#include "game/ui/hud/UIPlayerInfo.h"
#include "game/ui/hud/UIRoomNumber.h"
#include "game/ui/hud/UIScreenBorder.h"
#include "game/ui/hud/UIScreenIndicator.h"
#include "game/ui/hud/UIScreenIndicators.h"
#include "game/ui/hud/UITargetInfo.h"
#include "game/ui/hud/UIThreatMeter.h"
#include "game/ui/minimap/UIMinimap.h"
#include "game/ui/minimap/UIMinimapMarker.h"
#include "game/ui/popups/BlurScreen.h"
#include "game/ui/popups/UIBlurPopup.h"
#include "game/ui/popups/UIErrorPopup.h"
#include "game/ui/popups/UIGameBonus.h"
#include "game/ui/popups/UIGameBonusScreen.h"
#include "game/ui/popups/UIGameSettings.h"
#include "game/ui/popups/UILocalPopup.h"
#include "game/ui/screens/UIEndScreen.h"
#include "game/ui/screens/UIPauseScreen.h"
#include "game/ui/touch/UIDashCursor.h"
#include "game/ui/touch/UIMoveCursor.h"
#include "game/ui/touch/UIPlayerInput.h"
#include "game/ui/touch/UISwipeGestureReminder.h"
#include "game/ui/widgets/UIAccountExpLevel.h"
#include "game/ui/widgets/UIButton.h"
#include "game/ui/widgets/UICanvasScalerFix.h"
#include "game/ui/widgets/UIFPSInfo.h"
#include "game/ui/widgets/UIFPSWithGraph.h"
#include "game/ui/widgets/UIGameButtons.h"
#include "game/ui/widgets/UIGameStart.h"
#include "game/ui/widgets/UITimer.h"

namespace game {

using engine::Types;

// The list has no conditions, so a call registers the whole set and cannot register a part of it.
// Content that names one of these classes depends on this having run first.
void RegisterUITypes() {
    Types::Add<GameUI>();
    // `AbilityCursor`, the base of `ArrowCursor`, is not in the list. Its pure virtual methods
    // mean that no object of it can exist by itself, and concrete cursors pull in its fields, as
    // `ArrowCursor::Describe` does with `type.Base<AbilityCursor>()`. A new cursor shape therefore
    // needs its own call, even if it adds no fields.
    Types::Add<ArrowCursor>();
    Types::Add<AttackCursor>();
    Types::Add<CircleCursor>();
    Types::Add<ConeCursor>();
    Types::Add<PlayerCursor>();
    Types::Add<RectangleCursor>();
    Types::Add<RingCursor>();
    Types::Add<TiledCircleCursor>();
    Types::Add<UIPlayerInput>();
    Types::Add<UIMoveCursor>();
    Types::Add<UIDashCursor>();
    Types::Add<UISwipeGestureReminder>();
    Types::Add<GameFX>();
    Types::Add<ParticleShardsExplosionFX>();
    Types::Add<RigidbodyShardsExplosionFX>();
    Types::Add<ParticleSystemEmitter>();
    Types::Add<WaterReflectionFX>();
    Types::Add<UIHealthBar>();
    Types::Add<UIHitPopup>();
    Types::Add<UIThreatMeter>();
    // The header of this class lies in the environment folder, while its call stands among those
    // of the hud folder. Search the whole list before adding a class, not just the group where it
    // seems to belong.
    Types::Add<RunSmokeFX>();
    Types::Add<UIPlayerHurtRedScreen>();
    Types::Add<UIPlayerInfo>();
    Types::Add<UIRoomNumber>();
    Types::Add<UIScreenBorder>();
    Types::Add<UIScreenIndicator>();
    Types::Add<UIScreenIndicators>();
    Types::Add<UITargetInfo>();
    Types::Add<BlurScreen>();
    Types::Add<UIBlurPopup>();
    Types::Add<UIErrorPopup>();
    Types::Add<UIGameBonus>();
    Types::Add<UIGameBonusScreen>();
    Types::Add<UIGameSettings>();
    Types::Add<UILocalPopup>();
    Types::Add<UIEndScreen>();
    Types::Add<UIPauseScreen>();
    Types::Add<UIAccountExpLevel>();
    Types::Add<UIButton>();
    Types::Add<UICanvasScalerFix>();
    Types::Add<UIGameButtons>();
    Types::Add<UIGameStart>();
    Types::Add<UITimer>();
    Types::Add<BrushEnvironmentFX>();
    Types::Add<DarkenFX>();
    Types::Add<ParticleSystemEmissionScaler>();
    Types::Add<PropsCulling>();
    Types::Add<PropsRandomizer>();
    Types::Add<RandomizeStartTimeStateMachine>();
    Types::Add<WindEffectAnimation>();
    Types::Add<WindEffectSpriteAnimation>();
    Types::Add<WindEffectSpriteAnimationNew>();
    Types::Add<WindEffectStateMachine>();
    Types::Add<UIMinimap>();
    Types::Add<UIMinimapMarker>();
    // No preprocessor condition surrounds these two, so they are registered in every build.
    Types::Add<UIFPSInfo>();
    Types::Add<UIFPSWithGraph>();
}

}  // namespace game
