/*
 * Builds the house scene: room, piano, both characters, the markers they use, camera shots and
 * effects. BuildHouse first has Fit measure the player against her by sampling both bodies in the
 * kiss and hug clips. The results are then spread out: herScale to her model, mood bubble and kiss
 * effect, the gaps to his markers, and stoop to Blocking. From then on Blocking sets his stoop,
 * skin and face and turns both models in each late update. It dereferences both characters
 * unchecked, so the room must have them by then; only his animator may still be null.
 */
#include "content/art/clips/Clips.h"
#include "content/art/clips/Controllers.h"
#include "content/art/effects/Fx.h"
#include "content/art/theme/Theme.h"
#include "content/scenes/Level.h"
#include "content/scenes/side/LivingRoom.h"
#include "content/scenes/side/SideScenes.h"
#include "engine/animation/Animator.h"
#include "engine/base/Time.h"
#include "modes/house/AiGirlInHouse.h"
#include "modes/house/CharacterInHouse.h"
#include "modes/house/DateMoves.h"
#include "modes/house/RoomManager.h"

using namespace Engine;

namespace Content {
namespace {

constexpr float FieldOfView = 38;
// The piano, its notes, his seat and the piano camera's target are all placed from this point and
// move with it; posPianoGirl has coordinates of its own.
const Vec3 Stool{-2.4f, 0, -2.2f};

ParticleStyle Floating(const char* emoji, float seconds) {
    return {.texture = Sprite::Emoji(emoji).texture,
            .rate = 4,
            .duration = seconds,
            .area = {0.35f, 0.1f, 0.3f},
            .spread = 40,
            .speed = {0.5f, 1},
            .life = {1.2f, 1.8f},
            .size = {0.2f, 0.34f},
            .endSize = 1.3f};
}

const Fx::Recipe Hearts("Hearts", [] { return std::vector{Floating("💖", 4), Floating("❤", 4)}; });
const Fx::Recipe Notes("Notes", [] { return std::vector{Floating("🎵", 10), Floating("🎶", 10)}; });

/// Where an embrace has the middle of someone's face or chest, seen from his feet.
Vec3 PlaceInEmbrace(const People::Body& body, const ClipRef& clip, int bone) {
    constexpr float Closest = 1.2f;
    Pose pose;
    body.Sample(clip, Closest, pose);
    const BonePose joint = body.ToModelSpace(pose)[bone];
    // The face lies ahead of the head joint by the rest offset to the skull plus a head radius,
    // the chest by chestDepth alone. The offset turns with the joint, so a tilted head carries its
    // face along.
    const Vec3 front = bone == People::Bones::Head ? body.skull - body.RestPlace(bone) + AxisZ * body.headRadius
                                                   : AxisZ * body.chestDepth;
    return joint.position + joint.rotation * front;
}

/// What it takes for a player of any size to meet her.
struct Fit {
    float herScale;         ///< She grows too, by half as much, so that she never looks tiny beside him.
    float stoop;            ///< From 0, upright, to 1.
    float kissGap, hugGap;  ///< Between their feet.

    explicit Fit(const People::Build& his) {
        using People::Bones::Head, People::Bones::Chest;
        const auto boy = People::Body::Of(his), girl = People::Body::Of(DatePerson(0).build);
        const auto span = [&](const char* family, int bone) {
            // The family must hold at least two clips, the upright one first and the bent one
            // second.
            const Clips::List clips = Clips::Family(family);
            return std::pair{PlaceInEmbrace(*boy, clips[0], bone), PlaceInEmbrace(*boy, clips[1], bone)};
        };
        const float taller = his.height / girl->build.height;
        // At equal heights she is scaled to 0.95. If he is 1.2 times her height the choice is
        // between 1.14 and 1.1, so 1.1. The first term wins up to a ratio of about 1.11, and she
        // never stands above 0.95 of his height.
        herScale = std::min(0.95f * taller, (1 + taller) / 2);
        const Vec3 herFace = PlaceInEmbrace(*girl, Clips::Named("HerKiss"), Head) * herScale;
        const auto [high, low] = span("HisKiss", Head);
        const auto [upright, squatting] = span("HisHug", Chest);
        // How far his face must come down to be level with hers: 0 if hers is as high as in his
        // upright clip, 1 if as low as in the bent one.
        stoop = InverseLerp(high.y, low.y, herFace.y);
        // They face each other, so the distance between their feet is the sum of how far each face
        // reaches forward, his being taken at the stoop just found.
        kissGap = Lerp(high, low, stoop).z + herFace.z;
        // The hug reuses the stoop of the kiss, and the extra 0.14 holds the chests slightly
        // apart.
        hugGap = Lerp(upright, squatting, stoop).z + PlaceInEmbrace(*girl, Clips::Named("HerHug"), Chest).z * herScale +
                 0.14f;
    }
};

/// Directs the couple: he dresses up, she faces where she walks, and both half face the camera while they talk.
class Blocking final : public Component {
public:
    Ref<RoomManager> room;
    float stoop = 0;
    TextureRef suit;

private:
    static constexpr float OpenToCamera = 38;
    static constexpr float TurnRate = 8;

    static void TurnTo(Object& model, float yaw) {
        // Covers a share of the remaining turn each frame, about 0.13 at 60 frames a second, so a
        // turn starts fast and eases out.
        model.SetLocalRotation(Slerp(model.LocalRotation(), Euler(0, yaw, 0), TurnRate * Time::Delta()));
    }

    void LateUpdate() override {
        CharacterInHouse& boy = *room->character;
        AiGirlInHouse& girl = *room->aiGirl;
        if (!boy.animator) return;
        boy.animator->SetFloat("Stoop", stoop);
        boy.ChangeSkin(suit);

        const bool embraces = boy.animator->LayerWeight(DateMoves::BoyEmbraceLayer) > 0;
        // The clip's time counts only while the embrace layer has weight; past 0.56 of it they
        // turn open and he laughs.
        const bool hasParted = embraces && boy.animator->State(DateMoves::BoyEmbraceLayer).normalizedTime > 0.56f;
        const bool isOpen = hasParted || girl.objUI->IsActive() || boy.animator->LayerWeight(DateMoves::ByeLayer) > 0;
        const bool isSeated = boy.animator->GetBool(HumanState::SIT);
        if (hasParted || isSeated) boy.ChangeFace(People::TextureOf(People::Face::Laugh));
        TurnTo(*boy.posCreateModel, isOpen ? OpenToCamera : 0);

        // The first frame has no last place, so the step is zero and she doesn't turn toward a
        // false heading.
        const Vec3 step = girl.Position() - lastPlace.value_or(girl.Position());
        lastPlace = girl.Position();
        const float toHim = Heading(boy.Position() - girl.Position());
        // Walking comes first, then the fixed yaw while he sits, then facing him. With him toward
        // +x her yaw is 90, and opening makes it 52, toward the camera at +z; he turns by the same
        // 38 the other way.
        TurnTo(*girl.posCreateModel, step != Vec3(0) ? Heading(step)
                                     : isSeated      ? 55
                                                     : toHim - (isOpen ? OpenToCamera : 0));
    }

    std::optional<Vec3> lastPlace;
};

People::Look DressedUp(People::Look look) {
    look.top = People::Top::LongSleeves;
    look.print = People::Print::Jacket;
    look.bottom = People::Bottom::Trousers;
    look.topColor = 0x3b4a9c;
    look.bottomColor = 0x353a6e;
    look.trim = 0xffffff;
    look.extras = People::Look::Belt;
    return look;
}

void AddMood(AiGirlInHouse& girl, float scale) {
    ObjectRef canvas = girl.objUI = Theme::WorldCanvas(&girl, "objUI", Vec3(-0.72f, 1.62f, 0) * scale, {220, 200});
    // The canvas hangs on her root, while the scale is set on the model below it, so both its
    // place and its size need the factor here.
    canvas->SetLocalScale(canvas->LocalScale() * 0.34f * scale);
    ObjectRef bubble = Theme::SpringIn(Theme::Card(canvas, "Bubble", At::Fill(), White));
    for (const char* mood : {"😡", "😒", "😐", "😊", "😍"}) girl.emoijs.push_back(Theme::Sprites::Emoji(mood));
    girl._icon = Theme::Icon(bubble, "_icon", girl.emoijs.back(), At::Top(0, 14, 116, 116));
    girl._value = Theme::Bar(bubble, "_value", Theme::Pink, At::Bottom(0, 26, 180, 36));
}

void AddGirl(Level& level, RoomManager& room, float scale) {
    auto girl = room.aiGirl = level.AddOpponent<AiGirlInHouse>({}, 0);
    girl->posCreateModel->SetYaw(90);
    girl->posCreateModel->SetLocalScale(scale);
    for (int look = 0; ObjectRef & model : room.aiGirls) {
        model = Theme::Hidden(girl->posCreateModel->AddChild("aiGirls" + std::to_string(look)));
        auto figure = EmbodyDate(model, look++);
        figure->animator->SetController(Clips::DateController());
        girl->hairRender1 = figure->hair;
        girl->hairRender2 = figure->hairUnderHat;
    }
    AddMood(*girl, scale);
}

void AddCameras(Level& level, CharacterInHouse& boy, float size) {
    const auto marker = [&](const char* name, Vec3 position) { return level.root->AddChild(name, position); };
    // The shots grow with him: at size 1 the middle is 0.84 up and the talking camera 5.6 back, at
    // size 1.2 about 0.99 and 6.2.
    const Vec3 middle{0, 0.1f + 0.74f * size, 0};
    const Vec3 back{0, 0.6f, 2.6f + 3.0f * size};
    boy.posFollow = marker("posFollow", {RoomHalfWidth - 0.6f, 1.5f, 0});
    boy.posTalkingTarget = marker("posTalkingTarget", middle);
    boy.objPianoFollow = marker("objPianoFollow", middle);
    boy.posPianoTarget = marker("posPianoTarget", Stool + Vec3(-0.6f, 0.95f * size, 0.3f));

    CinemachineCameraController& cameras = *level.cameras;
    cameras.camFollowInHouse = level.AddShot("camFollowInHouse", {-1.2f, 2.2f, 6}, middle, 44, true);
    cameras.camFollowInHouse->lookAt = boy.posFollow;
    cameras.camTalkWithGirls = level.AddShot("camTalkWithGirls", middle + back, middle, FieldOfView);
    cameras.camFollowPiano =
        level.AddShot("camFollowPiano", {-1.1f, 1.2f + size, 0.8f + 2 * size}, middle, FieldOfView);
    cameras.camFollowPiano->lookAt = boy.objPianoFollow;
}

}  // namespace

void BuildHouse(ObjectRef root) {
    Level level(root, TypeMode::In_House, std::type_identity<RoomManager>());
    RoomManager& room = *level.brawnex.As<RoomManager>();
    const People::Person person = People::Stage(SavedStage());
    const float size = person.build.height / People::StandardHeight;
    const Fit fit(person.build);
    const auto marker = [&](const char* name, Vec3 position, float yaw = -90) {
        ObjectRef spot = root->AddChild(name, position);
        spot->SetYaw(yaw);
        return spot;
    };

    room.objDoor = BuildLivingRoom(root);
    // The piano is always just his size, so that his hands are on its keys.
    Piano.Place(root, Stool, -90, size);
    room.fxKiss = Hearts(root, "fxKiss", Vec3(0, 1.8f, 0.2f) * fit.herScale);
    // Just over the piano: turned by -90, its body 0.86 ahead of the stool points to -x, and its
    // lid ends at 1.29.
    room.fxPiano = Notes(root, "fxPiano", Stool + Vec3(-0.85f, 1.3f, 0) * size);

    CharacterInHouse& boy = *(room.character = level.AddPlayer<CharacterInHouse>({}, -90));
    boy.fxSmoke = nullptr;
    room.posInitBoy = marker("posInitBoy", {RoomHalfWidth + 1.5f, 0, 0});
    boy.posTalking = marker("posTalking", AxisX * (0.5f + 0.5f * size));
    // He faces the way he comes from posTalking, so that marker must be set first; at size 1 the
    // yaw is about -123.
    boy.posPiano = marker("posPiano", Stool, Heading(Stool - boy.posTalking->Position()));

    AddGirl(level, room, fit.herScale);
    const Vec3 meeting = AxisX * -0.4f;
    room.posInitGirl = marker("posInitGirl", {-4.3f, 0, 0});
    room.posTalkingGirl = marker("posTalkingGirl", AxisX * -1.0f);
    room.posPianoGirl = marker("posPianoGirl", {-4.2f, 0, -0.6f});
    room.posKissGirl = room.posHugGirl = marker("posKissGirl", meeting);
    // Both gaps count from her feet at the meeting point, which can therefore move without new
    // measuring.
    boy.posKiss = marker("posKiss", meeting + AxisX * fit.kissGap);
    boy.posHug = marker("posHug", meeting + AxisX * fit.hugGap);

    AddCameras(level, boy, size);
    auto blocking = root->AddChild<Blocking>("Blocking");
    blocking->room = &room;
    blocking->stoop = fit.stoop;
    blocking->suit = People::TextureOf(DressedUp(person.look));
}

}  // namespace Content
