#pragma once

#include "engine/base/Color.h"
#include "engine/base/Lazy.h"
#include "engine/base/Math.h"

#include <array>
#include <vector>

namespace Engine {

struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec2 uv{0};
    Color32 color;
};

/// The bones that move a vertex; the weights sum to 1, heaviest first.
struct SkinWeights {
    std::array<std::uint8_t, 4> bones{};
    std::array<float, 4> weights{1, 0, 0, 0};
};

/// How far the blend shape moves a vertex at full weight.
struct MorphDelta {
    Vec3 position{0};
    Vec3 normal{0};
};

/// Triangles. The front of a triangle (a, b, c) is the side that cross(b - a, c - a) points to.
struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<SkinWeights> skin;  ///< Empty, or one for each vertex.
    std::vector<MorphDelta> morph;  ///< Empty, or one for each vertex.
    float error = 0;                ///< How far it strays from the true shape, when it is a simplified level.

    int TriangleCount() const { return int(indices.size() / 3); }
    Bounds Measure() const;
    /// Adds `other`, moved by `transform` (which may mirror it) and tinted.
    void Append(const MeshData& other, const Mat4& transform = Mat4(1), Color tint = White);
    /// Smooth normals from the triangles that share each vertex.
    void RecomputeNormals();
    /// With about this many triangles, or more if the shape would stray further than `maxError`.
    MeshData Simplified(int triangles, float maxError = Infinity) const;
};

/// A shape at falling levels of detail; drawing takes the coarsest whose error is too small to see.
struct MeshLevels {
    std::vector<MeshData> levels;
    Bounds bounds;

    /// The coarsest level that strays no further than this.
    int LevelFor(float tolerance) const;
};

class Mesh;
using MeshRef = std::shared_ptr<const Mesh>;

/// Geometry that is built only when something draws it. Share one between all that look alike.
class Mesh : public Lazy<MeshLevels> {
public:
    using Lazy::Lazy;

    /// Adds the coarser levels by itself.
    static MeshRef Make(std::function<MeshData()> build);
    /// With levels of your own, finest first, each with its `error`.
    static MeshRef MakeLevels(std::function<std::vector<MeshData>()> build);
};

}  // namespace Engine
