/*
 * Takes the player through a visit to a gym machine. EnterMachine notes the machine and changes
 * the state, OnEnterGym starts the walk, and UpdateGymWalk moves him, turns him and calls
 * OpenMachine. While he trains, taps set an animation speed that fades in UpdateGymClick, and
 * SetClick pays out coins and experience. OnExitGym walks him off and ExitGym returns the game to
 * the lobby. gymWalk tells which leg of the walk is under way, and gameActionId keeps the machine
 * until the walk out is over.
 */
#include "characters/BuffController.h"
#include "characters/Surroundings.h"
#include "characters/camera/CinemachineCameraController.h"
#include "characters/gym/UiItemUpgrade.h"
#include "characters/model/PrefabsController.h"
#include "core/effects/MMapGuide.h"
#include "core/effects/Vibra.h"
#include "core/flow/GameFSM.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "meta/lobby/UiMainLobby.h"
#include "services/analytics/Analytics.h"

using namespace Engine;

namespace {

constexpr float RestingSpeed = 0.3f;
constexpr float TapDecayPerSecond = 5;
constexpr float SpeedBuffFactor = 1.5f;
constexpr float TreadmillBonusPerTap = 0.5f;
constexpr float MaxTreadmillBonus = 3;
constexpr int TapBuzzMs = 30;
constexpr int ExerciseVariants = 3;
constexpr float MoveSeconds = 1;
constexpr float TurnSeconds = 0.2f;

// What differs from one machine to the next. Member pointers let one static table serve whichever
// scene's manager is current.
struct Machine {
    ObjectRef BrawnexManager::*spot;
    ObjectRef BrawnexManager::*exit;
    void (CinemachineCameraController::*changeCamera)();
    const char* openLog;
};

using Scene = BrawnexManager;
using Cameras = CinemachineCameraController;

const Machine& MachineOf(GameActionId id) {
    static const Machine machines[] = {
        {&Scene::posGymHand, &Scene::posOutGymHand, &Cameras::ChangeCameraGymHand, "Open GymDumbbell"},
        {&Scene::posGymBoxing, &Scene::posOutGymBoxing, &Cameras::ChangeCameraGymBoxing, "Open Gym Barbell"},
        {&Scene::posGymLeg, &Scene::posOutGymLeg, &Cameras::ChangeCameraGymRuning, "Open Gym Treadmill"},
    };
    // The rows must follow the enum's order from Gym_Dumbbell, which gives row 0. The id has to be
    // one of the three machines.
    return machines[int(id) - int(GameActionId::Gym_Dumbbell)];
}

}  // namespace

// The tap and the repetition

void CharacterState::SetSpeedClick() { speedGymClick = _speedGym; }

void CharacterState::TapMachine() {
    SetSpeedClick();
    // The treadmill's bonus grows by 0.5 a tap and stops at 3, which takes six taps from 0.
    if (gameActionId == GameActionId::Gym_Treadmill)
        speedBonus = std::min(MaxTreadmillBonus, speedBonus + TreadmillBonusPerTap);
    Screens().UiItemUpgrade->CreateMuscle();
    PlaySound(GameSound::Lifting);
    Vibra::Vibrate(TapBuzzMs);
}

void CharacterState::UpdateGymClick() {
    // A tap sets the speed instead of adding to it, so fast tapping holds it up but does not
    // stack. A speed of 2 is gone after 0.4 seconds without a tap.
    speedGymClick = std::max(0.0f, speedGymClick - TapDecayPerSecond * Time::Delta());
    // The buff raises only the part that comes from taps: 2 becomes 2 * 1.5 + 0.3 = 3.3, and at
    // rest it stays at 0.3.
    const float shown = speedGymClick * (BuffController->IsX2SPEED ? SpeedBuffFactor : 1) + RestingSpeed;
    animator->SetFloat(SPEED_GYM, shown);
    // SPEED_RUN also drives the walk to and from the machine, so taps may change it only while he
    // stands on the treadmill.
    if (gameActionId == GameActionId::Gym_Treadmill && gymWalk == GymWalk::None) animator->SetFloat(SPEED_RUN, shown);
}

std::int64_t CharacterState::CoinsPerRepetition() const {
    // Widened before doubling, so that a large income does not overflow an int.
    return std::int64_t(_coinUp) * (BuffController->IsX2COIN ? 2 : 1);
}

void CharacterState::SetClick() {
    // A repetition that ends after ExitGym has cleared the machine pays nothing.
    if (!IsGymMachine(gameActionId)) return;
    // Set rather than added, so that training does not count toward the coin quest.
    Manager().Profile.SetGold(Profile::CappedSum(COIN(), CoinsPerRepetition(), Profile::GoldMax));
    Screens().UiItemUpgrade->ResetButtonUpgrade();
    GainExp(std::int64_t(_expUp) * (BuffController->IsX2Exp ? 2 : 1));
}

// The counter keeps rising and the remainder picks the variant, in the order 0, 1, 2, 0.
void CharacterState::ChangeAniDumbbel() { animator->SetInt("TypeDumbbell", ++typeDumbbel % ExerciseVariants); }

void CharacterState::ChangeAniLifting() { animator->SetInt("TypeLifting", ++typeLifting % ExerciseVariants); }

// Walking in and out

void CharacterState::EnterMachine(GameActionId machine) {
    Manager().GameStateController.ChangeState(GameState::IN_GAME);
    // Set before the state changes, because OnEnterGym looks up the place to walk to by this id.
    gameActionId = machine;
    fsmGameAction.ChangeState(GameActionId::Gym);
    (*brawnex->camDollyTrack.*MachineOf(machine).changeCamera)();
    if (machine == GameActionId::Gym_Dumbbell) StoreStep(TutorialStep::ReachedGym);
    isTutMoveToGym = true;
    isNavigation = false;
    Manager().SetMoveToGym(false);
    Hints().ShowTut(TutorialController::HintMove, false);
    Hints().HideMoveToGym();
}

void CharacterState::OnEnterGym() {
    if (IsGymMachine(gameActionId)) {
        ObjectRef spot = *brawnex.*MachineOf(gameActionId).spot;
        // Copied once, so the walk and the turn keep the same goal until he arrives.
        posMoveInGym = spot->Position();
        rotateInGym = spot->Rotation();
        Analytics::LogEventByName(NameOf(gameActionId));
        VarnelAdManager::ShowBannerForLevel(_level);
    }
    isOpenZone = true;
    BeginGymWalk(GymWalk::In);
    Screens().UiMainLobby->ShowHubPanels(false);
    Manager().UnTutMoveMode();
}

void CharacterState::OnExitGym() {
    // Looked up now, while gameActionId still names the machine; ExitGym clears it at the end of
    // the walk.
    if (IsGymMachine(gameActionId)) posMoveOutGym = (*brawnex.*MachineOf(gameActionId).exit)->Position();
    BeginGymWalk(GymWalk::Out);
    DropWeights();
    // From here on the changes made by TakeUpExercise are undone, so that he walks off with free
    // arms and the hub's animations.
    animator->SetLayerWeight(GymLayer::Barbell, 0);
    animator->SetLayerWeight(GymLayer::Dumbbell, 0);
    animator->SetLayerWeight(GymLayer::FreeArms, 1);
    animator->SetBool(TREADMILL, false);
    animator->SetFloat(SPEED_RUN, 1);
    prefabsController->UseController(AnimSlot::Hub);

    Screens().UiMainLobby->objLeft->SetActive(false);
    Screens().UiMainLobby->objRight->SetActive(false);
    brawnex->camDollyTrack->ChangeCameraMain();
    // The joystick stays away while UpdateGymWalk sets his position; ExitGym brings it back.
    Screens().ShowJoystick(false);
    Log::Info(fmt::format("Exit gamemmmm {}", _level));
}

void CharacterState::BeginGymWalk(GymWalk walk) {
    gymWalk = walk;
    walkTimer = 0;
    // Each leg starts from where he is now, so the turn blends from the direction in which the
    // walk left him.
    startPosition = Position();
    startRotation = Owner().Rotation();
    animator->SetBool(RUN_STATE, true);
}

void CharacterState::UpdateGymWalk() {
    if (gymWalk == GymWalk::None) return;
    // The timer is a share of the leg, not seconds: a frame of 0.05 seconds adds 0.05 to a walk
    // and 0.25 to a turn.
    walkTimer += Time::Delta() / (gymWalk == GymWalk::Turning ? TurnSeconds : MoveSeconds);
    const bool arrived = walkTimer >= 1;

    if (gymWalk == GymWalk::In) {
        SetPosition(Lerp(startPosition, posMoveInGym, walkTimer));
        Owner().LookAt(Position() + Flat(posMoveInGym - startPosition));
        // Starting the turn sets the timer back to 0 and takes a new starting rotation for the
        // blend below.
        if (arrived) BeginGymWalk(GymWalk::Turning);
    } else if (gymWalk == GymWalk::Turning) {
        Owner().SetRotation(Slerp(startRotation, rotateInGym, walkTimer));
        if (arrived) OpenMachine();
    } else {
        SetPosition(Lerp(startPosition, posMoveOutGym, walkTimer));
        if (arrived) ExitGym();
    }
}

void CharacterState::OpenMachine() {
    // None is what UpdateGymClick and LevelUpgrade take as a sign that he has arrived and can
    // train.
    gymWalk = GymWalk::None;
    if (!IsGymMachine(gameActionId)) return;
    const bool isDumbbell = gameActionId == GameActionId::Gym_Dumbbell;
    Log::Info(MachineOf(gameActionId).openLog);
    Screens().OnEnterGym();
    Screens().UiMainLobby->BtnChangeDumbbel->SetActive(isDumbbell);
    TakeUpExercise();
    animator->SetFloat(SPEED_RUN, 1);

    // Until the tutorial's first tap is done, the hint is shown and the ad holder is kept off the
    // screen.
    if (isDumbbell && !IsStepDone(TutorialStep::FirstTap)) {
        Hints().ShowTut(TutorialController::HintTapToGrow, true);
        Screens().UiItemUpgrade->adHolder->SetActive(false);
    }
    Hints().CheckTut();
}

void CharacterState::TakeUpExercise() {
    const bool isTreadmill = gameActionId == GameActionId::Gym_Treadmill;
    // The treadmill keeps the running animation that the walk began; the other machines end it
    // here.
    animator->SetBool(RUN_STATE, isTreadmill);
    animator->SetBool(TREADMILL, isTreadmill);
    // The comparison turns into a weight of 1 or 0, so at most one of these two layers shows, and
    // neither on the treadmill.
    animator->SetLayerWeight(GymLayer::Barbell, gameActionId == GameActionId::Gym_Barbell);
    animator->SetLayerWeight(GymLayer::Dumbbell, gameActionId == GameActionId::Gym_Dumbbell);
    animator->SetLayerWeight(GymLayer::FreeArms, 0);
    // LevelUpgrade calls this for a new model too, which has to be given the current dumbbell
    // variant again.
    animator->SetInt("TypeDumbbell", typeDumbbel % ExerciseVariants);
    InitItemGym(GetIdItem(), false);
    ApplyChangeGymHand();
}

void CharacterState::ExitGym() {
    gymWalk = GymWalk::None;
    isOpenZone = false;
    animator->SetBool(RUN_STATE, false);
    gameActionId = GameActionId::None;
    Manager().GameStateController.ChangeState(GameState::LOBBY);
    Hints().CheckUnlockSelectMap();
    // The joystick stays hidden if an interaction is open, and showing it is then left to other
    // code.
    if (!IsUiShowInteract && !isInteract) Screens().ShowJoystick(true);
}
