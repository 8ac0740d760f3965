/*
 * Floats a reward bubble over the screen until it is tapped or its time runs out. Each move is
 * planned before it is made: random points are proposed, the curved way to each is traced stop by
 * stop against the window, the obstructions and the other bubbles' ways, and the least blocked
 * wins. Update then follows the winner through target and midTarget, so its motion and the one in
 * Stops must stay alike. Tapping asks for a video, and the reward starts a buff or pays out.
 */
#include "meta/lobby/UiBubbleReward.h"

#include "characters/BuffController.h"
#include "characters/Surroundings.h"
#include "characters/gym/UiItemUpgrade.h"
#include "engine/base/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "meta/lobby/UiCooldown.h"
#include "services/ads/VarnelAdManager.h"

#include <algorithm>
#include <optional>

using namespace Engine;

namespace {

constexpr float LifeSeconds = 30;
constexpr float WanderSeconds = 5;
constexpr float WanderSecondsAfterArrival = 3;
constexpr int WanderDraws = 100;
constexpr float HoldSeconds = 0.5f;
constexpr int ExitDraws = 12;
constexpr float EntryReach = 0.7f;  ///< Of the screen's width, from its middle.
constexpr float ExitMargin = 3;
/// It pops in where its way in from the side first shows it whole and clear, and out where its way out last does.
constexpr float PopSeconds = 0.25f;
/// Between the places along a way where it is weighed.
constexpr float Step = 20;
/// Of another bubble's way, every so many stops are enough, as a bubble is many steps wide.
constexpr std::size_t OtherStride = 3;
// Bounds a traced way to 999 steps of 20, or 19980 units, and doubles as a blocked count too high
// to cut a trace short.
constexpr std::size_t MostStops = 1000;
/// The least gap it keeps to the window's sides, the obstructions and the other bubbles.
constexpr float Clearance = 12;

Vec2 Toward(Vec2 from, Vec2 to, float step) { return MoveTowards(Vec3(from, 0), Vec3(to, 0), step); }

}  // namespace

void UiBubbleReward::OnEnable() {
    const Vec2 size = canvas->Size();
    center = Position();
    isMoveToOutCamera = false;
    timeToOutCamera = LifeSeconds;
    // Its extent is measured at full size and at the centre, before the scale drops to 0 below. It
    // is then kept as offsets, so Around can lay it at any point.
    objItem->SetLocalScale(1);
    objItem->SetPosition(Vec3(center, 0));
    drawn = Drawn(*objItem);
    drawn = {drawn.min - center, drawn.max - center};
    grown = 0;
    isHolding = false;
    Rng& dice = Random::Looks();
    const float side = dice.Value() < 0.5f ? -1 : 1;
    // Starts outside the window: on a canvas 1000 wide it is 700 from the middle, while the edge
    // is at 500.
    objItem->SetPosition(Vec3(center + Vec2{side * EntryReach * size.x, dice.Range(size.y / 8, size.y / 2)}, 0));
    // Plans the whole way in from outside, then puts the bubble at the first clear stop, so the
    // stretch before it is never seen.
    const Stop in = Wander(true);
    objItem->SetPosition(Vec3(in.at, 0));
    objItem->SetLocalScale(0);
    // Taking over that stop's midTarget keeps it on the traced curve. When holding, Wander has
    // already set midTarget to the spot itself.
    if (!isHolding) midTarget = in.mid;
}

void UiBubbleReward::Update() {
    if (!isMoveToOutCamera) {
        if (Time::CountDownPast0(timeToOutCamera)) return Leave();
        if (Time::CountDownPast0(timer)) {
            // Set before Wander, which replaces it with HoldSeconds when the bubble has to wait.
            timer = WanderSeconds;
            Wander();
        }
    }
    const bool isPopping = isMoveToOutCamera && Time::CountDownPast0(timeToPop);
    // Grows from 0 to 1 in PopSeconds, and shrinks as fast once timeToPop has run out on the way
    // out.
    grown = Clamp01(grown + (isPopping ? -Time::Delta() : Time::Delta()) / PopSeconds);
    objItem->SetLocalScale(grown);
    if (isPopping && grown == 0) return Show(false);
    const float step = speedMove * Time::Delta();
    // The bubble chases midTarget while midTarget moves on to target, which bends its path. It
    // moves first, toward the old midTarget, just as Stops reckons it.
    const Vec2 position = Toward(objItem->Position(), midTarget, step);
    objItem->SetPosition(Vec3(position, 0));
    midTarget = Toward(midTarget, target, step);
    // A holding bubble already sits on its target, so without this test it would plan anew each
    // frame instead of waiting for the timer.
    if (position != target || isHolding) return;
    timer = WanderSecondsAfterArrival;
    isMoveToOutCamera ? Show(false) : (void)Wander();
}

// Keeps out of a cross through the middle of the screen, where the player is, and takes the first way that stays
// clear once it is in view.
UiBubbleReward::Stop UiBubbleReward::Wander(bool isComingIn) {
    const Vec2 size = canvas->Size();
    // On a canvas of 900 by 1600, outer is 300 by 400 and inner 150 by 200, so the wanted points
    // have x 150 to 300 and y 200 to 400 away from the centre, in the four corners.
    const glm::ivec2 outer = glm::ivec2(size.x * 2 / 3, size.y / 2) / 2;
    const glm::ivec2 inner = glm::ivec2(size.x / 3, size.y / 4) / 2;
    const Stop from{objItem->Position(), midTarget};
    const std::vector<Rect> others = InTheWay();
    bool isAnyTraced = false;
    const auto propose = [&](int draw, std::size_t enough) -> std::optional<Way> {
        const glm::ivec2 point{Random::Looks().Range(-outer.x, outer.x), Random::Looks().Range(-outer.y, outer.y)};
        const bool isInCross = std::abs(point.x) < inner.x || std::abs(point.y) < inner.y;
        // Points in the cross are refused, except on the last draw when no way has been traced
        // yet, so there is always one to take.
        if (isInCross && (isAnyTraced || draw + 1 < WanderDraws)) return std::nullopt;
        isAnyTraced = true;
        HeadFor(center + Vec2(point));
        return Trace({from.at, midTarget}, target, others, enough);
    };
    const std::optional<Way> best = LeastBlocked(WanderDraws, from.at, propose);
    if (!best) return from;
    // firstClear equals the number of stops when none is clear, so it is held to the last one.
    const Stop in = best->stops[std::min(best->firstClear, best->stops.size() - 1)];
    // Hemmed in where it is clear, or where it would come in, it waits there a moment for a way on.
    isHolding = best->blocked > 0 && (best->firstClear == 0 || (isComingIn && best->firstClear < best->stops.size()));
    if (isHolding) {
        target = midTarget = in.at;
        timer = HoldSeconds;
    }
    return in;
}

void UiBubbleReward::Leave() {
    const Vec2 size = canvas->Size();
    const float side = posClick.x < center.x ? -1 : 1;
    const Stop from{objItem->Position(), midTarget};
    const std::vector<Rect> others = InTheWay();
    // Beyond the side, as far as it stays clear on the way.
    const std::optional<Way> best = LeastBlocked(ExitDraws, posClick, [&](int, std::size_t) -> std::optional<Way> {
        const Vec2 exit =
            center + Vec2{side * (size.x / 2 + ExitMargin), Random::Looks().Range(size.y / 8, size.y * 7 / 8)};
        HeadFor(exit);
        Way way = Trace({from.at, midTarget}, exit, others, MostStops);
        // Leaving the window always ends in blocked stops, so those after the last clear one are
        // taken off. With 50 stops, lastClear 40 and 12 blocked, 9 come off and 3 count. This
        // needs a complete trace, hence MostStops above.
        way.blocked -= way.stops.size() - 1 - std::min(way.lastClear, way.stops.size() - 1);
        return way;
    });
    posClick = target;
    if (img) img->SetPosition(Vec3(posClick, 0));
    // If the last clear stop is 40, it is 800 units away; at a speed of 400 that takes 2 seconds,
    // so shrinking starts after 1.75 and ends there. With no clear stop it starts at once.
    const float seen = best && best->lastClear < best->stops.size() ? float(best->lastClear) * Step : 0;
    timeToPop = speedMove > 0 ? seen / speedMove - PopSeconds : 0;
    isMoveToOutCamera = true;
    isHolding = false;
}

// `propose` leaves its try in target and midTarget, so the best pair is kept aside and put back at
// the end. An empty proposal still uses up a draw, ties keep the earlier way, and an unblocked one
// ends the search. If nothing was proposed, target becomes `otherwise` and midTarget is as before.
std::optional<UiBubbleReward::Way> UiBubbleReward::LeastBlocked(
    int draws, Vec2 otherwise, const std::function<std::optional<Way>(int draw, std::size_t enough)>& propose) {
    std::optional<Way> best;
    Vec2 bestTarget = otherwise, bestMid = midTarget;
    for (int draw = 0; draw < draws; ++draw) {
        // The best count so far lets a trace stop once it is already worse.
        std::optional<Way> way = propose(draw, best ? best->blocked : MostStops);
        if (!way || (best && way->blocked >= best->blocked)) continue;
        best = std::move(way);
        bestTarget = target;
        bestMid = midTarget;
        if (best->blocked == 0) break;
    }
    target = bestTarget;
    midTarget = bestMid;
    return best;
}

// Bends the way across its longer side, by no more than the shorter one. With the centre at 0, 0
// and the point at 200, 80, the middle is 100, 40 and its y moves by up to 80 either way.
void UiBubbleReward::HeadFor(Vec2 point) {
    target = point;
    midTarget = (center + target) / 2.0f;
    const Vec2 span = glm::abs(target - center);
    const float bend = std::min(span.x, span.y);
    (span.x > span.y ? midTarget.y : midTarget.x) += Random::Looks().Range(-bend, bend);
}

std::vector<UiBubbleReward::Stop> UiBubbleReward::Stops(Stop from, Vec2 point) {
    std::vector<Stop> stops{from};
    // As Update moves it, a step at a time.
    while (stops.back().at != point && stops.size() < MostStops) {
        // The new stop is built in full before push_back can move the vector, so this reference is
        // still valid when read.
        const Stop& last = stops.back();
        stops.push_back({Toward(last.at, last.mid, Step), Toward(last.mid, point, Step)});
    }
    return stops;
}

std::vector<UiBubbleReward::Stop> UiBubbleReward::Ahead() const {
    // On the way out, only the stops up to where it has vanished count: with timeToPop 1.75 and a
    // speed of 400, 2 * 400 / 20 + 1 gives 41.
    std::vector<Stop> ahead = Stops({objItem->Position(), midTarget}, target);
    if (isMoveToOutCamera && speedMove > 0)
        ahead.resize(
            std::min(ahead.size(), std::size_t(std::max(0.0f, timeToPop + PopSeconds) * speedMove / Step) + 1));
    return ahead;
}

Rect UiBubbleReward::Around(Vec2 at) const { return {drawn.min + at, drawn.max + at}; }

std::vector<Rect> UiBubbleReward::InTheWay() const {
    std::vector<Rect> others = Obstruction::AllCovered();
    for (Ref<UiBubbleReward> other : Screens().uiBubbleRewards) {
        if (&*other == this || !other->IsShow() || !other->IsActive()) continue;
        const std::vector<Stop> ahead = other->Ahead();
        // The whole way ahead blocks at once, whenever the other bubble would get there, sampled
        // every 60 units.
        for (std::size_t i = 0; i < ahead.size(); i += OtherStride) others.push_back(other->Around(ahead[i].at));
    }
    return others;
}

UiBubbleReward::Way UiBubbleReward::Trace(Stop from, Vec2 point, const std::vector<Rect>& others,
                                          std::size_t enough) const {
    Way way{Stops(from, point)};
    const Vec2 half = canvas->Size() / 2.0f;
    const Rect window{center - half, center + half};
    const auto isClear = [&](Vec2 at) {
        // Widening the area by Clearance applies the same gap to the window's sides and to the
        // other rectangles.
        const Rect area{Around(at).min - Clearance, Around(at).max + Clearance};
        if (glm::any(glm::lessThan(area.min, window.min)) || glm::any(glm::greaterThan(area.max, window.max)))
            return false;
        return std::ranges::none_of(others, [&area](const Rect& other) { return !other.Intersection(area).IsEmpty(); });
    };
    way.firstClear = way.lastClear = way.stops.size();
    // Stopping early leaves firstClear and lastClear incomplete, which does no harm as
    // LeastBlocked drops a way with that many blocked stops.
    for (std::size_t i = 0; i < way.stops.size() && way.blocked <= enough; ++i) {
        if (!isClear(way.stops[i].at)) {
            // Blocked stops before the first clear one are not counted, as they belong to the way
            // in. Blocked, clear, blocked, clear gives firstClear 1, lastClear 3 and a count of 1.
            if (way.firstClear < way.stops.size()) ++way.blocked;
            continue;
        }
        if (way.firstClear == way.stops.size()) way.firstClear = i;
        way.lastClear = i;
    }
    // Without this a way that is never clear would count 0 and look like the best.
    if (way.firstClear == way.stops.size()) way.blocked = way.stops.size();
    return way;
}

void UiBubbleReward::OnClickReward() {
    VarnelAdManager::ShowAdsReward({this, &UiBubbleReward::Reward}, "ads_bubble_" + std::string(NameOf(TypeBuff)));
}

void UiBubbleReward::Reward() {
    SetReward();
    fxBubble->SetPosition(objItem->Position());
    fxBubble->Play();
    Show(false);
    PlaySound(GameSound::Fx_Bubble);
}

// Also called without a bubble, by the lobby's auto click, so the bubble's effect and hiding are
// left to Reward.
void UiBubbleReward::SetReward() {
    auto player = CharacterState::Current();
    if (!player) return;
    BuffController& buffs = *player->BuffController;
    switch (TypeBuff) {
    case TypeBuff::x2_coin: buffs.StartBuffX2Coin(true); break;
    case TypeBuff::x2_speed: buffs.StartBuffX2Speed(true, BuffController::GymBuffSeconds); break;
    case TypeBuff::x2_exp: buffs.StartBuffX2Exp(true); break;
    case TypeBuff::auto_tap: buffs.StartBuffAutoTap(true, BuffController::GymBuffSeconds); break;
    case TypeBuff::ruby:
        Manager().Profile.AddGem(Random::Range(1000, 3000));
        Screens().UiItemUpgrade->ResetButtonBuy();
        break;
    // Scales with the player's gain: a _coinUp of 30 draws between 300 and 600.
    case TypeBuff::coin: Manager().Profile.AddGold(Random::Range(10 * player->_coinUp, 20 * player->_coinUp)); break;
    default: return;
    }
    const auto& icons = Screens().uiCooldowns;
    // Matched by type rather than position, so uiCooldowns need not follow the order of TypeBuff.
    const auto icon = std::ranges::find_if(icons, [this](auto each) { return each->type == TypeBuff; });
    Screens().ShowCooldown(int(icon - icons.begin()));
}
