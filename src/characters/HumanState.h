#pragma once

#include "characters/AnimParams.h"
#include "characters/GameAction.h"
#include "core/data/Types.h"
#include "engine/render/Texture.h"
#include "openmap/balloon/PosRacing.h"

namespace Engine {
class Animator;
class MeshRenderer;
class ParticleSystem;
class RigidBody;
}  // namespace Engine

class BrawnexManager;
class BuffController;
class PrefabsController;
class PumpBalloon;
class RagdollScripts;
struct DataItemWeight;

/// Any human of a level scene. The player and his opponents play every mode by the same rules, which live here,
/// one source file for each group below; the subclasses only decide when to act.
class HumanState : public Engine::Component, public AnimParams {
public:
    static constexpr int HP_CONST = 224;  ///< A new player's hit points and attack.
    static constexpr int ATK_CONST = 17;

    // Set in the scene.
    Engine::ObjectRef posCreateModel;
    Engine::Ref<Engine::ParticleSystem> fxSmoke;  ///< Optional: puffs when the model changes.

    // Who he is, and what he is doing (HumanState.cpp).
    std::string _name;
    Engine::Sprite icon;
    TypeGym _gymStatus = TypeGym::thin;
    int _level = 0;  ///< The growth stage, from 0.
    int _hp = 0;
    int _hpMax = 0;
    int _atk = 0;
    bool isDie = false;
    bool isCharacter = false;    ///< The player, in a match.
    bool IsInheritance = false;  ///< The player of a champion mode.
    bool isMove = false;
    Engine::Ref<BrawnexManager> brawnex;
    Engine::Ref<::BuffController> BuffController;
    Engine::Ref<HumanState> humanOpponent;
    FSMGameAction fsmGameAction{*this};
    /// What a tap means now. In the gym it names the machine, and in a fight it is None while he may not strike.
    GameActionId gameActionId = GameActionId::None;

    virtual void InitLobby();
    virtual void InitIdle();
    virtual void InitBoxing();
    virtual void InitSlap();
    virtual void InitRun();
    virtual void InitTakePhoto();
    virtual void InitBalloon();
    virtual void InitSumo();
    virtual void InitPunchingChampion() {}
    virtual void InitKickChampion() {}
    /// The mode manager calls it every frame of play.
    virtual void OnUpdate();
    virtual void Movement() {}
    /// Adds to the hit points, up to the maximum. Only going below 0 is death: at exactly 0 he still stands.
    void ChangeHP(int change);
    /// Pairs the player with the scene's first opponent, dressed from the chosen record, or an opponent with him.
    void SetOpponent();
    /// Sets `variant` to a random one of `count`, then fires the trigger.
    void PlayVariant(const char* trigger, const char* variant, int count);

    // The model (model/HumanModel.cpp).
    Engine::Ref<PrefabsController> prefabsController;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::MeshRenderer> skinRenderer;
    Engine::Ref<Engine::MeshRenderer> faceRenderer;
    Engine::Ref<RagdollScripts> ragdollScripts;
    Engine::Ref<Engine::RigidBody> rigidBelly;

    virtual void CreateModelLevel();
    /// Lends him the body of another growth stage.
    virtual void CreateModelTrySkin(int levelTrySkin);
    /// A champion's body, with dumbbells in its hands.
    void CreateModel(const Engine::Template& model, int idAnimcontroller);
    /// Takes hold of the present model's parts and gives it the controller of the scene's mode.
    void SetParam();
    static int IdAnimator(TypeMode mode);
    void ChangeSkin(const Engine::TextureRef& texture);
    void ChangeFace(const Engine::TextureRef& texture);
    void UpdateChangeFace();

    // The gym (gym/HumanGym.cpp).
    int _levelDumbbell = 0;
    int _levelBarbell = 0;
    int _levelTreadmill = 0;
    int _indexItemDumbbell = 0;
    int _indexItemBarbell = 0;
    int _indexItemTreadmill = 0;
    float _speedGym = 0;      ///< What a tap raises the lift to, with the present weight.
    float speedGymClick = 0;  ///< What is left of the last tap.
    Engine::ObjectRef itemWeightLeft;
    Engine::ObjectRef itemWeightRight;

    /// One finished repetition.
    virtual void SetClick() {}
    virtual void UpdateGymClick() {}
    /// For both, anything but the dumbbells and the barbell means the treadmill.
    int& LevelOf(GameActionId machine);
    int& ItemIndexOf(GameActionId machine);
    int LevelSum() const { return _levelDumbbell + _levelBarbell + _levelTreadmill; }
    /// The sum of the levels as the player sees them, counted from 1.
    int TrainingRank() const { return LevelSum() + int(GymMachines.size()); }
    int GetIdItem() { return ItemIndexOf(gameActionId); }
    const std::vector<DataItemWeight>& GetDataItems() const;
    /// Builds item `id` of the present machine, or dumbbells in any case when `isCustom`.
    void InitItemGym(int id, bool isCustom);
    void CreateItemDumbbell(int id);
    void CreateItemBarbell(int id);
    void CreatItemShoes(int id);
    void DropWeights();
    /// Takes the speed of the weight in use.
    void ApplyChangeGymHand();
    void ChangeSpeedGym(float value);

    // Both fights (combat/HumanCombat.cpp).
    /// How many variants of each move there are.
    int CountBlendIdle = 0, CountBlendBoxing = 0, CountWin = 0, CountLose = 0, CountFinishOff = 0;
    int CountNormalSlap = 0, CountMegaSlap = 0, CountNormalHitSlap = 0, CountMegaHitSlap = 0;
    int CountSadSlap = 0, CountHappySlap = 0, CountProvocationSlap = 0;

    /// A demonstration fight in the hub: all show, and nobody is hurt.
    bool IsSparring() const;
    /// He is knocked out.
    void FinishKick();

    // Boxing (combat/HumanBoxing.cpp).
    bool isFinish = false;  ///< His opponent stands at 0, and the finishing move is due.
    bool isStandUp = false;
    bool IsCombo = false;
    bool IsHitCombo = false;

    virtual void UpdateBoxing() {}
    void BoxingClick();
    /// His punch lands; `type` picks the reaction.
    void AttackBoxing(int type);
    void BoxingHit(int id);
    void ComboBoxing();
    /// One hit of his combo lands.
    void ActionCombo(bool isEndCombo);
    void StandUp();

    // Slapping (combat/HumanSlap.cpp).
    static constexpr float SlapTurnSeconds = 10;
    bool isSlap = false;  ///< He has had his slap of this turn.
    float timeSlap = 0;

    virtual void UpdateSlap() {}
    void SlapClick();
    /// His slap lands.
    void AttackSlap();
    /// He has got over a slap, and is next.
    void MyTurnToSlap();
    /// His turn begins.
    void ActionSlap();
    void RagdollPunch();
    /// He has won the slap match.
    void ChangeStateEndGame();
    void NormalSlap() { PlayVariant(NORMAL_SLAP, NORMAL_SLAP_TYPE, CountNormalSlap); }
    void MegaSlap() { PlayVariant(MEGA_SLAP, MEGA_SLAP_TYPE, CountMegaSlap); }
    void NormalHitSlap() { PlayVariant(NORMAL_HIT, NORMAL_HIT_TYPE, CountNormalHitSlap); }
    void MegaHitSlap() { PlayVariant(MEGA_HIT, MEGA_HIT_TYPE, CountMegaHitSlap); }
    void SadSlap() { PlayVariant(SAD_SLAP, SAD_SLAP_TYPE, CountSadSlap); }
    void HappySlap() { PlayVariant(HAPPY_SLAP, HAPPY_SLAP_TYPE, CountHappySlap); }
    void Provocation() { PlayVariant(PROVOCATION, PROVOCATION_TYPE, CountProvocationSlap); }

    // Sumo (contests/HumanSumo.cpp).
    float force = 0;
    bool isForce = false;  ///< He is the stronger of the two.
    bool isPush = false;

    virtual void UpdateSumo();
    /// Decides, for the player and his opponent, who is the stronger.
    void SetForce();
    void ClickSumo();
    /// He has been pushed out of the ring.
    void PushRagdoll();
    void PowerPush();

    // The running race (contests/HumanRace.cpp).
    float speedRunning = 0;
    float speedBonus = 0;  ///< Gained by tapping; it wears off.

    virtual void UpdateRun();
    float RaceBaseSpeed() const;
    void RunClick();
    /// Stands at the start, ready to sprint.
    void TakeStartingLine();

    // The champions (contests/HumanChampion.cpp).
    /// One tap of kick training.
    void ClickPunching();

    // The balloon match (balloon/HumanBalloon.cpp).
    float _powerSize = 0;
    Engine::Ref<PumpBalloon> pumpBalloon;
    ::PosRacing PosRacing;  ///< His place on the start line.
    bool IsMoveRacing = false;

    virtual void UpdatePump();
    /// That of a random level of the lifting speed.
    void SetSpeedPump();
    void ChangeSpeedPump(float value);
    void UpdateMovePosRacing();
    bool IsAtPosRacing() const;

protected:
    void Awake() override;
    void Start() override;

    /// What every set-up begins with: an empty state machine and the scene's mode manager.
    void BeginSetUp();
    /// Adds the action and switches both the machine and gameActionId to it.
    void BeginAction(const GameAction& action);
    void TakeBoxingCounts();
    void TakeSlapCounts();

    bool isInit = false;

private:
    void ReplaceModel(const Engine::Template& model);
    void BuildStage(int stage);

    /// What his opponent takes of a blow, after both fighters' buffs.
    int DamageTaken(int blow) const;
    void ReportBlow(int damage) const;
    Engine::Routine TimeSlow(bool isCombo);

    float timeChangeFace = 0;
    float timePush = 0;
    std::optional<float> lastClickTime;
    Engine::RoutineHandle IETimeSlow;
};
