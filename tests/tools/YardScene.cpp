/*
 * Builds a small test scene out of colored boxes, a few UI panels and a camera that follows the
 * player. Blocks are the common part: zones turn one into a trigger, and the ragdoll links several
 * by joints. The walker turns the joystick into movement and records each zone he enters in the
 * preferences, where a script can read it. The drop button lets go of the ragdoll, which hangs
 * still until then. Names, sizes and colors here are what the driver tests compare with, so a
 * change to one needs a change to the other.
 */
#include "tools/YardScene.h"

#include "engine/base/Random.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Label.h"

using namespace Engine;

namespace {

class Walker : public Component, public ITriggerHandler {
    void Update() override {
        // The camera looks along -z.
        const Vec2 stick = -Joystick::Axis("Movement");
        // Pushing the stick up, (0, 1), gives (0, 0, -1) and so leads away from the camera, at 7
        // units a second.
        Get<CharacterController>()->SimpleMove(Vec3(stick.x, 0, stick.y) * 7.0f);
    }
    // The zone's tag completes the key, so the goal sets EnteredGoal to 1; a zone never entered
    // leaves its key unset.
    void OnTriggerEnter(Collider& other) override { Prefs::SetInt("Entered" + other.Owner().tag, 1); }
};

// Turns one square, half a unit out along +z, towards the six directions. The faces share no
// vertices, 24 in all, so each keeps its own flat normal.
MeshData Cube() {
    MeshData face{{{{-0.5f, -0.5f, 0.5f}, AxisZ},
                   {{0.5f, -0.5f, 0.5f}, AxisZ},
                   {{0.5f, 0.5f, 0.5f}, AxisZ},
                   {{-0.5f, 0.5f, 0.5f}, AxisZ}},
                  {0, 1, 2, 0, 2, 3}};
    MeshData cube;
    for (Vec3 way : {AxisX, -AxisX, AxisY, -AxisY, AxisZ, -AxisZ})
        cube.Append(face, Compose(Vec3(0), LookRotation(way), Vec3(1)));
    return cube;
}

ObjectRef Block(ObjectRef parent, std::string name, Vec3 at, Vec3 size, Color color) {
    static const MeshRef cube = Mesh::Make(Cube);
    const ObjectRef block = parent->AddChild(std::move(name), at);
    // Only this child is scaled. The block itself keeps its scale of 1, so the collider and
    // whatever is attached to it, such as the ragdoll's limbs, aren't stretched.
    block->AddChild("Look")->Add<MeshRenderer>(cube, Material{.color = color})->Owner().SetLocalScale(size);
    Collider::AddBox(block, size);
    return block;
}

void Zone(ObjectRef parent, std::string tag, Vec3 at, Color color) {
    const ObjectRef zone = Block(parent, "Zone", at, {2, 0.1f, 2}, color);
    zone->tag = std::move(tag);
    // The visible slab is just 0.1 high; the taller collider reaches up to the walker's body, and
    // as a trigger it doesn't stop him.
    zone->Get<Collider>()->size.y = 3;
    zone->Get<Collider>()->isTrigger = true;
}

ObjectRef Ragdoll(ObjectRef parent) {
    const auto limb = [](ObjectRef from, std::string name, Vec3 at, Vec3 size, Vec3 pivot) {
        const ObjectRef part = Block(from, std::move(name), at, size, Rgb(0xf2a56b));
        part->Add<RigidBody>()->isKinematic = true;
        // The torso's parent has no body, so the torso gets no joint. Pivots are relative to the
        // part: the head sits 0.65 up with its pivot at -0.25, which meets the torso's top at 0.4,
        // and a leg's -0.85 + 0.45 meets its bottom at -0.4.
        if (const auto above = from->Get<RigidBody>()) {
            const auto joint = part->Add<Joint>();
            joint->anchor = pivot;
            joint->Connect(above);
        }
        return part;
    };
    const ObjectRef torso = limb(parent, "Torso", {-4, 3, 0}, {0.6f, 0.8f, 0.3f}, {});
    limb(torso, "Head", {0, 0.65f, 0}, Vec3(0.4f), {0, -0.25f, 0});
    for (float side : {-0.2f, 0.2f}) limb(torso, "Leg", {side, -0.85f, 0}, {0.2f, 0.8f, 0.2f}, {0, 0.45f, 0});
    return torso;
}

Ref<Image> Panel(ObjectRef canvas, std::string name, Vec2 offset, Color color, std::string text) {
    const auto panel = canvas->AddChild<Image>(std::move(name));
    panel->Frame().Place(Anchor::TopRight, offset, {420, 130});
    panel->color = color;
    const auto label = panel->Owner().AddChild("Text")->Add<Label>(std::move(text), 60);
    label->Frame().Stretch();
    label->outline = 0.12f;
    return panel;
}

void BuildYard(ObjectRef root) {
    const ObjectRef scenery = root->AddChild<StaticBatch>("Scenery");
    Block(scenery, "Ground", {0, -0.5f, 0}, {40, 1, 40}, Rgb(0x60c040));
    Block(scenery, "Wall", {0, 1, -3}, {6, 2, 1}, Rgb(0xd06040));
    Zone(scenery, "Goal", {0, 0, -8}, Rgb(0xffae1f));
    for (float x : {-4.5f, 4.5f}) Zone(scenery, "Trap", {x, 0, -3}, Rgb(0x8b4bf0));
    const ObjectRef ragdoll = Ragdoll(root);

    const ObjectRef player = root->AddChild<CharacterController>("Walker", {0, 0, 2});
    player->tag = "Player";
    player->Add<Walker>();
    Block(player, "Body", {0, 0.9f, 0}, {0.6f, 1.8f, 0.6f}, Rgb(0x2b8df5));
    player->Add<ParticleSystem>(ParticleStyle{.rate = 20, .loops = true})->playsOnEnable = true;

    root->AddChild<Camera>("Camera")->Owner().Add<CameraBrain>();
    const auto shot = root->AddChild<VirtualCamera>("Shot");
    // The camera stays 13 units behind on the +z side, which is what Walker's reading of the stick
    // relies on.
    shot->follow = shot->lookAt = player;
    shot->followOffset = {0, 5, 13};

    const ObjectRef canvas = root->AddChild<Canvas>("Hud");
    canvas->AddChild<Joystick>("Stick")->Frame().Place(Anchor::BottomLeft, Vec2(0), Vec2(600));
    Panel(canvas, "btnDrop", {-40, -40}, Rgb(0xffae1f), "💪 <color=yellow>DROP</color>")
        ->Owner()
        .Add<Button>()
        ->onClick.Add(root, [=] {
            // The bodies must stop being kinematic before the push, as a kinematic body doesn't
            // respond to impulses.
            for (Ref<RigidBody> body : ragdoll->GetAllInChildren<RigidBody>()) body->isKinematic = false;
            ragdoll->Get<RigidBody>()->AddImpulse(Random::InsideUnitSphere() * 4.0f);
        });
    Panel(canvas, "btnCovered", {-40, -200}, Rgb(0x3fc42a), "BUY")->Owner().Add<Button>();
    // Added after btnCovered, and shifted by only 20 units each way, it lies over that button's
    // middle and takes its taps. Its text is too long for the panel on purpose.
    Panel(canvas, "Cover", {-60, -220}, Rgb(0x23204a, 0.7f), "Far too long a text")->blocksPointer = true;
}

}  // namespace

void StartYard() {
    Scenes::Register("Yard", BuildYard);
    Scenes::Load("Yard", LoadMode::Single);
}
