#pragma once

#include <array>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class LevelType { Normal };
inline constexpr int LevelTypeCount = 1;

/// Which scenes the levels of each type are.
struct LevelConstraint {
    /// By LevelType, the index of its first scene; -1 when it has none.
    std::vector<int> startIndexes;

    /// The smallest of them.
    int GetStartIndex() const;
    int GetStartIndex(LevelType levelType) const;
    /// Up to the next type's first scene, or to the last scene of the game.
    int GetLevelCount(LevelType levelType) const;
};

/// The progress through the levels of one type.
struct LevelTypeInfo {
    LevelType levelType = LevelType::Normal;
    int currentLevel = 1;
    int maxLevel = std::numeric_limits<int>::min();

    /// Past the last level it starts again at 1.
    int IncreaseLevel(const LevelConstraint& constraint);
    void SetLevel(int level, const LevelConstraint& constraint);
};

/// The saved count of levels won. Every change is stored at once.
class VarnelDataLevel {
public:
    LevelType levelType = LevelType::Normal;
    int DisplayLevel = 1;  ///< One more than the wins; it never wraps.
    std::optional<LevelConstraint> levelConstraint;

    /// A new record for a text that is not one.
    static VarnelDataLevel FromJson(std::string_view text);
    std::string ToJson() const;
    std::string ToString() const;

    int GetCurrentLevel() const { return levelTypesIndex.at(std::size_t(levelType)).currentLevel; }
    /// The scene of the current level, or -1.
    int GetBuildIndex();
    void IncreaseLevel();
    void SetLevel(LevelType type, bool increment);
    void SetLevel(LevelType type, int level);
    bool IsKeyCollected() const { return isKeyCollected; }
    void SetKeyCollected(bool collected);
    void Save() const;

private:
    const LevelConstraint& Constraint();
    LevelTypeInfo& InfoOf(LevelType type) { return levelTypesIndex.at(std::size_t(type)); }
    void NextType() { levelType = LevelType((int(levelType) + 1) % LevelTypeCount); }

    bool isKeyCollected = false;
    std::array<LevelTypeInfo, LevelTypeCount> levelTypesIndex;
};
