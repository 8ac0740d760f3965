#pragma once

#include "engine/render/gl/MeshBatcher.h"

namespace Engine::Gl {

/// The sun's depth picture of the ground ahead of the camera. Static scenery is drawn into a copy that is kept
/// until the camera has moved on; each frame adds only what moves, over a copy of it that is put back only where
/// something moved.
class ShadowMap {
public:
    ShadowMap();

    /// Moves the covered area with the view, and tells what it holds.
    Frustum Aim(const View& view);
    void Draw(const DrawList& list, MeshBatcher& batcher, const Calls& calls, FrameStats& stats);

    GLuint DepthTexture() const { return live.texture; }
    /// From the world to the texture's coordinates and depth.
    Mat4 Lookup() const;
    float TexelSize() const;
    /// How far, in metres, the shadow of something that moves may stray from its shape.
    float MovingTolerance() const;

private:
    struct Layer {
        Layer();
        TextureName texture;
        FramebufferName framebuffer;
    };

    /// A rectangle of texels, from `low` up to but not including `high`.
    struct Area {
        glm::ivec2 low{0};
        glm::ivec2 high{0};

        bool IsEmpty() const { return high.x <= low.x || high.y <= low.y; }
        Area operator|(const Area& other) const;
    };

    void DrawCalls(const std::vector<Call>& calls, FrameStats& stats);
    Area AreaOf(const Bounds& bounds) const;

    Program program;
    Layer scenery;
    Layer live;
    Vec3 center{Infinity};
    Vec3 toSun{0};
    float range = 1;
    Mat4 viewProjection{1};
    /// What the kept copy shows.
    Mat4 keptViewProjection{0};
    std::vector<std::pair<MeshRef, Mat4>> keptScenery;
    /// Where the live copy differs from the kept one: what moved last frame.
    Area drawnOver;
};

}  // namespace Engine::Gl
