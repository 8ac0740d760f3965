#include "openmap/lifting/AiPlayer.h"

#include "core/base/VarnelExtensions.h"
#include "core/data/LiftingData.h"
#include "core/utility/NameGenerator.h"
#include "engine/animation/Animator.h"
#include "openmap/OpenMap.h"
#include "openmap/balloon/PumpBalloon.h"

using namespace Engine;

namespace {

constexpr float GrowthPerSecond = 0.05f;
constexpr float MostGrowth = 2;
constexpr float FastPace = 0.5f;  ///< Lifts come sooner than this in a fast phase.
constexpr float WalkSpeed = 10;
constexpr float TurnRate = 10;

}  // namespace

void AiPlayer::Init() {
    // A lifter keeps his weight when the player steps into the zone beside him: he lifts on, and empty hands would
    // look odd.
    Human::Init();
    if (balloonRacing->typeMap == TypeMap::MapAll) {
        ChangeSkin(nullptr);
        if (isCreateSkin && RollPercent(50)) ChangePet(Pet::None, true);
        if (isCreateSkin && RollPercent(50)) ChangeItemWing(-1, true);
        if (!pumpBalloon) InitLifter();
    } else {
        // The saved size may be that of a giant who would hide the player.
        const float largest = std::min(PlayerDataManager::GetDataSizeMuscle(), scaleAiStart + MostGrowth);
        if (RollPercent(10)) Owner().SetLocalScale(Random::Range(1.0f, largest));
        _timeAutoClick = timePump;
    }
    if (balloonRacing->typeMap != TypeMap::BalloonRacing) _name = NameGenerator::GetName();
}

void AiPlayer::InitLifter() {
    timeChangSpeedLifting = Random::Range(10.0f, 40.0f);
    timeSettingLifting = _timeAutoClick = Random::Range(0.1f, 0.3f);
    scaleAiStart = Owner().LocalScale().x;
    indexItem = VarnelExtensions::GetRandom(listItems);
    InitItemWeight(indexItem);
    _numberMuscleUp = Manager().DataMuscleUp->GetItemWeight(indexItem).numberMuscleUp;
    ChangeSpeedLifting(timeSettingLifting);
    animatorUse->speed = 1;
}

void AiPlayer::UpdateLifting() {
    const float scale = Owner().LocalScale().x;
    if (scale >= scaleAiStart + MostGrowth) isShrinking = true;
    if (scale <= scaleAiStart) isShrinking = false;
    // Until he is small again, or his next lift would turn him back.
    if (isShrinking) scaleTarget = Vec3(scaleAiStart);
    Owner().SetLocalScale(MoveTowards(Owner().LocalScale(), scaleTarget, GrowthPerSecond * Time::Delta()));

    if (Time::CountDownTo0(_timeAutoClick)) {
        _timeAutoClick = timeSettingLifting;
        animatorUse->SetTrigger(AnimParams::GYM_STATE);
        ScaleLifting();
    }
    if (Time::CountDownPast0(timeChangSpeedLifting)) ChangePace();
}

void AiPlayer::ChangePace() {
    timeChangSpeedLifting = float(Random::Range(20, 40));
    const bool slowsDown = timeSettingLifting < FastPace;
    timeSettingLifting = slowsDown ? Random::Range(1.0f, 3.0f) : Random::Range(0.15f, 0.3f);
    ChangeSpeedLifting(slowsDown ? Random::Range(0.8f, 1.0f) : timeSettingLifting);
    animatorUse->speed = slowsDown ? Random::Range(0.3f, 0.7f) : 1;
}

void AiPlayer::UpdatePump() {
    if (isDie) return;
    pumpBalloon->UpdatePump();
    // A press before he has let go of the last would hold the pump down for good.
    if (pumpBalloon->IsPressed() || !Time::CountDownTo0(_timeAutoClick)) return;
    _timeAutoClick = _timeAutoClickSetting;
    pumpBalloon->SetPump();
}

void AiPlayer::Update() {
    if (!isMoveRacing) return;
    const Vec3 slot = PosRacing.pos->Position();
    const Quat facing = Euler(0, Heading(slot - Position()), 0);
    SetPosition(MoveTowards(Position(), slot, WalkSpeed * Time::Delta()));
    Owner().SetRotation(Slerp(Owner().Rotation(), facing, TurnRate * Time::Delta()));
    isMoveRacing = glm::distance(Position(), slot) > 1e-5f;
    if (!isMoveRacing) animatorUse->SetBool(AnimParams::WALK_STATE, false);
}
