/*
 * Keeps the player's place in the levels, turns it into a scene index and saves it after each
 * change. LevelConstraint maps a type to its range of scenes, LevelTypeInfo counts within that
 * range, and VarnelDataLevel holds one such count per type. levelConstraint is not part of the
 * saved text, so it has to be set again after FromJson and before scenes or level changes are
 * asked for.
 */
#include "core/save/VarnelDataLevel.h"

#include "core/save/PlayerDataManager.h"
#include "core/save/RecordJson.h"
#include "engine/base/Log.h"
#include "engine/scene/Scenes.h"

using namespace Engine;
using RecordJson::Json;

RECORD_MEMBERS(LevelTypeInfo, levelType, currentLevel, maxLevel)

namespace {

// These names are the keys of the saved levelTypesIndex, so changing one loses the progress stored
// under it.
constexpr std::array<const char*, LevelTypeCount> TypeNames{"Normal"};

const char* NameOf(LevelType type) { return TypeNames.at(std::size_t(type)); }

/// Leaves room to count on, whatever was stored.
bool IsLevelNumber(int level) { return level >= 1 && level <= std::numeric_limits<int>::max() / 2; }

// levelType is a plain int here so that FromJson can check its range before making it a LevelType.
struct StoredLevels {
    int levelType = 0;
    int displayLevel = 1;
    bool isKeyCollected = false;
    std::map<std::string, LevelTypeInfo> levelTypesIndex;
};

RECORD_MEMBERS(StoredLevels, levelType, displayLevel, isKeyCollected, levelTypesIndex)

}  // namespace

int LevelConstraint::GetStartIndex() const {
    return startIndexes.empty() ? std::numeric_limits<int>::max() : std::ranges::min(startIndexes);
}

int LevelConstraint::GetStartIndex(LevelType levelType) const {
    if (std::ssize(startIndexes) < LevelTypeCount)
        throw std::out_of_range(
            fmt::format("startIndexes has less values than LevelType. There should be {} values.", LevelTypeCount));
    return startIndexes.at(std::size_t(levelType));
}

int LevelConstraint::GetLevelCount(LevelType levelType) const {
    auto type = std::size_t(levelType);
    if (type >= startIndexes.size())
        throw std::out_of_range(fmt::format("startIndexes lacks a value for {}", NameOf(levelType)));
    if (startIndexes[type] == -1) return -1;
    // With startIndexes {3} and 10 scenes in the game, the type has 7 levels, scenes 3 to 9.
    int end = type + 1 < startIndexes.size() ? startIndexes[type + 1] : Scenes::IndexCount();
    return end - startIndexes[type];
}

int LevelTypeInfo::IncreaseLevel(const LevelConstraint& constraint) {
    // With 7 levels, a win at level 7 makes both numbers 8, which is past the count, so both
    // return to 1.
    maxLevel = std::max(maxLevel, ++currentLevel);
    if (maxLevel > constraint.GetLevelCount(levelType)) currentLevel = maxLevel = 1;
    return currentLevel;
}

void LevelTypeInfo::SetLevel(int level, const LevelConstraint& constraint) {
    currentLevel = level <= 0 ? 1 : std::min(level, constraint.GetLevelCount(levelType));
}

VarnelDataLevel VarnelDataLevel::FromJson(std::string_view text) {
    // Starts from the defaults and replaces only what passes its check, so one bad value does not
    // cost the rest.
    VarnelDataLevel record;
    auto stored = RecordJson::Parse<StoredLevels>(text);
    if (!stored) return record;

    if (stored->levelType >= 0 && stored->levelType < LevelTypeCount) record.levelType = LevelType(stored->levelType);
    if (IsLevelNumber(stored->displayLevel)) record.DisplayLevel = stored->displayLevel;
    record.isKeyCollected = stored->isKeyCollected;
    for (LevelTypeInfo& info : record.levelTypesIndex) {
        // The index operator adds a default entry for a name that was not stored, so a missing
        // type reads as level 1.
        const LevelTypeInfo& read = stored->levelTypesIndex[NameOf(info.levelType)];
        if (read.levelType == info.levelType && IsLevelNumber(read.currentLevel)) info = read;
    }
    return record;
}

std::string VarnelDataLevel::ToJson() const {
    StoredLevels stored{int(levelType), DisplayLevel, isKeyCollected};
    for (const LevelTypeInfo& info : levelTypesIndex) stored.levelTypesIndex[NameOf(info.levelType)] = info;
    Json json = stored;
    // The format carries these three too, though nothing reads them back.
    json["LevelConstraint"] = Json::object();
    json["LevelType"] = levelType;
    json["DisplayLevel"] = DisplayLevel;
    return json.dump();
}

std::string VarnelDataLevel::ToString() const {
    return fmt::format("level: {}, levelType: {}", GetCurrentLevel(), NameOf(levelType));
}

int VarnelDataLevel::GetBuildIndex() {
    // A start of 0 or less means no scene, and then the next type is tried once. That changes
    // levelType without saving it. With a start of 3, level 2 gives scene 4.
    if (Constraint().GetStartIndex(levelType) <= 0) NextType();
    int start = Constraint().GetStartIndex(levelType);
    return start <= 0 ? -1 : start + GetCurrentLevel() - 1;
}

void VarnelDataLevel::IncreaseLevel() {
    isKeyCollected = false;
    ++DisplayLevel;
    // Must come before NextType, so that the win counts for the type just played.
    InfoOf(levelType).IncreaseLevel(Constraint());
    NextType();
    Save();
}

// A bool selects this overload and an int the other: true raises the level by one, while 1 sets
// level 1.
void VarnelDataLevel::SetLevel(LevelType type, bool increment) {
    if (increment) InfoOf(type).IncreaseLevel(Constraint());
    levelType = type;
    Save();
}

void VarnelDataLevel::SetLevel(LevelType type, int level) {
    InfoOf(type).SetLevel(level, Constraint());
    SetLevel(type, false);
}

void VarnelDataLevel::SetKeyCollected(bool collected) {
    isKeyCollected = collected;
    Save();
}

void VarnelDataLevel::Save() const { PlayerDataManager::SetDataLevel(*this); }

// Filling in the default also means the error is logged once, not on every call.
const LevelConstraint& VarnelDataLevel::Constraint() {
    if (!levelConstraint) {
        Log::Error("levelConstraint is not set, using default values!");
        levelConstraint.emplace();
    }
    return *levelConstraint;
}
