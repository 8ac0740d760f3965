/*
 * Times the hints of a new player's first steps and moves from one to the next. Tutorial owns the
 * waits and the shared tap count, while each TutAction stands for one step: it hides itself, marks
 * the step as done and starts the next hint through its tutorial. Progress is kept in the
 * LiftingStep marks, so a step already taken is skipped. TutHand runs on its own, looping a hand
 * along a path until the player moves.
 */
#include "openmap/lifting/Tutorial.h"

#include "core/effects/MMapGuide.h"
#include "engine/ui/Joystick.h"
#include "meta/gacha/ShopGachaCharacter.h"
#include "meta/lobby/UiMainLobby.h"
#include "openmap/OpenMap.h"
#include "openmap/avatar/CharacterMove.h"
#include "openmap/lifting/Player.h"
#include "openmap/lifting/PopupBuff.h"
#include "openmap/walkers/MobManager.h"

using namespace Engine;

namespace {

constexpr float OfferDelay = 2;
constexpr float WayOutDelay = 5;
constexpr float PumpSeconds = 20;
/// What the first weight may cost.
constexpr auto FirstSavings = "2";

// Used as positions in mMapGuides, so the order must match that list.
enum Guide { ToKeeper, ToGate };

bool MayHintAtUpgrades() { return !Screens().shopGachaCharacter->IsShow() && OpenMap().typeMap != TypeMap::Matching; }

// Switches on the guide at the chosen position and switches the others off, so two ways are not
// shown at once.
void LeadAvatar(Guide way) {
    for (int index = 0; auto guide : MobManager::Instance()->mMapGuides) {
        guide->posCharacter = OpenMap().characterMove;
        guide->SetActive(index++ == way);
    }
}

}  // namespace

// Turns the tutorial on before scheduling, so a call also revives one that Clear has put away.
// OnCLick counts taps only while it is on.
RoutineHandle Tutorial::Later(float seconds, std::function<void()> action) {
    SetActive(true);
    return After(seconds, std::move(action));
}

void Tutorial::OnCLick() {
    if (IsActive()) ++countTab;
}

void Tutorial::StartTutSell(float time) {
    // The handle is kept so that a player who sells before the time is up can cancel the hint
    // through StopTutSell.
    IESell = Later(time, [this] {
        tutAction.at(TutAction::Sell_muscle)->SetActive(true);
        Screens().UiMainLobby->ShowTutSell(false);
    });
}

void Tutorial::StartTutPopup() {
    // The exchange sets the flag and returns its old value, so repeated calls schedule nothing
    // until Clear resets it.
    if (!std::exchange(hasOffered, true)) Later(OfferDelay, [this] { TutDoubleHand(); });
}

void Tutorial::TutDoubleHand() {
    Screens().OpenPopUp(true, int(TypePopup::popup_double_hand));
    objTutDoubleHand->SetActive(true);
    OpenMap().isTut = false;
    // Or the timed offers would make it again while it runs.
    OpenMap().isShow_Icon_Double_Hand = true;
}

void Tutorial::StartTutOut() {
    if (!std::exchange(hasPointedOut, true)) Later(WayOutDelay, [this] { TutOut(); });
}

void Tutorial::TutOut() { SwitchAll(true, {objTutHandOut, Screens().UiMainLobby->btnBack}); }

void Tutorial::StartTutUpgrade(bool isTut, float time) {
    // Stops the earlier wait first, so that only one upgrade hint is pending. With isTut false,
    // this is all the call does.
    StopTutUpgrade();
    if (!isTut || !MayHintAtUpgrades()) return;
    IEUpgrade = Later(time, [this] {
        // Asked again because the player may have opened the shop or gone to matching during the
        // wait.
        if (!MayHintAtUpgrades()) return;
        objTutUpgrade->SetActive(true);
        Screens().UiMainLobby->ShowTutUpgrade();
    });
}

void Tutorial::StopTutUpgrade() {
    IEUpgrade.Stop();
    objTutUpgrade->SetActive(false);
}

// Reached both by a purchase and by closing the panel. ClosedUpgrades is also the mark that
// unlocks the video buttons in ItemUpgrade.
void Tutorial::DoneTutUpgrade() {
    MarkDone(LiftingStep::ClosedUpgrades);
    MarkDone(LiftingStep::OpenedUpgrades);
    objItemUpgrade->SetActive(false);
    StopTutUpgrade();
}

void Tutorial::StartTutGacha() {
    txtTut->text = "Get your FREE pet";
    Later(1, [this] {
        txtTut->SetActive(true);
        // The map is looked at after the wait, so no guide is shown to a player who has left the
        // lobby by then.
        if (OpenMap().typeMap == TypeMap::Lobby) LeadAvatar(ToKeeper);
    });
}

void Tutorial::StartTutLifting() {
    LeadAvatar(ToGate);
    txtTut->text = "Move to LIFTING gate";
    SwitchAll(true, {this, txtTut});
}

void Tutorial::Clear() {
    for (auto step : tutAction) step->SetActive(false);
    SwitchAll(false, {this, TutHand_, txtTut, objHandGacha, objTutHandOut, objTutDoubleHand, objTutUpgrade, objImgPk,
                      objTutHandBattle});
    hasOffered = hasPointedOut = false;
}

void TutAction::LiftOnce() {
    OpenMap().player->OnClickWeightLifting(true);
    Screens().UiMainLobby->objTxt->SetActive(true);
}

void TutAction::Update() {
    // Only the Tap_to_scale hint polls, and it waits for the first tap that Tutorial::OnCLick
    // counts.
    if (typeTutorial != Tap_to_scale || tutorial->countTab == 0) return;
    SetActive(false);
    MarkDone(LiftingStep::Lifted);
    // One who has sold already needs no sell hint and gets no lift from here.
    if (IsDone(LiftingStep::Sold)) return;
    tutorial->StartTutSell(1);
    LiftOnce();
}

void TutAction::Sell() {
    tutorial->StopTutSell();
    OpenMap().player->OnClickSellMuscle();
}

void TutAction::OnClickSell() {
    SetActive(false);
    // Goes on only at the first sale that leaves enough money for the first weight; until then a
    // sale just hides this hint.
    if (!OpenMap().player->IsMoneyBuy(FirstSavings) || IsDone(LiftingStep::Sold)) return;
    MarkDone(LiftingStep::Sold);
    // The sale may come before the tap hint was answered, so that step is closed here as well.
    MarkDone(LiftingStep::Lifted);
    tutorial->tutAction.at(Tap_to_scale)->SetActive(false);
    tutorial->StopTutSell();
    LiftOnce();
    if (IsDone(LiftingStep::Bought)) return;
    tutorial->tutAction.at(Buy_item)->SetActive(true);
    Screens().UiMainLobby->ShowTutBuy();
}

void TutAction::OnClickButton() {
    // A step also closes the two before it: Buy_item marks 0, 1 and 2. For Sell_muscle the last
    // round repeats the second, which changes nothing. The cast needs LiftingStep to begin with
    // the values of TypeTutorial.
    for (TypeTutorial step : {Tap_to_scale, Sell_muscle, typeTutorial}) {
        MarkDone(LiftingStep(step));
        tutorial->tutAction.at(step)->SetActive(false);
    }
    tutorial->StopTutSell();
    if (typeTutorial != Buy_item) return;
    OpenMap().isTut = false;
    tutorial->StartTutPopup();
}

void TutAction::OnClickTapToPump() {
    // The first tap hides the hint, so a second one stops here and does not open the timer again.
    if (!IsActive()) return;
    SwitchAll(false, {this, tutorial});
    MarkDone(LiftingStep::Pumped);
    BrawnexManager::Current()->IsInGame = true;
    Screens().OpenUiBattleTime(PumpSeconds, true);
}

void TutHand::OnEnable() {
    constexpr float StartDelay = 0.5f, LapSeconds = 2;
    After(StartDelay, [this] {
        // The points are read when the delay ends, so the path runs through where they stand then,
        // not where they stood on enabling.
        std::vector<Vec3> paths;
        paths.reserve(listTransPoint.size());
        for (ObjectRef point : listTransPoint) paths.push_back(point->Position());
        tween = Tweens::Path(transHands, paths, LapSeconds).SetEase(Ease::Linear).SetLoops(Tween::Forever);
    });
}

void TutHand::OnDisable() {
    // Rewinds before killing, so the hand is back at the start of its path for the next showing; a
    // killed tween could no longer move it.
    tween.Rewind();
    tween.Kill();
}

void TutHand::Update() {
    if (PlayerDataManager::IsTutMove() || Joystick::Axis(AnimParams::MOVE) != Vec2(0)) SetActive(false);
}
