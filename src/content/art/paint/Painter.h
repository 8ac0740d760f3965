#pragma once

#include "engine/render/Bitmap.h"

#include <functional>

namespace Art {

/// A part of the plane, known by the distance to its edge, which is negative inside. Angles run anticlockwise from +x.
struct Region {
    std::function<float(Engine::Vec2)> distance;
    Engine::Rect bounds;

    static Region Circle(Engine::Vec2 center, float radius);
    static Region Ellipse(Engine::Vec2 center, Engine::Vec2 radii);
    static Region Box(Engine::Vec2 center, Engine::Vec2 size, float cornerRadius = 0);
    static Region Polygon(std::vector<Engine::Vec2> corners);
    /// One point is straight up.
    static Region Star(Engine::Vec2 center, float outerRadius, float innerRadius, int points = 5);
    // Strokes have round ends.
    static Region Line(std::vector<Engine::Vec2> points, float width);
    /// A curve that leaves `from` toward `pull` and arrives at `to`.
    static Region Bend(Engine::Vec2 from, Engine::Vec2 pull, Engine::Vec2 to, float width);
    static Region Arc(Engine::Vec2 center, float radius, float fromDegrees, float toDegrees, float width);

    /// Rounds the corners as it grows; a negative margin shrinks it.
    Region Grown(float margin) const;
    Region Edge(float width) const;
    Region Moved(Engine::Vec2 offset) const;
    Region Turned(float degrees, Engine::Vec2 pivot) const;
    /// Together with its reflection in the upright line through `x`.
    Region Mirrored(float x) const;

    Region operator|(const Region& other) const;
    Region operator&(const Region& other) const;
    Region operator-(const Region& other) const;
};

/// A colour for every point; a plain colour converts to one.
struct Brush {
    std::function<Engine::Color(Engine::Vec2)> colorAt;

    Brush(Engine::Color color);
    explicit Brush(std::function<Engine::Color(Engine::Vec2)> colorAt) : colorAt(std::move(colorAt)) {}

    static Brush Linear(Engine::Vec2 from, Engine::Color first, Engine::Vec2 to, Engine::Color last);
    static Brush Radial(Engine::Vec2 center, Engine::Color inner, float radius, Engine::Color outer);
};

/// Paints smooth-edged regions, each over the last, with y up.
///
///     Painter p({64, 64});
///     p.Inked(Region::Star({32, 32}, 26, 13), Yellow, Ink, 3);
///     return p.Finish();
class Painter {
public:
    /// The picture has `pixelsPerUnit` pixels for each unit of `size`.
    explicit Painter(Engine::Vec2 size, float pixelsPerUnit = 1, Engine::Color background = Engine::Clear);

    /// `blur` is the width over which the edge fades.
    Painter& Fill(const Region& region, const Brush& brush, float blur = 0);
    /// Filled, with an outline round the outside.
    Painter& Inked(const Region& region, const Brush& brush, Engine::Color ink, float width);
    Painter& FillAll(const Brush& brush);
    Engine::Bitmap Finish();

private:
    Engine::Bitmap bitmap;
    float pixelsPerUnit;
};

}  // namespace Art
