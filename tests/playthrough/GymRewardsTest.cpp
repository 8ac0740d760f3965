/*
 * Checks what the gym gives besides plain training: drifting bubbles, timed buffs, gift and video
 * buttons, keys, and coins earned while away. Most tests write a save, launch to the hub, take a
 * reward and compare coins, gems or the pay of the next repetition with values noted before.
 * Several launch a second time to show that the reward was stored. AwaitBubble, NextPay and
 * TapSpeed let the game run on, so values to compare with must be read before they are called.
 */
#include "characters/BuffController.h"
#include "core/flow/GameManager.h"
#include "core/ui/UiController.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "meta/lobby/UiBubbleReward.h"
#include "support/HubTest.h"

#include <array>
#include <set>

using namespace Engine;

namespace {

class GymRewardsTest : public HubTest {
protected:
    /// The coins and the experience of the next repetition.
    std::pair<std::int64_t, int> NextPay() {
        // Both values are noted first and compared when the experience changes, so the
        // repetition's coins must arrive in the same step. Without a buff a repetition pays three
        // coins and one point of experience.
        const auto coins = Coins();
        const int exp = Hero()._exp;
        game->AwaitThat([&] { return Hero()._exp != exp; });
        return {Coins() - coins, Hero()._exp - exp};
    }
    /// What the last tap adds to the resting speed.
    float TapSpeed() {
        game->Tap("btnGym");
        game->Step();
        // Takes off the resting speed of 0.3 and counts the rest in taps. If speedGymClick were
        // 0.4, an animator speed of 0.9 would give 1.5.
        return (Hero().animator->GetFloat("SpeedGym") - 0.3f) / Hero().speedGymClick;
    }
    static const auto& Bubbles() { return GameManager::Instance()->uiController->uiBubbleRewards; }
    Ref<UiBubbleReward> AwaitBubble() {
        Ref<UiBubbleReward> bubble;
        game->AwaitThat([&] {
            // If several bubbles are showing, the last in the list is taken.
            for (auto each : Bubbles())
                if (each->IsShow()) bubble = each;
            return bool(bubble);
        });
        return bubble;
    }
};

TEST_F(GymRewardsTest, EveryBubbleComesOnceAndGivesWhatItShows) {
    WriteSettings(R"({"remoteConfig": {"config_capping_time_inter_ads_start": 1000}})");
    WriteVeteran(1);
    LaunchToHub();
    StartTraining("GymDumbbell");
    std::set<TypeBuff> taken;
    for (std::size_t offer = 0; offer < Bubbles().size(); ++offer) {
        const Ref<UiBubbleReward> bubble = AwaitBubble();
        // Once it is well in, where it lies on no button.
        game->Wait(2);
        game->AwaitThat([&] { return game->CanTap(bubble->Owner().name + "/objItem"); });
        const auto coins = Coins();
        Watch(bubble->Owner().name + "/objItem");
        // The loop runs as often as there are bubbles, and insert refuses a kind seen before, so
        // by the end each bubble has come exactly once.
        EXPECT_TRUE(taken.insert(bubble->TypeBuff).second);
        EXPECT_FALSE(bubble->IsShow());
        switch (bubble->TypeBuff) {
        case TypeBuff::x2_coin: EXPECT_EQ(NextPay().first, 6); break;
        case TypeBuff::x2_exp: EXPECT_EQ(NextPay().second, 2); break;
        case TypeBuff::x2_speed: EXPECT_NEAR(TapSpeed(), 1.5f, 0.2f); break;
        case TypeBuff::auto_tap: EXPECT_GT(Hero().animator->GetFloat("SpeedGym"), 1); break;
        case TypeBuff::ruby: break;
        default: NextPay(); EXPECT_GE(Coins(), coins + 30);
        }
    }
    const auto coins = Coins();
    LaunchToHub();
    EXPECT_EQ(Coins(), coins);
    EXPECT_GE(Gems(), 1000);
}

TEST_F(GymRewardsTest, AButtonUnderADriftingBubbleTakesTheTapMeantForIt) {
    WriteVeteran(4, {{"DataComeback", "null"}});
    LaunchToHub();
    StartTraining("GymDumbbell");
    const Ref<UiBubbleReward> bubble = AwaitBubble();
    // It drifts on over the square's buttons; put it where it lies on one, as it will now and then.
    LeaveMachine();
    for (const char* button : {"btnSelectMap", "btnShop"}) {
        // Asserted for each button, as a bubble that had already gone would leave the button free
        // and prove nothing.
        ASSERT_TRUE(bubble->IsShow());
        bubble->objItem->SetPosition(game->Find(button)->Position());
        EXPECT_TRUE(game->CanTap(button)) << button;
    }
    game->Tap("btnShop");
    EXPECT_TRUE(game->IsShown("ShopCharacter"));
}

TEST_F(GymRewardsTest, NoNameOverAHeadShowsUnderADriftingBubble) {
    WriteVeteran(1);
    // How often a bubble met the words of a name over someone's head, and where the name still showed.
    int met = 0;
    std::vector<std::string> shown;
    // Runs after each step of the game and is set before the launch, so names are watched from the
    // start. Both results are collected here and judged at the end of the test.
    options.afterStep = [&] {
        for (Ref<UiBubbleReward> bubble : Scenes::FindAll<UiBubbleReward>()) {
            if (!bubble->IsShow()) continue;
            const Rect drawn = Drawn(*bubble->objItem);
            for (Ref<Label> name : Scenes::FindAll<Label>()) {
                const Ref<Canvas> tag = name->Owner().GetInParents<Canvas>();
                // Leaves out labels on the screen's own canvases, those whose canvas does not keep
                // clear, and those that are hidden or empty.
                if (!tag || !tag->IsInWorld() || !tag->keepsClear || !name->IsLive() || name->text.empty()) continue;
                if (name->Frame().ScreenRect(name->TextRect()).Intersection(drawn).IsEmpty()) continue;
                // Counted even when the name has faded out. Without such a meeting, the empty list
                // expected at the end would prove nothing.
                ++met;
                const CanvasGroup* look = tag->Owner().Peek<CanvasGroup>();
                // A canvas without a CanvasGroup cannot fade and counts as fully visible.
                const float alpha = look ? look->alpha : 1;
                if (alpha > 0)
                    shown.push_back(fmt::format("'{}' at {:.2f} under {} at {:.2f} s", name->PlainText(), alpha,
                                                bubble->Owner().name, game->GetState().time));
            }
        }
    };
    LaunchToHub();
    StartTraining("GymDumbbell");
    const Ref<UiBubbleReward> bubble = AwaitBubble();
    // He runs from machine to machine while it drifts.
    LeaveMachine();
    for (int run = 0; bubble->IsShow(); ++run) {
        StartTraining(std::array{"GymTreadmill", "GymBarbell", "GymDumbbell"}[run % 3]);
        LeaveMachine();
    }
    // Where it drifts depends on the window's shape; in the usual one, it passes over his name on the way.
    if (options.size == Drive::Options().size) {
        EXPECT_GT(met, 0) << "a bubble passed over nobody's name";
    }
    EXPECT_THAT(shown, testing::IsEmpty());
}

TEST_F(GymRewardsTest, ABuffTakenAgainRunsItsFullLengthAndNoLonger) {
    WriteVeteran(1);
    LaunchToHub();
    const BuffController& buffs = *Hero().BuffController;
    // Adds up the four flags, so 4 means that all the buffs run.
    auto running = [&] { return buffs.IsX2COIN + buffs.IsX2SPEED + buffs.IsX2Exp + buffs.IsAutoTap; };
    // The buffs are taken at 0 and again at 10 seconds. They still run 29.8 seconds after the
    // second taking and are gone at 30.2, so taking one again restarts its 30 seconds instead of
    // adding to them.
    for (float seconds : {10.0f, 29.8f}) {
        for (int i = 0; i < 4; ++i) Bubbles()[i]->SetReward();
        game->Wait(seconds);
    }
    EXPECT_EQ(running(), 4);
    game->Wait(0.4f);
    EXPECT_EQ(running(), 0);
    EXPECT_FALSE(game->IsShown("uiCooldowns0"));
}

TEST_F(GymRewardsTest, TheGiftAndTheVideoButtonsPayForGood) {
    WriteVeteran(1);
    LaunchToHub();
    Watch("btnGift");
    const auto gift = Coins();
    EXPECT_THAT(gift, testing::AllOf(testing::Ge(200), testing::Le(999)));
    EXPECT_FALSE(game->IsShown("btnGift"));

    StartTraining("GymDumbbell");
    for (const char* offer : {"btnAddCoin", "btnAddGem", "btnAddExp", "btnAutoClick"}) Watch(offer);
    EXPECT_FALSE(game->IsShown("btnAutoClick"));
    game->Await("btnAutoClick", 31);
    EXPECT_EQ(game->TextOf("txtGem"), "1.00K");

    LaunchToHub();
    EXPECT_EQ(Gems(), 1000);
    // The videos gave 1000 coins and 250 points of experience. The other points come from
    // repetitions at three coins each: with 270 points in all, 20 were lifted and paid 60 coins.
    EXPECT_EQ(Coins(), gift + 1000 + 3 * std::int64_t(Hero()._exp - 250));
}

TEST_F(GymRewardsTest, AKeySlidesItsRowIntoViewAndAway) {
    WriteSave({{"KEY", std::int64_t(4)}});
    LaunchToHub();
    auto isInView = [&] { return game->PointOf("objKey").y > 0; };
    EXPECT_FALSE(isInView());
    GameManager::Instance()->Profile.AddKey(1);
    game->Wait(1.5f);
    EXPECT_TRUE(isInView());
    game->Wait(1.6f);
    EXPECT_FALSE(isInView());
}

TEST_F(GymRewardsTest, TheGiftGivesUpWhenThereIsNoAd) {
    WriteSettings(R"({"ads": {"rewardedFill": false, "interstitialFill": false}})");
    WriteVeteran(1);
    LaunchToHub();
    game->Tap("btnGift");
    EXPECT_NEAR(game->Await("PopupDialogCanvas"), 2, 0.3f);
    EXPECT_FALSE(game->IsShown("WaitingCanvas"));
    EXPECT_THAT(EventNames("analytics"), testing::Contains("Monetize_no_reward_no_interstitial"));
    EXPECT_EQ(Coins(), 0);
}

TEST_F(GymRewardsTest, TimeAwayIsPutByUntilItIsWorthAPopup) {
    const struct {
        const char* left;
        int coinUp;
        const char* button;
        int paid;
        const char* putBy;
    } absences[] = {
        {"03/01/2026 10:30:00", 600, nullptr, 0, "1800"},   // Too little.
        {"03/01/2026 11:00:00", 6000, nullptr, 0, "6900"},  // Too short.
        {"03/02/2026 12:00:00", 600, nullptr, 0, "900"},    // The clock was set back.
        {"03/01/2026 10:00:00", 600, "btnClaim", 2100, "0"}, {"03/01/2026 10:00:00", 600, "btnClaimAds", 10500, "0"},
    };
    for (const auto& [left, coinUp, button, paid, putBy] : absences) {
        SCOPED_TRACE(left);
        Quit();
        WriteVeteran(
            1,
            {{"DataComeback", left}, {"CoinBonus", "900"}, {"GOLD", "0"}, {"DataInfo", Record(1, 0, 100000, coinUp)}});
        LaunchToHub();
        EXPECT_EQ(game->IsShown("UiComeback"), button != nullptr);
        if (button) game->Tap(std::string("UiComeback/") + button);
        game->AwaitGone("UiComeback");
        EXPECT_EQ(Coins(), paid);
        EXPECT_EQ(game->Get("CoinBonus"), PrefValue(putBy));
    }
    StartTraining("GymDumbbell");
    NextPay();
    LaunchToHub();
    // Goes on from the last absence: its 10500 coins plus the three of one repetition, with
    // nothing paid a second time for being away.
    EXPECT_EQ(Coins(), 10503);
}

}  // namespace
