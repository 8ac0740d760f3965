#pragma once

#include "engine/render/Texture.h"

namespace Theme {

inline constexpr Engine::Color Ink = Engine::Rgb(0x23204a);
inline constexpr Engine::Color Slate = Engine::Rgb(0x4a4178);  ///< Text on cards, and the trough of a bar.
inline constexpr Engine::Color Cream = Engine::Rgb(0xfff6e0);
inline constexpr Engine::Color Gold = Engine::Rgb(0xffe14a);    ///< Text that counts coins.
inline constexpr Engine::Color Green = Engine::Rgb(0x3fc42a);   ///< Confirms.
inline constexpr Engine::Color Yellow = Engine::Rgb(0xffae1f);  ///< The main action.
inline constexpr Engine::Color Blue = Engine::Rgb(0x2b8df5);    ///< Navigates.
inline constexpr Engine::Color Red = Engine::Rgb(0xef3b47);     ///< Closes.
inline constexpr Engine::Color Violet = Engine::Rgb(0x8b4bf0);  ///< Rare.
inline constexpr Engine::Color Pink = Engine::Rgb(0xff5fa8);
inline constexpr Engine::Color Grey = Engine::Rgb(0x9fa3ba);  ///< Disabled.

/// The theme's own pictures, for rules that swap sprites. Equal arguments give the same sprite.
namespace Sprites {

// These stretch to any size.
Engine::Sprite Button(Engine::Color color);
Engine::Sprite Card(Engine::Color color = Cream);
Engine::Sprite Inset(Engine::Color color = Engine::White);
Engine::Sprite Ribbon(Engine::Color color);
/// A white outline, to tint: marks the chosen card.
Engine::Sprite Frame();
/// White, to tint.
Engine::Sprite Rounded();
// These stretch sideways.
Engine::Sprite Trough(float height);
/// Pale and glossy, to tint.
Engine::Sprite BarFill(float height);

Engine::Sprite RoundButton(Engine::Color color);
// White, to tint.
Engine::Sprite Disc();
Engine::Sprite Ring();
Engine::Sprite ThinRing();
Engine::Sprite Glow();
Engine::Sprite Rays();

/// Outlined, so that it stands out on any colour.
Engine::Sprite Emoji(std::string_view character);
Engine::Sprite Coin();
Engine::Sprite Gem();
Engine::Sprite Video();
Engine::Sprite Cross();
Engine::Sprite Tick();
/// White with an outline, pointing right.
Engine::Sprite Arrow();
Engine::Sprite Gear();
Engine::Sprite Bubble();
/// A white glove that points up.
Engine::Sprite Hand();
/// A wheel of fortune with a wedge for each colour, clockwise, the first centred at the top.
Engine::Sprite Wheel(const std::vector<Engine::Color>& wedges);

}  // namespace Sprites

/// A sprite, or the emoji or texture to make one of.
struct Picture : Engine::Sprite {
    Picture() = default;
    Picture(Engine::Sprite sprite) : Sprite(std::move(sprite)) {}
    Picture(const char* emoji) : Sprite(Sprites::Emoji(emoji)) {}
    Picture(Engine::TextureRef picture) : Sprite{std::move(picture)} {}
};

}  // namespace Theme
