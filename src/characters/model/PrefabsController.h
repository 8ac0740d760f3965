#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace Engine {
class Animator;
class MeshRenderer;
class ParticleSystem;
}  // namespace Engine

class AnimAction;
class RagdollScripts;

/// The places in PrefabsController::animModes.
namespace AnimSlot {

inline constexpr int Hub = 0;  ///< Also the gym, the races and the punching champion's training.
inline constexpr int Boxing = 1;
inline constexpr int Slap = 2;
inline constexpr int Pose = 3;
inline constexpr int Pump = Pose;  ///< One controller serves both: pumping has the upper layers.
inline constexpr int DemoBoxing = 4;
inline constexpr int Sumo = 5;
inline constexpr int IdlePump = 6;
inline constexpr int InHouse = 7;
inline constexpr int CityWalker = 8;
inline constexpr int PunchingChampion = 9;
inline constexpr int KickChampion = 10;
inline constexpr int Count = 11;

}  // namespace AnimSlot

struct HatPrefabs {
    bool isActiveHair = false;  ///< The hair still shows under this hat.
    Engine::ObjectRef objHat;
};

/// The root of every character model: it names the parts that the rules reach for.
class PrefabsController final : public Engine::Component {
public:
    static constexpr int NoHat = -1;

    std::vector<Engine::ControllerRef> animModes;  ///< By AnimSlot.
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::MeshRenderer> skinRender;
    Engine::Ref<Engine::MeshRenderer> faceRender;  ///< Optional.
    Engine::MeshRef barefootBody;                  ///< Optional: skinRender's mesh with toes in place of trainers.
    Engine::Ref<AnimAction> animAction;
    Engine::Ref<RagdollScripts> ragdollScripts;

    Engine::ObjectRef pointPan;
    Engine::ObjectRef hold;
    Engine::ObjectRef hold1;
    Engine::ObjectRef pointItemWeight;  ///< The middle of a barbell.
    Engine::ObjectRef pointItemWeightHandLeft;
    Engine::ObjectRef pointItemWeightHandRight;
    std::array<Engine::ObjectRef, 2> transformShoes;
    std::vector<Engine::ObjectRef> listShoesCurrent;

    Engine::ObjectRef boxLeft;  ///< The boxing gloves, hidden until a bout.
    Engine::ObjectRef boxRight;
    std::vector<HatPrefabs> objHats;
    Engine::ObjectRef objHat;   ///< Optional: worn when no other hat is.
    Engine::ObjectRef objHair;  ///< Optional.

    Engine::Ref<Engine::ParticleSystem> fxHealth;
    Engine::Ref<Engine::ParticleSystem> fxGoku;  ///< The power aura.
    Engine::Ref<Engine::ParticleSystem> fxHitDameSlap;
    Engine::Ref<Engine::ParticleSystem> fxX2DameSlap;
    std::vector<Engine::Ref<Engine::ParticleSystem>> fxHits;
    std::vector<Engine::Ref<Engine::ParticleSystem>> fxHitCombos;

    /// An index outside objHats is NoHat.
    void Hat(int index);
    void ShowGloves();
    /// Takes his trainers off for this copy of the model alone; one without a barefoot body keeps them.
    void GoBarefoot();
    /// Gives the animator the controller of an AnimSlot; a slot that the model lacks changes nothing.
    void UseController(int slot);
};
