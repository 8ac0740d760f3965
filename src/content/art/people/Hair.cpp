/*
 * Sculpts hair round a skull of radius 1 that looks along +z. A style is a Sculpt filled with
 * lumps, limbs and balls, some added and some carved away, so the order of the shapes matters. The
 * clay becomes one surface, which is then cut down to a series of coarser meshes that take their
 * colour from a single swatch. The mesh references are created on first use and shared from then
 * on.
 */
#include "content/art/people/Anatomy.h"
#include "content/art/people/Outfit.h"
#include "engine/base/Random.h"

#include <cmath>

using namespace Engine;

namespace People::Anatomy {
namespace {

/// Hair that lies close to the skull, from a hairline at the brow to the nape.
void Cap(Sculpt& clay, float thickness = 0.09f) {
    clay.Lump({0, 0.02f, -0.02f}, Vec3(0.94f, 1, 0.98f) + thickness, 0.05f);
    clay.carving = true;
    clay.Limb({0.3f, 0.12f, 0.85f}, 0.56f, {0.4f, -0.6f, 0.75f}, 0.6f, 0.08f);
    // The large ball cuts the lower edge on a slant: its top is at y -0.03 where z is 1.1, but at
    // about -1.08 where z is -1, so hair stays on the back of the head.
    clay.Ball({0, -2.65f, 1.1f}, 2.62f, 0.08f);
    clay.Ball({1, -0.16f, 0}, 0.3f, 0.06f);
    // Callers go on adding shapes to the same clay, so carving has to be off again.
    clay.carving = false;
}

/// Hair that hangs round the face down to `bottom`.
void Curtain(Sculpt& clay, float bottom) {
    clay.Lump({0, 0.05f, -0.04f}, {1.1f, 1.1f, 1.1f}, 0.05f);
    clay.Limb({0.5f, 0, -0.1f}, 0.6f, {0.68f, bottom, -0.25f}, 0.44f, 0.2f);
    clay.Limb({0, 0, -0.45f}, 0.65f, {0.15f, bottom, -0.62f}, 0.48f, 0.2f);
    clay.carving = true;
    clay.Limb({0.2f, 0, 0.8f}, 0.68f, {0.2f, -1.2f, 0.6f}, 0.75f, 0.1f);
    clay.carving = false;
}

// The first two limbs share an end point and a radius of 0.2, so they run on as one lock.
// Mirroring is off because the sweep is lopsided; it comes back on for callers such as Buns, which
// model one side and need both.
void SweptFringe(Sculpt& clay) {
    clay.mirrored = false;
    clay.Limb({0.25f, 0.82f, 0.6f}, 0.27f, {-0.45f, 0.66f, 0.68f}, 0.2f, 0.06f);
    clay.Limb({-0.45f, 0.66f, 0.68f}, 0.2f, {-0.9f, 0.15f, 0.42f}, 0.09f, 0.06f);
    clay.Limb({0.45f, 0.75f, 0.58f}, 0.2f, {0.9f, 0.2f, 0.42f}, 0.09f, 0.04f);
    clay.mirrored = true;
}

/// A direction from the middle of the skull: `back` degrees over the top from the brow, `out` toward the ear.
Vec3 OnSkull(float back, float out) { return Euler(-back, 0, 0) * (Euler(0, out, 0) * AxisZ); }

// Rows nearer the ear run round a smaller circle, so the step is divided by the cosine to keep the
// balls about equally far apart: 23 degrees in the middle row, about 61 in the row at 68. The
// fixed seed repeats the same sizes on each build.
void Curls(Sculpt& clay) {
    Cap(clay, 0.14f);
    Rng rng(7);
    for (float out : {0.0f, 24.0f, 48.0f, 68.0f})
        for (float back = 50; back < 205; back += 23 / std::cos(out * Deg2Rad))
            clay.Ball(OnSkull(back + out * 0.1f, out) * 1.1f, rng.Range(0.27f, 0.33f), 0.04f);
}

// Bald must not come here, as the default case would give it long hair.
Sculpt Style(Hair hair) {
    Sculpt clay;
    switch (hair) {
    case Hair::Crop:
        Cap(clay, 0.06f);
        clay.Limb({0.3f, 0.8f, 0.42f}, 0.32f, {0.3f, 0.78f, -0.3f}, 0.32f, 0.2f);
        break;
    case Hair::Bowl:
        Cap(clay, 0.1f);
        for (float out : {0.0f, 22.0f, 44.0f})
            clay.Limb(OnSkull(72, out * 0.6f) * 0.86f, 0.3f, OnSkull(41 + out * 0.1f, out) * 1.06f, 0.11f, 0.04f);
        break;
    case Hair::Quiff:
        Cap(clay);
        clay.mirrored = false;
        for (float x : {-0.42f, -0.02f, 0.38f}) {
            Vec3 crest{x, 0.93f - x * x * 0.7f, 0.62f - x * x * 0.4f};
            clay.Limb({x * 0.8f, 0.78f - x * x * 0.5f, -0.35f}, 0.27f, crest, 0.31f, 0.05f);
            clay.Limb(crest, 0.3f, crest + Vec3(-0.2f, 0.26f, 0.34f), 0.07f, 0.05f);
        }
        break;
    case Hair::Spikes:
        Cap(clay);
        // The side row starts at 64 degrees instead of 52, which sets its spikes between those of
        // the middle row.
        for (float out : {0.0f, 30.0f})
            for (float back = 52 + out * 0.4f; back < 165; back += 32)
                clay.Limb(OnSkull(back, out) * 0.88f, 0.3f, OnSkull(back, out) * 1.32f + AxisY * 0.16f, 0.05f, 0.04f);
        break;
    case Hair::Mohawk:
        for (float back = 48; back < 200; back += 24)
            clay.Limb(OnSkull(back, 0) * 0.93f, 0.25f, OnSkull(back + 6, 0) * (1.72f - back * 0.0017f), 0.06f, 0.08f);
        break;
    case Hair::Curls: Curls(clay); break;
    case Hair::TopKnot:
        Cap(clay, 0.06f);
        clay.Limb({0, 1, -0.3f}, 0.16f, {0, 1.2f, -0.38f}, 0.14f, 0.05f);
        clay.Lump({0, 1.38f, -0.42f}, {0.32f, 0.26f, 0.32f}, 0.03f);
        break;
    case Hair::Mane:
        Cap(clay, 0.12f);
        for (float x : {0.0f, 0.36f, 0.66f}) {
            Vec3 crown{x, 0.62f - x * x * 0.7f, -0.55f + x * 0.2f};
            clay.Limb({x * 0.8f, 0.84f - x * x * 0.6f, 0.48f}, 0.26f, crown, 0.42f, 0.04f);
            clay.Limb(crown, 0.42f, {x * 1.25f, -0.72f, -0.95f + x * 0.4f}, 0.13f, 0.05f);
        }
        break;
    case Hair::Ponytail:
        Cap(clay);
        SweptFringe(clay);
        clay.Limb({0, 0.7f, -0.8f}, 0.17f, {0, 0.95f, -1.2f}, 0.27f, 0.04f);
        clay.Limb({0, 0.95f, -1.2f}, 0.27f, {0, 0.3f, -1.55f}, 0.38f, 0.1f);
        clay.Limb({0, 0.3f, -1.55f}, 0.38f, {0, -0.95f, -1.35f}, 0.07f, 0.1f);
        break;
    case Hair::Buns:
        Cap(clay);
        SweptFringe(clay);
        clay.Ball({0.8f, 0.95f, -0.15f}, 0.42f, 0.03f);
        break;
    default: Curtain(clay, hair == Hair::Bob ? -0.62f : -1.35f); SweptFringe(clay);
    }
    return clay;
}

std::vector<MeshData> Levels(const Sculpt& clay) {
    // Triangle budget and error, finest first. If DetailCount grew, the missing entries would be
    // zero, a budget of no triangles.
    constexpr std::array<std::pair<int, float>, DetailCount> Budgets{
        {{1100, 0}, {720, 0.02f}, {480, 0.035f}, {200, 0.1f}, {64, 0.28f}}};

    MeshData surface = clay.Surface(0.05f);
    std::vector<MeshData> levels;
    for (auto [triangles, error] : Budgets) {
        MeshData& mesh = levels.emplace_back(clay.Finish(surface, triangles, 0.16f));
        mesh.error = error;
        for (Vertex& vertex : mesh.vertices) {
            vertex.uv = Outfit::Uv(Outfit::Swatch::Hair);
            // Flat triangles cut into the skull; the coarser they are, the more room they need.
            vertex.position *= 1 + error * 0.38f;
        }
    }
    return levels;
}

}  // namespace

MeshRef HairMesh(Hair hair) {
    static const auto meshes = [] {
        std::array<MeshRef, int(Hair::Count)> made;
        // The slot for Bald stays empty, so asking for it returns an empty reference.
        for (int style = int(Hair::Bald) + 1; style < int(Hair::Count); ++style)
            made[style] = Mesh::MakeLevels([style] { return Levels(Style(Hair(style))); });
        return made;
    }();
    return meshes[int(hair)];
}

MeshRef HairUnderHatMesh() {
    static const MeshRef mesh = Mesh::MakeLevels([] {
        Sculpt clay;
        Cap(clay, 0.06f);
        clay.carving = true;
        // Cuts away the crown but leaves the sides and nape: the ball's underside is at y 0.4
        // where z is -1.1 and rises to about 0.7 where z is 0.6.
        clay.Ball({0, 5.4f, -1.1f}, 5, 0.04f);
        return Levels(clay);
    });
    return mesh;
}

}  // namespace People::Anatomy
