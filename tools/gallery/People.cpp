/*
 * Draws the sheets that show people: growth stages, builds, looks, heads, hats, joints, clips, a
 * crowd and ragdolls. Most go through Photograph, which builds a posed model outside any scene,
 * dresses it and pictures it alone, and then through Contact. The crowd and the ragdolls need a
 * running scene, so they use a stage and let time pass. The Sheet objects register themselves
 * before main, while the clip sheets wait for their series to be run.
 */
#include "Gallery.h"
#include "characters/model/PrefabsController.h"
#include "characters/model/RagdollScripts.h"
#include "content/art/clips/Clips.h"
#include "content/art/people/Crowd.h"
#include "content/art/people/Figure.h"
#include "content/art/people/Hats.h"
#include "content/art/people/Models.h"
#include "content/art/props/Props.h"
#include "engine/physics/RigidBody.h"

#include <fmt/format.h>

using namespace Engine;
using namespace People;

namespace Gallery {
namespace {

using Dressing = std::function<void(Figure&)>;

// Poses the person at the given second of the clip and pictures the model without waking it. The
// order matters: dress comes first, so that Tidy and the outline loop also reach what it hangs on
// the figure. An empty dress is skipped.
Bitmap Photograph(Studio& studio, const Person& person, const ClipRef& clip, float seconds, const Framing& framing,
                  glm::ivec2 size, const Dressing& dress = {}) {
    auto model = Posed(person, clip, seconds).BuildDormant();
    if (dress) dress(*model->Get<Figure>());
    model->Get<Figure>()->Tidy();
    // Outlines are as wide on a small picture as on a whole screen, where they would hide the joints.
    for (auto renderer : model->GetAllInChildren<MeshRenderer>()) renderer->material.outline *= 0.6f;
    return studio.Picture(*model, framing, size);
}

// Aims a little below the middle of the given height: for 2.3 the target is at about 1.06. Callers
// pass more than the person's height to leave a margin.
Framing WholeBody(float height, float yaw) {
    return {.target = {0, height * 0.46f, 0}, .height = height, .yaw = yaw, .pitch = 5, .fieldOfView = 18};
}

// Frames the head by its own radius, five radii high and aimed 0.45 radii above the skull point,
// so heads of different builds fill the picture alike.
Bitmap CloseUp(Studio& studio, const Person& person, float yaw) {
    auto body = Body::Of(person.build);
    Framing framing{
        .target = body->skull + AxisY * body->headRadius * 0.45f, .height = body->headRadius * 5, .yaw = yaw};
    return Photograph(studio, person, Clips::Named("Stand"), 0, framing, {260, 300});
}

const Sheet stages{
    "stages", [](Studio& studio) {
        PrefetchStages();
        std::vector<Cell> cells;
        cells.reserve(StageCount);
        // Stage here gives a person, unlike Studio::Stage. Every picture is framed by the height
        // of the last stage, so the figures can be compared in size. The captions count from 1.
        for (int stage = 0; stage < StageCount; ++stage)
            cells.push_back({std::to_string(stage + 1),
                             Photograph(studio, Stage(stage), Clips::Named("Flex"), 0,
                                        WholeBody(Stage(StageCount - 1).build.height * 1.2f, 8), {380, 400})});
        return studio.Contact(cells, 5);
    }};

const Sheet builds{
    "builds", [](Studio& studio) {
        // These two take an ordinary man and change the build, to show shapes that the stages
        // beside them may not have.
        Person stout = Man(4, 11), paunchy = Man(6, 7);
        stout.build.belly = 1;
        paunchy.build.hasPaunchShape = true;
        std::vector<Cell> cells;
        // One row for each angle, with the same six people in the same columns. Each is framed by
        // their own height, so this sheet compares shape and not size.
        for (float yaw : {20.0f, 150.0f}) {
            for (const Person& person : {Stage(0), Stage(8), Stage(StageCount - 1), Woman(0), stout, paunchy})
                cells.push_back({person.look.name, Photograph(studio, person, Clips::Named("Idle.Proud"), 0,
                                                              WholeBody(person.build.height * 1.14f, yaw), {400, 600},
                                                              [](Figure& figure) { figure.skin->blendShape = 1; })});
        }
        return studio.Contact(cells, 6);
    }};

const Sheet looks{
    "looks", [](Studio& studio) {
        std::vector<Cell> cells;
        auto add = [&](const Person& person) {
            cells.push_back({person.look.name, Photograph(studio, person, Clips::Named("HandsOnHips"), 0,
                                                          WholeBody(person.build.height * 1.16f, 16), {270, 330})});
        };
        // All the men's looks at one stage come before the same looks at the other, so a look's
        // two pictures are not side by side.
        for (int stage : {2, 15})
            for (int look = 0; look < int(Looks().size()); ++look) add(Man(stage, look));
        for (int look = 0; look < int(WomenLooks().size()); ++look) add(Woman(look));
        for (int stage : {2, 15}) add(Wrestler(stage, stage));
        return studio.Contact(cells, 7);
    }};

// Shows every face and then every hair on heads that are otherwise chosen by index. The index
// picks the person first, and the face or hair is then overwritten with the one to show.
const Sheet heads{"heads", [](Studio& studio) {
                      std::vector<Cell> cells;
                      for (int face = 0; face < int(Face::Count); ++face) {
                          // Relies on the order of the enum: values before Lashes go on a growth
                          // stage, the rest on a woman. Face 3, if before Lashes, goes on
                          // Stage(6).
                          Person person = Face(face) < Face::Lashes ? Stage(face * 2) : Woman(face);
                          person.face = Face(face);
                          cells.push_back({fmt::format("Face {}", face), CloseUp(studio, person, 10)});
                      }
                      for (int hair = 0; hair < int(Hair::Count); ++hair) {
                          // The same split by order, with Ponytail as the first hair shown on a
                          // woman. These heads are turned to 50 instead of 10, so that more than
                          // the front can be seen.
                          Person person = Hair(hair) < Hair::Ponytail ? Man(6, hair) : Woman(hair);
                          person.hair = Hair(hair);
                          cells.push_back({fmt::format("Hair {}", hair), CloseUp(studio, person, 50)});
                      }
                      return studio.Contact(cells, 7);
                  }};

const Sheet hats{
    "hats", [](Studio& studio) {
        std::vector<Cell> cells;
        // Takes the model, framing and size that the sprite's texture was described with and draws
        // them again through the Studio. The sprite must have a subject, since the pointer is used
        // unchecked.
        auto pictured = [&](const Sprite& sprite) {
            const auto& subject = *sprite.texture->Subject();
            return studio.Picture(*subject.model.BuildDormant(), subject.framing, subject.size);
        };
        // Each hat fills two cells, worn and as an icon, so a row of eight holds four hats. Steps
        // of seven, wrapped at StageCount, spread the hats over different heads: hat 1 goes on
        // Stage(7).
        for (int hat = 0; hat < int(Hats().size()); ++hat) {
            Person person = Stage(hat * 7 % StageCount);
            person.hat = hat;
            cells.push_back({Hats()[hat].name, CloseUp(studio, person, 25)});
            cells.push_back({"Icon", pictured(HatIcon(hat))});
        }
        // Three people with two kinds of portrait each add six cells after the hats.
        for (const Person& person : {Stage(0), Stage(StageCount - 1), Woman(1)})
            for (auto portrait : {Portrait, FullPortrait}) cells.push_back({"Portrait", pictured(portrait(person))});
        cells.push_back({"Gloves", Photograph(studio, Stage(8), Clips::Named("Idle.WarmUp"), 0, WholeBody(2.3f, 30),
                                              {260, 300}, [](Figure& figure) { figure.AddGloves(); })});
        return studio.Contact(cells, 8);
    }};

const Sheet crowd{"crowd", [](Studio& studio) {
                      // Each tier is 0.8 higher and 1 further back than the one before, so the
                      // last is at height 2.4 and depth -3. The seats are gathered into one list
                      // because AddCrowd is called once for them all.
                      studio.Stage([](ObjectRef root) {
                          std::vector<Seat> seats;
                          for (float tier : {0.0f, 1.0f, 2.0f, 3.0f})
                              for (Seat seat : Row({-8, tier * 0.8f, -tier}, {8, tier * 0.8f, -tier}, 14, {0, 0, 20}))
                                  seats.push_back(seat);
                          AddCrowd(root, seats);
                      });
                      studio.Look({0, 3, 11}, {0, 2, 0});
                      // Lets the scene run for a moment before the only picture, which is returned
                      // whole and without captions.
                      studio.Wait(0.25f);
                      return studio.Capture();
                  }};

/// Gives a figure what a clip is meant to be seen with.
void Equip(Figure& figure, const std::string& clip) {
    // Goes by the clip's name: a barbell hangs once on the bar, dumbbells go in both hands, and
    // shoes go on both feet for the one clip named exactly Treadmill. Other clips leave the figure
    // as it is.
    if (clip.starts_with("Barbell")) Props::Barbell(2).Instantiate(figure.bar);
    for (Side side : Sides) {
        if (clip.starts_with("Dumbbell")) Props::Dumbbell(2).Instantiate(figure.hands[side]);
        if (clip == "Treadmill") Props::Shoe(2).Instantiate(figure.feet[side]);
    }
}

/// A row for each clip: frames of the first growth stage, then the same frames of the last.
Bitmap Strips(Studio& studio, std::span<const ClipRef> clips) {
    constexpr int Frames = 5;
    std::vector<Cell> cells;
    for (const ClipRef& clip : clips) {
        for (const Person& person : {Stage(0), Stage(StageCount - 1)}) {
            for (int frame = 0; frame < Frames; ++frame) {
                // A clip that doesn't loop is divided by 4, so its fifth frame is the very end: 2
                // seconds give 0, 0.5, 1, 1.5 and 2. A loop is divided by 6 and stops at four
                // sixths, because its end would show the start again.
                float seconds = clip->duration * float(frame) / (clip->loops ? Frames + 1 : Frames - 1);
                cells.push_back({frame == 0 ? clip->name : fmt::format("{:.2f} s", seconds),
                                 Photograph(studio, person, clip, seconds, WholeBody(person.build.height * 1.58f, 38),
                                            {220, 260}, [&](Figure& figure) { Equip(figure, clip->name); })});
            }
        }
    }
    // Two people with five frames each make ten columns, which puts each clip on a row of its own.
    return studio.Contact(cells, Frames * 2);
}

const Sheet joints{
    "joints", [](Studio& studio) {
        // The second value is a share of the clip's duration, not a time in seconds.
        const std::pair<std::string, float> moments[]{
            {"Barbell.Squat", 0}, {"Dumbbell.Curl", 0.5f}, {"Dumbbell.Press", 0}, {"Run", 0.38f}};
        std::vector<Cell> cells;
        for (const Person& person : {Stage(0), Stage(StageCount - 1)}) {
            for (const auto& moment : moments) {
                ClipRef clip = Clips::Named(moment.first);
                // Running is seen nearly from the side, where the bend of the knees and elbows
                // shows.
                Framing framing = WholeBody(person.build.height * 1.15f, clip->name == "Run" ? 80 : 20);
                cells.push_back(
                    {clip->name, Photograph(studio, person, clip, clip->duration * moment.second, framing, {480, 560},
                                            [&](Figure& figure) { Equip(figure, clip->name); })});
            }
        }
        // As many columns as moments, so each person has one row.
        return studio.Contact(cells, std::size(moments));
    }};

const Sheet ragdolls{
    "ragdolls", [](Studio& studio) {
        std::vector<Ref<PrefabsController>> models;
        studio.Stage([&](ObjectRef root) {
            Collider::AddBox(root->AddChild("Floor"), {60, 1, 60}, {0, -0.5f, 0});
            // The floor's box is 1 thick and centred at -0.5, so its top is at 0. The stage number
            // also serves as the x position, which sets the two figures StageCount - 1 apart.
            for (int stage : {0, StageCount - 1})
                models.push_back(Model(Stage(stage)).Instantiate({stage, 0, 0}, NoRotation, root));
        });
        std::vector<Cell> cells;
        // The figures fall one after the other; the second is left alone until all five pictures
        // of the first are taken.
        for (auto model : models) {
            model->ragdollScripts->OnRagdoll();
            auto belly = model->ragdollScripts->rigidbodies.front();
            belly->AddImpulse({0, 70, -60});
            // The waits add up, so the pictures come 0.15, 0.35, 0.55, 0.85 and 2.85 seconds after
            // the push.
            for (float seconds : {0.15f, 0.2f, 0.2f, 0.3f, 2.0f}) {
                studio.Wait(seconds);
                float height = model->Get<Figure>()->body->build.height * 1.3f;
                // Aims at where the belly is now, so the figure stays in the picture however far
                // it is thrown.
                cells.push_back({"", studio.Picture(model->Owner(), {belly->Position(), height, 70, 15}, {360, 360})});
            }
        }
        return studio.Contact(cells, 5);
    }};

// Cuts the list of clips into sheets of five, the last taking what is left: 12 clips give 5, 5 and
// 2. It is meant to run once, as a second run would add the same clips again under further
// numbers.
const SheetSeries clipSheets{[] {
    constexpr std::size_t ClipsPerSheet = 5;
    // A deque doesn't move its elements when it grows at the end. Sheet::All() keeps their
    // addresses, which a growing vector would leave dangling.
    static std::deque<Sheet> sheets;
    for (std::span<const ClipRef> left = Clips::All(); !left.empty();) {
        auto clips = left.first(std::min(ClipsPerSheet, left.size()));
        left = left.subspan(clips.size());
        // The number is worked out before the sheet is added, so names begin at clips-1. The
        // lambda keeps a view and not a copy, so the clips must stay in place until the sheet is
        // drawn.
        sheets.emplace_back(fmt::format("clips-{}", sheets.size() + 1),
                            [clips](Studio& studio) { return Strips(studio, clips); });
    }
}};

}  // namespace
}  // namespace Gallery
