#pragma once

#include <array>
#include <string>

#include "engine/base/Color.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace Engine {
class MeshRenderer;
class ParticleSystem;
class RigidBody;
class TrailRenderer;
}  // namespace Engine
class CharacterRacing;
class HumanState;
class PumpBalloon;

/// One racer's flight toward -z. It weaves after a wandering target and shrinks as it goes: the bigger it was pumped,
/// the longer it stays up. The end of the player's flight is the end of the race.
class Balloon final : public Engine::Component {
    template <class T> using Ref = Engine::Ref<T>;

public:
    // Set in the scene.
    int typeHuman = 0;  ///< 0 for the player's.
    float speedSetting = 0;
    float speedGacha = 0;       ///< Added for the player, and for some opponents.
    float rotionSpeed = 1;      ///< Radians a second.
    float timeSlowSetting = 1;  ///< Over the last seconds of its flight it slows to a halt.
    Engine::ObjectRef airline;  ///< On the middle line of its lane.
    Engine::ObjectRef obj;      ///< The model, which is scaled.
    Engine::ObjectRef cameraFollow;
    Ref<Engine::RigidBody> rb;
    Ref<Engine::RigidBody> rigidFollow;  ///< What the racer hangs from.
    Ref<CharacterRacing> characterRacing;
    Ref<HumanState> human;  ///< Who pumped it.
    Ref<Engine::MeshRenderer> skinnedMesh;
    std::array<Ref<Engine::MeshRenderer>, 2> doubleSkinBalloon;  ///< Their parent is the model of a pair.
    Ref<Engine::TrailRenderer> trailRenderer;
    std::array<Engine::Color, 3> colors;  ///< Of the trail: boosted, the player's, an opponent's.
    Ref<Engine::ParticleSystem> fxIce, fxSet, fxMeteorite, particleExplosion;

    float speed = 0;
    float timeMoveSetting = 0;  ///< How long it will fly.
    float timeMove = 0;         ///< What is left of that.
    bool isMove = false;
    bool isTap = false, isSlow = false, isIceBound = false;
    bool isBurst = false;

    /// Takes its size from the next record of the pump battle, and works out its speed and flight time.
    void Init();
    /// An empty texture changes nothing.
    void ChangeSkin(const Engine::TextureRef& texture);
    void ChangeDoubleSkin();
    /// Names its racer and stands him on a start slot, with the balloon beside him.
    void LineUp(const std::string& name, Engine::Vec3 slot);
    void StartRacing();

    /// A tap: a short boost, unless one is running.
    void AddTimeFree();
    void SpeedVIP();
    /// Slowing it twice slows it no further.
    void Slow(bool isActive);
    void IceBound(bool isActive);
    /// It bursts, and its racer drops out.
    void Explosion();
    /// It has reached the last stretch.
    void SetEnd();

    void SetSpeed(float value) { speed = speedSetting = value; }
    /// Pins it in mid-air, or hands it back to the flight.
    void SetRigid(bool isValue);

private:
    bool IsPlayer() const { return typeHuman == 0; }
    const PumpBalloon& Pump() const;
    void Update() override;
    void InitPlayer();
    void InitOpponent();
    void PosNew();
    void Boost(float factor, float seconds);
    void ChangeColorFx(int index);
    void SlowDown();
    void Fly();
    void Drop();
    void EndFlight();
    void CloseRace();
    Engine::Routine ReportResult();

    Engine::Vec3 target{0};
    Engine::Vec3 startScale{1};
    float timeSwapTarget = 0;
    float timeSlow = 0;
    float timeScale = 0;  ///< Seconds flown.
    float timeAddSpeed = 0;
    float cooldown = 0;  ///< What is left of the boost.
    float speedTap = 0;
    float speedSlow = 0, speedSlowSetting = 0;  ///< Kept while it is slowed.
};
