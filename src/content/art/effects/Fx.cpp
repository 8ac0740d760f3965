/*
 * Defines the game's particle effects and the small textures that they use. A Recipe wraps a
 * function that lists particle styles, one for each layer, in a template, and enters itself in a
 * catalogue as it is constructed. Calling a Recipe makes an instance under a parent, where looping
 * layers are set to play when enabled and the others are not. Painted textures are made on first
 * use and then shared.
 */
#include "content/art/effects/Fx.h"

#include "content/art/paint/Painter.h"
#include "content/art/theme/Sprites.h"

using namespace Art;
using namespace Engine;

namespace Fx {
namespace {

using Layers = std::vector<ParticleStyle>;

constexpr Color Flame = Rgb(0xff8a2b);
constexpr Color Sun = Rgb(0xffe14a);
// Fireworks reads this at shell and shell + 1, so it needs at least one more colour than there are
// shells.
constexpr std::array Party{Rgb(0xff4d5e), Sun, Rgb(0x4fe06a), Rgb(0x45b6ff), Rgb(0xff7de0)};
// The centre of a painted texture; Painted makes the canvas twice this, 64 by 64.
constexpr Vec2 Middle{32};

// A static inside a function is made on its first use, so the list exists whichever global Recipe
// is constructed first. It holds plain pointers, so a Recipe has to stay where it was constructed
// for as long as the catalogue is read.
std::vector<const Recipe*>& Defined() {
    static std::vector<const Recipe*> recipes;
    return recipes;
}

TextureRef Painted(std::function<void(Painter&)> paint) {
    return Texture::Make([paint] {
        // The clear background is white, not black, so that soft edges don't darken where they
        // blend into it.
        Painter painter(2.0f * Middle, 1.5f, White.WithAlpha(0));
        paint(painter);
        return painter.Finish();
    });
}

// A single particle that doesn't travel. Both ends of the speed, life and size ranges are equal,
// so it looks the same at each burst.
ParticleStyle Flash(TextureRef texture, Color color, float size, float growth, float seconds) {
    return {.texture = std::move(texture),
            .colors = {color},
            .fadeFrom = 0.35f,
            .burst = 1,
            .duration = 0.05f,
            .speed = Vec2(0),
            .life = Vec2(seconds),
            .size = Vec2(size),
            .endSize = growth};
}

}  // namespace

// Takes a function rather than a finished list, so that a global Recipe can name textures without
// needing them at the moment it is itself constructed.
Recipe::Recipe(std::string name, std::function<Layers()> layers)
    : model(std::move(name), [layers](ObjectRef object) {
          for (ParticleStyle& style : layers()) {
              // The first layer goes on the object itself, and each later one finds a system there
              // and gets a child. Hit's three layers make one object with two children.
              ObjectRef carrier = object->Get<ParticleSystem>() ? object->AddChild("Layer") : object;
              carrier->Add<ParticleSystem>(std::move(style))->playsOnEnable = true;
          }
      }) {
    Defined().push_back(this);
}

const std::vector<const Recipe*>& Recipe::Catalogue() { return Defined(); }

Ref<ParticleSystem> Recipe::operator()(ObjectRef parent, std::string name, Vec3 position) const {
    return model.Instantiate(parent, [&](ObjectRef object) {
        object->name = name;
        object->SetLocalPosition(position);
        // Overrides the model's setting, under which every layer plays when enabled. A burst in an
        // instance made here waits until it is told to play.
        for (auto layer : object->GetAllInChildren<ParticleSystem>()) layer->playsOnEnable = layer->style.loops;
    });
}

// The coins fall back within their life: one thrown straight up at 5.5 against a gravity of 11
// turns after 0.5 s, and it lives at least 0.75 s. The twinkles only slow down and shrink.
const Recipe Coins("Coins", [] {
    return Layers{{.texture = Theme::Sprites::Coin().texture,
                   .fadeFrom = 0.8f,
                   .burst = 9,
                   .duration = 0.05f,
                   .area = Vec3(0.2f),
                   .spread = 34,
                   .speed = {3.5f, 5.5f},
                   .life = {0.75f, 1},
                   .size = {0.24f, 0.32f},
                   .flutter = 1.4f,
                   .gravity = 11},
                  {.texture = Textures::Twinkle(),
                   .colors = {White, Sun},
                   .burst = 6,
                   .duration = 0.05f,
                   .spread = 80,
                   .speed = {1.5f, 3},
                   .life = {0.35f, 0.6f},
                   .size = {0.25f, 0.4f},
                   .endSize = 0.2f,
                   .drag = 2}};
});

const Recipe Hit("Hit", [] {
    return Layers{{.texture = Textures::Star(),
                   .colors = {Sun, Flame, White},
                   .burst = 9,
                   .duration = 0.05f,
                   .speed = {4, 8},
                   .life = {0.35f, 0.55f},
                   .size = {0.26f, 0.46f},
                   .endSize = 0.4f,
                   .spin = {-400, 400},
                   .gravity = 4,
                   .drag = 4},
                  Flash(Textures::Ring(), White, 0.4f, 4.5f, 0.25f),
                  Flash(Textures::Twinkle(), Sun, 1.3f, 1.7f, 0.2f)};
});

// Negative gravity makes the puffs drift upward once drag has slowed their burst.
const Recipe Smoke("Smoke", [] {
    return Layers{{.texture = Textures::Puff(),
                   .fadeFrom = 0.45f,
                   .burst = 16,
                   .duration = 0.05f,
                   .area = {0.4f, 0.6f, 0.4f},
                   .speed = {1.5f, 4},
                   .life = {0.5f, 0.85f},
                   .size = {0.8f, 1.3f},
                   .endSize = 1.6f,
                   .spin = {-60, 60},
                   .gravity = -1.5f,
                   .drag = 4}};
});

const Recipe Fireworks("Fireworks", [] {
    constexpr float Interval = 0.22f;
    Layers layers;
    // Counting down puts the shell with the longest delay first in the list, and so on the
    // effect's own object. The delays come out as 0.66, 0.44, 0.22 and 0, and the top speeds as
    // 11.5, 10, 8.5 and 7, so each later shell bursts wider.
    for (int shell = 3; shell >= 0; shell--) {
        float delay = Interval * float(shell), speed = 7 + 1.5f * float(shell);
        layers.push_back({.texture = shell % 2 ? Textures::Star() : Textures::Twinkle(),
                          .colors = {Party[shell], Party[shell + 1]},
                          .burst = 30,
                          .delay = delay,
                          .duration = 0.05f,
                          .speed = {0.85f * speed, speed},
                          .life = {0.8f, 1.15f},
                          .size = {0.28f, 0.44f},
                          .endSize = 0.3f,
                          .spin = {-200, 200},
                          .gravity = 2.5f,
                          .drag = 3});
        layers.push_back(Flash(Textures::Ring(), White, 0.6f, 8, 0.35f));
        // Flash takes no delay, so it is set on the layer just added, to make the ring open
        // together with its shell.
        layers.back().delay = delay;
    }
    return layers;
});

// The burst of 70 is followed by 60 a second for half a second, about 100 pieces in all.
const Recipe Confetti("Confetti", [] {
    return Layers{{.colors = {Party.begin(), Party.end()},
                   .fadeFrom = 0.85f,
                   .burst = 70,
                   .rate = 60,
                   .duration = 0.5f,
                   .area = Vec3(0.4f),
                   .spread = 48,
                   .speed = {4, 11},
                   .life = {1.8f, 2.8f},
                   .size = {0.09f, 0.15f},
                   .spin = {-300, 300},
                   .flutter = 2,
                   .gravity = 4.5f,
                   .drag = 2.4f}};
});

// Both layers loop and move with their object. At 2.5 rings a second that live 0.8 s each, about
// two are seen at a time.
const Recipe Aura("Aura", [] {
    return Layers{{.texture = Textures::Glow(),
                   .colors = {Sun, Rgb(0xffb830)},
                   .endTint = Flame,
                   .fadeFrom = 0.3f,
                   .rate = 60,
                   .loops = true,
                   .area = {0.75f, 0.15f, 0.75f},
                   .spread = 5,
                   .speed = {2.2f, 3.8f},
                   .life = {0.5f, 0.8f},
                   .size = {0.16f, 0.34f},
                   .endSize = 0.4f,
                   .stretch = 0.18f,
                   .followsObject = true},
                  {.texture = Textures::Ring(),
                   .colors = {Sun},
                   .fadeFrom = 0.2f,
                   .rate = 2.5f,
                   .loops = true,
                   .spread = 0,
                   .speed = Vec2(0.4f),
                   .life = Vec2(0.8f),
                   .size = Vec2(1.2f),
                   .endSize = 2.2f,
                   .liesFlat = true,
                   .followsObject = true}};
});

// Seven a second, living a little over a second on average, keep about eight in the air.
const Recipe Sparkles("Sparkles", [] {
    return Layers{{.texture = Textures::Twinkle(),
                   .colors = {White, Sun},
                   .rate = 7,
                   .loops = true,
                   .area = {1.2f, 0.3f, 1.2f},
                   .spread = 10,
                   .speed = {0.6f, 1.3f},
                   .life = {0.9f, 1.4f},
                   .size = {0.2f, 0.38f},
                   .endSize = 0.3f}};
});

namespace Textures {

TextureRef Glow() { return Theme::Sprites::Glow().texture; }
TextureRef Ring() { return Theme::Sprites::ThinRing().texture; }

// The points reach 26 + 4 = 30 from the centre, which leaves a clear margin of 2 inside the
// canvas's edge.
TextureRef Star() {
    static const TextureRef texture = Painted([](Painter& p) { p.Fill(Region::Star(Middle, 26, 12).Grown(4), White); });
    return texture;
}

TextureRef Twinkle() {
    static const TextureRef texture = Painted([](Painter& p) {
        // The soft disc is painted first, so the sharp four-pointed star lies over its glow.
        p.Fill(Region::Circle(Middle, 13), White.WithAlpha(0.7f), 24)
            .Fill(Region::Star(Middle, 30, 8, 4).Grown(1), White);
    });
    return texture;
}

TextureRef Puff() {
    static const TextureRef texture = Painted([](Painter& p) {
        // Each lobe packs its centre in x and y and its radius in z. The shading is centred up to
        // one side and reaches 1.8 radii, so a lobe's far edge gets only about three quarters of
        // the way to the tint.
        for (Vec3 lobe : {Vec3(34, 42, 17), {18, 32, 14}, {47, 28, 14}, {30, 21, 16}})
            p.Fill(Region::Circle(lobe, lobe.z),
                   Brush::Radial(Vec2(lobe) + Vec2(-3, 5), White, 1.8f * lobe.z, Rgb(0xd5dcf0)));
    });
    return texture;
}

TextureRef Chevron() {
    static const TextureRef texture = Painted([](Painter& p) {
        p.Inked(Region::Line({{22, 13}, {42, 32}, {22, 51}}, 14), White, Theme::Ink, 3);
    });
    // Lets the chevron tile into a row. This runs on every call, but sets the same value on the
    // one shared texture.
    texture->repeats = true;
    return texture;
}

}  // namespace Textures

}  // namespace Fx
