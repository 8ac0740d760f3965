#pragma once

#include "core/data/Types.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// The records that are saved as JSON. Their members are written in the order declared.

struct DataOpponentBalloonPump;
struct InfoState;

/// The gym character.
struct DataInfo {
    int _gymStatus = 0;
    int _level = 0;  ///< From 0.
    int _exp = 0;
    int _expMax = 0;
    int _expUp = 0;   ///< For each repetition.
    int _coinUp = 0;  ///< For each repetition.
    int _hp = 0;
    int _atk = 0;
};

enum class TypeOption { SPEED, INCOME, POWER };

/// A bonus of a pet or a pair of wings.
struct OptionParam {
    TypeOption typeOption = TypeOption::SPEED;
    std::string cName;
    char16_t c = 0;
    float param = 0;
};

/// An owned pet or pair of wings.
struct DataObject {
    TypeEquipment typeEquipment = TypeEquipment::Pet;
    int id = 0;
    std::string name;
    std::vector<OptionParam> optionParam;
    int level = 0;
    int number = 0;  ///< Copies.
};

/// All the owned items of one kind.
struct MyDataObject {
    std::vector<DataObject> dataObjects;

    /// An item that is already owned only counts as one more copy.
    void AddItem(DataObject dataObject);
    /// By id, not position; null when it is not owned.
    DataObject* GetItemIndex(int id);
};

/// The progress of one kind of quest.
struct QuestComplete {
    QuestType questType = QuestType::login;
    bool isCompleted = false;
    int indexSideQuest = 0;  ///< Its tier.
    std::int64_t pointSideQuest = 0;
};

struct DateTimePlaying {
    int Days = 0;
    int Hours = 0;
    int Minutes = 0;
    int Seconds = 0;
};

/// Turns records into JSON and back. A missing member keeps its default; a text that is not such a record gives
/// nothing.
namespace SaveData {

std::string GetToJson(const MyDataObject& inventory);
std::optional<MyDataObject> LoadFromJson(TypeEquipment type);

std::string GetToJsonDataQuest(const std::vector<QuestComplete>& quests);
void SaveDataQuest(const std::vector<QuestComplete>& quests);
std::optional<std::vector<QuestComplete>> LoadDataQuest();

void SaveTimePlaying(const DateTimePlaying& time);
std::optional<DateTimePlaying> LoadTimePlaying();

std::string GetToJsonDataOpponent(const DataOpponentBalloonPump& opponent);
std::optional<DataOpponentBalloonPump> LoadFromJsonDataOpponent();

std::string GetToJson(const DataInfo& info);
std::optional<DataInfo> ParseDataInfo(std::string_view json);

std::string GetToJson(const std::vector<InfoState>& ladder);
std::optional<std::vector<InfoState>> ParseLadder(std::string_view json);

}  // namespace SaveData
