/*
 * Plays the city mode through the running game: a save is written, the hub launched, the city
 * entered, and plots are held down so that gems flow from the wallet into buildings. Begin opens
 * each test and must come before Plot or HoldPlot, which reach into the city's scene. Results are
 * read from the labels, the plots' own paid sums and the text stored under VillageKey, a list with
 * one sum per plot, and these have to agree.
 */
#include "content/art/theme/Theme.h"
#include "core/flow/SceneIndex.h"
#include "core/save/PlayerDataManager.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "modes/city/BuildingPlot.h"
#include "modes/city/CityBuilderManager.h"
#include "modes/city/CityBuilderNPC.h"
#include "support/HubTest.h"

using namespace Engine;

namespace {

constexpr auto VillageKey = "SunnyVillageSave";

class CityTest : public HubTest {
protected:
    // Quit comes first so that a test can call Begin repeatedly, as the loops below do with a new
    // save or window each time. The gems are set after the launch but before the city opens.
    void Begin(int gems, Values more = {}) {
        Quit();
        WriteVeteran(1, std::move(more));
        LaunchToHub();
        PlayerDataManager::SetGem(gems);
        EnterCity();
    }

    void EnterCity() {
        game->Tap("btnBuilding");
        game->Await("BuildingUIControl");
        game->Wait(0.1f);
    }

    /// The map's surface takes every touch, so the plot is pressed by its place on the screen.
    void HoldPlot(int index, float seconds) {
        game->Press(game->PointOf("buildingPlots" + std::to_string(index)), seconds);
    }
    static BuildingPlot& Plot(int index) { return *CityBuilderManager::Instance()->buildingPlots.at(index); }

    /// How far the camera moves for this drag.
    float Pan(Vec2 by) {
        const Vec3 before = Camera::Main()->Position();
        game->Drag(AtShare(0.5f, 0.5f), AtShare(0.5f, 0.5f) + by, 0.08f);
        return glm::distance(before, Camera::Main()->Position());
    }

    // Marks the tutorial as done. The first plot then costs gems like the others; without this
    // mark it is free.
    const Values taught{{"CityBuilderTut", std::int64_t(1)}};
};

TEST_F(CityTest, FromTheFreePlotToAnEmptyWalletAndBack) {
    Begin(200);
    game->Await("CityBuilderTutorial");
    game->Wait(0.5f);
    EXPECT_LT(glm::distance(game->PointOf("buildingPlots0"), game->PointOf("worldFocusPoint")), 40);
    ExpectHandClearOfWords("CityBuilderTutorial/Hand", "CityBuilderTutorial");
    EXPECT_EQ(Pan({100, 0}), 0);
    HoldPlot(0, 2);
    EXPECT_EQ(Gems(), 200);
    EXPECT_FALSE(game->IsShown("CityBuilderTutorial"));
    EXPECT_EQ(game->TextOf("buildingProgressDisplay"), "1 / 8");

    HoldPlot(1, 1);
    EXPECT_GT(Plot(1).paid, 0);
    EXPECT_FALSE(Plot(1).finished());
    EXPECT_EQ(Gems(), 200 - Plot(1).paid);
    HoldPlot(1, 2.5f);
    HoldPlot(2, 2.5f);
    EXPECT_EQ(Gems(), 0);
    EXPECT_EQ(game->TextOf("BuildingUIControl/txtGem"), "0");
    game->Tap("objNotEnoughRuby/btnClose");
    // The free plot is stored as 100 paid although no gem left the wallet. Of the 200 gems, 150
    // finish plot 1 and the remaining 50 stay in plot 2 as a part payment.
    EXPECT_EQ(Prefs::GetString(VillageKey), "[\n  100,\n  150,\n  50,\n  0,\n  0,\n  0,\n  0,\n  0\n]");

    EXPECT_GT(Pan({100, 0}), 3);
    // Three long drags bring the camera to the edge of its range, where a further one must not
    // move it at all.
    for (int i = 0; i < 3; ++i) Pan({400, 0});
    EXPECT_EQ(Pan({100, 0}), 0);

    game->Tap("backButton");
    game->AwaitScene(SceneIndex::MainHub);
    game->Wait(1);
    EXPECT_EQ(game->TextOf("UiTop/txtGem"), "0");
    LaunchToHub();
    EnterCity();
    game->Wait(1.5f);
    EXPECT_FALSE(game->IsShown("CityBuilderTutorial"));
    EXPECT_EQ(game->TextOf("buildingProgressDisplay"), "2 / 8");
    EXPECT_EQ(Plot(2).paid, 50);
    EXPECT_EQ(Gems(), 0);
}

TEST_F(CityTest, AFinishedMapUnlocksTheNextForGood) {
    // Plot 3 alone is short of its price, so holding it completes the map. The last entry lies
    // above its plot's price and still counts as finished.
    Begin(1000, {{VillageKey, "[100,150,200,290,400,500,650,9999]"}});
    game->Tap("openBtn");
    game->Drag(AtShare(0.78f, 0.44f), AtShare(0.31f, 0.44f), 0.3f);
    game->Wait(0.5f);
    EXPECT_EQ(game->TextOf("selectMsg"), "LOCKED");
    EXPECT_FALSE(game->CanTap("selectBtn"));
    for (int i = 0; i < 2; ++i) game->Drag(AtShare(0.01f, 0.44f), AtShare(0.99f, 0.44f), 0.3f);
    EXPECT_EQ(game->TextOf("selectMsg"), "ENTER");
    game->Tap("returnBtn");

    HoldPlot(3, 1);
    EXPECT_THAT(EventNames("analytics"), testing::Contains("CompleteMap_0"));
    EXPECT_EQ(game->TextOf("mapName"), "Palm Harbor");
    game->Tap("enterBtn");
    game->Wait(1);
    EXPECT_EQ(game->GetState().address, "City/Palm Harbor");

    LaunchToHub();
    EnterCity();
    EXPECT_EQ(game->TextOf("MapInfoUI"), "Palm Harbor");
    game->Tap("openBtn");
    game->Drag(AtShare(0.31f, 0.44f), AtShare(0.78f, 0.44f), 0.3f);
    game->Tap("selectBtn");
    game->Wait(1);
    EXPECT_EQ(game->TextOf("buildingProgressDisplay"), "8 / 8");
    EXPECT_THAT(EventNames("analytics"), testing::Contains("CompleteMap_0"));
    EXPECT_FALSE(game->IsShown("MapUnlockAnnouncement"));
}

TEST_F(CityTest, WhateverIsLeftTakesTwoSecondsButNeverLessThanAGemAFrame) {
    // Plot 0 lacks 30 of its 100 gems. Spread over two seconds that would be less than a gem a
    // frame, so it goes at one gem a frame and takes half a second. Plot 7 lacks 600 and takes the
    // full two seconds.
    Begin(5000, {{VillageKey, "[70, 0, 0, 0, 0, 0, 0, 300]"}});
    game->Wait(1.5f);
    for (auto [index, seconds] : {std::pair{0, 0.5f}, {7, 2.0f}}) {
        const Vec2 point = Camera::Main()->WorldToScreen(Plot(index).Position());
        Input::FeedTouch(0, TouchPhase::Began, point);
        // Timing starts once the plot is building, so the delay between the touch and the first
        // payment is not counted.
        game->AwaitThat([&] { return Plot(index).IsBuilding(); }, 0.2f);
        EXPECT_NEAR(game->AwaitThat([&] { return Plot(index).finished(); }), seconds, 0.04f);
        Input::FeedTouch(0, TouchPhase::Ended, point);
        game->Step();
    }
    EXPECT_EQ(Gems(), 5000 - 600) << "the first plot is the tutorial's, and free";
}

TEST_F(CityTest, GemsAndProgressAreSavedTogetherInMidHold) {
    Begin(500, taught);
    Input::FeedTouch(0, TouchPhase::Began, Vec2(Camera::Main()->WorldToScreen(Plot(0).Position())));
    game->Wait(0.7f);
    ASSERT_TRUE(Plot(0).IsBuilding());
    EXPECT_THAT(Prefs::GetString(VillageKey), testing::StartsWith(fmt::format("[\n  {},", 500 - Gems())));
}

TEST_F(CityTest, ABuildingFinishedBeforeTheTutorialStartsLeavesTheCameraFree) {
    // Five gems are lacking and the wallet is empty, yet the plot is finished before the tutorial
    // appears. The tutorial must then stay away, or it would hold the camera still.
    Begin(0, {{VillageKey, "[95]"}});
    HoldPlot(0, 0.3f);
    game->Wait(1.5f);
    EXPECT_FALSE(game->IsShown("CityBuilderTutorial"));
    EXPECT_GT(Pan({100, 0}), 3);
}

TEST_F(CityTest, DamagedEntriesCountAsUnpaid) {
    // A bad entry spoils itself alone: in the last list 20 survives beside a string, while -5
    // counts as 0.
    for (auto [stored, second] : {std::pair{"{oops", 0}, {"[7]", 0}, {R"(["x", 20, -5, null])", 20}}) {
        Begin(0, {{VillageKey, stored}});
        EXPECT_EQ(Plot(1).paid, second) << stored;
        EXPECT_EQ(Plot(2).paid, 0) << stored;
    }
}

TEST_F(CityTest, EveryPriceReadsAtEveryShapeEvenAtTheBack) {
    for (const glm::ivec2 shape : WindowShapes()) {
        options.size = shape;
        Begin(0, taught);
        game->Wait(1);
        for (int plot = 0; plot < 8; ++plot) {
            const Ref<Label> price = Plot(plot).priceDisplay;
            // Font size 20 in a frame 50 units high that covers 25 on the screen reads as 10.
            const RectTransform& frame = RectTransform::Of(price);
            // The screen's rectangles are measured in the units of its canvas.
            const float size = price->fontSize * frame.ScreenRect().Size().y / frame.Size().y;
            EXPECT_GE(size, Theme::MinTextSize * 0.999f) << "plot " << plot << " at " << shape.x << "x" << shape.y;
        }
    }
}

TEST_F(CityTest, EveryWalkerGetsAbout) {
    Begin(0, taught);
    for (auto walker : Scenes::FindAll<CityBuilderNPC>()) {
        const Vec3 start = walker->Position();
        // The wait is the whole check. Each walker is measured from where it stood when its turn
        // came, not from where the scene placed it.
        game->AwaitThat([&] { return glm::distance(walker->Position(), start) > 8; });
    }
}

}  // namespace
