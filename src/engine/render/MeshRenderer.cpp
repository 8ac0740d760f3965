/*
 * Merges the opaque, unskinned meshes below an object into patches. Gather walks the children and
 * sorts pieces into groups by grid cell and material, then each group becomes one lazy mesh whose
 * levels Merge builds on demand. The list of patches is made on first use and kept, in the owner's
 * space.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>

namespace Engine {

namespace {

/// The errors, in metres, of a patch's levels.
constexpr float PatchErrors[] = {0, 0.025f, 0.08f, 0.25f};

struct Piece {
    MeshRef mesh;
    Mat4 transform;
    Color tint;
    float detail;
};

struct Group {
    glm::ivec2 cell;
    Material material;
    std::vector<Piece> pieces;
};

std::vector<MeshData> Merge(const std::vector<Piece>& pieces) {
    std::vector<MeshData> levels;
    for (float error : PatchErrors) {
        MeshData merged{.error = error};
        for (const Piece& piece : pieces) {
            const MeshLevels& source = piece.mesh->Get();
            const float tolerance = error / piece.detail;
            // At the first error, 0, the strict test drops nothing; coarser levels leave out
            // pieces too small to miss.
            if (glm::length(source.bounds.Transformed(piece.transform).Extents()) < tolerance) continue;
            const float scale = glm::length(Vec3(piece.transform[1]));
            // Levels count errors in the mesh's own units, so a piece scaled by 2 gets half the
            // tolerance; the Y axis stands for the whole scale.
            merged.Append(source.levels[source.LevelFor(tolerance / scale)], piece.transform, piece.tint);
        }
        if (levels.empty() || merged.TriangleCount() < levels.back().TriangleCount())
            levels.push_back(std::move(merged));
    }
    return levels;
}

void Gather(const Object& object, const Mat4& transform, float patchSize, std::vector<Group>& groups) {
    for (const auto& component : object.Components()) {
        const auto* renderer = dynamic_cast<const MeshRenderer*>(component.get());
        if (!renderer || !renderer->IsEnabled() || !StaticBatch::Merges(*renderer)) continue;
        // Cells centre on multiples of patchSize: with 20, x 27 rounds to cell 1 and z -12 to cell
        // -1.
        const glm::ivec2 cell(glm::round(Vec2(transform[3].x, transform[3].z) / patchSize));
        // The colour goes into the vertices, so that it does not keep meshes apart.
        Material shared = renderer->material;
        const Color tint = std::exchange(shared.color, White);
        auto group =
            std::ranges::find_if(groups, [&](const Group& g) { return g.cell == cell && g.material == shared; });
        if (group == groups.end()) group = groups.insert(group, {cell, shared});
        group->pieces.push_back({renderer->mesh, transform, tint, renderer->detail});
    }
    object.ForEachChild([&](const Object& child) {
        // A child with a batch of its own is left out with all below it, so its meshes are not
        // merged twice.
        if (!child.IsActiveSelf() || child.Peek<StaticBatch>()) return;
        Gather(child, transform * Compose(child.LocalPosition(), child.LocalRotation(), child.LocalScale()), patchSize,
               groups);
    });
}

}  // namespace

void MeshRenderer::Prefetch() const {
    if (mesh) mesh->Prefetch();
    if (material.texture) material.texture->Prefetch();
}

const std::vector<StaticBatch::Patch>& StaticBatch::Patches() const {
    if (patches) return *patches;
    std::vector<Group> groups;
    Gather(Owner(), Mat4(1), patchSize, groups);
    patches.emplace();
    for (Group& group : groups)
        patches->push_back(
            {Mesh::MakeLevels([pieces = std::move(group.pieces)] { return Merge(pieces); }), group.material});
    return *patches;
}

bool StaticBatch::Merges(const MeshRenderer& renderer) {
    // Must see the renderer's own material: once Gather has turned the colour white, an alpha
    // below 1 no longer shows.
    return renderer.mesh && !renderer.skinnedBy && !renderer.material.IsTransparent();
}

void StaticBatch::Prefetch() const {
    // The pieces go first, so that the workers share them out instead of queueing up behind one.
    for (Ref<MeshRenderer> renderer : Owner().GetAllInChildren<MeshRenderer>())
        if (renderer->mesh) renderer->mesh->Prefetch();
    for (const Patch& patch : Patches()) patch.mesh->Prefetch();
}

}  // namespace Engine
