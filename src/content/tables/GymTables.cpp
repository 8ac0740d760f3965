/*
 * Reads the JSON tables of the gym into shared data objects and hangs them on the GameManager and
 * the store that Master points to. AddGymTables drives the work and each helper builds one object,
 * or one list, from its part of a table. Ids and stage numbers are not written in the tables: they
 * come from the position of a row, so reordering rows renumbers them. A bad value throws a
 * TableError out of AddGymTables, with whatever was assigned before it still in place.
 * AddOpenMapTables and AddPrizeTables copy objects that are set here, so this has to run before
 * them.
 */
#include "content/tables/GymTables.h"

#include "characters/model/PrefabsController.h"
#include "content/art/clips/Clips.h"
#include "content/art/people/Figure.h"
#include "content/art/people/Models.h"
#include "content/art/props/Props.h"
#include "content/art/theme/Sprites.h"
#include "content/scenes/Master.h"
#include "content/tables/Table.h"
#include "core/data/GymData.h"
#include "core/data/LookData.h"
#include "core/flow/GameManager.h"
#include "meta/lobby/CheckUnlock.h"

using namespace Engine;

namespace Content {
namespace {

constexpr int MachineLevels = 100;
const Vec2 WeightIconSize{200, 200};

std::shared_ptr<DataHuman> LoadStages(const Table& growth) {
    auto humans = std::make_shared<DataHuman>();
    for (const Table& row : growth["stages"].Rows(People::StageCount)) {
        // The size before the push is the index of this row, so the first row belongs to stage 0,
        // the second to stage 1, and so on.
        const People::Person person = People::Stage(int(humans->dataHumanUps.size()));
        humans->dataHumanUps.push_back({People::Portrait(person), row["expLevel"].Int(1), People::Model(person)});
    }
    for (int look = 0; look < std::ssize(People::WomenLooks()); ++look)
        humans->prefabsGirlGyms.push_back(People::Model(People::Woman(look)));
    return humans;
}

// The limits are stages, from 1 to People::StageCount. A mode that the table lacks throws instead
// of keeping a default.
void LoadUnlockLevels(const Table& levels, CheckUnlock& unlocks) {
    auto read = [&](const char* mode) { return levels[mode].Int(1, People::StageCount); };
    unlocks.LevelUnlockSlap = read("slap");
    unlocks.LevelUnlockBoxing = read("boxing");
    unlocks.LevelUnlockRunning = read("running");
    unlocks.LevelUnlockSumo = read("sumo");
    unlocks.LevelUnlockBalloonRace = read("balloonRace");
    unlocks.LevelUnlockPunchingChampion = read("punchingChampion");
    unlocks.LevelUnlockKickChampion = read("kickChampion");
}

// The level of a row is its position, counted from 0. A list of fewer than MachineLevels rows is
// refused, and so is a negative number, because Int() and Long() start from 0. The price is read
// as 64 bits since it may outgrow an int.
std::vector<LevelUpgrade> ReadLevels(const Table& machine) {
    std::vector<LevelUpgrade> levels;
    for (const Table& row : machine.Rows(MachineLevels))
        levels.push_back(
            {int(levels.size()), row["hpUp"].Int(), row["atkUp"].Int(), row["gold"].Long(), row["goldUp"].Int()});
    return levels;
}

std::shared_ptr<DataUpgrade> LoadMachines() {
    const Table machines = Table::Load("tables/machines.json");
    auto upgrades = std::make_shared<DataUpgrade>();
    upgrades->gymHandUpgrades[GameActionId::Gym_Dumbbell] = ReadLevels(machines["dumbbell"]);
    upgrades->gymBoxingUpgrades[GameActionId::Gym_Barbell] = ReadLevels(machines["barbell"]);
    upgrades->gymRunUpgrades[GameActionId::Gym_Treadmill] = ReadLevels(machines["treadmill"]);
    return upgrades;
}

// Takes exactly Props::GearTiers rows: Rows() refuses fewer, and the check on the tier refuses
// more. `model` gives the prop for a tier, which serves as the picture, the item and both entries
// of `items`.
std::vector<DataItemWeight> ReadWeights(const Table& list, const Template& (*model)(int tier), float iconYaw) {
    std::vector<DataItemWeight> weights;
    for (const Table& row : list.Rows(Props::GearTiers)) {
        const int tier = int(weights.size());
        // Tiers run from 0 to GearTiers - 1, so the first row too many stops here, before `model`
        // is asked for a tier that it does not have.
        if (tier == Props::GearTiers) row.Fail("has no model");
        weights.push_back({.id = tier,
                           .gems = row["gems"].Int(),
                           .speed = row["speed"].Float(0.1f),
                           .speedShow = row["speedShow"].Float(0),
                           .icon = {Texture::OfModel(model(tier), {.yaw = iconYaw, .pitch = 18}), WeightIconSize},
                           .item = model(tier),
                           .items = {model(tier), model(tier)}});
    }
    return weights;
}

// The sections do not share names with the fields they fill: dumbbells go to dataPunchingBags and
// shoes to dataTreadmills.
std::shared_ptr<DataItem> LoadWeights() {
    const Table weights = Table::Load("tables/weights.json");
    auto items = std::make_shared<DataItem>();
    items->dataPunchingBags = ReadWeights(weights["dumbbells"], Props::Dumbbell, 25);
    items->dataItemWeights = ReadWeights(weights["barbells"], Props::Barbell, 55);
    items->dataTreadmills = ReadWeights(weights["shoes"], Props::Shoe, 65);
    items->objSlap = Props::FryingPan.model;
    return items;
}

// Counts the clips of each family instead of reading numbers from a table, so a clip added to a
// family is counted without an edit here. A misspelt family name would not be caught by the
// compiler.
std::shared_ptr<DataMotion> CountMotions() {
    auto count = [](const char* family) { return int(Clips::Family(family).size()); };
    auto motions = std::make_shared<DataMotion>();
    motions->COUNT_IDLE_GYM = count("Idle");
    motions->COUNT_WIN = count("Win");
    motions->COUNT_LOSE = count("Lose");
    motions->COUNT_NORMAL_SLAP = count("Slap");
    motions->COUNT_MEGA_SLAP = count("MegaSlap");
    motions->COUNT_HIT_NORMAL_SLAP = count("Slapped");
    motions->COUNT_HIT_MEGA_SLAP = count("MegaSlapped");
    motions->COUNT_PROVOCATION_SLAP = count("Taunt");
    motions->COUNT_HAPPY_SLAP = count("Gloat");
    motions->COUNT_SAD_SLAP = count("Sulk");
    motions->COUNT_IDLE_SLAP = count("SlapStance");
    motions->COUNT_BOXING = count("Punch");
    motions->COUNT_HIT_BOXING = count("Boxed");
    motions->COUNT_FINISH_OFF = count("Finisher");
    return motions;
}

std::shared_ptr<DataTextureSkin> GatherLooks() {
    auto looks = std::make_shared<DataTextureSkin>();
    looks->faceMans = People::EverydayFaces();
    return looks;
}

std::shared_ptr<DataTexture> GatherIcons() {
    const Sprite coin = Theme::Sprites::Coin();
    // The members are filled by position, so this list has to follow the order in which
    // DataTexture declares them.
    return std::make_shared<DataTexture>(DataTexture{coin, coin, {Sprite::Emoji("🔑"), Theme::Sprites::Ring()}});
}

}  // namespace

void AddGymTables(const Master& master) {
    GameManager& game = *master.game;
    const Table growth = Table::Load("tables/growth.json");
    game.DataHuman = LoadStages(growth);
    // The component must exist before the next line, which writes the levels into it through the
    // pointer.
    game.CheckUnlock = game.Owner().Add<CheckUnlock>();
    LoadUnlockLevels(growth["unlockLevels"], *game.CheckUnlock);
    game.DataUpgrade = LoadMachines();
    game.DataItem = LoadWeights();
    game.DataMotion = CountMotions();
    // List() calls the reader through std::invoke, which is why a pointer to the member function
    // Text will do. An empty list of lines is refused.
    game.DataConversation =
        std::make_shared<DataConversation>(Table::Load("tables/chat.json")["lines"].List(&Table::Text));
    master.store->DataTextureSkin = GatherLooks();
    master.store->DataTexture = GatherIcons();
    People::PrefetchStages();
}

}  // namespace Content
