/*
 * Gives each saved value a typed getter and setter, so that callers need not know its key. Whole
 * numbers and texts pass through the private helpers at the end, which build the key and supply a
 * default. Texts are stored as given and, where a format matters, checked on reading. Apart from
 * the IDataSkin methods and the pool of skins for other players, the accessors are static; that
 * pool and the shared tables live in the one instance.
 */
#pragma once

#include "core/base/Singleton.h"
#include "core/data/Types.h"
#include "core/save/SaveData.h"
#include "engine/base/Clock.h"
#include "engine/storage/Prefs.h"

// The name is enough to declare the two level accessors; a caller of GetDataLevel needs the full
// class, which comes back by value.
class VarnelDataLevel;

/// What a shop needs to know about owned and worn items.
class IDataSkin {
public:
    /// -1 for none.
    virtual int GetIdEquipSkin(TypeEquipment type) const = 0;
    // Storing -1 leaves nothing worn, as the getter then returns its value for none.
    virtual void SetIdEquipSkin(TypeEquipment type, int id) = 0;
    /// Also puts the item on.
    virtual void SetUnlockSkin(TypeEquipment type, int id) = 0;
    virtual int GetVideoSkinCount(TypeEquipment type, int id) const = 0;
    // Replaces the count, so adding one view means reading it, adding one and writing it back.
    virtual void SetVideoSkinCount(TypeEquipment type, int id, int number) = 0;

protected:
    // Protected and not virtual: a shop can use the interface but cannot delete the object through
    // it.
    ~IDataSkin() = default;
};

/// The gateway to everything that is kept between runs; its keys are the save format. Nothing is cached, and a
/// value that is missing, of the wrong type or unreadable reads as its default.
class PlayerDataManager final : public Singleton<PlayerDataManager>, public IDataSkin {
    using Text = std::string;

public:
    /// Raised by the wallet after a change.
    Engine::Event<TypeItem> actionUITop;
    // Each of these four members has the name of its type, so within the class the plain name
    // means the member; the `struct` keyword is what still reaches the type.
    std::shared_ptr<const struct DataTexture> DataTexture;
    // Has to be set before GetIdSkinOtherPlayer refills its pool, which takes the range of ids
    // from it.
    std::shared_ptr<const struct DataTextureSkin> DataTextureSkin;
    std::shared_ptr<const struct DataRewardEndGame> DataRewardEndGame;
    // Supplies the number of video spins when none is stored; while this is unset, that number is
    // 0.
    std::shared_ptr<const struct DataLuckyWheel> DataLuckyWheel;

    // The wallet, which only Profile changes, and offline earnings

    static Text GetGold() { return GetLongText("GOLD"); }
    // The text has to fit a signed 64-bit number, since GetGold parses it and gives "0" for what
    // it cannot read.
    static void SetGold(const Text& gold) { SetText("GOLD", gold); }
    static int GetGem() { return GetInt("GEM"); }
    static void SetGem(int gems) { SetInt("GEM", gems); }
    static Text GetMoney() { return GetBigNumber("MONEY"); }
    // Unlike gold, money is checked as text and is not converted to a 64-bit number on reading.
    static void SetMoney(const Text& money) { SetText("MONEY", money); }
    static int GetKey() { return GetInt("KEY"); }
    static void SetKey(int keys) { SetInt("KEY", keys); }
    static Text GetCoinOffBonus() { return GetLongText("CoinBonus"); }
    static void SetCoinOffBonus(const Text& coins) { SetText("CoinBonus", coins); }
    /// When the app was last paused, or "null".
    static Text GetDataComeback() { return GetDateText("DataComeback", Absent); }
    // Until this has run once the getter gives "null", which a caller has to rule out before
    // treating it as a date.
    static void SetDataComeback() { SetNow("DataComeback"); }

    // Owned and worn items

    static bool GetUnlockSkin(TypeEquipment type, int id) { return GetInt(Key("DataTypeSkin", type, id)) != 0; }
    void SetUnlockSkin(TypeEquipment type, int id) override;
    // The default is spelled out as -1, because the usual 0 would read as the item with id 0.
    int GetIdEquipSkin(TypeEquipment type) const override { return GetInt(Key("DataEquipSkin", type), -1); }
    // Leaves ownership alone; SetUnlockSkin is the call that records both.
    void SetIdEquipSkin(TypeEquipment type, int id) override { SetInt(Key("DataEquipSkin", type), id); }
    int GetVideoSkinCount(TypeEquipment type, int id) const override {
        return GetInt(Key("DataNumberWatchVideo", type, id));
    }
    void SetVideoSkinCount(TypeEquipment type, int id, int number) override {
        SetInt(Key("DataNumberWatchVideo", type, id), number);
    }
    // Kept under a key of its own, so a type can have a gacha item in use and a worn skin side by
    // side.
    static int GetIdItemGachaUse(TypeEquipment type) { return GetInt(Key("ItemGacha", type), -1); }
    static void SetIdItemGachaUse(TypeEquipment type, int id) { SetInt(Key("ItemGacha", type), id); }
    // The text is not checked here and is empty when nothing is stored, so the caller has to cope
    // with both.
    static Text GetDataSkinGame(TypeEquipment type) { return GetText(Key("DataSkinGame", type)); }
    static void SetDataSkinGame(TypeEquipment type, const Text& json) { SetText(Key("DataSkinGame", type), json); }
    /// "level|copies".
    static Text GetItemGacha(const Text& key) { return GetNumberPair("GachaReward" + key, "0|0"); }
    // Level and copies are written together: "3|2" is level 3 with two copies. A text without the
    // bar reads back as "0|0".
    static void SetItemGacha(const Text& key, const Text& value) { SetText("GachaReward" + key, value); }
    /// Two digits: whether a slap badge is held, and its rank.
    static Text GetBadge();
    // "13" stands for a held badge of rank 3. A text of any other length than two reads back as
    // "00".
    static void SetBadge(const Text& badge) { SetText("IdBadge", badge); }
    /// A skin for another player; none comes twice until all have.
    int GetIdSkinOtherPlayer();
    // The next draw starts from the full set again, so a skin that was just handed out may come
    // back early.
    void ClearListIdSkin() { listIdSkin.clear(); }

    // Rewards, the wheel and gifts

    static int GetCurrentIndexRewardEndGame() { return GetInt("CurrentRewardEndGame"); }
    static void SetCurrentIndexRewardEndGame(int index) { SetInt("CurrentRewardEndGame", index); }
    static int GetProcessReceiveRewardEndGame() { return GetInt("ProcessReceiveEndGame"); }
    static void SetProcessReceiveRewardEndGame(int number) { SetInt("ProcessReceiveEndGame", number); }
    /// The video spins left today.
    static int GetNumberWatchDailyVideo();
    // Takes the number left, not the number used. A stored 0 stays 0, so a new day's spins have to
    // be written here.
    static void SetNumberWatchDailyVideo(int number) { SetInt("NumberWatchDailyVideo", number); }
    // The default of 1 gives a new player a free spin.
    static bool GetFreeSpin() { return GetInt("FreeSpin", 1) > 0; }
    static void SetFreeSpin(int available) { SetInt("FreeSpin", available); }
    static int GetNumberWatchVideoSpin() { return GetInt("NumberWatchVideoSpin"); }
    static void SetNumberWatchVideoSpin(int count) { SetInt("NumberWatchVideoSpin", count); }
    // This date and the two after it read as an empty text when missing or unreadable, where
    // GetDataComeback gives "null".
    static Text GetTimeLoginSpinFreeWheel() { return GetDateText("TimeSpinFreeWheel"); }
    static void SetTimeLoginSpinFreeWheel(const Text& date) { SetText("TimeSpinFreeWheel", date); }
    static Text GetTimeLoginSpinVideo() { return GetDateText("TimeLoginSpinVideo"); }
    static void SetTimeLoginSpinVideo(const Text& date) { SetText("TimeLoginSpinVideo", date); }
    static Text GetTimeLoginOpenGift() { return GetDateText("TimeLoginOpenGift"); }
    static void SetTimeLoginOpenGift(const Text& date) { SetText("TimeLoginOpenGift", date); }
    /// The id of a roulette prize that is paid for and not yet claimed, or -1.
    static int GetPendingGacha() { return GetInt("PendingGacha", -1); }
    // Storing -1 clears the prize, as that is what the getter gives for none.
    static void SetPendingGacha(int id) { SetInt("PendingGacha", id); }
    static int GetCountGacha() { return GetInt("CountGacha"); }
    static void SetCountGacha(int count) { SetInt("CountGacha", count); }

    // Settings

    static bool GetSoundSetting() { return GetInt("SoundSetting", 1) == 1; }
    // Just 1 reads back as on; any other number counts as off.
    static void SetSoundSetting(int on) { SetInt("SoundSetting", on); }
    static bool GetMusicSetting() { return GetInt("MusicSetting", 1) == 1; }
    static void SetMusicSetting(int on) { SetInt("MusicSetting", on); }
    /// 0 is on, and 1 is off.
    static int GetVibrationSetting() { return GetInt("Vibration"); }
    // The sense is opposite to that of sound and music: passing 1 here turns vibration off.
    static void SetVibrationSetting(int off) { SetInt("Vibration", off); }
    // A saved setting, separate from GameManager::IsNoAds, which marks a grace period within a
    // run.
    static bool IsNoAds() { return GetInt("NoAds") == 1; }

    // The lifting park and the balloon match

    static Text GetDataMuscle() { return GetBigNumber("Muscle"); }
    static void SetDataMuscle(const Text& muscle) { SetText("Muscle", muscle); }
    // A scale, so the default is 1; a default of 0 would shrink the muscle to nothing.
    static float GetDataSizeMuscle() { return Engine::Prefs::GetFloat("SizeMuscle", 1); }
    static void SetDataSizeMuscle(float scale) { Engine::Prefs::SetFloat("SizeMuscle", scale); }
    static float GetHighScore() { return Engine::Prefs::GetFloat("HighScore", 4.4f); }
    /// Keeps the better of the two.
    static void SetHighScore(float high);
    // The weight in use and the best one bought have separate keys, so picking a lighter one does
    // not lose the best.
    static int GetDataIdItemUse() { return GetInt("IdItemWeightUse"); }
    static void SetDataIdItemWeightUse(int id) { SetInt("IdItemWeightUse", id); }
    /// The best weight bought.
    static int GetDataIdItemWeight() { return GetInt("IdItemWeight"); }
    static void SetDataIdItemWeight(int id) { SetInt("IdItemWeight", id); }
    static int GetDataUpgrade(const Text& name) { return GetInt("Upgrade" + name); }
    static void SetDataUpgrade(const Text& name, int level) { SetInt("Upgrade" + name, level); }
    static int GetLvSpeed() { return GetInt("LvSpeed"); }
    // Takes no level: it reads the stored one and adds 1, so each call is one purchase and a
    // repeated call counts twice.
    static void SetLvSpeed() { SetInt("LvSpeed", GetLvSpeed() + 1); }
    static int GetLvCoin() { return GetInt("LvCoin"); }
    static void SetLvCoin() { SetInt("LvCoin", GetLvCoin() + 1); }
    /// The next prices of balloon speed and of income, joined by '|'.
    static Text GetMoneyUpgrade() { return GetNumberPair("MoneyUpgrade", "300|300"); }
    // Both prices are written at once. When the speed price goes from 300 to 450 and income stays,
    // the text is "450|300".
    static void SetMoneyUpgrade(const Text& prices) { SetText("MoneyUpgrade", prices); }
    static int GetDataNumberAiBattle() { return GetInt("NumberAi"); }
    static void SetDataNumberAiBattle(int number) { SetInt("NumberAi", number); }
    static int GetShowPopup(int index) { return GetInt(Key("Popup", index)); }
    static void SetShowPopup(int index, int value) { SetInt(Key("Popup", index), value); }
    static Text GetChestReward() { return GetBigNumber("ChestReward"); }
    static void SetChestReward(const Text& money) { SetText("ChestReward", money); }
    static int GetTimeChest() { return GetInt("ChestRewardTime"); }
    static void SetTimeChest(int seconds) { SetInt("ChestRewardTime", seconds); }
    // Not checked as a number, unlike the money texts: whatever was stored comes back, and "0"
    // stands in when nothing was.
    static Text GetDataDistanceYou() { return GetText("DataDistanceYou", "0"); }
    static void SetDataDistanceYou(const Text& distance) { SetText("DataDistanceYou", distance); }
    // No value means that no opponent has been saved; a text that is there is returned unchecked.
    static std::optional<Text> GetDataOpponent() { return GetUnlessAbsent("DataOpponent"); }
    static void SetDataOpponent(const Text& opponent) { SetText("DataOpponent", opponent); }

    // The name and the leaderboard

    static Text GetDataNameYou() { return GetText("NameYou", "Player"); }
    static void SetDataNameYou(const Text& name) { SetText("NameYou", name); }
    /// The player's place.
    /// Where a new player stands on the leaderboard.
    static constexpr int FirstSttYou = 50000;
    static int GetDataSttYou() { return GetInt("DataSttYou", FirstSttYou); }
    static void SetDataSttYou(int place) { SetInt("DataSttYou", place); }
    /// Rows of "place|name?".
    static std::optional<Text> GetDataRank() { return GetUnlessAbsent("DataRank"); }
    static void SetDataRank(const Text& rows) { SetText("DataRank", rows); }

    // Tutorials

    static bool IsTutorialGame(int id) { return GetInt(Key("TutorialId", id)) == 1; }
    // Passing 0 for `done` makes the tutorial count as not yet done.
    static void SetTutorialGame(int id, int done = 1) { SetInt(Key("TutorialId", id), done); }
    // The lifting tutorials have their own key prefix, so their ids may repeat those used by
    // IsTutorialGame.
    static bool IsIdTutLifting(int id) { return GetInt(Key("IdTutLifting", id)) == 1; }
    static void SetIdTutLifting(int id, int done = 1) { SetInt(Key("IdTutLifting", id), done); }
    static bool IsTutEnterNewMap() { return GetInt("TutEnterNewMap") == 1; }
    static void SetTutEnterNewMap() { SetInt("TutEnterNewMap", 1); }
    static bool IsTutMove() { return GetInt("TutMove") == 1; }
    static void SetTutMove(int done) { SetInt("TutMove", done); }
    static int GetTimeTutUpgrade() { return GetInt("TimeTutUpgrade"); }
    static void SetTimeTutUpgrade(int seconds) { SetInt("TimeTutUpgrade", seconds); }

    // The gym character, machines, modes and levels

    static std::optional<DataInfo> GetDataInfo() { return SaveData::ParseDataInfo(GetText("DataInfo")); }
    // The record is saved as one text, so changing a single field means reading it, altering it
    // and writing all of it back.
    static void SetDataInfo(const DataInfo& info) { SetText("DataInfo", SaveData::GetToJson(info)); }
    // The argument's type picks the counter: a machine uses the "LevelUpgrade" keys, and a name
    // uses the "Upgrade" keys.
    static int GetDataUpgrade(GameActionId machine) { return GetInt(Key("LevelUpgrade", machine)); }
    static void SetDataUpgrade(GameActionId machine, int level) { SetInt(Key("LevelUpgrade", machine), level); }
    static int GetIdItemGym(GameActionId machine) { return GetInt(Key("IdItemGym", machine)); }
    static void SetIdItemGym(GameActionId machine, int id) { SetInt(Key("IdItemGym", machine), id); }
    static int GetHighScoreGame(TypeMode mode) { return GetInt(Key("HighScore", mode)); }
    // Overwrites whatever is there, even with a lower score; unlike SetHighScore, it leaves the
    // comparison to the caller.
    static void SetHighScoreGame(TypeMode mode, int score) { SetInt(Key("HighScore", mode), score); }
    /// The slap ladder.
    static std::optional<std::vector<InfoState>> GetDataInfoOpponent();
    static void SetDataInfoOpponent(const std::vector<InfoState>& ladder) {
        SetText("DataInfoOpponent", SaveData::GetToJson(ladder));
    }
    /// 1 once the ladder is finished.
    static int GetDataModeSlap() { return GetInt("MaxLevelModeSlap"); }
    static void SetDataModeSlap(int finished) { SetInt("MaxLevelModeSlap", finished); }
    /// 0 is the town, and 1 the island.
    static int GetIDMap() { return GetInt("IDMapGame"); }
    // Records the choice and loads nothing; GameManager::ApplyChangeMap reads it and takes any
    // value but 1 as the town.
    static void SetChangeIDMap(int index) { SetInt("IDMapGame", index); }
    static VarnelDataLevel GetDataLevel();
    static void SetDataLevel(const VarnelDataLevel& record);

    // The app's timers

    static bool IsInitApp() { return GetInt("IsInitApp") == 1; }
    /// Records the first start, once.
    static void SetInitDate();
    static Engine::DateTime GetInitDate();
    /// In seconds, despite the name.
    static int GetMinutesFirstGame() { return GetInt("TimeFirstGame"); }
    static void SetMinutesFirstGame(int seconds) { SetInt("TimeFirstGame", seconds); }
    static float GetTimeNoAds() { return Engine::Prefs::GetFloat("TimeNoAds"); }
    static void SetTimeNoAds(float seconds) { Engine::Prefs::SetFloat("TimeNoAds", seconds); }

    // Part of the save format, though no flow uses them

    static int GetMaxLevelReached() { return GetInt("DataMaxLevelReached", 1); }
    static int GetNumberPlay() { return GetInt("NumberPlay"); }
    static void SetNumberPlay(int number) { SetInt("NumberPlay", number); }
    static int GetNotAdsEndLevel() { return GetInt("NotAdsEndLevel"); }
    static void SetNotAdsEndLevel(int value) { SetInt("NotAdsEndLevel", value); }
    static int GetIndexSceneBuilding() { return GetInt("IndexSceneBuilding"); }
    static void SetIndexSceneBuilding(int index) { SetInt("IndexSceneBuilding", index); }
    static int GetTimeTutLifting(int id) { return GetInt(Key("TimeTutLifting", id)); }
    static void SetTimeTutLifting(int id, int seconds) { SetInt(Key("TimeTutLifting", id), seconds); }
    // Gives the text "null" itself when nothing is stored, and not an empty optional, so a caller
    // has to compare.
    static Text GetDataSprite(int index) { return GetText(Key("DataSprite", index), Absent); }
    static void SetDataSprite(int index, const Text& base64) { SetText(Key("DataSprite", index), base64); }
    static Text GetVersion() { return GetText("VersionGame_", "1.0.0"); }
    static void SetVersion(const Text& version) { SetText("VersionGame_", version); }
    // Uses another key than GetVibrationSetting and the opposite sense: here 1 is on.
    static bool IsOnVibration() { return GetInt("OnVibration", 1) == 1; }

private:
    // Part of the save format: with another marker, a "null" already stored would read as real
    // data.
    static constexpr auto Absent = "null";

    // Nothing separates prefix and id, as in "Popup3", so a new prefix must not be able to run
    // into an existing key.
    static Text Key(const char* prefix, int id) { return prefix + std::to_string(id); }
    // The value's name becomes part of the key, so renaming it would cut players off from what
    // they saved under the old name.
    template <class Enum> static Text Key(const char* prefix, Enum value) { return prefix + NameOf(value); }
    static Text Key(const char* prefix, TypeEquipment type, int id) { return Key(prefix, type) + std::to_string(id); }

    static int GetInt(std::string_view key, int fallback = 0) { return Engine::Prefs::GetInt(key, fallback); }
    static void SetInt(std::string_view key, int value) { Engine::Prefs::SetInt(key, value); }
    static Text GetText(std::string_view key, std::string_view fallback = "") {
        return Engine::Prefs::GetString(key, fallback);
    }
    static void SetText(std::string_view key, std::string_view value) { Engine::Prefs::SetString(key, value); }
    static Text GetLongText(std::string_view key);
    static Text GetBigNumber(std::string_view key);
    static Text GetNumberPair(std::string_view key, const char* fallback);
    static Text GetDateText(std::string_view key, const char* fallback = "");
    static std::optional<Text> GetUnlessAbsent(std::string_view key);
    static void SetNow(std::string_view key);

    // The ids not yet handed out in this round. It is kept in memory alone, so a new run starts a
    // new round.
    std::vector<int> listIdSkin;
};
