/*
 * Builds the world ranking as a short stack of rows that can be moved and reused to look endless.
 * FakeBxhGlobal holds the rows, InfiniteScroll moves them, and ScrollContent ties both to the
 * player's own row, the confetti and the buttons. The three sit on one hidden root, which a button
 * in the lobby opens; the lobby must therefore be built first.
 */
#include "content/art/effects/Fx.h"
#include "content/screens/hub/HubScreens.h"
#include "content/screens/meta/MetaScreens.h"
#include "core/save/PlayerDataManager.h"
#include "engine/render/ParticleSystem.h"
#include "meta/lobby/UiMainLobby.h"
#include "meta/rank/ScrollContent.h"

using namespace Engine;

namespace Content {

namespace {

constexpr int RowCount = 8;
/// The very first board starts where a new player stands, so that the rows that he climbs past start with his own.
constexpr int FirstBottomRank = PlayerDataManager::FirstSttYou + ScrollContent::PlayerRow;
constexpr float Pitch = 82;
/// The eighth row is the one sliding in.
constexpr float WindowHeight = (RowCount - 1) * Pitch;
// The centre of the lowest row, measured from the middle of the window: (82 - 574) / 2 = -246. The
// eighth row, seven pitches higher, is centred at 328, and its slot begins at 287, just where the
// window ends.
constexpr float BottomY = (Pitch - WindowHeight) / 2;

// Slots count upwards from the bottom while ranks fall, so each higher slot has a rank one
// smaller. The slot PlayerRow thus gets FirstSttYou.
FakeBxhGlobal::Row AddRow(ObjectRef parent, const std::string& name, const Sprite& paper, int slot) {
    auto background = Theme::Image(parent, name, paper, At::Center(0, BottomY + Pitch * float(slot), 760, Pitch - 6));
    auto rank = Theme::Text(background, "textStt", "", 42, At::Left(28, 0, 240, 56), Theme::Gold);
    auto who = Theme::Text(background, "textName", "", 42, At::Left(300, 0, 430, 56));
    who->richText = false;
    return {{FirstBottomRank - slot}, background, rank, who};
}

}  // namespace

void AddLeaderboard(const Master& master) {
    ObjectRef screen = master.ui->bxhGlobal = Theme::Hidden(Theme::Group(master.canvas, "bxhGlobal"));
    auto panel = Theme::Popup(screen, "WORLD RANKING", {920, 830}, Theme::Yellow);
    // The board always holds the same eight rows, so at 4:3 it is shown larger rather than longer.
    Theme::Enlarge(panel);
    ObjectRef window = Theme::Group(panel, "Window", At::Top(0, 86, 860, WindowHeight));
    // The mask cuts off the row that waits above the window.
    ObjectRef rows = Theme::Group(window, "posScoll")->Add<Mask>();

    auto content = screen->Add<ScrollContent>();
    content->iconDefault = Theme::Sprites::Inset();
    content->spriteYou = Theme::Sprites::Button(Theme::Blue);
    auto board = content->fake = screen->Add<FakeBxhGlobal>();
    for (int i = 0; i < RowCount; ++i) board->rows.push_back(AddRow(rows, "Row", content->iconDefault, i));
    // The player's row hangs on the window and is not added to the board's rows, so it keeps its
    // place while the others slide past behind it.
    const auto you = AddRow(window, "imgYou", content->spriteYou, ScrollContent::PlayerRow);
    content->imgYou = Theme::Hidden(you.background);
    board->sttYou = you.textStt;
    board->nameYou = you.textName;

    auto scroll = content->infinite = screen->Add<InfiniteScroll>();
    scroll->fakeBxh = board;
    // These must be the values that AddRow placed the rows with; otherwise the rows would jump
    // when the scroll takes over.
    scroll->bottomY = BottomY;
    scroll->pitch = Pitch;
    scroll->speed = 900;
    scroll->timer = 2.5f;

    for (float x : {-380.0f, 380.0f}) {
        content->particles.push_back(
            Fx::Confetti(window, "particles", {x, BottomY + Pitch * ScrollContent::PlayerRow, 0}));
        content->particles.back()->Owner().SetLocalScale(90);
    }
    content->btnNext = Theme::Button(panel, "btnNext", "NEXT", Theme::Green, At::Bottom(0, 40, 400, 116));
    content->btnClose = Theme::CloseButton(panel, "btnClose");

    HubButton(master.ui->UiMainLobby->objUiLeft, "btnRanking", "🏆", "RANKS", Theme::Yellow)
        ->onClick.Add(master.ui, [ui = master.ui] {
            // Moved to the end of its siblings before it opens, the board is drawn above the other
            // screens on the canvas.
            ui->bxhGlobal->SetAsLastSibling();
            ui->OpenBxhGlobal(true);
        });
}

}  // namespace Content
