/*
 * Counts down through the number icons and then starts the player's action. OnEnable sets the
 * first number and the dimming, Update runs each number's time and shrinks it, and after the last
 * one ActionStart closes the screen. ActionStart picks the setup by the player's gameActionId, not
 * by the mode, and marks the scene as in game.
 */
#include "modes/match/UiStart.h"

#include "characters/AiState.h"
#include "characters/Surroundings.h"
#include "engine/animation/Animator.h"
#include "meta/lobby/UiMainLobby.h"
#include "modes/champion/CharacterInheritanceState.h"
#include "modes/match/UiBooster.h"
#include "modes/match/UiCooldownBattle.h"
#include "modes/race/UiRace.h"

using namespace Engine;

namespace {

constexpr float NumberSeconds = 1;
constexpr float RaceFirstNumberSeconds = 1.5f;
constexpr float DimAlpha = 0.8f;
constexpr float SmallestNumber = 0.3f;
constexpr int FirstStrongRunner = 3;

void ShowTapButton() { Screens().UiMainLobby->btnGym->SetActive(true); }

void ActionBoxing(BrawnexManager& scene) {
    // The rivals get their boxing action only here, once the count is over.
    for (auto rival : scene.aiStates) rival->gameActionId = GameActionId::Boxing;
    Screens().UiBooster->Show(true);
    Screens().UiBooster->ShowBuffBoxing();
}

void ActionRun(BrawnexManager& scene) {
    auto setOff = [](HumanState& runner) {
        runner.animator->SetBool(HumanState::RUN_STATE, true);
        // The comparison is passed as a number: runners of level 3 and up get idle type 1, the
        // others 0.
        runner.animator->SetInt(HumanState::IDLE_TYPE, runner._level >= FirstStrongRunner);
    };
    ShowTapButton();
    Screens().UiBooster->Show(false);
    for (auto rival : scene.aiStates) setOff(*rival);
    setOff(*scene.characterState);
    Screens().UiRace->Show(true);
    Screens().UiBooster->Show(true);
    Screens().UiBooster->ShowBuffRunning();
    PlaySound(GameSound::Coi);
}

void ActionSumo(BrawnexManager& scene) {
    ShowTapButton();
    scene.CheckPushSumo->SetActive(true);
    scene.ChangeLayerPush();
    // Both fighters' animations are frozen by a speed of 0. The scene must already hold a rival,
    // because at(0) throws on an empty list.
    scene.characterState->animator->speed = scene.aiStates.at(0)->animator->speed = 0;
    PlaySound(GameSound::GruntLoop);
}

void ActionPunchingChampion(BrawnexManager& scene) {
    scene.characterState.As<CharacterInheritanceState>()->isCumulative = true;
    scene.characterState->animator->SetLayerWeight(GymLayer::Dumbbell, 1);
}

void ActionKickChampion() {
    ShowTapButton();
    Screens().UiCooldownBattle->Show(true);
}

}  // namespace

void UiStart::OnEnable() {
    const auto mode = Manager().CurrentMode();
    const bool isFight = mode == TypeMode::Boxing || mode == TypeMode::Slap || mode == TypeMode::Sumo ||
                         mode == TypeMode::Punching_Champion;
    // With three icons the count takes 3 seconds, or 3.5 in a race, whose first number stays half
    // a second longer.
    timeCooldown = Manager().isRunning ? RaceFirstNumberSeconds : NumberSeconds;
    ShowNumber(int(iconNumbers.size()) - 1);
    // Only a running mode that is not one of the fights leaves the background clear.
    bg->color = Black.WithAlpha(Manager().isRunning && !isFight ? 0 : DimAlpha);
    Screens().UiBooster->ActiveBuff();
}

void UiStart::ShowNumber(int index) {
    count = index;
    imgNumber->sprite = iconNumbers[count];
    imgNumber->Owner().SetLocalScale(1);
}

void UiStart::Update() {
    // Nothing is counted while the level loads, so the first number keeps its full time.
    if (Manager().IsLevelLoading) return;
    const bool isOver = Time::CountDownPast0(timeCooldown);
    // In a race, the first half second shows a full image, since 1.5 down to 1 second left is
    // clamped to 1.
    imgCooldown->fillAmount = Clamp01(timeCooldown);
    Object& number = imgNumber->Owner();
    number.SetLocalScale(MoveTowards(number.LocalScale(), Vec3(SmallestNumber), Time::Delta()));
    if (!isOver) return;

    timeCooldown = NumberSeconds;
    // Chosen before ShowNumber lowers the count: leaving index 2 and 1 plays Cooldown, and leaving
    // 0 plays Go and starts the match.
    PlaySound(count > 0 ? OtherSound::Cooldown : OtherSound::Go);
    count > 0 ? ShowNumber(count - 1) : ActionStart();
}

void UiStart::ActionStart() {
    Show(false);
    BrawnexManager& scene = *BrawnexManager::Current();
    switch (scene.characterState->gameActionId) {
    // Slap needs no setup of its own, but still has to reach IsInGame below.
    case GameActionId::Slap: break;
    case GameActionId::Boxing: ActionBoxing(scene); break;
    case GameActionId::Run: ActionRun(scene); break;
    case GameActionId::Sumo: ActionSumo(scene); break;
    case GameActionId::Punching_Champion: ActionPunchingChampion(scene); break;
    case GameActionId::Kick_Champion: ActionKickChampion(); break;
    // An action without a match closes the countdown but doesn't put the scene in game.
    default: return;
    }
    scene.IsInGame = true;
}
