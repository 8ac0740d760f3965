/*
 * Steers the gym tutorial by three flags, read from the saved steps at the start and raised later
 * through TutDone. CheckTut turns them into the controls that are shown, taking the first lesson
 * not yet done as the present stage. ShowTut switches the hint overlays, and two of the hints come
 * by timer. The map hints below don't use the flags; they ask the saved steps anew at each call.
 */
#include "characters/gym/TutorialController.h"

#include "characters/Surroundings.h"
#include "core/effects/MMapGuide.h"
#include "engine/ui/Button.h"
#include "meta/lobby/UiMainLobby.h"

using namespace Engine;

namespace {

constexpr float UpgradeHintDelay = 2;
constexpr float BackHintDelay = 5;
constexpr float DragLeftX = -233;
constexpr float DragRightX = 264;
constexpr float DragSeconds = 1.5f;

// There may be no current player, for instance when a delayed hint fires; that counts as being
// away.
bool IsAtMachine() {
    auto player = CharacterState::Current();
    return player && player->fsmGameAction.ID_STATE() == GameActionId::Gym;
}

}  // namespace

void TutorialController::Start() {
    isTutTapToGrow = IsStepDone(TutorialStep::FirstTap);
    isTutUpgrade = IsStepDone(TutorialStep::FirstUpgrade);
    isTutAutoClick = IsStepDone(TutorialStep::FirstAutoClick);
}

void TutorialController::ShowTut(int id, bool isShow) {
    // The order must match the Hint enum, since the id is the index: HintBattle is 6 and picks
    // mBattle.
    const std::array<ObjectRef, 8> overlays{objTutMove,      objTutMoveToGym, objTutTapToGrow,   objTutUpgrade,
                                            objTutAutoClick, objTutBack,      Manager().mBattle, objTutHandBoxing};
    // The cast turns a negative id into a huge number, so this one test covers both ends.
    if (std::size_t(id) >= overlays.size()) return;
    overlays[id]->SetActive(isShow);
    // These three go by the id alone, whatever isShow says. HideMoveToGym puts the guide away
    // again, and TutDone with LessonBattle clears isTutBattle.
    if (id == HintMoveToGym) Manager().mMapGuide->SetActive(true);
    if (id == HintBack) objBack->SetActive(true);
    if (id == HintBattle) isTutBattle = true;
}

void TutorialController::HideMoveToGym() { SwitchAll(false, {objTutMoveToGym, Manager().mMapGuide}); }

// Changes the flags in memory but neither saves the step nor refreshes the controls, so the caller
// stores it and calls CheckTut afterwards.
void TutorialController::TutDone(int id) {
    switch (id) {
    case LessonTap: isTutTapToGrow = true; break;
    case LessonUpgrade: isTutUpgrade = true; break;
    case LessonAutoClick:
        isTutAutoClick = true;
        objTutAutoClick->SetActive(false);
        break;
    case LessonBack: objTutBack->SetActive(false); break;
    case LessonBattle:
        Manager().mBattle->SetActive(false);
        isTutBattle = false;
        break;
    default: break;
    }
}

void TutorialController::CheckTut() {
    UiMainLobby& lobby = *Screens().UiMainLobby;
    if (!isTutTapToGrow) {
        SwitchAll(false, {objUpgrade, objItemBuy, objLeft, objRight, objAutoClick, objBack, objBtnAds});
    } else if (!isTutUpgrade) {
        SwitchAll(true, {objTutUpgrade, objUpgrade});
        SwitchAll(false, {objItemBuy, objLeft, objRight, objBack});
    } else if (!isTutAutoClick) {
        SwitchAll(true, {objTutAutoClick, objAutoClick, objRight});
        // The weight card stays hidden as in the lesson before, also after a restart, since at a wide screen it
        // stands under the auto-click button, over the hand that points at it.
        SwitchAll(false, {objBack, objLeft, objBtnAds, objItemBuy});
    } else {
        SwitchAll(true, {objLeft, objRight, objUpgrade, objAutoClick, objBtnAds});
        objTutTapToGrow->SetActive(false);
        // At a machine, or on the way to the first match, the panels are left as they are. The
        // return keeps the call at the end from hiding them.
        if (!IsAtMachine() && !isTutBattle) lobby.ShowHubPanels(true);
        return;
    }
    lobby.ShowHubPanels(false);
}

// A delayed hint is dropped if the player has left the machine meanwhile.
void TutorialController::OnTutUpgrade() {
    // Stopping the earlier wait first keeps a single hint pending, timed from the latest call.
    StopTutUpgrade();
    IE_Upgrade = After(UpgradeHintDelay, [this] {
        if (!IsAtMachine()) return;
        ShowTut(HintUpgrade, true);
        CheckTut();
    });
}

void TutorialController::OnTutBack() {
    StopTutBack();
    IE_Back = After(BackHintDelay, [this] {
        if (IsAtMachine()) ShowTut(HintBack, true);
    });
}

void TutorialController::CheckUnlockSelectMap() {
    // Reaching the unlock level exactly is enough.
    const bool isOpen = CharacterState::Current()->_level >= CharacterState::LEVEL_UNLOCK_ISLAND;
    objLock->SetActive(!isOpen);
    Screens().UiMainLobby->btnSelectMap->interactable = isOpen;
}

void TutorialController::TutSelectMap() {
    // Until the step is stored this shows the hint and leaves, so the back button is not touched.
    if (!IsStepDone(TutorialStep::MapSelectOpened)) return objTutClickMap->SetActive(true);
    if (!Manager().IsTutMoveModeUnlock) objTutClickMap->SetActive(false);
    SwitchAll(false, {objTutBack, objBack});
}

void TutorialController::TutDrag() {
    if (!IsStepDone(TutorialStep::MapListMoved)) {
        SetTutHandDrag(BrawnexManager::Current()->TypeMode == TypeMode::Lobby);
        objTutDragLeft->SetActive(true);
    } else if (!Manager().IsTutMoveModeUnlock) {
        // The tween loops forever and would go on moving the hidden hand if it were not killed.
        KillTween();
        objTutDragLeft->SetActive(false);
    }
}

void TutorialController::SetTutHandDrag(bool isRightToLeft) {
    // Two endless tweens on one axis would fight over the hand. In the lobby it then starts at x
    // 264 and glides to -233 in 1.5 seconds, over and over, at a constant height.
    KillTween();
    RectTransform::Of(objTutDragLeft).SetAnchoredPosition({isRightToLeft ? DragRightX : DragLeftX, DragHandY});
    tweenDrag = Tweens::AnchoredMoveAxis(objTutDragLeft, 0, isRightToLeft ? DragLeftX : DragRightX, DragSeconds)
                    .SetLoops(Tween::Forever);
}

void TutorialController::TutClickEnter() { objTutEnterLobby->SetActive(!IsStepDone(TutorialStep::MapEntered)); }

void TutorialController::CheckTutNotShowBuff() { IsTutNotShowBuff = !IsStepDone(TutorialStep::FirstSlap); }
