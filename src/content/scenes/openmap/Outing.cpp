/*
 * Builds and wires the people, machines, triggers and guides of an open-map scene around one
 * Level, one BalloonRacingController and one MobManager, which the constructor creates and links.
 * The Add methods that follow hang objects below the level's root and append walkers, haunts and
 * keepers to the MobManager's lists, so the order of calls is the order of those lists. Lifting
 * bodies are made first, then passed as one list to Bind and AddName. AddAvatar has to come before
 * AddGuide, which hands the avatar it stored to the guide.
 */
#include "content/scenes/openmap/Outing.h"

#include "content/art/clips/Clips.h"
#include "content/art/clips/Controllers.h"
#include "content/art/effects/Fx.h"
#include "content/scenes/hub/Hubs.h"
#include "content/screens/openmap/OpenMapScreens.h"
#include "content/tables/Table.h"
#include "core/effects/MMapGuide.h"
#include "engine/camera/Camera.h"
#include "meta/gacha/DataGacha.h"
#include "meta/pets/Pet.h"
#include "openmap/avatar/CameraParts.h"
#include "openmap/lifting/Human.h"
#include "openmap/lifting/NpcGacha.h"
#include "openmap/walkers/AiMove.h"
#include "openmap/walkers/Challenges.h"
#include "openmap/walkers/MobManager.h"
#include "openmap/walkers/PointArea.h"

using namespace Art;
using namespace Engine;
using People::Figure;

namespace Content {
namespace {

namespace Paint = Props::Paint;

constexpr int AboveJoystick = CanvasOrder::Screens - 2;

/// Puts a lifter into his stance while he holds a weight, and lends him the rules' changing face while it is on.
class LifterLook final : public Component {
public:
    // Made in Bind from the figure's own face mesh and material, so the two faces lie in the same
    // place and must not show together.
    Ref<MeshRenderer> emoji;

private:
    void LateUpdate() override {
        Figure& figure = *Get<Figure>();
        // A child of the right hand counts only while it is active, so a weight may stay in the
        // hand switched off. The left hand is not looked at.
        bool isLoaded = false;
        figure.hands[People::Right]->ForEachChild([&](const Object& held) { isLoaded |= held.IsActiveSelf(); });
        figure.animator->SetBool("Loaded", isLoaded);
        figure.face->SetEnabled(!emoji->IsActive());
    }
};

// Holds the name tag above the body that is switched on. The offset is local to the tag's owner,
// so it scales with him: a body 1.7 high puts the tag at 2.15. While no body is active the tag
// stays where it was.
class OverHead final : public Component {
public:
    Outing::Figures bodies;

private:
    void LateUpdate() override {
        for (auto figure : bodies)
            if (figure->IsActive()) Owner().SetLocalPosition(AxisY * (figure->body->build.height + 0.45f));
    }
};

/// Keeps a widget of the screen over a point of the world.
class PinnedTo final : public Component {
public:
    ObjectRef point;

private:
    // The depth is cut off, so that the widget lies flat on its canvas.
    void LateUpdate() override { SetPosition({Vec2(Camera::Main()->WorldToScreen(point->Position())), 0}); }
};

/// It lies on the screen, since the joystick takes every touch that reaches the world.
ObjectRef AddChallengeButton(Ref<AiMove> walker) {
    ObjectRef canvas = walker->Owner().AddChild("Challenge");
    // The canvas is a child of the walker, so that it belongs to him, but must not move or turn as
    // he does; the pin alone follows him.
    canvas->IgnoreParentPose();
    canvas->Add<Canvas>(Canvas::Space::Screen, AboveJoystick);
    ObjectRef pin = Theme::Group(canvas, "Pin", At::Size(1));
    // The walker's name tag has to exist by now, which is why AddWalker sets txtName before it
    // asks for this button.
    pin->Add<PinnedTo>()->point = walker->txtName;

    // The pin's position is overwritten each frame, so the offset of 30 above the name belongs to
    // this child, where it lasts.
    ObjectRef button = Theme::SpringIn(Theme::Group(pin, "objPk", At::Bottom(0, 30, 140, 140)));
    button->tag = "UiPk";
    auto handler = button->Add<ButtonHandler>();
    handler->imgFade = {Theme::Image(button, "Face", Theme::Sprites::RoundButton(Theme::Red), At::Fill()),
                        Theme::Icon(button, "Icon", "⚔", At::Center(0, 6, 80))};
    handler->cFade = Theme::Grey;
    handler->OnClick.Add(walker, &AiMove::OnClickInfo);
    // What the walker gets as his objPk is this canvas, not the group of that name inside it;
    // whoever wants the button itself must look below the canvas.
    return Theme::Hidden(canvas);
}

void CapsuleMachine(Shapes& s, Color color) {
    s.sides = 14;
    s.Lathe(color, {}, {{0.95f, 0}, {0.95f, 0.2f}, {0.75f, 0.35f}, {0.65f, 1.2f}, {0.8f, 1.35f}, {0, 1.35f}}).Shade();
    s.Ball(Rgb(0xc9f1ff), {0, 2.1f, 0}, 0.88f);
    s.Dome(color, {0, 2.8f, 0}, {0.58f, 0.32f, 0.58f});
    s.sides = 8;
    // Seven capsules lie in a lower row, from -90 to 90 degrees in steps of 30, and six above them
    // from -75 to 75, which sets them over the gaps. Each reaches 0.74 + 0.22 = 0.96 from the
    // middle of the globe, past its radius of 0.88, so it shows at the surface. None sits on the
    // back half.
    for (int i = 0; i < 13; ++i)
        s.Ball(std::array{Paint::Red, Paint::Yellow, Paint::Green, Paint::Violet, Paint::Blue}[i % 5],
               Vec3(0, 2.1f, 0) + Euler(i < 7 ? 32 : 3, 30.0f * float(i % 7) - (i < 7 ? 90 : 75), 0) * AxisZ * 0.74f,
               0.22f);
    s.Cylinder(Paint::Gold, {0, 0.95f, 0.6f}, {0, 0.95f, 0.76f}, 0.2f);
    s.Box(Paint::Navy, {0, 0.48f, 0.7f}, {0.42f, 0.3f, 0.2f}, 0.05f);
}

constexpr Props::Traits MachineTraits{.solid = {1.9f, 3, 0}};
const Props::Prop PetMachine("Park/PetMachine", MachineTraits, [](Shapes& s) { CapsuleMachine(s, Paint::Pink); });
const Props::Prop WingMachine("Park/WingMachine", MachineTraits, [](Shapes& s) { CapsuleMachine(s, Paint::Violet); });

}  // namespace

Outing::Outing(ObjectRef root, TypeMap typeMap)
    : level(root, TypeMode::Gym),
      map(root->AddChild<BalloonRacingController>("BalloonRacingController")),
      mobs(root->AddChild<MobManager>("MobManager")) {
    level.manager->balloonRacing = map;
    map->typeMap = typeMap;
    map->mobManager = mobs;

    // The level's set-up and the pause save need the gym's character, who has no part here.
    auto gymCharacter = level.AddPlayer(Vec3(0), 0);
    gymCharacter->Owner().name = "GymCharacter";
    // Without a tag he leaves "Player" to the avatar from AddAvatar.
    gymCharacter->Owner().tag.clear();
    gymCharacter->SetActive(false);
}

ObjectRef Outing::AddAvatar(Vec3 position) {
    const Vec3 offset = HubCameraOffset * 0.9f;
    avatar = level.root->AddChild("Player", position);
    avatar->tag = "Player";
    avatar->SetYaw(180);
    avatar->Add<CharacterController>();

    auto shot = level.AddShot("camIn", position + offset, position + AxisY * HubCameraAim * 0.9f, 45, true);
    shot->follow = avatar;
    // The same offset as at the start, so the camera does not jump when it begins to follow.
    shot->followOffset = offset;
    shot->damping = 0.2f;
    // The locked height is the offset's alone, without the avatar's own y, which suits an avatar
    // who starts on ground at height 0.
    shot->Owner().Add<LockCameraY>()->m_YPosition = offset.y;
    return avatar;
}

Outing::Figures Outing::AddLiftingBodies(ObjectRef owner) {
    Figures bodies;
    for (int stage : {0, 6, 12, 19}) {
        People::Person person = People::Stage(stage);
        // Before the push, the size of the list is the index of the body being made, so just the
        // one at PaunchModel gets the paunch shape.
        person.build.hasPaunchShape = bodies.size() == Human::PaunchModel;
        bodies.push_back(People::Embody(owner->AddChild("Body" + std::to_string(bodies.size())), person));
        bodies.back()->animator->SetController(Clips::LiftingController());
        bodies.back()->SetActive(stage == 0);
    }
    return bodies;
}

// Fills parallel lists in which index i means body i, so each turn of the loop must add one entry
// to each of them. Entries are appended, not replaced: call it once for a Human, with at least one
// body.
void Outing::Bind(Human& human, const Figures& bodies) {
    for (auto figure : bodies) {
        auto emoji = figure->head->AddChild("Emoji")->Add<MeshRenderer>(figure->face->mesh, figure->face->material);
        figure->Owner().Add<LifterLook>()->emoji = emoji;
        human.faceRenders.push_back(emoji);
        human.animtorRobBigs.push_back(figure->animator);
        human.skinnedMeshRobBig.push_back(figure->skin);
        human.posItemWeightRights.push_back(figure->hands[People::Right]);
        human.posItemWeightLefts.push_back(figure->hands[People::Left]);
        human.posWings.push_back(figure->back);
    }
    // The first body is the one that AddLiftingBodies leaves switched on.
    human.animatorUse = bodies.front()->animator;
    human.posCreateWing = bodies.front()->back->AddChild("posCreateWing");
    human.faceEmoijs = People::EverydayFaces();
}

Ref<Label> Outing::AddName(ObjectRef owner, const Figures& bodies, Color color) {
    auto label = Theme::NameTag(owner, "txtName", "", Vec3(0), color);
    // A name that contains markup characters is shown as it is written.
    label->richText = false;
    label->fontSize = 30;
    label->Owner().Parent()->Add<OverHead>()->bodies = bodies;
    return label;
}

Ref<AiMove> Outing::AddWalker(TypeMap typeMap, const People::Person& person, Pitch at) {
    // The number is the walker's index in aiMoves, since he is appended at the end of this method.
    auto walker = level.root->AddChild<AiMove>("Walker" + std::to_string(mobs->aiMoves.size()), {at.x, 0, at.z});
    walker->Owner().SetYaw(at.yaw);
    walker->typeMap = typeMap;
    walker->petOffset = PetOffset;
    auto figure = People::Embody(walker->Owner().AddChild("Body"), person);
    figure->MakeExtra();
    walker->animRobBigs = {figure->animator};
    walker->skinnedMeshRobs = {figure->skin};
    walker->posItemWings = {figure->back};
    walker->txtName = AddName(walker, {figure}, White);
    walker->txtCp = Theme::Hidden(Theme::Text(walker->txtName, "txtCp", "", 28, At::Center(0, 36, 400), Theme::Gold));
    walker->navMeshAgent = walker->Owner().Add<NavAgent>();
    walker->objPk = AddChallengeButton(walker);
    // Other kinds of map get a walker without this tag and trigger.
    if (typeMap == TypeMap::MapAll) {
        walker->Owner().tag = "Human";
        Collider::AddCylinder(walker, 1.2f, 2, AxisY)->isTrigger = true;
    }
    mobs->aiMoves.push_back(walker);
    return walker;
}

void Outing::AddHaunt(Pitch at, float radius) {
    auto area = mobs->Owner().AddChild<PointArea>("Haunt", {at.x, 0, at.z});
    area->radius = radius;
    mobs->objPoints.push_back(area);
    mobs->objPointRandoms.push_back(area);
}

ObjectRef Outing::AddZone(const char* tag, const Plot& plot) {
    ObjectRef zone = level.root->AddChild(tag, plot.center);
    zone->tag = tag;
    // Three high and centred at 1.5, so it stands on the ground.
    Collider::AddCylinder(zone, plot.radius, 3, AxisY * 1.5f)->isTrigger = true;
    return zone;
}

void Outing::AddKeeper(ObjectRef scenery, TypeEquipment kind, Pitch at, bool isLucky) {
    const bool isPet = kind == TypeEquipment::Pet;
    const Plot plot =
        isPet ? AddPlot(scenery, "🐾", isLucky ? "LUCKY PETS" : "PETS", isLucky ? Paint::Gold : Paint::Pink, at.x, at.z)
              : AddPlot(scenery, "🦋", "WINGS", Paint::Violet, at.x, at.z);
    (isPet ? PetMachine : WingMachine).Place(scenery, plot.center - AxisZ * 2.6f);

    auto keeper = AddZone(isLucky ? "LuckyKeeper" : isPet ? "PetKeeper" : "WingKeeper", plot)->Add<NpcGacha>();
    // Rows are picked by position: 0 for pets, 1 for wings, 2 for the lucky keeper. Reordering the
    // table would swap their prices and odds.
    const Table terms = Table::Load("tables/gacha.json")["keepers"].Rows(3)[isLucky ? 2 : isPet ? 0 : 1];
    keeper->typeEquipment = kind;
    keeper->numberGem = terms["gems"].Int();
    keeper->isVideo = terms["lucky"].Bool();
    keeper->percentLegend = terms["legendary"].Float(0, 100);
    keeper->percentRare = terms["rare"].Float(0, 100);
    keeper->percentCommon = terms["common"].Float(0, 100);
    mobs->npcGachas.push_back(keeper);

    auto host = People::Add(keeper, "Host", People::Woman(isLucky ? 3 : isPet ? 1 : 4), {1.3f, 0, -1.1f}, -15);
    host->Play(Clips::Named("Wave"));
    // The last item of the kind is put on show, so the list must not be empty.
    const ItemGacha& prize = GameManager::Instance()->DataGacha->Items(kind).back();
    if (isPet)
        prize.obj.Instantiate(host, [](ObjectRef pet) {
            // Placed relative to the host, who stands to the right of the ring, this brings the
            // pet to its left side. It is kept from moving so that it stays on display.
            pet->SetLocalPose({-2.4f, 0, 0.9f}, Euler(0, 40, 0));
            pet->Get<Pet>()->CanMove = false;
        });
    else
        prize.obj.Instantiate(host->back);
    host->MakeExtra();
}

Ref<MMapGuide> Outing::AddGuide(std::string name, Vec3 goal, const std::string& words) {
    auto guide = AddGroundGuide(level.root, std::move(name));
    guide->SetPosition(goal);
    guide->posCharacter = avatar;
    // Empty words create no canvas at all.
    if (!words.empty()) Caption(guide->Owner().AddChild<Canvas>("Hint"), "Caption", words, At::AboveBanner(0, 30));
    return guide;
}

}  // namespace Content
