/*
 * Sets up the player and the rivals for the punching and kick championships and carries the
 * player's training. The Init methods prepare model, animation and gear once and then raise
 * isInit. SetClick adds experience and calls LevelChampionUpgrade when the limit is reached, which
 * changes the model and has ReEquip restore what goes with it. TrainDone ends the training by
 * switching gear, camera and animation to the mode in play. The punching rivals draw their levels
 * around the player's.
 */
#include "modes/champion/CharacterInheritanceState.h"

#include "characters/BuffController.h"
#include "characters/Surroundings.h"
#include "characters/camera/CinemachineCameraController.h"
#include "characters/model/PrefabsController.h"
#include "characters/model/RagdollScripts.h"
#include "core/base/VarnelExtensions.h"
#include "core/data/GymData.h"
#include "core/effects/Vibra.h"
#include "engine/animation/Animator.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"
#include "meta/lobby/UiMainLobby.h"
#include "modes/champion/PunchingBag.h"
#include "modes/champion/PunchingMachineGame.h"
#include "modes/champion/UiBarSpeed.h"
#include "modes/champion/UiPowerPunch.h"
#include "modes/match/UiCooldownBattle.h"
#include "services/analytics/Analytics.h"

using namespace Engine;

namespace {

constexpr int TapBuzzMs = 30;
constexpr float TopTrainingSeconds = 3;
constexpr float KickSettleSeconds = 1;
constexpr float HalfChance = 0.5f;
constexpr int RivalLevelSpread = 10;
constexpr int RivalLevelMax = 99;
constexpr float RivalLevelScale = 300;
constexpr int PunchingCamera = 1;

// Wraps a member function of the screens as a plain function that a GameAction can hold; the human
// is not needed.
template <auto Operation> void Arranges(HumanState& /*human*/) { (Screens().*Operation)(); }

void TrainAtMachine(HumanState& human) {
    // The cast holds only if the action is given to a CharacterInheritanceState, as
    // InitPunchingChampion does.
    auto& player = static_cast<CharacterInheritanceState&>(human);
    if (player.isCumulative) player.UpdateGymClick();
}

UiPowerPunch& Hud(const HumanState& human) { return *human.brawnex->UiPowerPunchCharacter; }

}  // namespace

const GameAction CharacterBoxingGameState{GameActionId::Punching_Champion,
                                          Arranges<&UiController::OnEnterPunchingChampion>,
                                          Arranges<&UiController::OnExitPunchingChampion>, TrainAtMachine};
const GameAction AiBoxingGameState{
    .id = GameActionId::Punching_Champion,
    .OnUpdate = [](HumanState& human) { static_cast<AiInheritanceState&>(human).UpdateBoxingGame(); },
};
// Only the id is set, so this action gives the kick rival nothing to do on update.
const GameAction AiPunchingRagdollState{.id = GameActionId::Kick_Champion};

// The player.

void CharacterInheritanceState::Start() {
    HumanState::Start();
    IsInheritance = true;
}

void CharacterInheritanceState::InitPunchingChampion() {
    if (isInit) return;
    BeginSetUp();
    BeginAction(CharacterBoxingGameState);
    isCharacter = true;
    SetInfoHuman();
    CreateModelLevel();
    // The rank becomes the experience that SetClick adds for one tap.
    countLv = TrainingRank();
    Hud(*this).Show(true);
    animator->SetFloat(IDLE_TYPE, 0);
    InitItemGym(_indexItemDumbbell, true);
    TakeDumbbellSpeed();
    if (Random::Value() < HalfChance) animator->SetLayerWeight(GymLayer::FreeArms, 1);
    BeginChampion(CharacterBoxingGameState);
    Analytics::LogEventByName("OnEnter_Punching_Champion");
    VarnelAdManager::ShowBannerCollab();
}

void CharacterInheritanceState::InitKickChampion() {
    if (isInit) return;
    BeginSetUp();
    BeginAction(CharacterPunchingRagdollState);
    SetInfoHuman();
    CreateModelLevel();
    SetOpponent();
    CountBlendBoxing = Manager().DataMotion->COUNT_BOXING;
    countLv = TrainingRank();
    prefabsController->UseController(AnimSlot::KickChampion);
    // Set after the controller is changed, because the layer index refers to the controller in
    // use.
    animator->SetLayerWeight(1, 1);
    Hud(*this).Show(true);
    BeginChampion(CharacterPunchingRagdollState);
    Analytics::LogEventByName("OnEnter_Kick_Champion");
    VarnelAdManager::ShowBannerCollab();
}

// Last step of both Init methods. It resets the training counters, takes the first experience
// limit from the HUD and raises isInit, which turns any further Init call into a no-op. An
// indexLevelModel of -1 means that no special model has been chosen yet.
void CharacterInheritanceState::BeginChampion(const GameAction& /*action*/) {
    _name = PlayerDataManager::GetDataNameYou();
    indexLevelModel = -1;
    CountWin = Manager().DataMotion->COUNT_WIN;
    expLevelMax = Hud(*this).expMax.at(0);
    isInit = true;
}

void CharacterInheritanceState::TakeDumbbellSpeed() {
    const auto& dumbbells = Manager().DataItem->dataPunchingBags;
    // An index past the end of the table leaves the current speed unchanged.
    if (_indexItemDumbbell < std::ssize(dumbbells)) _speedGym = dumbbells.at(_indexItemDumbbell).speed;
}

void CharacterInheritanceState::OnClick() {
    CharacterState::OnClick();
    if (gameActionId == GameActionId::Kick_Champion) ClickPunching();
    Vibra::Vibrate(TapBuzzMs);
    // Made last, so the star shows the experience as it stands once the base class has handled the
    // tap.
    Hud(*this).CreateStar(std::to_string(expLevel));
}

void CharacterInheritanceState::SetClick() {
    UiPowerPunch& hud = Hud(*this);
    hud.SetValue(countLv);
    // With a limit of 100, 95 points and a countLv of 10, a tap gives 105, and the level-up
    // carries 5 over; with the double buff it gives 115 and carries 15.
    expLevel += countLv * (BuffController->IsX2Exp ? 2 : 1);
    // At the top level experience still grows, but the bar stays as it is and no further upgrade
    // is started.
    if (hud.isMaxLevel) return;
    hud.SetExp(expLevel, expLevelMax);
    // One tap raises at most one level; a surplus beyond the next limit waits for the next tap.
    if (expLevel >= expLevelMax)
        LevelChampionUpgrade(gameActionId == GameActionId::Punching_Champion ? AnimSlot::Hub : AnimSlot::KickChampion);
}

// With 6 special models and levelTrain starting at 0, the first four calls take models 0 to 3 in
// order, and the fifth picks 4 or 5 at random and closes the climb.
void CharacterInheritanceState::LevelChampionUpgrade(int id) {
    const auto& specials = Manager().DataHuman->prefabsSpecials;
    const int count = int(specials.size());
    UiPowerPunch& hud = Hud(*this);
    const int level = ++levelTrain;
    if (level < count - 1) {
        ChangeFace(nullptr);
        CreateModel(specials.at(level - 1), id);
        // The old limit has to be subtracted before the next one replaces it, or the carried
        // surplus would be wrong.
        expLevel -= expLevelMax;
        expLevelMax = hud.expMax.at(level);
        indexLevelModel = level - 1;
        hud.SetExp(expLevel, expLevelMax);
        hud.txtLv->text = std::to_string(level + 1);
        Manager().PlayFxFireworks();
        PlaySound(OtherSound::LevelUp);
        ReEquip();
        return;
    }
    // Done once, since isMaxLevel is set below; it also sets the countdown to three seconds.
    if (!isMaxLevel) {
        indexLevelModel = Random::Range(count - 2, count);
        CreateModel(specials.at(indexLevelModel), id);
        hud.SetExp(expLevel, expLevelMax);
        hud.txtLv->text = std::to_string(count - 1);
        Screens().UiCooldownBattle->TIMER = TopTrainingSeconds;
        ReEquip();
        if (prefabsController->fxGoku) prefabsController->fxGoku->Play();
    }
    // The HUD's flag is the one SetClick tests, so both are set together.
    isMaxLevel = hud.isMaxLevel = true;
}

// Puts back the layer weights, the gym item and the speed after a change of model.
void CharacterInheritanceState::ReEquip() {
    if (gameActionId == GameActionId::Punching_Champion) {
        animator->SetLayerWeight(GymLayer::Dumbbell, 1);
        animator->SetLayerWeight(GymLayer::Barbell, 0);
        InitItemGym(_indexItemDumbbell, false);
        TakeDumbbellSpeed();
        ChangeSpeedGym(_speedGym);
    } else {
        animator->SetLayerWeight(1, 1);
    }
    // Comes last so that the buff's speed overrides the one taken from the dumbbell.
    if (BuffController->IsX2SPEED) ChangeSpeedGym(2);
}

void CharacterInheritanceState::TrainDone() {
    // Decided by the mode of the scene, not by gameActionId. Any other mode returns at once,
    // without hiding the lobby screen or setting a high score.
    switch (brawnex->TypeMode) {
    case TypeMode::Punching_Champion:
        Screens().UiBarSpeed->SetPowerUp();
        // Stops TrainAtMachine from passing further updates to the gym.
        isCumulative = false;
        prefabsController->UseController(AnimSlot::PunchingChampion);
        animator->SetLayerWeight(1, 1);
        brawnex->camDollyTrack->ChangeCamPunchingChampion(PunchingCamera);
        brawnex->PunchingMachineCharacter->SetActive(true);
        prefabsController->ShowGloves();
        DropWeights();
        break;
    case TypeMode::Kick_Champion:
        // The loading screen covers the change of camera and controller; DelayTrain takes it away
        // a second later and only then brings up the speed bar.
        Screens().OpenLoading(true);
        brawnex->camDollyTrack->ChangeCamFlying();
        brawnex->PunchingBag->SetActive(false);
        prefabsController->UseController(AnimSlot::KickChampion);
        StartRoutine(DelayTrain());
        DropWeights();
        break;
    default: return;
    }
    Screens().UiMainLobby->Show(false);
    Hud(*this).SetHighScore();
}

Routine CharacterInheritanceState::DelayTrain() {
    animator->SetLayerWeight(1, 0);
    co_await Wait(KickSettleSeconds);
    Screens().OpenLoading(false);
    Screens().UiBarSpeed->SetPowerUp();
}

// The rivals.

void AiInheritanceState::InitPunchingChampion() {
    if (isInit) return;
    BeginSetUp();
    BeginAction(AiBoxingGameState);
    CreateModelLevel();
    timeCumulative = TIME_CUMULATIVE;
    // The player's levels must already be in place, as the rival's are drawn from them.
    const HumanState& player = *brawnex->characterState;
    for (auto [mine, theirs] : {std::pair{&_levelBarbell, player._levelBarbell},
                                {&_levelDumbbell, player._levelDumbbell},
                                {&_levelTreadmill, player._levelTreadmill}}) {
        // For a player at 95 the draw starts at 85 and results above 99 are held to 99. For a
        // player at 4 it starts at -6, and a negative draw becomes 1.
        const int drawn = Random::Range(theirs - RivalLevelSpread, theirs + RivalLevelSpread);
        *mine = drawn < 0 ? 1 : std::min(drawn, RivalLevelMax);
    }
    // The cast comes before the division to keep the fraction: a rank of 150 gives 0.5.
    countLv = float(TrainingRank()) / RivalLevelScale;
    InitItemGym(VarnelExtensions::RandomIndex(Manager().DataItem->dataPunchingBags), true);
    animator->SetFloat(IDLE_TYPE, 0);
    if (Random::Value() < HalfChance) animator->SetLayerWeight(GymLayer::FreeArms, 1);
    isInit = true;
}

void AiInheritanceState::InitKickChampion() {
    if (isInit) return;
    BeginSetUp();
    BeginAction(AiPunchingRagdollState);
    CreateModelLevel();
    // Tags the whole ragdoll, since a collision reports the single part that was hit.
    ragdollScripts->Owner().Visit([](Object& part) { part.tag = "Human"; });
    isInit = true;
}

void AiInheritanceState::OnUpdate() {
    fsmGameAction.OnUpdate();
    UpdateChangeFace();
}

void AiInheritanceState::UpdateBoxingGame() {
    constexpr float Quickest = 0.1f, Slowest = 0.5f, SlowestWithBuff = 0.3f;
    // The order of the tests matters: while isCumulative is false the countdown is not called, so
    // the time left stands still.
    if (!isCumulative || !Time::CountDownPast0(timeAutoClick)) return;
    // The next pause is drawn anew, from 0.1 to 0.5 seconds, or up to 0.3 with the speed buff.
    timeAutoClick = Random::Range(Quickest, BuffController->IsX2SPEED ? SlowestWithBuff : Slowest);
}
