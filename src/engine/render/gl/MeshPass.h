#pragma once

#include "engine/render/gl/ShadowMap.h"
#include "engine/render/gl/TextureCache.h"

namespace Engine::Gl {

/// Draws the meshes of a view with their shadows and outlines.
class MeshPass {
public:
    MeshPass(TextureCache& textures, FrameStats& stats);

    /// Clears the target and fills it; with `sky` the background is the sky, and otherwise clear.
    void Draw(const DrawList& list, const View& view, const Target& target, bool sky);
    MeshBatcher& Batcher() { return batcher; }

private:
    Program& SurfaceProgram(const Material& material, bool shadowed);
    /// With `handOver`, hands the rasteriser what it has been sent every so many triangles.
    void DrawSurfaces(const std::vector<Call>& calls, const View& view, bool handOver);
    void DrawOutlines(const std::vector<Call>& calls, const View& view);
    void DrawSky(const View& view);

    TextureCache& textures;
    FrameStats& stats;
    MeshBatcher batcher;
    ShadowMap shadows;
    std::map<std::string, Program> surfacePrograms;  ///< By their defines.
    Program outlineProgram;
    Program skyProgram;
};

}  // namespace Engine::Gl
