#pragma once

#include "engine/render/Texture.h"

/// The text font and the emoji font. Lengths are in ems. Measuring draws nothing.
namespace Engine::Font {

/// How far a glyph's distance field reaches on either side of its outline.
inline constexpr float FieldRange = 0.2f;
/// The height of capitals, by which a line is centred.
inline constexpr float CapHeight = 0.73f;

struct Glyph {
    float advance = 0;
    Rect area;             ///< Of the texture, from the pen's place on the baseline.
    TextureRef texture;    ///< Empty for a blank.
    bool isEmoji = false;  ///< A colour picture rather than a distance field.
};

/// Throws when a file is no font. The fonts then last for the life of the process.
void SetFiles(const std::string& text, const std::string& emoji);
const Glyph& GlyphFor(char32_t character);
/// From the emoji font, even if the text font has the character too.
const Glyph& EmojiFor(char32_t character);

}  // namespace Engine::Font
