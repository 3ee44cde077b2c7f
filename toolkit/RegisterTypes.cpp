/*
 * Enters the toolkit's component and state machine classes in the engine's type registry, which is
 * how content can refer to them. Each class is a template argument of its own Add call, so this
 * file includes the headers of them all. Classes such as Audio and AudioPlayer state their fields
 * and callable methods in a static Describe.
 */
#include "toolkit/RegisterTypes.h"

#include "toolkit/audio/Audio.h"
#include "toolkit/audio/AudioFromParticleCollision.h"
#include "toolkit/audio/AudioPlayer.h"
#include "toolkit/audio/AudioSourcePlus.h"
#include "toolkit/logging/FileLogger.h"
#include "toolkit/physics/ConeCollider.h"
#include "toolkit/pool/PoolItemPreloader.h"
#include "toolkit/shapes/CircleShape.h"
#include "toolkit/shapes/ConeShape.h"
#include "toolkit/shapes/RectangleShape.h"
#include "toolkit/shapes/RingShape.h"
#include "toolkit/ui/ExpandFullscreen.h"
#include "toolkit/ui/NumberTransition.h"
#include "toolkit/ui/PopupStateMachine.h"
#include "toolkit/ui/ResetScrollRectOnEnable.h"
#include "toolkit/ui/UIClampScrolling.h"
#include "toolkit/ui/UIEventTrigger.h"
#include "toolkit/ui/UILayoutUpdater.h"
#include "toolkit/ui/UIMask3D.h"
#include "toolkit/ui/UIPopup.h"
#include "toolkit/ui/UIToggle.h"
#include "toolkit/visuals/CameraDepth.h"
#include "toolkit/visuals/ColorGrading.h"
#include "toolkit/visuals/ColorOverTime.h"
#include "toolkit/visuals/MaterialPropertyAnimator.h"
#include "toolkit/visuals/ShaderFloatPropertySetter.h"
#include "toolkit/visuals/SizeOverTime.h"
#include "toolkit/visuals/SpriteOpacityOverTime.h"
#include "toolkit/visuals/motion/AutoClearTrail.h"
#include "toolkit/visuals/motion/AutoRotate.h"
#include "toolkit/visuals/motion/Billboard.h"
#include "toolkit/visuals/motion/SelfRotate.h"
#include "toolkit/visuals/relays/AnimationEventUtils.h"
#include "toolkit/visuals/relays/DeactivateObject.h"
#include "toolkit/visuals/relays/DelayActivation.h"
#include "toolkit/visuals/relays/EnableListener.h"
#include "toolkit/visuals/relays/EnableWhenVisible.h"
#include "toolkit/visuals/relays/SetDisableStateMachine.h"
#include "toolkit/visuals/relays/SetInactiveStateMachine.h"
#include "toolkit/visuals/relays/TriggerListener.h"

namespace toolkit {

using engine::Types;

// A new component needs both its include and a call here. Value types such as MinMaxFloat have no
// entry, because a ReadValue overload reads them as part of a component's field.
void RegisterTypes() {
    Types::Add<PoolItem>();
    Types::Add<PoolItemPreloader>();

    // These calls are sorted by name across the folders under visuals, while the includes are
    // grouped by folder.
    Types::Add<AnimationEventUtils>();
    Types::Add<AutoClearTrail>();
    Types::Add<AutoRotate>();
    Types::Add<Billboard>();
    Types::Add<CameraDepth>();
    Types::Add<ColorGrading>();
    Types::Add<ColorOverTime>();
    Types::Add<DeactivateObject>();
    Types::Add<DelayActivation>();
    Types::Add<EnableListener>();
    Types::Add<EnableWhenVisible>();
    Types::Add<MaterialPropertyAnimator>();
    Types::Add<SelfRotate>();
    Types::Add<SetDisableStateMachine>();
    Types::Add<SetInactiveStateMachine>();
    Types::Add<ShaderFloatPropertySetter>();
    Types::Add<SizeOverTime>();
    Types::Add<SpriteOpacityOverTime>();
    Types::Add<TriggerListener>();

    Types::Add<Audio>();
    // It requires AudioSourcePlus, which is added only two calls later, so the list does not
    // follow the order of dependence.
    Types::Add<AudioFromParticleCollision>();
    Types::Add<AudioPlayer>();
    Types::Add<AudioSourcePlus>();
    Types::Add<ConeCollider>();
    Types::Add<FileLogger>();
    Types::Add<CircleShape>();
    Types::Add<ConeShape>();
    Types::Add<RectangleShape>();
    Types::Add<RingShape>();

    // The UI group holds components and a state machine side by side; both kinds are added in the
    // same way.
    Types::Add<ExpandFullscreen>();
    Types::Add<NumberTransition>();
    Types::Add<PopupStateMachine>();
    Types::Add<ResetScrollRectOnEnable>();
    Types::Add<UIClampScrolling>();
    Types::Add<UIEventTrigger>();
    Types::Add<UILayoutUpdater>();
    Types::Add<UIMask3D>();
    Types::Add<UIPopup>();
    Types::Add<UIToggle>();
}

}  // namespace toolkit
