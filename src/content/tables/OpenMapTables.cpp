/*
 * Adds the lifting weights, the lifting upgrades, the gacha's items and the skin textures to the
 * data that AddGymTables has already set. Objects that exist are copied, changed and put back
 * under the same pointer, so a holder of the earlier pointer keeps the earlier contents.
 * LoadLiftingStages stands apart: it needs no Master and reads the lifting file again for itself.
 */
#include "content/tables/OpenMapTables.h"

#include "content/art/companions/Companions.h"
#include "content/art/people/Person.h"
#include "content/art/props/Loads.h"
#include "content/scenes/Master.h"
#include "content/tables/Table.h"
#include "core/data/GymData.h"
#include "core/data/LiftingData.h"
#include "meta/gacha/DataGacha.h"
#include "openmap/lifting/Human.h"

#include <algorithm>

using namespace Engine;

namespace Content {
namespace {

constexpr auto LiftingFile = "tables/lifting.json";
/// A walker draws his weight and his power among so many rows.
constexpr int FewestRows = 5;

std::shared_ptr<DataMuscleUp> ReadWeights(const Table& list) {
    auto weights = std::make_shared<DataMuscleUp>();
    for (const Table& row : list.Rows(FewestRows)) {
        const Props::Prop* load = Props::FindLoad(row["name"].Text());
        // Failing on the field rather than on the list puts the place in the message, as in
        // "tables/lifting.json: weights[2].name has no model".
        if (!load) row["name"].Fail("has no model");
        weights->itemWeights.push_back({.item = Props::Carried(*load, row["size"].Float(0.1f)),
                                        .icon = {Texture::OfModel(load->model, {.yaw = 25, .pitch = 14})},
                                        .nameItem = row["name"].Text(),
                                        .numberMuscleUp = row["muscle"].BigNumber(),
                                        .moneyBuy = row["price"].BigNumber()});
    }
    weights->craw();
    return weights;
}

// Fills three parallel lists, one entry in each per row, so the same index gives the price, the
// effect and the displayed figure of a level.
UpgradeItem ReadUpgrade(const Table& levels) {
    UpgradeItem upgrade;
    for (const Table& row : levels.Rows(FewestRows)) {
        upgrade.priceBuy.push_back(row["price"].BigNumber());
        upgrade.value.push_back(row["value"].Float(0.01f));
        // "shown" is optional: without it the player's figure is the value itself.
        upgrade.valueShow.push_back(row[row.Has("shown") ? "shown" : "value"].Float());
    }
    return upgrade;
}

OptionParam ReadOption(const Table& option) {
    // OneOf() casts the position in this list to TypeOption, so the order must match the
    // enumeration: "Power" becomes the value 2.
    static const std::vector<std::string> names{"Speed", "Income", "Power"};
    return {option["bonus"].OneOf<TypeOption>(names), option["bonus"].Text(), u' ', option["value"].Float(0)};
}

std::vector<ItemGacha> ReadItems(const Table& list, Template (*modelOf)(std::string_view), float iconYaw) {
    std::vector<ItemGacha> items;
    for (const Table& row : list.Rows()) {
        const Template model = modelOf(row["name"].Text());
        if (!model) row["name"].Fail("has no model");
        // The names stand in the order of TypeGacha's values, as the position is cast to the
        // enumeration.
        const auto tier = row["tier"].OneOf<TypeGacha>({"legendary", "rare", "common"});
        const auto options = row["options"].List(ReadOption);
        if (options.size() != ForTier<std::size_t>({1, 2, 3}, tier)) row["options"].Fail("does not suit the tier");
        items.push_back(
            {{Texture::OfModel(model, {.yaw = iconYaw})}, tier, row["name"].Text(), int(items.size()), model, options});
    }
    // An empty tier is refused while loading, so later code can count on finding an item in each
    // of the three.
    for (TypeGacha tier : {TypeGacha::VIP, TypeGacha::MEDIUM, TypeGacha::NORMAL})
        if (std::ranges::count(items, tier, &ItemGacha::TypeGacha) == 0) list.Fail("must have an item of every tier");
    return items;
}

}  // namespace

void AddOpenMapTables(const Master& master) {
    GameManager& game = *master.game;
    const Table lifting = Table::Load(LiftingFile);
    game.DataMuscleUp = ReadWeights(lifting["weights"]);

    // Dereferences the DataUpgrade from AddGymTables, which must therefore have run. Copying keeps
    // the machines' levels while upgradeItems is replaced.
    auto upgrades = std::make_shared<DataUpgrade>(*game.DataUpgrade);
    upgrades->upgradeItems = {ReadUpgrade(lifting["liftingSpeed"]), ReadUpgrade(lifting["power"]),
                              ReadUpgrade(lifting["maxBalloonSize"])};
    game.DataUpgrade = upgrades;

    const Table gacha = Table::Load("tables/gacha.json");
    game.DataGacha = std::make_shared<DataGacha>(DataGacha{ReadItems(gacha["pets"], Companions::PetModel, 32),
                                                           ReadItems(gacha["wings"], Companions::WingModel, 0)});

    auto looks = std::make_shared<DataTextureSkin>(*master.store->DataTextureSkin);
    looks->skinDefault = People::TextureOf(People::Stage(0).look);
    // The copy may bring textures along. Clearing first makes the index of a texture equal the
    // index of its look in People::Looks().
    looks->skinTextures.clear();
    for (const People::Look& look : People::Looks()) looks->skinTextures.push_back(People::TextureOf(look));
    master.store->DataTextureSkin = looks;
}

std::shared_ptr<const DataMuscleSetting> LoadLiftingStages() {
    auto setting = std::make_shared<DataMuscleSetting>();
    // The loaded Table is a temporary that may be gone before the first pass, but each row shares
    // ownership of the document, so the rows stay valid.
    for (const Table& row : Table::Load(LiftingFile)["stages"].Rows())
        setting->muscleUpSizes.push_back(
            {.lv = int(setting->muscleUpSizes.size()),
             .sizeMax = row["above"].Float(1),
             .sizeTarget = row["growsTo"].Float(1),
             .modelIndex = row["body"].Int(0, Human::ModelCount - 1),
             .indexSkin = Human::PlainSkin,
             .skinUp = People::TextureOf(People::Stage(row["outfit"].Int(0, People::StageCount - 1)).look)});
    return setting;
}

}  // namespace Content
