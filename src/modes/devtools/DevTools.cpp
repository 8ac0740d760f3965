/*
 * Holds small test and layout helpers: one swaps cameras as a character walks off, one kicks a
 * body, two flip or place things by simple rules. The classes share no state.
 */
#include "modes/devtools/DevTools.h"

#include "characters/AnimParams.h"
#include "engine/tween/Tween.h"

using namespace Engine;

void ChangeCameraTest::Test() {
    constexpr float WalkSeconds = 1, TurnSeconds = 0.5f, Yaw = -90;
    // The sequence plays on after this call, so the cameras below switch while he is still at the
    // start of his walk.
    Tweens::Sequence(character)
        .Append(Tweens::Move(character, posTarget->Position(), WalkSeconds))
        .Append(Tweens::Rotate(character, {0, Yaw, 0}, TurnSeconds));
    cameraMain->SetActive(false);
    cameraChange->SetActive(true);
}

void ChangeCameraTest::ResetCamera() {
    character->SetPosition(posReset->Position());
    cameraMain->SetActive(true);
    cameraChange->SetActive(false);
}

void ToolTest::Kick(Vec3 direction) {
    constexpr float Impulse = 30;
    rb->AddImpulse(direction * Impulse);
}

void FxDoorScript::Set() {
    for (int i = 0; i < 2; ++i) {
        const float side = i == 0 ? -0.5f : 0.5f;
        fxWidths[i]->SetLocalPose(AxisX * -side * width, Euler(0, 90, 0));
        fxWidths[i]->SetLocalScale(height);
        fxHeights[i]->SetLocalPose(AxisZ * side * height, NoRotation);
        fxHeights[i]->SetLocalScale(width);
    }
    // A glow's y scale is the inverse of the scale its strip got, so a height of 4 gives the first
    // two 0.25.
    for (std::size_t i = 0; i < fxGlows.size(); ++i)
        fxGlows[i]->SetLocalScale({1, 1 / (i < fxWidths.size() ? height : width), 1});
}

void TestAnim::Test() {
    // The flag flips before the trigger is set, so successive calls alternate between the two push
    // types.
    ai->SetBool(AnimParams::PUSH_TYPE, !ai->GetBool(AnimParams::PUSH_TYPE));
    ai->SetTrigger(AnimParams::PUSH_STATE);
}

void TestAnim::PushSumo() { ai->SetBool(AnimParams::IDLE_TYPE, !ai->GetBool(AnimParams::PUSH_TYPE)); }

void ToolMap::Tool() {
    constexpr int Copies = 10;
    const Vec3 first = o1->LocalPosition();
    const Vec3 step = AxisX * (o2->LocalPosition().x - first.x);
    // With o1 at x 2 and o2 at x 5 the step is 3: o2 takes on o1's y and z, and the copies stand
    // at 8, 11 and so on to 35.
    o2->SetLocalPosition(first + step);
    for (int i = 0; i < Copies; ++i) obj->Copy(Owner().Parent())->SetLocalPosition(first + step * float(i + 2));
}
