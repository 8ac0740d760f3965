/*
 * Prepares the data for the fights: the opponents, the ladder with its rewards, and the league
 * badges. GatherOpponents makes one entry for each look, with bodies that are fitted to the
 * player's level only when they are spawned. LoadLadder reads the rows from a JSON table and turns
 * each into an InfoLevel with a portrait and a model. AddFightTables puts it all into the
 * GameManager, where the ladder data and the game share one opponent table.
 */
#include "content/tables/FightTables.h"

#include "characters/CharacterState.h"
#include "content/art/paint/Painter.h"
#include "content/art/people/Figure.h"
#include "content/art/people/Hats.h"
#include "content/art/people/Models.h"
#include "content/art/theme/Sprites.h"
#include "content/scenes/Master.h"
#include "content/tables/Table.h"
#include "modes/slap/DataLevelSetup.h"

using namespace Engine;
using Art::Brush, Art::Painter, Art::Region;

namespace Content {
namespace {

// Counted from zero, so it matches stage 9 in the ladder's JSON.
constexpr int PortraitStage = 8;

// The stars parameter sets the number of feathers on each side; the star on the badge is painted
// once whatever its value. Everything is captured by copy, so the painting doesn't depend on this
// call's variables.
Sprite PaintBadge(Color metal, Color field, int stars) {
    const Vec2 size{220, 220};
    return {
        Texture::Make([=] {
            Painter p(size, 2);
            const Brush shine = Brush::Linear({0, 20}, metal.Shaded(0.78f), {0, 200}, Lerp(metal, White, 0.5f));
            // Counts down so that feather 0 is painted last and overlaps the others. With four,
            // they start at y 47, 74, 101 and 128. Mirroring at x 110, the middle of the 220 wide
            // picture, gives the other wing.
            for (int feather = stars; feather-- > 0;) {
                const float drop = 27 * float(feather);
                p.Inked(Region::Line({{90, 128 - drop}, {20 + drop / 3, 166 - drop * 1.2f}}, 24).Mirrored(110), shine,
                        Theme::Ink, 5);
            }
            const Region shield =
                Region::Polygon({{110, 24}, {162, 70}, {166, 176}, {110, 196}, {54, 176}, {58, 70}}).Grown(10);
            p.Inked(shield, shine, Theme::Ink, 6);
            p.Inked(shield.Grown(-16), Brush::Radial({110, 130}, Lerp(field, White, 0.35f), 90, field), Theme::Ink, 3);
            // Palm, thumb and fingers are joined into one region before inking, so the outline
            // runs around the whole hand and not around each part.
            Region hand = Region::Box({114, 98}, {50, 52}, 18) | Region::Line({{96, 90}, {77, 112}}, 13);
            // The squared term shortens the outer fingers: they end at y 148.5, the inner two at
            // 160.5.
            for (float finger : {-1.5f, -0.5f, 0.5f, 1.5f})
                hand =
                    hand | Region::Line({{114 + finger * 12, 110}, {114 + finger * 17, 162 - finger * finger * 6}}, 12);
            p.Inked(hand, White, Theme::Ink, 4);
            p.Inked(Region::Star({110, 34}, 27, 13), shine, Theme::Ink, 4);
            return p.Finish();
        }),
        size};
}

using Dressed = People::Person (*)(int stage, int look);

/// A boxer or wrestler comes in about the player's own size, as he does in strength.
Template MatchedToPlayer(Dressed dressed, int look) {
    return {"Rival", [dressed, look](ObjectRef root) {
                // The level is read when the rival is spawned, so the same template keeps pace
                // with the player, but a current character must exist by then. Looks vary the
                // match from one stage below to two above: at level 5, looks 0 to 3 give stages 4,
                // 5, 6 and 7. At level 0, look 0 would give -1, which is raised to 0.
                const int stage = CharacterState::Current()->_level + look % 4 - 1;
                auto figure =
                    People::Model(dressed(std::max(stage, 0), look)).Template::Instantiate(root)->Get<People::Figure>();
                for (ObjectRef glove : figure->gloves) glove->Get<MeshRenderer>()->material.color = Theme::Blue;
            }};
}

std::shared_ptr<DataOpponent> GatherOpponents() {
    auto table = std::make_shared<DataOpponent>();
    // The loop index is both the look and the entry's id, so an id equals its position in the
    // list. Portraits are drawn at the fixed PortraitStage, whatever size the spawned rival will
    // have.
    for (int look = 0; look < std::ssize(People::Looks()); ++look) {
        const People::Person person = People::Man(PortraitStage, look);
        table->opponents.push_back(
            {look, People::Portrait(person), People::Model(person), MatchedToPlayer(People::Man, look),
             People::Portrait(People::Wrestler(PortraitStage, look)), MatchedToPlayer(People::Wrestler, look)});
    }
    return table;
}

template <class Named> std::vector<std::string> NamesOf(std::span<const Named> things) {
    std::vector<std::string> names;
    for (const Named& thing : things) names.push_back(thing.name);
    return names;
}

std::vector<InfoLevel> LoadLadder() {
    // A badge covers RanksPerBadge ranks of OpponentsPerRank rows each, so the badges limit how
    // long the ladder can be. A longer ladder needs another entry in Badges().
    const int mostRows = int(Badges().size()) * DataLevelSetup::RanksPerBadge * DataLevelSetup::OpponentsPerRank;
    std::vector<InfoLevel> rows;
    for (const Table& row : Table::Load("tables/slap.json")["ladder"].Rows(DataLevelSetup::OpponentsPerRank)) {
        if (std::ssize(rows) == mostRows) row.Fail("has no badge");
        // Stages run from 1 in the JSON but from 0 in the code. Looks are written by name, and the
        // position of the name in the list is what People::Man receives, so the order of looks can
        // change without changing the table.
        People::Person person =
            People::Man(row["stage"].Int(1, People::StageCount) - 1, row["look"].OneOf(NamesOf(People::Looks())));
        // A hat is optional; without one, the person keeps what People::Man gave him.
        if (row.Has("hat")) person.hat = row["hat"].OneOf(NamesOf(People::Hats()));
        // The id is the number of rows so far, so ids run from 0 in the order of the table, and
        // moving a row changes its id.
        rows.push_back({._id = int(rows.size()),
                        ._hp = row["hp"].Int(1),
                        ._atk = row["atk"].Int(1),
                        ._reward = row["reward"].Int(),
                        ._name = row["name"].Text(),
                        .icon = People::Portrait(person),
                        ._objPrefabs = People::Model(person)});
    }
    return rows;
}

}  // namespace

// The badges are built on the first call and shared afterwards. Their order is that of the
// leagues, from lowest to highest, and AddFightTables copies the icons in the same order.
const std::vector<Badge>& Badges() {
    static const std::vector<Badge> badges{
        {"BRONZE LEAGUE", PaintBadge(Rgb(0xe08a45), Theme::Green, 1)},
        {"SILVER LEAGUE", PaintBadge(Rgb(0xc9d3e6), Theme::Blue, 2)},
        {"GOLD LEAGUE", PaintBadge(Rgb(0xffc226), Theme::Red, 3)},
        {"DIAMOND LEAGUE", PaintBadge(Rgb(0x6fe6ff), Theme::Violet, 4)},
    };
    return badges;
}

void AddFightTables(const Master& master) {
    GameManager& game = *master.game;
    // Comes first because dataInfoLevel is given this same table further down.
    game.DataOpponent = GatherOpponents();
    game.dataInfoLevel = std::make_shared<DataLevel>();
    game.dataInfoLevel->infoLevels[TypeMode::Slap] = LoadLadder();
    game.dataInfoLevel->_dataOpponent = game.DataOpponent;
    for (const Badge& badge : Badges()) game.dataInfoLevel->Icon_Rank.push_back(badge.icon);
    game.dataLevelSetup = master.root->AddChild<DataLevelSetup>("DataLevelSetup");
}

}  // namespace Content
