/*
 * Turns the shared enumerations into text by using each value's number as an index into a table of
 * names. The tables must therefore keep the order of the enumerators in Types.h: a name out of
 * place would give a wrong string without an error. A number beyond a table's end, or a negative
 * one, makes at() throw std::out_of_range.
 */
#include "core/data/Types.h"

#include <array>

std::string NameOf(TypeMode value) {
    static constexpr std::array names{
        "Lobby",     "Gym",       "Boxing", "Slap",     "Balloon",           "Run",
        "TakePhoto", "Storyline", "Sumo",   "In_House", "Punching_Champion", "Kick_Champion",
        "Island"};
    // TypeMode::Sumo, for instance, is 8 and picks the ninth name.
    return names.at(std::size_t(value));
}

std::string NameOf(GameActionId value) {
    static constexpr std::array names{"None",
                                      "Lobby",
                                      "Gym",
                                      "Gym_Dumbbell",
                                      "Gym_Barbell",
                                      "Gym_Treadmill",
                                      "Slap",
                                      "Boxing",
                                      "Run",
                                      "Take_Photo",
                                      "Balloon_Matching",
                                      "Balloon_Pump",
                                      "Balloon_Racing",
                                      "Storyline",
                                      "Ai_Idle",
                                      "Ai_Take_Photo",
                                      "Ai_Girl",
                                      "Sumo",
                                      "Ai_Idle_Pump",
                                      "Punching_Champion",
                                      "Kick_Champion"};
    // Checks the number of names at compile time, not their order. GameActionCount is taken from
    // Kick_Champion, so a value added after that one must also move the constant.
    static_assert(names.size() == GameActionCount);
    return names.at(std::size_t(value));
}

std::string NameOf(TypeEquipment value) {
    static constexpr std::array names{"Mask", "Hat",  "Skin", "Pet",   "SkinBalloon",
                                      "Item", "Wing", "Gem",  "Other", "Coin"};
    return names.at(std::size_t(value));
}

std::string NameOf(LevelResult value) {
    static constexpr std::array names{"NotDecided", "Win", "Lose"};
    return names.at(std::size_t(value));
}
