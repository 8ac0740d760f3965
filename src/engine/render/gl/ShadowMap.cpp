/*
 * Keeps two depth maps of the same size: one of static scenery, redrawn only when the scenery or
 * the aim changes, and a live one that is read for shadows. Aim must come before Draw, as it sets
 * the projection that Draw, Lookup and the texel size rest on. Draw refreshes the scenery if
 * needed, copies back the part of the live map that movers touch, and draws the movers over it.
 */
#include "engine/render/gl/ShadowMap.h"

#include "engine/render/gl/Shaders.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace Engine::Gl {

namespace {

constexpr int Resolution = 2048;
// As shares of the range.
constexpr float LookAhead = 0.55f;
constexpr float AllowedDrift = 0.18f;
// Depth reaches this far both ways along the light, so that casters well above the covered ground
// still count.
constexpr float DepthReach = 3;
/// The scenery's shadows may stray from its shape by this many texels: the lookup blurs them over about one, and
/// they stand still.
constexpr float SceneryErrorTexels = 2.5f;
/// And what moves by this many.
constexpr float MovingErrorTexels = 1.5f;

}  // namespace

ShadowMap::Layer::Layer() {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, Resolution, Resolution);
    SetSampling(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
    // Makes a lookup return the result of a depth comparison, which the shader's sampler2DShadow
    // requires; linear filtering then softens it.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
}

ShadowMap::ShadowMap() : program(Shaders::DepthVertex, Shaders::DepthFragment) {}

Frustum ShadowMap::Aim(const View& view) {
    const Lighting& lighting = view.lighting;
    const Vec3 toward = lighting.ToSun();
    const Vec3 wanted = view.eye + view.rotation * AxisZ * (lighting.shadowRange * LookAhead);
    // The centre starts at infinity, so the first call always aims.
    if (glm::distance(wanted, center) > range * AllowedDrift || lighting.shadowRange != range || toward != toSun) {
        center = wanted;
        range = lighting.shadowRange;
        toSun = toward;
        // Moving by whole texels keeps the edges of shadows from crawling.
        const Quat toLight = glm::conjugate(LookRotation(-toSun));
        // With texels of 0.05, 1.03 becomes 1.05. The range must be set before this, since
        // TexelSize depends on it.
        const Vec3 snapped = glm::round(toLight * center / TexelSize()) * TexelSize();
        viewProjection = glm::orthoLH_NO(-range, range, -range, range, -range * DepthReach, range * DepthReach) *
                         Compose(-snapped, toLight, Vec3(1));
    }
    return Frustum(viewProjection);
}

void ShadowMap::Draw(const DrawList& list, MeshBatcher& batcher, const Calls& calls, FrameStats& stats) {
    glViewport(0, 0, Resolution, Resolution);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2, 4);
    program.Use();
    program.Set("viewProjection", viewProjection);

    // Items without a renderer are the patches of static batches; they alone make up the scenery.
    std::vector<std::pair<MeshRef, Mat4>> present;
    for (const DrawList::Item& item : list.items)
        if (!item.renderer) present.emplace_back(item.mesh, item.object->WorldMatrix());
    // The kept matrix starts as all zeros, so the first Draw fills the scenery map even if there
    // is no scenery.
    const bool isRedrawn = present != keptScenery || viewProjection != keptViewProjection;
    if (isRedrawn) {
        keptScenery = std::move(present);
        keptViewProjection = viewProjection;
        glBindFramebuffer(GL_FRAMEBUFFER, scenery.framebuffer);
        glClear(GL_DEPTH_BUFFER_BIT);
        DrawCalls(batcher.StaticCasters(list, Frustum(viewProjection), SceneryErrorTexels * TexelSize()), stats);
    }

    // The live copy is put back to the scenery's only where something moving was drawn into it, or will be.
    const Area moving = AreaOf(calls.movingCastersBounds);
    // Last frame's area is joined in to wipe old shadows: a mover going from texels 100-140 to
    // 120-160 has 100-160 copied.
    const Area copied = isRedrawn ? Area{glm::ivec2(0), glm::ivec2(Resolution)} : drawnOver | moving;
    drawnOver = moving;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, scenery.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, live.framebuffer);
    if (!copied.IsEmpty())
        glBlitFramebuffer(copied.low.x, copied.low.y, copied.high.x, copied.high.y, copied.low.x, copied.low.y,
                          copied.high.x, copied.high.y, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    DrawCalls(calls.movingCasters, stats);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

// Takes clip space, -1 to 1 on each axis, to the 0 to 1 of texture coordinates and depth.
Mat4 ShadowMap::Lookup() const { return Compose(Vec3(0.5f), NoRotation, Vec3(0.5f)) * viewProjection; }

float ShadowMap::TexelSize() const { return 2 * range / Resolution; }

float ShadowMap::MovingTolerance() const { return MovingErrorTexels * TexelSize(); }

ShadowMap::Area ShadowMap::Area::operator|(const Area& other) const {
    // An empty area sits at 0, 0 by default, and joining it in would stretch the result to that
    // corner.
    if (IsEmpty()) return other;
    if (other.IsEmpty()) return *this;
    return {glm::min(low, other.low), glm::max(high, other.high)};
}

ShadowMap::Area ShadowMap::AreaOf(const Bounds& bounds) const {
    if (bounds.IsEmpty()) return {};
    Vec2 low(Infinity), high(-Infinity);
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point(corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                         corner & 4 ? bounds.max.z : bounds.min.z);
        // The projection is orthographic, so no division by w is needed. A box wholly off one side
        // is clamped to zero width below and counts as empty.
        const Vec2 texel = (Vec2(viewProjection * Vec4(point, 1)) * 0.5f + 0.5f) * float(Resolution);
        low = glm::min(low, texel);
        high = glm::max(high, texel);
    }
    // A texel to spare on each side, for rounding.
    const Vec2 whole(Resolution);
    return {glm::ivec2(glm::floor(glm::clamp(low - 1.0f, Vec2(0), whole))),
            glm::ivec2(glm::ceil(glm::clamp(high + 1.0f, Vec2(0), whole)))};
}

// Expects the program in use with viewProjection set; only the model matrix changes between calls.
void ShadowMap::DrawCalls(const std::vector<Call>& calls, FrameStats& stats) {
    for (const Call& call : calls) {
        program.Set("model", call.model);
        call.geometry->Draw(call.firstIndex, call.indexCount, stats);
    }
}

}  // namespace Engine::Gl
