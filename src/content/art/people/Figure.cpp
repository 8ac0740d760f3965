/*
 * Puts a person together from a shared body, an animator, anchors on the bones and the parts that
 * hang from them. Embody does the assembly; Add uses it for a figure in a running scene, and Posed
 * for one held still in a clip. Hats, gloves and footwear may be added later, and Tidy then looks
 * at what is there to decide which hair, fingers and shoes to hide. It has to run again after such
 * a change.
 */
#include "content/art/people/Figure.h"

#include "content/art/clips/Clips.h"
#include "content/art/clips/Controllers.h"
#include "content/art/people/Anatomy.h"
#include "content/art/people/Hats.h"
#include "engine/physics/RigidBody.h"

#include <cmath>

using namespace Engine;

namespace People {
namespace {

constexpr float OutlineWidth = 3.2f;
/// Keeps skin from going grey in the blue of the shade.
constexpr Color Warmth{0.05f, 0.025f, 0};
constexpr float PlayerDetail = 2;
constexpr float ExtraDetail = 0.5f;
// Measures of the man of 1.8 m for whom held and worn things are made.
constexpr float StandardHand = 0.1f;
constexpr float StandardShoe = 0.3f;

ObjectRef AddAnchor(ObjectRef bone, std::string name, Vec3 position, float scale) {
    ObjectRef anchor = bone->AddChild(std::move(name), position);
    anchor->SetLocalScale(scale);
    return anchor;
}

Ref<MeshRenderer> AddPart(ObjectRef parent, std::string name, MeshRef mesh, const Material& material) {
    return parent->AddChild(std::move(name))->Add<MeshRenderer>(std::move(mesh), material);
}

void AddAnchors(Figure& figure) {
    const Body& body = *figure.body;
    // The bone sits below the skull, so the anchor is moved up to its middle and scaled to one
    // head radius. Face and hair, modelled in head radii, then fit without further scaling.
    figure.head =
        AddAnchor(figure.Bone(Bones::Head), "HeadAnchor", body.skull - body.RestPlace(Bones::Head), body.headRadius);
    // The chest bone is at 0.8 of the shoulder height, so this lies at 0.93 of it, just behind the
    // back.
    figure.back = AddAnchor(figure.Bone(Bones::Chest), "BackAnchor",
                            {0, body.shoulderHeight * 0.13f, -body.chestDepth * 0.85f}, body.ByMuscle(0.9f, 2.0f));
    figure.bar = AddAnchor(figure.Bone(Bones::Bar), "BarAnchor", Vec3(0), body.ByMuscle(0.85f, 1.85f));
    for (Side side : Sides) {
        // The square root lets held things grow and shrink less than the hand: a hand of 0.064 is
        // 0.64 of the standard one but gives 0.8. Muscle then scales that a little further.
        figure.hands[side] = AddAnchor(figure.Bone(BoneOf(side, Bones::Hand)), "HandAnchor",
                                       HandPoint::Grip * Vec3(Sign(side), 1, 1) * body.handSize,
                                       std::sqrt(body.handSize / StandardHand) * body.ByMuscle(0.92f, 1.15f));
        figure.hands[side]->SetLocalEuler({0, -90, 0});
        int foot = BoneOf(side, Bones::Foot);
        // Lowers the anchor from the ankle to the ground, where footwear has its origin.
        figure.feet[side] =
            AddAnchor(figure.Bone(foot), "FootAnchor", {0, -body.RestPlace(foot).y, 0}, body.shoeLength / StandardShoe);
    }
}

/// Hides the flesh of a bone by shrinking it into its joint.
void ShowBone(Object& bone, bool shown) {
    // Small instead of 0, since a scale of 0 has no inverse.
    Vec3 scale(shown ? 1 : 0.01f);
    if (bone.LocalScale() != scale) bone.SetLocalScale(scale);
}

}  // namespace

void Figure::Play(const ClipRef& clip, float phase) {
    // The controller comes first, because the clip is then played by its name within it.
    animator->SetController(Clips::ControllerOf(clip));
    animator->Play(clip->name, 0, phase, AnimTransition::DefaultFade);
}

// The index must be that of a real hat; Embody tests for NoHat before it calls this. Hair may be
// null on a bald head. Tidy has to follow, as it brings out the hair under the hat when the full
// hair is hidden.
ObjectRef Figure::AddHat(int hat) {
    const Hat& style = Hats()[hat];
    if (hair) hair->SetActive(style.showsHair);
    return AddPart(head, style.name, style.mesh,
                   {.castsShadow = false, .gloss = 0.25f, .outline = skin->material.outline});
}

// Gloves are modelled in hand sizes, like the hands, and hang from the hand bones. The fingers
// beneath stay visible until Tidy runs.
void Figure::AddGloves(Color color) {
    for (Side side : Sides) {
        gloves[side] =
            AddPart(Bone(BoneOf(side, Bones::Hand)), "Glove", GloveMesh(side == Left),
                    {.color = color, .castsShadow = false, .gloss = 0.6f, .outline = skin->material.outline});
        gloves[side]->SetLocalScale(body->handSize);
    }
}

// Adds bodies to the bones without letting go of them yet: they are kinematic and their capsules
// are triggers, so the animation stays in charge. The hips come first in the result, and a part
// always follows the one it is joined to.
std::vector<Ref<RigidBody>> Figure::AddRagdoll() {
    std::vector<Ref<RigidBody>> parts;
    auto add = [&](int bone, Vec3 reach, float radius, float mass, Ref<RigidBody> parent, float swing,
                   Vec3 bend = Vec3(0)) {
        ObjectRef object = Bone(bone);
        // The capsule runs from 0.25 to 0.8 of the reach, which leaves room at the joints between
        // neighbours.
        Collider::AddCapsule(object, radius, reach * 0.25f, reach * 0.8f)->isTrigger = true;
        Ref<RigidBody> part = parts.emplace_back(object->Add<RigidBody>());
        part->isKinematic = true;
        part->mass = mass;
        part->angularDrag = 0.6f;
        // The hips have no parent and so no joint; all the other parts hang from them in the end.
        if (parent) {
            auto joint = object->Add<Joint>();
            joint->axis = Normalized(reach);
            joint->swingLimit = swing;
            // Limits are round the pose of connection, so a joint that is connected bent cannot fold backward.
            Quat posed = object->LocalRotation();
            // Bends the bone just for the moment of connection and then puts the animated rotation
            // back, so adding a ragdoll does not disturb the pose.
            object->SetLocalEuler(bend);
            joint->Connect(parent);
            object->SetLocalRotation(posed);
        }
        return part;
    };
    float unit = body->shoulderHeight;
    auto hips = add(Bones::Hips, AxisY * unit * 0.1f, body->waistRadius * 0.85f, 4, {}, 0);
    auto chest = add(Bones::Chest, AxisY * unit * 0.18f, body->chestDepth, 4, hips, 25);
    add(Bones::Head, AxisY * body->headRadius * 1.3f, body->headRadius, 1.5f, chest, 35);
    for (Side side : Sides) {
        auto bone = [&](Bones::Limb limb) { return BoneOf(side, limb); };
        // The shin's offset from the thigh is the vector from hip to knee. It also serves for the
        // lower leg, which is nearly as long.
        Vec3 out = AxisX * Sign(side), halfLeg = body->bones[bone(Bones::Shin)].rest.position;
        auto arm = add(bone(Bones::Arm), out * body->upperArm, body->armRadius, 1, chest, 85);
        // Connected at a bend of 45 degrees with a swing of 50, the elbow goes from 5 degrees past
        // straight to 95 degrees bent. The sign of the side makes both arms bend forward.
        add(bone(Bones::Forearm), out * (body->forearm + body->handSize), body->armRadius * 0.8f, 1, arm, 50,
            AxisY * Sign(side) * -45.0f);
        auto thigh = add(bone(Bones::Thigh), halfLeg, body->legRadius, 2, hips, 50, AxisX * -20.0f);
        // A bend of 42 degrees with a swing of 42 lets the knee go from straight to 84 degrees and
        // not backward.
        add(bone(Bones::Shin), halfLeg * 1.3f, body->legRadius * 0.8f, 1.5f, thigh, 42, AxisX * 42.0f);
    }
    return parts;
}

void Figure::MakeExtra() {
    Coarsen();
    // Hats and gloves added later copy the outline of the skin, so they will have none either.
    for (auto renderer : Owner().GetAllInChildren<MeshRenderer>()) renderer->material.outline = 0;
}

void Figure::Coarsen() {
    // Reaches the renderers that exist now; parts added afterward keep their own detail.
    for (auto renderer : Owner().GetAllInChildren<MeshRenderer>()) renderer->detail = ExtraDetail;
}

void Figure::Start() {
    // The player is always in view and always looked at, so he alone keeps his detail at a distance.
    for (ObjectRef above = this; above; above = above->Parent())
        if (above->tag == "Player")
            for (auto renderer : Owner().GetAllInChildren<MeshRenderer>()) renderer->detail = PlayerDetail;
}

void Figure::Tidy() {
    if (hair) {
        // Exactly one of the two kinds of hair shows: the one under the hat appears when the full
        // hair is switched off.
        hairUnderHat->SetEnabled(!hair->Owner().IsActiveSelf());
        // Hair takes its colours from the outfit's texture, so it has to follow when the skin is
        // given another one.
        if (hair->material.texture != skin->material.texture)
            hair->material.texture = hairUnderHat->material.texture = skin->material.texture;
    }
    for (Side side : Sides) {
        // Anything hung on the foot anchor replaces the shoe, which would otherwise poke through
        // it.
        ShowBone(*Bone(BoneOf(side, Bones::Shoe)), feet[side]->ChildCount() == 0);
        // A glove that is switched off counts as none, so the fingers come back. Tips need no
        // mention below, because they are children of Fingers and shrink with them.
        bool bare = !gloves[side] || !gloves[side]->IsActiveSelf();
        for (auto limb : {Bones::Fingers, Bones::Thumb}) ShowBone(*Bone(BoneOf(side, limb)), bare);
    }
}

Ref<Figure> Embody(ObjectRef object, const Person& person) {
    auto figure = object->Add<Figure>();
    figure->body = Body::Of(person.build);
    figure->animator = object->Add<Animator>();
    figure->animator->SetSkeleton(figure->body);
    figure->animator->SetController(Clips::HubController());
    // Needs the body for its measurements and the skeleton for its bones, so both are set before.
    AddAnchors(*figure);

    Material material{
        .texture = TextureOf(person.look), .emission = Warmth, .gloss = 0.22f, .rim = 0.22f, .outline = OutlineWidth};
    figure->skin = AddPart(object, "Body", figure->body->mesh, material);
    figure->skin->skinnedBy = figure->animator;
    // The bitmap is clear where nothing is painted, so the face is blended over the skin of the
    // head.
    figure->face =
        AddPart(figure->head, "Face", figure->body->faceMesh,
                {.texture = TextureOf(person.face), .blend = BlendMode::Alpha, .castsShadow = false, .rim = 0});
    material.castsShadow = false;
    if (person.hair != Hair::Bald) {
        figure->hair = AddPart(figure->head, "Hair", Anatomy::HairMesh(person.hair), material);
        figure->hairUnderHat = AddPart(figure->head, "HairUnderHat", Anatomy::HairUnderHatMesh(), material);
    }
    // Comes after skin and hair, since AddHat reads the outline of the one and may hide the other.
    // Tidy comes last, when all of them are in place.
    if (person.hat != NoHat) figure->ownHat = figure->AddHat(person.hat);
    figure->Tidy();
    return figure;
}

Ref<Figure> Add(ObjectRef parent, std::string name, const Person& person, Vec3 position, float yaw) {
    // Built as a template, so that nothing wakes half made in a running scene.
    return TemplateOf<Figure>(std::move(name),
                              [=](ObjectRef object) {
                                  object->SetLocalPose(position, Euler(0, yaw, 0));
                                  Embody(object, person);
                              })
        .Instantiate(parent);
}

Template Posed(const Person& person, ClipRef clip, float seconds) {
    return {person.look.name, [=](ObjectRef object) {
                auto animator = Embody(object, person)->animator;
                // With the animator switched off, nothing moves the bones on from the pose that is
                // set next.
                animator->SetEnabled(false);
                animator->ShowPose(clip, seconds);
            }};
}

// Asks for the meshes ahead of time, so that the first frame with this person need not wait for
// them.
void Prefetch(const Person& person) {
    auto body = Body::Of(person.build);
    for (const MeshRef& mesh : {body->mesh, body->faceMesh, Anatomy::HairMesh(person.hair)}) mesh->Prefetch();
}

void PrefetchStages() {
    for (int stage = 0; stage < StageCount; ++stage) Prefetch(Stage(stage));
}

}  // namespace People
