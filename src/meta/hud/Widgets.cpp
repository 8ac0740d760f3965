/*
 * Holds the behaviour of small interface pieces that work apart from each other: a bouncing
 * upgrade button, a fading button, a preview turned by dragging, tap effects and labels aligned
 * with the camera.
 */
#include "meta/hud/Widgets.h"

#include "characters/BrawnexManager.h"
#include "engine/camera/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"

using namespace Engine;

void AnimationUI::Update() {
    if (isStop || !Time::CountDownPast0(timer)) return;
    timer = PeriodSeconds;
    AnimatorUpgrade();
}

// Flattens in two steps and leaves the object flattened, so the caller has to restore the scale.
Routine AnimationUI::Squash(float holdSeconds) {
    Owner().SetLocalScale({1.075f, 0.925f, 1});
    co_await Wait(0.05f);
    Owner().SetLocalScale({1.15f, 0.85f, 1});
    co_await Wait(holdSeconds);
}

Routine AnimationUI::Bounce() {
    constexpr float HopHeight = 15;
    constexpr float WaggleDegrees = 7;
    // Tells StopAnimationUpgrade that there is a pose to undo.
    hasBounced = true;
    co_await Squash(0.25f);
    Owner().SetLocalScale(1);
    Tweens::LocalMoveAxis(this, 1, posY + HopHeight, 0.5f);
    // Shorter than the 0.5 second rise, so the waggle starts just before the top. The next wait
    // lets both finish before the fall begins.
    co_await Wait(0.4f);
    Tweens::Sequence(&Owner())
        .Append(Tweens::LocalRotate(this, AxisZ * WaggleDegrees, 0.05f))
        .Append(Tweens::LocalRotate(this, AxisZ * -WaggleDegrees, 0.05f))
        .Append(Tweens::LocalRotate(this, Vec3(0), 0.03f));
    co_await Wait(0.2f);
    Tweens::LocalMoveAxis(this, 1, posY, 0.1f);
    co_await Wait(0.1f);
    co_await Squash(0.1f);
    Tweens::Scale(this, 1, 0.1f);
}

void AnimationUI::StopAnimationUpgrade() {
    if (!hasBounced) return;
    // The routine is stopped before its tweens are killed, so it cannot start another. The button
    // may be caught in mid-hop, so height, rotation and scale are then put back by hand.
    IEamimation.Stop();
    Tweens::Kill(&Owner());
    Owner().SetLocalPose({Owner().LocalPosition().x, posY, 0}, NoRotation);
    Owner().SetLocalScale(1);
}

void ButtonFade::OnPointerDown(const PointerEvent& event) {
    if (uiRect->ContainsScreenPoint(event.position)) OnFade();
}

void ButtonFade::Tint(Color color) {
    for (auto image : imgFade) image->color = color;
}

void PreviewShopRotate::OnDrag(const PointerEvent& event) {
    if (!objRotate) return;
    // The drag is summed up and the angle set from the total, not added to the model's own
    // rotation.
    x += event.delta.x * rotationSensitivity;
    objRotate->SetLocalEuler({0, -x, 0});
}

void UiParticleTap::OnPointerDown(const PointerEvent& event) {
    auto scene = BrawnexManager::Current();
    if (!scene || scene->TypeMode != TypeMode::Lobby) return;
    fxTaps[indexFx]->SetPosition(Vec3(event.position, 0));
    fxTaps[indexFx]->Play();
    // Takes the effects in turn, so that quick taps do not cut each other short until the list
    // comes round. The list must not be empty.
    indexFx = (indexFx + 1) % fxTaps.size();
}

void UiLookAtCamera::LateUpdate() {
    // Looks along the camera's own direction rather than at the camera, so it stays parallel to
    // the view even near the screen's edge.
    if (auto camera = Camera::Main()) Owner().LookAt(Position() + camera->Owner().Forward());
}

void UiShopController::ChangeTab(int /*index*/) {
    for (auto tab : btnTabs) tab->image->sprite = bgTabs.at(0);
}
