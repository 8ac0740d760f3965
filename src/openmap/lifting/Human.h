#pragma once

#include "engine/render/Texture.h"
#include "meta/pets/Pet.h"

namespace Engine {
class MeshRenderer;
class ParticleSystem;
}  // namespace Engine

class BalloonRacingController;
class PumpBalloon;

/// The names under which the upgrades' levels are saved.
namespace UpgradeKey {

inline constexpr auto LiftingSpeed = "lifting_speed";
inline constexpr auto Air = "air";
inline constexpr auto MaxSizeBalloon = "max_size_balloon";

}  // namespace UpgradeKey

/// Someone of the park who lifts a weight, and grows with every lift, or who pumps a balloon.
class Human : public Engine::Component, public PetOwner {
public:
    static constexpr int ModelCount = 4;
    static constexpr int PaunchModel = 1;  ///< The body whose blend shape lifting wears down.
    static constexpr int PlainSkin = -1;

    // One of each for every body model.
    std::vector<Engine::Ref<Engine::Animator>> animtorRobBigs;
    std::vector<Engine::Ref<Engine::MeshRenderer>> skinnedMeshRobBig;
    std::vector<Engine::Ref<Engine::MeshRenderer>> faceRenders;  ///< May be empty.
    std::vector<Engine::ObjectRef> posItemWeightRights, posItemWeightLefts, posWings;

    Engine::ObjectRef posCreateWing;  ///< Moves to the back of the body in use.
    Engine::Ref<Engine::ParticleSystem> fxSmoke;
    std::vector<Engine::TextureRef> faceEmoijs;
    bool isGymer = false;  ///< Lifts the saved weight.

    // Big numbers.
    std::string _muscle;
    std::string _numberMuscleUp;  ///< For each lift.
    std::string _numberMoney;

    std::string _name;
    float _timeClick = 1;  ///< Seconds that a lift or a stroke of the pump takes.
    float _timeAutoClickSetting = 5;
    float blendShapeValue = 0;  ///< 0 to 100.
    int idModel = 0;
    int indexItem = 0;
    int idSkinNoob = PlainSkin;
    int idWing = -1;
    bool isDie = false;
    bool isMoveRacing = false;
    Engine::TextureRef skinUse;
    Engine::Ref<PumpBalloon> pumpBalloon;
    Engine::Ref<Engine::Animator> animatorUse;

    virtual void Init();
    /// The gain of one lift.
    virtual void ScaleLifting();
    virtual void SetSpeedPump();
    virtual void SetModel(int index);

    void SetScaleMuscle(int indexRobBig, float valueBlend);
    /// An empty skin stands for a random one.
    void ChangeSkin(const Engine::TextureRef& skin);
    void ChangePet(int id, bool isRandom);
    void ChangeItemWing(int id, bool isRandom);
    void SetPetFollow(float speed);
    /// Puts a weight of the table into the right hand.
    void InitItemWeight(int idItem);
    void UpdateFace();

    /// Each takes the seconds that one movement lasts.
    void ChangeSpeedLifting(float value);
    void ChangeSpeedPump(float value);

    void SetMoney(const std::string& newMoney);
    bool IsMoneyBuy(const std::string& moneyBuy) const;

    /// The scale of the body with so much more bulk.
    Engine::Vec3 GetScale(float scaleUp) const;
    /// Only ever raises it.
    void SetScaleTarget(Engine::Vec3 scaleNew);
    float GetScaleTarget() const { return scaleTarget.x; }

    /// Sends his navigation agent to the first free place on the start line.
    void MoveToFindLine();

protected:
    using Weights = std::array<Engine::ObjectRef, ModelCount>;

    /// On every body, so that it lasts through a change of model.
    void SetAnimatorFloat(const char* name, float value);
    void SetBlendShape(float value);
    void Hold(Weights& hand, Engine::ObjectRef anchor, int idItem);
    static void Drop(Weights& hand);

    Engine::Ref<BalloonRacingController> balloonRacing;
    Weights itemWeights, itemWeights2;  ///< In the right hands, and in the left ones.
    Engine::Vec3 scaleTarget{1};
    float _timeClickCooldown = 1;
    float _timeAutoClick = 1;

private:
    Engine::ObjectRef itemWing;
    float timeChangeEmoij = 5;
    bool isPlayer = false;
};
