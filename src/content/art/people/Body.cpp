/*
 * Turns a build into measurements, a resting skeleton and meshes, and shares one body among all
 * who ask for the same build. The lengths are worked out first, because the bones are placed from
 * them; the leg length comes last, because it is measured between two placed bones. The meshes
 * wait in lambdas that carry their own copy of the build.
 */
#include "content/art/people/Body.h"

#include "content/art/people/Anatomy.h"

using namespace Engine;

namespace People {
namespace {

std::vector<MeshData> FaceLevels(const Build& build) {
    std::vector<MeshData> levels{Anatomy::FacePatch(build, 12), Anatomy::FacePatch(build, 6)};
    levels[1].error = 0.05f;
    return levels;
}

}  // namespace

std::shared_ptr<const Body> Body::Of(const Build& build) {
    // No lock guards this map, so lookups have to stay on one thread. An entry starts out null and
    // is filled at the first request.
    static std::map<Build, std::shared_ptr<const Body>> bodies;
    auto& known = bodies[build];
    if (!known) {
        auto body = std::make_shared<Body>(build);
        // Makes a temporary Body from the build instead of capturing the shared one, so the mesh
        // does not hold the body that owns it.
        body->mesh = Mesh::MakeLevels([build] { return Anatomy::BodyLevels(Body(build)); });
        body->faceMesh = Mesh::MakeLevels([build] { return FaceLevels(build); });
        known = body;
    }
    return known;
}

Body::Body(const Build& build) : build(build) {
    // The crown ends exactly at the build's height. A man of 1.8 with muscle 0 gets a head radius
    // of 0.158, a neck of 0.301 and shoulders at 1.341; the skull's middle is then at 1.642, one
    // head radius below 1.8.
    headRadius = build.height * ByMuscle(0.088f, 0.074f);
    float neck = headRadius * (build.woman ? 1.76f : ByMuscle(1.9f, 1.74f));
    float unit = shoulderHeight = build.height - headRadius - neck;
    skull = {0, unit + neck, unit * ByMuscle(0.012f, 0.045f)};

    shoulderX = unit * ByMuscle(0.118f, 0.275f) * (build.woman ? 0.9f : 1) + unit * build.belly * 0.02f;
    upperArm = unit * ByMuscle(0.212f, 0.245f);
    forearm = unit * ByMuscle(0.192f, 0.21f);
    armRadius = unit * ByMuscle(0.026f, 0.095f);
    legRadius = unit * ByMuscle(0.04f, 0.09f);
    chestDepth = unit * (ByMuscle(0.072f, 0.185f) + (build.woman ? 0.025f : 0));
    waistRadius = unit * (ByMuscle(0.09f, 0.135f) + build.belly * 0.07f);
    handSize = unit * ByMuscle(0.064f, 0.1f) * (build.woman ? 0.82f : 1);
    shoeLength = unit * ByMuscle(0.22f, 0.235f) * (build.woman ? 0.85f : 1);
    AddBones();
    legLength = glm::distance(RestPlace(BoneOf(Right, Bones::Thigh)), RestPlace(BoneOf(Right, Bones::Foot)));
}

void Body::AddBones() {
    auto add = [&](std::string name, int parent, Vec3 place) {
        // Places come in model space, but a bone stores its offset from its parent. The parent
        // must therefore be in the list already.
        bones.push_back({std::move(name), parent, {parent < 0 ? place : place - restPlaces[parent]}});
        restPlaces.push_back(place);
        return int(bones.size()) - 1;
    };
    float unit = shoulderHeight;
    add("Hips", -1, {0, unit * 0.6f, 0});
    add("Spine", Bones::Hips, {0, unit * Level::Waist, 0});
    add("Chest", Bones::Spine, {0, unit * Level::Ribs, 0});
    add("Head", Bones::Chest, skull - Vec3(0, 0.85f, 0.15f) * headRadius);
    add("Bar", Bones::Chest, {0, unit, chestDepth});

    for (Side side : Sides) {
        std::string prefix = side == Left ? "Left" : "Right";
        Vec3 outward{Sign(side), 1, 1};
        auto limb = [&](const char* name, int parent, Vec3 place) {
            return add(prefix + name, parent, place * outward);
        };
        Vec3 shoulder{shoulderX, unit, 0}, elbow = shoulder + AxisX * upperArm, wrist = elbow + AxisX * forearm;
        // Bones must be added in the order of Bones::Limb, since BoneOf computes their numbers.
        // The inner call runs first, so Collar comes before Arm.
        int arm = limb("Arm", limb("Collar", Bones::Chest, {shoulderX * 0.2f, unit, 0}), shoulder);
        limb("Deltoid", arm, shoulder);
        limb("Elbow", arm, elbow);
        int hand = limb("Hand", limb("Forearm", arm, elbow), wrist);
        limb("Tips", limb("Fingers", hand, wrist + HandPoint::Knuckles * handSize),
             wrist + HandPoint::MidFingers * handSize);
        limb("Thumb", hand, wrist + HandPoint::ThumbRoot * handSize);

        float wider = build.belly * 0.02f;
        Vec3 hip = Vec3(ByMuscle(0.054f, 0.088f) + wider + (build.woman ? 0.006f : 0), Level::Hip, 0) * unit;
        Vec3 ankle = Vec3(ByMuscle(0.074f, 0.165f) + wider, Level::Ankle, 0) * unit;
        // (0.57 - 0.315) / (0.57 - 0.07) = 0.51, so the knee lies 51% of the way down a straight
        // line.
        Vec3 knee = Lerp(hip, ankle, InverseLerp(Level::Hip, Level::Ankle, Level::Knee));
        int thigh = limb("Thigh", Bones::Hips, hip);
        limb("Knee", thigh, knee);
        limb("Shoe", limb("Foot", limb("Shin", thigh, knee), ankle), ankle);
    }
}

}  // namespace People
