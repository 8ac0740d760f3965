#pragma once

#include "engine/ui/Font.h"

namespace Engine {

/// Text broken into lines and glyphs. The block's top left corner is the origin, so y runs negative.
struct TextLayout {
    struct Request {
        std::string text;
        float fontSize = 0;
        bool richText = false;
        float wrapWidth = Infinity;
        float alignment = 0;  ///< Of each line in the block: 0 is left and 1 is right.
        bool operator==(const Request&) const = default;
    };
    struct Placed {
        const Font::Glyph* glyph;
        Vec2 pen;
        float size;
        std::optional<Color> color;
    };

    /// `scale` shrinks all sizes, also those that the markup sets.
    static TextLayout Make(const Request& request, float scale = 1);

    std::vector<Placed> glyphs;
    std::u32string plain;
    Vec2 size{0};
};

}  // namespace Engine
