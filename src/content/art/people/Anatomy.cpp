/*
 * Sculpts a body and head from blended lumps and turns them into skinned meshes at several levels
 * of detail. Physique works in shoulder heights and Head in head radii; BodyLevels scales both to
 * the body's size. It extracts the full surfaces once, then reduces them level by level, weighing
 * the trunk mesh against the same clay it was made from. The head, hands and shoes are added after
 * the trunk has its skin and texture coordinates, and the paunch morph comes after them. FacePatch
 * traces the same head shape, so that a face fits it.
 */
#include "content/art/people/Anatomy.h"

#include "content/art/people/AnatomyDetail.h"
#include "content/art/people/Outfit.h"
#include "content/art/shapes/Shapes.h"

#include <algorithm>
#include <cmath>

using namespace Engine;

namespace People::Anatomy {
namespace {

using Outfit::Swatch;

// Tags the clay as it is added, so that WeighTrunk can ask for the distance to one group alone.
enum Group { TrunkGroup, ArmGroup, LegGroup };

/// Sculpts everything between neck, wrists and ankles, in shoulder heights. `m` picks from scrawny to absurd.
class Physique {
public:
    // Sculpts everything at once, setting the group before the shapes that belong to it. The trunk
    // goes first, so the rays in Abdominals meet no arms or legs.
    explicit Physique(const Body& body) : body(body), fat(body.build.belly), woman(body.build.woman) {
        clay.group = TrunkGroup;
        Trunk();
        clay.group = ArmGroup;
        Arms();
        clay.group = LegGroup;
        Legs();
    }

    Sculpt clay;

private:
    float m(float scrawny, float absurd) const { return body.ByMuscle(scrawny, absurd); }
    Vec3 m(Vec3 scrawny, Vec3 absurd) const { return body.ByMuscle(scrawny, absurd); }
    // Taken from the right, which is the side of positive x, and divided down to shoulder heights.
    Vec3 Joint(Bones::Limb bone) const { return body.RestPlace(BoneOf(Right, bone)) / body.shoulderHeight; }

    void Trunk() {
        Vec3 shoulder = Joint(Bones::Arm);
        Vec3 slim = woman ? Vec3(0.84f, 1, 0.9f) : Vec3(1);
        Vec3 waist = m({0.072f, 0.13f, 0.056f}, {0.116f, 0.15f, 0.092f}) * slim;
        clay.Lump({0, 0.61f, -0.003f}, m({0.086f, 0.07f, 0.062f}, {0.132f, 0.08f, 0.095f}), 0.03f);
        clay.Ball(m({0.04f, 0.575f, -0.024f}, {0.066f, 0.575f, -0.05f}), m(0.043f, 0.074f) + (woman ? 0.012f : 0),
                  0.03f);
        clay.Ball({0, 0.58f, m(-0.024f, -0.05f)}, m(0.04f, 0.068f), 0.015f);
        clay.Lump({0, 0.73f, 0}, waist, 0.03f);
        clay.Lump({0, m(0.89f, 0.91f), m(0, -0.005f)}, m({0.088f, 0.13f, 0.064f}, {0.2f, 0.15f, 0.135f}) * slim,
                  0.035f);
        clay.Limb(m({0.015f, 0.76f, -0.012f}, {0.04f, 0.75f, -0.025f}), m(0.03f, 0.058f),
                  m({0.05f, 0.93f, -0.018f}, {0.16f, 0.925f, -0.05f}) * slim, m(0.036f, 0.108f), 0.02f);
        clay.Limb(m({0, 1.0f, -0.012f}, {0.02f, 1.075f, -0.045f}), m(0.03f, 0.075f),
                  {shoulder.x * 0.8f, m(0.997f, 1.02f), -0.01f}, m(0.027f, 0.065f), 0.025f);
        Vec3 skull = body.skull / body.shoulderHeight;
        float neck = m(0.029f, 0.066f) * slim.x + fat * 0.012f;
        clay.Limb({0, 1, -0.008f}, neck * 1.08f, skull - Vec3(0, 0.07f, 0.018f), neck, 0.018f);
        // Grows from the waist's own size and moves forward: at a belly of 0.5 it is 0.0425 wider
        // and 0.045 deeper than the waist, and 0.0225 further forward.
        if (fat > 0) clay.Lump({0, 0.73f, 0.045f * fat}, waist + Vec3(0.085f, 0.01f, 0.09f) * fat, 0.05f);
        // Returns early, so the chest muscles, abdominals and back below are for men only.
        if (woman) {
            clay.Lump({m(0.04f, 0.09f), 0.905f, m(0.048f, 0.11f)}, Vec3(m(0.044f, 0.07f)), 0.025f);
            return;
        }
        clay.Lump(m({0.04f, 0.935f, 0.036f}, {0.115f, 0.95f, 0.095f}),
                  m({0.046f, 0.042f, 0.026f}, {0.128f, 0.088f, 0.086f}), m(0.016f, 0.01f));
        // Only a lean and fairly muscular belly shows them.
        if (fat < 0.2f && body.build.muscle > 0.15f) Abdominals();
        Back();
    }

    /// Shoulder blades, and the ridges on either side of the spine.
    void Back() {
        clay.Lump(m({0.042f, 0.94f, -0.042f}, {0.11f, 0.95f, -0.105f}),
                  m({0.03f, 0.042f, 0.02f}, {0.105f, 0.11f, 0.056f}), 0.018f);
        clay.Limb(m({0.014f, 0.7f, -0.036f}, {0.034f, 0.7f, -0.064f}), m(0.018f, 0.034f),
                  m({0.014f, 0.86f, -0.042f}, {0.045f, 0.87f, -0.1f}), m(0.018f, 0.046f), 0.014f);
    }

    void Abdominals() {
        float depth = m(0.005f, 0.021f), radius = m(0.026f, 0.033f);
        std::vector<Vec3> places;
        // Finds the three places on the surface before adding a lump to any, since a new lump
        // would alter the surface that the next ray meets.
        for (float y : {0.832f, 0.777f, 0.722f}) places.push_back(clay.Trace({m(0.024f, 0.038f), y, 0.3f}, -AxisZ));
        // Sinks the centre so that only `depth` stands out: at the scrawny end it lies 0.026 -
        // 0.005 = 0.021 behind the surface.
        for (Vec3 place : places) clay.Lump(place - AxisZ * (radius - depth), {radius * 1.25f, radius, radius}, 0.004f);
    }

    void Arms() {
        Vec3 shoulder = Joint(Bones::Arm), elbow = Joint(Bones::Forearm), wrist = Joint(Bones::Hand);
        float soft = fat * 0.016f, melt = woman ? 0.02f : 0.011f;
        clay.Lump(shoulder + m({0.004f, 0, 0}, {0.018f, 0.008f, 0}),
                  m({0.036f, 0.032f, 0.033f}, {0.116f, 0.108f, 0.112f}) * (woman ? 0.85f : 1) + soft,
                  m(0.016f, 0.012f));
        // A plain tapering limb comes first, then the muscles on it: one in front (+z), one
        // behind, and the thick part of the forearm from a third of the way down.
        clay.Limb(shoulder, m(0.023f, 0.066f) + soft, elbow, m(0.02f, 0.052f) + soft / 2, 0.01f);
        clay.Lump(Lerp(shoulder, elbow, 0.6f) + AxisZ * m(0.002f, 0.044f),
                  m({0.055f, 0.02f, 0.02f}, {0.088f, 0.078f, 0.086f}), melt);
        clay.Lump(Lerp(shoulder, elbow, 0.52f) - AxisZ * m(0.002f, 0.04f),
                  m({0.06f, 0.02f, 0.02f}, {0.105f, 0.074f, 0.068f}), melt);
        clay.Ball(elbow, m(woman ? 0.021f : 0.025f, 0.056f), 0.008f);
        clay.Limb(elbow, m(0.02f, 0.05f), wrist, m(0.016f, 0.03f), 0.006f);
        clay.Limb(Lerp(elbow, wrist, 0.33f), m(0.022f, 0.076f) + soft / 2, wrist, m(0.018f, 0.038f), 0.016f);
    }

    void Legs() {
        Vec3 hip = Joint(Bones::Thigh), knee = Joint(Bones::Shin), ankle = Joint(Bones::Foot);
        // Widens the thigh and calf, and for a woman does so even without any belly.
        float soft = fat * 0.02f + (woman ? 0.009f : 0);
        clay.Limb(hip, m(0.041f, 0.074f) + soft, knee, m(0.025f, 0.05f) + soft / 2, 0.016f);
        clay.Lump(Lerp(hip, knee, 0.46f) + m({0, 0, 0.003f}, {0.014f, 0, 0.014f}),
                  m({0.033f, 0.1f, 0.035f}, {0.092f, 0.125f, 0.1f}) + soft, 0.014f);
        // Moves inward and forward from the bone as muscle grows, to bulge above the inside of the
        // knee.
        clay.Lump(Lerp(hip, knee, 0.78f) + m(Vec3(0), {-0.026f, 0, 0.03f}), m(Vec3(0.02f), {0.045f, 0.056f, 0.05f}),
                  0.01f);
        clay.Ball(knee + AxisZ * 0.004f, m(woman ? 0.025f : 0.031f, 0.052f), 0.01f);
        clay.Limb(knee, m(0.024f, 0.048f), ankle, m(0.021f, 0.037f), 0.01f);
        // The calf sits behind the bone, a little over a third of the way down.
        clay.Lump(Lerp(knee, ankle, 0.36f) - AxisZ * m(0.005f, 0.022f),
                  m({0.025f, 0.065f, 0.027f}, {0.072f, 0.08f, 0.072f}) + soft / 2, 0.018f);
    }

    // Only a reference, so the body must outlive this object; BodyLevels takes the clay out of a
    // temporary.
    const Body& body;
    float fat;
    bool woman;
};

/// A point belongs to the trunk, an arm or a leg by which clay is nearest, and to a bone by how far along it is.
SkinWeights WeighTrunk(const Body& body, const Sculpt& clay, Vec3 point) {
    using namespace Bones;
    Side side = point.x < 0 ? Left : Right;
    auto bone = [&](Limb limb) { return BoneOf(side, limb); };
    float out = std::abs(point.x), y = point.y, unit = body.shoulderHeight;
    // Measured sideways from the midline, since the arms are stretched out along x at rest. That
    // is why `out` alone can tell how far along the arm a point lies.
    float shoulder = body.shoulderX / unit, elbow = shoulder + body.upperArm / unit;
    float armJoint = body.ByMuscle(0.03f, 0.06f), legJoint = body.ByMuscle(0.04f, 0.06f);

    float toTrunk = clay.Distance(point, TrunkGroup), seam = body.ByMuscle(0.02f, 0.04f);
    // Runs from 0 where the trunk is nearer by `seam` to 1 where the arm is nearer by as much, so
    // the skin blends across the shoulder instead of tearing.
    float arm = Ramp(-seam, seam, toTrunk - clay.Distance(point, ArmGroup));
    // The legs also need height: nothing above 0.66 and the full share below 0.54. Close to the
    // midline the share fades, leaving the crotch to the hips, unless the point is below about
    // half the shoulder height.
    float leg = Ramp(-0.04f, 0.03f, toTrunk - clay.Distance(point, LegGroup)) * Ramp(0.66f, 0.54f, y) *
                std::max(Ramp(0, 0.035f, out), Ramp(0.52f, 0.48f, y));
    // In the chains below, later links take their share first and the root keeps what is left. The
    // three shares can add up to more than 1, such as 0.25 + 0.5 + 0.5 where arm and leg are both
    // 0.5, but Strongest divides by the total. The head's pull is limited to points near the
    // midline and not far back, so that the shoulders and upper back stay put when it turns.
    float neckTop = body.RestPlace(Bones::Head).y / unit;
    return Pulls()
        .Chain((1 - arm) * (1 - leg), Hips,
               {{Spine, Ramp(0.62f, 0.73f, y)},
                {Chest, Ramp(0.73f, 0.86f, y)},
                {bone(Collar), Ramp(0.25f, 1, out / shoulder) * Ramp(0.84f, 0.98f, y)},
                {Bones::Head,
                 Ramp(neckTop - 0.04f, neckTop + 0.04f, y) * Ramp(-0.07f, -0.03f, point.z) * Ramp(0.1f, 0.06f, out)}})
        .Chain(arm, bone(Deltoid),
               {{bone(Arm), Ramp(shoulder + armJoint * 0.3f, shoulder + armJoint * 2.2f, out)},
                {bone(Elbow), Ramp(elbow - armJoint, elbow, out)},
                {bone(Forearm), Ramp(elbow, elbow + armJoint, out)}})
        .Chain(leg, bone(Thigh),
               {{bone(Knee), Ramp(Level::Knee + legJoint, Level::Knee, y)},
                {bone(Shin), Ramp(Level::Knee, Level::Knee - legJoint, y)}})
        .Strongest();
}

/// Splits the mesh along its sides, so that each triangle lies wholly in the front or the back view.
MeshData Unwrapped(const Body& body, const MeshData& mesh) {
    constexpr std::uint32_t Unused = ~0u;
    MeshData split;
    // For each old vertex, the index of its back copy and of its front copy.
    std::vector<std::array<std::uint32_t, 2>> copies(mesh.vertices.size(), {Unused, Unused});
    for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
        std::span corners(&mesh.indices[first], 3);
        float depth = 0;
        for (auto corner : corners) depth += mesh.vertices[corner].position.z;
        // The sum decides for the whole triangle: depths of 0.03, 0.01 and -0.02 make it front,
        // including the corner that lies behind. A sum of zero counts as back.
        bool front = depth > 0;
        for (auto corner : corners) {
            // A reference, so that assigning to it records the copy for later triangles. A vertex
            // used from both views gets two copies with the same place, normal and skin but
            // different texture coordinates.
            std::uint32_t& copy = copies[corner][front];
            if (copy == Unused) {
                copy = std::uint32_t(split.vertices.size());
                split.vertices.push_back(mesh.vertices[corner]);
                split.vertices.back().uv = Outfit::Uv(body, mesh.vertices[corner].position, front);
                split.skin.push_back(mesh.skin[corner]);
            }
            split.indices.push_back(copy);
        }
    }
    return split;
}

/// For coarse levels, where the creases that a few vertices happen to lie in would blot whole limbs, and flat
/// triangles have eaten into the flesh.
MeshData Softened(MeshData mesh) {
    mesh.RecomputeNormals();
    for (Vertex& vertex : mesh.vertices) {
        // Pushes out by 15% of the error that the reduction left, still in shoulder heights at
        // this point.
        vertex.position += vertex.normal * mesh.error * 0.15f;
        vertex.color = Lerp(vertex.color.ToColor(), White, 0.6f);
    }
    return mesh;
}

/// Shades the jaw and the upper lip.
MeshData Unshaven(MeshData head) {
    constexpr Color Stubble{0.83f, 0.8f, 0.82f};
    for (Vertex& vertex : head.vertices) {
        Vec3 at = vertex.position;
        // Height of the beard's upper edge, in head radii: -0.44 at the front of the face, lower
        // by up to 0.14 out on the cheeks, and higher by up to 0.2 towards the ears.
        float cheekLine = -0.44f - 0.14f * Ramp(0.25f, 0.55f, std::abs(at.x)) + 0.2f * Ramp(0.55f, 0.2f, at.z);
        float share =
            Ramp(cheekLine + 0.07f, cheekLine - 0.07f, at.y) * Ramp(-0.2f, 0.1f, at.z) * Ramp(1.02f, 0.98f, at.z);
        // Multiplies, so shading already in the vertex colours survives. The last ramp above
        // spares what sticks out beyond z = 1.02, such as the tip of the nose.
        vertex.color = vertex.color.ToColor() * Lerp(White, Stubble, share);
    }
    return head;
}

/// Swells the middle of the body outward and forward.
void AddPaunch(const Body& body, MeshData& mesh) {
    float unit = body.shoulderHeight;
    for (const Vertex& vertex : mesh.vertices) {
        Vec3 at = vertex.position / unit;
        // Strongest at a height of 0.72, gone at 0.52 and 0.95, and faded out by 0.22 from the
        // midline so that the arms don't swell.
        float share =
            std::sqrt(Ramp(0.52f, 0.72f, at.y) * Ramp(0.95f, 0.72f, at.y)) * Ramp(0.22f, 0.16f, std::abs(at.x));
        Vec3 outward = Normalized(Flat(at));
        Vec3 round = Normalized(outward + AxisY * (at.y - 0.72f) * 6.0f);
        // Adds one entry per vertex, holding offsets rather than final values. At full share the
        // front moves by 0.105 of a shoulder height, the sides by 0.06 and the back by 0.015, and
        // the normal becomes `round`.
        mesh.morph.push_back({outward * (0.06f + 0.045f * outward.z) * share * unit, (round - vertex.normal) * share});
    }
}

}  // namespace

Sculpt Head(const Build& build, bool withNoseAndEars) {
    // The heavier of muscle and 80% of belly sets a man's jaw: muscle 0.5 and belly 0.75 give 0.6,
    // and so 0.22 + 0.78 * 0.6 = 0.688.
    float jaw = build.woman ? 0 : Lerp(0.22f, 1.0f, std::max(build.muscle, build.belly * 0.8f));
    Sculpt clay;
    clay.Lump({0, 0, 0}, {0.94f, 1, 0.98f}, 0.1f);
    clay.Lump({0, -0.48f, 0.18f}, Lerp(Vec3(0.7f, 0.68f, 0.72f), Vec3(0.84f, 0.72f, 0.76f), jaw), 0.2f);
    if (!build.woman) {
        clay.Limb(Lerp(Vec3(0.3f, -0.6f, 0.1f), Vec3(0.58f, -0.78f, 0.05f), jaw), 0.32f,
                  Lerp(Vec3(0.03f, -0.85f, 0.42f), Vec3(0.2f, -1.02f, 0.58f), jaw), Lerp(0.26f, 0.33f, jaw), 0.25f);
    }
    if (withNoseAndEars) {
        float nose = build.woman ? 0.62f : 1;
        clay.Limb({0, -0.03f, 0.92f}, 0.07f * nose, {0, -0.26f, 0.94f + 0.13f * nose}, 0.135f * nose, 0.05f);
        clay.Ball({0.11f * nose, -0.3f, 0.97f}, 0.085f * nose, 0.04f);
        // Ears shrink less than the nose: 0.62 becomes 0.772.
        clay.Lump({0.96f, -0.14f, -0.02f}, Vec3(0.17f, 0.25f, 0.13f) * Lerp(nose, 1.0f, 0.4f), 0.05f);
        // From here on lumps are cut out rather than added, so the hollow of the ear has to come
        // last.
        clay.carving = true;
        clay.Lump({1.02f, -0.14f, 0.11f}, {0.07f, 0.13f, 0.08f}, 0.04f);
    }
    return clay;
}

MeshData FacePatch(const Build& build, int cells) {
    // Without nose and ears the rays meet a smooth face, and the patch doesn't fold over them.
    Sculpt head = Head(build, false);
    // A coarse patch cuts across the curve of the head, so it has to stand further off.
    float lift = 0.012f + 0.9f / float(cells * cells);
    MeshData patch;
    for (int row = 0; row <= cells; ++row) {
        for (int column = 0; column <= cells; ++column) {
            Vec2 uv = Vec2(column, row) / float(cells), place = FaceArea.min + FaceArea.Size() * uv;
            // The person's right is at positive x, which is on the left for someone facing them,
            // so x is negated to make the texture read left to right. Rays start at 1.6, in front
            // of the head.
            Vec3 point = head.Trace({-place.x, place.y, 1.6f}, -AxisZ), normal = head.Normal(point, 0.02f);
            // Takes off whatever distance the trace left, so that the vertex ends up about `lift`
            // from the surface.
            patch.vertices.push_back({point + normal * (lift - head.Distance(point)), normal, uv, White});
            if (row == 0 || column == 0) continue;
            // `below` is the same column one row down, cells + 1 vertices earlier. With 2 cells,
            // vertex 4 adds the triangles 4, 1, 3 and 1, 0, 3. The first row and column have no
            // such neighbours and are skipped above.
            auto last = std::uint32_t(patch.vertices.size() - 1), below = last - std::uint32_t(cells) - 1;
            patch.indices.insert(patch.indices.end(), {last, below, last - 1, below, below - 1, last - 1});
        }
    }
    return patch;
}

std::vector<MeshData> BodyLevels(const Body& body) {
    Sculpt trunk = Physique(body).clay, head = Head(body.build, true);
    MeshData trunkSurface = trunk.Surface(body.ByMuscle(0.0085f, 0.0105f)), headSurface = head.Surface(0.055f);

    std::vector<MeshData> levels;
    for (const Budget& budget : Budgets) {
        // Each level starts from the one before, which is far quicker than from the full surface.
        trunkSurface = trunk.Finish(trunkSurface, budget.trunk, body.ByMuscle(0.018f, 0.03f));
        headSurface = head.Finish(headSurface, budget.head, 0.14f);

        // The number of finished levels is the index of this one, so Extra and Crowd are softened.
        // Softened works on a copy, and the next level is reduced from the unsoftened surface.
        MeshData mesh = levels.size() < Extra ? trunkSurface : Softened(trunkSurface);
        for (Vertex& vertex : mesh.vertices) {
            // Weighed before scaling, because the clay is in shoulder heights.
            mesh.skin.push_back(WeighTrunk(body, trunk, vertex.position));
            vertex.position *= body.shoulderHeight;
        }
        // Needs the skin and the scaled positions from the loop above. It must also precede the
        // head, whose texture coordinates are already set and would be overwritten.
        mesh = Unwrapped(body, mesh);
        // The stubble is placed in head radii, so it goes on before the head is scaled and moved
        // to the skull. The whole head follows a single bone.
        mesh.Append(FixedTo(Bones::Head, Painted(body.build.woman ? headSurface : Unshaven(headSurface), Swatch::Skin)),
                    Compose(body.skull, NoRotation, Vec3(body.headRadius)));
        AddHandsAndShoes(body, int(levels.size()), mesh);
        // Comes after the last vertices are added, since the morph needs an entry for each of
        // them.
        if (body.build.hasPaunchShape) AddPaunch(body, mesh);
        mesh.error = budget.error * body.shoulderHeight;
        levels.push_back(std::move(mesh));
    }
    return levels;
}

}  // namespace People::Anatomy
