#pragma once

#include "engine/render/gl/Gl.h"
#include "engine/render/gl/View.h"

namespace Engine::Gl {

/// One draw of some triangles.
struct Call {
    const Geometry* geometry;
    std::size_t firstIndex;
    std::size_t indexCount;
    Mat4 model;
    Material material;
    float distance;
    bool shadowed = false;  ///< Whether the shadow map reaches it, so that it must look its shadows up.
};

/// A view's meshes, sorted into passes.
struct Calls {
    std::vector<Call> opaque;       ///< Nearest first.
    std::vector<Call> transparent;  ///< Farthest first.
    std::vector<Call> outlines;
    std::vector<Call> movingCasters;
    Bounds movingCastersBounds;  ///< In the world.
};

/// Where shadows are cast, how far a moving caster's shadow may stray from its shape, in metres, and the way from
/// the world to the map's texture, whose square holds every shadow there is.
struct ShadowSpace {
    Frustum frustum;
    float tolerance;
    Mat4 lookup;
};

/// Culls, picks levels of detail, and turns what is left into as few calls as it can.
///
/// Scenery and large meshes stay on the GPU. Skinned and small ones are moved into world space on the CPU
/// and share one buffer, so that a body is bent once for all its passes and like materials merge.
class MeshBatcher {
public:
    MeshBatcher();

    /// Valid until the next call. `shadows` is empty where none are cast.
    Calls Prepare(const DrawList& list, const View& view, const ShadowSpace* shadows);
    /// The scenery's shadows, at the coarsest levels that stray no further than `tolerance`, in metres.
    std::vector<Call> StaticCasters(const DrawList& list, const Frustum& shadowed, float tolerance);
    /// The points of an item as it now stands, for framing it.
    std::vector<Vec3> PointsOf(const DrawList::Item& item);
    /// Frees the buffers of meshes that nobody holds any more.
    void Collect();

private:
    struct Group {
        Material material;
        float distance;
        bool shadowed;
        int band;
        std::vector<std::uint32_t> indices;
    };
    struct Groups {
        std::vector<Group> list;
        Group& For(const Material& material, float distance, bool shadowed = false);
    };

    Call Resident(const DrawList::Item& item, int level, float distance);
    /// Adds the item's vertices to the shared buffer and returns its triangles there.
    std::vector<std::uint32_t> Stream(const DrawList::Item& item, int level);
    void Emit(Groups& groups, std::vector<Call>& calls);

    std::map<std::weak_ptr<const Mesh>, std::map<int, Geometry>, std::owner_less<>> resident;
    Geometry stream;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

}  // namespace Engine::Gl
