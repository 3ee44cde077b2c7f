// One life of a projectile: from the volley to the pool.

#include "game/characters/GameCharacter.h"
#include "game/effects/hits/CharacterAreaHit.h"
#include "game/effects/projectiles/ProjectileBase.h"
#include "game/effects/visuals/HitFX.h"
#include "game/effects/visuals/ProjectileBaseFX.h"
#include "game/ui/fx/GameFX.h"
#include "toolkit/pool/Pool.h"

namespace game {

using namespace engine;

namespace {
constexpr int MaxWaitingClosingVisuals = 30;
}

void ProjectileBase::OnCreate() {
    // Switching off an area hit from outside ends the projectile early, since its Disabled event
    // leads to a premature FadeOut. Code in this class that switches them off relies on the guards
    // in FadeOut to ignore that event.
    for (game::CharacterAreaHit* area : CharacterAreaHits()) {
        area->Disabled.Add(this, &ProjectileBase::CharacterAreaHitDisabled);
    }
    _projectileFX = AdoptVisual(_projectileFXPrefab, !_preProjectileFXPrefab);
    _preProjectileFX = AdoptVisual(_preProjectileFXPrefab, false);
    for (HitFX* closing : {_prematureFXPrefab.Get(), _fadeOutFXPrefab.Get()}) {
        if (closing) toolkit::Pool::Instance().Preload(*closing, 1, true, MaxWaitingClosingVisuals);
    }
}

// A visual that already sits under this node is used in place; any other prefab is instantiated as
// an inactive child. Either way it is centred on the projectile, and its component is left for
// Show to enable.
ProjectileBaseFX* ProjectileBase::AdoptVisual(ProjectileBaseFX* prefab, bool isActive) {
    if (!prefab) return nullptr;
    const bool isOwn = prefab->GetNode().IsChildOf(GetNode());
    ProjectileBaseFX& visual = isOwn ? *prefab : Instantiate(*prefab, {.Parent = &GetNode(), .Inactive = true});
    visual.GetNode().SetLocalPosition({});
    visual.GetNode().SetLocalRotation({});
    visual.GetNode().SetActive(isActive);
    return &visual;
}

// Source, hit, target and parent are stored before OnInitialize, because the placement may ask for
// them, for instance through ParentPosition. A refused copy is handed back before any event is
// subscribed to. Activation comes last, since OnEnable looks at the source to decide whether to
// start the fade-in.
void ProjectileBase::Initialize(GameCharacter* source, const game::HitInfo& hitInfo, GameCharacter* targetCharacter,
                                Vec3 targetPosition, int index, int count, const GroupHitList& groupHits,
                                ProjectileBase* parentProjectile) {
    SetSource(source);
    SetHitInfo(hitInfo);
    UpdateTarget(targetCharacter, targetPosition);
    Count = count;
    Index = index;
    AssignGroupHits(groupHits);
    ParentProjectile = parentProjectile;
    if (!OnInitialize()) return Unspawn();

    _observedSource = source;
    if (source && FadeOutOnSourceDeath) source->StateChanged.Add(this, &ProjectileBase::OnSourceStateChanged);
    if (source && FadeOutOnSourceInterruption) {
        source->ActionStepChanged.Add(this, &ProjectileBase::OnSourceActionStepChanged);
    }
    if (parentProjectile && IsControlledByParent()) {
        parentProjectile->End.Add(this, &ProjectileBase::OnControllingParentEnd);
    }
    GetNode().SetActive(true);
}

void ProjectileBase::OnSourceStateChanged(GameCharacter& source) {
    if (!source.IsAlive()) FadeOut(false);
}

void ProjectileBase::OnSourceActionStepChanged(GameCharacter&, GameCharacterAction&, ActionStep previousStep) {
    if (previousStep == ActionStep::Executing) FadeOut(true);
}

void ProjectileBase::OnControllingParentEnd() {
    // Before the movement starts the request would be lost, because RunMovement clears the flag
    // first. A parent that ends during the pre-projectile phase therefore does not stop this
    // projectile.
    if (_hasStartedMoving) StartFading();
}

void ProjectileBase::OnEnable() {
    LatestObstacleHitNormal.reset();
    // A copy that a preload activates has no source, and stays still.
    if (Source()) _fadeIn = Routines::StartUnbound(*this, RunFadeIn());
}

void ProjectileBase::OnDisable() {
    for (RoutineHandle* routine : {&_fadeIn, &_movement, &_preProjectileFadeOut, &_fadeOut}) routine->Stop();
    // The flags must be cleared before the area hits go off: with _hasStartedMoving false, FadeOut
    // ignores their Disabled events and no new fade-out starts on a projectile that is leaving.
    _hasStartedMoving = _isFadingOut = _startFading = false;

    // A premature fade-out or a room change leaves these on, and the next life must honour its delays.
    DisableAreaHits();
    for (ProjectileBaseFX* visual : {_preProjectileFX.Get(), _projectileFX.Get()}) {
        if (visual) visual->SetEnabled(false);
    }

    if (ParentProjectile && IsControlledByParent()) {
        ParentProjectile->End.Remove(this, &ProjectileBase::OnControllingParentEnd);
        ParentProjectile = nullptr;
    }
    if (_observedSource) {
        _observedSource->StateChanged.Remove(this, &ProjectileBase::OnSourceStateChanged);
        _observedSource->ActionStepChanged.Remove(this, &ProjectileBase::OnSourceActionStepChanged);
    }
    _observedSource = nullptr;
}

Routine ProjectileBase::Show(Ref<ProjectileBaseFX> visual) {
    visual->SetProjectile(*this);
    co_await NextFrame();
    visual->SetEnabled(true);
    visual->GetNode().SetActive(true);
}

// With a PreProjectileDuration of 0.5 and a WarmUpDuration of 0.2, the movement starts after about
// 0.5 seconds and the area hits switch on about 0.2 later. Each visual adds the one frame that
// Show waits.
Routine ProjectileBase::RunFadeIn() {
    while (Source() && Source()->State() == GameCharacterState::Spawning) co_await NextFrame();
    if (PreProjectileDuration > 0) {
        if (_projectileFX) _projectileFX->GetNode().SetActive(false);
        if (_preProjectileFX) co_await Show(_preProjectileFX);
        co_await Seconds(PreProjectileDuration);
        // Runs beside the rest of the fade-in, so the movement does not wait for the old visual to
        // vanish. RunFadeOut waits for it if it is still going at the end.
        _preProjectileFadeOut = Routines::StartUnbound(*this, RunPreProjectileFadeOut());
    }
    if (_projectileFX) co_await Show(_projectileFX);

    // Set before the movement starts, because its first step may already call FadeOut, which is
    // ignored while this is false.
    _hasStartedMoving = true;
    _movement = StartRoutine(RunMovement());
    if (WarmUpDuration > 0) co_await Seconds(WarmUpDuration);
    for (game::CharacterAreaHit* area : CharacterAreaHits()) {
        // A movement can end inside its first step, before this routine's handle was stored for the fade-out to stop.
        if (!_isFadingOut) area->SetEnabled(true);
    }
}

Routine ProjectileBase::RunMovement() {
    _startFading = false;
    Routine movement = MoveCoroutine();
    while (!_startFading && movement.Step()) co_await movement.Pending();

    // A movement that was asked to fade takes one more step, and more only if it is to go on during the fade-out.
    bool hasMore = movement.Step();
    // Does nothing when a FadeOut call got here first: that call set _startFading, which ended the
    // loop above, and its premature flag stands.
    BeginFadeOut(false);
    for (; hasMore && _keepMovingDuringFadeOut; hasMore = movement.Step()) co_await movement.Pending();
}

void ProjectileBase::FadeOut(bool premature) {
    // A normal fade-out that the movement was asked for comes at its next step, and nothing overtakes it.
    if (_startFading || _isFadingOut || !_hasStartedMoving || !GetNode().IsActiveInHierarchy()) return;
    _startFading = true;
    BeginFadeOut(premature);
}

void ProjectileBase::BeginFadeOut(bool premature) {
    // The first caller decides whether the fade-out is premature; later ones return here, so End
    // is raised once in a life.
    if (std::exchange(_isFadingOut, true)) return;
    // Left running, the end of the warm-up would switch the area hits on.
    _fadeIn.Stop();
    _fadeOut = Routines::StartUnbound(*this, RunFadeOut(premature));
}

Routine ProjectileBase::RunPreProjectileFadeOut() {
    PreFXEnd.Raise(*this);
    if (!_preProjectileFX) {
        co_await NextFrame();
        co_return;
    }
    _preProjectileFX->SetEnabled(false);
    co_await _preProjectileFX->FadeCoroutine();
}

// Listeners to End run first, while the source is still set and the movement has not been stopped.
// A normal fade-out then switches the area hits off and clears the source; a premature one leaves
// both as they are.
Routine ProjectileBase::RunFadeOut(bool premature) {
    End.Raise(*this, premature);
    if (!_keepMovingDuringFadeOut) _movement.Stop();
    if (!premature) {
        DisableAreaHits();
        SetSource(nullptr);
    }
    if (HitFX* closing = premature ? _prematureFXPrefab : _fadeOutFXPrefab) {
        // Placed under the GameFX node instead of this one, so it can go on playing after the
        // projectile's node is deactivated.
        toolkit::Pool::Instance().Spawn(*closing, GetNode().Position(), GetNode().Rotation(),
                                        &GameFX::Instance().GetNode());
    }
    if (_projectileFX) {
        _projectileFX->SetEnabled(false);
        co_await _projectileFX->FadeCoroutine();
    }
    // The node must stay active until the pre-projectile visual has faded too. Otherwise at least
    // one frame passes, so that a caller of FadeOut does not see the projectile leave inside its
    // own call.
    if (_preProjectileFadeOut.IsRunning()) {
        co_await _preProjectileFadeOut;
    } else {
        co_await NextFrame();
    }
    IsOriginal() ? GetNode().SetActive(false) : Unspawn();
}

}  // namespace game
