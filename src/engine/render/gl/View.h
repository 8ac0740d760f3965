#pragma once

#include "engine/render/Environment.h"
#include "engine/render/MeshRenderer.h"

namespace Engine {
class Canvas;
class Effect;
}  // namespace Engine

namespace Engine::Gl {

/// A camera, as the passes need it.
struct View {
    Vec3 eye{0};
    Quat rotation = NoRotation;
    Mat4 viewProjection{1};
    Lighting lighting;
    float errorPerMetre = 0;  ///< How far a mesh may stray from its shape for each metre of distance.
    Vec2 outlineUnit{0};      ///< One unit of outline width, in clip space.
    float outlineRange = 0;   ///< Outlines thin out toward this distance.
    bool hasShadows = false;
};

/// The planes round what a matrix projects.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);
    bool Sees(const Bounds& bounds) const;

private:
    std::array<Vec4, 6> planes;
};

/// All that there is to draw below some objects.
struct DrawList {
    struct Item {
        MeshRef mesh;
        const Material* material;
        const Object* object;
        const MeshRenderer* renderer;  ///< Null for a patch of static scenery.
    };

    /// Goes by each object's own switch, so that it works on a dormant model too.
    void Add(const Object& object, bool isBatched = false);
    /// Starts the workers on what is missing, before all they were asked for ahead of need, and tells whether nothing
    /// is.
    bool Prefetch() const;

    std::vector<Item> items;
    std::vector<const Effect*> effects;
    std::vector<const Canvas*> canvases;
};

}  // namespace Engine::Gl
