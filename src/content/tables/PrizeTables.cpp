/*
 * Turns the prize and quest tables into the quests, the wheel, the reward track, the shop and the
 * roulette. AddPrizeTables stores its results on Master, while LoadShop and LoadRoulette hand
 * theirs to the caller. Hats and skins are named in the tables by their index in People::Hats()
 * and People::Looks(), and the icon lists are built in that same order, so an id is also the index
 * of its icon.
 */
#include "content/tables/PrizeTables.h"

#include "content/art/people/Hats.h"
#include "content/art/people/Person.h"
#include "content/art/theme/Sprites.h"
#include "content/scenes/Master.h"
#include "content/tables/Table.h"
#include "core/data/LookData.h"
#include "meta/quest/DataQuest.h"
#include "meta/wheel/LuckyWheel.h"

using namespace Engine;

namespace Content {

namespace {

/// The build on which a skin is pictured.
constexpr int SkinModelStage = 8;

// Reads and parses the file anew on each call, so a caller that needs several sections should keep
// the result.
Table PrizeTable() { return Table::Load("tables/prizes.json"); }

/// A heap of gems that grows with the pack.
Sprite GemPile(int pack) {
    // `pack` is captured by value because the function's argument may be gone when the picture is
    // made.
    return {Texture::Make([pack] {
        constexpr int Side = 256;
        // A row is added at every odd pack: packs 0 to 4 have 1, 2, 2, 3 and 3 rows.
        const int rows = 1 + (pack + 1) / 2;
        // Gems shrink as rows are added, and an odd pack's are 8 pixels smaller than those of the
        // even pack with as many rows. Pack 0 gives 256 - 70 = 186, pack 1 gives 170 - 8 = 162 and
        // pack 2 gives 170.
        const int size = Side * 2 / (rows + 1) - (pack % 2) * 8 - (pack == 0 ? 70 : 0);
        const Bitmap gem = Theme::Sprites::Gem().texture->Get().Resized(size, size);
        Bitmap pile(Side, Side);
        // Row 0 holds the most gems and is drawn last, over the others. Each higher row has one
        // gem fewer and is shifted by a quarter of a gem to stay centred: with two rows, row 1 has
        // offset 0 and row 0 has offsets of -size/4 and +size/4.
        for (int row = rows - 1; row >= 0; --row)
            for (int i = 0; i < rows - row; ++i)
                pile.Draw(gem, (Side - size) / 2 + (2 * i + 1 + row - rows) * size / 4,
                          (Side - size) / 2 + (2 * row + 1 - rows) * size / 5);
        return pile;
    })};
}

int HatId(const Table& value) { return value.Int(0, int(People::Hats().size()) - 1); }

/// From {"hat": N} or {"skin": N}, with "coins" for one that is owned and perhaps "count".
RewardEndGame ReadItem(const Table& row) {
    // "hat" wins if both are given. With neither, reading "skin" throws. The count is 0 when it is
    // absent, while "coins" is required.
    const bool isHat = row.Has("hat");
    return {isHat ? TypeEquipment::Hat : TypeEquipment::Skin,
            isHat ? HatId(row["hat"]) : row["skin"].Int(0, int(People::Looks().size()) - 1),
            row.Has("count") ? row["count"].Int(1) : 0, row["coins"].Int()};
}

DataRewardLuckyWheel ReadSlot(const Table& row) {
    // A slot without a hat or skin is plain gold, so {"coins": 500} becomes GOLD with an amount of
    // 500. For the others "coins" is the replacement and the amount is 0.
    if (!row.Has("hat") && !row.Has("skin")) return {.Type = TypeGift::GOLD, .Amount = row["coins"].Int(1)};
    const RewardEndGame item = ReadItem(row);
    return {item.Type == TypeEquipment::Hat ? TypeGift::HAT : TypeGift::SKIN, item.Id, 0, item.NumberCoinReplace};
}

std::shared_ptr<DataLuckyWheel> LoadWheel(const Table& table) {
    auto wheel = std::make_shared<DataLuckyWheel>(
        DataLuckyWheel{table["dailySpins"].Int(), table["slots"].List(ReadSlot), table["milestones"].List(ReadItem)});
    // The wheel has a fixed number of pieces, so the match must be exact and not just a minimum.
    if (wheel->ListDataRewrds.size() != LuckyWheel::NUMBER_PIECE_OF_WHEEL) table["slots"].Fail("must have 8 rows");
    return wheel;
}

SideQuest ReadTier(const Table& row) {
    return {row["pays"].OneOf<TypeReward>({"coins", "experience", "gems"}), row["name"].Text(), row["points"].Int(1),
            row["reward"].Int(1)};
}

std::shared_ptr<DataQuest> LoadQuests() {
    auto quests = std::make_shared<DataQuest>();
    // In the order of the names that ReadTier accepts for "pays": coins, experience, gems.
    quests->icons = {Theme::Sprites::Coin(), Theme::Sprites::Emoji("⭐"), Theme::Sprites::Gem()};
    for (const Table& row : Table::Load("tables/quests.json")["quests"].Rows()) {
        const auto type = row["counts"].OneOf<QuestType>(
            {"login", "watch_video", "collect_gems", "collect_coin", "level_up", "time_online", "win_battle"});
        // Asked before the push, so that a row can clash just with those above it.
        if (quests->GetQuest(type)) row["counts"].Fail("has a quest already");
        quests->quests.push_back({type, row["tiers"].List(ReadTier)});
    }
    return quests;
}

}  // namespace

void AddPrizeTables(const Master& master) {
    const Table prizes = PrizeTable();
    master.game->DataQuest = LoadQuests();
    master.store->DataLuckyWheel = LoadWheel(prizes["wheel"]);
    master.store->DataRewardEndGame =
        std::make_shared<DataRewardEndGame>(DataRewardEndGame{prizes["track"].List(ReadItem)});

    // Copies the looks that earlier tables filled, so the store's DataTextureSkin must be set by
    // now. Both icon lists start empty to keep index and id equal.
    auto looks = std::make_shared<DataTextureSkin>(*master.store->DataTextureSkin);
    looks->hatIcons.clear();
    looks->skinIcons.clear();
    for (int hat = 0; hat < std::ssize(People::Hats()); ++hat) looks->hatIcons.push_back(People::HatIcon(hat));
    for (int look = 0; look < std::ssize(People::Looks()); ++look)
        looks->skinIcons.push_back(People::FullPortrait(People::Man(SkinModelStage, look)));
    master.store->DataTextureSkin = looks;
}

std::shared_ptr<DataShopSkin> LoadShop() {
    // Indexed by the position of "by" among the names below: "coins" is COIN, "video" is VIDEO and
    // "roulette" is SPIN. Change both lists together.
    constexpr TypeUnlockSkin Ways[] = {TypeUnlockSkin::COIN, TypeUnlockSkin::VIDEO, TypeUnlockSkin::SPIN};
    const Table table = PrizeTable()["shop"];
    auto shop = std::make_shared<DataShopSkin>();
    for (const Table& row : table["hats"].Rows(int(People::Hats().size()))) {
        const int hat = HatId(row["hat"]);
        shop->dataShop[TypeEquipment::Hat].push_back(
            {hat, Ways[row["by"].OneOf({"coins", "video", "roulette"})], People::HatIcon(hat), row["price"].Long()});
    }
    auto& packs = shop->dataShop[TypeEquipment::Gem];
    for (const Table& row : table["gems"].Rows())
        packs.push_back({int(packs.size()), TypeUnlockSkin::COIN, GemPile(int(packs.size())), row["price"].Long(1),
                         row["gems"].Int(1)});
    return shop;
}

std::shared_ptr<DataLuckyGacha> LoadRoulette() {
    const Table table = PrizeTable()["roulette"];
    auto roulette = std::make_shared<DataLuckyGacha>();
    auto& cells = roulette->itemLuckyGachas;
    for (const Table& row : table.Rows()) {
        const int id = int(cells.size());
        const float weight = row["weight"].Float(0);
        // The first of "hat" and "gems" that is present decides, and anything else must have
        // "coins". The last value is the hat's id for a hat and an amount for the other two.
        if (row.Has("hat"))
            cells.push_back(
                {id, TypeEquipment::Hat, People::HatIcon(HatId(row["hat"])), true, weight, HatId(row["hat"])});
        else if (row.Has("gems"))
            cells.push_back({id, TypeEquipment::Gem, Theme::Sprites::Gem(), false, weight, row["gems"].Int(1)});
        else
            cells.push_back({id, TypeEquipment::Coin, Theme::Sprites::Coin(), false, weight, row["coins"].Int(1)});
    }
    if (cells.size() != RouletteCells) table.Fail("must have 12 rows");
    return roulette;
}

}  // namespace Content
