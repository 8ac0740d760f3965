#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"

class TutAction;
class TutHand;

/// Leads a new player through the plaza and the lifting zone. It times the hints, which lie on the controls that
/// they point at.
class Tutorial final : public Engine::Component {
public:
    std::vector<Engine::Ref<TutAction>> tutAction;  ///< By TutAction::TypeTutorial.
    Engine::Ref<TutHand> TutHand_;
    Engine::Ref<Engine::Label> txtTut;
    Engine::ObjectRef objHandGacha, objTutHandOut, objTutDoubleHand, objTutUpgrade, objItemUpgrade;
    Engine::ObjectRef objImgPk, objTutHandBattle;
    int countTab = 0;

    void OnCLick();
    void StartTutSell(float time);
    void StopTutSell() { IESell.Stop(); }
    /// The free double hand, and then the way out; each comes once in a visit, so that one who walks out of the zone
    /// before taking it is offered it again when he comes back.
    void StartTutPopup();
    void StartTutOut();
    void TutOut();
    void TutDoubleHand();
    /// Shows the upgrade hint after so many seconds, or puts it away.
    void StartTutUpgrade(bool isTut, float time);
    void StopTutUpgrade();
    /// He has been to the upgrade panel.
    void DoneTutUpgrade();

    // The plaza: to the keeper, and on to the lifting gate.
    void StartTutGacha();
    void StartTutLifting();

    /// Puts every hint away, and forgets those that were waiting.
    void Clear();

private:
    Engine::RoutineHandle Later(float seconds, std::function<void()> action);

    Engine::RoutineHandle IESell, IEUpgrade;
    bool hasOffered = false;
    bool hasPointedOut = false;
};

/// The hint of one step, which it stores when the player has taken it.
class TutAction final : public Engine::Component {
public:
    enum TypeTutorial { Tap_to_scale, Sell_muscle, Buy_item, Tap_to_pump };

    TypeTutorial typeTutorial = Tap_to_scale;
    Engine::Ref<Tutorial> tutorial;

    void Sell();
    /// After every sale.
    void OnClickSell();
    void OnClickButton();
    void OnClickTapToPump();
    void TutOutDone() { tutorial->objTutHandOut->SetActive(false); }

private:
    void Update() override;
    static void LiftOnce();
};

/// A hand that shows how to drag the joystick, until it is dragged.
class TutHand final : public Engine::Component {
public:
    std::vector<Engine::ObjectRef> listTransPoint;
    Engine::ObjectRef transHands;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    Engine::Tween tween;
};
