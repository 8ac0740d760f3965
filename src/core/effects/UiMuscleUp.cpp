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
/// Places it may start at before it settles for the one that the fewest and faintest others are in the way of.
constexpr int Attempts = 40;
/// Of its height: the least room left between two that rise together.
constexpr float Gap = 0.15f;
/// Beyond so many afloat, the oldest fade out over this many seconds, as if crowded out by the newest.
constexpr std::size_t MostAfloat = 6;
constexpr float CrowdedOutSeconds = 0.25f;
/// How quickly those in the way of a newcomer that found no free place fade out, as it fades in.
constexpr float MakeRoomSeconds = 0.15f;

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
    std::vector<Ref<UiMuscleUp>> afloat;
    for (Ref<UiMuscleUp> other : Roster<UiMuscleUp>::All())
        if (other != this) afloat.push_back(other);
    std::ranges::sort(afloat, {}, [](Ref<UiMuscleUp> other) { return other->timer; });
    for (std::size_t oldest = 0; oldest + MostAfloat <= afloat.size(); ++oldest)
        afloat[oldest]->HurryOut(CrowdedOutSeconds);
    // All rise at the same speed, so two that start apart stay apart; the way it goes should cross no button or hint.
    // Where every place is taken, the others in the way of the best one, the faintest that could go, make room: they
    // fade out quickly as this one fades in, so that none blinks away and no two ever read over one another.
    const auto othersInTheWay = [&] {
        const Rect here = WayOnScreen(0), room{here.min - here.Size() * Gap, here.max + here.Size() * Gap};
        std::vector<Ref<UiMuscleUp>> inTheWay;
        for (Ref<UiMuscleUp> other : Roster<UiMuscleUp>::All())
            if (other != this && !other->WayOnScreen(0).Intersection(room).IsEmpty()) inTheWay.push_back(other);
        return inTheWay;
    };
    const auto crowding = [&](Vec2 at) {
        SetPosition(Vec3(at, 0));
        const bool isBlocked =
            Obstruction::AnyCovers({at - size / 2.0f, at + size / 2.0f + Vec2(0, Speed * LifeSeconds)});
        float seen = isBlocked ? 1e6f : 0;
        for (Ref<UiMuscleUp> other : othersInTheWay()) seen += 1 + other->look->alpha;
        return seen;
    };
    Rng& dice = Random::Looks();
    Vec2 best{0};
    float bestCrowding = 0;
    for (int attempt = 0; attempt < Attempts && (attempt == 0 || bestCrowding > 0); ++attempt) {
        const Vec2 at = from + Vec2(dice.Range(-reach.x, reach.x),
                                    dice.Range(std::min(lowest, highest), std::min(reach.y, highest)));
        const float crowded = crowding(at);
        if (attempt == 0 || crowded < bestCrowding) std::tie(best, bestCrowding) = std::pair(at, crowded);
    }
    SetPosition(Vec3(best, 0));
    for (Ref<UiMuscleUp> other : othersInTheWay()) {
        other->HurryOut(MakeRoomSeconds);
        fadingIn = MakeRoomSeconds;
        look->alpha = 0;
    }
    target = RectTransform::Of(this).AnchoredPosition() + Vec2(0, Rise);
    Owner().SetLocalRotation(NoRotation);
}

Rect UiMuscleUp::WayOnScreen(float seconds) const {
    const RectTransform& rect = RectTransform::Of(this);
    Rect way = rect.ScreenRect();
    way.max.y += Speed * seconds * way.Size().y / std::max(rect.Size().y, 1.0f);
    return way;
}

void UiMuscleUp::HurryOut(float seconds) {
    if (timer <= seconds) return;
    // From as faint as it is now.
    fading = seconds / std::max(look->alpha, 0.01f);
    timer = seconds;
    fadingIn = 0;
}

void UiMuscleUp::OnEnable() {
    Roster<UiMuscleUp>::Join(this);
    timer = LifeSeconds;
    fading = FadeSeconds;
    fadingIn = 0;
    look = Owner().GetOrAdd<CanvasGroup>();
    look->blocksPointer = false;
    look->alpha = 1;
}

void UiMuscleUp::OnDisable() { Roster<UiMuscleUp>::Leave(this); }

void UiMuscleUp::Update() {
    RectTransform& rect = RectTransform::Of(this);
    rect.SetAnchoredPosition(MoveTowards(Vec3(rect.AnchoredPosition(), 0), Vec3(target, 0), Speed * Time::Delta()));
    Owner().SetLocalScale(1);
    // A panel that opens over it once it is afloat, as the power bar over the last stars of training, sees it off.
    if (Obstruction::AnyCovers(WayOnScreen(0))) HurryOut(MakeRoomSeconds);
    const bool isOver = Time::CountDownTo0(timer);
    fadingIn = std::max(fadingIn - Time::Delta(), 0.0f);
    look->alpha = Clamp01(timer / fading) * (1 - fadingIn / MakeRoomSeconds);
    if (isOver) SetActive(false);
}
