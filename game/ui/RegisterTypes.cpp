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
#include "game/ui/environment/RunSmokeFX.h"
#include "game/ui/fx/GameFX.h"
#include "game/ui/fx/ParticleShardsExplosionFX.h"
#include "game/ui/fx/ParticleSystemEmitter.h"
#include "game/ui/fx/RigidbodyShardsExplosionFX.h"
#include "game/ui/fx/WaterReflectionFX.h"
#include "game/ui/hud/UIHealthBar.h"
#include "game/ui/hud/UIHitPopup.h"
#include "game/ui/hud/UIThreatMeter.h"
#include "game/ui/touch/UIDashCursor.h"
#include "game/ui/touch/UIMoveCursor.h"
#include "game/ui/touch/UIPlayerInput.h"
#include "game/ui/touch/UISwipeGestureReminder.h"

namespace game {

using engine::Types;

void RegisterUITypes() {
    Types::Add<GameUI>();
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
    Types::Add<RunSmokeFX>();
}

}  // namespace game
