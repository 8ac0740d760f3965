/*
 * Offers boosters for the current mode and grants them. Start ties each button to an entry in a
 * table; a click goes to Request, which shows an ad or skips it for the free combo, and then to
 * Grant, which applies the buff and hides the button. The match code calls the ShowBuff methods to
 * open one group at a time. What was taken is remembered until the screen is enabled again.
 */
#include "modes/match/UiBooster.h"

#include "characters/AiState.h"
#include "characters/BuffController.h"
#include "characters/Surroundings.h"
#include "engine/animation/Animator.h"
#include "meta/lobby/UiMainLobby.h"
#include "modes/race/UiRace.h"

#include <algorithm>

using namespace Engine;

namespace {

constexpr float DimAlpha = 0.8f;
constexpr float RaceBuffSeconds = 30;
constexpr float TrainingBuffSeconds = 50;

// The combo costs no ad until a boxing visit to this screen has been closed, which OnDisable
// records.
bool IsComboFree() { return !IsStepDone(TutorialStep::BoxingBoosterSeen); }

}  // namespace

// One row of the table. The button is a member pointer, so the rows hold no instance and one table
// serves every UiBooster.
struct UiBooster::Offer {
    ButtonRef UiBooster::*button;
    const char* placement;
    void (*grant)(BuffController& buffs);
    GameSound sound = GameSound::Buff;
};

void UiBooster::Start() {
    using B = UiBooster;
    using Buffs = BuffController&;
    // Must be static: the click handlers keep references to these rows long after Start has
    // returned.
    static constexpr Offer Offers[] = {
        {&B::btnFireSlap, "ads_buff_slap_x2", [](Buffs b) { b.StartBuffX2DameSlap(true); }},
        {&B::btnShieldSlap, "ads_buff_slap_pan", [](Buffs b) { b.StartBuffShieldSlap(true); }},
        {&B::btnHealtSlap, "ads_buff_slap_heal", [](Buffs b) { b.StartBuffHealtSlap(); }, GameSound::Healt},
        {&B::btnComboBoxing, "ads_buff_boxing_combo",
         [](Buffs b) {
             b.StartBuffComboBoxxing();
             StoreStep(TutorialStep::ComboTaken);
         }},
        {&B::btnAtkDown, "ads_buff_boxing_health", [](Buffs b) { b.StartBuffPowerBoxing(true); }},
        {&B::btnHealtBoxing, "ads_buff_boxing_heal", [](Buffs b) { b.StartBuffHealtSlap(); }, GameSound::Healt},
        {&B::btnX2SpeedRun, "ads_x2_speed_run", [](Buffs b) { b.StartBuffX2SpeedRun(); }},
        {&B::btnAutoClickRun, "ads_auto_click_run", [](Buffs b) { b.StartBuffAutoTap(true, RaceBuffSeconds); }},
        {&B::btnX2SpeedTrain, "ads_x2_speed_train",
         [](Buffs b) {
             b.StartBuffX2Speed(true, TrainingBuffSeconds);
             // The buff alone is not all of it: the gym speed is set to 2 on the human beside the
             // buffs.
             b.Get<HumanState>()->ChangeSpeedGym(2);
         }},
        {&B::btnAutoClickBoxingGame, "ads_auto_click_train",
         [](Buffs b) { b.StartBuffAutoTap(true, TrainingBuffSeconds); }},
        {&B::btnAddTime, "ads_add_time_train", [](Buffs b) { b.StartBuffAddTime(); }},
        {&B::btnPush, "ads_push_sumo",
         [](Buffs b) {
             b.StartBuffPowerPush();
             PlaySound(OtherSound::Goku);
         }},
    };
    for (const Offer& offer : Offers) (this->*offer.button)->onClick.Add(this, [this, &offer] { Request(offer); });
}

void UiBooster::Request(const Offer& offer) {
    // The first combo is granted straight away, as part of the tutorial.
    if (offer.button == &UiBooster::btnComboBoxing && IsComboFree()) return Grant(offer);
    VarnelAdManager::ShowAdsReward({this, [this, &offer] { Grant(offer); }}, offer.placement);
}

void UiBooster::Grant(const Offer& offer) {
    // The match may have ended while the video was being fetched.
    if (!IsShow()) return;
    offer.grant(*CharacterState::Current()->BuffController);
    PlaySound(offer.sound);
    // ShowBuffBoxing reads this list, so a boxing booster taken once does not return during the
    // same visit.
    taken.push_back(this->*offer.button);
    taken.back()->SetActive(false);
    // The others come back when the opponent is on his feet again.
    if (taken.back() == btnComboBoxing) SwitchAll(false, {btnAtkDown, btnHealtBoxing, objTutHandBoxing});
}

void UiBooster::OnEnable() {
    taken.clear();
    isSumo = false;
    // Kept for OnDisable, so that it judges by the mode the screen was opened in.
    mode = Manager().CurrentMode();
    // Running and champion modes get a clear background from the start. The rest are dimmed until
    // ShowGroup clears them.
    const bool isClear = Manager().isRunning || mode == TypeMode::Punching_Champion || mode == TypeMode::Kick_Champion;
    bg->color = Black.WithAlpha(isClear ? 0 : DimAlpha);
}

void UiBooster::OnDisable() {
    ActiveBuff();
    // Being disabled while still marked as shown does not count as seen, so the free combo
    // survives that.
    if (mode == TypeMode::Boxing && !IsShow()) StoreStep(TutorialStep::BoxingBoosterSeen);
}

void UiBooster::ActiveBuff() { SwitchAll(false, {objSlap, objBoxing, objPush, objRunning, objBoxingGame}); }

// Clears the background and lets touches through it, so that play can go on behind the buttons.
// Buttons not listed keep their state, and the caller sets them.
void UiBooster::ShowGroup(ObjectRef group, std::initializer_list<ButtonRef> buttons) {
    bg->color = Clear;
    bg->blocksPointer = false;
    group->SetActive(true);
    for (ButtonRef button : buttons) button->SetActive(true);
}

void UiBooster::ShowBuffSlap(bool isShow) {
    if (!isShow) return objSlap->SetActive(false);
    const CharacterState& player = *CharacterState::Current();
    ShowGroup(objSlap);
    // The fire booster is for his own slap; at other times the shield takes its place.
    btnFireSlap->SetActive(player.gameActionId == GameActionId::Slap);
    btnShieldSlap->SetActive(player.gameActionId != GameActionId::Slap);
    // Healing is offered below half health: with a maximum of 100, at 49 but not at 50. The taken
    // list plays no part here, so slap boosters can come back.
    btnHealtSlap->SetActive(player._hp < player._hpMax / 2);
}

void UiBooster::ShowBuffBoxing() {
    ShowGroup(objBoxing);
    // While the combo is free it is the only one on offer, with the tutorial hand in place of the
    // ad mark. Afterwards all three appear, less those taken.
    for (ButtonRef button : {btnComboBoxing, btnAtkDown, btnHealtBoxing})
        button->SetActive(std::ranges::count(taken, button) == 0 && (button == btnComboBoxing || !IsComboFree()));
    objAdsBoxing->SetActive(!IsComboFree());
    objTutHandBoxing->SetActive(IsComboFree());
}

void UiBooster::ShowBuffRunning() { ShowGroup(objRunning, {btnX2SpeedRun, btnAutoClickRun}); }

void UiBooster::ShowBuffChampion() { ShowGroup(objBoxingGame, {btnAutoClickBoxingGame, btnX2SpeedTrain, btnAddTime}); }

void UiBooster::ShowBuffSumo() {
    // The exchange returns the old flag, so the group opens once per enabling. The frame-by-frame
    // calls from ButtonTapTap therefore do not bring back a push button already used.
    if (!std::exchange(isSumo, true)) ShowGroup(objPush, {btnPush});
}

void UiBooster::OnClickNoThanks() {
    OnBackPressed();
    // Declining starts the match for the actions that ActionStart handles.
    ActionStart();
}

// Starts a race or a balloon match; for other actions it returns and changes nothing.
void UiBooster::ActionStart() {
    BrawnexManager& scene = *BrawnexManager::Current();
    const GameActionId action = scene.characterState->gameActionId;
    if (action == GameActionId::Run) {
        scene.characterState->animator->SetBool(HumanState::RUN_STATE, true);
        // The rivals get the running flag along with the player, so that all set off together.
        // Balloon matches leave the animators alone.
        for (auto rival : scene.aiStates) rival->animator->SetBool(HumanState::RUN_STATE, true);
    } else if (action != GameActionId::Balloon_Pump && action != GameActionId::Balloon_Racing) {
        return;
    }
    // ButtonTapTap leaves its gauges still until this is set.
    scene.IsInGame = true;
    Screens().UiRace->Show(true);
    Screens().UiMainLobby->btnGym->SetActive(true);
}
