/*
 * Builds the storyline's street and plays the small ceremony around its run. BuildStoryline lays
 * the scenery, then makes the StorylineScripts and the Occasion, which share the runners:
 * AddRunners enters each one in both lists, the hero first. Occasion's routine waits for the
 * story's progress to leave zero, hides the opening card, waits for the hero to stop running, then
 * sets the runners cheering and shows the ending. The ending's button asks the GameManager to
 * change the map.
 */
#include "characters/AnimParams.h"
#include "content/art/clips/Clips.h"
#include "content/art/effects/Fx.h"
#include "content/art/people/Crowd.h"
#include "content/art/props/Ground.h"
#include "content/art/props/Props.h"
#include "content/art/theme/Theme.h"
#include "content/scenes/Level.h"
#include "content/scenes/city/Landmarks.h"
#include "content/scenes/hub/Dressing.h"
#include "content/scenes/side/SideScenes.h"
#include "content/screens/system/SystemScreens.h"
#include "core/flow/GameManager.h"
#include "core/sound/SoundManager.h"
#include "engine/render/Environment.h"
#include "modes/story/StorylineScripts.h"

using namespace Art;
using namespace Engine;
using namespace Props;
using namespace Props::Paint;

namespace Content {
namespace {

// The street runs along -z, up to the gym.
constexpr float StartZ = 12;
// The run covers 18 units, from z 12 down to here, and the gym stands another 9 beyond, so the
// runners stop short of its door.
constexpr float FinishZ = -6;
constexpr float GymZ = -15;
constexpr float Kerb = 4.6f;
constexpr float HouseFront = 10;

/// The cheer at the start, and the celebration at the door of the gym.
class Occasion final : public Component {
public:
    Ref<StorylineScripts> story;
    std::vector<Ref<People::Figure>> runners;  ///< The hero first.
    ObjectRef opening, ending;                 ///< What is shown before the run, and after it.

private:
    void Start() override { StartRoutine(Play()); }

    // One pass from start to finish, resting at two waits. The story, the runners, the opening and
    // the ending all have to be set before it runs; BuildStoryline and its helpers do so while
    // building the scene.
    Routine Play() {
        SoundManager::Instance()->PlayFxSound(GameSound::Coi);
        co_await WaitUntil([this] { return story->Progress() > 0; });
        opening->SetActive(false);
        SoundManager::Instance()->PlayFxSound(OtherSound::Awe);
        // This wait must follow the one on progress: before the run the hero's running flag may be
        // off as well, and he would pass for one who has already arrived.
        co_await WaitUntil([this] { return !runners.front()->animator->GetBool(AnimParams::RUN_STATE); });
        const Clips::List cheers = Clips::Family("Cheer");
        for (std::size_t i = 0; i < runners.size(); ++i) {
            // The hero flexes and the others take cheers by their place in the list. With four
            // cheers, runners 1 to 4 would get clips 1, 2, 3 and 0. The family needs at least one
            // clip, since the index is taken modulo its size.
            runners[i]->Play(i == 0 ? Clips::Named("Flex") : cheers[i % cheers.size()], 0.3f * float(i));
            // They ran with a yaw of 180, along -z. Turning to 0 makes them face back down the
            // street, towards the camera that ended its ride behind them.
            Tweens::Rotate(runners[i], Vec3(0), 0.4f);
        }
        ending->SetActive(true);
        SoundManager::Instance()->PlayFxSound(GameSound::PhaoHoa);
    }
};

void AddStreet(ObjectRef root) {
    root->Add<Environment>(Lighting{.toSun = Vec3(0.3f, 0.85f, 0.25f), .shade = {0.76f, 0.76f, 0.88f}});
    // Laid 0.04 below the pavement, so that the two do not share a plane where they overlap.
    Ground(root, "Fields", Surface::Grass, [](Shapes& s) { s.Tile(Rgb(0x7fd65a), AxisY * -0.04f, Vec2(500)); });
    Ground(root, "Pavement", Surface::Paving, [](Shapes& s) { s.Tile(Rgb(0xffe9c4), {0, 0, 2}, {40, 52}); });
    Show(root, "Carpet", Shapes::MakeExact([](Shapes& s) {
             // The gold sheet is 0.4 wider than the red one, which leaves a trim of 0.2 along
             // either side. Gold, red and stars lie at heights 0.01, 0.02 and 0.03 so that none
             // flickers through another.
             s.Tile(Gold, {0, 0.01f, 5}, {6.4f, 32});
             s.Tile(Red, {0, 0.02f, 5}, {6, 32});
             // The stars fall at z -6, 0, 6, 12 and 18, so one marks the finish and another the
             // start.
             for (float z = FinishZ; z < 20; z += 6) s.Patch(Gold, {0, 0.03f, z}, StarOutline(1.2f, 0.55f));
             for (float z : {-4.0f, 4.0f, 18.0f}) Bunting(s, {-HouseFront, 6.6f, z}, {HouseFront, 6.6f, z});
         }),
         {.castsShadow = false});

    ObjectRef scenery = AddScenery(root);
    Show(scenery, "Gym", LandmarkNamed("Gym").mesh)->SetLocalPosition({0, 0, GymZ});
    Theme::Text(Theme::WorldCanvas(scenery, "GymName", {0, 3.75f, GymZ + 3.75f}, {500, 110}, false), "Title", "GYM", 80,
                At::Fill(), Theme::Gold);
    constexpr Color Walls[] = {Rgb(0x8fe3cf), Rgb(0xffd76a), Rgb(0xffb199), Rgb(0xbfa8ff), Rgb(0x9fd6ff)};
    constexpr Color Trims[] = {Red, Blue, Teal};
    int count = 0;
    const auto addHouse = [&](Vec3 position, float yaw) {
        // Five walls against three trims give 15 pairs before any comes again. The loops below
        // place 12 houses, six to a side, so no two share both colours.
        Building{Walls[count % 5], Trims[count % 3], Building::Roof(count % 3), 2, 7, count % 2 ? "" : nullptr}.Place(
            scenery, position, yaw);
        ++count;
    };
    // Multiplying by side mirrors both the place and the turn, so the two rows face each other
    // across the street. The house at z 26 closes the view behind the start.
    for (float side : {-1.0f, 1.0f}) {
        for (float z = -8; z < 24; z += 7.6f) addHouse({side * HouseFront, 0, z}, side * -90);
        addHouse({side * 4.2f, 0, 26}, 180);
        for (float z = FinishZ - 1; z < 20; z += FenceLength) Put(scenery, RopeFence, {{side * (Kerb - 0.6f), z, 90}});
    }
    PutPairs(scenery, BlossomTree, {{8, -14, 0, 1.3f}, {13, -17, 40, 1.6f}});
    PutPairs(scenery, Bush, {{6, -21, 0, 3}, {10, -21, 50, 3}, {15, -20, 0, 3}});
    PutPairs(scenery, BalloonBunch, {{3.8f, -10}, {3.8f, 20}});

    std::vector<People::Seat> seats;
    // Each side gets 18 places, from z -9 to 15.65. The distance from the kerb depends on z alone,
    // so the crowd looks scattered yet stands the same way at every build, mirrored across the
    // street.
    for (float side : {-1.0f, 1.0f})
        for (float z = FinishZ - 3; z < 17; z += 1.45f)
            seats.push_back({{side * (Kerb + Repeat(z * 7, 1.3f)), 0, z}, side * -90});
    People::AddCrowd(root, std::move(seats));
}

// Needs story.gym to exist, as the runners become its children and their offsets count from it:
// the girl's 0.2 puts her at z 12.2.
void AddRunners(StorylineScripts& story, Occasion& occasion) {
    const auto join = [&](Ref<People::Figure> runner) {
        runner->Owner().SetYaw(180);
        // With the animator switched off, the runners hold this pose on the start line instead of
        // being animated.
        runner->animator->SetEnabled(false);
        runner->animator->ShowPose(Clips::Named("HandsOnHips"), 0);
        // Read before the runner is added, so the hero gets 1, the date 1.07 and the three fans
        // 1.14, 1.21 and 1.28. Moving the push above this line would shift every speed by a step.
        runner->animator->SetFloat(AnimParams::SPEED_RUN, 1 + 0.07f * float(story.animators.size()));
        story.animators.push_back(runner->animator);
        occasion.runners.push_back(runner);
        return runner;
    };
    // The hero has to join first: Occasion takes the front runner for him, both to tell when the
    // run is over and to choose who flexes.
    join(People::Add(story.gym, "main", People::Stage(SavedStage())));
    join(EmbodyDate(story.gym->AddChild("girl", {-1.6f, 0, 0.2f}), 0));
    join(People::Add(story.gym, "Fan", People::Man(2, 4), {1.8f, 0, 0.5f}))->MakeExtra();
    join(People::Add(story.gym, "Fan", People::Woman(3), {2.9f, 0, -0.3f}))->MakeExtra();
    join(People::Add(story.gym, "Fan", People::Man(5, 7), {-2.9f, 0, -0.3f}))->MakeExtra();
}

// Both canvases are ordered one below the ordinary screens, so that a screen opened during the
// story covers the captions.
void AddCaptions(ObjectRef root, Occasion& occasion) {
    ObjectRef canvas = AddCanvas(root, "StoryCanvas", CanvasOrder::Screens - 1);
    occasion.opening = Theme::Card(canvas, "Opening", At::AboveBanner(0, 10, 1240, 150));
    Theme::Icon(occasion.opening, "Face", People::Portrait(DatePerson(0)), At::Left(24, 6, 120, 120));
    Theme::Body(occasion.opening, "aiSaid", "Everyone is here! Race you to the gym!", 46, At::Fill(160, 16, 30, 10));

    // The button and the confetti all hang under this hidden node, so that Occasion brings them
    // out with a single SetActive.
    occasion.ending = Theme::Hidden(root->AddChild("Ending"));
    canvas = AddCanvas(occasion.ending, "EndingCanvas", CanvasOrder::Screens - 1);
    Theme::SpringIn(
        Theme::Button(canvas, "btnContinue", "💪", "LET'S TRAIN!", Theme::Green, At::AboveBanner(0, 10, 560, 130)))
        ->Get<Button>()
        ->onClick.Add(GameManager::Instance(), &GameManager::ApplyChangeMap);
    // Set to play on enable, the confetti at both sides of the finish bursts when the ending is
    // shown, not when the scene is built.
    for (float x : {-3.0f, 3.0f}) Fx::Confetti(occasion.ending, "Confetti", {x, 1, FinishZ})->playsOnEnable = true;
}

}  // namespace

void BuildStoryline(ObjectRef root) {
    Level level(root, TypeMode::Storyline);
    AddStreet(root);

    auto story = root->AddChild<StorylineScripts>("StorylineScripts");
    auto occasion = root->AddChild<Occasion>("Occasion");
    occasion->story = story;
    story->timeLoading = 0.8f;
    // The node that carries the runners, placed at the start. The ride camera below looks at it
    // too, so it must be made before the runners and the cameras.
    story->gym = story->Owner().AddChild("gym", AxisZ * StartZ);
    story->posAiFollow = root->AddChild("posAiFollow", AxisZ * FinishZ);
    AddRunners(*story, *occasion);
    AddCaptions(root, *occasion);

    // Stands at z 5.6, ahead of the runners, and looks back at the hero on the start line.
    level.cameras->camPlayer = level.AddShot("camPlayer", {-0.6f, 1.7f, StartZ - 6.4f}, {0, 1.25f, StartZ}, 42, true);
    // The ride starts ahead of the runners, lets them pass, and ends behind them with the gym in view.
    auto ride = story->virtualCamera = level.cameras->camFollowGym = level.AddShot("camFollowGym", {}, AxisZ, 55);
    // Goes from z 6, which the runners have yet to pass, to z 1.4, which is 7.4 behind the finish.
    // It swings out as far as x 5 on the way, so that they do not run through the camera.
    ride->dolly = Curve({{1, 1.3f, 6}, {5, 3.4f, 4}, {4.6f, 3.8f, 1.4f}, {0, 2.4f, 1.4f}}, true);
    ride->lookAt = story->gym;
    ride->lookOffset = AxisY * 1.9f;
}

}  // namespace Content
