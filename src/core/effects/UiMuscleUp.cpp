#include "core/effects/UiMuscleUp.h"

#include "core/base/Calculation.h"
#include "engine/base/Random.h"
#include "engine/base/Run.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

#include <algorithm>

using namespace Engine;

namespace {

constexpr float LifeSeconds = 2;
constexpr float Speed = 50;
constexpr float Rise = 200;
constexpr float Scatter = 0.75f;     ///< Of half the screen.
constexpr float FadeSeconds = 0.6f;  ///< The end of its life, over which it fades out.
/// The strip along the top of the screen where the counters and bars are, which it never drifts over.
constexpr float TopStrip = 340;
/// Places it may start at before it takes the last, whatever lies in its way.
constexpr int Attempts = 12;

}  // namespace

void UiMuscleUp::SetUiMuscleUp(const std::string& txtScaleUp, ObjectRef parent) {
    Owner().SetParent(parent);
    txtMuscleUp->text = "+" + Calculation::FormatValue(txtScaleUp);
    const Vec2 reach = Screen::Size() * (Scatter / 2);
    const Vec2 from{parent->Position()};
    // Where it may start, so that at the end of its rise it is still clear of the strip at the top.
    const float highest = Screen::Size().y - TopStrip - Rise - RectTransform::Of(this).Size().y / 2 - from.y;
    const float lowest = -reach.y;
    const Vec2 size = RectTransform::Of(this).Size();
    // The way it goes before it is gone, which should cross no button or hint, nor the way of another still rising,
    // so that two numbers never run into one.
    const auto isClear = [&](Vec2 at) {
        SetPosition(Vec3(at, 0));
        const Rect way = WayOnScreen(LifeSeconds);
        return !Obstruction::AnyCovers({at - size / 2.0f, at + size / 2.0f + Vec2(0, Speed * LifeSeconds)}) &&
               std::ranges::none_of(Roster<UiMuscleUp>::All(), [&](Ref<UiMuscleUp> other) {
                   return other != this && !other->WayOnScreen(other->timer).Intersection(way).IsEmpty();
               });
    };
    Rng& dice = Random::Looks();
    Vec2 at{0};
    for (int attempt = 0; attempt < Attempts && (attempt == 0 || !isClear(at)); ++attempt)
        at = from +
             Vec2(dice.Range(-reach.x, reach.x), dice.Range(std::min(lowest, highest), std::min(reach.y, highest)));
    SetPosition(Vec3(at, 0));
    target = RectTransform::Of(this).AnchoredPosition() + Vec2(0, Rise);
    Owner().SetLocalRotation(NoRotation);
}

Rect UiMuscleUp::WayOnScreen(float seconds) const {
    const RectTransform& rect = RectTransform::Of(this);
    Rect way = rect.ScreenRect();
    way.max.y += Speed * seconds * way.Size().y / std::max(rect.Size().y, 1.0f);
    return way;
}

void UiMuscleUp::OnEnable() {
    Roster<UiMuscleUp>::Join(this);
    timer = LifeSeconds;
    look = Owner().GetOrAdd<CanvasGroup>();
    look->blocksPointer = false;
    look->alpha = 1;
}

void UiMuscleUp::OnDisable() { Roster<UiMuscleUp>::Leave(this); }

void UiMuscleUp::Update() {
    RectTransform& rect = RectTransform::Of(this);
    rect.SetAnchoredPosition(MoveTowards(Vec3(rect.AnchoredPosition(), 0), Vec3(target, 0), Speed * Time::Delta()));
    Owner().SetLocalScale(1);
    const bool isOver = Time::CountDownTo0(timer);
    look->alpha = Clamp01(timer / FadeSeconds);
    if (isOver) SetActive(false);
}
