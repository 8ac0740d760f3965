#pragma once

#include "core/base/Singleton.h"
#include "core/data/LookData.h"
#include "core/data/OpponentData.h"
#include "core/flow/GameFSM.h"
#include "core/flow/SceneIndex.h"
#include "core/save/Profile.h"
#include "core/save/VarnelDataLevel.h"

namespace Engine {
class Camera;
class Image;
class ParticleSystem;
struct SceneOperation;
}  // namespace Engine

/// Holds the one camera, which every scene's shots move.
class CameraController final : public Engine::Component {
public:
    Engine::Ref<Engine::Camera> camera;
};

/// An entrant of the balloon match.
struct SizeBalloon {
    float balloon = 0;
    float character = 0;
    std::string nameCharacter;
};

struct TextureSkin {
    Engine::TextureRef skin;
    Engine::TextureRef skinBalloon;
};

/// The heart of the master scene: it loads the level scenes, one at a time, runs the game states and the timers
/// that outlast a level, and carries what one scene leaves for the next.
class GameManager final : public Singleton<GameManager> {
    template <class T> using Ref = Engine::Ref<T>;
    template <class T> using Table = std::shared_ptr<const T>;
    using ObjectRef = Engine::ObjectRef;

public:
    GameFSM GameStateController{*this};
    ::Profile Profile;
    LevelConstraint levelConstraint;
    VarnelDataLevel dataLevel;

    // The rest of the master scene

    Ref<class UiController> uiController;
    Ref<CameraController> mainCamera;
    Ref<class TutorialController> TutorialController;
    Ref<class CheckUnlock> CheckUnlock;
    Ref<class DataLevelSetup> dataLevelSetup;
    Ref<class PowerATK> PowerATK;
    Ref<class RacingCheckPoint> RacingCheckPoint;
    Ref<class InterIngame> InterIngame;
    ObjectRef objTxtTabGrow;
    Ref<Engine::Image> imgCooldown;

    // Tables

    Table<struct DataUpgrade> DataUpgrade;
    Table<struct DataItem> DataItem;
    Table<struct DataHuman> DataHuman;
    Table<struct DataMotion> DataMotion;
    Table<struct DataMuscleUp> DataMuscleUp;
    Table<struct DataGacha> DataGacha;
    Table<struct DataQuest> DataQuest;
    Table<::DataOpponent> DataOpponent;
    Table<::DataConversation> DataConversation;
    Table<DataColor> dataColor;
    Table<DataIKPose> dataIKPose;
    std::shared_ptr<DataLevel> dataInfoLevel;

    // What one scene leaves for the next; none of it is saved

    Opponent opponent;
    ::ItemGirl ItemGirl;
    std::vector<int> idModelAis;
    std::vector<std::string> nameAi;
    std::vector<TextureSkin> skins;
    Engine::TextureRef skinLifting;
    int idModel = 0;
    float blendValue = 0;
    std::string moneyEndGame = "0";  ///< A big number.
    bool isRunning = false;          ///< Matchmaking leads to the running race, not the balloons.
    bool isRevive = false;
    bool isReviveRacing = false;
    int typeBuffReiveRacing = 0;
    bool isChangeMap = false;
    bool isChangeMatchingToMapAll = false;
    bool gate = false;
    bool IsFirstJoinGame = false;
    ObjectRef objAiPk;  ///< The challenge button that is being pressed.

    // Levels. A loader does nothing while another level is on its way.

    /// From the start of a load until a level manager registers; the game states stand still meanwhile.
    bool IsLevelLoading = false;

    /// Back to the hub of the saved map.
    void ApplyChangeMap();
    void LoadSceneMain() { LoadScene(SceneIndex::MainHub); }
    void LoadLevelTycoon() { LoadScene(SceneIndex::MainHub); }
    void LoadSceneIsland() { LoadScene(SceneIndex::Island); }
    void LoadSceneBoxing() { LoadScene(SceneIndex::Boxing); }
    void LoadSceneSlap() { LoadScene(SceneIndex::Slap); }
    void LoadSceneRun() { LoadScene(SceneIndex::Run); }
    void LoadLevelMatching() { LoadScene(SceneIndex::Matching); }
    void LoadLevelRacing() { LoadScene(SceneIndex::Matching); }
    void LoadSceneSumo() { LoadScene(SceneIndex::Sumo); }
    void LoadSceneInGirlHouse() { LoadScene(SceneIndex::House); }
    void LoadSceneStoryline() { LoadScene(SceneIndex::Storyline); }
    void LoadSceneLifting() { LoadScene(SceneIndex::Lifting); }
    void LoadSceneBalloonRacing() { LoadScene(SceneIndex::Plaza); }
    void LoadSceneTakePhoto() { LoadScene(SceneIndex::PhotoStudio); }
    void LoadScenePunchingRagdoll() { LoadScene(SceneIndex::KickChampion); }
    void LoadSceneBoxingGame() { LoadScene(SceneIndex::PunchingChampion); }
    void LoadSceneBuilding(std::string_view address);
    /// The scene that the level record points at.
    void LoadLevel();

    /// The new level's manager has started; `LevelManager::Instance()` is it.
    void OnLevelLoaded();
    /// The loaded level's mode, if there is one; `BrawnexManager::Current()` is its dispatcher.
    std::optional<TypeMode> CurrentMode() const;
    int CurrentLevel() const { return dataLevel.GetCurrentLevel(); }
    void StartLevel() { GameStateController.ChangeState(GameState::IN_GAME); }
    /// Ends the level after so many game seconds, unless another is loaded first.
    void DelayedEndgame(LevelResult result, float delayTime);
    void EndLevel(LevelResult result);
    void IncreaseLevel() { dataLevel.IncreaseLevel(); }
    void Revive();

    // Time

    Engine::Event<> GamePaused;
    Engine::Event<> GameResumed;
    bool isPauseGame = false;  ///< The settings are open.
    bool isVibration = true;
    bool isFirstTimeGame = false;   ///< The first two minutes ever played, which have no interstitials.
    bool IsNoAds = false;           ///< The grace before the interstitial countdown is running.
    bool IsCapping = false;         ///< That countdown has run out, and waits for ResetCappingTime.
    bool isCooldownBoxing = false;  ///< Blocks the boxing and sumo searches.
    float timeCooldown = 0;

    void Pause();
    void Resume();
    static float TIME_NO_ADS();
    static float TIME_CAPPING();
    void ResetCappingTime();
    /// At a break in play: shows and reports an interstitial if the countdown has run out, and restarts it.
    void ShowInterstitialIfDue(const std::string& placement);
    void LogEventComplete(const std::string& eventName) const;
    /// Stores a play time of a day and an hour.
    static void SaveData();

    // Scenery, switched by SetModeMap. The boxing, slap and sumo sets share a parent, the arena.

    ObjectRef objMapAll, objBoxing, objSlap, objSumo, objBalloon, objBox, objRunning;
    ObjectRef objIsland, objCollider, objIslandDeco;
    ObjectRef objZoneCity, objZoneIsland, objFx;
    /// The scene light, and the poses that the modes give it.
    ObjectRef lightGame;
    ObjectRef lightLobby, lightIsland, lightRun, lightInHouse, lightMatching, lightKickChampion, lightPunchingChampion;

    void SetModeMap();

    // Guides

    std::vector<Ref<class MMapGuide>> mMapGuides;  ///< To the gym's machines.
    /// To boxing, the running race, the balloons, sumo, the punching champion and the kick champion.
    std::vector<Ref<MMapGuide>> mMapUnlocks;
    Ref<MMapGuide> mMapGuide;
    Ref<MMapGuide> mBattle;
    bool IsTutMoveModeUnlock = false;
    Engine::Callback<> actionModeUnlock;

    /// Hides the gym guides, and then shows a random one or none.
    void SetMoveToGym(bool isShow);
    void UnTutMoveGym();
    /// Hides the guides to the modes and to the gym.
    void UnTutMoveMode();
    /// Starts the hints that lead to the other map.
    void TutChangeMap(bool isChangeToIsland);
    /// Runs `action` a second from now, in place of any that is waiting.
    void OnTutMoveModeUnlock(Engine::Callback<> action);

    // Effects

    ObjectRef posCoin;  ///< Where the coins and the muscle icons appear.
    Engine::TemplateOf<class CoinMoveUI> imgCoinMove;
    Engine::TemplateOf<class MuscleUpUi> imgMuscleUpUi;
    std::vector<Ref<Engine::ParticleSystem>> fxPhaos;
    bool isCreateCoin = false;
    bool isCreateIconMuscle = false;

    void CreateCoinMove();
    /// Throws the coins that CreateCoinMove made at the coin counter.
    void SetCoinMove();
    void CreateIconMuscle();
    void SetIconMuscle();
    void PlayFxFireworks();

    // The entrants of a balloon match; the player is the first

    std::vector<SizeBalloon> sizeBalloon;
    int indexsize = 0;  ///< The next one to read.
    float maxSizeBalloon = 0;
    float maxSizeCharacter = 0;

    void SetMatching(float size, std::string nameCharacter) {
        sizeBalloon.push_back({size, 0, std::move(nameCharacter)});
    }
    float GetSizeBalloonAi() const { return sizeBalloon.at(indexsize).balloon; }
    float GetSizeCharacterAi() const { return sizeBalloon.at(indexsize).character; }
    /// The size of the player's balloon.
    void SetSizeCharacter(float size) { sizeBalloon.at(0).balloon = size; }
    void SetMaxSizeBalloon() { maxSizeBalloon = Largest(&SizeBalloon::balloon); }
    void SetMaxSizeCharacter() { maxSizeCharacter = Largest(&SizeBalloon::character); }

private:
    static constexpr float OnlineTickSeconds = 60;

    void OnAwake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;

    void StartTimers();
    void CheckShowInterAds();
    void CountPlayTime();
    void LoadScene(int index);
    /// Clears the stage for another level; false while one is still loading.
    bool BeginLoad();
    Engine::Routine DelayedEndgameCoroutine(LevelResult result, float delayTime);
    float Largest(float SizeBalloon::*size) const;

    std::shared_ptr<Engine::SceneOperation> levelLoad;
    Engine::RoutineHandle pendingEndgame;
    Engine::RoutineHandle IETutMoveModeUnlock;
    float timeNoAds = 0;
    float timeCapping = 0;
    float timeOnline = 0;
    float timeOnlineUpdate = OnlineTickSeconds;
    std::vector<Ref<CoinMoveUI>> coinMove;
    std::vector<Ref<MuscleUpUi>> muscleUpUis;
};
