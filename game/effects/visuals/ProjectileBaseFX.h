#pragma once

#include "engine/scene/Component.h"

namespace game {

class ProjectileBase;

/// How a projectile shows itself. The projectile hands itself over, enables the visual a frame later, disables it to
/// start the fade-out, and waits for that fade before it returns to the pool.
class ProjectileBaseFX : public engine::Component {
public:
    /// The running fade, in or out.
    virtual engine::RoutineHandle FadeCoroutine() const = 0;
    virtual void SetProjectile(ProjectileBase& projectile) = 0;
    /// Whether it flies an arc to the projectile, which takes the pre-projectile phase.
    virtual bool IsThrown() const = 0;
};

}  // namespace game
