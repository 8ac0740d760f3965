#include "engine/render/gl/TextureCache.h"

#include <algorithm>
#include <bit>

namespace Engine::Gl {

namespace {

constexpr int PageSize = 2048;
constexpr int PageLevels = 3;
/// One texel of the smallest level, so that neighbours never bleed into each other.
constexpr int Gutter = 1 << (PageLevels - 1);
constexpr int LargestPacked = 520;
constexpr std::size_t MostPages = 3;
/// Shelves come in heights that are multiples of this.
constexpr int ShelfStep = 16;

int RoundUp(int value, int step) { return (value + step - 1) / step * step; }

/// Each colour times alpha / 255, rounded exactly, two channels at a time in lanes of 16 bits.
Color32 Premultiplied(Color32 color) {
    constexpr std::uint32_t Lanes = 0x00ff00ff, Halves = 0x00800080;
    const auto bits = std::bit_cast<std::uint32_t>(color);
    const std::uint32_t alpha = bits >> 24;
    const auto scale = [&](std::uint32_t lanes) {
        const std::uint32_t scaled = lanes * alpha + Halves;
        return ((scaled + ((scaled >> 8) & Lanes)) >> 8) & Lanes;
    };
    return std::bit_cast<Color32>(scale(bits & Lanes) | scale((bits >> 8) & 0xff) << 8 | alpha << 24);
}

/// The mean of four pixels, rounded down from a half, all channels at once: every other channel in a lane of 16 bits.
Color32 Mean(Color32 a, Color32 b, Color32 c, Color32 d) {
    constexpr std::uint32_t Lanes = 0x00ff00ff, Halves = 0x00020002;
    std::uint32_t even = Halves, odd = Halves;
    for (Color32 pixel : {a, b, c, d}) {
        const auto bits = std::bit_cast<std::uint32_t>(pixel);
        even += bits & Lanes;
        odd += (bits >> 8) & Lanes;
    }
    return std::bit_cast<Color32>(((even >> 2) & Lanes) | (((odd >> 2) & Lanes) << 8));
}

/// Each pixel the mean of four; an odd last row or column is dropped.
Bitmap Halved(const Bitmap& source) {
    Bitmap half(std::max(source.width / 2, 1), std::max(source.height / 2, 1));
    const int right = std::max(source.width - 1, 0), top = std::max(source.height - 1, 0);
    for (int y = 0; y < half.height; ++y) {
        const Color32* low = &source.pixels[std::size_t(2 * y) * std::size_t(source.width)];
        const Color32* high = &source.pixels[std::size_t(std::min(2 * y + 1, top)) * std::size_t(source.width)];
        Color32* row = &half.pixels[std::size_t(y) * std::size_t(half.width)];
        for (int x = 0; x < half.width; ++x) {
            const int left = 2 * x, next = std::min(2 * x + 1, right);
            row[x] = Mean(low[left], low[next], high[left], high[next]);
        }
    }
    return half;
}

}  // namespace

GLuint TextureCache::Whole(const TextureRef& texture) {
    Single& single = singles[texture];
    if (single.revision == texture->Revision()) return single.name;
    single.revision = texture->Revision();

    Bitmap pixels = texture->Get().IsEmpty() ? Bitmap(1, 1) : texture->Get();
    std::ranges::transform(pixels.pixels, pixels.pixels.begin(), Premultiplied);
    glBindTexture(GL_TEXTURE_2D, single.name);
    // The smaller levels are made here: the driver's own way builds a program of its own on first use, which
    // holds up a frame by a tenth of a second.
    const bool hasLevels = texture->smooth && single.revision == 0;
    for (int level = 0;; ++level, pixels = Halved(pixels)) {
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, pixels.width, pixels.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels.pixels.data());
        if (!hasLevels || (pixels.width == 1 && pixels.height == 1)) break;
    }
    const GLint filter = texture->smooth ? GL_LINEAR : GL_NEAREST;
    SetSampling(hasLevels ? GL_LINEAR_MIPMAP_NEAREST : filter, filter, texture->repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    // Nothing here reads the pixels again, so a copy on this side would only take room.
    texture->ReleasePixels();
    return single.name;
}

bool TextureCache::IsReady(const TextureRef& texture) const {
    const auto found = singles.find(texture);
    return texture->IsBuilt() || (found != singles.end() && found->second.revision == texture->Revision());
}

TextureRegion TextureCache::Packed(const TextureRef& texture) {
    const Bitmap& source = texture->Get();
    const bool changes = texture->Revision() > 0 && !texture->Subject();
    if (changes || texture->repeats || !texture->smooth || source.IsEmpty() ||
        std::max(source.width, source.height) > LargestPacked)
        return {Whole(texture)};
    if (const auto found = packed.find(texture); found != packed.end()) return found->second;

    Bitmap cell(RoundUp(source.width, Gutter) + 2 * Gutter, RoundUp(source.height, Gutter) + 2 * Gutter);
    for (int y = 0; y < cell.height; ++y)
        for (int x = 0; x < cell.width; ++x)
            cell.At(x, y) = Premultiplied(
                source.At(std::clamp(x - Gutter, 0, source.width - 1), std::clamp(y - Gutter, 0, source.height - 1)));

    Shelf& shelf = ShelfFor({cell.width, cell.height});
    const glm::ivec2 corner{shelf.used, shelf.y};
    shelf.used += cell.width;
    glBindTexture(GL_TEXTURE_2D, pages[shelf.page]);
    for (int level = 0; level < PageLevels; ++level, cell = Halved(cell))
        glTexSubImage2D(GL_TEXTURE_2D, level, corner.x >> level, corner.y >> level, cell.width, cell.height, GL_RGBA,
                        GL_UNSIGNED_BYTE, cell.pixels.data());

    const Vec2 low(corner + Gutter);
    return packed[texture] = {pages[shelf.page], {low / float(PageSize), (low + source.Size()) / float(PageSize)}};
}

TextureCache::Shelf& TextureCache::ShelfFor(glm::ivec2 cell) {
    const int height = RoundUp(cell.y, ShelfStep);
    for (Shelf& shelf : shelves)
        if (shelf.height >= height && shelf.height <= height * 3 / 2 && shelf.used + cell.x <= PageSize) return shelf;

    int y = shelves.empty() ? PageSize : shelves.back().y + shelves.back().height;
    if (y + height > PageSize) {
        glBindTexture(GL_TEXTURE_2D, pages.emplace_back());
        glTexStorage2D(GL_TEXTURE_2D, PageLevels, GL_RGBA8, PageSize, PageSize);
        SetSampling(GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR, GL_CLAMP_TO_EDGE);
        y = 0;
    }
    return shelves.emplace_back(Shelf{int(pages.size()) - 1, y, height});
}

void TextureCache::Collect() {
    const auto isGone = [](const auto& entry) { return entry.first.expired(); };
    std::erase_if(singles, isGone);
    std::erase_if(packed, isGone);
    if (pages.size() <= MostPages) return;
    // Packing afresh, as things are next drawn, wins back the room of all that is no longer shown.
    packed.clear();
    shelves.clear();
    pages.clear();
}

}  // namespace Engine::Gl
