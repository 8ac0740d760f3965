/*
 * Takes the park's avatar between walking and lifting. Triggers lead to a walker's challenge, the
 * gym or the match; the gym path runs OnZoneGym, a one-second move, then BeginLifting, which hands
 * control to the Player component. ExitZone undoes the body and walks him out, while Release, on a
 * timer of its own, gives movement back. isOpenZone blocks both walking and new triggers in the
 * meantime, so a path that sets it has to end in a release or a change of scene.
 */
#include "openmap/avatar/PlayerController.h"

#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "meta/lobby/UiMainLobby.h"
#include "openmap/OpenMap.h"
#include "openmap/lifting/Player.h"
#include "openmap/walkers/AiMove.h"
#include "openmap/walkers/MobManager.h"

using namespace Engine;

namespace {

constexpr float WalkSeconds = 1;  ///< Into the zone, and out of it.
constexpr float ShrinkSeconds = 1.5f;
// Equals ShrinkSeconds plus WalkSeconds, 1.5 + 1, so a release timed from the moment of ExitZone
// falls at the end of WalkOut. Change the three together.
constexpr float ReleaseSeconds = 2.5f;
constexpr float LiftingYaw = -90;
constexpr int PumpZone = 1;

}  // namespace

void PlayerController::Start() {
    txtName->text = PlayerDataManager::GetDataNameYou();
    player->SetEnabled(false);
    // Model 0 is the walking body itself, so there is nothing to shrink from.
    if (Manager().idModel > 0) StartRoutine(ModelScaleMin());
}

// Shows the body he came back with for a moment, then swaps in the walking body and eases its
// scale to 1. The lock ends as that last half second begins, so he can already walk during it.
Routine PlayerController::ModelScaleMin() {
    isLockMove = true;
    Manager().skinLifting = nullptr;
    Manager().isChangeMatchingToMapAll = false;
    player->SetModel(Manager().idModel);
    Owner().SetLocalScale(GetScale(Manager().idModel));
    co_await Wait(ShrinkSeconds);
    WearWalkingBody();
    Tweens::Scale(this, 1, 0.5f);
    isLockMove = false;
}

void PlayerController::WearWalkingBody() {
    player->SetModel(0);
    player->SetActiveItem(false);
    // Without an equipped skin, the default texture and the first face have to be put on by hand.
    if (player->WearEquippedSkin()) return;
    player->ChangeSkin(PlayerDataManager::Instance()->DataTextureSkin->skinDefault);
    player->faceRenders.at(0)->SetActive(true);
}

void PlayerController::Update() {
    if (!isOpenZone && !isLockMove) walk.Step(*character, *player->animatorUse);
}

void PlayerController::OnTriggerEnter(Collider& other) {
    const MobManager& mobs = *MobManager::Instance();
    // A zone already entered must not start a second move or load while he is still on his way.
    if (isOpenZone) return;
    if (other.HasTag("Human")) {
        if (!isOpenGacha && !mobs.isTutPlay && !isTut) Meet(*other.Get<AiMove>());
    } else if (other.HasTag("Gym") && !mobs.isTutPlay && !mobs.isTutBattle) {
        isOpenZone = true;
        OnZoneGym();
    } else if (other.HasTag("Pump") && !mobs.isTutBattle) {
        isOpenZone = true;
        BalloonRacingController::LeaveForMatch();
    }
}

void PlayerController::OnTriggerExit(Collider& other) {
    if (other.HasTag("Human")) other.Get<AiMove>()->ShowUiPk(false);
}

void PlayerController::Meet(AiMove& walker) {
    const MobManager& mobs = *MobManager::Instance();
    if (!mobs.isTutBattle) return walker.ShowUiPk(true);
    // In the battle tutorial just the walker chosen for it responds; bumping into the others does
    // nothing.
    if (&walker != mobs.aiMoveTut.Peek()) return;
    SwitchAll(true, {walker.objPk, mobs.UiObjTutBattle});
    isOpenZone = true;
    Screens().ShowJoystick(false);
    // Update stops stepping the walk once isOpenZone is set, so the run animation would otherwise
    // go on while he stands still.
    player->animatorUse->SetBool(AnimParams::RUN_STATE, false);
}

void PlayerController::OnZoneGym() {
    Screens().ShowJoystick(false);
    Screens().UnPopup();
    Screens().UiMainLobby->objWalking->SetActive(false);
    // A giant's body would set off every trigger of the park.
    character->SetEnabled(false);
    // Closes the prompts of walkers he was still touching when he reached the gym.
    for (auto walker : MobManager::Instance()->aiMoves) walker->ShowUiPk(false);
    Owner().SetYaw(Heading(posGym->Position() - Position()));
    Tweens::Move(this, posGym->Position(), WalkSeconds).OnComplete(this, &PlayerController::BeginLifting);
}

void PlayerController::BeginLifting() {
    // Set before the zone is arranged, because OnUpdate chooses its offers and the player's
    // lifting by it.
    OpenMap().typeMap = TypeMap::Lifting;
    player->SetEnabled(true);
    player->isOutGym = false;
    player->animatorUse->SetBool(AnimParams::RUN_STATE, false);
    player->SetModel(0);
    player->WearEquippedSkin();
    if (!IsDone(LiftingStep::EnteredZone)) {
        MarkDone(LiftingStep::EnteredZone);
        MobManager::Instance()->DoneMoveToLifting();
    }
    objUI->SetActive(false);
    OpenMap().InitMapLifting();
    player->SettingCamLifting();
    player->SetFollowCamera();
    Tweens::Rotate(this, AxisY * LiftingYaw, 0.1f);
}

void PlayerController::ExitZone() {
    // Repeated calls during the walk out are ignored; BeginLifting clears the flag for the next
    // visit.
    if (std::exchange(player->isOutGym, true)) return;
    // The muscle is sold first, while he still has his lifting body; the next line resets the
    // model.
    player->OnClickSellMuscle();
    WearWalkingBody();
    player->SetEnabled(false);
    objUI->SetActive(true);
    Screens().UiMainLobby->HideLiftingControls();
    Manager().skinLifting = nullptr;
    StartRoutine(WalkOut());
}

Routine PlayerController::WalkOut() {
    Tweens::Scale(this, 1, ShrinkSeconds);
    co_await Wait(ShrinkSeconds);
    player->animatorUse->SetBool(AnimParams::RUN_STATE, true);
    // Shrinking is over by now, and he turns towards the exit before moving there.
    Owner().SetYaw(Heading(posOut->Position() - Position()));
    Tweens::Move(this, posOut->Position(), WalkSeconds);
    co_await Wait(WalkSeconds);
    player->animatorUse->SetBool(AnimParams::RUN_STATE, false);
    Screens().ShowJoystick(true);
    // Until the gacha step is done, leaving the gym leads on to the next guide and opens the
    // pump's zone.
    if (IsDone(LiftingStep::DrewGacha)) co_return;
    MobManager::Instance()->StartTutMoveToPlay();
    OpenMap().objZones.at(PumpZone)->SetActive(true);
}

void PlayerController::StartDelayMove() {
    // A second call while the timer runs neither restarts it nor adds another release.
    if (!IEDelayMove.IsRunning()) IEDelayMove = After(ReleaseSeconds, [this] { Release(); });
}

void PlayerController::Release() {
    isOpenZone = false;
    // Undoes the disabling in OnZoneGym, after the body has been brought back to walking size.
    character->SetEnabled(true);
    player->cameraMove->SetActive(false);
    OpenMap().ExitMapLifting();
}

void PlayerController::PK(const std::string& challenger, const std::string& cp, Ref<AiMove> ai) {
    // Challenges are dropped while he is lifting, so that their popup does not cover the zone's
    // HUD.
    if (OpenMap().typeMap != TypeMap::Lifting) Screens().OpenShowUiPk(challenger, cp, ai);
}
