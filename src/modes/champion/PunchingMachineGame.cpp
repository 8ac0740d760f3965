/*
 * Counts a score up on the machine's display, then ends the match as a win, whatever the score.
 * SetScore starts the count, and Update eases it toward the target with ticking sounds. Half a
 * second past the given duration Update hands over to EndGame, unless the match is already
 * decided.
 */
#include "modes/champion/PunchingMachineGame.h"

#include "characters/Surroundings.h"
#include "characters/model/PrefabsController.h"
#include "core/flow/LevelManager.h"
#include "engine/animation/Animator.h"
#include "modes/champion/UiPowerPunch.h"

using namespace Engine;

namespace {

constexpr float CountOverrun = 0.5f;
constexpr float EndDelay = 0.5f;
constexpr float TickSeconds = 0.15f;
constexpr float SwingSeconds = 0.1f;
constexpr float TurnSeconds = 0.5f;
constexpr float WinYaw = 60;
constexpr int LeadingZeroBelow = 100;

}  // namespace

void PunchingMachineGame::OnEnable() {
    txtScore->text = "0";
    score = 0;
    scoreTmp = 0;
}

void PunchingMachineGame::Punch() {
    objBox->SetLocalEuler({-90, 0, 0});
    Tweens::LocalRotate(objBox, {-180, 0, 0}, SwingSeconds);
}

void PunchingMachineGame::SetScore(int targetScore, float seconds) {
    duration = seconds;
    score = 0;
    isStart = true;
    target = std::min(float(targetScore), MaxScore);
    speed = 5;
}

void PunchingMachineGame::Update() {
    if (!isStart) return;
    // Each frame closes a share of the gap that is left, so the count slows down and normally
    // stops short: with a duration of 5, about 0.4% is missing after 5.5 seconds, or 20 of 5000.
    // The clamp keeps a long frame from overshooting.
    const float factor = Clamp01(speed * Time::Delta() / duration);
    score += (target - score) * factor;
    const int shown = SCORE();
    txtScore->text = (shown < LeadingZeroBelow ? "0" : "") + std::to_string(shown);
    time += Time::Delta();
    if (time > duration + CountOverrun) {
        isStart = false;
        if (LevelManager::Instance()->Result != LevelResult::NotDecided) return;
        StartRoutine(EndGame());
    }
    // The delay is tested last, so it runs down only while the number differs from the last tick's
    // and no other sound plays.
    if (shown != scoreTmp && !SoundManager::Instance()->IsPlayingOther() && Time::CountDownPast0(timeDelaySound)) {
        scoreTmp = shown;
        timeDelaySound = TickSeconds;
        PlaySound(GameSound::Gacha_Spin);
    }
}

Routine PunchingMachineGame::EndGame() {
    co_await Wait(EndDelay);
    BrawnexManager& scene = *BrawnexManager::Current();
    scene.UiPowerPunchCharacter->Show(false);
    LevelManager::Instance()->SetEndGame(LevelResult::Win);
    CharacterState& player = *scene.characterState;
    player.fsmGameAction.ChangeState(GameActionId::None);
    player.prefabsController->UseController(AnimSlot::Boxing);
    player.PlayVariant(HumanState::WIN_STATE, HumanState::WIN_TYPE, player.CountWin);
    Tweens::Rotate(scene.characterState, {0, WinYaw, 0}, TurnSeconds);
}
