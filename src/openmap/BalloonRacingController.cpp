/*
 * Sets up each map according to typeMap and then drives its cast frame by frame. Init picks the
 * arrangement, and the plaza and the park share EnterWalkingMap, which takes over the HUD and
 * starts the guide that is due. Entering the lifting zone happens inside the running park:
 * PlayerController changes typeMap and calls InitMapLifting, and ExitMapLifting turns it back
 * without building the park again. OnUpdate reads the same typeMap to choose which offers run.
 */
#include "core/flow/LevelManager.h"
#include "meta/gacha/UiGacha.h"
#include "meta/hud/UiTop.h"
#include "meta/lobby/UiMainLobby.h"
#include "openmap/OpenMap.h"
#include "openmap/avatar/CharacterMove.h"
#include "openmap/balloon/PumpBalloon.h"
#include "openmap/balloon/UiBattleTime.h"
#include "openmap/balloon/UiRacing.h"
#include "openmap/balloon/UiShowBuff.h"
#include "openmap/lifting/AiPlayer.h"
#include "openmap/lifting/Player.h"
#include "openmap/lifting/Tutorial.h"
#include "openmap/walkers/Challenges.h"
#include "openmap/walkers/MobManager.h"

using namespace Engine;

namespace {

constexpr int UpgradeHintSeconds = 20;

}  // namespace

Ref<BalloonRacingController> BalloonRacingController::Current() {
    return LevelManager::Instance() ? LevelManager::Instance()->balloonRacing : nullptr;
}

void BalloonRacingController::LeaveForMatch() {
    Manager().isRunning = false;
    Manager().LoadLevelMatching();
}

void BalloonRacingController::Init() {
    // Pumping is reset even when a battle has begun and the map itself is left alone.
    isPump = false;
    if (!isBattle) InitMap();
}

void BalloonRacingController::InitMap() {
    switch (typeMap) {
    case TypeMap::Lobby: return InitMapLobby();
    case TypeMap::Lifting: return InitMapLifting();
    case TypeMap::Matching: return InitMapMatching();
    case TypeMap::BalloonRacing: return InitMapRacing();
    case TypeMap::MapAll: return InitMapAll();
    }
}

void BalloonRacingController::EnterWalkingMap() {
    UiController& ui = Screens();
    // ownsHud lets OnUpdate show the offer icons and makes OnDestroy give the lobby HUD back.
    // InitMapLifting does not set it, but a zone entered from the park inherits it.
    ownsHud = isInGame = true;
    ui.UiMainLobby->EnterOpenMap();
    ui.UiMainLobby->objGate->SetActive(typeMap == TypeMap::MapAll);
    ui.UiTop->Show(true);
    ui.SetLayer(1);
    ui.ShowJoystick(true);
    ui.OpenBxhEndGame(false);
    SwitchAll(false, {ui.UiBattleTime, ui.UiShowBuff, ui.UiRacing});
    PlaySound(GameSound::Lobby);
    StartGuides();
}

void BalloonRacingController::OnDestroy() {
    // The game manager may already be gone when everything is torn down, so it is tested before
    // the screens are reached.
    if (ownsHud && GameManager::Instance()) Screens().UiMainLobby->LeaveOpenMap();
}

// Starts at most one guide. In the park, a player who has entered the zone but has not yet won a
// battle gets none.
void BalloonRacingController::StartGuides() {
    if (typeMap == TypeMap::Lobby) {
        // The leading :: is needed because the member IsDone(), which takes no step, hides the
        // free function inside this class.
        mobManager->isTutGacha = !::IsDone(LiftingStep::DrewGacha);
        if (mobManager->isTutGacha) Screens().tutorial->StartTutGacha();
    } else if (!::IsDone(LiftingStep::EnteredZone)) {
        mobManager->StartTutMoveToLifting();
    } else if (::IsDone(LiftingStep::WonBattle) && !::IsDone(LiftingStep::Challenged)) {
        mobManager->StartTutBattle();
    }
}

void BalloonRacingController::InitMapLobby() {
    EnterWalkingMap();
    InitPopup();
}

void BalloonRacingController::InitMapAll() {
    EnterWalkingMap();
    Manager().objMapAll->SetActive(true);
    player->Init();
    for (auto lifter : aiPlayers) lifter->Init();
    for (auto pumper : aiPlayerBattles) {
        const int model = Random::Range(0, Human::ModelCount);
        // Model and muscle are drawn anew each time the park is set up, so the pumpers look
        // different from visit to visit.
        pumper->SetScaleMuscle(model, Random::Range(0.0f, 100.0f));
        pumper->Init();
        pumper->SetPumpBattle(Random::Range(0.1f, 0.3f));
        PumpBalloon& pump = *pumper->pumpBalloon;
        // The pump takes over the pumper's animator after the model is chosen and the pumper
        // initialised, and before the pump's own Init.
        pump.animator = pumper->animatorUse;
        pump.Init();
        pump.SetSizeBalloon();
        pump.isPump = true;
    }
}

// Reached through InitMap or straight from PlayerController::BeginLifting, so it sets the HUD
// elements it needs itself rather than relying on EnterWalkingMap.
void BalloonRacingController::InitMapLifting() {
    UiController& ui = Screens();
    UiMainLobby& lobby = *ui.UiMainLobby;
    InitTutorial();
    player->Init();
    for (auto lifter : aiPlayers) lifter->Init();

    ui.UnPopup();
    ui.SetLayer(1);
    SwitchAll(false, {ui.tutorial->TutHand_, ui.tutorial->tutAction.at(TutAction::Tap_to_pump), lobby.objGate,
                      ui.Uigacha, ui.uiNotifyPk, ui.popupInfoPk, ui.UiBattleTime, ui.UiShowBuff, Manager().objMapAll});
    lobby.Show(true);
    lobby.ChangeUiZone(TypeMap::Lifting);
    lobby.TutHandToPlay();
    ui.UiTop->Show(true);

    isInGame = true;
    // The hint is timed only after the gacha step, and only while the saved time is below 20.
    // CheckTimeTutUpgrade saves at least 20 once it has fired, which keeps this false on later
    // visits.
    if (::IsDone(LiftingStep::DrewGacha)) isTutUpgrade = PlayerDataManager::GetTimeTutUpgrade() < UpgradeHintSeconds;
    if (Manager().isRevive) {
        StartRoutine(LoadRevive());
        isBalloonNotExplosion = true;
    }
    InitPopup();
}

void BalloonRacingController::ExitMapLifting() {
    // From the next OnUpdate the park's offers replace those of the zone, and the player's lifting
    // is no longer updated.
    typeMap = TypeMap::MapAll;
    isTut = false;
    Manager().objMapAll->SetActive(true);
    Screens().UiMainLobby->objGate->SetActive(true);
    Screens().UiMainLobby->objWalking->SetActive(true);
}

Routine BalloonRacingController::LoadRevive() {
    co_await Wait(0.2f);
    Screens().OpenBxhEndGame(false);
    Screens().OpenFakeMatching(true);
}

void BalloonRacingController::OnUpdate() {
    // The face keeps moving even before the game has started; everything below waits for isInGame.
    if (player) player->UpdateFace();
    if (!isInGame) return;
    if (typeMap == TypeMap::Lifting) {
        // Nothing is offered to one who is already on his way out.
        if (Screens().UiMainLobby->objLifting->IsActiveSelf()) {
            CheckShowPopup();
            CheckShowUiBuff();
            CheckTimeTutUpgrade();
        }
        player->UpdateLifting();
    } else if (typeMap == TypeMap::MapAll) {
        CheckShowPopupLobby();
    }
    // The other lifters go on in every map, whether or not the player is in the zone.
    for (auto lifter : aiPlayers) lifter->UpdateLifting();
    UpdatePump();
    if (ownsHud) ShowOfferIcons();
}

void BalloonRacingController::UpdatePump() {
    // A map without a battle player leaves this empty, and the other pumpers must still be
    // updated.
    if (playerBattle) {
        playerBattle->UpdatePump();
        playerBattle->UpdateFace();
    }
    for (auto pumper : aiPlayerBattles)
        if (pumper->IsActive()) pumper->UpdatePump();
}

void BalloonRacingController::DressAvatar() {
    for (TypeEquipment kind : {TypeEquipment::Pet, TypeEquipment::Wing}) DressAvatar(kind);
}

void BalloonRacingController::DressAvatar(TypeEquipment kind) {
    const int id = PlayerDataManager::GetIdItemGachaUse(kind);
    if (characterMove) characterMove->CreateItemSkin(kind, id);
    // The plaza's avatar and the park's are tested separately, so a scene with just one of them,
    // or with neither, works.
    if (player) kind == TypeEquipment::Wing ? player->ChangeItemWing(id, false) : player->ChangePet(id, false);
}

void BalloonRacingController::InitTutorial() {
    using enum LiftingStep;
    // One step left undone keeps the tutorial on: lifted, sold and bought without the double hand
    // still counts as unfinished.
    isTutLifting = !(::IsDone(Lifted) && ::IsDone(Sold) && ::IsDone(Bought) && ::IsDone(TookDoubleHand));
}

void BalloonRacingController::CheckTimeTutUpgrade() {
    if (!isTutUpgrade) return;
    timeTutUpgrade += Time::Delta();
    // Fires on the first frame past the limit. A total of 20.02 is saved as 20, which the strict
    // comparison in InitMapLifting already treats as done.
    if (timeTutUpgrade <= UpgradeHintSeconds) return;
    isTutUpgrade = false;
    PlayerDataManager::SetTimeTutUpgrade(int(timeTutUpgrade));
    Screens().tutorial->StartTutUpgrade(true, 1);
}
