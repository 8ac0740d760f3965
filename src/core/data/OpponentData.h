#pragma once

#include "core/data/Types.h"
#include "engine/render/Texture.h"

#include <array>
#include <map>

// Who the player fights.

/// The opponent chosen in the hub for the next fight.
struct Opponent {
    int hp = 0;
    int atk = 0;
    std::array<int, 3> levelBodys{};  ///< Dumbbell, barbell and treadmill.
    std::string name;
    Engine::Sprite icon;
    Engine::Template objPrefabs;
};

struct ObjectOpponent {
    int id = 0;
    Engine::Sprite icon;
    Engine::Template objPreabfSlaps;
    Engine::Template objPreabfBoxings;
    Engine::Sprite iconSumo;  ///< The same man as a sumo wrestler.
    Engine::Template objPreabfSumos;
};

struct DataOpponent {
    std::vector<ObjectOpponent> opponents;
};

enum class TypeOpponent { Random, Lock, Bonus };

struct InfoLevel {
    TypeOpponent _TypeOpponent = TypeOpponent::Random;  // NOLINT(bugprone-reserved-identifier): the ladder data's name
    int _id = 0;
    int _hp = 0;
    int _atk = 0;
    int _reward = 0;
    std::string _name;
    Engine::Sprite icon;
    Engine::Template _objPrefabs;
};

struct InfoOpponent {
    bool isUnlock = false;
    std::string name;
    int id = 0;
    int idObj = 0;
};

/// One league of the slap ladder.
struct InfoState {
    bool isUnlock = false;
    int indexUnlock = 0;
    int idRank = 0;
    std::vector<InfoOpponent> infoOpponents;
};

/// The levels of each mode, and the player's slap ladder.
struct DataLevel {
    std::map<TypeMode, std::vector<InfoLevel>> infoLevels;
    std::vector<InfoState> InfoStates;
    std::shared_ptr<const DataOpponent> _dataOpponent;
    std::vector<Engine::Sprite> Icon_Rank;

    const std::vector<InfoLevel>& GetInfoLevels(TypeMode mode) const { return infoLevels.at(mode); }
    /// For tuning: derives slap levels 20 to 29 each from the one before.
    void SetData();
};
