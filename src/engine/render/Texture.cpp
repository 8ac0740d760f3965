/*
 * Creates textures from pixels, models and emoji, and keeps track when their pixels are replaced
 * or freed.
 */
#include "engine/render/Texture.h"

#include "engine/base/Utf8.h"
#include "engine/ui/Font.h"

namespace Engine {

TextureRef Texture::From(Bitmap bitmap) {
    auto texture = Make({});
    texture->Replace(std::move(bitmap));
    return texture;
}

TextureRef Texture::OfModel(Template model, Framing framing, glm::ivec2 size) {
    // The renderer fills it in when a screen first shows it.
    auto texture = From({});
    // The revision is still 0, since From does not go through SetPixels; the renderer takes that
    // as not yet drawn.
    texture->subject = {std::move(model), framing, size};
    return texture;
}

void Texture::SetPixels(Bitmap bitmap) {
    Replace(std::move(bitmap));
    ++revision;
}

void Texture::ReleasePixels() {
    if (!IsBuilt()) return;
    // Read before Release, because asking afterwards could paint the picture again.
    const Vec2 size = Get().Size();
    if (Release()) painted = size;
}

Sprite Sprite::Emoji(std::string_view character) {
    const std::u32string decoded = Utf8::Decode(character);
    const TextureRef picture = decoded.empty() ? nullptr : Font::EmojiFor(decoded.front()).texture;
    if (!picture) throw std::invalid_argument("there is no emoji " + std::string(character));
    return {picture};
}

}  // namespace Engine
