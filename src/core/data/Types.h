#pragma once

#include <string>

// The enumerations that the whole game shares. Their numbers and names are part of the save format.

/// What a level scene is for.
enum class TypeMode {
    Lobby,
    Gym,
    Boxing,
    Slap,
    Balloon,
    Run,
    TakePhoto,
    Storyline,
    Sumo,
    In_House,
    Punching_Champion,
    Kick_Champion,
    Island
};

/// What a human is doing.
enum class GameActionId {
    None,
    Lobby,
    Gym,
    Gym_Dumbbell,
    Gym_Barbell,
    Gym_Treadmill,
    Slap,
    Boxing,
    Run,
    Take_Photo,
    Balloon_Matching,
    Balloon_Pump,
    Balloon_Racing,
    Storyline,
    Ai_Idle,
    Ai_Take_Photo,
    Ai_Girl,
    Sumo,
    Ai_Idle_Pump,
    Punching_Champion,
    Kick_Champion
};
inline constexpr int GameActionCount = int(GameActionId::Kick_Champion) + 1;

enum class TypeEquipment { Mask, Hat, Skin, Pet, SkinBalloon, Item, Wing, Gem, Other, Coin };
/// An entry of the wallet.
enum class TypeItem { Coin, Key, Money, Gem };
enum class TypeGym { thin, fit, big, giant };
enum class LevelResult { NotDecided, Win, Lose };
enum class QuestType { login, watch_video, collect_gems, collect_coin, level_up, time_online, win_battle };

// The value's name as written above.
std::string NameOf(TypeMode value);
std::string NameOf(GameActionId value);
std::string NameOf(TypeEquipment value);
std::string NameOf(LevelResult value);
