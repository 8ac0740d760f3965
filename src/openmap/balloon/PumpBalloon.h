#pragma once

#include <array>
#include <string>

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace Engine {
class Animator;
class Label;
class MeshRenderer;
class ParticleSystem;
class RigidBody;
}  // namespace Engine
class HumanState;
class PrefabsController;
class UiLookAtCamera;

enum class TypePump { Pump_Hand, Pump_Leg };

/// Somebody's pump and the balloon on it. A stroke raises both the pressure, which decides when it bursts, and the
/// visible size, which decides how long it will fly; between strokes both sink again.
class PumpBalloon final : public Engine::Component {
public:
    static constexpr auto PumpDown = "PumpDown", PumpUp = "PumpUp";  ///< Triggers, and the states that they lead to.
    static constexpr int CarryLayer = 3;
    // How the pump's moving part travels along its own z in one stroke: the handle's height, the bellows' scale.
    static constexpr float HandleLow = 0.369f, HandleTravel = 0.2734581f;
    static constexpr float BellowsLow = 0.65f, BellowsTravel = 0.6f;

    // Set in the scene. Pairs are by TypePump.
    Engine::Ref<HumanState> human;  ///< Empty for a pumper who is only scenery; the scene then sets `animator`.
    Engine::Ref<Engine::Animator> animator;
    Engine::ObjectRef modelPumpHand, modelPumpLeg;  ///< The moving parts: each on its pump, both pumps in one group.
    std::array<Engine::ObjectRef, 2> posInitBalloon;
    std::array<Engine::ObjectRef, 2> cameraObj;
    Engine::Template balloonPreabs;  ///< A rigid body, with the rubber as its first child and the burst beside it.
    Engine::Template balloonPreabsWalk;
    Engine::Ref<Engine::Label> txtName, txtPower;
    Engine::Ref<UiLookAtCamera> uiLookAtCamera;
    Engine::ObjectRef objYou;  ///< Marks the player's balloon once it has outgrown the label.

    TypePump typePump = TypePump::Pump_Hand;
    int layer = 1;  ///< Of the animator.
    bool isPump = false;
    float sizeUp = 0;          ///< Pressure a stroke.
    float maxSizeBalloon = 1;  ///< The pressure above which it is over-full.
    float valueSize = 0;       ///< The pressure.
    float power = 0;           ///< The pressure as a share of the maximum.
    bool isDoubleBalloon = false, isDoubleSizeBalloon = false, isShieldBalloon = false;
    Engine::TextureRef textureSkin, textureSkin2;
    Engine::ObjectRef objPump;
    Engine::ObjectRef posTargetCam;

    /// Chooses the pump and puts a balloon on it. Nobody pumps until `isPump` is set.
    void Init();
    void SetPumpBattle();
    /// An opponent presses the pump, and lets go by himself.
    void SetPump();
    bool IsPressed() const { return isCooldown; }
    /// The player has tapped: the sooner after his last tap, the more air his strokes give.
    void TimeTap();
    void UpdatePump();
    /// One stroke.
    void ScalePump();
    /// Gives the player, whose balloon has burst, an empty one, and takes his defeat back.
    void Revive();
    /// Ends the pumping for good, and puts the balloon into his hand.
    void SetBeforeWalk();

    /// Adds the second balloon, once.
    void CreateBalloon();
    /// Doubles the maximum, once.
    void SetX2SizeBalloon();
    void SetIcon(const Engine::Sprite& icon);
    void SetPowerSize(const std::string& amount);

    /// The visible size, which starts at 1.
    float SizeBalloon() const { return Anchor().LocalScale().x; }
    /// Any size, for scenery.
    void SetSizeBalloon();
    void SetSizeBalloonTut(float size) { Anchor().SetLocalScale(size); }

private:
    struct Rubber {
        Engine::Ref<Engine::RigidBody> rbBalloon;
        Engine::Ref<Engine::MeshRenderer> skinnedMesh;
        Engine::Ref<Engine::ParticleSystem> particle;
    };

    bool IsPlayer() const;
    Engine::Object& Anchor() const { return *posInitBalloon[int(typePump)]; }
    Engine::Object& PumpGroup() const { return *modelPumpHand->Parent()->Parent(); }
    void AddBalloon();
    void ChangeSkin(bool isAddBalloon);
    void UpdateMapAll();
    void ReleasePress();
    void EaseSize();
    void ShowLabel();
    void MovePump();
    void CheckSizeBalloon();
    void Burst();
    void ShowBurst(bool isBurst);
    Engine::Routine Revive(float time);
    void SetRevive();
    void Carry(const PrefabsController& model);
    void OffPump() { PumpGroup().SetActive(false); }

    std::vector<Rubber> balloons;
    float target = 1;  ///< The size that it is easing toward.
    float step = 0;    ///< The growth of the last stroke.
    float bonus = 0;
    float lastClickTime = -Engine::Infinity;
    float timeClickDownAi = 0;
    float _timeCheckExplosion = 2;
    bool isCooldown = false;    ///< An opponent is pressing.
    bool isExplosion = false;   ///< It cannot burst.
    bool isHandedOver = false;  ///< For good: a revive still on its way then brings back the balloon, not the pumping.
};
