#pragma once

#include "core/data/Types.h"
#include "engine/scene/Component.h"
#include "openmap/balloon/Staging.h"

namespace Engine {
class ParticleSystem;
}
class AiState;
class Balloon;
class CharacterRacing;
class CameraShake;
class CharacterState;
class CinemachineCameraController;
class CreateWall;
class HumanState;
class PointArea;
class PointController;
class PunchingBag;
class PunchingMachineGame;
class UiPowerPunch;

/// The stage manager of a level scene: it knows the scene's mode and cast, sets them up, and drives them.
class BrawnexManager : public Engine::Component {
public:
    /// Of the loaded level scene; empty where there is none.
    static Engine::Ref<BrawnexManager> Current();

    // Every scene (BrawnexManager.cpp).
    ::TypeMode TypeMode = ::TypeMode::Lobby;
    Engine::Ref<CinemachineCameraController> camDollyTrack;
    Engine::Ref<CharacterState> characterState;
    std::vector<Engine::Ref<AiState>> aiStates;  ///< The first is the match's opponent.
    std::vector<Engine::Ref<AiState>> aiCheers;
    bool IsInGame = false;  ///< The humans are driven only while it is set.

    /// Runs each time the game enters its lobby state: when the scene loads, and after every gym visit.
    virtual void OnEnter();
    void OnUpdate();
    /// The player, then aiStates.
    std::vector<Engine::Ref<HumanState>> Cast() const;

    // The hubs (hub/BrawnexHub.cpp).
    bool IsTutDone = false;
    std::vector<Engine::Ref<AiState>> aiWalks;
    std::vector<Engine::Ref<AiState>> aiGyms;
    Engine::Ref<PointController> pointController;  ///< Where the walkers go.
    Engine::Ref<AiState> aiBoxing, aiBoxing1;      ///< The two demonstration fights.
    Engine::Ref<AiState> aiSlap, aiSlap1;
    /// Where one trains, and where one stands afterwards, at the dumbbells, the barbell and the treadmill.
    Engine::ObjectRef posGymHand, posGymBoxing, posGymLeg;
    Engine::ObjectRef posOutGymHand, posOutGymBoxing, posOutGymLeg;

    // The running race (contests/BrawnexRace.cpp).
    std::vector<Engine::ObjectRef> posRuns;
    std::vector<int> idPosRuns;  ///< The indexes of posRuns, in any order.
    std::vector<Engine::ObjectRef> posEnds;
    Engine::ObjectRef objStart;
    Engine::ObjectRef objEnd;
    float SP_RUN = 0;  ///< Scales every runner's base speed.

    /// Lets the runners go in three seconds.
    void StartRun();

    // Sumo (contests/BrawnexSumo.cpp).
    Engine::ObjectRef posStartSumoCharacter, posStartSumoAi;
    Engine::ObjectRef posEndSumoCharacter, posEndSumoAi;
    Engine::ObjectRef posCenter;
    Engine::ObjectRef CheckPushSumo;
    float distanceCharacterSumo = 0;  ///< 0 with the player at his edge of the ring, 1 at his opponent's.

    /// Takes both wrestlers from their stance into the push.
    void ChangeLayerPush();

    // The champions.
    Engine::Ref<::PunchingBag> PunchingBag;
    Engine::Ref<CreateWall> createWall;
    Engine::Ref<PunchingMachineGame> PunchingMachineCharacter;
    Engine::Ref<UiPowerPunch> UiPowerPunchCharacter;
    Engine::Ref<::CameraShake> CameraShake;

    // The balloon match (balloon/BrawnexBalloon.cpp).
    Engine::Ref<PointArea> PointAreaBalloon;  ///< The floor of the matchmaking room.
    Engine::Template objBalloon;              ///< Decorates it.
    std::vector<Engine::TextureRef> textureBalloons;
    Engine::ObjectRef objEndGame;  ///< Not shown when matchmaking leads to the running race.
    /// By slot: where one pumps, where one then walks to, and the way of the camera that follows.
    std::vector<Engine::ObjectRef> posPumps;
    std::vector<PosRacing> posRacings;
    std::vector<Engine::Curve> path;
    Engine::ObjectRef peopleBattle, peopleRacing;  ///< The pumpers, and the racers who take their place.
    Engine::Ref<::Balloon> characterBalloon;
    std::vector<Engine::Ref<::Balloon>> aiBalloons;
    Engine::Ref<CharacterRacing> characterRacing;
    std::vector<Engine::Ref<CharacterRacing>> aiRacings;
    std::vector<Engine::Template> ragdollScripts;  ///< The racers' bodies, by growth stage.
    Engine::Ref<class MapMove> MapMove;
    Engine::Ref<Engine::ParticleSystem> fxWind;
    bool isPump = false;                 ///< From the end of matchmaking until the race.
    bool isUpdate = false;               ///< Everybody is walking to the start of the race.
    bool isBalloonNotExplosion = false;  ///< The player has been revived.

    // The steps of a match, in order.
    void Balloon();
    void InitBalloonPump();
    void StartMove();
    void UpdateDollytrack();
    void Racing();
    void StartRacing();

    /// Somewhere in the matchmaking room.
    Engine::Vec3 PointOther() const;
    /// Gives the player another balloon for the one that he burst.
    void Revive();

    /// Moves the scene's light to a marker's pose.
    static void MoveLightTo(Engine::ObjectRef marker);

private:
    /// Runs one set-up on the player and then on each of aiStates.
    void SetUpCast(void (HumanState::*setUp)());
    void SetUpChampion(void (HumanState::*setUp)(), Engine::ObjectRef light);

    void Lobby();
    void Island();
    void SetUpHub(bool isIsland);
    void SetUpDemoFights();
    void UpdateDemoFights();

    void SetUpRun();
    void CreatePosRun();

    void StartSumo();
    void UpdateSumoBalance();
    void CreateBalloon();
    void ClearBalloon();
    void CreatePosPump();
    Engine::Routine DelayMove();
    void StartMoveRacing();

    bool isInit = false;
    float timeCombo = 0;
    float timeSlap = 0;
    bool isAiSlap = false;
    Engine::RoutineHandle IERun;
    float distancePushSumo = 1;
    std::vector<Engine::ObjectRef> objBalloons;
    int indexPath = 0;  ///< The player's slot.
    Staging::Dolly dolly;
};
