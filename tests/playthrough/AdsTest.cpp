/*
 * Plays the game through its ad flows and compares the rewards paid with the screens and the
 * recorded events. A test writes the settings first, since the launch works from them, then asks
 * for a reward and lets time pass or taps. Reading the events takes them off the queue, so a
 * reading covers just what has happened since the one before; LaunchWith therefore ends by
 * discarding those of the launch.
 */
#include "engine/base/Run.h"
#include "engine/base/Time.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "services/ads/AdManager.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/TorvikRemoteConfig.h"
#include "support/Playthrough.h"

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Ads : Playthrough {
    void LaunchWith(const std::string& settings) {
        WriteSettings(settings);
        LaunchToHub();
        game->Events();
    }
    RewardAdStatus AskForReward() {
        return VarnelAdManager::ShowAdsReward({WholeRun(), [this] { ++rewards; }}, "ads_test");
    }

    int rewards = 0;
};

}  // namespace

TEST_F(Ads, AVideoFreezesTheGameAndPaysAtItsEnd) {
    LaunchWith("{}");
    EXPECT_EQ(AskForReward(), RewardAdStatus::ShowVideoReward);
    game->Wait(0.1f);
    float frozenAt = Time::Now();
    // The game's clock must not move at all while the ad is up, hence the exact comparison of
    // floats. After 0.1 + 2.7 = 2.8 seconds the video has still paid nothing.
    game->Wait(2.7f);
    EXPECT_EQ(Time::Now(), frozenAt);
    EXPECT_FALSE(game->CanTap("btnSetting"));
    EXPECT_EQ(rewards, 0);

    WatchAd();
    EXPECT_EQ(rewards, 1);
    std::vector<std::string> names;
    // Events of both services go into one list, which fixes their order across the two: the
    // payment is recorded before the ad hides, and the next ad loads after that.
    for (const auto& event : game->Events())
        if (event.service == "ads" || event.name == "watch_video" || event.name == "ads_test")
            names.push_back(event.name);
    EXPECT_THAT(names, ElementsAre("displayed", "revenue", "reward", "watch_video", "ads_test", "hidden", "loaded"));
    EXPECT_THAT(Files::ReadData("events.jsonl").value(),
                testing::HasSubstr(R"("name":"watch_video","params":{"location":"ads_test"})"));
}

TEST_F(Ads, AVideoClosedEarlyPaysNothing) {
    LaunchWith("{}");
    AskForReward();
    game->Wait(1);
    game->Tap("AdPlaceholder/btnClose");
    game->Wait(4);
    EXPECT_EQ(rewards, 0);
    EXPECT_THAT(EventNames("analytics"), testing::Each(testing::StartsWith("ad_impression")));
    EXPECT_TRUE(game->CanTap("btnSetting"));
}

TEST_F(Ads, AnInterstitialStandsInForAMissingVideo) {
    LaunchWith(R"({"ads": {"rewardedFill": false}})");
    EXPECT_EQ(AskForReward(), RewardAdStatus::ShowInterstitialReward);
    WatchAd();
    EXPECT_EQ(rewards, 1);
    EXPECT_THAT(EventNames("analytics"), testing::AllOf(testing::Contains("Monetize_no_reward"),
                                                        testing::Not(testing::Contains("watch_video"))));

    // One that fails to show must not leave its reward to the next.
    Settings::Overlay(R"({"ads": {"displayFails": true}})");
    AskForReward();
    game->Wait(1);
    Settings::Overlay(R"({"ads": {"displayFails": false}})");
    AdManager::Instance()->ShowAd("inter_test", AdEnums::ShowType::INTERSTITIAL);
    WatchAd();
    // Still the 1 from the first interstitial: the plain one just watched did not inherit the
    // failed one's callback.
    EXPECT_EQ(rewards, 1);
}

TEST_F(Ads, WithAdsRemovedOnlyTheFallbackShowsAndItPays) {
    WriteSave({{"NoAds", 1}, {"TimeFirstGame", 121}});
    LaunchWith(R"({"ads": {"rewardedFill": false, "appOpenFill": true}})");
    VarnelAdManager::ShowInterstitial("inter_test");
    game->Wait(0.5f);
    EXPECT_FALSE(game->IsShown("Banner") || game->IsShown("AdPlaceholder"));

    // The first request finds nothing ready; half a second later the same request gets an
    // interstitial. With ads removed a caller has to expect that first refusal.
    EXPECT_EQ(AskForReward(), RewardAdStatus::NoVideoNoInterstitialReward);
    game->Wait(0.5f);
    EXPECT_EQ(AskForReward(), RewardAdStatus::ShowInterstitialReward);
    WatchAd();
    EXPECT_EQ(rewards, 1);
}

TEST_F(Ads, ADialogSaysWhyThereIsNone) {
    struct Case {
        const char* settings;
        std::string panel;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {R"({"network": {"reachable": false}})",
         "NoInternet",
         {"Monetize_reward_no_internet", "Monetize_interstitial_no_internet"}},
        {R"({"ads": {"rewardedFill": false, "interstitialFill": false}})",
         "NoAd",
         {"Monetize_no_reward", "Monetize_no_interstitial", "Monetize_no_reward_no_interstitial"}},
    };
    for (const Case& expected : cases) {
        LaunchWith(expected.settings);
        AskForReward();
        game->Wait(0.5f);
        EXPECT_TRUE(game->IsShown("PopupDialogCanvas/" + expected.panel));
        EXPECT_EQ(EventNames("analytics"), expected.events);
        game->Tap("PopupDialogCanvas/btnClose");
        EXPECT_TRUE(game->CanTap("btnSetting"));
    }
    EXPECT_EQ(rewards, 0);
}

TEST_F(Ads, FailedLoadsBackOffToAMinute) {
    WriteSettings(R"({"ads": {"rewardedFill": false}, "remoteConfig": {"config_capping_time_inter_ads_start": 500}})");
    Launch();
    // Returns how long the next failed load of a rewarded ad took to come. The name is tested
    // first because std::get throws if the parameter holds another type than a string. The limit
    // of 70 leaves room for the longest gap, 64.
    auto nextFailure = [this] {
        return game->AwaitThat(
            [this] {
                return std::ranges::any_of(game->Events(), [](const auto& event) {
                    return event.name == "load_failed" && std::get<std::string>(event.params[0].second) == "rewarded";
                });
            },
            70);
    };
    // Lines the measuring up with a failure, so that the gaps that follow are whole ones.
    nextFailure();
    // The gap doubles from 2 to 64 and then stays there; without the cap the last would be 128.
    for (float seconds : {2, 4, 8, 16, 32, 64, 64}) EXPECT_NEAR(nextFailure(), seconds, 0.1f);
}

TEST_F(Ads, TheAppOpenAdGreetsAReturnButNotOneFromAnotherAd) {
    LaunchWith(R"({"ads": {"appOpenFill": true}})");
    // Counts the displays since the last reading. On the second return that is the rewarded ad's
    // own; an app open ad on top of it would make 2.
    auto comeBack = [this] {
        game->Pause();
        game->Resume();
        WatchAd();
        return std::ranges::count_if(EventNames("ads"), [](const auto& name) { return name.starts_with("display"); });
    };
    EXPECT_EQ(comeBack(), 1);
    AskForReward();
    EXPECT_EQ(comeBack(), 1);
    EXPECT_EQ(rewards, 1);
}

TEST_F(Ads, RemoteValuesStayActiveOfflineAndTheEventFileStaysSmall) {
    LaunchWith(R"({"remoteConfig": {"number": 7, "flag": false, "word": "many"}})");
    // This launch is offline and names no remote values, so those read below were kept from the
    // first. The defaults differ from the stored values, and a word that is no number gives the
    // default.
    LaunchWith(R"({"network": {"reachable": false}, "analytics": {"maxFileBytes": 1000}})");
    EXPECT_EQ(TorvikRemoteConfig::GetIntConfig("number", 1), 7);
    EXPECT_EQ(TorvikRemoteConfig::GetIntConfig("word", 1), 1);
    EXPECT_FALSE(TorvikRemoteConfig::GetBoolConfig("flag", true));

    for (int level = 0; level < 100; ++level) Analytics::LogEndGameWin(level);
    EXPECT_LT(Files::ReadData("events.jsonl").value().size(), 1200u);
}
