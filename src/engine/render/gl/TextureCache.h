#pragma once

#include "engine/render/gl/Gl.h"

#include <deque>

namespace Engine::Gl {

/// Where a picture lies on the GPU.
struct TextureRegion {
    GLuint texture = 0;
    Rect uv{Vec2(0), Vec2(1)};
};

/// Uploads textures when first drawn, with premultiplied alpha, and frees them when nobody holds them any more.
/// A texture that stands whole on the GPU lets go of its own pixels.
class TextureCache {
public:
    /// With a GPU texture to itself.
    GLuint Whole(const TextureRef& texture);
    /// Whether Whole() can hand it over without painting it first.
    bool IsReady(const TextureRef& texture) const;
    /// Small pictures share pages, so that a screen takes few draw calls.
    TextureRegion Packed(const TextureRef& texture);
    /// Between frames only: it may move what was packed.
    void Collect();

private:
    struct Single {
        TextureName name;
        int revision = -1;
    };
    struct Shelf {
        int page;
        int y;
        int height;
        int used = 0;
    };
    template <class Value> using ByTexture = std::map<std::weak_ptr<Texture>, Value, std::owner_less<>>;

    Shelf& ShelfFor(glm::ivec2 cell);

    ByTexture<Single> singles;
    ByTexture<TextureRegion> packed;
    std::deque<TextureName> pages;
    std::vector<Shelf> shelves;
};

}  // namespace Engine::Gl
