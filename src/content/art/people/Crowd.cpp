/*
 * Bakes many spectators into a few unskinned meshes that cheer by morphing between two poses.
 * AddCrowd sorts the seats into blocks and gives each block a renderer; its mesh is made later by
 * BuildBlock, which assembles each fan, bends a copy into either pose and stores the difference as
 * the morph. All fans take their colours from one atlas, where a fan's cell follows from its index
 * in the list of kinds. That list has to exist before a mesh is built.
 */
#include "content/art/people/Crowd.h"

#include "content/art/clips/Pose.h"
#include "content/art/people/Anatomy.h"
#include "content/art/people/Outfit.h"
#include "engine/base/Random.h"
#include "engine/render/MeshRenderer.h"

#include <cmath>
#include <map>

using namespace Engine;

namespace People {
namespace {

/// Each group is one mesh that moves to its own beat.
constexpr int Groups = 3;
constexpr float BlockSize = 12;
constexpr int AtlasColumns = 4;
constexpr int FacePixels = 64;

/// A kind of spectator, with all that a worker thread needs to build one.
struct Fan {
    Person person;
    std::shared_ptr<const Body> body;
    MeshRef hair;
};

// The index in this list is the "kind" used everywhere below: it picks the person, the body and
// the atlas cell. The order must not change once made, which the static constant ensures.
const std::vector<Fan>& Fans() {
    static const auto fans = [] {
        std::vector<Fan> made;
        auto add = [&](const Person& person) {
            made.push_back({person, Body::Of(person.build), Anatomy::HairMesh(person.hair)});
        };
        for (int look : {0, 1, 2, 3, 4, 5, 8, 10, 11, 12}) add(Man(look % 2 ? 5 : 2, look));
        for (int look = 0; look < int(WomenLooks().size()); ++look) add(Woman(look));
        return made;
    }();
    return fans;
}

// The row count is rounded up, so a last row that is partly filled still gets its space: 13 fans
// in 4 columns give (13 + 3) / 4 = 4 rows.
Vec2 AtlasCells() { return {AtlasColumns, (int(Fans().size()) + AtlasColumns - 1) / AtlasColumns}; }
Vec2 CellOf(int fan) { return {fan % AtlasColumns, fan / AtlasColumns}; }

// A cell of the atlas holds the outfit on its left and the face on its right.
const Vec2 CellSize{264, 130};
const Rect OutfitArea{{0, 0}, {200, 130}};
const Rect FaceArea{{200, 30}, {264, 98}};

TextureRef Atlas() {
    static const TextureRef atlas = Texture::Make([] {
        Vec2 size = AtlasCells() * CellSize;
        Bitmap sheet(int(size.x), int(size.y));
        for (int fan = 0; fan < int(Fans().size()); ++fan) {
            const Person& person = Fans()[fan].person;
            // The cell starts out in the colour of the skin, because the face is painted on a
            // clear ground and needs skin beneath it.
            Bitmap cell(int(CellSize.x), int(CellSize.y), Rgb(person.look.skin));
            cell.Draw(Outfit::Paint(person.look, 0.25f), 0, 0);
            Face face = person.build.woman ? Face::Lashes : fan % 2 ? Face::Smile : Face::Laugh;
            cell.Draw(Anatomy::PaintFace(face, FacePixels), int(FaceArea.min.x), int(FaceArea.min.y));
            Vec2 corner = CellOf(fan) * CellSize;
            sheet.Draw(cell, int(corner.x), int(corner.y));
        }
        return sheet;
    });
    return atlas;
}

/// Body, hair and face in one skinned mesh that takes its colours from the atlas.
MeshData Assemble(int kind) {
    const Fan& fan = Fans()[kind];
    MeshData whole;
    auto add = [&](MeshData part, const Rect& area, const Mat4& transform) {
        // Takes a part's own 0 to 1 coordinates into its area of the cell, then into the atlas.
        // For kind 5, cell (1, 1), an outfit u of 0.5 lies at pixel 100 of 264, which gives (1 +
        // 0.379) / 4 = 0.345.
        for (Vertex& vertex : part.vertices)
            vertex.uv = (CellOf(kind) + (area.min + area.Size() * vertex.uv) / CellSize) / AtlasCells();
        // Resizing adds entries just for vertices that lack them, so a part with weights of its
        // own keeps them and the rest follows the head.
        part.skin.resize(part.vertices.size(), {.bones = {Bones::Head}});
        whole.Append(part, transform);
    };
    // Hair and face are modelled in head radii round the middle of the skull, so this scales them
    // first and then lifts them into place.
    Mat4 onHead = Compose(fan.body->skull, NoRotation, Vec3(fan.body->headRadius));
    add(fan.body->mesh->Get().levels[Anatomy::Crowd], OutfitArea, Mat4(1));
    add(fan.hair->Get().levels[Anatomy::Crowd], OutfitArea, onHead);
    add(Anatomy::FacePatch(fan.person.build, 4), FaceArea, onHead);
    return whole;
}

// Does on the processor what skinning would do at each draw, once for a fixed pose, so that the
// crowd needs no skeletons.
MeshData Bent(MeshData mesh, const Body& body, const Clips::Pose& pose) {
    Pose bones = body.RestPose();
    Clips::Solve(body, pose, pose, 0, bones);
    bones = body.ToModelSpace(bones);
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        Vertex& vertex = mesh.vertices[i];
        Vec3 position{0}, normal{0};
        for (int slot = 0; slot < 4; ++slot) {
            int bone = mesh.skin[i].bones[slot];
            float weight = mesh.skin[i].weights[slot];
            // Each bone turns the vertex round its own rest place. Nothing has to be undone first,
            // as bones are unturned at rest. The weights must add up to 1, or the vertex would be
            // drawn toward the origin.
            position +=
                (bones[bone].position + bones[bone].rotation * (vertex.position - body.RestPlace(bone))) * weight;
            normal += bones[bone].rotation * vertex.normal * weight;
        }
        vertex.position = position;
        // A weighted sum of normals that point different ways is shorter than 1.
        vertex.normal = Normalized(normal);
    }
    mesh.skin.clear();
    return mesh;
}

/// The two ends of a way of cheering.
std::array<Clips::Pose, 2> Cheer(int style) {
    using namespace Clips;
    Clips::Pose low = Clips::Pose().Fist(Both).Crouch(0.1f).Arm(Both, {1, -0.1f, 0.4f}, {0, 1, 0.2f});
    Clips::Pose high = low.Crouch(0).Head(-8).Arm(Both, {0.6f, 1, 0.2f}, {0.3f, 1, 0.1f}).Fly({0, 0.1f, 0});
    if (style == 0) return {low, high};
    // Replaces the left arm alone, so the right one goes on cheering.
    auto oneArm = [](const Clips::Pose& pose) { return pose.Arm(Clips::Left, {0.2f, -1, 0}, {0, -0.2f, 1}); };
    if (style == 1) return {oneArm(low), oneArm(high).Lean(0, 0, 8)};
    Clips::Pose sway = high.Fly(Vec3(0)).Shift({0.06f, 0, 0}).Lean(0, 0, -12);
    return {sway, sway.Mirrored()};
}

/// The seats of one patch of ground, with the beat that each of them keeps.
struct Block {
    std::vector<Seat> seats;
    std::vector<int> kinds;
};

MeshData BuildBlock(const Block& block, int group, int seed) {
    // Seed 1 gives the groups 3, 4 and 5, seed 2 gives them 6, 7 and 8, so neighbouring seeds do
    // not share a sequence.
    Rng rng(std::uint64_t(seed) * Groups + group);
    MeshData low, high;
    for (std::size_t seat = 0; seat < block.seats.size(); ++seat) {
        const int kind = block.kinds[seat];
        MeshData fan = Assemble(kind);
        auto poses = Cheer(rng.Range(0, 3));
        // About half the fans go down while the others go up, although they share one beat.
        if (rng.Value() < 0.5f) std::swap(poses[0], poses[1]);
        Mat4 place =
            Compose(block.seats[seat].position, Euler(0, block.seats[seat].yaw, 0), Vec3(rng.Range(0.93f, 1.03f)));
        // Both copies come from the same fan and are added in the same order. The morph below
        // relies on it: vertex i must be the same point of the same fan in both meshes.
        low.Append(Bent(fan, *Fans()[kind].body, poses[0]), place);
        high.Append(Bent(fan, *Fans()[kind].body, poses[1]), place);
    }
    for (std::size_t i = 0; i < low.vertices.size(); ++i)
        low.morph.push_back(
            {high.vertices[i].position - low.vertices[i].position, high.vertices[i].normal - low.vertices[i].normal});
    return low;
}

/// Moves a group between its two poses.
class Cheering final : public Component {
public:
    Cheering(Ref<MeshRenderer> renderer, float beatsPerSecond) : renderer(renderer), beatsPerSecond(beatsPerSecond) {}

private:
    void Update() override {
        // Wrapping keeps the phase small, so it loses no precision however long the crowd cheers.
        phase = Repeat(phase + beatsPerSecond * Time::Step, 1);
        // The cosine eases in and out at both ends: phase 0 gives 0, the first pose, 0.25 gives
        // 0.5, and 0.5 gives 1, the second pose.
        renderer->blendShape = 0.5f - 0.5f * std::cos(phase * 2 * Pi);
    }

    Ref<MeshRenderer> renderer;
    float beatsPerSecond;
    float phase = 0;
};

}  // namespace

ObjectRef AddCrowd(ObjectRef parent, std::vector<Seat> seats, int seed) {
    Fans();  // Its bodies are looked up here, since workers may not.
    ObjectRef crowd = parent->AddChild("Crowd");
    // Each group is cut into blocks of ground, so that those out of view are not drawn and far ones are simpler.
    std::map<std::tuple<int, int, int>, Block> blocks;
    for (std::size_t seat = 0; seat < seats.size(); ++seat) {
        // Rounds down rather than toward zero. At x = -3 the cell is -1; cutting off the fraction
        // would give 0 and merge the blocks on both sides of the origin.
        const glm::ivec2 cell(glm::floor(Vec2(seats[seat].position.x, seats[seat].position.z) / BlockSize));
        Block& block = blocks[{int(seat % Groups), cell.x, cell.y}];
        block.seats.push_back(seats[seat]);
        // Steps through the kinds by a stride that shares no factor with their number, so neighbours differ.
        block.kinds.push_back(int((seat * 7 + seat / Fans().size() * 3 + seed) % Fans().size()));
    }
    for (const auto& [key, block] : blocks) {
        const int group = std::get<0>(key);
        // Captures by value, since the map of blocks is gone by the time a worker may build the
        // mesh.
        MeshRef mesh = Mesh::Make([=] { return BuildBlock(block, group, seed); });
        ObjectRef object = crowd->AddChild("Fans");
        auto renderer = object->Add<MeshRenderer>(mesh, Material{.texture = Atlas(), .castsShadow = false});
        // The groups beat 1.3, 1.57 and 1.84 times a second, so they keep drifting out of step.
        object->Add<Cheering>(renderer, 1.3f + 0.27f * float(group));
    }
    return crowd;
}

std::vector<Seat> Row(Vec3 from, Vec3 to, int count, Vec3 focus) {
    constexpr float Unevenness = 0.14f;
    // Seeding from the end points gives the same row the same unevenness each time. Doubling one
    // end makes a row and its reverse differ.
    Rng rng(std::uint64_t(glm::length(from + to * 2.0f) * 100));
    std::vector<Seat> seats;
    for (int seat = 0; seat < count; ++seat) {
        // The half step centres the seats in equal shares: four of them stand at 0.125, 0.375,
        // 0.625 and 0.875 of the way. A count of 0 gives an empty row.
        Vec3 place = Lerp(from, to, (float(seat) + 0.5f) / float(count)) + Flat(rng.InsideUnitSphere()) * Unevenness;
        seats.push_back({place, Heading(focus - place) + rng.Range(-12.0f, 12.0f)});
    }
    return seats;
}

}  // namespace People
