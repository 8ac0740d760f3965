/*
 * Moves the player through the hubs and turns the zones he touches into machines, conversations or
 * matchmaking. OnInteract marks him busy and sets his state to None; OnExitNpc returns him to
 * Lobby and starts a cooldown that UpdateHubTimers runs down. The tutorial flags decide which
 * zones answer and when the guide points to the gym.
 */
#include "characters/Surroundings.h"
#include "core/effects/MMapGuide.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Joystick.h"
#include "meta/lobby/CheckUnlock.h"
#include "modes/match/NpcGame.h"

using namespace Engine;

namespace {

constexpr float TurnSmoothSeconds = 0.1f;
constexpr float TalkCooldownSeconds = 2;
constexpr float GymReminderSeconds = 30;

struct MachineZone {
    std::string_view tag;
    GameActionId machine;
};
constexpr MachineZone MachineZones[] = {
    {"GymDumbbell", GameActionId::Gym_Dumbbell},
    {"GymBarbell", GameActionId::Gym_Barbell},
    {"GymTreadmill", GameActionId::Gym_Treadmill},
};

struct HostZone {
    std::string_view tag;
    // A pointer to the flag rather than its value, so the table stays constant while
    // OnTriggerEnter reads the current unlock state at each touch.
    bool CheckUnlock::*isUnlocked;  ///< Null for one that is always open.
};
constexpr HostZone HostZones[] = {
    {"NpcBoxing", &CheckUnlock::IsUnlockBoxing},
    {"NpcSumo", &CheckUnlock::IsUnlockSumo},
    {"NpcQuest", nullptr},
    {"NpcBoxingGame", &CheckUnlock::IsUnlockPunchingChampion},
    {"NpcPunchingRagdoll", &CheckUnlock::IsUnlockKickChampion},
};

void EnterMatchmaking(bool isRunning) {
    // Set before the load, so the flag is in place when matchmaking starts.
    Manager().isRunning = isRunning;
    Manager().LoadLevelMatching();
}

}  // namespace

void CharacterState::Movement() {
    if (isOpenZone || !isMove) return;
    // The hubs' camera looks along -z, and the matchmaking room's along +z.
    const bool isMatching = fsmGameAction.ID_STATE() == GameActionId::Balloon_Matching;
    const Vec2 stick = Joystick::Axis(MOVE) * (isMatching ? 1.0f : -1.0f);
    const Vec3 moveDir = Normalized({stick.x, 0, stick.y});
    // The exact comparison counts on Normalized giving a zero vector for a centred stick.
    const bool isWalking = moveDir != Vec3(0);
    // Set before the early return, so that letting go of the stick ends the run animation.
    animator->SetBool(RUN_STATE, isWalking);
    if (!isWalking) return;

    Owner().SetYaw(SmoothDampAngle(Owner().Yaw(), Heading(moveDir), turnSmooth, TurnSmoothSeconds, Time::Delta()));
    Get<CharacterController>()->SimpleMove(moveDir * speedMove);
    Hints().ShowTut(TutorialController::HintMove, false);
    if (!isTutMoveToGym && !isMatching) PointToGym();
}

void CharacterState::StartHubTutorial() {
    Hints().ShowTut(TutorialController::HintMove, true);
    isTutMoveToGym = IsStepDone(TutorialStep::ReachedGym);
    // Points the way only in the stretch between the first tap and the arrival at the gym.
    if (!isTutMoveToGym && IsStepDone(TutorialStep::FirstTap)) PointToGym();
    timeTutMoveToGym = GymReminderSeconds;
    Manager().mBattle->posCharacter = this;
}

void CharacterState::PointToGym() {
    Manager().mMapGuide->posCharacter = this;
    Hints().ShowTut(TutorialController::HintMoveToGym, true);
}

void CharacterState::UpdateHubTimers() {
    if (isCooldownInteractGirl && Time::CountDownPast0(timeCooldownInteract)) isCooldownInteractGirl = false;

    const bool isIdling = fsmGameAction.ID_STATE() == GameActionId::Lobby && !IsUiShowInteract;
    // The countdown stands last, so it runs only while every other condition lets it. An
    // interruption pauses it: after 20 of the 30 seconds in the lobby state and then a talk, 10
    // are still left.
    if (!isIdling || isNavigation || !isTutMoveToGym || Hints().isTutBattle || !Time::CountDownPast0(timeTutMoveToGym))
        return;
    isNavigation = true;
    Manager().SetMoveToGym(true);
    timeTutMoveToGym = GymReminderSeconds;
}

void CharacterState::OnTriggerEnter(Collider& other) {
    if (!brawnex) return;
    const CheckUnlock& unlocks = *Manager().CheckUnlock;
    // Kept out of HostZones because it also asks for a finished tutorial and must be reached
    // before the isTutBattle return below.
    if (other.HasTag("NpcSlap") && unlocks.IsUnlockSlap && brawnex->IsTutDone && !isInteract) OnInteract(other);
    // While he is being led to his first match, every other zone is shut.
    if (Hints().isTutBattle) return;

    // Until the gym step is done, the dumbbell is the one machine that opens.
    for (const auto& [tag, machine] : MachineZones)
        if (other.HasTag(tag) && !isOpenZone && (isTutMoveToGym || machine == GameActionId::Gym_Dumbbell))
            EnterMachine(machine);
    // The null test comes first, so an entry without a flag is never dereferenced. OnInteract sets
    // isInteract, which keeps a second host from starting on top of the first.
    for (const auto& [tag, isUnlocked] : HostZones)
        if (other.HasTag(tag) && !isInteract && (!isUnlocked || unlocks.*isUnlocked)) OnInteract(other);
    if (other.HasTag("NpcGirl") && CanTalkToGirl()) OnInteract(other);
    if (other.HasTag("Runing") && unlocks.IsUnlockRunning) EnterMatchmaking(true);
    if (other.HasTag("Balloon") && unlocks.IsUnlockBalloonRace) EnterMatchmaking(false);
}

void CharacterState::OnTriggerExit(Collider& other) {
    // During a conversation isInteract makes the check fail, so leaving the trigger then does not
    // call the exit.
    if (other.HasTag("NpcGirl") && CanTalkToGirl()) other.Owner().GetInParents<NpcGame>()->OnExitNpc();
}

bool CharacterState::CanTalkToGirl() const {
    const GameActionId doing = fsmGameAction.ID_STATE();
    return !Hints().isTutBattle && isTutMoveToGym && !isInteract && !isCooldownInteractGirl && !IsUiShowInteract &&
           doing != GameActionId::None && doing != GameActionId::Gym;
}

void CharacterState::OnInteract(Collider& other) {
    isInteract = true;
    fsmGameAction.ChangeState(GameActionId::None);
    other.Owner().GetInParents<NpcGame>()->OnInteract();
}

void CharacterState::OnExitNpc() {
    fsmGameAction.ChangeState(GameActionId::Lobby);
    isInteract = false;
    // Starts without asking which host he left. CanTalkToGirl respects the pause; the host table
    // does not look at it.
    isCooldownInteractGirl = true;
    timeCooldownInteract = TalkCooldownSeconds;
}
