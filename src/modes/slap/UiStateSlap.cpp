/*
 * Runs the screen of the slap league. Visit either shows the screen with the current badge or
 * hands over to the badge screen first. Each time the screen is enabled, Init reads the current
 * rung from the level setup and fills the ladder, the bar and both fighter cards, or switches to
 * the end-of-league view. On the way it copies the opponent into the game manager's shared record
 * before LoadSceneSlap can be pressed.
 */
#include "modes/slap/UiStateSlap.h"

#include "characters/Surroundings.h"
#include "characters/gym/UiInfoHuman.h"
#include "core/base/Calculation.h"
#include "modes/slap/DataLevelSetup.h"
#include "modes/slap/UiBadge.h"

using namespace Engine;

namespace {

constexpr int FirstGlowingBadge = 3;

bool IsLeagueOver() { return PlayerDataManager::GetDataModeSlap() == 1; }

// The first character tells whether a badge is held and the second is its group as one digit. With
// "12" held, group 2 is not due but group 3 is; a leading '0' makes any group due.
bool IsBadgeDue(int group) {
    const std::string held = PlayerDataManager::GetBadge();
    return held[0] == '0' || (held[0] == '1' && held[1] - '0' != group);
}

void Present(const UiStateSlap::Fighter& card, const Sprite& icon, const std::string& name, int hp, int atk) {
    card.imgIcon->sprite = icon;
    card.txtName->text = name;
    card.txtHealth->text = Calculation::FormatNumber(hp);
    card.txtPower->text = Calculation::FormatNumber(atk);
}

}  // namespace

void UiStateSlap::Visit() {
    const int group = Manager().dataLevelSetup->Badge();
    if (IsLeagueOver() || !IsBadgeDue(group)) {
        Show(true);
        return SetRank(group, Manager().dataInfoLevel->Icon_Rank.at(group));
    }
    Screens().UiBadge->SetBadge(group);
    Screens().UiBadge->Show(true);
    SwitchAll(false, {imgBadge, objLight});
}

void UiStateSlap::Start() {
    btnClose->onClick.Add(this, &UiStateSlap::OnBackPressed);
    btnBackHome->onClick.Add(this, &UiStateSlap::OnBackPressed);
    btnBattle->onClick.Add(this, &UiStateSlap::LoadSceneSlap);
}

void UiStateSlap::OnEnable() {
    Screens().UiInfoHuman->Show(false);
    Hints().TutDone(TutorialController::LessonBattle);
    Init();
    // The step is read before it is stored below; in the other order the hand would stay hidden
    // even the first time.
    objTutHand->SetActive(!IsStepDone(TutorialStep::BattleHandShown));
    StoreStep(TutorialStep::BattleHandShown);
}

void UiStateSlap::Init() {
    if (IsLeagueOver()) return SetMaxState();
    const DataLevelSetup& ladder = *Manager().dataLevelSetup;
    const int next = ladder.ID_STATE;
    // Four slots have three gaps between them, so rung 2 fills the bar to 2/3 and rung 3 fills it.
    imgBar->fillAmount = float(next) / float(slots.size() - 1);
    for (int n = 0; const Slot& slot : slots) {
        slot.bgTick->SetActive(n < next);
        slot.bgOn->SetActive(n == next);
        slot.bgOff->SetActive(n > next);
        // The index advances only here, after the three comparisons above have used it.
        slot.icon->sprite = ladder.Rung(n++).icon;
    }
    InitOpponent(ladder.Rung(next));
    const CharacterState& player = *CharacterState::Current();
    Present(you, player.icon, PlayerDataManager::GetDataNameYou(), player._hpMax, player._atk);
}

void UiStateSlap::InitOpponent(const InfoLevel& row) {
    REWARD = row._reward;
    Present(opponent, row.icon, row._name, row._hp, row._atk);
    Opponent& record = Manager().opponent;
    // The whole record is replaced, so levelBodys is passed back in to survive the change of
    // opponent.
    record = {row._hp, row._atk, record.levelBodys, row._name, row.icon, row._objPrefabs};
}

void UiStateSlap::SetMaxState() {
    objLevelState->SetActive(false);
    objMaxLevel->SetActive(true);
}

void UiStateSlap::SetRank(int id, const Sprite& icon) {
    objLight->SetActive(id >= FirstGlowingBadge);
    imgBadge->sprite = icon;
    // Visit hides the badge image when a new badge is offered, so it has to be switched on again
    // here.
    imgBadge->SetActive(true);
}

void UiStateSlap::OnBackPressed() {
    UICanvas::OnBackPressed();
    CharacterState::Current()->OnExitNpc();
    PlayButtonSound();
}

void UiStateSlap::LoadSceneSlap() {
    // Leaves the screen just as the close button does, so the exit from the host also happens
    // before the scene changes.
    OnBackPressed();
    Manager().LoadSceneSlap();
}
