/*
 * Names the saved members of each record and pairs a writer with a reader for it. Records go
 * through RecordJson, and the text lives either in Prefs under a key given here or with
 * PlayerDataManager. Some functions only convert and leave the storing to the caller. Readers
 * return an empty optional on unusable text, so the caller picks the fallback.
 */
#include "core/save/SaveData.h"

#include "core/data/LiftingData.h"
#include "core/data/OpponentData.h"
#include "core/save/PlayerDataManager.h"
#include "core/save/RecordJson.h"

#include <algorithm>

using namespace Engine;

// Each member's name is also its JSON key. After a rename, older saves no longer match and the
// member silently reads as its default.
RECORD_MEMBERS(DataInfo, _gymStatus, _level, _exp, _expMax, _expUp, _coinUp, _hp, _atk)
RECORD_MEMBERS(OptionParam, typeOption, cName, c, param)
RECORD_MEMBERS(DataObject, typeEquipment, id, name, optionParam, level, number)
RECORD_MEMBERS(MyDataObject, dataObjects)
RECORD_MEMBERS(QuestComplete, questType, isCompleted, indexSideQuest, pointSideQuest)
RECORD_MEMBERS(DateTimePlaying, Days, Hours, Minutes, Seconds)
RECORD_MEMBERS(DataOpponentBalloonPump, nameOpponent, powerAir, powerSize, powerSizeText, sizeMaxBalloon, PetId, WingId,
               idModel, valueBlend)
RECORD_MEMBERS(InfoOpponent, isUnlock, name, id, idObj)
RECORD_MEMBERS(InfoState, isUnlock, indexUnlock, idRank, infoOpponents)

void MyDataObject::AddItem(DataObject dataObject) {
    // For an owned id, the new object's own level and number are dropped. With 2 copies of id 7
    // owned, adding an id 7 whose number is 5 gives 3.
    if (DataObject* owned = GetItemIndex(dataObject.id))
        ++owned->number;
    else
        dataObjects.push_back(std::move(dataObject));
}

// The pointer leads into the vector, so an AddItem that appends may leave it dangling. Use it at
// once.
DataObject* MyDataObject::GetItemIndex(int id) {
    auto found = std::ranges::find(dataObjects, id, &DataObject::id);
    return found == dataObjects.end() ? nullptr : &*found;
}

namespace SaveData {

using RecordJson::Parse;
using RecordJson::Write;

constexpr auto QuestKey = "DataQuest";
constexpr auto TimePlayingKey = "DateTimePlaying";

std::string GetToJson(const MyDataObject& inventory) { return Write(inventory); }
std::optional<MyDataObject> LoadFromJson(TypeEquipment type) {
    return Parse<MyDataObject>(PlayerDataManager::GetDataSkinGame(type));
}

std::string GetToJsonDataQuest(const std::vector<QuestComplete>& quests) { return Write(quests); }
void SaveDataQuest(const std::vector<QuestComplete>& quests) { Prefs::SetString(QuestKey, Write(quests)); }
// One entry with a member of the wrong type makes the whole list unreadable, not just that entry.
std::optional<std::vector<QuestComplete>> LoadDataQuest() {
    return Parse<std::vector<QuestComplete>>(Prefs::GetString(QuestKey));
}

void SaveTimePlaying(const DateTimePlaying& time) { Prefs::SetString(TimePlayingKey, Write(time)); }
std::optional<DateTimePlaying> LoadTimePlaying() { return Parse<DateTimePlaying>(Prefs::GetString(TimePlayingKey)); }

std::string GetToJsonDataOpponent(const DataOpponentBalloonPump& opponent) { return Write(opponent); }
std::optional<DataOpponentBalloonPump> LoadFromJsonDataOpponent() {
    return Parse<DataOpponentBalloonPump>(PlayerDataManager::GetDataOpponent().value_or(""));
}

std::string GetToJson(const DataInfo& info) { return Write(info); }
std::optional<DataInfo> ParseDataInfo(std::string_view json) { return Parse<DataInfo>(json); }

std::string GetToJson(const std::vector<InfoState>& ladder) { return Write(ladder); }
std::optional<std::vector<InfoState>> ParseLadder(std::string_view json) { return Parse<std::vector<InfoState>>(json); }

}  // namespace SaveData
