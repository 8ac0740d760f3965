/*
 * Puts together a racer and his balloon for one lane, and keeps their looks in step with the
 * flight. AddRacer makes the two as hidden neighbours, joins them by references and adds a Rig,
 * whose parts are filled in by AddRubber and AddBuffLooks. From then on the Rig reads the
 * balloon's state each frame and moves or switches the string, name tag, trail and buff looks to
 * match. RacerModel describes the figure itself, a ragdoll that hangs from a grip at its right
 * fist.
 */
#include "characters/CharacterState.h"

#include <algorithm>
#include "characters/model/RagdollScripts.h"
#include "content/art/balloons/Balloons.h"
#include "content/art/clips/Clips.h"
#include "content/art/paint/Painter.h"
#include "content/art/people/Figure.h"
#include "content/art/props/Prop.h"
#include "content/art/theme/Theme.h"
#include "content/scenes/balloon/Places.h"
#include "engine/base/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/LineRenderer.h"
#include "openmap/balloon/Balloon.h"
#include "openmap/balloon/CharacterRacing.h"
#include "openmap/balloon/Track.h"

using namespace Art;
using namespace Engine;
using namespace Props::Paint;

namespace Content {

namespace {

/// What is on it meets the ground, but nothing else on it: racers pass through one another.
constexpr int RacerLayer = 20;
// The sphere's centre rests this far above the ground, which is why Rig::Start subtracts it from
// the height of the fist.
constexpr float BodyRadius = 0.7f;
// From the fist, which is the rig's origin, to the foot of the balloon. The rubber, trail, burst
// and name tag are all placed by it.
constexpr float StringLength = 0.7f;

TextureRef Bolt() {
    static const TextureRef bolt = Texture::Make([] {
        const Region zigzag =
            Region::Line({{68, 124}, {59, 100}, {69, 90}, {59, 70}, {68, 59}, {60, 36}, {68, 28}, {63, 4}}, 1.6f);
        Painter p({128, 128}, 4);
        // The wider yellow shape is filled first, so that it is left as a rim around the white
        // one.
        return p.Fill(zigzag.Grown(1), Yellow, 2).Fill(zigzag, White).Finish();
    });
    return bolt;
}

// One short burst that flies apart and slows down. Particles vary from 0.6 of `size` up to `size`,
// so 1.8 gives 1.08 to 1.8.
ParticleStyle Scatter(TextureRef texture, std::vector<Color> colors, int count, float size) {
    return {.texture = std::move(texture),
            .colors = std::move(colors),
            .burst = count,
            .duration = 0.05f,
            .speed = {5, 13},
            .life = {0.5f, 0.9f},
            .size = {size * 0.6f, size},
            .endSize = 0.4f,
            .spin = {-200, 200},
            .drag = 3};
}

/// From the clouds to the ground, so that it is seen even when its victim is not.
constexpr float BoltHeight = 44;

const Fx::Recipe Lightning("Lightning", [] {
    return std::vector<ParticleStyle>{{.texture = Bolt(),
                                       .burst = 1,
                                       .duration = 0.05f,
                                       .speed = {0, 0},
                                       .life = {0.7f, 0.7f},
                                       .size = Vec2(BoltHeight),
                                       .followsObject = true}};
});

const Fx::Recipe Sparks("Sparks", [] {
    return std::vector{Scatter(Fx::Textures::Twinkle(), {White, Yellow}, 24, 1.8f)};
});

/// From the upper left of the sky, through the place where it is put.
const Vec3 MeteorPath{9, -12, 0};

const Fx::Recipe Meteorite("Meteorite", [] {
    ParticleStyle rock{.texture = Fx::Textures::Puff(),
                       .colors = {Bark},
                       .fadeFrom = 0.9f,
                       .burst = 1,
                       .duration = 0.05f,
                       .direction = Normalized(MeteorPath),
                       .spread = 0,
                       .speed = {42, 42},
                       .life = {0.7f, 0.7f},
                       .size = {3.6f, 3.6f},
                       .spin = {300, 400},
                       .followsObject = true};
    // Copies the rock's path and life, then gives slower speeds: at most 41 against the rock's 42,
    // so the flames string out behind it.
    ParticleStyle tail = rock;
    tail.colors = {Orange, Yellow, Red};
    tail.burst = 26;
    tail.spread = 3;
    tail.speed = {20, 41};
    tail.size = {1.8f, 3.8f};
    return std::vector{tail, rock};
});

const Fx::Recipe Blaze("Blaze", [] {
    return std::vector{Scatter(Fx::Textures::Puff(), {Orange, Yellow, Red}, 22, 2.8f)};
});

const Fx::Recipe Frost("Frost", [] { return std::vector{Scatter(Fx::Textures::Twinkle(), {White, Water}, 18, 1.1f)}; });

/// All of a racing balloon that is only for show. It keeps the balloon upright above the body that steers.
class Rig final : public Component {
public:
    // AddRacer and its helpers set all of these, and it must be done before Start, which uses them
    // without a check.
    Ref<Balloon> balloon;
    ObjectRef top;  ///< In the middle of the rubber.
    ObjectRef ice, snail, tag;
    Ref<Label> txtName;
    Ref<LineRenderer> string;
    Ref<Collider> checkPoint;

private:
    // The racer's model must be in place by now, as the figure is looked up beneath him and used
    // at once.
    void Start() override {
        CharacterRacing& racer = *balloon->characterRacing;
        txtName->text = racer.isPlayer ? "YOU" : racer._name;
        racer.ChangeSkinOpponent(racer.textureSkin);

        auto figure = racer.Owner().GetInChildren<People::Figure>();
        // Puts the fist at 1.15 times his height when the body rests on the ground, so his feet
        // clear it. A figure 2 high gives 2.3 - 0.7 = 1.6.
        lift = figure->body->build.height * 1.15f - BodyRadius;
        // Empty when the one who pumped is not a CharacterState, in which case the figure is made
        // an extra instead of getting a hat.
        const auto player = balloon->human.As<CharacterState>();
        if (player && player->indexHat != People::NoHat) figure->AddHat(player->indexHat);
        if (!player) figure->MakeExtra();
        // A share of 1 gives him the balloon's pace at once, so he does not start with a jerk.
        Steady(1);

        const auto skin = std::ranges::find(Balloons::Skins(), balloon->skinnedMesh->material.texture);
        // Skins and colours are matched by index, so both lists must keep the same order. The skin
        // is expected to be among them.
        balloon->particleExplosion->SetStartColor(Balloons::Colors().at(skin - Balloons::Skins().begin()));
    }

    void LateUpdate() override {
        const Balloon& flight = *balloon;
        // After a burst the fist sinks to the body at 3 units a second, so a lift of 1.6 is gone
        // in about half a second.
        if (flight.isBurst) lift = MoveTowards(lift, 0, 3 * Time::Delta());
        // Aims for 20 degrees while tapped, 9 in plain flight, and 0 when stopped or frozen. It
        // moves part of the way each frame, so a change of state does not snap.
        lean = Lerp(lean, !flight.isMove || flight.isIceBound ? 0 : flight.isTap ? 20.0f : 9.0f, 8 * Time::Delta());
        SetPosition(flight.Position() + AxisY * lift);
        // Set in the world, and so replaces whatever turn the body has. The bank follows the
        // sideways part of the heading: none when flying straight down the course, 25 degrees when
        // flying fully across it.
        Owner().SetRotation(Euler(-lean, 0, flight.Owner().Forward().x * -25));

        if (flight.isMove) Steady(2.5f * Time::Delta());

        const float size = flight.obj->LocalScale().y;
        // The balloon grows upward from its foot, so its middle and the name tag above it have to
        // be placed anew as its scale changes.
        top->SetLocalPosition(AxisY * (StringLength + size * Balloons::Height / 2));
        flight.particleExplosion->Owner().SetLocalScale(size);
        tag->SetLocalPosition(AxisY * (StringLength + size * Balloons::Height + 0.7f));
        string->points = {flight.characterRacing->CharacterJoint->Position(), flight.obj->Position()};

        string->SetEnabled(!flight.isBurst);
        tag->SetActive(!flight.isBurst);
        snail->SetActive(flight.isSlow);
        ice->SetActive(flight.isIceBound);
        // He swings freely below the rig, so the block is moved to one of his own bodies each
        // frame. The ragdoll must have at least two.
        ice->SetPosition(flight.characterRacing->ragdollScripts->rigidbodies.at(1)->Position());
        flight.trailRenderer->emitting = flight.isMove;
        // The course slides on under a racer who is out, and must not count for him.
        checkPoint->SetEnabled(flight.isMove);
    }

    /// Brings the racer toward the balloon's own pace, or the jerks of its flight would whirl him round his fist.
    void Steady(float share) const {
        constexpr float Trailing = 0.85f, Sinking = 5;
        // At a speed of 10 he is drawn toward 8.5 forward and 5 down. The downward part keeps him
        // hanging below his fist.
        const Vec3 pace = balloon->Owner().Forward() * balloon->speed * Trailing - AxisY * Sinking;
        for (auto part : balloon->characterRacing->ragdollScripts->rigidbodies)
            part->velocity = Lerp(part->velocity, pace, share);
    }

    float lift = 0;  ///< From the body to the racer's fist.
    float lean = 0;
};

void AddRubber(Balloon& balloon, ObjectRef rig) {
    // Two handles on one model: `obj` is read for its place and scale, `skinnedMesh` for its
    // material.
    balloon.obj = balloon.skinnedMesh = Balloons::Add(rig, "obj");
    ObjectRef pair = Theme::Hidden(rig->AddChild("Pair"));
    for (int i = 0; i < 2; ++i) {
        balloon.doubleSkinBalloon[i] = Balloons::Add(pair, "doubleSkinBalloon");
        balloon.doubleSkinBalloon[i]->Owner().SetLocalEuler({0, 0, i == 0 ? 38 : -38});
    }
    for (ObjectRef model : {balloon.obj, pair}) model->SetLocalPosition(AxisY * StringLength);

    balloon.trailRenderer = rig->AddChild<TrailRenderer>("Trail", AxisY * StringLength);
    balloon.trailRenderer->style = {.startWidth = 0.26f, .endWidth = 0};
    balloon.trailRenderer->seconds = 0.45f;
    balloon.colors = {Orange, Theme::Gold, White};
}

void AddBuffLooks(Balloon& balloon, Rig& rig) {
    // Must come first, as the burst, the lightning and the meteorite are all made beneath it.
    rig.top = rig.Owner().AddChild("Top");
    balloon.particleExplosion = Balloons::Burst(rig.top, "particleExplosion");
    balloon.fxSet = Lightning(rig.top, "fxSet");
    Sparks(balloon.fxSet, "Sparks");
    // Starts half the path before the middle of the rubber. The blaze is a child of it, moved half
    // the path on, and so ends up exactly in the middle.
    balloon.fxMeteorite = Meteorite(rig.top, "fxMeteorite", MeteorPath * -0.5f);
    Blaze(balloon.fxMeteorite, "Blaze", MeteorPath * 0.5f);
    balloon.fxIce = Frost(&rig, "fxIce");

    // Made once and shared by the racers. Only the renderer's material makes it see-through.
    static const MeshRef block = Shapes::Make([](Shapes& s) {
        s.Box(Water, {}, {2.2f, 3.4f, 2.6f}, 0.3f).FadeTo(Snow);
    });
    rig.ice = Theme::Hidden(rig.Owner().AddChild("Ice"));
    rig.ice->Add<MeshRenderer>(
        block, Material{.color = White.WithAlpha(0.62f), .castsShadow = false, .gloss = 1, .rim = 0.8f});

    rig.snail = Theme::Hidden(Theme::WorldCanvas(&rig, "Snail", {1.4f, 0, 0}, {190, 190}));
    Theme::Icon(rig.snail, "Icon", "🐌", At::Fill());
}

}  // namespace

Template RacerModel(int stage) {
    // The stage is copied into the builder, which may then be run after this call has returned.
    return {"Racer", [stage](ObjectRef root) {
                // The grip comes first, so that its joint is the one that he is hung by.
                auto grip = root->AddChild<RigidBody>("Grip");
                Collider::AddSphere(grip, 0.2f);
                grip->mass = 6;
                grip->Owner().Add<Joint>()->swingLimit = Joint::Free;

                auto figure = People::Embody(root->AddChild("Figure"), People::Stage(stage));
                figure->AddRagdoll();
                figure->animator->SetEnabled(false);
                // The pose has to be taken before the fist is measured below, or the grip would be
                // put where the hand no longer is.
                figure->animator->ShowPose(Clips::Named("Carry"), 0);

                const Vec3 fist = figure->hands[People::Right]->Position();
                grip->SetPosition(fist);
                ObjectRef forearm = figure->Bone(BoneOf(People::Right, People::Bones::Forearm));
                auto hold = forearm->Add<Joint>();
                // The joint sits on the forearm, but its anchor is the fist in the forearm's own
                // space, so the pull acts at the hand.
                hold->anchor = forearm->ToLocal(fist);
                hold->swingLimit = Joint::Free;
                hold->Connect(grip);

                // With no animator to take over, a ragdoll that is switched off freezes just as it hangs.
                auto ragdoll = root->Add<RagdollScripts>();
                // Comes after the grip and the figure's bodies have been made, since the loop
                // below reaches only those that it lists.
                ragdoll->FindRagdoll();
                for (auto part : ragdoll->rigidbodies) {
                    part->Owner().layer = RacerLayer;
                    part->drag = 0.2f;
                }
            }};
}

Ref<Balloon> AddRacer(ObjectRef parent, int lane, Ref<HumanState> pumper) {
    // Repeated for each lane, with the same result every time.
    Physics::SetLayersCollide(RacerLayer, RacerLayer, false);
    const Vec3 start{LaneX(lane), 0, StartLine};
    const std::string number = std::to_string(lane);

    auto racer = Theme::Hidden(parent->AddChild<CharacterRacing>("CharacterRacing" + number, start));
    // Turned to face -z, down the course.
    racer->Owner().SetYaw(180);
    racer->objCreateModel = racer->Owner().AddChild("objCreateModel");

    auto balloon = Theme::Hidden(parent->AddChild<Balloon>("Balloon" + number, start));
    Object& body = balloon->Owner();
    body.SetYaw(180);
    body.layer = RacerLayer;
    Collider::AddSphere(balloon, BodyRadius);
    balloon->rb = body.Add<RigidBody>();
    // Kinematic from the start, so neither gravity nor a push moves the body while it waits.
    balloon->rb->isKinematic = balloon->rb->freezeRotation = true;
    balloon->rb->drag = 0.5f;
    balloon->typeHuman = lane;
    balloon->human = pumper;
    balloon->characterRacing = racer;
    balloon->airline = parent->AddChild("airline", start);

    auto rig = body.AddChild<Rig>("Rig");
    rig->balloon = balloon;
    // Kinematic as well: the rig is placed by its own LateUpdate, not by forces.
    balloon->rigidFollow = rig->Owner().Add<RigidBody>();
    balloon->rigidFollow->isKinematic = true;
    rig->string = rig->Owner().Add<LineRenderer>();
    rig->string->style = {.startWidth = 0.04f, .endWidth = 0.04f};
    // Left empty here, as Rig::Start writes the name.
    rig->txtName = Theme::NameTag(rig, "txtName", "", {}, lane == 0 ? Theme::Gold : White);
    // The parent is the whole tag, so hiding or moving it takes the text along.
    rig->tag = rig->txtName->Owner().Parent();
    rig->tag->SetLocalScale(0.014f);
    AddRubber(*balloon, rig);
    AddBuffLooks(*balloon, *rig);

    auto sensor = body.AddChild<CheckPoint>("CheckPoint");
    sensor->character = racer;
    // Marks the player's sensor, the only one to carry this tag.
    if (lane == 0) sensor->Owner().tag = "Human";
    // Handed to the rig, which switches it off whenever the balloon is not moving.
    rig->checkPoint = Collider::AddSphere(sensor, 0.1f);
    rig->checkPoint->isTrigger = true;
    sensor->Owner().Add<RigidBody>()->isKinematic = true;
    sensor->Owner().layer = RacerLayer;
    // The balloon and its racer are both still hidden at this point.
    return balloon;
}

}  // namespace Content
