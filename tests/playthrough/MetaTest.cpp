/*
 * Exercises what surrounds the training and the fights: quests, shop, hats, the player's name,
 * wheel, roulette, chests, maps, growth list and leaderboard. A typical test writes a save,
 * launches the game into it, works the screens by the names of their controls, and compares
 * balances, labels and stored values. Several relaunch to see that a result was kept, and many end
 * by checking that the hub still responds once the screens are closed. The last test runs on the
 * balloon fixture, because the edited name must reach the race boards too.
 */
#include "characters/Surroundings.h"
#include "characters/model/PrefabsController.h"
#include "core/data/RewardData.h"
#include "core/effects/MMapGuide.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Settings.h"
#include "meta/reward/PopupShowRewards.h"
#include "meta/reward/Prizes.h"
#include "meta/shop/ShopCharacter.h"
#include "meta/wheel/UiLuckyGacha.h"
#include "support/BalloonTest.h"

#include <ranges>

using namespace Engine;

namespace {

struct MetaTest : FightTest {
    // Quit comes first because some tests arrive several times, and the save has to be written
    // while no game is running. The save is taken by value, as an entry is added to it here.
    void Arrive(int level, Values save = {}) {
        Quit();
        save.emplace("TimeNoAds", -1e6);
        WriteVeteran(level, save);
        LaunchToHub();
    }
    /// Taps, and lets whatever it opens settle.
    void Tap(const std::string& name) {
        game->Tap(name);
        game->Wait(0.6f);
    }
    // The drag must move the hero, which shows that a closed screen has let go of the input. This
    // hides FightTest's method of the same name, still reachable by its qualified name.
    void ExpectWorkingHub() {
        EXPECT_TRUE(game->CanTap("btnShop") && game->CanTap("btnSetting") && game->CanTap("Joystick"));
        const Vec3 before = Hero().Position();
        game->Drag({300, 500}, {340, 540}, 0.3f);
        EXPECT_NE(Hero().Position(), before);
    }
    void OpenQuests() {
        game->Walk("NpcQuest");
        game->Await("UiQuest", 2);
        game->Wait(0.6f);
    }
    void SwipeLeft(const std::string& pager) {
        Swipe(pager, {-0.45f, 0});
        game->Wait(1);
    }
    // Gives the index of the first active hat in objHats, which the tests use as the hat's id, or
    // -1 when none is active. The hero must have a body, since the hats are reached through
    // prefabsController.
    static int WornHat() {
        const auto& hats = Hero().prefabsController->objHats;
        const auto worn = std::ranges::find_if(hats, [](const auto& hat) { return hat.objHat->IsActiveSelf(); });
        return worn == hats.end() ? -1 : int(worn - hats.begin());
    }
    static bool Owns(TypeEquipment kind, int id) { return PlayerDataManager::GetUnlockSkin(kind, id); }
};

}  // namespace

TEST_F(MetaTest, PlayAdvancesTheQuestsAndATierPaysOnce) {
    Arrive(1, {{"DataInfo", Record(1, 0, 3)}});
    Watch("btnGift");
    StartTraining("GymDumbbell");
    game->Tap("btnGym", 20, 0.2f);
    Watch("btnAddGem");
    LeaveMachine();
    game->Wait(60);
    OpenQuests();
    for (QuestType kind : {QuestType::watch_video, QuestType::collect_gems, QuestType::collect_coin,
                           QuestType::level_up, QuestType::time_online})
        EXPECT_FALSE(game->TextOf(fmt::format("Quest{}/txtValue", int(kind))).starts_with("0 ")) << int(kind);

    const std::int64_t before = Coins();
    Tap("Quest4/btnClaim");
    EXPECT_EQ(Coins(), before + 200);
    EXPECT_FALSE(game->CanTap("Quest4/btnClaim"));
    EXPECT_THAT(std::get<std::string>(*game->Get("DataQuest")),
                testing::HasSubstr(R"("questType":4,"isCompleted":false,"indexSideQuest":1)"));
    Tap("UiQuest/btnClose");
    ExpectWorkingHub();

    LaunchToHub();
    // The comeback popup may or may not greet a relaunch, and while open it would stand in the way
    // of the walk to the quests.
    if (game->IsShown("UiComeback")) Tap("UiComeback/btnClaim");
    OpenQuests();
    EXPECT_EQ(game->TextOf("Quest4/txtName"), "Level up 3 times");
}

TEST_F(MetaTest, AQuestListThatDoesNotFitIsMatchedByKindAndClamped) {
    // The saved list has three entries out of order, with tiers of 99 and -5. Each must be found
    // by its questType and not its position, and its tier brought to the nearest that exists: the
    // last for the wins, the first for the levels.
    Arrive(
        3,
        {{"DataQuest",
          R"([{"questType":0},{"questType":6,"indexSideQuest":99,"pointSideQuest":100},{"questType":4,"indexSideQuest":-5}])"}});
    OpenQuests();
    EXPECT_EQ(game->TextOf("Quest4/txtName") + "; " + game->TextOf("Quest6/txtName"), "Level up once; Win 100 battles");
    Tap("Quest6/btnClaim");
    EXPECT_EQ(Gems(), 5000);
    EXPECT_TRUE(game->IsShown("Quest6/objDone") && !game->IsShown("Quest6/btnClaim"));
}

TEST_F(MetaTest, HatsAreBoughtWornAndTakenOffAndTooFewCoinsBuyNothing) {
    Arrive(3, {{"GOLD", "10499"}});
    Tap("btnShop");
    Tap("ContentHat/Item_4/btnBuy");
    EXPECT_EQ(Coins(), 10499);
    Tap("ContentHat/Item_1/btnBuy");
    Watch("ContentHat/Item_2/btnVideo");
    EXPECT_EQ(WornHat(), 2);
    Tap("ContentHat/Item_1/btnUse");

    Tap("btnTabGem");
    for (int attempt = 0; attempt < 2; ++attempt) Tap("ContentGem/Item_0/btnBuy");
    EXPECT_EQ(std::pair(Coins(), Gems()), std::pair(std::int64_t(499), 100));
    Tap("ShopCharacter/btnBack");
    ExpectWorkingHub();

    // The first relaunch finds hat 1 still worn and takes it off; the second finds none and goes
    // from a shop item to the roulette instead.
    for (int expected : {1, -1}) {
        LaunchToHub();
        EXPECT_EQ(WornHat(), expected);
        Tap("btnShop");
        Tap(expected == 1 ? "Item_1/btnRemove" : "Item_5/btnSpin");
    }
    Tap("UiLuckyGacha/btnBack");
    ExpectWorkingHub();
}

TEST_F(MetaTest, HatAndNameGoIntoAFightAndTheWinCountsForTheQuest) {
    WriteFighter(3, {{"GOLD", "500"}});
    LaunchToHub();
    for (const char* button :
         {"btnShop", "ContentHat/Item_0/btnBuy", "ShopCharacter/btnBack", "btnSetting", "inputName"})
        Tap(button);
    game->Type("<b>Max");
    Tap("UISetting/btnClose");
    const auto showsName = [&] {
        return std::ranges::any_of(game->Ui().labels, [](const auto& label) { return label.text == "<b>Max"; });
    };

    Challenge("NpcSlap");
    AwaitBell();
    EXPECT_EQ(WornHat(), 0);
    EXPECT_TRUE(showsName());
    BoxUntil([] { return Rival().isDie; });
    AwaitResult("UiGymWin");
    Tap("btnGotoGym");
    FightTest::ExpectWorkingHub();
    EXPECT_TRUE(showsName());
    OpenQuests();
    EXPECT_TRUE(game->CanTap("Quest6/btnClaim"));
}

TEST_F(MetaTest, APriceBeyondThirtyTwoBitsIsShownAndChargedWhole) {
    // Cut to 32 bits this price would be 5000000000 - 4294967296 = 705032704, which the player
    // could afford, so the refusal at one coin short shows that it is compared whole.
    constexpr std::int64_t Price = 5'000'000'000;
    Arrive(3, {{"GOLD", std::to_string(Price - 1)}});
    ShopCharacter& shop = *Screens().ShopCharacter;
    // The price is set in a copy, so the table loaded with the game keeps its own, and
    // ReloadLayout then rebuilds the hat tab from the copy.
    auto table = std::make_shared<DataShopSkin>(*shop.dataShopSkin);
    table->dataShop.at(TypeEquipment::Hat).at(0).coin = Price;
    shop.dataShopSkin = table;
    shop.ReloadLayout(TypeEquipment::Hat);
    Tap("btnShop");
    EXPECT_EQ(game->TextOf("ContentHat/Item_0/txtCoin"), "5B");
    for (std::int64_t more : {0, 1}) {
        Manager().Profile.AddGold(more);
        Tap("ContentHat/Item_0/btnBuy");
        EXPECT_EQ(std::pair(Coins(), Owns(TypeEquipment::Hat, 0)), std::pair(more ? 0 : Price - 1, bool(more)));
    }
}

TEST_F(MetaTest, AHatWonWhileThePlayerHasNoBodyIsWornByHisNextOne) {
    // As when the wheel, which pays when it stops, stops on a hat at such a moment.
    Arrive(3);
    // Both the body and the pointer to it are removed, so Unlock has nothing to put the hat on.
    // CreateModelLevel has to pick it up from what was stored, and WornHat can be asked only after
    // that.
    Hero().prefabsController->Owner().Destroy();
    Hero().prefabsController = nullptr;
    Prizes::Unlock(TypeEquipment::Hat, 3);
    Hero().CreateModelLevel();
    game->Wait(0.1f);
    EXPECT_TRUE(PlayerDataManager::GetUnlockSkin(TypeEquipment::Hat, 3));
    EXPECT_EQ(WornHat(), 3);
    EXPECT_THAT(game->GetState().faults, testing::IsEmpty());
}

TEST_F(MetaTest, EveryHatIsOnSomePage) {
    // With NoAds at 0 the shop has 3 pages, with 1 it has 2. One swipe fewer than that reaches the
    // last page, whose tab index is pages - 1 because tabs count from 0.
    for (auto [noAds, pages] : {std::pair(0, 3), {1, 2}}) {
        Arrive(3, {{"NoAds", noAds}, {"GOLD", "1000000"}, {"DataEquipSkinHat", -1}, {"DataTypeSkinHat13", 0}});
        Tap("btnShop");
        for (int page = 1; page < pages; ++page) SwipeLeft("ShopCharacter/Pages");
        EXPECT_TRUE(game->IsShown(fmt::format("listObjTabBottom{}", pages - 1)) &&
                    !game->IsShown(fmt::format("listObjTabBottom{}", pages)));
        Tap("Item_13/btnBuy");
        EXPECT_EQ(WornHat(), 13);
    }
}

TEST_F(MetaTest, TheWheelPaysWhatItStopsOnAndItsSpinsComeBack) {
    const auto spin = [&](const char* button) {
        // The slots are copied before the spin, so the prize is judged by what the wheel offered
        // at the start even if the list changes.
        const auto slots = PlayerDataManager::Instance()->DataLuckyWheel->ListDataRewrds;
        const std::int64_t before = Coins();
        // The comparison goes through std::string because two const char* would be compared as
        // addresses. The free spin is a plain tap, the others play a video.
        button == std::string("btnFreeSpin") ? game->Tap(button) : Watch(button);
        Tap("LuckyWheel/btnClose");
        Tap("btnLuckySpin");
        EXPECT_FALSE(game->CanTap("btnFreeSpin") || game->CanTap("btnVideoSpin")) << "it is still turning";
        game->Wait(2.5f);

        const auto height = [&](int i) { return game->Find(fmt::format("listItemRewards{}", i))->Position().y; };
        // The winning slot is the one highest on the screen once the wheel rests, and its index is
        // the same in the slots and in the item names.
        const auto& won = slots[std::ranges::max(std::views::iota(0, 8), {}, height)];
        const auto kind = won.Type == TypeGift::HAT ? TypeEquipment::Hat : TypeEquipment::Skin;
        // Gold must pay its exact amount. A hat or skin must be owned afterwards, with the coins
        // either unchanged or raised by exactly NumberCoinReplace.
        EXPECT_TRUE(won.Type == TypeGift::GOLD
                        ? Coins() - before == won.Amount
                        : Owns(kind, won.IdType) && (Coins() == before || Coins() - before == won.NumberCoinReplace));
        if (game->IsShown("PopupRewardEndGame/objParentRewards")) Tap("PopupRewardEndGame/btnClaim");
    };
    const auto openAt = [&](const char* now) {
        options.now = now;
        Arrive(3, {{"DataComeback", "null"}});
        Tap("btnLuckySpin");
    };

    openAt("2026-03-01 12:00:00");
    spin("btnFreeSpin");
    for (int video = 0; video < 5; ++video) spin("btnVideoSpin");
    EXPECT_FALSE(game->CanTap("btnVideoSpin"));
    Tap("LuckyWheel/btnClose");
    Tap("btnShop");
    EXPECT_FALSE(game->IsShown("Item_1/btnBuy")) << "the third spin won it";

    // The free spin was used at 12:00 and comes back after 30 minutes, so at 12:29:30 about 30
    // seconds remain. The video spins stay used up until the date changes.
    openAt("2026-03-01 12:29:30");
    EXPECT_THAT(game->TextOf("txtClockFreeSpin"), testing::StartsWith("00M "));
    EXPECT_NEAR(game->AwaitThat([&] { return game->CanTap("btnFreeSpin"); }, 60), 30, 2);
    EXPECT_FALSE(game->CanTap("btnVideoSpin"));

    openAt("2026-03-02 00:00:01");
    EXPECT_EQ(game->TextOf("txtNumberDaily"), "5");
    Tap("LuckyWheel/btnClose");
    ExpectWorkingHub();
}

TEST_F(MetaTest, TheRouletteStopsOnWhatItPaysAndKeepsAnUnclaimedPrize) {
    // A spin costs 300 gems: with 299 it is refused and nothing is taken.
    Arrive(3, {{"GEM", 299}});
    Tap("btnGacha");
    Tap("UiLuckyGacha/btnStart");
    EXPECT_TRUE(game->IsShown("objNotRuby"));
    EXPECT_EQ(Gems(), 299);

    for (int round = 0; round < 8; ++round) {
        Watch("btnAdsSpin");
        game->Await("objShowReward");
        game->Wait(0.6f);
        // The select frame is a child of the lit cell. Subtracting Cell0's sibling index turns the
        // cell's place among its siblings into a prize index, whatever comes before the cells.
        const int lit = game->Find("Board/objSelect")->Parent()->SiblingIndex() - game->Find("Cell0")->SiblingIndex();
        const ItemLuckyGacha won = Screens().UiLuckyGacha->DataLuckyGacha->itemLuckyGachas.at(lit);
        // Taken after the video and before the claim, so only the prize counts; coins and gems are
        // summed, as it may be paid in either.
        const std::int64_t before = Coins() + Gems();
        Tap("UiLuckyGacha/btnClaim");
        EXPECT_TRUE(won._typeEquipment == TypeEquipment::Hat ? WornHat() == won._reward
                                                             : Coins() + Gems() - before == won._reward);
    }

    Arrive(3, {{"GEM", 300}, {"GOLD", "0"}, {"DataComeback", "null"}});
    Tap("btnGacha");
    Tap("UiLuckyGacha/btnStart");
    EXPECT_EQ(Gems(), 0);
    // The prize is stored as pending before it is claimed, so it can be claimed after a restart;
    // -1 stands for none.
    EXPECT_GE(PlayerDataManager::GetPendingGacha(), 0);

    // Prize 4 is left from an earlier run and is a hat he already owns, so the claim pays 500000
    // coins and still puts hat 9 on.
    Arrive(3, {{"PendingGacha", 4}, {"DataTypeSkinHat9", 1}, {"DataComeback", "null"}});
    Tap("btnGacha");
    EXPECT_EQ(game->TextOf("Prize/txtReward"), "+500K");
    Tap("UiLuckyGacha/btnClaim");
    EXPECT_EQ(std::pair(Coins(), WornHat()), std::pair(std::int64_t(500000), 9));
    EXPECT_EQ(PlayerDataManager::GetPendingGacha(), -1);
}

TEST_F(MetaTest, TheTrackFillsStepByStepAndOffersItsPrizeForAVideo) {
    Arrive(3, {{"CurrentRewardEndGame", 44}});
    const auto track = Scenes::Find<PopupShowRewards>(true);
    for (const char* percent : {"33%", "66%", "100%"}) {
        track->Show(true);
        game->Wait(1.7f);
        EXPECT_EQ(game->TextOf("txtProcessReward"), percent);
    }
    Watch("PopupRewardEndGame/btnVideo");
    EXPECT_EQ(std::tuple(WornHat(), Gems(), PlayerDataManager::GetCurrentIndexRewardEndGame()), std::tuple(0, 5, 1));
}

TEST_F(MetaTest, TheFirstChestAfterAVideoHoldsThePrize) {
    Arrive(3, {{"KEY", 5}});
    Screens().OpenPopupChestKey({TypeEquipment::Hat, 6, 0, 700});
    game->Wait(0.6f);
    int opened = 0;
    const auto open = [&](int count) {
        while (count-- > 0) Tap(fmt::format("listChest{}/btnChest", opened++));
    };
    open(5);
    EXPECT_FALSE(Owns(TypeEquipment::Hat, 6));
    EXPECT_THAT(Coins(), testing::AllOf(testing::Ge(500), testing::Lt(1250)));
    Watch("PopupChestKey/btnVideo");
    open(1);
    EXPECT_EQ(WornHat(), 6);
    open(2);
    Watch("PopupChestKey/btnVideo");
    open(1);
    Tap("btnDone");
    // A video gives three keys: one and two chests use up the first three, and after the second
    // video one chest leaves 3 - 1 = 2.
    EXPECT_EQ(Manager().Profile.GetKey(), 2);
    ExpectWorkingHub();
}

TEST_F(MetaTest, AnUnlockIsAnnouncedAndItsGuideLeadsToTheHostAlsoOnTheIsland) {
    for (auto [level, text, guide] :
         {std::tuple(4, "Sumo Battle Mode Unlock!", 3), {6, "Punching Champion Mode Unlock!", 4}}) {
        Arrive(level, {{"DataInfo", Record(level, 0, 1)}, {"DataComeback", "null"}});
        StartTraining("GymDumbbell");
        game->Await("UiPopupNotifyUnlock");
        game->Wait(0.6f);
        EXPECT_EQ(game->TextOf("txtNotify"), text);
        Tap("btnGo");
        game->Wait(1);
        if (guide == 4) {
            EXPECT_TRUE(game->IsShown("objTutClickMap"));
            ExpectHandClearOfWords("objTutClickMap/Hand", "UiMainLobby");
            Tap("btnSelectMap");
            EXPECT_TRUE(game->IsShown("MapLobby/objPin") && game->IsShown("objTutDragLeft") &&
                        game->IsShown("objTutEnterIsland"));
            const auto rect = [&](const char* name) { return RectTransform::Of(game->Find(name)).ScreenRect(); };
            // The glove moves, so its rectangle is read again at six moments 0.25 seconds apart;
            // the wait sits in the loop's step and follows each check.
            for (int moment = 0; moment < 6; ++moment, game->Wait(0.25f))
                EXPECT_TRUE(rect("objTutDragLeft/Glove").Intersection(rect("UiSelectMap/Dots")).IsEmpty()) << moment;
            ExpectHandClearOfWords("objTutDragLeft", "UiSelectMap");
            SwipeLeft("UiSelectMap/Pages");
            ExpectHandClearOfWords("objTutEnterIsland", "UiSelectMap");
            ExpectHandClearOfWords("MapIsland/objHands", "UiSelectMap");
            Tap("MapIsland/btnEnter");
            game->AwaitScene(SceneIndex::Island);
            game->Wait(1);
        }
        EXPECT_TRUE(ObjectRef(Manager().mMapUnlocks[guide])->IsActive());
        ExpectWorkingHub();
    }
    LaunchToHub();
    EXPECT_EQ(game->GetState().scene, SceneIndex::Island);
}

TEST_F(MetaTest, AnUnlockInTownMetOnTheIslandLeadsBackToTownByItsCard) {
    // IDMapGame 1 starts him on the island, while the unlock at level 4 is for a host in town, the
    // reverse of the test above.
    Arrive(4, {{"DataInfo", Record(4, 0, 1)}, {"DataComeback", "null"}, {"IDMapGame", 1}});
    ASSERT_EQ(game->GetState().scene, SceneIndex::Island);
    StartTraining("GymDumbbell");
    game->Await("UiPopupNotifyUnlock");
    game->Wait(0.6f);
    Tap("btnGo");
    game->Wait(1);
    Tap("btnSelectMap");
    Swipe("UiSelectMap/Pages", {0.45f, 0});
    game->Wait(1);
    EXPECT_TRUE(game->IsShown("objTutEnterLobby") && game->IsShown("MapLobby/objHands"));
    ExpectHandClearOfWords("objTutEnterLobby", "UiSelectMap");
    ExpectHandClearOfWords("MapLobby/objHands", "UiSelectMap");
    Tap("MapLobby/btnEnter");
    game->AwaitScene(SceneIndex::MainHub);
    game->Wait(1);
    EXPECT_TRUE(ObjectRef(Manager().mMapUnlocks[3])->IsActive());
    ExpectWorkingHub();
}

TEST_F(MetaTest, TheMapPickerShowsThatThereIsAnotherMapAndTurnsToIt) {
    Arrive(6, {{"DataComeback", "null"}});
    Tap("btnSelectMap");
    EXPECT_FALSE(game->IsShown("UiSelectMap/btnPrevious"));
    EXPECT_FALSE(game->CanTap("MapIsland/btnEnter"));
    Tap("UiSelectMap/btnNext");
    EXPECT_TRUE(game->CanTap("MapIsland/btnEnter"));
    EXPECT_FALSE(game->IsShown("UiSelectMap/btnNext")) << "the island is the last map";
    Tap("UiSelectMap/btnPrevious");
    EXPECT_NEAR(game->PointOf("MapLobby").x, float(Screen::PixelSize().x) / 2, 2) << "the town is back in the middle";
    EXPECT_FALSE(game->CanTap("MapIsland/btnEnter"));
}

TEST_F(MetaTest, TheGrowthListScrollsToThePlayerAndHidesWhatLiesFarAhead) {
    Arrive(12);
    Tap("btnProgress");
    game->Wait(0.5f);
    std::vector<std::string> shown;
    for (const auto& label : game->Ui().labels)
        if (label.path.ends_with("/textLevel") || label.text == "???") shown.push_back(label.text);
    // His own row comes first and then as many as the window's height has room for, the last perhaps cut short: the
    // next level shows the strength it needs, and every level after it hides it.
    std::vector<std::string> rows;
    for (int level = 12; rows.size() < shown.size(); ++level) {
        rows.push_back(std::to_string(level));
        if (level > 13) rows.emplace_back("???");
    }
    rows.resize(shown.size());
    EXPECT_GE(shown.size(), 6) << "down to the second level that is hidden";
    EXPECT_EQ(shown, rows);
    Tap("UIProgressCharacter/btnClose");
    ExpectWorkingHub();
}

TEST_F(MetaTest, TheEditedNameClimbsTheLeaderboard) {
    Arrive(3, {{"DataRank", "12|Al?rubbish"}});
    Tap("btnSetting");
    // A lone backspace typed into the reopened field must leave the name as it was.
    for (const char* typed : {"<size=9>Max", "\b"}) {
        Tap("inputName");
        game->Type(typed);
    }
    Tap("UISetting/btnClose");
    int rank = 50000;
    for (bool watchesTheClimb : {true, false, true}) {
        Tap("btnRanking");
        EXPECT_EQ(game->TextOf("imgYou/textName") + game->TextOf("imgYou/textStt"),
                  fmt::format("<size=9>Max#{}", rank));
        if (watchesTheClimb) game->Await("bxhGlobal/btnNext");
        Tap(watchesTheClimb ? "bxhGlobal/btnNext" : "bxhGlobal/btnClose");
        // std::exchange returns the old rank and stores the new one for the next round, so the
        // rank number must fall every time, whether the climb is watched or not.
        EXPECT_LT(PlayerDataManager::GetDataSttYou(), std::exchange(rank, PlayerDataManager::GetDataSttYou()));
    }
    ExpectWorkingHub();
}

TEST_F(MetaTest, TheAccessCodeRevealsAGemFieldThatKeepsTheBalanceInBounds) {
    Arrive(3, {{"GEM", 10}});
    Tap("btnSetting");
    // The balance carries over from one entry to the next: 10 + 500 = 510, then down past 0 and
    // held there, then up past GemMax and held there, and a word that is no number changes
    // nothing.
    for (auto [typed, balance] :
         {std::pair("500", 510), {"-2147483648", 0}, {"2147483647", Profile::GemMax}, {"lots", Profile::GemMax}}) {
        Tap("btnEditName");
        game->Type(Settings::GetString("nameEditor.accessCode"));
        Tap("inputGem");
        game->Type(typed);
        EXPECT_EQ(Gems(), balance);
    }
    EXPECT_EQ(PlayerDataManager::GetDataNameYou(), "Player");
}

TEST_F(BalloonTest, AnEditedNameIsOnTheRaceBoards) {
    WriteBalloonist();
    LaunchToHub();
    for (const char* button : {"btnSetting", "inputName"}) {
        game->Tap(button);
        game->Wait(0.6f);
    }
    game->Type("<i>Max");
    game->Tap("UISetting/btnClose");
    // Asks for the name on one given board, since a label elsewhere on the screen would otherwise
    // satisfy the check.
    const auto showsName = [&](const std::string& board) {
        return std::ranges::any_of(game->Ui().labels, [&](const auto& label) {
            return label.text == "<i>Max" && label.path.find(board) != std::string::npos;
        });
    };

    game->Walk("Balloon");
    game->Await("UiMatching");
    game->Wait(0.5f);
    EXPECT_TRUE(showsName("UiMatching"));
    AwaitOffer();
    game->Tap("btnNoTks");
    PumpWell();
    game->Tap("btnFight");
    game->Wait(2);
    EXPECT_TRUE(showsName("UiRacing"));
    FlyToResult();
    EXPECT_TRUE(showsName("BxhEndGame"));
}
