#include "engine/render/gl/ShadowMap.h"

#include "engine/render/gl/Shaders.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace Engine::Gl {

namespace {

constexpr int Resolution = 2048;
// As shares of the range.
constexpr float LookAhead = 0.55f;
constexpr float AllowedDrift = 0.18f;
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
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
}

ShadowMap::ShadowMap() : program(Shaders::DepthVertex, Shaders::DepthFragment) {}

Frustum ShadowMap::Aim(const View& view) {
    const Lighting& lighting = view.lighting;
    const Vec3 toward = lighting.ToSun();
    const Vec3 wanted = view.eye + view.rotation * AxisZ * (lighting.shadowRange * LookAhead);
    if (glm::distance(wanted, center) > range * AllowedDrift || lighting.shadowRange != range || toward != toSun) {
        center = wanted;
        range = lighting.shadowRange;
        toSun = toward;
        // Moving by whole texels keeps the edges of shadows from crawling.
        const Quat toLight = glm::conjugate(LookRotation(-toSun));
        const Vec3 snapped = glm::round(toLight * center / TexelSize()) * TexelSize();
        viewProjection = glm::orthoLH_NO(-range, range, -range, range, -range * DepthReach, range * DepthReach) *
                         Compose(-snapped, toLight, Vec3(1));
    }
    return Frustum(viewProjection);
}

void ShadowMap::Draw(const DrawList& list, MeshBatcher& batcher, const std::vector<Call>& movingCasters,
                     FrameStats& stats) {
    glViewport(0, 0, Resolution, Resolution);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2, 4);
    program.Use();
    program.Set("viewProjection", viewProjection);

    std::vector<std::pair<MeshRef, Mat4>> present;
    for (const DrawList::Item& item : list.items)
        if (!item.renderer) present.emplace_back(item.mesh, item.object->WorldMatrix());
    if (present != keptScenery || viewProjection != keptViewProjection) {
        keptScenery = std::move(present);
        keptViewProjection = viewProjection;
        glBindFramebuffer(GL_FRAMEBUFFER, scenery.framebuffer);
        glClear(GL_DEPTH_BUFFER_BIT);
        DrawCalls(batcher.StaticCasters(list, Frustum(viewProjection), SceneryErrorTexels * TexelSize()), stats);
    }

    glBindFramebuffer(GL_READ_FRAMEBUFFER, scenery.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, live.framebuffer);
    glBlitFramebuffer(0, 0, Resolution, Resolution, 0, 0, Resolution, Resolution, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    DrawCalls(movingCasters, stats);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

Mat4 ShadowMap::Lookup() const { return Compose(Vec3(0.5f), NoRotation, Vec3(0.5f)) * viewProjection; }

float ShadowMap::TexelSize() const { return 2 * range / Resolution; }

float ShadowMap::MovingTolerance() const { return MovingErrorTexels * TexelSize(); }

void ShadowMap::DrawCalls(const std::vector<Call>& calls, FrameStats& stats) {
    for (const Call& call : calls) {
        program.Set("model", call.model);
        call.geometry->Draw(call.firstIndex, call.indexCount, stats);
    }
}

}  // namespace Engine::Gl
