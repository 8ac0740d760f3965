#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

/// Receives a graphic's quads, in its object's space.
class GraphicSink {
public:
    /// A quad's corners and their texture coordinates, going round it.
    using Corners = std::array<Vec2, 4>;

    /// An empty texture is plain white.
    virtual void AddQuad(const Corners& corners, const Corners& uvs, const TextureRef& texture, Color color) = 0;
    /// `field` holds distances to an outline; all above `edge` (0.5 is the outline itself) is filled.
    virtual void AddGlyph(Rect area, const TextureRef& field, Color color, float edge) = 0;
    virtual void AddModel(Rect area, const Object& stage, const Framing& framing, Color color) = 0;

    void AddRect(Rect area, Rect uv, const TextureRef& texture, Color color) {
        AddQuad(CornersOf(area), CornersOf(uv), texture, color);
    }
    static Corners CornersOf(Rect r) { return {r.min, Vec2{r.min.x, r.max.y}, r.max, Vec2{r.max.x, r.min.y}}; }

protected:
    ~GraphicSink() = default;
};

/// Something that a canvas draws.
class Graphic : public Widget {
public:
    Color color = White;
    /// Whether it stops touches. Objects with a pointer or drag handler catch them in any case.
    bool blocksPointer = false;

    virtual void Draw(GraphicSink& sink) const = 0;
};

/// A sprite, sliced if it has a border, or a plain rectangle if there is none.
class Image final : public Graphic {
public:
    enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

    Sprite sprite;
    float fillAmount = 1;
    Fill fill = Fill::FromLeft;  ///< The radial ones start at the top.
    bool preserveAspect = false;

    explicit Image(Sprite sprite = {}) : sprite(std::move(sprite)) {}

    void SetNativeSize() { Frame().SetSize(sprite.size); }
    void Draw(GraphicSink& sink) const override;

private:
    void Prefetch() const override;
    void DrawSliced(GraphicSink& sink, Rect area) const;
    void DrawRadial(GraphicSink& sink, Rect area) const;
};

/// A living 3D model inside a screen. Put the model below Stage(), which is a space of its own, out of the world's
/// sight.
class ModelView final : public Graphic {
public:
    Framing framing;

    ObjectRef Stage() const { return stage; }
    void Draw(GraphicSink& sink) const override;

private:
    void OnAdded() override;

    ObjectRef stage;
};

}  // namespace Engine
