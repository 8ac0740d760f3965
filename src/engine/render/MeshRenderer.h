#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Engine {

class Animator;

/// Draws a mesh at its object.
class MeshRenderer final : public Component {
public:
    MeshRef mesh;
    Material material;
    /// Bends a mesh that has skin weights, and was modelled in the rest pose, with this animator's bones.
    Ref<Animator> skinnedBy;
    float blendShape = 0;  ///< 0 to 1.
    float detail = 1;      ///< Below 1, coarser levels come sooner: for crowds.

    MeshRenderer() = default;
    explicit MeshRenderer(MeshRef mesh, Material material = {})
        : mesh(std::move(mesh)), material(std::move(material)) {}

private:
    void Prefetch() const override;
};

/// Promises that the opaque, unskinned meshes below this object never move, change or hide by themselves,
/// and draws them merged, a few calls for each patch of ground. The object as a whole may still move or hide.
class StaticBatch final : public Component {
public:
    struct Patch {
        MeshRef mesh;
        Material material;
    };

    float patchSize = 24;

    /// Merged on first use.
    const std::vector<Patch>& Patches() const;
    static bool Merges(const MeshRenderer& renderer);

private:
    void Prefetch() const override;

    mutable std::optional<std::vector<Patch>> patches;
};

}  // namespace Engine
