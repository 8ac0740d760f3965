/*
 * Simulates particles and turns each into one textured quad. Begin arms a system; LateUpdate then
 * moves and ages the living, removes the expired and lets Emit call Spawn for new ones, while Draw
 * only reads the result. Positions are in the object's space when `style.followsObject` is set and
 * in world space otherwise, so movement, spawning and drawing must agree on that.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/base/Run.h"

#include <cmath>

namespace Engine {

namespace {

/// Apart from the rules' stream, so that effects never change play.
struct ParticleDice : Rng {};

float Roll(Vec2 range) { return PerRun<ParticleDice>().Range(range.x, range.y); }

float UniformScale(const Object& object) { return std::abs(object.WorldScale().y); }

}  // namespace

void ParticleSystem::Play() {
    for (Ref<ParticleSystem> system : Owner().GetAllInChildren<ParticleSystem>()) system->Begin();
}

void ParticleSystem::Stop() {
    for (Ref<ParticleSystem> system : Owner().GetAllInChildren<ParticleSystem>()) system->emitting = false;
}

void ParticleSystem::StopAndClear() {
    Stop();
    for (Ref<ParticleSystem> system : Owner().GetAllInChildren<ParticleSystem>()) system->particles.clear();
}

void ParticleSystem::OnEnable() {
    if (playsOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    emitting = false;
    particles.clear();
}

void ParticleSystem::Prefetch() const {
    if (style.texture) style.texture->Prefetch();
}

void ParticleSystem::Begin() {
    emitting = burstDue = true;
    // A negative clock is the delay: from -0.5, Emit creates nothing until half a second has been
    // added.
    clock = -style.delay;
}

void ParticleSystem::LateUpdate() {
    if (!IsPlaying()) return;
    const float seconds = style.ignoresTimeScale ? Time::UnscaledDelta() : Time::Delta();
    // World-space particles take the object's scale here; followers get it from the matrix in
    // Draw, so scaling them here too would count it twice.
    const float fall = style.gravity * (style.followsObject ? 1 : UniformScale(Owner())) * seconds;
    // Exponential decay does not depend on the frame rate: two steps of 0.01 seconds slow a
    // particle as much as one of 0.02.
    const float kept = std::exp(-style.drag * seconds);
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity - AxisY * fall) * kept;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (emitting) Emit(seconds);
    if (!IsPlaying()) onStopped();
}

void ParticleSystem::Emit(float seconds) {
    clock += seconds;
    if (clock < 0) return;
    if (std::exchange(burstDue, false)) owed += float(style.burst);
    // Fractions carry over: a rate of 30 at 60 frames a second adds 0.5 a frame, so one particle
    // appears every second frame.
    for (owed += style.rate * seconds; owed >= 1; --owed) Spawn();
    if (clock < style.duration) return;
    // A loop restarts at 0 rather than at the negative delay, so the delay comes only once per
    // play.
    emitting = burstDue = style.loops;
    clock = 0;
}

void ParticleSystem::Spawn() {
    Rng& dice = PerRun<ParticleDice>();
    // Drawing the cosine evenly, not the angle, spreads directions evenly over the cone instead of
    // crowding them round its axis.
    const float tilt = std::acos(dice.Range(std::cos(style.spread * Deg2Rad), 1.0f)) * Rad2Deg;
    const Vec3 way =
        LookRotation(style.direction) * (AngleAxis(dice.Range(0.0f, 360.0f), AxisZ) * (Euler(tilt, 0, 0) * AxisZ));
    Particle particle{.position = dice.InsideUnitSphere() * style.area,
                      .velocity = way * Roll(style.speed),
                      .color = style.colors.empty() ? White : style.colors[dice.Range(0, int(style.colors.size()))],
                      .age = 0,
                      .life = Roll(style.life),
                      .size = Roll(style.size),
                      .angle = style.spin == Vec2(0) ? 0 : dice.Range(0.0f, 360.0f),
                      .spin = Roll(style.spin)};
    if (!style.followsObject) {
        particle.position = Owner().ToWorld(particle.position);
        particle.velocity = Owner().Rotation() * particle.velocity * UniformScale(Owner());
        particle.size *= UniformScale(Owner());
    }
    particles.push_back(particle);
}

void ParticleSystem::Draw(QuadSink& sink) const {
    if (particles.empty()) return;
    const Mat4 space = style.followsObject ? Owner().WorldMatrix() : Mat4(1);
    const float scale = style.followsObject ? UniformScale(Owner()) : 1;
    const Vec3 planeX = style.liesFlat ? AxisX : sink.viewRight;
    const Vec3 planeY = style.liesFlat ? AxisZ : sink.viewUp;

    for (const Particle& particle : particles) {
        const float t = particle.age / particle.life;
        Color color = particle.color * Lerp(White, style.endTint, t);
        // With `fadeFrom` at 0.6, a particle at 0.8 of its life has half its alpha left.
        color.a *= 1 - InverseLerp(style.fadeFrom, 1, t);

        Vec2 half(particle.size * scale * Lerp(1.0f, style.endSize, t) / 2);
        float angle = particle.angle * Deg2Rad;
        // The life shifts the phase, so particles born together with different lives do not turn
        // in step.
        if (style.flutter > 0) half.x *= std::cos((particle.age * style.flutter + particle.life * 17) * 2 * Pi);
        if (style.stretch > 0) {
            const Vec3 velocity(space * Vec4(particle.velocity, 0));
            const Vec2 seen{glm::dot(velocity, planeX), glm::dot(velocity, planeY)};
            half.y += glm::length(seen) * style.stretch / 2;
            // Replaces the spin: the quad's upright now points along the movement as seen in its
            // plane.
            angle = std::atan2(-seen.x, seen.y);
        }
        const Vec3 at = TransformPoint(space, particle.position);
        const Vec3 x = (planeX * std::cos(angle) + planeY * std::sin(angle)) * half.x;
        const Vec3 y = (planeY * std::cos(angle) - planeX * std::sin(angle)) * half.y;
        sink.Add({{{at - x - y, {0, 0}, color},
                   {at - x + y, {0, 1}, color},
                   {at + x + y, {1, 1}, color},
                   {at + x - y, {1, 0}, color}}},
                 style.texture, style.blend);
    }
}

}  // namespace Engine
