/*
 * Holds the accessors that do more than pass a value to the preferences. The text readers share
 * one pattern: fetch the text, test its form, and return either it or a default, without rewriting
 * what is stored.
 */
#include "core/save/PlayerDataManager.h"

#include "core/base/Calculation.h"
#include "core/base/Helper.h"
#include "core/base/VarnelExtensions.h"
#include "core/data/LookData.h"
#include "core/data/OpponentData.h"
#include "core/data/RewardData.h"
#include "core/save/VarnelDataLevel.h"

using namespace Engine;
using Calculation::IsBigNumber;

void PlayerDataManager::SetUnlockSkin(TypeEquipment type, int id) {
    SetInt(Key("DataTypeSkin", type, id), 1);
    SetIdEquipSkin(type, id);
}

std::string PlayerDataManager::GetBadge() {
    Text badge = GetText("IdBadge");
    // The length is tested as well as the digits, so a stored "7" reads as "00".
    return badge.size() == 2 && IsBigNumber(badge) ? badge : "00";
}

int PlayerDataManager::GetIdSkinOtherPlayer() {
    // An empty pool is refilled with each id but 0: four textures give 1, 2 and 3.
    if (listIdSkin.empty())
        for (int id = 1; id < std::ssize(DataTextureSkin->skinTextures); ++id) listIdSkin.push_back(id);
    return VarnelExtensions::GetRandomAndRemove(listIdSkin, true);
}

int PlayerDataManager::GetNumberWatchDailyVideo() {
    const auto& wheel = Instance()->DataLuckyWheel;
    return GetInt("NumberWatchDailyVideo", wheel ? wheel->NumberSpinDaily : 0);
}

void PlayerDataManager::SetHighScore(float high) {
    // The default of 4.4 counts as a score to beat: a first result of 4 is not stored, while 5 is.
    if (high > GetHighScore()) Prefs::SetFloat("HighScore", high);
}

std::optional<std::vector<InfoState>> PlayerDataManager::GetDataInfoOpponent() {
    return SaveData::ParseLadder(GetText("DataInfoOpponent"));
}

VarnelDataLevel PlayerDataManager::GetDataLevel() { return VarnelDataLevel::FromJson(GetText("DataLevel")); }

void PlayerDataManager::SetDataLevel(const VarnelDataLevel& record) { SetText("DataLevel", record.ToJson()); }

void PlayerDataManager::SetInitDate() {
    if (IsInitApp()) return;
    // The date goes in before the flag, so a run cut short between the two records the date again
    // next time.
    SetNow("DateInitApp");
    SetInt("IsInitApp", 1);
}

DateTime PlayerDataManager::GetInitDate() { return Helper::ParseDate(GetText("DateInitApp")).value_or(Clock::Now()); }

std::string PlayerDataManager::GetLongText(std::string_view key) {
    return std::to_string(Helper::ParseNumber<std::int64_t>(GetText(key)).value_or(0));
}

std::string PlayerDataManager::GetBigNumber(std::string_view key) {
    Text number = GetText(key);
    return IsBigNumber(number) ? number : "0";
}

std::string PlayerDataManager::GetNumberPair(std::string_view key, const char* fallback) {
    Text pair = GetText(key);
    std::size_t bar = pair.find('|');
    // Both halves have to pass, or the whole pair is replaced: "300" has no bar and gives the
    // fallback.
    return bar != Text::npos && IsBigNumber(pair.substr(0, bar)) && IsBigNumber(pair.substr(bar + 1)) ? pair : fallback;
}

std::string PlayerDataManager::GetDateText(std::string_view key, const char* fallback) {
    Text date = GetText(key);
    return Helper::ParseDate(date) ? date : fallback;
}

std::optional<std::string> PlayerDataManager::GetUnlessAbsent(std::string_view key) {
    // The marker is also the default, so a missing key and a stored "null" both give no value,
    // while a stored empty text is returned as a value.
    Text text = GetText(key, Absent);
    return text == Absent ? std::nullopt : std::optional(text);
}

void PlayerDataManager::SetNow(std::string_view key) { SetText(key, Helper::FormatDate(Clock::Now())); }
