/*
 * Draws an opponent as soon as the screen opens, then hides him behind a timed search. Update
 * first waits for the shared boxing cooldown, then animates the search until its random time runs
 * out, and Reveal shows the icon and the Battle button. Battle closes the screen and loads the
 * scene for TypeMode, which therefore has to be set before the screen opens. The opponent is kept
 * in the game manager.
 */
#include "modes/match/UiSearchOpponent.h"

#include "characters/Surroundings.h"
#include "characters/gym/UiInfoHuman.h"
#include "core/base/Helper.h"
#include "core/base/VarnelExtensions.h"
#include "core/data/GymData.h"
#include "core/utility/NameGenerator.h"

using namespace Engine;

namespace {

constexpr float ShortestSearch = 3;
constexpr float LongestSearch = 5;
constexpr float DotSeconds = 1;
constexpr int MostDots = 3;
constexpr float SpinnerSpeed = -100;

constexpr int StrongPercent = 20;
constexpr int StrongLead = 10;
constexpr int UsualSpread = 3;
constexpr int BeginnerHandicap = 5;

// With an own level of 10, the strong roll draws from 10 up towards 20 and the usual one from 7 up
// towards 13. Until the first battle is over, the result is drawn again from up to 5 levels lower,
// so an 8 may become a 3.
int DrawLevel(int own) {
    const int level = RollPercent(StrongPercent) ? Random::Range(own, own + StrongLead)
                                                 : Random::Range(own - UsualSpread, own + UsualSpread);
    return IsStepDone(TutorialStep::FirstBattleOver) ? level : Random::Range(level - BeginnerHandicap, level);
}

}  // namespace

Opponent UiSearchOpponent::CreateOpponent(::TypeMode mode) {
    Opponent opponent;
    for (std::size_t part = 0; part < GymMachines.size(); ++part) {
        const auto& rows = Manager().DataUpgrade->GetLevelUpgrades(GymMachines[part]);
        const int drawn = DrawLevel(CharacterState::Current()->LevelOf(GymMachines[part]));
        // A low own level can draw below 0 and a high one past the table's end, so the level is
        // held to the rows that exist.
        opponent.levelBodys[part] = std::clamp(drawn, 0, int(rows.size()) - 1);
        // The rows are gains that add up, the drawn level included: level 2 sums rows 0, 1 and 2,
        // and level 0 still gets the first row.
        for (int level = 0; level <= opponent.levelBodys[part]; ++level) {
            opponent.hp += rows[level].hpUp;
            opponent.atk += rows[level].atkUp;
        }
    }
    opponent.name = NameGenerator::GetName();
    const ObjectOpponent& look = VarnelExtensions::GetRandom(Manager().DataOpponent->opponents);
    const bool isSumo = mode == ::TypeMode::Sumo;
    opponent.icon = isSumo ? look.iconSumo : look.icon;
    opponent.objPrefabs = isSumo ? look.objPreabfSumos : look.objPreabfBoxings;
    return opponent;
}

std::string UiSearchOpponent::GetTimeCooldown(float time) { return Helper::FormatCooldown(time); }

void UiSearchOpponent::Start() {
    btnCooldown->onClick.Add(this, &UiSearchOpponent::OnClickCooldown);
    btnBattle->onClick.Add(this, &UiSearchOpponent::OnClickBattle);
    btnClose->onClick.Add(this, &UiSearchOpponent::OnBackPressed);
}

void UiSearchOpponent::OnEnable() {
    btnBattle->SetActive(false);
    Screens().UiInfoHuman->Show(false);
    Hints().TutDone(TutorialController::LessonBattle);
    ShowCooldown(Manager().isCooldownBoxing);
    timeSearching = Random::Range(ShortestSearch, LongestSearch);
    isSearching = true;

    Manager().opponent = CreateOpponent(TypeMode);
    // The map needs an icon for each mode that this screen is opened with, since at() throws for a
    // missing one.
    imgBattle->sprite = iconBattles.at(TypeMode);
    imgYou->sprite = CharacterState::Current()->icon;
    imgOpponent->sprite = iconHideOppoent;
    imgLoading->sprite = iconLoadings[0];
}

void UiSearchOpponent::OnDisable() {
    isSearching = false;
    objTutHand->SetActive(false);
}

void UiSearchOpponent::ShowCooldown(bool isRunning) {
    btnCooldown->SetActive(isRunning);
    txtSearching->SetActive(!isRunning);
}

void UiSearchOpponent::OnSearching() {
    Manager().isCooldownBoxing = false;
    ShowCooldown(false);
}

void UiSearchOpponent::Update() {
    if (Manager().isCooldownBoxing) {
        txtCooldown->text = GetTimeCooldown(Manager().timeCooldown);
        // Leaving here freezes timeSearching, so the cooldown doesn't use up the search.
        return;
    }
    // The cooldown is over, whether the game manager or this screen counted it out first: the search goes on, and
    // Battle waits until the rival is found.
    if (btnCooldown->IsActive()) OnSearching();
    if (!isSearching) return;

    if (Time::CountDownPast0(timeWaiting)) {
        timeWaiting = DotSeconds;
        // The index runs 0, 1, 2 and round again, and the text has one dot more than the index:
        // after 0 comes "SEARCHING..", then three dots, then one.
        indexWaiting = (indexWaiting + 1) % MostDots;
        txtSearching->text = "SEARCHING" + std::string(indexWaiting + 1, '.');
    }
    Object& spinner = imgLoading->Owner();
    spinner.SetLocalRotation(spinner.LocalRotation() * Euler(0, 0, SpinnerSpeed * Time::Delta()));
    if (Time::CountDownPast0(timeSearching)) Reveal();
}

void UiSearchOpponent::Reveal() {
    isSearching = false;
    imgLoading->Owner().SetLocalRotation(NoRotation);
    imgLoading->sprite = iconLoadings[1];
    imgOpponent->sprite = Manager().opponent.icon;
    btnBattle->SetActive(true);
    txtSearching->SetActive(false);
    // The step is read before it is stored below; the other way round, the hand would never
    // appear.
    objTutHand->SetActive(!IsStepDone(TutorialStep::BattleHandShown));
    StoreStep(TutorialStep::BattleHandShown);
}

void UiSearchOpponent::OnClickBattle() {
    // Closing comes first, as it also releases the player from the NPC before the scene changes.
    OnBackPressed();
    TypeMode == TypeMode::Sumo ? Manager().LoadSceneSumo() : Manager().LoadSceneBoxing();
}

void UiSearchOpponent::OnClickCooldown() {
    VarnelAdManager::ShowAdsReward({this,
                                    [this] {
                                        PlayButtonSound();
                                        // Lifting the cooldown is left to the advert's callback,
                                        // so the click alone changes nothing.
                                        OnSearching();
                                    }},
                                   "ads_cooldown_battle");
}

void UiSearchOpponent::OnBackPressed() {
    UICanvas::OnBackPressed();
    CharacterState::Current()->OnExitNpc();
    PlayButtonSound();
}
