#pragma once

#include "content/art/people/Body.h"

/// The layout of a look's texture: a front and a back view of a standard body with its arms out, and a row of
/// plain swatches. Every build is stretched onto that standard body, so garments end in the same places on all.
namespace People::Outfit {

enum class Swatch { Skin, Hair, Shoe, Plain };

Engine::Vec2 Uv(Swatch swatch);
/// Of a point of a body at rest.
Engine::Vec2 Uv(const Body& body, Engine::Vec3 point, bool front);

Engine::Bitmap Paint(const Look& look, float sharpness = 1);

}  // namespace People::Outfit
