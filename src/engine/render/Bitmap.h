#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A picture in memory, with straight alpha. Row 0 is the bottom one.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Color fill = Clear)
        : width(width), height(height), pixels(std::size_t(width) * std::size_t(height), fill) {}

    bool IsEmpty() const { return pixels.empty(); }
    Vec2 Size() const { return {width, height}; }
    Color32& At(int x, int y) { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
    Color32 At(int x, int y) const { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }

    /// The part inside `area`, in pixels.
    Bitmap Cropped(Rect area) const;
    Bitmap Resized(int newWidth, int newHeight) const;
    /// Lays `top` over this one with its bottom left corner at (x, y).
    void Draw(const Bitmap& top, int x, int y);
    /// Lays one colour over a pixel.
    void Cover(int x, int y, Color color);

    std::string EncodePng() const;
    /// From PNG or JPEG bytes; nothing when they are broken or hold more than `maxPixels`.
    static std::optional<Bitmap> Decode(std::string_view bytes, int maxPixels = 4096 * 4096);
};

}  // namespace Engine
