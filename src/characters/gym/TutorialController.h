#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

/// The saved steps of the gym tutorial, for PlayerDataManager::IsTutorialGame.
namespace TutorialStep {

enum : int {
    ReachedGym,
    FirstTap,
    FirstUpgrade,
    FirstAutoClick,
    FirstExit,
    BattleHandShown,
    BoxingBoosterSeen,
    FirstBattleOver,
    ComboTaken,
    MapSelectOpened,
    MapListMoved,
    MapEntered,
    HubAtIslandLevel,
    FirstSlap,
};

}  // namespace TutorialStep

/// Leads a new player through his first minutes: it shows the hints and holds back the controls that he has not
/// met yet. The steps themselves are stored where they happen.
class TutorialController final : public Engine::Component {
public:
    /// How far below the middle of its parent the hand that drags the list of maps moves.
    static constexpr float DragHandY = -333;

    /// For ShowTut.
    enum Hint : int {
        HintMove,
        HintMoveToGym,
        HintTapToGrow,
        HintUpgrade,
        HintAutoClick,
        HintBack,
        HintBattle,
        HintBoxing
    };
    /// For TutDone.
    enum Lesson : int { LessonTap, LessonUpgrade, LessonAutoClick, LessonBack, LessonBattle };

    Engine::ObjectRef objTutMove, objTutMoveToGym, objTutTapToGrow, objTutUpgrade, objTutAutoClick, objTutBack;
    Engine::ObjectRef objTutHandBoxing, objTutClickMap, objTutDragLeft, objTutEnterLobby, objTutEnterIsland;
    /// The controls that it holds back.
    Engine::ObjectRef objUpgrade, objItemBuy, objLeft, objRight, objAutoClick, objBtnAds, objBack;
    Engine::ObjectRef objLock;  ///< On the map button.

    bool isTutBattle = false;       ///< He is being led to his first match, and every other zone is shut.
    bool IsTutNotShowBuff = false;  ///< His first slap match offers no boosters.

    void ShowTut(int id, bool isShow);
    /// Puts away the hint to walk to the gym, and its line on the ground.
    void HideMoveToGym();
    void TutDone(int id);
    /// Sets the gym's controls for the present stage.
    void CheckTut();
    bool CheckTutDone() const { return !isTutBattle && isTutTapToGrow && isTutUpgrade && isTutAutoClick; }
    /// Each shows its hint after a pause.
    void OnTutUpgrade();
    void OnTutBack();
    void StopTutUpgrade() { IE_Upgrade.Stop(); }
    void StopTutBack() { IE_Back.Stop(); }

    void CheckUnlockSelectMap();
    void TutSelectMap();
    void TutDrag();
    void SetTutHandDrag(bool isRightToLeft);
    void KillTween() { tweenDrag.Kill(); }
    void TutClickEnter();

    void CheckTutNotShowBuff();

private:
    void Start() override;

    bool isTutTapToGrow = false;
    bool isTutUpgrade = false;
    bool isTutAutoClick = false;
    Engine::RoutineHandle IE_Upgrade, IE_Back;
    Engine::Tween tweenDrag;
};
