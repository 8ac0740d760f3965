/*
 * Takes the balloon match from its matching map through the pump battle to the start line.
 * InitMapRacing clears what the last battle left, StartPump sets up the pumpers and chooses how
 * the battle opens, and RacingBalloon and DelayMove bring everybody to the start. Several steps
 * lean on earlier ones, above all the camera on the pumps being set up.
 */
#include "characters/Surroundings.h"
#include "characters/camera/CinemachineCameraController.h"
#include "core/base/VarnelExtensions.h"
#include "core/data/GymData.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "meta/gacha/UiGacha.h"
#include "meta/hud/UiTop.h"
#include "meta/lobby/UiMainLobby.h"
#include "meta/result/UiLose.h"
#include "openmap/BalloonRacingController.h"
#include "openmap/balloon/BalloonRules.h"
#include "openmap/balloon/PumpBalloon.h"
#include "openmap/lifting/AiPlayer.h"
#include "openmap/lifting/Player.h"
#include "openmap/lifting/Tutorial.h"
#include "openmap/walkers/Challenges.h"

using namespace Engine;

namespace {

/// What both of the match's maps begin with.
void ClearParkHud() {
    UiController& ui = Screens();
    SwitchAll(false, {ui.Uigacha, ui.uiNotifyPk, ui.popupInfoPk});
    ui.UiTop->Show(true);
    MarkDone(LiftingStep::DrewGacha);
}

}  // namespace

void BalloonRacingController::InitMapMatching() {
    UiController& ui = Screens();
    CreateBalloon();
    ClearParkHud();
    SwitchAll(false, {Manager().objMapAll, ui.UiMainLobby->objGate});
    SwitchAll(true, {Manager().objFx, ui.tutorial->TutHand_});
    ui.tutorial->StopTutUpgrade();
    ui.UiMainLobby->Show(false);
    ui.SetLayer(1);
    ui.ShowJoystick(true);
    ui.OpenFakeMatching(true);
    ui.UnPopup();
}

void BalloonRacingController::InitMapRacing() {
    GameManager& game = Manager();
    UiController& ui = Screens();
    ClearParkHud();
    SwitchAll(false, {ui.tutorial->TutHand_, game.objTxtTabGrow});
    ui.UiMainLobby->Show(true);
    ui.ShowJoystick(false);
    // The player's racing balloon reads record 0, so sizes left from an earlier battle would give
    // him his old one.
    game.sizeBalloon.clear();
    game.indexsize = 0;
    isPump = true;

    // Read and cleared in one step, so that one revive shortens only one battle. The racing buff
    // below is given back only as part of a revive.
    if (!std::exchange(game.isRevive, false)) return;
    ui.OpenUiBattleTime(BalloonRules::RevivedPumpSeconds, true);
    if (std::exchange(game.isReviveRacing, false)) UiLose::ReiveRacingBuff(TypeShowBuff(game.typeBuffReiveRacing));
}

void BalloonRacingController::LoadPump() {
    Screens().OpenLoadingTime(1);
    InitMapRacing();
}

void BalloonRacingController::CreateBalloon() {
    Staging::ScatterBalloons(objBalloon, this, txtBalloons, {3, 6}, PointOther);
}

Vec3 BalloonRacingController::PointOther() {
    constexpr float Reach = 7.5f;
    // A square with sides of 15 around its centre: x runs from -7.39 to 7.61 and z from -5.9 to
    // 9.1.
    return Vec3{0.11f, 0, 1.6f} + Vec3{Random::Range(-Reach, Reach), 0, Random::Range(-Reach, Reach)};
}

std::vector<Ref<Human>> BalloonRacingController::Pumpers() const {
    std::vector<Ref<Human>> pumpers(aiPlayerBattles.begin(), aiPlayerBattles.end());
    // The player comes last, after all the opponents.
    pumpers.push_back(playerBattle);
    return pumpers;
}

void BalloonRacingController::StartPump() {
    // Has to come first: the player's pump picks its camera target in its Init, by the kind of
    // pump it drew, and the next line reads it.
    SetLevelBattle();
    cameraBattle->Target = playerBattle->pumpBalloon->posTargetCam;
    const Vec3 player = playerBattle->Position();
    // Only x comes from the pump's camera target; height and depth are the player's.
    cameraBattle->SetPosition({cameraBattle->Target->Parent()->Position().x, player.y, player.z});
    cameraBattle->SetMoveCamera();
    isBattle = true;

    // The leading colons reach the function for lifting steps, which this class's own IsDone would
    // otherwise hide. The first battle ever opens with the tutorial, a normal one with a choice of
    // buffs, and a revived one goes straight to ten seconds of pumping.
    if (!::IsDone(LiftingStep::Pumped)) {
        isTut = true;
        Screens().TutPump();
    } else if (!Manager().isRevive) {
        Screens().OpenUiShowBuff(true);
    } else {
        Screens().OpenUiBattleTime(BalloonRules::RevivedPumpSeconds, true);
        Revive();
        isBalloonNotExplosion = true;
    }
}

void BalloonRacingController::SetLevelBattle() {
    auto setUp = [](Human& pumper) {
        // The pumper goes first, because his pump's Init reads his animator and his name.
        pumper.Init();
        pumper.pumpBalloon->Init();
    };
    setUp(*playerBattle);
    for (auto opponent : aiPlayerBattles) setUp(*opponent);

    const DataUpgrade& upgrades = *Manager().DataUpgrade;
    // Only the player pumps with upgrades; the opponents keep what their Init gave them.
    playerBattle->ChangeSpeedPump(Player::UpgradeValue(upgrades.GetLiftingSpeed(), UpgradeKey::LiftingSpeed));
    playerBattle->value_x_muscle = Player::UpgradeValue(upgrades.GetXAir(), UpgradeKey::Air);
}

void BalloonRacingController::Revive() { playerBattle->pumpBalloon->Revive(); }

void BalloonRacingController::RacingBalloon() {
    // Shuffled before anybody sets off: DelayMove looks its slot up by index, so a later shuffle
    // would lead it to another place.
    VarnelExtensions::Shuffle(posRacing);
    constexpr int WalkerLayer = 7, StartLineLayer = 18;
    Physics::SetLayersCollide(WalkerLayer, StartLineLayer, true);
    for (auto pumper : Pumpers()) pumper->MoveToFindLine();
}

Routine BalloonRacingController::DelayMove() {
    const ObjectRef slot = posRacing.at(indexPath).pos;
    dolly.Begin(cameraFollow, path.at(indexPath), characterLookat, slot);
    SwitchAll(false, {cameraBattle, Manager().objFx});
    // Ends the pumping and puts the balloons in their hands while they still stand, before the
    // walk begins.
    for (auto pumper : Pumpers()) pumper->pumpBalloon->SetBeforeWalk();

    co_await Wait(Staging::PauseBeforeWalk);
    for (auto pumper : Pumpers()) pumper->animatorUse->SetBool("Walk", true);
    for (auto opponent : aiPlayerBattles) opponent->isMoveRacing = true;

    constexpr float TurnRate = 20;
    while (!dolly.HasArrived()) {
        co_await NextFrame();
        const Vec3 from = characterLookat->Position(), to = slot->Position();
        characterLookat->SetRotation(
            Slerp(characterLookat->Rotation(), LookRotation(to - from), TurnRate * Time::Delta()));
        // A steady pace: a disMove of 12 with a timeMove of 4 gives 3 units a second.
        characterLookat->SetPosition(MoveTowards(from, to, dolly.disMove / timeMove * Time::Delta()));
        dolly.Follow();
    }
    playerBattle->animatorUse->SetBool("Walk", false);
    Screens().OpenUiRacing(true);
}
