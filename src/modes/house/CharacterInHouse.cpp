/*
 * Plays the player's side of the date. Init prepares the body and hides the hub's screens, then he
 * walks in and the chat opens. Each choice leads to a gesture and starts a delayed GoToHome, which
 * changes the map. Timing is split between tween callbacks, which chain the moves, and routines,
 * which wait out the gestures.
 */
#include "modes/house/CharacterInHouse.h"

#include "characters/Surroundings.h"
#include "characters/camera/CinemachineCameraController.h"
#include "characters/gym/UiInfoHuman.h"
#include "engine/render/ParticleSystem.h"
#include "meta/lobby/UiMainLobby.h"
#include "modes/house/AiGirlInHouse.h"
#include "modes/house/DateMoves.h"
#include "modes/house/RoomManager.h"
#include "modes/house/UiChatGirl.h"
#include "services/ads/VarnelAdManager.h"
#include "services/analytics/Analytics.h"

using namespace Engine;
using namespace DateMoves;

namespace {

constexpr float TurnSeconds = 1;
constexpr float ChatOpensAfter = 3.5f;
constexpr float HeartsAfter = 1;

constexpr float PianoCameraSeconds = 1.2f;
constexpr float PianoWalkSeconds = 2.5f;
constexpr float PianoYaw = -90;
constexpr float PianoTurnSeconds = 0.5f;
constexpr float PianoCueSeconds = 1;

// From the start of each gesture to the return home.
constexpr float PianoSeconds = 13;
constexpr float EmbraceSeconds = 6;
constexpr float ByeSeconds = 5;

}  // namespace

void CharacterInHouse::Init() {
    brawnex = BrawnexManager::Current();
    // The later moves reach the cameras, effects and girl through this reference, so Init has to
    // run before them.
    room = brawnex.As<RoomManager>();
    const auto record = PlayerDataManager::GetDataInfo();
    // Without a record he still comes in as a beginner: with a body, and without the hub's screens over the date.
    _level = record ? std::max(record->_level, 0) : 0;
    CreateModelLevel();
    Screens().UiMainLobby->Show(false);
    // Closing the offer brought the hub's controls back.
    Screens().UiInfoHuman->Show(false);
    Screens().ShowJoystick(false);
    Hints().ShowTut(TutorialController::HintMove, false);
    Manager().SetMoveToGym(false);
    Analytics::LogEventByName("OnEnter_In_House");
    VarnelAdManager::ShowBannerCollab();
}

void CharacterInHouse::OnMoveToTalking() {
    Walk(*this, posTalking, WalkInSeconds);
    Tweens::Rotate(this, EulerAngles(posTalking->Rotation()), TurnSeconds);
    // This tween moves the camera's target and also serves as the timer for the chat, which opens
    // at 3.5 seconds, half a second after his 3 second walk ends.
    Tweens::Move(posFollow, posTalkingTarget->Position(), ChatOpensAfter).OnComplete(this, [this] {
        Screens().UiChatGirl->Show(true);
        room->camDollyTrack->ChangeCamInHouse(TypeCamInHouse::Talk_With_Girl);
    });
}

void CharacterInHouse::OnMoveToPiano() {
    Screens().UiChatGirl->Show(false);
    room->camDollyTrack->ChangeCamInHouse(TypeCamInHouse::Piano);
    Tweens::Move(objPianoFollow, posPianoTarget->Position(), PianoCameraSeconds);
    Tweens::Rotate(this, EulerAngles(posPiano->Rotation()), TurnSeconds);
    // The walk of 2.5 seconds and the turn of 0.5 add up to the girl's own 3 second walk, so she
    // arrives as he sits down. Change these times together.
    Walk(*this, posPiano, PianoWalkSeconds, [this] {
        Tweens::Rotate(this, {0, PianoYaw, 0}, PianoTurnSeconds).OnComplete(this, &CharacterInHouse::SitDown);
    });
}

void CharacterInHouse::SitDown() {
    animator->SetBool(SIT, true);
    StartRoutine(PianoPlaying());
    // The 13 seconds count from sitting down, not from the choice.
    RestartRoutine(IEGoToHome, GoToHome(PianoSeconds));
}

// Both gestures start after 1 second, the music and its effect after 2, which leaves about 11
// seconds of playing before the return home.
Routine CharacterInHouse::PianoPlaying() {
    co_await Wait(PianoCueSeconds);
    Gesture(*this, PianoLayer, PIANO);
    // Her own OnMoveToPiano only walks her there, so her playing is triggered from here to keep
    // the two in step.
    room->aiGirl->animator->SetTrigger(PIANO);
    co_await Wait(PianoCueSeconds);
    PlaySound(OtherSound::Piano);
    room->fxPiano->Play();
}

void CharacterInHouse::OnKiss() {
    // The sound is passed as a callback so that it comes with the hearts and not with the click.
    Embrace(posKiss, KISS, {this, [] { PlaySound(OtherSound::Kiss); }});
}

void CharacterInHouse::OnHug() { Embrace(posHug, HUG, {}); }

void CharacterInHouse::Embrace(ObjectRef spot, const char* trigger, Callback<> withHearts) {
    Screens().UiChatGirl->Show(false);
    // The captures are copies, because this runs a second later, when Embrace has already
    // returned.
    Walk(*this, spot, StepCloserSeconds, [this, trigger, withHearts] {
        Gesture(*this, BoyEmbraceLayer, trigger);
        // Counted from his arrival, so the date ends about 7 seconds after the choice. The hearts
        // come 1 second into the gesture.
        RestartRoutine(IEGoToHome, GoToHome(EmbraceSeconds));
        StartRoutine(DelayFx(HeartsAfter, withHearts));
    });
}

void CharacterInHouse::OnBye() {
    // The chat is left open here; the button's handler closes it.
    Gesture(*this, ByeLayer, BYE);
    RestartRoutine(IEGoToHome, GoToHome(ByeSeconds));
}

Routine CharacterInHouse::DelayFx(float time, Callback<> action) {
    co_await Wait(time);
    room->fxKiss->Play();
    action();
}

// OnDisable stops this wait through its handle, so a map change still pending does not fire once
// he is disabled.
Routine CharacterInHouse::GoToHome(float time) {
    co_await Wait(time);
    SoundManager::Instance()->StopFxSound();
    Manager().ApplyChangeMap();
}
