#pragma once

#include "engine/render/ParticleSystem.h"

/// Particle effects, sized in metres for a man. Scale the object for a giant, or by about 200 on a screen.
namespace Fx {

/// Layers of particles that play together. Define each as a constant: it then enters the catalogue, and so the
/// gallery, by itself.
class Recipe {
public:
    /// The first layer should last the longest, since it is the one that reports the end.
    Recipe(std::string name, std::function<std::vector<Engine::ParticleStyle>()> layers);
    Recipe(const Recipe&) = delete;

    static const std::vector<const Recipe*>& Catalogue();

    /// Adds it as a child that waits for Play(); one that loops plays whenever it is active.
    Engine::Ref<Engine::ParticleSystem> operator()(Engine::ObjectRef parent, std::string name,
                                                   Engine::Vec3 position = Engine::Vec3(0)) const;

    /// The same as a template, which plays whenever it is switched on.
    const Engine::TemplateOf<Engine::ParticleSystem> model;
};

extern const Recipe Coins, Hit, Smoke, Fireworks, Confetti;
// These loop.
extern const Recipe Aura, Sparkles;

/// White shapes for particles and ribbons, to tint.
namespace Textures {

Engine::TextureRef Glow();
Engine::TextureRef Ring();
Engine::TextureRef Star();
Engine::TextureRef Twinkle();
Engine::TextureRef Puff();
/// Points along u and repeats: for a path on the ground.
Engine::TextureRef Chevron();

}  // namespace Textures

}  // namespace Fx
