/*
 * Plays the gym tutorial from a fresh save as six numbered lessons, checking in each which hints,
 * buttons and zones are open. Both tests run the lessons in ascending order through one switch,
 * and each lesson leaves the game where the next one begins. The first test can also relaunch the
 * game before a chosen lesson, and the second relaunches after the last to see what the finished
 * tutorial has opened.
 */
#include "support/HubTest.h"

namespace {

class GymTutorialTest : public HubTest, public testing::WithParamInterface<int> {
protected:
    /// The lessons in order. Each starts at the dumbbells, but the first and the last.
    void Play(int lesson) {
        switch (lesson) {
        case 0:
            EXPECT_TRUE(game->IsShown("objTutMove"));
            ExpectHandClearOfWords("objTutMove/Hand", "Joystick");
            game->Drag({300, 500}, {300, 440}, 0.2f);
            EXPECT_FALSE(game->IsShown("objTutMove"));
            EXPECT_TRUE(game->IsShown("objTutMoveToGym") && game->IsShown("mMapGuide"));
            // The barbell is tried before the dumbbells, because StartTraining below ends this
            // hint and its guide.
            game->Walk("GymBarbell");
            EXPECT_FALSE(Hero().isOpenZone) << "only the dumbbells are open at first";
            StartTraining("GymDumbbell");
            EXPECT_FALSE(game->IsShown("objTutMoveToGym") || game->IsShown("mMapGuide"));
            break;
        case 1:
            EXPECT_TRUE(game->IsShown("objTutTapToGrow"));
            EXPECT_FALSE(game->IsShown("btnBack") || game->IsShown("objUpgrade"));
            ExpectHandClearOfWords("objTutTapToGrow/Hand", "btnGym");
            game->Tap("btnGym", 10, 0.2f);
            break;
        case 2:
            game->Await("objTutUpgrade", 3);
            game->Wait(0.5f);
            ExpectHandClearOfWords("objTutUpgrade/Hand", "objUpgrade");
            game->Tap("btnUpgrade");
            EXPECT_EQ(game->TextOf("txtLevelUpgrade"), "LEVEL 2");
            break;
        case 3:
            EXPECT_TRUE(game->IsShown("objTutAutoClick"));
            EXPECT_FALSE(game->IsShown("objAdsAutoClick") || game->IsShown("btnBack"));
            ExpectHandClearOfWords("objTutAutoClick/Hand", "objRight");
            game->Tap("btnAutoClick");
            EXPECT_TRUE(game->IsShown("uiCooldowns3")) << "the first one needs no video";
            game->Await("objTutBack", 6);
            ExpectHandClearOfWords("objTutBack/Hand", {"btnBack", "objUpgrade"});
            break;
        case 4:
            // Needs the player still at a machine, which lesson 3 or the relaunch before this
            // lesson provides.
            LeaveMachine();
            EXPECT_TRUE(game->IsShown("mBattle"));
            EXPECT_FALSE(game->IsShown("objUiLeft"));
            game->Walk("GymBarbell");
            EXPECT_FALSE(Hero().isOpenZone) << "the slap host's is the only open zone";
            break;
        default:
            game->Walk("NpcSlap");
            game->Tap("btnGetBadge");
            game->AwaitGone("mBattle", 1);
        }
    }
};

TEST_P(GymTutorialTest, LeadsFromAFreshSaveToTheSlapHostAcrossARestart) {
    constexpr int Lessons = 6;
    LaunchToHub();
    EXPECT_EQ(game->TextOf("txtLv") + " " + game->TextOf("txtHeart") + " " + game->TextOf("txtDame"), "1 224 17");
    for (int lesson = 0; lesson < Lessons; ++lesson) {
        SCOPED_TRACE(lesson);
        // A parameter of -1 matches no lesson and gives a run without a restart; 0 is not among
        // the values, since the game has just been launched then.
        if (lesson == GetParam()) {
            LaunchToHub();
            // A relaunch leaves the player in the hub, off the machine, so lessons 1 to 4 need him
            // put back; lesson 5 begins with a walk.
            if (lesson < Lessons - 1) StartTraining("GymDumbbell");
        }
        Play(lesson);
    }
}

TEST_F(GymTutorialTest, OpensTheWayToTheSideScenes) {
    LaunchToHub();
    for (int lesson = 0; lesson < 6; ++lesson) Play(lesson);
    LaunchToHub();
    game->Wait(1);
    for (const char* button : {"btnStudio", "btnStory", "btnBuilding"}) EXPECT_TRUE(game->CanTap(button)) << button;
    game->Walk("NpcGirl");
    game->Await("ShowPopupGirl", 1);
}

INSTANTIATE_TEST_SUITE_P(RestartBeforeLesson, GymTutorialTest, testing::Values(-1, 1, 2, 3, 4, 5));

}  // namespace
