/*
 * Runs one pumper's balloon through the pump battle. Init picks a pump and hangs the first
 * balloon, ScalePump adds a stroke, and UpdatePump lets pressure leak, watches for a burst and
 * eases the visible size. Two measures are kept apart: valueSize is the pressure, which alone
 * decides a burst, and target is the scale that the balloon grows to. SetBeforeWalk ends all this
 * and swaps the pumped balloon for one carried to the race.
 */
#include "openmap/balloon/PumpBalloon.h"

#include "characters/BrawnexManager.h"
#include "characters/HumanState.h"
#include "characters/Surroundings.h"
#include "characters/camera/CinemachineCameraController.h"
#include "characters/model/PrefabsController.h"
#include "core/base/Calculation.h"
#include "core/base/Yielders.h"
#include "core/flow/LevelManager.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Label.h"
#include "meta/hud/Widgets.h"
#include "openmap/balloon/BalloonRules.h"
#include "openmap/balloon/UiBattleTime.h"

using namespace Engine;

namespace {

constexpr float QuickTapSeconds = 0.5f;
constexpr float QuickTapBonus = 1.5f;  // Volume for each second saved.
constexpr float ShrinkPerSecond = 0.1f;
constexpr float StepsEasedPerSecond = 10;

// The share of the pressure that is lost each second.
constexpr float Leak = 0.05f;
constexpr float OverFullLeak = 0.125f;
constexpr float BurstSeconds = 1.5f;
constexpr float OpponentReviveSeconds = 1.5f;
constexpr float PlayerReviveSeconds = 0.1f;
constexpr int LosePoses = 3;

constexpr float SizeShowYou = 3;
constexpr float YouScale = 0.007f;
constexpr float LargestCarryScale = 2.5f;

UiBattleTime& Hud() { return *Screens().UiBattleTime; }
float DrawPressSeconds() { return Random::Range(0.1f, 0.3f); }

}  // namespace

// A pump with nobody at it counts as an opponent's, which lets Init run without a human.
bool PumpBalloon::IsPlayer() const { return human && human->isCharacter; }

void PumpBalloon::Init() {
    if (human) {
        human->prefabsController->UseController(AnimSlot::Pump);
        animator = human->animator;
        txtName->text = IsPlayer() ? PlayerDataManager::GetDataNameYou() : human->_name;
    }
    uiLookAtCamera->SetActive(IsPlayer());

    typePump = BalloonRules::IsGuided() ? TypePump::Pump_Hand : TypePump(Random::Range(0, 2));
    // Each kind of pump has its own animation layer, one above its number: kind 0 plays on layer
    // 1, kind 1 on layer 2.
    layer = int(typePump) + 1;
    timeClickDownAi = DrawPressSeconds();
    objPump = typePump == TypePump::Pump_Leg ? modelPumpLeg : modelPumpHand;
    objPump->Parent()->SetActive(true);
    AddBalloon();

    if (IsPlayer()) {
        posTargetCam = cameraObj[int(typePump)];
        // When set, this keeps the player's balloon from bursting: CheckSizeBalloon leaves early
        // on it.
        isExplosion = BalloonRules::IsGuided();
        Hud().maxSize = maxSizeBalloon;
        human->brawnex->camDollyTrack->ChangeCamPump(int(typePump));
    }
    animator->SetLayerWeight(layer, 1);
    animator->SetInt("PumpType", int(typePump));
    PumpGroup().SetActive(true);
}

void PumpBalloon::AddBalloon() {
    ObjectRef balloon = balloonPreabs.Instantiate(&Anchor());
    balloons.push_back({balloon->GetInChildren<RigidBody>(), balloon->GetInChildren<MeshRenderer>(),
                        balloon->GetInChildren<ParticleSystem>()});
    ChangeSkin(balloons.size() > 1);
}

void PumpBalloon::ChangeSkin(bool isAddBalloon) {
    const DataTextureSkin& skins = *PlayerDataManager::Instance()->DataTextureSkin;
    const int id = skins.GetIdSkinBalloon();
    const TextureRef texture = (isAddBalloon ? textureSkin2 : textureSkin) = skins.GetSkinBalloonRandom(id);
    const Color color = Manager().dataColor->colors.at(id);
    // The flag serves as the index, false for the first balloon and true for the second, so the
    // new balloon must already be in the list.
    const Rubber& balloon = balloons.at(isAddBalloon);
    balloon.skinnedMesh->material.SetTexture(HumanState::TEXTURE, texture);
    balloon.particle->SetStartColor(color);
    // The match keeps one skin for each pumper, that of his first balloon.
    if (isAddBalloon) return;

    Manager().skins.push_back({.skinBalloon = texture});
    if (IsPlayer()) Hud().SetColorImage(color);
}

void PumpBalloon::SetPumpBattle() {
    human->SetSpeedPump();
    isPump = true;
}

void PumpBalloon::SetPump() {
    if (!isPump || IsPlayer()) return;
    // Marks a press that is still down; ReleasePress lets it up after 0.1 to 0.3 seconds.
    isCooldown = true;
    animator->SetTrigger(PumpDown);
    timeClickDownAi = DrawPressSeconds();
}

void PumpBalloon::TimeTap() {
    const float elapsed = Time::Now() - std::exchange(lastClickTime, Time::Now());
    // A tap 0.2 seconds after the last one adds 0.3 * 1.5 = 0.45; after half a second or more it
    // adds nothing.
    bonus = std::max(0.0f, QuickTapSeconds - elapsed) * QuickTapBonus;
}

void PumpBalloon::ScalePump() {
    if (!isPump) return;
    const float size = SizeBalloon();
    // The stroke adds volume, not width, so a big balloon grows less from it. With a power of 1
    // and no bonus, size 1 goes to the cube root of 2, about 1.26, but size 2 only to that of 9,
    // about 2.08.
    target = std::pow(size * size * size + human->_powerSize + bonus, 1.0f / 3);
    step = target - size;
    valueSize += sizeUp;
    balloons.front().rbBalloon->AddForceAt(AxisY * Random::Range(10.0f, 15.0f), Anchor().LocalPosition());
    if (IsPlayer()) Hud().valueSize = valueSize;
}

void PumpBalloon::UpdatePump() {
    const BrawnexManager& scene = *BrawnexManager::Current();
    // In the gym the pump only moves; nothing swells, leaks or bursts.
    if (scene.TypeMode == TypeMode::Gym) return UpdateMapAll();
    if (!scene.IsInGame || !isPump) return;

    if (!IsPlayer()) ReleasePress();
    CheckSizeBalloon();
    EaseSize();
    ShowLabel();
    MovePump();
}

void PumpBalloon::UpdateMapAll() {
    if (!isPump) return;
    ReleasePress();
    MovePump();
}

void PumpBalloon::ReleasePress() {
    // The flag is taken as it is read, so each press is let up once, however long the timer then
    // stays at zero.
    if (Time::CountDownTo0(timeClickDownAi) && std::exchange(isCooldown, false)) animator->SetTrigger(PumpUp);
}

void PumpBalloon::EaseSize() {
    target = target > 1 ? target - ShrinkPerSecond * Time::Delta() : 1;
    // The pace follows the last stroke, so that large and small ones take equally long to show: a
    // step of 0.26 moves at 2.6 a second.
    Anchor().SetLocalScale(
        MoveTowards(Anchor().LocalScale(), Vec3(target), step * StepsEasedPerSecond * Time::Delta()));
}

void PumpBalloon::ShowLabel() {
    // Past size 3 the name plate gives way, for the player, to the other marker, which grows with
    // the balloon.
    const bool isBig = SizeBalloon() > SizeShowYou;
    uiLookAtCamera->SetActive(!isBig);
    if (!IsPlayer()) return;
    objYou->SetActive(isBig && isPump);
    objYou->SetLocalScale(SizeBalloon() * YouScale);
}

void PumpBalloon::MovePump() {
    const AnimStateInfo state = animator->State(layer);
    if (state.name != PumpDown && state.name != PumpUp) return;

    const float progress = std::min(state.normalizedTime, 1.0f);
    // Runs from 0 with the pump pressed down to 1 with it up: a quarter of the way into a press it
    // is 0.75. The pump model is moved by this, in step with the pumper's animation.
    const float raised = state.name == PumpDown ? 1 - progress : progress;
    if (typePump == TypePump::Pump_Leg)
        objPump->SetLocalScale({1, 1, BellowsLow + raised * BellowsTravel});
    else
        objPump->SetLocalPosition({Vec2(objPump->LocalPosition()), HandleLow + raised * HandleTravel});
}

void PumpBalloon::CheckSizeBalloon() {
    // The loss is a share of the pressure. With a limit of 100, a pressure of 80 loses 4 a second
    // and one of 120 loses 15, or half as much with the double size.
    const float leak = (valueSize > maxSizeBalloon ? OverFullLeak : Leak) / (isDoubleSizeBalloon ? 2.0f : 1.0f);
    valueSize -= valueSize * Time::Delta() * leak;
    _timeCheckExplosion -= Time::Delta();
    power = valueSize / maxSizeBalloon;
    if (IsPlayer()) {
        Hud().valueSize = valueSize;
        // The warning starts at WarningShare of the limit and is full at the limit itself; a
        // shield hides it.
        Hud().SetFadeExplosion(isShieldBalloon ? 0 : InverseLerp(UiBattleTime::WarningShare, 1, power));
    }

    if (valueSize <= maxSizeBalloon || isShieldBalloon) {
        // Refilled whenever the pressure is within the limit, so a burst takes 1.5 seconds over it
        // without a break. A shield keeps refilling it too.
        _timeCheckExplosion = BurstSeconds;
        return;
    }
    Log::Error("valuesize");
    if (IsPlayer()) {
        Log::Error("human");
        if (isExplosion) return;
        // The player is warned from the first frame over the limit, even when the next check rules
        // out the burst.
        Hud().Explosion();
        if (human->brawnex->isBalloonNotExplosion) return;
    }
    if (_timeCheckExplosion > 0) return;
    Log::Error("time");
    Burst();
}

void PumpBalloon::Burst() {
    ShowBurst(true);
    for (const Rubber& balloon : balloons) balloon.particle->Play();
    animator->SetInt(HumanState::LOSE_TYPE, Random::Range(0, LosePoses));
    if (!IsPlayer()) {
        // An opponent only loses time and pumps again, while the player's burst ends the battle as
        // lost.
        StartRoutine(Revive(OpponentReviveSeconds));
        return;
    }

    PlaySound(GameSound::Balloon_Pop);
    human->brawnex->IsInGame = false;
    LevelManager::Instance()->SetEndGame(LevelResult::Lose);
    Hud().SetUiExplosion(true);
    Hud().imgOver->SetActive(false);
}

void PumpBalloon::ShowBurst(bool isBurst) {
    // An opponent's revive may finish after the balloons were handed over for the walk, and must
    // not set him pumping again.
    isPump = !isBurst && !isHandedOver;
    human->isDie = isBurst;
    animator->SetBool(HumanState::LOSE_STATE, isBurst);
    for (const Rubber& balloon : balloons) {
        balloon.rbBalloon->isKinematic = isBurst;
        balloon.rbBalloon->Owner().Child(0)->SetActive(!isBurst);
    }
}

void PumpBalloon::Revive() {
    StartRoutine(Revive(PlayerReviveSeconds));
    // The game is running and undecided again at once, though the balloon itself is reset only
    // after the short wait.
    SetRevive();
    PlaySound(GameSound::PickBuff);
}

Routine PumpBalloon::Revive(float time) {
    co_await Yielders::Get(time);
    ShowBurst(false);
    // Pressure, target and visible scale go back together, or the balloon would ease from one to
    // the other.
    valueSize = 0;
    target = 1;
    Anchor().SetLocalScale(1);
}

void PumpBalloon::SetRevive() {
    BrawnexManager::Current()->IsInGame = true;
    LevelManager::Instance()->Result = LevelResult::NotDecided;
}

void PumpBalloon::SetBeforeWalk() {
    isPump = false;
    isHandedOver = true;
    animator->SetLayerWeight(layer, 0);
    animator->SetLayerWeight(CarryLayer, 1);
    uiLookAtCamera->SetActive(true);
    if (objYou) objYou->SetActive(false);
    // The carried balloon takes its size from the pumped one.
    if (human) Carry(*human->prefabsController);
    OffPump();
}

void PumpBalloon::Carry(const PrefabsController& model) {
    const float size = SizeBalloon();
    // The hand's group takes half the size and the balloon the rest, so the two multiply back to
    // the full size. At size 6 an opponent gets 3 and 2; the player's group stops at 2.5, so his
    // balloon gets 2.4.
    const float groupScale = IsPlayer() ? std::min(size / 2, LargestCarryScale) : size / 2;
    model.hold->Parent()->SetLocalScale(groupScale);
    model.hold1->SetActive(true);
    model.hold1->SetLocalScale({1, groupScale, 1});

    auto tie = [&](const TextureRef& skin, Vec3 position, Vec3 lean) {
        ObjectRef balloon = balloonPreabsWalk.Instantiate(model.hold);
        balloon->SetLocalPose(position, Euler(lean));
        balloon->SetLocalScale(size / groupScale);
        balloon->GetInChildren<MeshRenderer>()->material.SetTexture(HumanState::TEXTURE, skin);
    };
    if (!isDoubleBalloon) return tie(textureSkin, Vec3(0), Vec3(0));
    tie(textureSkin, {0.07f, 0.044f, 0.056f}, {-46.053f, -32.499f, 22.21f});
    tie(textureSkin2, {-0.13f, 0.038f, -0.05f}, {48.392f, 16.675f, -7.466f});
}

void PumpBalloon::CreateBalloon() {
    // A second call adds nothing, so there are never more than the two balloons that ChangeSkin
    // can index.
    if (!std::exchange(isDoubleBalloon, true)) AddBalloon();
}

void PumpBalloon::SetX2SizeBalloon() {
    // Doubles the limit once, however often it is called; the same flag halves the leak.
    if (!std::exchange(isDoubleSizeBalloon, true)) maxSizeBalloon *= 2;
}

void PumpBalloon::SetIcon(const Sprite& icon) {
    Image& image = *uiLookAtCamera->icon;
    image.sprite = icon;
    image.SetNativeSize();
    image.SetActive(true);
}

void PumpBalloon::SetPowerSize(const std::string& amount) { txtPower->text = Calculation::FormatValue(amount); }

void PumpBalloon::SetSizeBalloon() { Anchor().SetLocalScale(float(Random::Range(3, 7))); }
