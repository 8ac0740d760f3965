/*
 * Prepares the contestants and then plays out a search for them. Matching sets every pump's
 * strength and fills the rows first, for the player and all opponents; UiMatching::Init then hides
 * the opponents, and Update reveals them one by one at random intervals. When the last has
 * appeared a countdown starts, and its end leads to either the run scene or the pumping. The
 * number of opponents passes from Matching through SetNumber, which therefore has to come before
 * Init.
 */
#include "openmap/balloon/UiMatching.h"

#include <fmt/format.h>

#include "characters/AiState.h"
#include "characters/BrawnexManager.h"
#include "characters/CharacterState.h"
#include "characters/Surroundings.h"
#include "core/base/Calculation.h"
#include "core/data/GymData.h"
#include "engine/base/Log.h"
#include "engine/ui/Label.h"
#include "meta/hud/Widgets.h"
#include "modes/match/UiSearchOpponent.h"
#include "modes/match/UiStart.h"
#include "openmap/balloon/BalloonRules.h"
#include "openmap/balloon/PumpBalloon.h"

using namespace Engine;

namespace {

constexpr float DotSeconds = 1;
constexpr int MostDots = 3;
constexpr float CountdownSeconds = 3.2f;

constexpr float AirPerRank = 0.5f;
constexpr float StrokesToFill = 35;
constexpr float SpareCapacity = 10;

// Strength follows from levels plus the number of gym machines. If these add up to 10, a stroke
// gives 10 * 0.5 = 5 and the maximum is 5 * 35 + 10 = 185, or 37 strokes if no pressure were lost
// between them.
void Enter(HumanState& human, UiPeople& row, const std::string& name, int atk, int levelSum) {
    row.name = name;
    row.power = std::to_string(atk);

    PumpBalloon& pump = *human.pumpBalloon;
    pump.sizeUp = human._powerSize = float(levelSum + int(GymMachines.size())) * AirPerRank;
    pump.maxSizeBalloon = human._powerSize * StrokesToFill + SpareCapacity;
    pump.txtName->text = human._name;
    pump.SetPowerSize(row.power);
}

}  // namespace

// Copies name and power to the labels on being shown, so Enter has to fill them in before the row
// is activated.
void UiPeople::OnEnable() {
    image->SetNativeSize();
    txtName->text = name;
    txtPower->text = Calculation::FormatValue(power);
}

void Matching::OnMatching() {
    InitOpponent(BalloonRules::Opponents);
    // Comes last because it hides the rows and shows the player's again, which by now holds his
    // data.
    uiMatching->Init();
}

void Matching::InitOpponent(int num) {
    PlayerDataManager::SetDataOpponent("null");
    uiMatching->SetNumber(num);
    PlayerDataManager::SetDataNumberAiBattle(num);

    CharacterState& player = *CharacterState::Current();
    Log::Error(std::to_string(player._atk));
    Enter(player, *uiMatching->uiPeoples.at(0), PlayerDataManager::GetDataNameYou(), player._atk, player.LevelSum());
    CreateOpponent(num);
}

void Matching::CreateOpponent(int numberAi) {
    for (int i = 0; i < numberAi; ++i) {
        const Opponent record = UiSearchOpponent::CreateOpponent();
        const auto& levels = record.levelBodys;
        // Listed by the name that he carries over his head and into the race, not the record's.
        HumanState& opponent = *BrawnexManager::Current()->aiStates.at(i);
        Enter(opponent, *uiMatching->uiPeoples.at(i + 1), opponent._name, record.atk,
              levels[0] + levels[1] + levels[2]);
    }
}

void UiMatching::SetNumber(int opponents) {
    number = opponents;
    indexAi = 0;
    ShowCount();
}

void UiMatching::Init() {
    brawnex = BrawnexManager::Current();
    timeWaiting = DotSeconds;
    timeFindPlayer = Random::Range(0.5f, 1.5f);
    timeStart = CountdownSeconds;
    indexWaiting = indexAi = 0;
    txtWaiting->text = GetText();
    ShowCountdown(false);

    for (auto opponent : brawnex->aiStates) opponent->SetActive(false);
    for (auto row : uiPeoples) row->SetActive(false);
    uiPeoples.at(0)->SetActive(true);
}

void UiMatching::Update() {
    if (!brawnex) return;
    SetTextWaiting();

    // The second test stops the arrivals: indexAi counts the opponents shown so far, and beyond
    // number there is no one to reveal.
    if (Time::CountDownTo0(timeFindPlayer) && indexAi < number) {
        timeFindPlayer = Random::Range(1.0f, 2.5f);
        InitPlayerOther();
    }

    if (!isStart) return;
    const bool isOver = Time::CountDownPast0(timeStart);
    txtStart->text = BalloonRules::StartingIn(timeStart);
    if (isOver) HandOver();
}

void UiMatching::SetTextWaiting() {
    if (!Time::CountDownTo0(timeWaiting)) return;
    timeWaiting = DotSeconds;
    // Runs through 0, 1, 2, 3 dots and back to 0, since (3 + 1) % 4 is 0.
    indexWaiting = (indexWaiting + 1) % (MostDots + 1);
    txtWaiting->text = GetText();
}

std::string UiMatching::GetText() const { return "Waiting other players " + std::string(indexWaiting, '.'); }

void UiMatching::InitPlayerOther() {
    // The increment shifts from opponents to rows: the first opponent is aiStates[0] but row 1, as
    // row 0 is the player's.
    AiState& opponent = *brawnex->aiStates.at(indexAi++);
    // Placed before being switched on, so that he does not show up at his old position.
    opponent.SetPosition(brawnex->PointOther());
    opponent.SetActive(true);
    uiPeoples.at(indexAi)->SetActive(true);
    ShowCount();
    if (indexAi == number) ShowCountdown(true);
}

// Both numbers include the player: with 3 opponents it starts at 1/4 and ends at 4/4.
void UiMatching::ShowCount() { txtNumberPlayer->text = fmt::format("{}/{}", indexAi + 1, number + 1); }

void UiMatching::ShowCountdown(bool isShown) {
    isStart = isShown;
    txtStart->SetActive(isShown);
    SwitchAll(!isShown, {txtNumberPlayer, txtWaiting});
}

void UiMatching::HandOver() {
    GameManager& game = Manager();
    SwitchAll(false, {this, game.objBox});

    if (game.isRunning) {
        game.LoadSceneRun();
        Screens().UiStart->Show(true);
        BrawnexManager::MoveLightTo(game.lightMatching);
    } else {
        brawnex->InitBalloonPump();
        // Switched off after the pumps are set up, and for opponents alone; the player's is left
        // as it is.
        for (auto opponent : brawnex->aiStates) opponent->pumpBalloon->uiLookAtCamera->SetActive(false);
    }
}
