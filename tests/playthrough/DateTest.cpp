/*
 * Plays visits to the girl's house from the hub and back: a paid choice, a goodbye, waiting too
 * long, declining at the door, and leaving through the settings. The gems or coins noted before a
 * visit are compared with those after it, and ExpectHomeAfter checks both the time of the return
 * and that the hub can be used again.
 */
#include "core/flow/SceneIndex.h"
#include "engine/ui/Graphic.h"
#include "modes/house/AiGirlInHouse.h"
#include "support/HubTest.h"

using namespace Engine;

namespace {

class DateTest : public HubTest {
protected:
    // AwaitScene returns the seconds it waited, so the time runs from this call and not from the
    // tap that ended the visit.
    void ExpectHomeAfter(float seconds) {
        EXPECT_NEAR(game->AwaitScene(SceneIndex::MainHub), seconds, 0.4f);
        game->Wait(0.5f);
        EXPECT_FALSE(game->IsShown("UiChatGirl"));
        EXPECT_TRUE(game->CanTap("btnStudio"));
    }
};

TEST_F(DateTest, EachChoicePaysItsGemsAndEndsInTheHub) {
    WriteVeteran(2);
    LaunchToHub();
    for (auto [button, seconds] : {std::pair{"btnKiss", 7.0f}, {"btnHug", 7.0f}, {"btnPiano", 16.0f}}) {
        SCOPED_TRACE(button);
        EnterHouse();
        EXPECT_TRUE(game->IsShown("aiGirls1"));
        const int promised = std::stoi(game->TextOf("txtHug")), before = Gems();
        Watch(button);
        EXPECT_EQ(Gems(), before + promised);
        ExpectHomeAfter(seconds);
    }
}

TEST_F(DateTest, GoodbyeAndWaitingTooLongPayNothing) {
    WriteVeteran(1);
    LaunchToHub();
    const int before = Gems();
    EnterHouse();
    EXPECT_TRUE(game->IsShown("aiGirls0"));
    game->Wait(22.4f);
    // Left alone, she ends the visit after about 24.4 seconds, as the second visit below shows. At
    // 22.4 she is still there and already shows her first emoji.
    const auto girl = game->Find("Opponent0")->Get<AiGirlInHouse>();
    EXPECT_EQ(girl->_icon->sprite, girl->emoijs.front());
    game->Tap("btnBye");
    ExpectHomeAfter(5);

    EnterHouse();
    ExpectHomeAfter(24.4f);
    EXPECT_EQ(Gems(), before);
}

TEST_F(DateTest, DecliningFreesThePlayerAndNoRecordIsLevelZero) {
    WriteVeteran(1, {{"DataInfo", "broken"}});
    LaunchToHub();
    game->Walk("NpcGirl");
    game->Await("ShowPopupGirl");
    game->Wait(0.5f);
    game->Tap("btnNoThanks");
    game->Walk("posOutGymHand");
    EnterHouse();
    EXPECT_EQ(Hero()._level, 0);
    EXPECT_FALSE(game->IsShown("Loading"));
}

TEST_F(DateTest, PausingInTheHouseOrTheStoryLeavesTheSaveAloneAndHomeLeaves) {
    WriteVeteran(9);
    LaunchToHub();
    game->Pause();
    game->Resume();
    // Taken after a pause in the hub, so that whatever such a pause stores is already in the
    // record that the later ones must leave unchanged.
    const auto record = game->Get("DataInfo");
    const auto coins = Coins();
    for (bool isHouse : {true, false}) {
        isHouse ? EnterHouse() : game->Tap("btnStory");
        game->AwaitScene(isHouse ? SceneIndex::House : SceneIndex::Storyline);
        game->Wait(1);
        game->Pause();
        game->Resume();
        EXPECT_EQ(game->Get("DataInfo"), record);
        game->Tap("btnSetting");
        game->Wait(0.5f);
        game->Tap("btnHome");
        ExpectHomeAfter(0);
        EXPECT_EQ(Coins(), coins);
    }
}

}  // namespace
