#pragma once

#include "engine/base/Random.h"
#include "engine/render/Effect.h"

namespace Engine {

/// What a particle system emits. A Vec2 is a range, drawn afresh for each particle.
struct ParticleStyle {
    TextureRef texture;
    BlendMode blend = BlendMode::Alpha;
    std::vector<Color> colors{White};  ///< Each particle takes one.
    Color endTint = White;             ///< Multiplies its colour by the end of its life.
    float fadeFrom = 0.6f;             ///< The share of its life after which it fades out.

    int burst = 0;   ///< Emitted at once, at the start of each play or loop.
    float rate = 0;  ///< Emitted each second.
    float delay = 0;
    float duration = 1;  ///< Seconds of emission.
    bool loops = false;

    Vec3 area{0};  ///< Half extents of the ellipsoid that they start in.
    Vec3 direction{0, 1, 0};
    float spread = 180;  ///< Degrees round `direction`.
    Vec2 speed{1, 2};
    Vec2 life{0.5f, 1};
    Vec2 size{0.2f, 0.3f};
    float endSize = 1;  ///< Multiplies its size by the end of its life.
    Vec2 spin{0};       ///< Degrees a second; a range other than zero also randomises the first angle.
    float flutter = 0;  ///< Turns a second about its own upright, like a coin or confetti.
    float stretch = 0;  ///< Seconds of its own movement that it is drawn out along.
    float gravity = 0;
    float drag = 0;

    bool liesFlat = false;       ///< Level with the ground instead of facing the camera.
    bool followsObject = false;  ///< Moves with the emitter instead of being left behind.
    bool ignoresTimeScale = false;
};

/// Emits particles, scaled by its object. Play and Stop also reach the systems below it.
class ParticleSystem final : public Effect {
public:
    ParticleStyle style;
    bool playsOnEnable = false;
    /// Raised when emission is over and the last particle is gone.
    Event<> onStopped;

    explicit ParticleSystem(ParticleStyle style = {}) : style(std::move(style)) {}

    /// Starts emission afresh. On an inactive object it waits for the activation.
    void Play();
    /// Ends emission; the particles live out their lives.
    void Stop();
    void StopAndClear();
    bool IsPlaying() const { return emitting || !particles.empty(); }
    void SetStartColor(Color color) { style.colors = {color}; }

    void Draw(QuadSink& sink) const override;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Color color;
        float age;
        float life;
        float size;
        float angle;
        float spin;
    };

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Prefetch() const override;
    void Begin();
    void Emit(float seconds);
    void Spawn();

    std::vector<Particle> particles;
    bool emitting = false;
    bool burstDue = false;
    float clock = 0;
    float owed = 0;
};

}  // namespace Engine
