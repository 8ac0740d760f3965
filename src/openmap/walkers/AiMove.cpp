/*
 * Moves the walkers through a cycle of two states: Rest stops the agent and sets a countdown, and
 * SetOff gives it a destination. On MapAll, Init also dresses the walker and draws his combat
 * power around the player's, and Update handles challenges and leaving by a gate besides the
 * strolling. On other maps MoveMatching keeps him within a crowd around a fixed centre. The timers
 * are counted down in Update, so isNotMove freezes them along with the walk. BotGirlController
 * runs a simpler cycle of her own.
 */
#include "openmap/walkers/AiMove.h"

#include "core/base/Calculation.h"
#include "core/base/VarnelExtensions.h"
#include "core/data/GymData.h"
#include "core/data/LiftingData.h"
#include "core/utility/NameGenerator.h"
#include "engine/animation/Animator.h"
#include "meta/gacha/DataGacha.h"
#include "openmap/OpenMap.h"
#include "openmap/avatar/PlayerController.h"
#include "openmap/lifting/Human.h"
#include "openmap/walkers/Challenges.h"
#include "openmap/walkers/MobManager.h"

#include <fmt/core.h>

using namespace Engine;
using VarnelExtensions::RandomIndex;

namespace {

constexpr float AdornedPercent = 33;
constexpr float AcceptPercent = 30;
constexpr float RestlessPercent = 95;
constexpr float ArrivalDistance = 2;
constexpr float CrowdArrivalDistance = 0.1f;
constexpr float CrowdRadius = 25;
const Vec3 CrowdCenter{2.17f, 0, -6.33f};

}  // namespace

void AiMove::Init() {
    PetId = WingId = -1;
    // The first rest is longer while a level loads, so the walkers then set off later.
    Manager().IsLevelLoading ? Rest(7, 12) : Rest(1, 2);
    SetName(NameGenerator::GetName());
    if (typeMap != TypeMap::MapAll) return;

    ChangeSkin(nullptr);
    const DataGacha& catalogue = *Manager().DataGacha;
    if (RollPercent(AdornedPercent)) CreateItemSkin(TypeEquipment::Pet, RandomIndex(catalogue.itemGachaPets));
    if (RollPercent(AdornedPercent))
        CreateItemSkin(TypeEquipment::Wing, WingId = RandomIndex(catalogue.itemGachaWings));

    const auto& weights = Manager().DataMuscleUp->itemWeights;
    const auto& powers = Manager().DataUpgrade->GetXAir().value;
    // Weight and power are drawn apart, each near the player's own row, and then multiplied: a
    // weight worth 20 with a power of 1.5 gives 30.
    const int indexItem = DrawNear(PlayerDataManager::GetDataIdItemUse(), int(weights.size()));
    const int idAir = DrawNear(PlayerDataManager::GetDataUpgrade(UpgradeKey::Air), int(powers.size()));
    SetCp(Calculation::MultiplyDecimal(weights.at(indexItem).numberMuscleUp, fmt::format("{}", powers.at(idAir))));
}

// The upper end is left out, so count itself is not drawn. With a table of 20, own 3 draws from 0
// to 4, own 8 from 3 to 12, and own 17 from 15 to 19, as 17 + 5 would pass the end.
int AiMove::DrawNear(int own, int count) {
    constexpr int Spread = 5;
    if (own <= Spread) return Random::Range(0, Spread);
    return own + Spread < count ? Random::Range(own - Spread, own + Spread) : Random::Range(count - Spread, count);
}

void AiMove::SetCp(const std::string& value) {
    if (typeMap == TypeMap::MapAll)
        cp = Calculation::FormatValue(value);
    else
        ShowCp(value);
}

void AiMove::ChangeSkin(const TextureRef& skin) {
    WearSkin(skin ? skin : PlayerDataManager::Instance()->DataTextureSkin->GetSkinRandom(idSkin));
}

void AiMove::Update() {
    if (isNotMove) return;
    if (typeMap != TypeMap::MapAll) return MoveMatching();
    // The countdown is tested before the distance, so one sent off from right beside a gate still
    // stays in sight for the half second set in MoveToGate.
    if (isMoveToGate && !isTutBattle && Time::CountDownTo0(timeLoading) && DistanceLeft() < ArrivalDistance) {
        MobManager::Instance()->StartActiveAi(this);
        if (pet) pet->SetActive(false);
        return SetActive(false);
    }
    // The flag is tested first, so the answer's timer runs only while a challenge is pending. One
    // who waits for the tutorial's battle answers too, though he does not stroll.
    if (isAccept && Time::CountDownTo0(timeAcceptPk)) Accept();
    if (!isTutBattle) MoveLobby();
}

void AiMove::SetOff(Vec3 to) {
    isStop = navMeshAgent->isStopped = false;
    // When no path is found, his own position becomes the destination. The distance left is then
    // 0, so he soon rests instead of running on the spot.
    destination = navMeshAgent->SetDestination(to) ? to : Position();
    BodyAnimator().SetBool(AnimParams::RUN_STATE, true);
}

void AiMove::Rest(float shortest, float longest) {
    isStop = navMeshAgent->isStopped = true;
    timeIdle = Random::Range(shortest, longest);
    BodyAnimator().SetBool(AnimParams::RUN_STATE, false);
}

// Measured on the ground plane, so a difference in height cannot keep him from arriving.
float AiMove::DistanceLeft() const { return glm::length(Flat(destination - Position())); }

void AiMove::MoveLobby() {
    if (isStop) {
        if (Time::CountDownTo0(timeIdle)) SetOff(MobManager::Instance()->GetPointRandom().value_or(Position()));
        return;
    }
    if (DistanceLeft() > ArrivalDistance) return;
    auto avatar = MobManager::Instance()->character;
    // The exchange comes first and clears the flag on any arrival, so he tries once, even if the
    // avatar has walked off meanwhile.
    if (std::exchange(isSendPk, false) && avatar && glm::distance(avatar->Position(), Position()) < ArrivalDistance)
        PlayerController::PK(name, cp, this);
    Rest(20, 40);
}

void AiMove::MoveMatching() {
    if (isStop) {
        if (Time::CountDownTo0(timeIdle)) MovePoint();
        return;
    }
    if (DistanceLeft() <= CrowdArrivalDistance) Rest(2, 5);
    // One who has changed his mind sets off again at once, even in the frame in which he arrives.
    if (isOther && Time::CountDownTo0(timeChangeDir)) MovePoint();
}

void AiMove::MovePoint() {
    // About 95 in 100 turn elsewhere after half a second to a second; the rest walk to their point
    // and pause there.
    isOther = RollPercent(RestlessPercent);
    if (isOther) timeChangeDir = Random::Range(0.5f, 1.0f);
    SetOff(MobManager::Sample(CrowdCenter, CrowdRadius).value_or(Position()));
}

void AiMove::MoveToGate() {
    SetOff(MobManager::Instance()->GetPointGate());
    isMoveToGate = true;
    timeLoading = 0.5f;
}

void AiMove::LookAtTarget(ObjectRef target) {
    // Keeps the yaw from before the turn, which a later call without a target turns back to.
    if (target) lookAt = Owner().Yaw();
    Tweens::Rotate(this, AxisY * (target ? Heading(target->Position() - Position()) : lookAt), 0.3f);
}

void AiMove::OnClickInfo() {
    auto avatar = MobManager::Instance()->character;
    // No card opens while the avatar has the gacha open.
    if (avatar && avatar->isOpenGacha) return;
    Screens().popupInfoPk->SetInfo(this);
    Screens().popupInfoPk->SetActive(true);
}

void AiMove::SendPk() {
    isAccept = true;
    // The first challenge is answered almost at once; later ones keep the player waiting for up to
    // a second.
    timeAcceptPk = IsDone(LiftingStep::Challenged) ? Random::Range(0.5f, 1.0f) : 0.2f;
}

void AiMove::Accept() {
    // Cleared first, or Update would answer the same challenge again in the next frame.
    isAccept = false;
    if (!IsDone(LiftingStep::Challenged)) {
        MobManager::Instance()->DoneTutBattle();
        // The first challenge is accepted without a roll. Once this mark is set, about 30 in 100
        // are, and a refusal returns before the match is entered.
        MarkDone(LiftingStep::Challenged);
    } else if (!RollPercent(AcceptPercent)) {
        Screens().ShowNotifyPk("<color=#00C1FF>" + name + "</color> has declined your challenge letter.");
        return PlaySound(GameSound::PkFail);
    }
    BalloonRacingController::LeaveForMatch();
}

void BotGirlController::Start() {
    navMeshAgent = Get<NavAgent>();
    animator = Owner().GetInChildren<Animator>();
}

void BotGirlController::Update() {
    // A walk ends with less than 1 left to go, and a rest ends with its countdown; either one
    // flips the state. As timeIdle starts at 0, she sets off on her first update unless isIdle
    // holds her.
    if (isIdle || !(isMove ? navMeshAgent->RemainingDistance() < 1 : Time::CountDownTo0(timeIdle))) return;
    isMove = !isMove;
    navMeshAgent->isStopped = !isMove;
    animator->SetBool(AnimParams::WALK_STATE, isMove);
    if (!isMove) return;
    // Drawn on setting off, but counted down only after she has arrived.
    timeIdle = Random::Range(3.0f, 7.0f);
    navMeshAgent->SetDestination(MobManager::Instance()->GetPointRandom().value_or(Position()));
}
