#include "engine/render/gl/MeshPass.h"

#include "engine/render/gl/Shaders.h"

#include <glm/matrix.hpp>

namespace Engine::Gl {

namespace {

constexpr int ShadowUnit = 1;
/// A surface looks itself up this many texels out along its normal, so that it does not shadow itself.
constexpr float ShadowOffsetTexels = 1.8f;
/// The software rasteriser's threads start on what they have been sent only at a flush. Handing them the opaque
/// meshes a few thousand triangles at a time lets them fill pixels while this thread sends the rest, which saves
/// about a fifth of a frame. Handing over the shadows, the outlines or smaller lots was slower.
constexpr std::size_t HandOverTriangles = 3000;

}  // namespace

MeshPass::MeshPass(TextureCache& textures, FrameStats& stats)
    : textures(textures),
      stats(stats),
      outlineProgram(Shaders::OutlineVertex, Shaders::OutlineFragment),
      skyProgram(FullScreenVertex, Shaders::SkyFragment) {}

void MeshPass::Draw(const DrawList& list, const View& view, const Target& target, bool sky) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);

    const bool hasShadows = view.hasShadows && !list.items.empty();
    const auto shadowed =
        hasShadows ? std::optional(ShadowSpace{shadows.Aim(view), shadows.MovingTolerance(), shadows.Lookup()})
                   : std::nullopt;
    const Calls calls = batcher.Prepare(list, view, shadowed ? &*shadowed : nullptr);
    if (hasShadows) shadows.Draw(list, batcher, calls, stats);

    target.Bind();
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glActiveTexture(GL_TEXTURE0 + ShadowUnit);
    glBindTexture(GL_TEXTURE_2D, shadows.DepthTexture());
    glActiveTexture(GL_TEXTURE0);

    DrawSurfaces(calls.opaque, view, true);
    DrawOutlines(calls.outlines, view);
    if (sky) DrawSky(view);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    DrawSurfaces(calls.transparent, view, false);
}

Program& MeshPass::SurfaceProgram(const Material& material, bool shadowed) {
    // What is not lit skips the light and the shadows altogether, and what has no gloss its highlight: on the
    // software rasteriser they are most of the cost of a pixel.
    const std::string defines = std::string(material.texture ? "#define TEXTURED\n" : "") +
                                (material.progress < 1 ? "#define CUT\n" : "") +
                                (material.lit ? "" : "#define UNLIT\n") + (shadowed ? "#define SHADOWED\n" : "") +
                                (material.gloss > 0 ? "#define GLOSSY\n" : "");
    return surfacePrograms.try_emplace(defines, Shaders::SurfaceVertex, Shaders::SurfaceFragment, defines)
        .first->second;
}

void MeshPass::DrawSurfaces(const std::vector<Call>& calls, const View& view, bool handOver) {
    const Lighting& lighting = view.lighting;
    const float hazeSlope = 1 / (lighting.hazeEnd - lighting.hazeStart);
    const Program* current = nullptr;
    std::size_t unflushed = 0;
    for (const Call& call : calls) {
        const Material& material = call.material;
        Program& program = SurfaceProgram(material, call.shadowed);
        if (std::exchange(current, &program) != &program) {
            program.Use();
            program.Set("viewProjection", view.viewProjection);
            program.Set("eye", view.eye);
            program.Set("toSun", Normalized(lighting.ToSun()));
            program.Set("sunlight", lighting.sunlight);
            program.Set("shade", lighting.shade);
            program.Set("hazeColor", lighting.horizon);
            program.Set("shadowMap", ShadowUnit);
            program.Set("shadowMatrix", shadows.Lookup());
            program.Set("shadowOffset", shadows.TexelSize() * ShadowOffsetTexels);
        }
        program.Set("model", call.model);
        program.Set("normalMatrix", glm::transpose(glm::inverse(call.model)));
        program.Set("tint", material.color);
        program.Set("textureTransform", Vec4(material.textureScale, material.textureOffset));
        program.Set("emission", material.emission);
        program.Set("rimLight", lighting.rimLight * material.rim);
        program.Set("gloss", material.gloss);
        program.Set("coverage", material.blend == BlendMode::Additive ? 0.0f : 1.0f);
        program.Set("haze", material.hazy ? Vec2(hazeSlope, -lighting.hazeStart * hazeSlope) : Vec2(0));
        program.Set("cutBelowEye", view.eye.y - call.model[3].y - material.progress * material.height);
        if (material.texture) glBindTexture(GL_TEXTURE_2D, textures.Whole(material.texture));
        // A cut shows the inside.
        (material.doubleSided || material.progress < 1 ? glDisable : glEnable)(GL_CULL_FACE);
        call.geometry->Draw(call.firstIndex, call.indexCount, stats);
        unflushed += call.indexCount / 3;
        if (handOver && unflushed >= HandOverTriangles) {
            glFlush();
            unflushed = 0;
        }
    }
}

// The back faces, pushed outward, show round the front ones.
void MeshPass::DrawOutlines(const std::vector<Call>& calls, const View& view) {
    glEnable(GL_CULL_FACE);
    glCullFace(GL_FRONT);
    outlineProgram.Use();
    outlineProgram.Set("viewProjection", view.viewProjection);
    outlineProgram.Set("eye", view.eye);
    outlineProgram.Set("range", view.outlineRange);
    for (const Call& call : calls) {
        outlineProgram.Set("model", call.model);
        outlineProgram.Set("width", view.outlineUnit * call.material.outline);
        call.geometry->Draw(call.firstIndex, call.indexCount, stats);
    }
    glCullFace(GL_BACK);
}

// Drawn after the opaque meshes, so that it shades only what they left uncovered.
void MeshPass::DrawSky(const View& view) {
    const Mat4 toWorld = glm::inverse(view.viewProjection);
    const auto rayThrough = [&](float x, float y) {
        const Vec4 far = toWorld * Vec4(x, y, 1, 1);
        return Vec3(far) / far.w - view.eye;
    };
    skyProgram.Use();
    skyProgram.Set("corner", rayThrough(-1, -1));
    skyProgram.Set("across", rayThrough(1, -1) - rayThrough(-1, -1));
    skyProgram.Set("upward", rayThrough(-1, 1) - rayThrough(-1, -1));
    skyProgram.Set("zenith", view.lighting.zenith);
    skyProgram.Set("horizon", view.lighting.horizon);
    DrawFullScreen(stats);
}

}  // namespace Engine::Gl
