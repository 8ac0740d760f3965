/*
 * Crops, scales, blends and converts pictures between pixels in memory and image files. Decoding
 * and encoding both pass through UpsideDown, because rows here start at the bottom while files
 * start at the top. Drawing one picture over another goes pixel by pixel through Cover, which does
 * the clipping and the blending.
 */
#include "engine/render/Bitmap.h"

#include <stb_image.h>
#include <stb_image_resize.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace Engine {

namespace {

constexpr int Channels = 4;
constexpr int AlphaChannel = 3;

/// Image files run from the top row down.
Bitmap UpsideDown(Bitmap bitmap) {
    // Stops at the middle, or each pair would be swapped back; of 5 rows, row 2 stays put.
    for (int y = 0; y < bitmap.height / 2; ++y)
        std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + bitmap.width, &bitmap.At(0, bitmap.height - 1 - y));
    return bitmap;
}

}  // namespace

Bitmap Bitmap::Cropped(Rect area) const {
    const glm::ivec2 low(glm::round(glm::clamp(area.min, Vec2(0), Size())));
    // Clamped from `low` up, so the size is never negative: an area from x 12 to 15 in a picture
    // 10 wide gives 10 to 10, an empty part.
    const glm::ivec2 high(glm::round(glm::clamp(area.max, Vec2(low), Size())));
    Bitmap part(high.x - low.x, high.y - low.y);
    for (int y = 0; y < part.height; ++y)
        for (int x = 0; x < part.width; ++x) part.At(x, y) = At(low.x + x, low.y + y);
    return part;
}

Bitmap Bitmap::Resized(int newWidth, int newHeight) const {
    Bitmap resized(newWidth, newHeight);
    if (IsEmpty() || resized.IsEmpty()) return resized;
    // Naming the alpha channel weights colours by their alpha, so clear pixels do not tint the
    // edges.
    stbir_resize_uint8_generic(&pixels[0].r, width, height, 0, &resized.pixels[0].r, newWidth, newHeight, 0, Channels,
                               AlphaChannel, 0, STBIR_EDGE_CLAMP, STBIR_FILTER_DEFAULT, STBIR_COLORSPACE_LINEAR,
                               nullptr);
    return resized;
}

void Bitmap::Draw(const Bitmap& top, int x, int y) {
    for (int row = 0; row < top.height; ++row)
        for (int column = 0; column < top.width; ++column) Cover(x + column, y + row, top.At(column, row).ToColor());
}

void Bitmap::Cover(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= width || y >= height || color.a <= 0) return;
    const Color below = At(x, y).ToColor();
    // Half over half gives 0.5 + 0.5 * 0.5 = 0.75, and the top colour weighs 0.5 / 0.75, two
    // thirds. Leaving early at zero alpha keeps the divisor above zero.
    const float alpha = color.a + below.a * (1 - color.a);
    At(x, y) = Lerp(below, color, color.a / alpha).WithAlpha(alpha);
}

std::string Bitmap::EncodePng() const {
    std::string bytes;
    const auto append = [](void* into, void* data, int size) {
        static_cast<std::string*>(into)->append(static_cast<const char*>(data), size);
    };
    if (!IsEmpty()) stbi_write_png_to_func(append, &bytes, width, height, Channels, UpsideDown(*this).pixels.data(), 0);
    return bytes;
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes, int maxPixels) {
    if (!bytes.starts_with("\x89PNG") && !bytes.starts_with("\xff\xd8")) return {};
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    int width = 0;
    int height = 0;
    if (!stbi_info_from_memory(data, int(bytes.size()), &width, &height, nullptr)) return {};
    // Checked from the header alone, before the pixels take up memory; 64 bits keep the product
    // from overflowing.
    if (std::int64_t(width) * height > maxPixels) return {};

    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
        stbi_load_from_memory(data, int(bytes.size()), &width, &height, nullptr, Channels), stbi_image_free);
    if (!decoded) return {};
    Bitmap bitmap(width, height);
    std::memcpy(static_cast<void*>(bitmap.pixels.data()), decoded.get(), bitmap.pixels.size() * Channels);
    return UpsideDown(std::move(bitmap));
}

}  // namespace Engine
