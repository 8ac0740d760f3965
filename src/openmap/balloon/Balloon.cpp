/*
 * Flies one balloon from Init through StartRacing to the end of its flight. Each frame, Update
 * counts down the boost and the flight time, slows the balloon near the end, and lets Fly steer it
 * toward a target that PosNew keeps moving ahead. The speed has three values: speedSetting is the
 * base, speed is the one in use, and speedTap replaces it during a boost. Drop marks the racer as
 * done, which the race controller waits for, and for the player's balloon EndFlight goes on to
 * close the race.
 */
#include "openmap/balloon/Balloon.h"

#include "characters/BrawnexManager.h"
#include "characters/HumanState.h"
#include "characters/Surroundings.h"
#include "characters/model/RagdollScripts.h"
#include "core/flow/LevelManager.h"
#include "engine/base/Log.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "meta/lobby/UiMainLobby.h"
#include "modes/race/BxhEndGame.h"
#include "openmap/balloon/BalloonRules.h"
#include "openmap/balloon/CharacterRacing.h"
#include "openmap/balloon/PumpBalloon.h"
#include "openmap/balloon/Track.h"
#include "openmap/balloon/UiMatching.h"
#include "openmap/balloon/UiRacing.h"
#include "openmap/balloon/UiRank.h"

using namespace Engine;

namespace {

const Vec3 BesideRacer{1.05f, 0.75f, 0.38f};
constexpr float HumanHeight = 0.2f;

constexpr float BaseFlightSeconds = 5;
constexpr int LevelsPerSpeed = 5;
constexpr int OpponentLevelSpread = 10;
constexpr int UpgradedOpponentPercent = 30;
constexpr int StrongOpponentPercent = 40;
constexpr int FewOpponents = 2;

constexpr float TapFactor = 1.3f, TapSeconds = 0.2f;
constexpr float VipFactor = 2, VipSeconds = 1;
constexpr float SlowDivisor = 3;
constexpr float SecondsLostToIce = 1;

enum Trail { Boosted, Normal };
constexpr float NormalTrailWidth = 0.49f;

float DrawStrength() { return Random::Range(1.5f, 2.0f); }
float DrawSwapSeconds() { return Random::Range(1.0f, 1.5f); }
float DrawBoostPause() { return Random::Range(0.2f, 0.75f); }

/// Back onto the lane's line when the last target was off it, and off it when it was on it.
float Wander(float line, float last, float below, float above) {
    constexpr float Offset = 0.5f;
    constexpr int Draws = 10;
    float value = line;
    // A last target at least 0.5 away from the line gives the line itself, with no draw. Otherwise
    // the value walks at random from the line, each draw starting where the one before it ended,
    // until it is 0.5 clear of the last target. After ten draws it is taken as it is.
    for (int draw = 0; draw < Draws && std::abs(last - value) < Offset; ++draw)
        value = Random::Range(value - below, value + above);
    return value;
}

}  // namespace

const PumpBalloon& Balloon::Pump() const { return *human->pumpBalloon; }

void Balloon::Init() {
    SwitchAll(true, {this, characterRacing});
    // With x set to the lane's own line, the PosNew that follows has to draw its first x off the
    // line.
    target = {airline->Position().x, Position().y, Position().z};
    PosNew();

    if (IsPlayer())
        InitPlayer();
    else
        InitOpponent();
    ++Manager().indexsize;

    // Read only now, because InitPlayer and InitOpponent choose the model and set the scale that
    // the flight time comes from.
    startScale = obj->LocalScale();
    // A balloon pumped to scale 3 flies for 3 + 5 = 8 seconds. With a timeSlowSetting of 1, it
    // begins to slow after 7 of them.
    timeMoveSetting = timeMove = startScale.x + BaseFlightSeconds;
    timeSlow = timeSlowSetting;
    timeScale = 0;
    timeSwapTarget = DrawSwapSeconds();
    timeAddSpeed = DrawBoostPause();
    ChangeColorFx(Normal);
    Screens().UiMainLobby->Show(false);
}

void Balloon::InitPlayer() {
    characterRacing->isPlayer = true;
    // The level counts in whole fives: level 12 adds 2.
    SetSpeed(speedSetting + speedGacha + float(FloorDiv(PlayerDataManager::GetLvSpeed(), LevelsPerSpeed)));
    if (Pump().isDoubleBalloon) {
        // From here on the model that is scaled is the pair's parent, so this has to come before
        // the scale is set below.
        obj = doubleSkinBalloon[0]->Owner().Parent();
        SetSpeed(speedSetting * 2);
    }
    obj->SetLocalScale(Manager().sizeBalloon.at(0).balloon);
}

void Balloon::InitOpponent() {
    obj->SetLocalScale(Manager().GetSizeBalloonAi());
    if (RollPercent(UpgradedOpponentPercent)) {
        const int level = Random::Range(0, PlayerDataManager::GetLvSpeed() + OpponentLevelSpread);
        speedSetting += speedGacha + float(FloorDiv(level, LevelsPerSpeed));
        Log::Error("Buff Speed Ai");
    }
    speed = speedSetting;

    // The stronger kind needs both a 40 percent roll and a match of more than two.
    if (!RollPercent(StrongOpponentPercent) || Screens().uiMatching->number <= FewOpponents) return;
    obj->SetLocalScale(obj->LocalScale() * DrawStrength());
    // The draws are separate, so the two speeds may grow by different factors: speed is what it
    // flies at, speedSetting what SlowDown takes away over timeSlowSetting.
    speedSetting *= DrawStrength();
    speed *= DrawStrength();
}

void Balloon::ChangeSkin(const TextureRef& texture) {
    if (texture) skinnedMesh->material.SetTexture(HumanState::TEXTURE, texture);
}

void Balloon::ChangeDoubleSkin() {
    skinnedMesh->SetActive(false);
    doubleSkinBalloon[0]->Owner().Parent()->SetActive(true);
    doubleSkinBalloon[0]->material.SetTexture(HumanState::TEXTURE, Pump().textureSkin);
    doubleSkinBalloon[1]->material.SetTexture(HumanState::TEXTURE, Pump().textureSkin2);
}

void Balloon::LineUp(const std::string& name, Vec3 slot) {
    characterRacing->_name = name;
    characterRacing->SetPosition(slot);
    SetPosition(slot + BesideRacer);
}

void Balloon::StartRacing() {
    if (characterRacing->IsActive()) SetActive(true);
    isMove = true;
    // The joint is tied before the ragdoll is let go, so that he hangs from the balloon from the
    // start.
    characterRacing->CharacterJoint->Connect(rigidFollow, Vec3(0));
    characterRacing->StartRacing();
    if (human->isCharacter) cameraFollow->SetActive(true);
}

void Balloon::PosNew() {
    const Vec3 lane = airline->Position();
    // The z is drawn 5 to 7 beyond the last target, not beyond the balloon, so each new target
    // lies further along the flight.
    target = {Wander(lane.x, target.x, 9, 9), Wander(lane.y, target.y, 3, 15),
              Random::Range(target.z - 7, target.z - 5)};
}

void Balloon::Update() {
    if (!isMove) return;
    if (isTap && Time::CountDownTo0(cooldown)) {
        isTap = false;
        ChangeColorFx(Normal);
    }
    // Below the boost's countdown, which therefore runs on in the ice, and above the flight time,
    // which does not. IceBound takes off a fixed second at the thaw instead.
    if (isIceBound) return;

    timeMove -= Time::Delta();
    if (!IsPlayer() && Time::CountDownPast0(timeAddSpeed)) {
        timeAddSpeed = DrawBoostPause();
        AddTimeFree();
    }

    if (characterRacing->distance == BalloonRules::FinishDistance) return EndFlight();
    if (timeMove <= timeSlowSetting) SlowDown();
    Fly();
}

void Balloon::SlowDown() {
    float& speedInUse = isTap ? speedTap : speed;
    // Loses the whole base speed over timeSlowSetting: at a base of 10 and 2 seconds, 5 each
    // second, stopping at zero. Only the speed in use is slowed, the boosted or the plain one.
    speedInUse = std::max(0.0f, speedInUse - speedSetting * Time::Delta() / timeSlowSetting);
    if (!Time::CountDownTo0(timeSlow)) return;
    characterRacing->CharacterJoint->Get<RigidBody>()->isKinematic = false;
    EndFlight();
}

void Balloon::Fly() {
    const float seconds = Time::Delta();
    // The balloon flies where it faces and turns by a limited angle, so it curves toward the
    // target. A rotionSpeed of 1 is about 57 degrees a second.
    const Vec3 heading =
        RotateTowards(Owner().Forward(), Normalized(target - Position()), rotionSpeed * Rad2Deg * seconds);
    Owner().SetRotation(LookRotation(heading));
    const Vec3 place = Position() + heading * (isTap ? speedTap : speed) * seconds;
    SetPosition(place);

    human->SetPosition({place.x, HumanHeight, place.z});
    if (IsPlayer()) cameraFollow->SetPosition({place.x, cameraFollow->Position().y, place.z});

    // The flight runs toward -z, so a z at or below the target's means that it has been reached or
    // passed. The timer below also changes targets that are still ahead.
    if (place.z <= target.z) PosNew();
    if (Time::CountDownTo0(timeSwapTarget)) {
        timeSwapTarget = DrawSwapSeconds();
        PosNew();
    }

    timeScale += seconds;
    // From scale 3 with 8 seconds to fly, it is down to scale 2 after 4 seconds.
    obj->SetLocalScale(Lerp(startScale, Vec3(1), timeScale / timeMoveSetting));
}

// Shared by EndFlight and Explosion. Clearing isMove stops Update, and the body is left to
// physics.
void Balloon::Drop() {
    rb->isKinematic = false;
    isMove = false;
    characterRacing->isRacingDone = true;
}

void Balloon::EndFlight() {
    Drop();
    if (IsPlayer()) CloseRace();
}

void Balloon::CloseRace() {
    SoundManager::Instance()->StopBalloonFly();
    PlayerDataManager::SetDataDistanceYou(characterRacing->distanceString);
    BrawnexManager::Current()->fxWind->Stop();

    UiController& ui = Screens();
    ui.UiRacing->SetActive(false);
    ui.OpenBxhEndGame(true);
    // The distances have to be fresh before the ranking is sorted, and the ranking sorted before
    // the final table is filled. ReportResult asks that table for the player's place a second
    // later.
    ui.UiRacing->uiRank->UpdateDistance();
    ui.UiRacing->uiRank->Arrange();
    ui.bxhEndGame->SetBxh();
    StartRoutine(ReportResult());
}

Routine Balloon::ReportResult() {
    co_await Wait(1);
    LevelManager::Instance()->SetEndGame(Screens().bxhEndGame->IsInTop() ? LevelResult::Win : LevelResult::Lose);
    BrawnexManager::Current()->IsInGame = false;
}

void Balloon::AddTimeFree() {
    if (!isTap) Boost(TapFactor, TapSeconds);
}

void Balloon::SpeedVIP() { Boost(VipFactor, VipSeconds); }

void Balloon::Boost(float factor, float seconds) {
    isTap = true;
    cooldown = seconds;
    // Worked out from the plain speed, so a boost replaces a running one and does not multiply it:
    // at speed 10 a tap gives 13, and a VIP boost during it gives 20, not 26.
    speedTap = speed * factor;
    ChangeColorFx(Boosted);
}

void Balloon::ChangeColorFx(int index) {
    RibbonStyle& trail = trailRenderer->style;
    trail.startColor = trail.endColor = colors[index == Boosted ? 0 : IsPlayer() ? 1 : 2].WithAlpha(1);
    trailRenderer->widthMultiplier = index == Boosted ? 1 : NormalTrailWidth;
}

void Balloon::Slow(bool isActive) {
    // Without this check a second call would save the slowed speed as the one to return to: 12
    // becomes 4, and a repeat would store 4 in place of 12.
    if (std::exchange(isSlow, isActive) == isActive) return;
    if (isActive) {
        speedSlow = std::exchange(speed, speed / SlowDivisor);
        speedSlowSetting = std::exchange(speedSetting, speedSetting / SlowDivisor);
    } else {
        speed = speedSlow;
        speedSetting = speedSlowSetting;
    }
}

void Balloon::IceBound(bool isActive) {
    isIceBound = isActive;
    if (isActive) {
        characterRacing->ragdollScripts->OffRagdoll();
        fxIce->Play();
    } else {
        fxIce->Stop();
        characterRacing->ragdollScripts->OnRagdoll();
        timeMove -= SecondsLostToIce;
    }
}

void Balloon::Explosion() {
    // FindBalloon passes over burst balloons, so none is struck twice.
    isBurst = true;
    skinnedMesh->SetActive(false);
    characterRacing->ragdollScripts->OnRagdoll();
    particleExplosion->Play();
    Drop();

    ObjectRef track = BrawnexManager::Current()->MapMove;
    characterRacing->Owner().SetParent(track);
    Owner().SetParent(track);

    Screens().bxhEndGame->AddName(characterRacing->_name, characterRacing->distanceString, false);
    Screens().UiRacing->OpenNotify(true, characterRacing->_name);
    PlaySound(GameSound::Balloon_Pop);
}

void Balloon::SetEnd() {
    // This replaces the slowing time set in Init, but it is counted down only in SlowDown, once
    // the flight time is nearly used up.
    timeSlow = Random::Range(0.5f, 0.8f);
    speed = Random::Range(2.0f, 4.0f);
}

void Balloon::SetRigid(bool isValue) {
    rb->isKinematic = !isValue;
    // Pinned means a dynamic body with its position and rotation frozen; in flight it is
    // kinematic, since Fly places it directly.
    rb->freezePosition = rb->freezeRotation = isValue;
}
