/*
 * Ties a round handle on the screen to an effector in the world. At rest the effector follows the
 * bone and the handle follows the effector; during a drag the handle leads and the effector
 * follows it. On release the effector glides back to the bone, or to the goal if the bone has come
 * near enough, which finishes the handle.
 */
#include "modes/photo/CircleGuideUI.h"

#include "characters/Surroundings.h"
#include "engine/camera/Camera.h"

using namespace Engine;

namespace {

constexpr float SnapDistance = 0.3f;
constexpr float GlideSeconds = 0.1f;
constexpr float ScaleAtGoal = 0.45f;
constexpr float ScaleFarOff = 0.6f;

Camera& Lens() { return *Manager().mainCamera->camera; }

}  // namespace

void CircleGuideUI::Start() {
    CircleFollowIK();
    CheckChangeColorFade();
}

void CircleGuideUI::Update() {
    if (isDrag) return;
    if (isUpdateBelongToEffector) ikTransform->SetPosition(effectorTransform->Position());
    CircleFollowIK();
}

void CircleGuideUI::CircleFollowIK() {
    const Vec3 seen = Lens().WorldToScreen(ikTransform->Position());
    SetPosition({seen.x, seen.y, 0});
    // Kept for OnDrag, which needs a distance from the camera to turn the handle's screen position
    // back into a world position.
    depth = seen.z;
}

void CircleGuideUI::OnBeginDrag(const PointerEvent& /*event*/) {
    if (isDone) return;
    // The old glide would pull the effector away, and its completion would clear isDrag in the
    // middle of the new drag.
    glide.Kill();
    isDrag = true;
}

void CircleGuideUI::OnDrag(const PointerEvent& event) {
    if (isDone) return;
    Frame().SetAnchoredPosition(Frame().AnchoredPosition() + event.delta);
    ikTransform->SetPosition(Lens().ScreenToWorld({Vec2(Position()), depth}));
    CheckChangeColorFade();
}

void CircleGuideUI::OnEndDrag(const PointerEvent& /*event*/) {
    if (isDone) return;
    if (!isUpdateBelongToEffector) {
        isDrag = false;
        return;
    }
    ComebackToEffector();
    // Comes after the return glide has started, so that Snap can replace it.
    CheckNearEffector();
}

void CircleGuideUI::ComebackToEffector() {
    glide = Tweens::Move(ikTransform, effectorTransform->Position(), GlideSeconds);
    glide.OnStep(this, [this] {
        CircleFollowIK();
        CheckChangeColorFade();
    });
    glide.OnComplete(this, [this] { isDrag = false; });
}

void CircleGuideUI::CheckNearEffector() {
    if (Miss() < SnapDistance) Snap();
}

void CircleGuideUI::AutoMerge() {
    isUpdateBelongToEffector = false;
    if (!isDone) Snap();
}

void CircleGuideUI::Snap() {
    // The return glide must stop first, because its steps colour imgCircle, which is destroyed
    // below.
    glide.Kill();
    glide = Tweens::Move(ikTransform, followTransform->Position(), GlideSeconds).OnComplete(this, [this] {
        // From now on Update holds the effector on the goal instead of the bone.
        effectorTransform = followTransform;
        isDrag = false;
    });
    imgCircle->Owner().Destroy();
    // With no area, it no longer takes the touches that are meant for another handle.
    Frame().SetSize(Vec2(0));
    isDone = true;
    PlaySound(GameSound::Star);
}

void CircleGuideUI::CheckChangeColorFade() {
    // A miss of 0 gives pure green at scale 0.45, 0.5 a pale green at 0.525, and 1 or more white
    // at 0.6.
    const float miss = std::min(Miss(), 1.0f);
    imgCircle->color = {miss, 1, miss, 1};
    Owner().SetLocalScale(Lerp(ScaleAtGoal, ScaleFarOff, miss));
}

float CircleGuideUI::Miss() const {
    return glm::distance(Vec2(followTransform->Position()), Vec2(effectorTransform->Position()));
}
