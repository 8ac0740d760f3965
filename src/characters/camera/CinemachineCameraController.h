#pragma once

#include "engine/camera/VirtualCamera.h"

class SetCameraBattle;

enum class TypeCamInHouse { Walk_In_House, Talk_With_Girl, Piano };

/// Switches a level scene's shots at the moments of play. A scene sets only the cameras that its mode uses.
class CinemachineCameraController final : public Engine::Component {
public:
    using Shot = Engine::Ref<Engine::VirtualCamera>;

    Shot camIn;  ///< Follows the player round a hub.
    Shot camGymHand, camGymBoxing, camGymRun;
    Shot camPlayer, camFollowGym;  ///< The storyline's.
    Shot camPlayerBattle, camAiBattle, camEndBattle, camEndBattleAi;
    Shot camFollowRun, camCooldown2;
    Shot camMatching, camPumpHand, camPumpLeg, camRacing;
    Shot camFollow;  ///< Rides its dolly beside the walk to the balloon race.
    Engine::Ref<SetCameraBattle> camMainBalloon;
    Shot camFollowInHouse, camFollowPiano, camTalkWithGirls;

    static Engine::Ref<Engine::CameraBrain> BRAIN_CAMERA();

    void ChangeCameraMain();
    void ChangeCameraGymHand();
    void ChangeCameraGymBoxing();
    void ChangeCameraGymRuning();
    /// Turns to the player's side or his opponent's, and runs `action`, if any, `time` seconds later.
    void ChangeCameraBattle(bool isCamLeft, float time, Engine::Callback<> action = {});
    /// 1 when the player is the one left standing, 0 when his opponent is.
    void ChangeCameraSumo(int isCharacter);
    void ChangeCamPunchingChampion(int index);
    void ChangeCamFlying();
    void ChangeCamRagdoll(Engine::ObjectRef followRagdoll);
    void ChangeCameraFollow();
    /// 0 for a hand pump, 1 for a foot pump.
    void ChangeCamPump(int typePump);
    void ChangeCamInHouse(TypeCamInHouse type);
    void ChangeCamRunCooldown();

private:
    void OnDestroy() override;
    Engine::Routine RaceStart();
};

/// The pivot that carries the balloon battle's camera to its target.
class SetCameraBattle final : public Engine::Component {
public:
    Engine::ObjectRef obj;
    Engine::ObjectRef Target;
    bool isUpdate = false;  ///< Travels instead of jumping.
    float speedRotate = 60;

    void SetMoveCamera() { isUpdate = true; }
    void Revive();

private:
    void LateUpdate() override;
};
