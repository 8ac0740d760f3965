/*
 * Pins the saved format: key names, value types, defaults and the exact JSON of records, along
 * with the rules of the wallet and the level counter. The tests write through Store or Profile and
 * look at Prefs directly, or plant raw values in Prefs and read them through the accessors. Tables
 * of Entry drive the simple keys, so a new key of that kind needs only a new row. Store's static
 * accessors, the store component and the wallet all work on the same saved values, which is why a
 * change made through one is checked through another.
 */
#include "core/data/OpponentData.h"
#include "core/data/RewardData.h"
#include "core/save/PlayerDataManager.h"
#include "core/save/Profile.h"
#include "core/save/VarnelDataLevel.h"
#include "support/WorldTest.h"

using namespace Engine;
using Store = PlayerDataManager;
using enum TypeEquipment;

namespace {

struct SaveTest : WorldTest {
    // The 4 matches the fallback that the NumberWatchDailyVideo row expects.
    SaveTest() { store->DataLuckyWheel = std::make_shared<DataLuckyWheel>(DataLuckyWheel{4}); }

    Ref<Store> store = root->Add<Store>();
    Profile wallet;
};

// One row of a key table. The functions are type-erased so that static, member and lambda
// accessors can share it; sample is used only by the text table, and the number table leaves it at
// its zero value.
template <class T> struct Entry {
    const char* key;
    T fallback;
    std::function<T()> get;
    std::function<void(T)> set;
    T sample{};
};

}  // namespace

// Old saves depend on each key's spelling, type and default.
TEST_F(SaveTest, WholeNumbersKeepTheirKeysAndDefaults) {
    // Fixes the leading arguments of an accessor, with the object first for a member function. A
    // getter is left with no parameters, and a setter with just the value to store.
    auto of = [](auto accessor, auto... arguments) { return std::bind_front(accessor, arguments...); };
    auto hand = GameActionId::Gym_Dumbbell;
    const Entry<int> entries[] = {
        {"GEM", 0, Store::GetGem, Store::SetGem},
        {"KEY", 0, Store::GetKey, Store::SetKey},
        {"DataEquipSkinHat", -1, of(&Store::GetIdEquipSkin, &*store, Hat), of(&Store::SetIdEquipSkin, &*store, Hat)},
        {"DataNumberWatchVideoSkin2", 0, of(&Store::GetVideoSkinCount, &*store, Skin, 2),
         of(&Store::SetVideoSkinCount, &*store, Skin, 2)},
        {"ItemGachaWing", -1, of(Store::GetIdItemGachaUse, Wing), of(Store::SetIdItemGachaUse, Wing)},
        {"CurrentRewardEndGame", 0, Store::GetCurrentIndexRewardEndGame, Store::SetCurrentIndexRewardEndGame},
        {"ProcessReceiveEndGame", 0, Store::GetProcessReceiveRewardEndGame, Store::SetProcessReceiveRewardEndGame},
        {"NumberWatchDailyVideo", 4, Store::GetNumberWatchDailyVideo, Store::SetNumberWatchDailyVideo},
        {"FreeSpin", 1, Store::GetFreeSpin, Store::SetFreeSpin},
        {"NumberWatchVideoSpin", 0, Store::GetNumberWatchVideoSpin, Store::SetNumberWatchVideoSpin},
        {"CountGacha", 0, Store::GetCountGacha, Store::SetCountGacha},
        {"SoundSetting", 1, Store::GetSoundSetting, Store::SetSoundSetting},
        {"MusicSetting", 1, Store::GetMusicSetting, Store::SetMusicSetting},
        {"Vibration", 0, Store::GetVibrationSetting, Store::SetVibrationSetting},
        {"IdItemWeightUse", 0, Store::GetDataIdItemUse, Store::SetDataIdItemWeightUse},
        {"IdItemWeight", 0, Store::GetDataIdItemWeight, Store::SetDataIdItemWeight},
        {"Upgradeair", 0, [] { return Store::GetDataUpgrade("air"); },
         [](int level) { Store::SetDataUpgrade("air", level); }},
        {"LvSpeed", 0, Store::GetLvSpeed, [](int) { Store::SetLvSpeed(); }},
        {"LvCoin", 0, Store::GetLvCoin, [](int) { Store::SetLvCoin(); }},
        {"NumberAi", 0, Store::GetDataNumberAiBattle, Store::SetDataNumberAiBattle},
        {"Popup2", 0, of(Store::GetShowPopup, 2), of(Store::SetShowPopup, 2)},
        {"ChestRewardTime", 0, Store::GetTimeChest, Store::SetTimeChest},
        {"TimeTutUpgrade", 0, Store::GetTimeTutUpgrade, Store::SetTimeTutUpgrade},
        {"IdTutLifting12", 0, of(Store::IsIdTutLifting, 12), of(Store::SetIdTutLifting, 12)},
        {"TutorialId13", 0, of(Store::IsTutorialGame, 13), of(Store::SetTutorialGame, 13)},
        {"TutMove", 0, Store::IsTutMove, Store::SetTutMove},
        {"DataSttYou", 50000, Store::GetDataSttYou, Store::SetDataSttYou},
        {"LevelUpgradeGym_Dumbbell", 0, [=] { return Store::GetDataUpgrade(hand); },
         [=](int level) { Store::SetDataUpgrade(hand, level); }},
        {"IdItemGymGym_Dumbbell", 0, of(Store::GetIdItemGym, hand), of(Store::SetIdItemGym, hand)},
        {"HighScoreKick_Champion", 0, of(Store::GetHighScoreGame, TypeMode::Kick_Champion),
         of(Store::SetHighScoreGame, TypeMode::Kick_Champion)},
        {"MaxLevelModeSlap", 0, Store::GetDataModeSlap, Store::SetDataModeSlap},
        {"IDMapGame", 0, Store::GetIDMap, Store::SetChangeIDMap},
        {"TimeFirstGame", 0, Store::GetMinutesFirstGame, Store::SetMinutesFirstGame},
    };
    for (const auto& entry : entries) {
        // A text under a number's key must not be read as a number, even when it looks like one,
        // so the fallback is expected and not 7.
        Prefs::SetString(entry.key, "7");
        EXPECT_EQ(entry.get(), entry.fallback) << entry.key;
        // The new value always differs from the fallback and is 0 or 1, which suits the on/off
        // settings. LvSpeed and LvCoin have setters without a value; they raise the level by one,
        // so 0 becomes 1 and they fit the same check.
        int other = entry.fallback == 1 ? 0 : 1;
        entry.set(other);
        // The default of -9 is no row's value, so a missing key or one of another type cannot pass
        // for a stored number.
        EXPECT_EQ(Prefs::GetInt(entry.key, -9), other) << entry.key;
        EXPECT_EQ(entry.get(), other) << entry.key;
    }
}

TEST_F(SaveTest, TextsThatDoNotParseReadAsTheirDefaults) {
    const std::string date = "02/28/2026 23:59:07", huge(30, '9');
    const Entry<std::string> entries[] = {
        {"GOLD", "0", Store::GetGold, Store::SetGold, "-12345678901"},
        {"CoinBonus", "0", Store::GetCoinOffBonus, Store::SetCoinOffBonus, "500"},
        {"MONEY", "0", Store::GetMoney, Store::SetMoney, huge},
        {"Muscle", "0", Store::GetDataMuscle, Store::SetDataMuscle, huge},
        {"ChestReward", "0", Store::GetChestReward, Store::SetChestReward, huge},
        {"MoneyUpgrade", "300|300", Store::GetMoneyUpgrade, Store::SetMoneyUpgrade, "345|" + huge},
        {"IdBadge", "00", Store::GetBadge, Store::SetBadge, "13"},
        {"TimeSpinFreeWheel", "", Store::GetTimeLoginSpinFreeWheel, Store::SetTimeLoginSpinFreeWheel, date},
        {"TimeLoginSpinVideo", "", Store::GetTimeLoginSpinVideo, Store::SetTimeLoginSpinVideo, date},
        {"TimeLoginOpenGift", "", Store::GetTimeLoginOpenGift, Store::SetTimeLoginOpenGift, date},
    };
    for (const auto& entry : entries) {
        // The list mixes empty text, a word, a fraction, an incomplete pair and a date in month
        // 13. Each key gets all of them, since each must fall back on whatever is not its own
        // format.
        for (const char* rubbish : {"", "x", "1.5", "12|", "13/45/2026 00:00:00"}) {
            Prefs::SetString(entry.key, rubbish);
            EXPECT_EQ(entry.get(), entry.fallback) << entry.key << " = " << rubbish;
        }
        entry.set(entry.sample);
        // The stored text must equal the sample exactly, so the setter may not reformat it.
        EXPECT_EQ(Prefs::GetString(entry.key), entry.sample);
        EXPECT_EQ(entry.get(), entry.sample);
    }
    // The text setter accepts 30 digits, but the wallet reads gold as a 64-bit number. The value
    // does not fit and reads as 0.
    Store::SetGold(huge);
    EXPECT_EQ(wallet.GetGold(), 0);
}

TEST_F(SaveTest, AFreshSaveHasANameAScaleAndNoHistory) {
    EXPECT_EQ(Store::GetDataNameYou(), "Player");
    EXPECT_EQ(Store::GetDataSizeMuscle(), 1);
    EXPECT_EQ(Store::GetDataComeback(), "null");
    EXPECT_FALSE(Store::GetDataRank() || Store::GetDataOpponent() || Store::IsNoAds());
}

TEST_F(SaveTest, SomeSettersDoMoreThanStore) {
    store->SetUnlockSkin(Hat, 3);
    // Unlocking a skin writes its own flag, with type and id in the key, and also equips it.
    EXPECT_EQ(Prefs::GetInt("DataTypeSkinHat3"), 1);
    EXPECT_EQ(store->GetIdEquipSkin(Hat), 3);

    Store::SetHighScore(4.4f);
    // A first score of 4.4 leaves no key behind, while 4.5 is stored as it is.
    EXPECT_FALSE(Prefs::Has("HighScore"));
    Store::SetHighScore(4.5f);
    EXPECT_EQ(Prefs::GetFloat("HighScore"), 4.5f);

    Store::SetInitDate();
    DateTime first = Store::GetInitDate();
    // Time passes between the two calls, so a second call that overwrote the date would show up as
    // a different value.
    Run(3);
    Store::SetInitDate();
    EXPECT_EQ(Store::GetInitDate(), first);
}

TEST_F(SaveTest, RecordsKeepTheirMembersInOrder) {
    // Eight different values make any swap of two members visible in the text.
    Store::SetDataInfo({0, 1, 2, 3, 4, 5, 6, 7});
    EXPECT_EQ(Prefs::GetString("DataInfo"),
              R"({"_gymStatus":0,"_level":1,"_exp":2,"_expMax":3,"_expUp":4,"_coinUp":5,"_hp":6,"_atk":7})");
    // The points exceed 32 bits, so this also guards the width of that member.
    EXPECT_EQ(SaveData::GetToJsonDataQuest({{QuestType::collect_coin, true, 2, 5'000'000'000}}),
              R"([{"questType":3,"isCompleted":true,"indexSideQuest":2,"pointSideQuest":5000000000}])");
    // Some values appear twice under different spellings, such as displayLevel and DisplayLevel,
    // and both belong to the expected text.
    EXPECT_EQ(VarnelDataLevel().ToJson(),
              R"({"levelType":0,"displayLevel":1,"isKeyCollected":false,"levelTypesIndex":{"Normal":{"levelType":0,)"
              R"("currentLevel":1,"maxLevel":-2147483648}},"LevelConstraint":{},"LevelType":0,"DisplayLevel":1})");

    MyDataObject pets;
    pets.AddItem({Pet, 4, "Pup", {{TypeOption::INCOME, "Income", u'x', 1.5f}}, 0, 1});
    // A second item with the same type and id joins the first: the numbers add up to 2, while the
    // name and level 0 of the first remain.
    pets.AddItem({Pet, 4, "Other", {}, 9, 1});
    Store::SetDataSkinGame(Pet, SaveData::GetToJson(pets));
    // The record is loaded and written again before the comparison, so both directions are
    // covered. The character x is saved as its code, 120.
    EXPECT_EQ(SaveData::GetToJson(SaveData::LoadFromJson(Pet).value()),
              R"({"dataObjects":[{"typeEquipment":3,"id":4,"name":"Pup","optionParam":[{"typeOption":1,)"
              R"("cName":"Income","c":120,"param":1.5}],"level":0,"number":2}]})");
}

TEST_F(SaveTest, BrokenRecordsAreAbsentAndPartialOnesFilledIn) {
    // The samples range from cut-off JSON to valid JSON of the wrong shape, the last with known
    // members of the wrong type.
    for (const char* rubbish : {"null", "{", "7", "[1]", R"({"_level":"x","displayLevel":[],"dataObjects":3})"}) {
        for (const char* key : {"DataInfo", "DataQuest", "DataInfoOpponent", "DataSkinGamePet", "DataLevel"})
            Prefs::SetString(key, rubbish);
        EXPECT_FALSE(Store::GetDataInfo() || SaveData::LoadDataQuest() || Store::GetDataInfoOpponent() ||
                     SaveData::LoadFromJson(Pet))
            << rubbish;
        // The level record has no absent state: whatever cannot be read gives the same record as a
        // new one.
        EXPECT_EQ(Store::GetDataLevel().ToJson(), VarnelDataLevel().ToJson());
    }
    // Unknown members are skipped, and the record loads although most of its members are missing.
    Prefs::SetString("DataInfo", R"({"_level":3,"unknown":true})");
    EXPECT_EQ(Store::GetDataInfo().value()._level, 3);
}

TEST_F(SaveTest, TheLevelWrapsAfterTheLastSceneWhileTheWinsCountOn) {
    // Registering scene 4 sets where the wrap happens: the builds run 3, 4 and then back to 2.
    Scenes::Register(4, "Last", [](ObjectRef) {});
    for (int scene : {3, 4, 2}) {
        // The record is loaded anew in each pass, so the loop advances only if IncreaseLevel() has
        // saved its result.
        VarnelDataLevel record = Store::GetDataLevel();
        record.levelConstraint = {{2}};
        record.IncreaseLevel();
        EXPECT_EQ(record.GetBuildIndex(), scene);
    }
    // The shown level starts at 1 and counts three wins, unaffected by the wrap.
    EXPECT_EQ(Store::GetDataLevel().DisplayLevel, 4);
}

TEST_F(SaveTest, TheWalletStopsAtItsCapsAndAnnouncesChanges) {
    std::vector<TypeItem> announced;
    store->actionUITop.Add(root, [&](TypeItem item) { announced.push_back(item); });

    wallet.SetGold(5);
    // Adding the largest 64-bit number to 5 would overflow a plain sum; the wallet must end at its
    // cap of 10^15 instead.
    wallet.AddGold(std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(Prefs::GetString("GOLD"), "1000000000000000");
    // There is no lower limit at zero: 0 gems less 3 is kept as -3.
    wallet.AddGem(-3);
    EXPECT_EQ(wallet.GetGem(), -3);
    wallet.SetGem(1'999'999'950);
    // The plain sum, 3'999'999'950, is beyond a 32-bit int, so the cap of 2'000'000'000 must hold
    // without the sum wrapping round.
    wallet.AddGem(2'000'000'000);
    EXPECT_EQ(wallet.GetGem(), 2'000'000'000);
    wallet.AddMoney("40");
    wallet.AddKey(2);
    wallet.AddKey(1);
    EXPECT_EQ(wallet.GetKey(), 3);

    using Item = TypeItem;
    // The order follows the calls above. Money is announced as Coin, and the two key additions
    // together give one Key.
    EXPECT_THAT(announced,
                testing::ElementsAre(Item::Coin, Item::Coin, Item::Gem, Item::Gem, Item::Gem, Item::Coin, Item::Key));
}
