#pragma once

#include "engine/animation/AnimatorController.h"

/// The animator controllers of people.
namespace Clips {

/// The hubs and the gym.
///  - Layer 0: "Idle" by "IdleType", "Walk", "Run" at "SpeedRun", "Win" and "Lose". While the bool "Treadmill"
///    is set too, "Run" is the treadmill's run, which raises "GymHandClick"; while "Sprint" is, it is the race's
///    sprint, by "IdleType".
///  - Layer 1: the barbell, by "TypeLifting". Layer 2: dumbbells, by "TypeDumbbell". Both go at "SpeedGym".
Engine::ControllerRef HubController();
/// The park: walks as in the hubs. While "Loaded" he holds a weight, and "Lifting" presses it at "SpeedLifting";
/// "LiftingType" 1 does both with two hands.
Engine::ControllerRef LiftingController();
/// The balloon match.
///  - Layer 0: as in the hubs, but "Lose" lasts only while its bool is set.
///  - Layer 1: the hand pump. Layer 2: the foot pump. The triggers "PumpDown" and "PumpUp" lead to the states of
///    those names, which go at "SpeedPump"; the first raises "ScalePump".
///  - Layer 3: the right arm holds a balloon up.
Engine::ControllerRef PumpController();
/// A wrestler of the hub's pair: crouched, "Push" while its bool is set, "Win" likewise, thrown down by "Fail"
/// until "StandUp".
Engine::ControllerRef SumoPairController();
/// A spectator, by "CheerType".
Engine::ControllerRef CheerController();
/// The player on a date: "Walk" and "Sit", and on higher layers "Piano", "Bye", "Kiss" and "Hug". The float "Stoop",
/// from 0 to 1, takes the last two down to her height.
Engine::ControllerRef HouseController();
/// His date, who answers the same triggers.
Engine::ControllerRef DateController();

/// The punching champion's finish. Layer 1: "Charge", blended by "Power_Punch", until the trigger "Punch" throws
/// the last punch, which raises "ResetTimeScale" and "Punch" as it lands.
Engine::ControllerRef PunchingChampionController();
/// The kick champion.
///  - Layer 0: a guard, "Run" at "SpeedRun", then the trigger "FlyingKick"; "Win" and "Lose".
///  - Layer 1, weighing 1: the trigger "Train" kicks the bag at "SpeedGym", by "TrainType", and "KickRotate" spins
///    into a round kick; each raises "GymHandClick" and "PunchingBag" as it lands.
Engine::ControllerRef KickChampionController();

/// Plays one clip and nothing else.
Engine::ControllerRef ControllerOf(const Engine::ClipRef& clip);

/// A model's `animModes`.
std::vector<Engine::ControllerRef> ModeControllers();

/// Adds the states "Idle" (first, by "IdleType"), "Walk" and "Run".
void AddLocomotion(Engine::AnimLayer& layer);
/// Adds "Win" by "WinType" and "Lose" by "LoseType", entered from any state by a trigger or a bool.
void AddResults(Engine::AnimLayer& layer);

}  // namespace Clips
