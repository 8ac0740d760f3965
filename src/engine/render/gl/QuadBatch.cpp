/*
 * Turns canvases and effects into one list of vertices and indices, cut into runs, and draws it
 * with one call per run. AddCanvas walks the object tree; graphics and effects call back through
 * the sink methods, which end in Push, and that extends the last run or opens another. The walk
 * keeps the current transform, alpha and clip in members that those callbacks read. Runs are drawn
 * in the order added, so later quads lie on top.
 */
#include "engine/render/gl/QuadBatch.h"

#include "engine/render/Screen.h"
#include "engine/render/gl/Shaders.h"
#include "engine/ui/Canvas.h"

namespace Engine::Gl {

namespace {

// Kept in each vertex as its edge: below 0 the shader ignores the texture, at 0 it shows it, and
// above 0 it is the level at which a glyph's field turns to ink.
constexpr float PlainColor = -1;
constexpr float Picture = 0;
/// A plain quad larger than this, in square units, is worth a call of its own with the cheaper shader.
constexpr float LargeArea = 300'000;

const Rect WholeTexture{Vec2(0), Vec2(1)};

}  // namespace

void QuadBatch::AddCanvas(const Object& canvas, bool isOnScreen) {
    for (ObjectRef above = canvas.Parent(); above; above = above->Parent())
        if (const auto* group = above->Peek<CanvasGroup>()) alpha *= group->alpha;
    // Without a clip, masks have no effect, nothing is culled, and no quad counts as large or as
    // hiding the world.
    clip = isOnScreen ? std::optional(Rect{Vec2(0), Screen::Size()}) : std::nullopt;
    AddObject(canvas, isOnScreen);
    alpha = 1;
    clip.reset();
}

void QuadBatch::AddObject(const Object& object, bool isOnScreen) {
    const float outerAlpha = alpha;
    const auto outerClip = clip;
    if (const auto* group = object.Peek<CanvasGroup>()) alpha *= Clamp01(group->alpha);
    if (alpha > 0) {
        for (const auto& component : object.Components()) {
            if (!component->IsEnabled()) continue;
            transform = object.WorldMatrix();
            if (const auto* graphic = dynamic_cast<const Graphic*>(component.get())) graphic->Draw(*this);
            if (const auto* effect = dynamic_cast<const Effect*>(component.get())) effect->Draw(*this);
        }
        // Narrowed only after the object's own components have drawn, so a mask cuts its children
        // and not itself.
        if (const auto* mask = object.Peek<Mask>(); mask && clip) clip = clip->Intersection(mask->Frame().ScreenRect());
        const auto* view = object.Peek<ModelView>();
        object.ForEachChild([&](const Object& child) {
            const bool isStage = view && view->Stage().Peek() == &child;
            const bool isSortedApart = isOnScreen && child.Peek<Canvas>();
            if (child.IsActiveSelf() && !isStage && !isSortedApart) AddObject(child, isOnScreen);
        });
    }
    // Put back so that the next sibling starts from the parent's values, not from this object's
    // group or mask.
    alpha = outerAlpha;
    clip = outerClip;
}

void QuadBatch::Add(const std::array<Corner, 4>& corners, const TextureRef& texture, BlendMode blend) {
    if (corners[0].color.a <= 0 && corners[2].color.a <= 0) return;
    Push(corners, texture ? pictures.Locate(texture) : TextureRegion(), texture ? Picture : PlainColor,
         blend == BlendMode::Additive);
}

void QuadBatch::AddQuad(const Corners& corners, const Corners& uvs, const TextureRef& texture, Color color) {
    Add(Placed(corners, uvs, color), texture, BlendMode::Alpha);
}

void QuadBatch::AddGlyph(Rect area, const TextureRef& field, Color color, float edge) {
    Push(Placed(CornersOf(area), CornersOf(WholeTexture), color), pictures.Locate(field), edge);
}

void QuadBatch::AddModel(Rect area, const Object& stage, const Framing& framing, Color color) {
    Push(Placed(CornersOf(area), CornersOf(WholeTexture), color), pictures.RenderStage(stage, framing, area.Size()),
         Picture);
}

std::array<QuadSink::Corner, 4> QuadBatch::Placed(const Corners& corners, const Corners& uvs, Color color) const {
    std::array<Corner, 4> placed;
    for (int i = 0; i < 4; ++i) placed[i] = {TransformPoint(transform, {corners[i], 0}), uvs[i], color};
    return placed;
}

void QuadBatch::Push(const std::array<Corner, 4>& corners, std::optional<TextureRegion> region, float edge,
                     bool additive) {
    if (!region) return;
    Bounds box;
    for (const Corner& corner : corners) box.Add(corner.position);
    const Rect area{Vec2(box.min), Vec2(box.max)};
    if (clip && clip->Intersection(area).IsEmpty()) return;

    const bool isLarge = clip && edge == PlainColor && area.Size().x * area.Size().y > LargeArea;
    const bool isOpaque = !additive && alpha * corners[0].color.a >= 1;
    if (isLarge && isOpaque && glm::all(glm::greaterThan(clip->Intersection(area).Size(), Screen::Size() - 1.0f)))
        hidesTheWorld = true;

    // A plain quad's colour does not depend on the texel, so it can join a run of another texture
    // and save a call. A large one joins only a run of texture 0, which gets the flat shader.
    const bool joinsAnyRun = edge == PlainColor && !isLarge;
    if (runs.empty() || runs.back().clip != clip || (runs.back().texture != region->texture && !joinsAnyRun))
        runs.push_back({region->texture, clip, indices.size(), 0});

    // Two triangles share the diagonal from 0 to 2. With 8 vertices present they are 8, 9, 10 and
    // 8, 10, 11, so this must come before the vertices are added.
    for (int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(std::uint32_t(vertices.size()) + corner);
    runs.back().indexCount += 6;
    for (const Corner& corner : corners) {
        // Premultiplied: with no alpha left, the same blending adds.
        const float opacity = Clamp01(corner.color.a * alpha);
        const Color color = (corner.color * opacity).WithAlpha(additive ? 0 : opacity);
        // Maps the picture's own 0 to 1 onto its part of the texture: 0.5 in a region from 0.25 to
        // 0.5 gives 0.375.
        vertices.push_back({corner.position, region->uv.min + corner.uv * region->uv.Size(), edge, color});
    }
}

// The second attribute reads three floats starting at uv, so edge must stay directly behind uv in
// QuadVertex.
QuadPass::QuadPass(FrameStats& stats)
    : stats(stats),
      geometry(sizeof(QuadBatch::QuadVertex), {{3, offsetof(QuadBatch::QuadVertex, position)},
                                               {3, offsetof(QuadBatch::QuadVertex, uv)},
                                               {0, offsetof(QuadBatch::QuadVertex, color)}}),
      textured(Shaders::QuadVertex, Shaders::QuadFragment),
      flat(Shaders::QuadVertex, Shaders::FlatFragment) {}

void QuadPass::Draw(const QuadBatch& batch, const Mat4& viewProjection) {
    if (batch.runs.empty()) return;
    geometry.Upload(batch.vertices, batch.indices, GL_STREAM_DRAW);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const auto& run : batch.runs) {
        Program& program = run.texture ? textured : flat;
        program.Use();
        program.Set("viewProjection", viewProjection);
        glBindTexture(GL_TEXTURE_2D, run.texture);
        (run.clip ? glEnable : glDisable)(GL_SCISSOR_TEST);
        if (run.clip) {
            // Both ends are rounded, not the size, so clips that share an edge meet without a gap.
            // At 2 pixels per unit, 10 to 20.2 becomes 20 to 40.
            const glm::ivec2 low(glm::round(run.clip->min * Screen::PixelsPerUnit()));
            const glm::ivec2 high(glm::round(run.clip->max * Screen::PixelsPerUnit()));
            glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
        }
        geometry.Draw(run.firstIndex, run.indexCount, stats);
    }
    // Blending, culling and depth writes stay as set above; only the scissor test is put back.
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace Engine::Gl
