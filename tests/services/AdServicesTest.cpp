/*
 * Checks when ads, offers, banners and reminders come and what they pay, by launching the game
 * with chosen settings, saves and clock times. Saves last from one launch to the next within a
 * test, and several tests count on it. What the services did is read from their journal, either
 * afterwards through Events() or as it happens through Follow. That something stays away is shown
 * by an Await that must fail.
 */
#include "characters/Surroundings.h"
#include "core/flow/GameManager.h"
#include "core/ui/UiController.h"
#include "engine/base/Run.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Button.h"
#include "services/ads/AdManager.h"
#include "services/ads/MaxMediationPriceFloor.h"
#include "services/ports/ExtraAds.h"
#include "support/HubTest.h"

#include <numeric>

using namespace Engine;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

namespace {

// Gives the value as text whatever type it holds, so that tests can compare numbers and words
// alike.
std::string Param(const Platform::ServiceEvent& event, const std::string& name) {
    for (const auto& [key, value] : event.params)
        if (key == name) return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
    return "";
}

struct AdServices : HubTest {
    /// The units of one kind that something happened to, by their last two digits, and the seconds between.
    struct Trail {
        std::vector<std::string> units;
        std::vector<float> gaps;
    };

    // Has to be called after the launch whose events are wanted, and hears nothing from before the
    // call. The listener and the test share the trail, so it stays alive for whichever needs it
    // longer.
    std::shared_ptr<Trail> Follow(std::string name, std::string kind) {
        const auto trail = std::make_shared<Trail>();
        PerRun<Platform::ServiceJournal>().recorded.Add(WholeRun(), [=, last = Time::Now()](const auto& event) {
            if (event.name != name || Param(event, "kind") != kind) return;
            // Unit ids have 16 characters, so "00000000000000b4" becomes "b4". An id shorter than
            // 14 would make substr throw.
            trail->units.push_back(Param(event, "unit").substr(14));
            // last stays at the time of the Follow call, and the sum of the earlier gaps leads
            // from there to the previous event. Followed from 10 s, events at 10, 11 and 13 s give
            // 0, 1 and 2.
            trail->gaps.push_back(Time::Now() - last - std::accumulate(trail->gaps.begin(), trail->gaps.end(), 0.0f));
        });
        return trail;
    }
    void WatchVideo() {
        VarnelAdManager::ShowAdsReward({WholeRun(), [this] { ++rewards; }}, "ads_test");
        WatchAd();
    }

    // Raised only by the reward callback, so it tells a paid video from one that was merely shown.
    int rewards = 0;
};

}  // namespace

TEST_F(AdServices, TheOfferComesAfterTheGraceThenEveryMinuteAndPaysCoinsThatLast) {
    LaunchToHub();
    game->Await("InterIngame/panel", 200);
    EXPECT_NEAR(game->GetState().time, 180, 1);
    EXPECT_EQ(game->TextOf("InterIngame/text"), "+15");
    EXPECT_FALSE(game->IsShown("Joystick"));
    EXPECT_NEAR(game->Await("AdPlaceholder"), 2.5f, 0.1f);
    WatchAd();
    EXPECT_TRUE(game->CanTap("Joystick"));
    EXPECT_NEAR(game->Await("InterIngame/panel", 200), 60, 1);

    LaunchToHub();
    // Two offers of 15 each. The second counts although the launch cut it off before its ad.
    EXPECT_EQ(Coins(), 30);
    game->Await("InterIngame/panel", 200);
    // The grace of 180 s is not given again: after a restart the first offer comes at 60 s.
    EXPECT_NEAR(game->GetState().time, 60, 1);
}

TEST_F(AdServices, TheOfferIsRefusedDuringALoadAndLeavesNoJoystickAtAMachine) {
    WriteVeteran(1, {{"TimeNoAds", 999.0}});
    LaunchToHub();
    StartTraining("GymDumbbell");
    const bool hadJoystick = game->IsShown("Joystick");
    game->Await("InterIngame/panel", 70);
    game->AwaitGone("InterIngame/panel");
    game->Wait(4);
    // An offer hides the joystick while it stands, and must put back the state it found instead of
    // always showing it.
    EXPECT_EQ(game->IsShown("Joystick"), hadJoystick);

    GameManager::Instance()->IsLevelLoading = true;
    // Offers are a minute apart, so 70 s without one means that it was refused and not just that
    // it was not yet due.
    EXPECT_THROW(game->Await("InterIngame/panel", 70), Drive::Failure);
}

TEST_F(AdServices, TheOfferIsRefusedInTheCityBuilder) {
    WriteVeteran(1, {{"TimeNoAds", 999.0}});
    LaunchToHub();
    game->Tap("btnBuilding");
    game->Await("BuildingUIControl");
    const std::int64_t coins = Manager().Profile.GetGold();
    EXPECT_THROW(game->Await("InterIngame/panel", 70), Drive::Failure);
    EXPECT_EQ(Manager().Profile.GetGold(), coins);
}

TEST_F(AdServices, TheWaterfallMakesThreePassesEverMoreSlowly) {
    WriteSettings(R"({"ads": {"adapter": "waterfall", "interstitialFill": false, "rewardedFill": false}})");
    Launch();
    const auto interstitials = Follow("load_failed", "interstitial");
    const auto videos = Follow("load_failed", "rewarded");
    game->Wait(100);
    EXPECT_THAT(interstitials->units,
                ElementsAre("a4", "a3", "a2", "a1", "a4", "a3", "a2", "a1", "a4", "a3", "a2", "a1"));
    // The pause after a failure is 1 s in the first pass, 2 s in the second and 4 s in the third.
    // Each pass therefore opens with the pause of the one before. The gaps add up to 24 s, so the
    // wait of 100 s also shows that no fourth pass follows.
    EXPECT_THAT(interstitials->gaps, Pointwise(FloatNear(0.2f), {0, 1, 1, 1, 1, 2, 2, 2, 2, 4, 4, 4}));
    EXPECT_EQ(videos->units.size(), 12);
    EXPECT_NEAR(videos->gaps.back(), 0.5f, 0.1f);
}

TEST_F(AdServices, TheWaterfallShowsTheUnitThatFilledAndThenStartsAgainFromTheTop) {
    WriteSettings(R"({"ads": {"adapter": "waterfall", "emptyUnits": ["00000000000000b4", "00000000000000b3"]}})");
    LaunchToHub();
    const auto shown = Follow("displayed", "rewarded");
    // Attached once the hub is reached, so the two failures expected below belong to the load that
    // follows the shown video.
    const auto failed = Follow("load_failed", "rewarded");
    WatchVideo();
    game->Wait(5);
    EXPECT_EQ(rewards, 1);
    EXPECT_THAT(shown->units, ElementsAre("b2"));
    EXPECT_THAT(failed->units, ElementsAre("b4", "b3"));
}

TEST_F(AdServices, TheWaterfallsFallbackPaysOnlyWhenItWasShown) {
    WriteSave({{"NoAds", 1}});
    WriteSettings(R"({"ads": {"adapter": "waterfall", "rewardedFill": false, "displayFails": true}})");
    LaunchToHub();
    for (int attempt = 0; attempt < 2; ++attempt) {
        AdManager::Instance()->ShowAdsReward({WholeRun(), [this] { ++rewards; }}, "ads_test");
        game->Wait(0.2f);
    }
    Settings::Overlay(R"({"ads": {"displayFails": false}})");
    // A plain interstitial that does get shown must not pay for the two failed attempts before it.
    // The overlay changes the running game, so a reward still pending would not have been lost in
    // a restart.
    AdManager::Instance()->ShowAd("plain", AdEnums::ShowType::INTERSTITIAL);
    WatchAd();
    EXPECT_EQ(rewards, 0);
    WatchVideo();
    // Rewarded units still do not fill, so this one reward is paid through the fallback.
    EXPECT_EQ(rewards, 1);
}

TEST(MediumRectangle, IsPlacedByTheScreensDensity) {
    // Across, 1080 pixels at a density of 2.75 are 392.73 units; less a width of 300 and halved,
    // that gives 46.36.
    EXPECT_LT(glm::distance(MaxMediationPriceFloor::MRecPosition({{}, {1080, 2400}}, 2.75f), {46.36f, 530.61f}), 0.02f);
    EXPECT_LT(glm::distance(MaxMediationPriceFloor::MRecPosition({{}, {720, 1280}}, 1), {210, 1114.29f}), 0.02f);
}

TEST_F(AdServices, OneBannerShowsAtATimeAndCoversNoControl) {
    WriteVeteran(5);
    const std::pair<const char*, bool> cases[] = {
        {"{}", true}, {R"({"ads": {"collapses": false}})", false}, {R"({"ads": {"collapsibleFill": false}})", false}};
    for (const auto& [settings, collapsible] : cases) {
        WriteSettings(settings);
        LaunchToHub();
        StartTraining("GymDumbbell");
        // Asks again and again, since repeated requests must neither add a second banner nor swap
        // one kind for the other.
        for (int request = 0; request < 9; ++request) {
            VarnelAdManager::ShowBannerCollab();
            game->Step();
            ASSERT_EQ(game->IsShown("CollapsibleBanner"), collapsible) << settings;
            ASSERT_EQ(game->IsShown("Banner"), !collapsible) << settings;
        }
        const Rect strip = RectTransform::Of(game->Find(collapsible ? "CollapsibleBanner" : "Banner")).ScreenRect();
        for (Ref<Button> button : Scenes::FindAll<Button>()) {
            const Rect area = button->Frame().ScreenRect();
            // Buttons as wide as the screen are let off, as they would meet the strip wherever it
            // lay; the others must keep clear of it.
            EXPECT_TRUE(area.Size().x >= Screen::Size().x || area.Intersection(strip).IsEmpty())
                << button->Owner().Path();
        }
    }
}

TEST_F(AdServices, RevenueThresholdsCountAcrossRestarts) {
    std::vector<std::string> summaries;
    for (int run = 0; run < 5; ++run) {
        LaunchToHub();
        WatchVideo();
        WatchVideo();
        for (const auto& event : game->Events())
            if (event.name.starts_with("ad_impression_threshold_"))
                summaries.push_back(event.name.substr(24) + ":" + Param(event, "value"));
    }
    // Ten videos at 0.015625 each, two a run. The third and fourth bring "3", the fifth and sixth
    // "5" and "3", the seventh and eighth nothing, the last two "3", "5" and "10". The price is a
    // power of two, so the sums are exact and can be compared as text.
    EXPECT_THAT(summaries,
                ElementsAre("3:0.046875", "5:0.078125", "3:0.046875", "3:0.046875", "5:0.078125", "10:0.15625"));
}

TEST_F(AdServices, AnAudioAdPlaysOnEnteringTheHubOnceItsCappingTimeHasPassed) {
    WriteVeteran(1, {{"NoAds", 1}});
    LaunchToHub();
    // The first entry, some 55 s after the launch, is too early and the second is late enough. The
    // third comes only about 56 s after the ad of the second, so it is too early again.
    for (bool plays : {false, true, false}) {
        game->Wait(55);
        GameManager::Instance()->ApplyChangeMap();
        game->Wait(1);
        EXPECT_EQ(game->IsShown("AudioAd"), plays);
    }
}

TEST_F(AdServices, APressOnAButtonDoesNotReachAnAdInTheWorld) {
    struct Billboards : IInGameAds {
        void Initialize(ObjectRef) override {}
        void SetReadsInputItself(bool) override {}
        void HandleInteractions() override { presses += Input::WasPressed(); }
        bool IsPlacement(ObjectRef hit) const override { return hit->name == "Joystick"; }
        int presses = 0;
    };
    LaunchToHub();
    const auto billboards = std::make_shared<Billboards>();
    Provide<IInGameAds>(billboards);
    game->Tap("Joystick");
    game->Tap("btnSetting");
    // Two taps but one press: the joystick passes for a placement here, while the settings button
    // keeps its tap to itself.
    EXPECT_EQ(billboards->presses, 1);
}

TEST_F(AdServices, TheCountdownPanelEndsInOneInterstitial) {
    LaunchToHub();
    GameManager::Instance()->isFirstTimeGame = false;
    GameManager::Instance()->uiController->UiShowAds->SetActive(true);
    game->Wait(1);
    EXPECT_EQ(game->TextOf("txtShowAds"), "ADS IN 2 SEC");
    // One second has gone by and the text promises two more, so the whole countdown lasts three.
    EXPECT_NEAR(game->Await("AdPlaceholder"), 2, 0.1f);
    EXPECT_FALSE(game->IsShown("UiShowAds"));
}

TEST_F(AdServices, NeverMoreThanOneReminderStands) {
    // Each launch wants a reminder one day ahead. Six hours later the first is still pending and
    // is moved; days later it has passed and is cancelled; an hour after that none is left, so a
    // new one is sent.
    const std::pair<const char*, const char*> launches[] = {{"2026-03-01 12:00:00", "send 0 2026-03-02 12:00:00"},
                                                            {"2026-03-01 18:00:00", "update 0 2026-03-02 18:00:00"},
                                                            {"2026-03-05 09:00:00", "cancel 0 "},
                                                            {"2026-03-05 10:00:00", "send 0 2026-03-06 10:00:00"}};
    for (const auto& [now, expected] : launches) {
        options.now = now;
        LaunchToHub();
        std::vector<std::string> done;
        for (const auto& event : game->Events())
            if (event.service == "notifications")
                done.push_back(event.name + " " + Param(event, "id") + " " + Param(event, "fireTime"));
        EXPECT_THAT(done, ElementsAre("channel channel_lucky ", "channel channel_open_app ", expected));
    }
}
