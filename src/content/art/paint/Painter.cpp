/*
 * Describes shapes as functions from a point to a signed distance, and paints them into a bitmap.
 * Shapes start as circles, boxes and paths, and are combined or moved by wrapping one distance
 * function in another, while a bounding box travels alongside. Fill visits only the pixels near
 * that box, turns distance into coverage and blends in the brush's colour. Widths and positions
 * are in the painter's units, not pixels. Finish gives the bitmap away, so it comes last.
 */
#include "content/art/paint/Painter.h"

#include <algorithm>
#include <cmath>

using namespace Engine;

namespace Art {
namespace {

constexpr int CurveSteps = 12;

Vec2 Toward(float degrees) { return {std::cos(degrees * Deg2Rad), std::sin(degrees * Deg2Rad)}; }
Rect Padded(Rect rect, float margin) { return {rect.min - margin, rect.max + margin}; }

// An empty list gives an inside-out box, from +Infinity to -Infinity.
Rect Enclose(const std::vector<Vec2>& points) {
    Rect box{Vec2(Infinity), Vec2(-Infinity)};
    for (Vec2 point : points) box = {glm::min(box.min, point), glm::max(box.max, point)};
    return box;
}

// Compares squared lengths and takes one root at the end. For a segment from (0, 0) to (10, 0) and
// p at (4, 3), the fraction along is 40 / 100, which leaves `off` at (0, 3) and a distance of 3. A
// path of fewer than two points is infinitely far away.
float DistanceToPath(Vec2 p, const std::vector<Vec2>& path) {
    float nearest = Infinity;
    for (std::size_t i = 1; i < path.size(); i++) {
        Vec2 along = path[i] - path[i - 1];
        Vec2 off = p - path[i - 1];
        off -= along * InverseLerp(0, glm::dot(along, along), glm::dot(off, along));
        nearest = std::min(nearest, glm::dot(off, off));
    }
    return std::sqrt(nearest);
}

std::vector<Vec2> Sample(const std::function<Vec2(float)>& curve) {
    std::vector<Vec2> points;
    for (int i = 0; i <= CurveSteps; i++) points.push_back(curve(float(i) / CurveSteps));
    return points;
}

}  // namespace

Region Region::Circle(Vec2 center, float radius) {
    return {[=](Vec2 p) { return glm::distance(p, center) - radius; }, {center - radius, center + radius}};
}

Region Region::Ellipse(Vec2 center, Vec2 radii) {
    auto distance = [=](Vec2 p) {
        Vec2 scaled = (p - center) / radii;
        float reach = glm::length(scaled);
        // An estimate that is exact on the axes: for radii (4, 2) and an offset of (8, 0) it gives
        // 2 * 1 / 0.5 = 4. The centre would divide zero by zero, so it gets minus the smaller
        // radius.
        return reach > 0 ? reach * (reach - 1) / glm::length(scaled / radii) : -std::min(radii.x, radii.y);
    };
    return {distance, {center - radii, center + radii}};
}

Region Region::Box(Vec2 center, Vec2 size, float cornerRadius) {
    Vec2 half = size / 2.0f;
    // Corners can't be rounder than half the shorter side: a box of 10 by 6 with a radius of 5
    // gets 3, and so half-round ends.
    float round = std::min({cornerRadius, half.x, half.y});
    auto distance = [=](Vec2 p) {
        Vec2 out = glm::abs(p - center) - half + round;
        return glm::length(glm::max(out, 0.0f)) + std::min(std::max(out.x, out.y), 0.0f) - round;
    };
    return {distance, {center - half, center + half}};
}

Region Region::Polygon(std::vector<Vec2> corners) {
    // Closes the outline, since DistanceToPath and the loop below only see edges between
    // neighbours. There must be at least one corner.
    corners.push_back(corners.front());
    auto distance = [corners](Vec2 p) {
        bool inside = false;
        for (std::size_t i = 1; i < corners.size(); i++) {
            Vec2 a = corners[i - 1], b = corners[i];
            // Counts the edges to the right of p; an odd number means inside, so an outline that
            // crosses itself can have holes. Level edges fail the first test, which also keeps the
            // division from being by zero.
            if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y)) inside = !inside;
        }
        return DistanceToPath(p, corners) * (inside ? -1.0f : 1.0f);
    };
    return {distance, Enclose(corners)};
}

Region Region::Star(Vec2 center, float outerRadius, float innerRadius, int points) {
    std::vector<Vec2> corners;
    corners.reserve(2 * std::size_t(points));
    // Outer and inner corners alternate: with 5 points there are 10 corners, 36 degrees apart,
    // starting from an outer one at 90 degrees.
    for (int i = 0; i < 2 * points; i++)
        corners.push_back(center + Toward(90 + 180.0f * i / points) * (i % 2 ? innerRadius : outerRadius));
    return Polygon(corners);
}

Region Region::Line(std::vector<Vec2> points, float width) {
    return {[=](Vec2 p) { return DistanceToPath(p, points) - width / 2; }, Padded(Enclose(points), width / 2)};
}

// Blends twice to get a quadratic Bezier curve. Sample calls the lambda before it returns, so
// capturing by reference is enough here, whereas a stored distance function has to capture by
// value.
Region Region::Bend(Vec2 from, Vec2 pull, Vec2 to, float width) {
    return Line(Sample([&](float t) { return Lerp(Lerp(from, pull, t), Lerp(pull, to, t), t); }), width);
}

Region Region::Arc(Vec2 center, float radius, float fromDegrees, float toDegrees, float width) {
    return Line(Sample([&](float t) { return center + Toward(Lerp(fromDegrees, toDegrees, t)) * radius; }), width);
}

Region Region::Grown(float margin) const {
    return {[inner = distance, margin](Vec2 p) { return inner(p) - margin; }, Padded(bounds, margin)};
}

// A band centred on the old edge, with half of `width` on either side.
Region Region::Edge(float width) const {
    return {[inner = distance, width](Vec2 p) { return std::abs(inner(p)) - width / 2; }, Padded(bounds, width / 2)};
}

Region Region::Moved(Vec2 offset) const {
    return {[inner = distance, offset](Vec2 p) { return inner(p - offset); },
            {bounds.min + offset, bounds.max + offset}};
}

Region Region::Turned(float degrees, Vec2 pivot) const {
    Vec2 axis = Toward(degrees);
    // The farthest that a corner of the box lies from the pivot. A square of that reach holds the
    // shape at any angle, though loosely.
    float reach = glm::length(glm::max(glm::abs(bounds.min - pivot), glm::abs(bounds.max - pivot)));
    auto turned = [inner = distance, axis, pivot](Vec2 p) {
        // Turns the point backwards instead of the shape forwards. At 90 degrees about the origin,
        // (0, 1) looks up what was at (1, 0).
        return inner(pivot + Vec2(glm::dot(p - pivot, axis), glm::dot(p - pivot, Vec2(-axis.y, axis.x))));
    };
    return {turned, {pivot - reach, pivot + reach}};
}

Region Region::Mirrored(float x) const {
    return *this | Region{[inner = distance, x](Vec2 p) {
                              return inner({2 * x - p.x, p.y});
                          },
                          {{2 * x - bounds.max.x, bounds.min.y}, {2 * x - bounds.min.x, bounds.max.y}}};
}

// The sign is right but the depth inside an overlap can be understated, which shows if Edge or a
// negative Grown follows.
Region Region::operator|(const Region& other) const {
    return {[a = distance, b = other.distance](Vec2 p) { return std::min(a(p), b(p)); },
            Enclose({bounds.min, bounds.max, other.bounds.min, other.bounds.max})};
}

Region Region::operator&(const Region& other) const {
    return {[a = distance, b = other.distance](Vec2 p) { return std::max(a(p), b(p)); },
            bounds.Intersection(other.bounds)};
}

Region Region::operator-(const Region& other) const {
    // Cutting away never enlarges the shape, so the old bounds still hold.
    return {[a = distance, b = other.distance](Vec2 p) { return std::max(a(p), -b(p)); }, bounds};
}

Brush::Brush(Color color) : colorAt([color](Vec2) { return color; }) {}

Brush Brush::Linear(Vec2 from, Color first, Vec2 to, Color last) {
    // Divided by the squared length, so that the dot product below runs from 0 at `from` to 1 at
    // `to`; the two must differ.
    Vec2 step = (to - from) / glm::dot(to - from, to - from);
    return Brush([=](Vec2 p) { return Lerp(first, last, glm::dot(p - from, step)); });
}

Brush Brush::Radial(Vec2 center, Color inner, float radius, Color outer) {
    return Brush([=](Vec2 p) { return Lerp(inner, outer, glm::distance(p, center) / radius); });
}

Painter::Painter(Vec2 size, float pixelsPerUnit, Color background)
    : bitmap(RoundToInt(size.x * pixelsPerUnit), RoundToInt(size.y * pixelsPerUnit), background),
      pixelsPerUnit(pixelsPerUnit) {}

Painter& Painter::Fill(const Region& region, const Brush& brush, float blur) {
    // Even a sharp edge fades over one pixel, which smooths its steps.
    float fade = std::max(blur, 1 / pixelsPerUnit);
    Rect area = Padded(region.bounds, fade);
    glm::ivec2 first = glm::max(area.min * pixelsPerUnit, 0.0f);
    glm::ivec2 end = glm::min(glm::ceil(area.max * pixelsPerUnit), bitmap.Size());
    for (int y = first.y; y < end.y; y++)
        for (int x = first.x; x < end.x; x++) {
            // Measured at the middle of the pixel.
            Vec2 point = (Vec2(x, y) + 0.5f) / pixelsPerUnit;
            // The fade straddles the edge: half covered on it, full at fade / 2 inside and nothing
            // at fade / 2 outside.
            float coverage = Clamp01(0.5f - region.distance(point) / fade);
            if (coverage <= 0) continue;
            Color color = brush.colorAt(point);
            bitmap.Cover(x, y,
                         color.WithAlpha(color.a * (blur > 0 ? glm::smoothstep(0.0f, 1.0f, coverage) : coverage)));
        }
    return *this;
}

Painter& Painter::Inked(const Region& region, const Brush& brush, Color ink, float width) {
    // The ink also lies beneath the region itself, so it shows through a translucent brush.
    return Fill(region.Grown(width), ink).Fill(region, brush);
}

Painter& Painter::FillAll(const Brush& brush) {
    // A distance of -Infinity clamps to full coverage, right up to the borders.
    return Fill({[](Vec2) { return -Infinity; }, {Vec2(0), bitmap.Size() / pixelsPerUnit}}, brush);
}

Bitmap Painter::Finish() { return std::move(bitmap); }

}  // namespace Art
