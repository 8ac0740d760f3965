/*
 * Turns images and model views into calls on a GraphicSink. An image first settles its rectangle,
 * then takes one of two ways: a partial radial fill becomes a fan of triangles round the centre,
 * anything else a three by three grid of slices cropped to the filled part. A model view passes on
 * its rectangle and its stage, which is made when the component is added and must exist before
 * drawing.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

/// Far from the scene, so that nothing on a stage meets its colliders.
const Vec3 StagePlace{0, -500, 0};

// Trims the side opposite the start: 200 wide at 0.25 from the left loses 150 on the right. The
// radial kinds pass through whole, as a full circle needs.
Rect FilledPart(Rect area, Image::Fill fill, float amount) {
    const Vec2 empty = area.Size() * (1 - Clamp01(amount));
    if (fill == Image::Fill::FromLeft) area.max.x -= empty.x;
    if (fill == Image::Fill::FromRight) area.min.x += empty.x;
    if (fill == Image::Fill::FromBottom) area.max.y -= empty.y;
    if (fill == Image::Fill::FromTop) area.min.y += empty.y;
    return area;
}

}  // namespace

void Image::Draw(GraphicSink& sink) const {
    Rect area = Frame().LocalRect();
    if (area.IsEmpty() || fillAmount <= 0) return;
    if (preserveAspect && sprite) {
        const Vec2 own = glm::max(sprite.texture->Size(), 1.0f);
        const Vec2 room = area.Size() / own;
        // The smaller scale wins: a 200 by 100 texture in a 100 by 100 rectangle is scaled by 0.5
        // to 100 by 50, about the same centre.
        const Vec2 half = own * std::min(room.x, room.y) / 2.0f;
        area = {area.Center() - half, area.Center() + half};
    }
    if (fillAmount < 1 && (fill == Fill::Clockwise || fill == Fill::Anticlockwise))
        DrawRadial(sink, area);
    else
        DrawSliced(sink, area);
}

void Image::DrawSliced(GraphicSink& sink, Rect area) const {
    const Vec2 low{sprite.border.x, sprite.border.y};
    const Vec2 high{sprite.border.z, sprite.border.w};
    // A rim too thick for the rectangle shrinks on both axes alike, so that corners stay round.
    const Vec2 room = area.Size() / glm::max(low + high, 1e-3f);
    const float shrink = std::min({1.0f, room.x, room.y});
    const Vec2 stops[] = {area.min, area.min + low * shrink, area.max - high * shrink, area.max};
    const Vec2 uvs[] = {Vec2(0), low / sprite.size, 1.0f - high / sprite.size, Vec2(1)};
    const Rect filled = FilledPart(area, fill, fillAmount);

    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            const Rect slice{{stops[x].x, stops[y].y}, {stops[x + 1].x, stops[y + 1].y}};
            const Rect shown = slice.Intersection(filled);
            if (shown.IsEmpty()) continue;
            // Coordinates are taken relative to the whole slice, not the shown part, so a partial
            // fill cuts the picture off instead of squeezing it.
            const auto uvAt = [&](Vec2 point) {
                return glm::mix(Vec2(uvs[x].x, uvs[y].y), Vec2(uvs[x + 1].x, uvs[y + 1].y),
                                (point - slice.min) / slice.Size());
            };
            sink.AddRect(shown, {uvAt(shown.min), uvAt(shown.max)}, sprite.texture, color);
        }
}

void Image::DrawRadial(GraphicSink& sink, Rect area) const {
    constexpr float Octant = 1.0f / 8;
    const auto edge = [&](float turn) {
        const float angle = turn * 2 * Pi * (fill == Fill::Clockwise ? 1.0f : -1.0f);
        const Vec2 way{std::sin(angle), std::cos(angle)};
        // Dividing by the longer component moves the point from a circle out to the square's edge:
        // an eighth of a turn gives the corner (1, 1).
        return Anchor::Center + way * 0.5f / std::max(std::abs(way.x), std::abs(way.y));
    };
    // Octants end at corners and at the middles of sides, so each triangle's outer edge runs along
    // one side. At 0.3 the third one covers only 0.25 to 0.3.
    for (int i = 0; float(i) * Octant < fillAmount; ++i) {
        const float from = float(i) * Octant;
        const GraphicSink::Corners uvs{Anchor::Center, edge(from), edge(std::min(from + Octant, fillAmount)),
                                       Anchor::Center};
        GraphicSink::Corners corners;
        std::ranges::transform(uvs, corners.begin(), [&](Vec2 uv) { return area.min + uv * area.Size(); });
        sink.AddQuad(corners, uvs, sprite.texture, color);
    }
}

void Image::Prefetch() const {
    if (sprite) sprite.texture->Prefetch();
}

void ModelView::OnAdded() {
    Graphic::OnAdded();
    stage = Owner().AddChild("Stage", StagePlace);
    stage->IgnoreParentPose();
}

void ModelView::Draw(GraphicSink& sink) const { sink.AddModel(Frame().LocalRect(), *stage, framing, color); }

}  // namespace Engine
