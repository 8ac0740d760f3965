/*
 * Turns a list of points into a strip of quads, one for each pair of neighbours, for both lines
 * and trails. DrawRibbon measures the whole length first, since width and colour blend by the
 * share travelled. A trail makes its own points in LateUpdate, adding at the front and dropping
 * from the back, with `times` kept in step with `points`.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

namespace Engine {

namespace {

constexpr float TrailPointSpacing = 0.25f;

void DrawRibbon(QuadSink& sink, const RibbonStyle& style, const std::vector<Vec3>& points, float widthScale) {
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
    // Also leaves on fewer than two points, before the division by `length` and the `points.size()
    // - 1` below.
    if (length <= 0) return;

    float travelled = 0;
    std::array<QuadSink::Corner, 2> previous;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec3 behind = points[i] - points[i > 0 ? i - 1 : i];
        const Vec3 ahead = points[std::min(i + 1, points.size() - 1)] - points[i];
        travelled += glm::length(behind);
        const float t = travelled / length;
        const Vec3 across =
            glm::cross(Normalized(behind) + Normalized(ahead), style.liesFlat ? AxisY : -sink.viewForward);
        const Vec3 side = Normalized(across) * (Lerp(style.startWidth, style.endWidth, t) * widthScale / 2);
        // With tileLength 2, a point 3 along has u 1.5; a scroll of 0.5 at time 3 takes off
        // another 0.5.
        const float u =
            (style.tileLength != 0 ? travelled / style.tileLength : t) - Repeat(style.scroll * Time::Now(), 1);
        const Color color = Lerp(style.startColor, style.endColor, t);

        const std::array<QuadSink::Corner, 2> edge{
            {{points[i] - side, {u, 0}, color}, {points[i] + side, {u, 1}, color}}};
        if (i > 0) sink.Add({previous[0], previous[1], edge[1], edge[0]}, style.texture, style.blend);
        previous = edge;
    }
}

}  // namespace

void LineRenderer::Draw(QuadSink& sink) const { DrawRibbon(sink, style, points, 1); }

void TrailRenderer::ClearTrail() {
    points.clear();
    times.clear();
}

void TrailRenderer::Draw(QuadSink& sink) const { DrawRibbon(sink, style, points, widthMultiplier); }

void TrailRenderer::LateUpdate() {
    // Runs even when not emitting, so that an old trail still dies away.
    while (!times.empty() && Time::Now() - times.back() > seconds) {
        points.pop_back();
        times.pop_back();
    }
    if (!emitting) return;
    // The head slides along with the object until it is far enough from the last point to be left there.
    if (points.size() < 2 || glm::distance(points[0], points[1]) >= TrailPointSpacing) {
        points.emplace(points.begin());
        times.emplace(times.begin());
    }
    points.front() = Position();
    times.front() = Time::Now();
}

}  // namespace Engine
