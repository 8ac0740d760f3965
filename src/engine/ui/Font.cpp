/*
 * Turns characters into glyphs measured in ems: letters get a distance field worked out from an
 * enlarged FreeType bitmap, emoji a colour picture taken from their font. GlyphFor and EmojiFor
 * measure a character once and cache the result, handing Texture::Make a function that paints it.
 * One mutex guards the library, the faces and both caches, as each load overwrites its face's only
 * glyph slot. SetFiles has to come first, since a character looked up without a face is cached as
 * empty.
 */
#include "engine/ui/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <map>

namespace Engine::Font {

namespace {

constexpr float FieldPixelsPerEm = 64;
/// A glyph is drawn this many times larger, and its field measured there.
constexpr int Oversampling = 4;
constexpr float EmojiSize = 1.2f;

struct Faces {
    // Closing the library closes the faces opened from it, too.
    ~Faces() { FT_Done_FreeType(library); }

    std::mutex mutex;  ///< Glyphs are painted on the workers, too.
    FT_Library library = nullptr;
    FT_Face text = nullptr;
    FT_Face emoji = nullptr;
    // Map nodes stay put as others are added, so the references handed out by GlyphFor and
    // EmojiFor stay valid.
    std::map<char32_t, Glyph> letters;
    std::map<char32_t, Glyph> pictures;
};

Faces faces;

FT_Face Open(const std::string& path) {
    FT_Face face = nullptr;
    if (!path.empty() && FT_New_Face(faces.library, path.c_str(), 0, &face) != 0)
        throw std::runtime_error("cannot read the font " + path);
    return face;
}

/// For each cell, how far away the nearest one is whose value is `wanted`.
std::vector<float> DistancesTo(const std::vector<bool>& cells, bool wanted, int width, int height) {
    // Loses to any real way across a smaller grid, yet its square still fits an int: 2 * 4096² is
    // 33,554,432.
    constexpr int Far = 1 << 12;
    std::vector<glm::ivec2> ways(cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i) ways[i] = glm::ivec2(cells[i] == wanted ? 0 : Far);
    const auto squared = [](glm::ivec2 way) { return way.x * way.x + way.y * way.y; };
    const auto inherit = [&](int x, int y, int dx, int dy) {
        if (x + dx < 0 || x + dx >= width || y + dy < 0 || y + dy >= height) return;
        // The neighbour's way plus the step to it: if the one on the left has (-1, 0), this cell
        // gets (-2, 0).
        const glm::ivec2 way = ways[(y + dy) * width + x + dx] + glm::ivec2(dx, dy);
        if (squared(way) < squared(ways[y * width + x])) ways[y * width + x] = way;
    };
    // Ways spread in place, down the rows and then back up, so each row must be finished, in both
    // directions, before the next reads it.
    for (int step : {1, -1})
        for (int row = 0; row < height; ++row) {
            const int y = step > 0 ? row : height - 1 - row;
            for (int x = 0; x < width; ++x) {
                for (int dx : {-1, 0, 1}) inherit(x, y, dx, -step);
                inherit(x, y, -1, 0);
            }
            for (int x = width - 1; x >= 0; --x) inherit(x, y, 1, 0);
        }
    std::vector<float> distances(cells.size());
    std::ranges::transform(ways, distances.begin(), [&](glm::ivec2 way) { return std::sqrt(float(squared(way))); });
    return distances;
}

// FreeType's own field renderer leaves seams where the contours of this font overlap.
Bitmap PaintField(FT_UInt index, Rect area) {
    const glm::ivec2 size(glm::round(area.Size() * FieldPixelsPerEm));
    const glm::ivec2 fine = size * Oversampling;
    const glm::ivec2 origin(glm::round(area.min * FieldPixelsPerEm * float(Oversampling)));
    std::vector<bool> inside(std::size_t(fine.x) * std::size_t(fine.y));
    {
        // Held only while the shared slot is read; the slow distance work below runs unlocked.
        std::scoped_lock lock(faces.mutex);
        // Hinting could push the outline out of the area, which was measured from the unhinted
        // one.
        FT_Load_Glyph(faces.text, index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING);
        const FT_GlyphSlotRec& slot = *faces.text->glyph;
        for (int row = 0; row < int(slot.bitmap.rows); ++row)
            for (int column = 0; column < int(slot.bitmap.width); ++column) {
                // FreeType's rows run downward from bitmap_top, the field's upward: with a top of
                // 180, row 0 lands at height 179, less the origin.
                const glm::ivec2 at = glm::ivec2(slot.bitmap_left + column, slot.bitmap_top - 1 - row) - origin;
                inside.at(at.y * fine.x + at.x) = slot.bitmap.buffer[row * slot.bitmap.pitch + column] > 127;
            }
    }
    const auto toInside = DistancesTo(inside, true, fine.x, fine.y);
    const auto toOutside = DistancesTo(inside, false, fine.x, fine.y);

    Bitmap field(size.x, size.y);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) {
            float depth = 0;
            for (int i = 0; i < Oversampling * Oversampling; ++i) {
                const int cell = (y * Oversampling + i / Oversampling) * fine.x + x * Oversampling + i % Oversampling;
                // Distances run between cell centres, and the edge lies halfway: a cell just
                // inside counts 0.5, one just outside -0.5.
                depth += inside[cell] ? toOutside[cell] - 0.5f : 0.5f - toInside[cell];
            }
            const float ems = depth / (Oversampling * Oversampling) / (FieldPixelsPerEm * Oversampling);
            // The edge is stored as 0.5, rising to 1 at FieldRange inside and falling to 0 at
            // FieldRange outside.
            field.At(x, y) = White.WithAlpha(0.5f + ems / (2 * FieldRange));
        }
    return field;
}

Bitmap PaintEmoji(FT_UInt index) {
    std::scoped_lock lock(faces.mutex);
    if (FT_Load_Glyph(faces.emoji, index, FT_LOAD_COLOR) != 0) return {1, 1};
    const FT_Bitmap& source = faces.emoji->glyph->bitmap;
    const int side = int(std::max({source.width, source.rows, 1u}));
    const int left = (side - int(source.width)) / 2;
    // Centres the picture, top row first: 128 rows in a side of 136 fill 131 down to 4.
    const int top = (side + int(source.rows)) / 2 - 1;
    Bitmap picture(side, side);
    for (int row = 0; row < int(source.rows) && source.pixel_mode == FT_PIXEL_MODE_BGRA; ++row)
        for (int column = 0; column < int(source.width); ++column) {
            const unsigned char* bgra = source.buffer + std::ptrdiff_t(row) * source.pitch + std::ptrdiff_t(column) * 4;
            // FreeType's colours come multiplied by alpha, so they are divided by it again; at
            // least 1 avoids dividing by zero.
            const float alpha = std::max(float(bgra[3]), 1.0f);
            picture.At(left + column, top - row) =
                Color{bgra[2] / alpha, bgra[1] / alpha, bgra[0] / alpha, bgra[3] / 255.0f};
        }
    return picture;
}

Glyph MeasureLetter(FT_UInt index) {
    if (!faces.text || FT_Load_Glyph(faces.text, index, FT_LOAD_NO_SCALE) != 0) return {};
    const FT_Glyph_Metrics& metrics = faces.text->glyph->metrics;
    const float em = faces.text->units_per_EM;
    Glyph glyph{float(metrics.horiAdvance) / em};
    // A space, say, has an advance but nothing to paint.
    if (metrics.width == 0) return glyph;

    const Vec2 low = Vec2(metrics.horiBearingX, metrics.horiBearingY - metrics.height) / em - FieldRange;
    const Vec2 high = Vec2(metrics.horiBearingX + metrics.width, metrics.horiBearingY) / em + FieldRange;
    // Rounded outward to whole field pixels, so that PaintField gets a whole size: -0.11 em
    // becomes -8/64, or -0.125.
    glyph.area = {glm::floor(low * FieldPixelsPerEm) / FieldPixelsPerEm,
                  glm::ceil(high * FieldPixelsPerEm) / FieldPixelsPerEm};
    // Must not be painted within this call: GlyphFor still holds the mutex that PaintField takes.
    glyph.texture = Texture::Make([index, area = glyph.area] { return PaintField(index, area); });
    return glyph;
}

// 0 stands for a missing face as well as a missing character.
FT_UInt IndexIn(FT_Face face, char32_t character) { return face ? FT_Get_Char_Index(face, character) : 0; }

}  // namespace

void SetFiles(const std::string& text, const std::string& emoji) {
    std::scoped_lock lock(faces.mutex);
    if (!faces.library) FT_Init_FreeType(&faces.library);
    if (!faces.text) {
        faces.text = Open(text);
        // 256 pixels per em, the scale of PaintField's fine grid.
        if (faces.text) FT_Set_Pixel_Sizes(faces.text, 0, FT_UInt(FieldPixelsPerEm) * Oversampling);
    }
    if (!faces.emoji) {
        faces.emoji = Open(emoji);
        if (faces.emoji) FT_Select_Size(faces.emoji, 0);
    }
}

const Glyph& GlyphFor(char32_t character) {
    {
        std::scoped_lock lock(faces.mutex);
        if (const auto known = faces.letters.find(character); known != faces.letters.end()) return known->second;
        const FT_UInt index = IndexIn(faces.text, character);
        // Letters win over emoji; a character in neither font gets the text font's glyph 0.
        if (index != 0 || IndexIn(faces.emoji, character) == 0) return faces.letters[character] = MeasureLetter(index);
    }
    // Outside the block, as EmojiFor locks the same mutex, which cannot be locked twice.
    return EmojiFor(character);
}

const Glyph& EmojiFor(char32_t character) {
    std::scoped_lock lock(faces.mutex);
    // The empty entry stays if the font lacks the character, so it is searched for only once.
    const auto [entry, isNew] = faces.pictures.try_emplace(character);
    if (const FT_UInt index = isNew ? IndexIn(faces.emoji, character) : 0) {
        // Centred on half the height of a capital: a CapHeight of 0.7 would give -0.25 to 0.95.
        const Rect area{{0, (CapHeight - EmojiSize) / 2}, {EmojiSize, (CapHeight + EmojiSize) / 2}};
        entry->second = {EmojiSize, area, Texture::Make([index] { return PaintEmoji(index); }), true};
    }
    return entry->second;
}

}  // namespace Engine::Font
