#pragma once

#include "engine/render/Effect.h"
#include "engine/render/gl/TextureCache.h"
#include "engine/ui/Graphic.h"

namespace Engine::Gl {

/// Finds, or first renders, the pictures that quads show. Nothing means that it is not ready yet.
class IPictureSource {
public:
    virtual std::optional<TextureRegion> Locate(const TextureRef& texture) = 0;
    virtual TextureRegion RenderStage(const Object& stage, const Framing& framing, Vec2 units) = 0;

protected:
    ~IPictureSource() = default;
};

/// Gathers the flat things of a frame, effects and canvases alike, in drawing order.
class QuadBatch final : public QuadSink, private GraphicSink {
public:
    explicit QuadBatch(IPictureSource& pictures) : pictures(pictures) {}
    bool IsEmpty() const { return runs.empty(); }

    /// Everything below a canvas, but for the canvases inside it.
    void AddCanvas(const Object& canvas, bool isOnScreen);
    void Add(const std::array<Corner, 4>& corners, const TextureRef& texture, BlendMode blend) override;
    /// Whether one opaque rectangle of it covers the whole screen.
    bool HidesTheWorld() const { return hidesTheWorld; }

private:
    friend class QuadPass;

    struct QuadVertex {
        Vec3 position;
        Vec2 uv;
        float edge;
        Color32 color;
    };
    struct Run {
        GLuint texture;  ///< 0 for plain colours.
        std::optional<Rect> clip;
        std::size_t firstIndex;
        std::size_t indexCount;
    };

    void AddObject(const Object& object, bool isOnScreen);
    void AddQuad(const Corners& corners, const Corners& uvs, const TextureRef& texture, Color color) override;
    void AddGlyph(Rect area, const TextureRef& field, Color color, float edge) override;
    void AddModel(Rect area, const Object& stage, const Framing& framing, Color color) override;
    std::array<Corner, 4> Placed(const Corners& corners, const Corners& uvs, Color color) const;
    void Push(const std::array<Corner, 4>& corners, std::optional<TextureRegion> region, float edge,
              bool additive = false);

    IPictureSource& pictures;
    std::vector<QuadVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Run> runs;
    bool hidesTheWorld = false;

    // Of the object being added.
    Mat4 transform{1};
    float alpha = 1;
    std::optional<Rect> clip;
};

class QuadPass {
public:
    explicit QuadPass(FrameStats& stats);

    /// Into the bound framebuffer, with the depth test as the caller left it.
    void Draw(const QuadBatch& batch, const Mat4& viewProjection);

private:
    FrameStats& stats;
    Geometry geometry;
    Program textured;
    Program flat;
};

}  // namespace Engine::Gl
