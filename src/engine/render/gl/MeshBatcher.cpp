#include "engine/render/gl/MeshBatcher.h"

#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <glm/matrix.hpp>

namespace Engine::Gl {

namespace {

constexpr std::size_t MostStreamedVertices = 2500;
/// Shadows are soft, so their casters may stray this far, in metres.
constexpr float ShadowTolerance = 0.03f;
/// An outline may stray this many times as far as the surface it rims: being dark and a few pixels wide, it hides
/// the difference, and it saves drawing every triangle twice.
constexpr float OutlineTolerance = 3;
/// The sun is taken to stand at least this high, as the upward part of the way to it, lest a low one's shadows reach
/// without end.
constexpr float LowestSun = 0.05f;
/// How far past its sharp edge a shadow's blur reaches, in metres.
constexpr float ShadowSoftness = 0.1f;
/// Flesh, hair and cloth reach about this share of a mesh's size beyond its bones.
constexpr float FleshReach = 0.5f;
/// Like meshes are merged only within a span of distances this many times as far at its end as at its start, so
/// that the far sectors of a ring of stands wait, as one call, until the crowd in front of them has hidden them.
constexpr float MergedDepthRatio = 1.25f;

/// Which span of distances from the camera a merged group of meshes covers.
int BandOf(float distance) {
    constexpr float Nearest = 1e-3f;
    return int(std::floor(std::log(std::max(distance, Nearest)) / std::log(MergedDepthRatio)));
}

const std::initializer_list<Geometry::Attribute> VertexLayout = {{3, offsetof(Vertex, position)},
                                                                 {3, offsetof(Vertex, normal)},
                                                                 {2, offsetof(Vertex, uv)},
                                                                 {0, offsetof(Vertex, color)}};

const Animator* RigOf(const DrawList::Item& item) {
    const bool hasWeights = !item.mesh->Get().levels.front().skin.empty();
    return item.renderer && hasWeights ? item.renderer->skinnedBy.Peek() : nullptr;
}

float ScaleOf(const DrawList::Item& item) {
    const Vec3 scale = glm::abs(item.object->WorldScale());
    return std::max({scale.x, scale.y, scale.z});
}

Bounds BoundsOf(const DrawList::Item& item) {
    const Bounds& own = item.mesh->Get().bounds;
    const Animator* rig = RigOf(item);
    if (!rig) return own.Transformed(item.object->WorldMatrix());
    Bounds bones;
    for (ObjectRef bone : rig->Bones()) bones.Add(bone->Position());
    return bones.Grown(std::max(glm::length(own.Extents()), 1.0f) * ScaleOf(item) * FleshReach);
}

std::vector<Mat4> SkinMatrices(const Animator& rig) {
    const Pose rest = rig.GetSkeleton()->ToModelSpace(rig.GetSkeleton()->RestPose());
    std::vector<Mat4> matrices;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const Quat back = glm::conjugate(rest[i].rotation);
        matrices.push_back(rig.Bones()[i]->WorldMatrix() * Compose(back * -rest[i].position, back, Vec3(1)));
    }
    return matrices;
}

/// Where the shadow of what lies within `bounds` can fall: anywhere between it and the ground, taken to be no higher
/// than its foot or the level of the world, straight away from the sun.
Bounds ShadowReach(const Bounds& bounds, Vec3 toSun) {
    const float drop = (bounds.max.y - std::min(bounds.min.y, 0.0f)) / std::max(toSun.y, LowestSun);
    Bounds reach = bounds;
    reach.Add({bounds.min - toSun * drop, bounds.max - toSun * drop});
    return reach.Grown(ShadowSoftness);
}

bool IsStreamed(const DrawList::Item& item, const MeshData& mesh) {
    if (!item.renderer) return false;
    const bool isMirrored = glm::determinant(glm::mat3(item.object->WorldMatrix())) < 0;
    const bool isSmall = mesh.vertices.size() <= MostStreamedVertices && item.material->progress >= 1;
    return RigOf(item) || !mesh.morph.empty() || isMirrored || isSmall;
}

/// Whether any of `bounds` lies over the shadow map's square.
bool IsUnderShadows(const Bounds& bounds, const Mat4& lookup) {
    Vec2 low(Infinity), high(-Infinity);
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point(corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                         corner & 4 ? bounds.max.z : bounds.min.z);
        const Vec2 onMap = Vec2(lookup * Vec4(point, 1));
        low = glm::min(low, onMap);
        high = glm::max(high, onMap);
    }
    return glm::all(glm::greaterThan(high, Vec2(0))) && glm::all(glm::lessThan(low, Vec2(1)));
}

void Extend(std::vector<std::uint32_t>& list, const std::vector<std::uint32_t>& more) {
    list.insert(list.end(), more.begin(), more.end());
}

}  // namespace

MeshBatcher::MeshBatcher() : stream(sizeof(Vertex), VertexLayout) {}

MeshBatcher::Group& MeshBatcher::Groups::For(const Material& material, float distance, bool shadowed) {
    const int band = BandOf(distance);
    const auto found = material.IsTransparent() ? list.end() : std::ranges::find_if(list, [&](const Group& group) {
        return group.material == material && group.shadowed == shadowed && group.band == band;
    });
    Group& group = found != list.end() ? *found : list.emplace_back(Group{material, distance, shadowed, band});
    group.distance = std::min(group.distance, distance);
    return group;
}

Calls MeshBatcher::Prepare(const DrawList& list, const View& view, const ShadowSpace* shadows) {
    vertices.clear();
    indices.clear();
    const Frustum frustum(view.viewProjection);
    const Vec3 toSun = Normalized(view.lighting.ToSun());
    Calls calls;
    Groups opaque, transparent, outlines, casters;

    for (const DrawList::Item& item : list.items) {
        const MeshLevels& mesh = item.mesh->Get();
        const Material& material = *item.material;
        const Bounds bounds = BoundsOf(item);
        if (bounds.IsEmpty() || material.color.a <= 0 || material.progress <= 0) continue;
        const float distance = glm::distance(view.eye, glm::clamp(view.eye, bounds.min, bounds.max));
        const float tolerance = distance * view.errorPerMetre / (item.renderer ? item.renderer->detail : 1);
        if (glm::length(bounds.Extents()) <= tolerance) continue;

        if (frustum.Sees(bounds)) {
            const int level = mesh.LevelFor(tolerance / ScaleOf(item));
            const bool isOutlined = material.outline > 0 && distance < view.outlineRange && !material.IsTransparent();
            const int outlineLevel = mesh.LevelFor(OutlineTolerance * tolerance / ScaleOf(item));
            // By the middle, not the nearest point: a wide floor that starts at the camera comes after what stands on
            // it, so that what it hides is never shaded.
            const float order = glm::distance(view.eye, bounds.Center());
            // Looking shadows up is the dearest part of lighting a pixel: what lies beyond the map skips it.
            const bool shadowed =
                material.lit && material.receivesShadows && shadows && IsUnderShadows(bounds, shadows->lookup);
            if (IsStreamed(item, mesh.levels[level])) {
                const auto triangles = Stream(item, level);
                // The colour has gone into the vertices.
                Material shared = material;
                shared.color = White.WithAlpha(material.color.a);
                Extend((material.IsTransparent() ? transparent : opaque).For(shared, order, shadowed).indices,
                       triangles);
                if (isOutlined)
                    Extend(outlines.For({.outline = material.outline}, 0).indices,
                           outlineLevel == level ? triangles : Stream(item, outlineLevel));
            } else {
                Call call = Resident(item, level, order);
                call.shadowed = shadowed;
                (material.IsTransparent() ? calls.transparent : calls.opaque).push_back(call);
                if (isOutlined)
                    calls.outlines.push_back(outlineLevel == level ? call : Resident(item, outlineLevel, 0));
            }
        }

        // A shadow is worth casting only if it can fall into view.
        const bool casts = item.renderer && material.castsShadow && !material.IsTransparent() && material.progress >= 1;
        if (casts && shadows && shadows->frustum.Sees(bounds) && frustum.Sees(ShadowReach(bounds, toSun))) {
            const float shadowTolerance = std::max({2 * tolerance, shadows->tolerance, ShadowTolerance});
            const int level = mesh.LevelFor(shadowTolerance / ScaleOf(item));
            calls.movingCastersBounds.Add(bounds);
            if (IsStreamed(item, mesh.levels[level]))
                Extend(casters.For({}, 0).indices, Stream(item, level));
            else
                calls.movingCasters.push_back(Resident(item, level, 0));
        }
    }

    Emit(opaque, calls.opaque);
    Emit(transparent, calls.transparent);
    Emit(outlines, calls.outlines);
    Emit(casters, calls.movingCasters);
    stream.Upload(vertices, indices, GL_STREAM_DRAW);
    std::ranges::stable_sort(calls.opaque, std::less(), &Call::distance);
    std::ranges::stable_sort(calls.transparent, std::greater(), &Call::distance);
    return calls;
}

std::vector<Call> MeshBatcher::StaticCasters(const DrawList& list, const Frustum& shadowed, float tolerance) {
    std::vector<Call> calls;
    for (const DrawList::Item& item : list.items)
        if (!item.renderer && item.material->castsShadow && shadowed.Sees(BoundsOf(item)))
            calls.push_back(Resident(item, item.mesh->Get().LevelFor(std::max(tolerance, ShadowTolerance)), 0));
    return calls;
}

std::vector<Vec3> MeshBatcher::PointsOf(const DrawList::Item& item) {
    vertices.clear();
    Stream(item, 0);
    std::vector<Vec3> points;
    points.reserve(vertices.size());
    for (const Vertex& vertex : vertices) points.push_back(vertex.position);
    return points;
}

void MeshBatcher::Collect() {
    std::erase_if(resident, [](const auto& entry) { return entry.first.expired(); });
}

Call MeshBatcher::Resident(const DrawList::Item& item, int level, float distance) {
    const MeshData& mesh = item.mesh->Get().levels[level];
    const auto [entry, isNew] = resident[item.mesh].try_emplace(level, sizeof(Vertex), VertexLayout);
    if (isNew) entry->second.Upload(mesh.vertices, mesh.indices, GL_STATIC_DRAW);
    return {&entry->second, 0, mesh.indices.size(), item.object->WorldMatrix(), *item.material, distance};
}

std::vector<std::uint32_t> MeshBatcher::Stream(const DrawList::Item& item, int level) {
    const MeshData& mesh = item.mesh->Get().levels[level];
    const Animator* rig = RigOf(item);
    const std::vector<Mat4> skin = rig ? SkinMatrices(*rig) : std::vector<Mat4>();
    const Mat4& model = item.object->WorldMatrix();
    const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(model)));
    const float morph = item.renderer && !mesh.morph.empty() ? item.renderer->blendShape : 0;
    const Color tint = item.material->color.WithAlpha(1);

    const auto first = std::uint32_t(vertices.size());
    vertices.insert(vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        Vertex& vertex = vertices[first + i];
        if (morph != 0) {
            vertex.position += mesh.morph[i].position * morph;
            vertex.normal += mesh.morph[i].normal * morph;
        }
        if (tint != White) vertex.color = vertex.color.ToColor() * tint;
        if (!rig) {
            vertex.position = TransformPoint(model, vertex.position);
            vertex.normal = forNormals * vertex.normal;
            continue;
        }
        const auto& [bones, weights] = mesh.skin[i];
        Mat4 blended = skin[bones[0]] * weights[0];
        for (std::size_t k = 1; k < weights.size() && weights[k] > 0; ++k) blended += skin[bones[k]] * weights[k];
        vertex.position = TransformPoint(blended, vertex.position);
        vertex.normal = glm::mat3(blended) * vertex.normal;
    }

    std::vector<std::uint32_t> triangles = mesh.indices;
    for (std::uint32_t& index : triangles) index += first;
    if (glm::determinant(glm::mat3(model)) < 0) std::ranges::reverse(triangles);
    return triangles;
}

void MeshBatcher::Emit(Groups& groups, std::vector<Call>& calls) {
    for (const Group& group : groups.list) {
        calls.push_back(
            {&stream, indices.size(), group.indices.size(), Mat4(1), group.material, group.distance, group.shadowed});
        Extend(indices, group.indices);
    }
}

}  // namespace Engine::Gl
