#pragma once

#include "core/data/Types.h"
#include "engine/scene/Component.h"
#include "openmap/TypeMap.h"
#include "openmap/balloon/Staging.h"

namespace Engine {
class ParticleSystem;
}
class AiPlayer;
class Human;
class SetCameraBattle;
class CharacterMove;
class MobManager;
class Player;
class PlayerController;
enum class TypePopup;

/// The stage manager of the park, the plaza and the balloon match: it holds their cast, arranges the HUD for each
/// and paces the timed offers. In the park and the plaza the level manager drives it.
class BalloonRacingController final : public Engine::Component {
    template <class T> using Ref = Engine::Ref<T>;

public:
    /// Of the loaded level scene; empty where there is none.
    static Ref<BalloonRacingController> Current();
    /// Loads the matchmaking for a balloon match.
    static void LeaveForMatch();

    // The park and the plaza (BalloonRacingController.cpp).
    TypeMap typeMap = TypeMap::MapAll;  ///< In the park, `Lifting` while the player is in the zone.
    bool isInGame = false;
    bool isBattle = false;  ///< A battle has begun, and Init leaves the map as it is.
    bool isPump = false;
    bool isBalloonNotExplosion = false;
    Ref<MobManager> mobManager;
    Ref<PlayerController> playerController;  ///< The park's avatar, who is also `player`.
    Ref<CharacterMove> characterMove;        ///< The plaza's.
    Ref<Player> player, playerBattle;
    std::vector<Ref<AiPlayer>> aiPlayers;        ///< Lifters.
    std::vector<Ref<AiPlayer>> aiPlayerBattles;  ///< Pumpers.
    std::vector<Engine::ObjectRef> objZones;     ///< The gym's, then the pump's.
    std::vector<PosRacing> posRacing;

    void Init();
    void InitMap();
    void InitMapAll();
    void InitMapLobby();
    void InitMapLifting();
    /// Back to walking about the park.
    void ExitMapLifting();
    void OnUpdate();
    /// Puts the equipped pet and wings on whichever avatar the scene has.
    void DressAvatar();
    void DressAvatar(TypeEquipment kind);

    // The timed offers (lifting/OfferCadence.cpp). An icon stands in the HUD from its offer until its buff has ended.
    bool isShowPopup = false;
    bool isShow_Icon_Double_Hand = false, isShow_Icon_Auto_Click = false, isShow_Icon_X2_Click = false;
    bool isShow_Icon_Gem = false;
    bool isBuff_Double_Hand = false, isBuff_X2_Click = false;
    bool isBuff_X5_Click = false, isBuff_X5_Item = false, isBuff_X5_Speed = false;
    bool isShowUiBuff = false;
    float time_check_show_popup = 10;  ///< Before the offers' own countdowns run.
    float checkTimeShowPopup = 40;     ///< Until the offer that repeats.
    float time_check_show_buff = 0;

    void InitPopup();
    void ShowPopupGem();

    // The lifting tutorial.
    bool isTut = false;  ///< It holds back the offers.
    bool isTutLifting = false;
    bool isTutUpgrade = false;  ///< The upgrade hint is being timed.

    // The balloon match (balloon/MatchMaps.cpp and ControllerRace.cpp).
    Ref<Balloon> balloonCharacter;
    std::vector<Ref<Balloon>> balloonAi;

    /// Arranges the HUD as the pumping begins, and carries out a revive from the last race.
    void InitMapRacing();
    // The race buffs. The first three last a second; the others burst one opponent, a leading one if there is any.
    void BuffSlow();
    void BuffIceBound();
    void BuffSpeed();
    void BuffLightning();
    void BuffMeteorite();

    // For a scene that stages a match with the park's own pumpers, as BrawnexManager does with its humans.
    Engine::Template objBalloon;
    std::vector<Engine::TextureRef> txtBalloons;
    Engine::ObjectRef peopleBattle;
    Engine::ObjectRef characterLookat;  ///< Walks to the start.
    Ref<SetCameraBattle> cameraBattle;
    Ref<Engine::VirtualCamera> cameraFollow, cameraRacing;
    std::vector<Engine::Curve> path;  ///< Of cameraFollow, by slot.
    int indexPath = 0;                ///< The player's slot.
    float timeMove = 3;

    void InitMapMatching();
    void LoadPump();
    void StartPump();
    void Revive();
    void PeopleBattle(bool isShown) { peopleBattle->SetActive(isShown); }
    /// Sends each pumper to find his own place on the start line.
    void RacingBalloon();
    void StartMove() { StartRoutine(DelayMove()); }
    void Racing();
    void StartRacing();
    bool IsDone() const;

private:
    void OnDestroy() override;
    void EnterWalkingMap();
    void StartGuides();
    void UpdatePump();
    Engine::Routine LoadRevive();
    void InitTutorial();
    void CheckTimeTutUpgrade();

    void CheckShowPopup();
    void CheckShowUiBuff();
    void CheckShowPopupLobby();
    /// Counts one offer down and makes it; true when it is made.
    bool CountDownOffer(TypePopup offer, float& countdown, bool& isIconUp);
    void ShowOfferIcons();

    void CreateBalloon();
    static Engine::Vec3 PointOther();
    /// The opponents, then the player.
    std::vector<Ref<Human>> Pumpers() const;
    void SetLevelBattle();
    Engine::Routine DelayMove();
    Engine::Routine Afflict(void (Balloon::*affliction)(bool));
    void Strike(Ref<Engine::ParticleSystem> Balloon::*effect);
    /// Empty once all have burst.
    Ref<Balloon> FindBalloon() const;

    Staging::Dolly dolly;
    Engine::RoutineHandle slowing;
    bool ownsHud = false;
    float timeTutUpgrade = 0;
    int indexPopup = 0;
    int indexUiBuff = 0;
    float time_Check_Show_Double_Hand = 10, time_Check_Show_Auto_Click = 10, time_Check_Show_X3_Click = 10;
    float time_Check_Show_Gem = 10;
    float time_show_buff_x5_autoclick = 0, time_show_buff_x5_speed = 0;
};
