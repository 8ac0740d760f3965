#include "meta/lobby/UiBubbleReward.h"

#include "characters/BuffController.h"
#include "characters/Surroundings.h"
#include "characters/gym/UiItemUpgrade.h"
#include "engine/base/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "meta/lobby/UiCooldown.h"
#include "services/ads/VarnelAdManager.h"

#include <algorithm>

using namespace Engine;

namespace {

constexpr float LifeSeconds = 30;
constexpr float WanderSeconds = 5;
constexpr float WanderSecondsAfterArrival = 3;
constexpr int WanderDraws = 100;
constexpr float EntryReach = 0.7f;  ///< Of the screen's width, from its middle.
constexpr float ExitMargin = 3;

Vec2 Toward(Vec2 from, Vec2 to, float step) { return MoveTowards(Vec3(from, 0), Vec3(to, 0), step); }

}  // namespace

void UiBubbleReward::OnEnable() {
    const Vec2 size = canvas->Size();
    center = Position();
    isMoveToOutCamera = false;
    timeToOutCamera = LifeSeconds;
    Rng& dice = Random::Looks();
    const float side = dice.Value() < 0.5f ? -1 : 1;
    objItem->SetPosition(Vec3(center + Vec2{side * EntryReach * size.x, dice.Range(size.y / 8, size.y / 2)}, 0));
    Wander();
}

void UiBubbleReward::Update() {
    if (!isMoveToOutCamera) {
        if (Time::CountDownPast0(timeToOutCamera)) return Leave();
        if (Time::CountDownPast0(timer)) {
            timer = WanderSeconds;
            Wander();
        }
    }
    const float step = speedMove * Time::Delta();
    const Vec2 position = Toward(objItem->Position(), midTarget, step);
    objItem->SetPosition(Vec3(position, 0));
    midTarget = Toward(midTarget, target, step);
    if (position != target) return;
    timer = WanderSecondsAfterArrival;
    isMoveToOutCamera ? Show(false) : Wander();
}

// Keeps out of a cross through the middle of the screen, where the player is.
void UiBubbleReward::Wander() {
    const Vec2 size = canvas->Size();
    const glm::ivec2 outer = glm::ivec2(size.x * 2 / 3, size.y / 2) / 2;
    const glm::ivec2 inner = glm::ivec2(size.x / 3, size.y / 4) / 2;
    glm::ivec2 point{0};
    for (int draw = 0; draw < WanderDraws; ++draw) {
        point = {Random::Looks().Range(-outer.x, outer.x), Random::Looks().Range(-outer.y, outer.y)};
        if (std::abs(point.x) >= inner.x && std::abs(point.y) >= inner.y) break;
    }
    HeadFor(center + Vec2(point));
}

void UiBubbleReward::Leave() {
    const Vec2 size = canvas->Size();
    const float side = posClick.x < center.x ? -1 : 1;
    posClick = center + Vec2{side * (size.x / 2 + ExitMargin), Random::Looks().Range(size.y / 8, size.y * 7 / 8)};
    if (img) img->SetPosition(Vec3(posClick, 0));
    HeadFor(posClick);
    isMoveToOutCamera = true;
}

void UiBubbleReward::HeadFor(Vec2 point) {
    target = point;
    midTarget = (center + target) / 2.0f;
    const Vec2 span = glm::abs(target - center);
    const float bend = std::min(span.x, span.y);
    (span.x > span.y ? midTarget.y : midTarget.x) += Random::Looks().Range(-bend, bend);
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
    case TypeBuff::coin: Manager().Profile.AddGold(Random::Range(10 * player->_coinUp, 20 * player->_coinUp)); break;
    default: return;
    }
    const auto& icons = Screens().uiCooldowns;
    const auto icon = std::ranges::find_if(icons, [this](auto each) { return each->type == TypeBuff; });
    Screens().ShowCooldown(int(icon - icons.begin()));
}
