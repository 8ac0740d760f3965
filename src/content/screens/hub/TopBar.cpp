/*
 * Builds the bar along the top, with the player's level, power and stats on the left and the
 * wallet on the right, and above it the layer on which earned icons and fireworks fly. AddTopBar
 * makes the stats and the wallet first, because the flying icons take their targets from the
 * widgets these create. The fireworks and the template of the small gain text are also handed to
 * the GameManager.
 */
#include "characters/gym/UiInfoHuman.h"
#include "content/art/effects/Fx.h"
#include "content/screens/hub/HubScreens.h"
#include "core/flow/GameManager.h"
#include "core/ui/UiController.h"
#include "meta/hud/MuscleUpUi.h"
#include "meta/hud/UiAddMoney.h"
#include "meta/hud/UiClaim.h"
#include "meta/hud/UiTop.h"

using namespace Engine;

namespace Content {
namespace {

using Theme::Hidden, Theme::Named;
namespace Sprites = Theme::Sprites;

constexpr int KeySlots = 3;
// Above the screens, yet below the hint hands of the gym, which are drawn at Screens + 10.
constexpr int ClaimOrder = CanvasOrder::Screens + 5;

/// Signs and boards in the world keep clear of each piece of a bar along the top, as of the hub's columns.
void Obstruct(ObjectRef bar) {
    // Only the children present at the time of the call are marked, so a bar's pieces must be
    // added before it.
    for (int i = 0; i < bar->ChildCount(); ++i) bar->Child(i)->GetOrAdd<Obstruction>();
}

void AddStats(const Master& master) {
    auto info = master.ui->UiInfoHuman = HudScreen<UiInfoHuman>(master, "UiInfoHuman");
    Theme::Plate(info, "Plate", At::TopLeft(140, 80, 496, 84));
    auto bar = Theme::Bar(info, "imgPower", Theme::Blue, At::TopLeft(126, 44, 520, 58));
    info->imgPower = bar;
    info->txtExp = Named(bar.label, "txtExp");
    // The medal covers 34 to 154 and the bar starts at 126. Made after the bar, it lies over the
    // bar's left end.
    info->txtLv = Theme::Medal(info, "txtLv", Theme::Yellow, At::TopLeft(34, 18, 120, 120));
    info->txtHeart = Theme::Stat(info, "txtHeart", "❤", At::TopLeft(160, 112, 168, 48));
    info->txtDame = Theme::Stat(info, "txtDame", "🥊", At::TopLeft(322, 112, 168, 48));
    info->txtCoinUp = Theme::Stat(info, "txtCoinUp", Sprites::Coin(), At::TopLeft(478, 112, 168, 48));
    Obstruct(info);
}

/// Returns the icon of the gem counter.
ObjectRef AddWallet(const Master& master) {
    auto top = master.ui->UiTop = HudScreen<UiTop>(master, "UiTop");
    auto coins = Theme::Counter(top, "txtGold", Sprites::Coin(), At::TopRight(500, 36, 300, 72));
    auto gems = Theme::Counter(top, "txtGem", Sprites::Gem(), At::TopRight(182, 36, 280, 72));
    top->txtGold = coins;
    top->txtGem = gems;
    top->objParentMoney = Named(coins.root, "objParentMoney");
    top->objParentGem = Named(gems.root, "objParentGem");
    top->transCoin = Named(coins.icon, "transCoin");
    top->btnSetting =
        Theme::IconButton(top, "btnSetting", Sprites::Gear(), "", Theme::Blue, At::TopRight(40, 18, 114, 114));
    // The key plate is added after this call on purpose of order alone: it gets no Obstruction,
    // unlike the counters and the settings button.
    Obstruct(top);

    // The gain text is a child of the gem counter, so it moves and hides with it.
    auto gain = Hidden(Theme::Text(gems.root, "gem", "", 44, At::Size(280, 64), Rgb(0x8ff3ff)));
    top->gem = gain->Owner().Add<UiAddMoney>();
    top->gem->txtMoney = gain;
    top->gem->point = Theme::Group(gems.root, "point", At::Center(20, -124));

    top->objKey = Theme::Plate(top, "objKey", At::Size(330, 100));
    // The plate is made with a size only and then set at UiTop's parked height, so the row starts
    // exactly where UiTop takes it to rest.
    RectTransform::Of(top->objKey).Place(Anchor::Top, {-80, UiTop::KeyRowParkedY}, {330, 100});
    // Slots 0, 1 and 2 land at -100, 0 and 100. The middle is written as slot 1, so another number
    // of slots needs another offset.
    for (int slot = 0; slot < KeySlots; ++slot)
        top->listImgKeys.push_back(Theme::Icon(top->objKey, "listImgKeys" + std::to_string(slot), {},
                                               At::Center(100 * float(slot - 1), 0, 80)));
    return gems.icon;
}

// The picture is captured by value because the template builds its icons later. The spring acts on
// the icon inside, and ClaimSpawn sits on the root.
TemplateOf<ClaimSpawn> FlyingIcon(const char* name, const Theme::Picture& picture) {
    return {name, [picture](ObjectRef root) {
                Theme::Place(root, At::Size(84));
                root->Add<ClaimSpawn>()->objIcon = Theme::SpringIn(Theme::Icon(root, "objIcon", picture, At::Fill()));
            }};
}

}  // namespace

void AddTopBar(const Master& master) {
    AddStats(master);
    ObjectRef gemIcon = AddWallet(master);

    // Rewards and fireworks fly over every screen.
    auto claim = master.ui->UiClaim = Theme::Screen<UiClaim>(master.canvas, "UiClaim");
    claim->Owner().Add<Canvas>(Canvas::Space::Screen, ClaimOrder);
    claim->objCoin = FlyingIcon("objCoin", Sprites::Coin());
    claim->objExp = FlyingIcon("objExp", "⭐");
    claim->objGem = FlyingIcon("objGem", Sprites::Gem());
    // These targets are fields filled by AddWallet and AddStats, and would be empty if the claim
    // layer were built before them.
    claim->coinTarget = master.ui->UiTop->transCoin;
    claim->expTarget = master.ui->UiInfoHuman->txtLv;
    claim->gemTarget = gemIcon;

    // Either side of a popup, which is rarely wider than 1000, rather than over its words.
    for (float side : {-1.0f, 1.0f}) {
        auto burst = Fx::Fireworks(claim, "fxPhaos", {side * 720, 0, 0});
        burst->Owner().SetLocalScale(110);
        master.game->fxPhaos.push_back(burst);
    }
    master.game->imgMuscleUpUi = {"imgMuscleUpUi", [](ObjectRef root) {
                                      Theme::Text(root, "txtMuscleUp", "+💪", 60, At::Size(160, 90));
                                      root->Add<MuscleUpUi>();
                                  }};
    // Assigned after the loop, so that it holds both bursts.
    master.ui->fxPhao = master.game->fxPhaos;
}

}  // namespace Content
