/*
 * Builds the screens for drawing pets and wings: a keeper's popup with odds and prices, a reveal
 * screen where a strip of cells rolls to the prize, and a collection with cards, preview and
 * upgrades. Two small components act at run time, one starting the roll and one naming the
 * machine; the rest lays out widgets and stores them in the screens' fields. Star meters and tier
 * frames are shared between reveal and collection. The catalogue of items must be ready first,
 * because the collection creates its pages and models from it.
 */
#include "content/art/effects/Fx.h"
#include "content/art/props/Prop.h"
#include "content/art/shapes/Shapes.h"
#include "content/screens/openmap/OpenMapScreens.h"
#include "core/data/RewardData.h"
#include "engine/animation/Animator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "meta/gacha/ItemShopGacha.h"
#include "meta/gacha/ShopGachaCharacter.h"
#include "meta/gacha/UiGacha.h"
#include "meta/gacha/UiGachapon.h"
#include "meta/hud/Widgets.h"
#include "meta/pets/Pet.h"
#include "meta/shop/PageIndicator.h"

using namespace Engine;

namespace Content {
namespace {

using Theme::Hidden, Theme::Named;
namespace Sprites = Theme::Sprites;

// Cells are 260 wide, which leaves 20 between neighbours. The layout of the strip and the roll
// both use this pitch, so a cell stops exactly under the marker.
constexpr float CellPitch = 280;
// Has to be greater than UiGachapon::rewardPosition, or the roll would end past the last cell.
constexpr int StripCells = 24;
constexpr int FirstCell = 4;  ///< Under the marker as the roll begins.
// Fits three cards across, 3 * 296 + 2 * 20 = 928, and two down, 2 * 370 + 20 = 760.
const Vec2 PageSize{940, 770};
/// Of each half of the collection, which leaves a margin above it at 16:9.
constexpr float ScreenHeight = 940;

// The order is common, rare, legendary: the colours match those rows in the keeper's list of odds.
// Code that indexes the frames by tier depends on it.
std::array<Sprite, 3> TierFrames() {
    return {Sprites::Card(Rgb(0xbfe6ff)), Sprites::Card(Rgb(0xd3b0ff)), Sprites::Card(Rgb(0xffd95c))};
}

/// Returns the row of stars and the bar.
std::pair<ObjectRef, ObjectRef> AddStarMeter(StarMeter& meter, ObjectRef parent, float starSize,
                                             const Theme::Spot& starsSpot, const Theme::Spot& barSpot) {
    // Index 0 is the empty star and 1 the earned one. The icons in the row start without a sprite,
    // so the meter has to be filled in before it shows anything.
    meter.iconStars = {Sprites::Emoji("⚪"), Sprites::Emoji("⭐")};
    ObjectRef row = Theme::Row(parent, "Stars", 4, starsSpot);
    for (int star = 0; star < DataGacha::MaxStars; ++star)
        meter.imgStars.push_back(Theme::Icon(row, "Star", {}, At::Size(starSize)));
    auto bar = Theme::Bar(parent, "imgNumber", Theme::Green, barSpot);
    meter.imgNumber = bar;
    meter.txtNumber = Named(bar.label, "txtNumber");
    return {row, bar.root};
}

/// Eases the strip out onto the cell of the prize.
class RollsToPrize final : public Component {
    // Runs at each enabling, so a second draw rolls again from the start. An unfinished tween is
    // killed first, as it would fight the new one over the position. Cell i lies at 280 * i, so
    // moving the strip to -280 * i brings it to the centre: the roll begins at -1120 with cell 4
    // there and ends on the reward's cell.
    void OnEnable() override {
        Tweens::Kill(&Owner());
        Owner().SetLocalPosition(AxisX * -CellPitch * float(FirstCell));
        Tweens::LocalMoveAxis(this, 0, -CellPitch * UiGachapon::rewardPosition, UiGachapon::GACHATIME)
            .SetEase(Ease::OutCubic);
    }
};

/// Names the machine that the popup is open for.
class NamesMachine final : public Component {
public:
    Ref<Label> title;
    Ref<Image> icon;

private:
    // Refreshes title and icon each frame, so a change of kind needs no call. It expects UiGacha
    // on the same object and at least one item of the kind, since it shows the last one; a kind
    // other than Pet is titled as wings.
    void LateUpdate() override {
        const TypeEquipment kind = Get<UiGacha>()->typeEquipment;
        title->text = kind == TypeEquipment::Pet ? "PETS" : "WINGS";
        icon->sprite = GameManager::Instance()->DataGacha->Items(kind).back().icon;
    }
};

void AddStrip(UiGachapon& screen) {
    ObjectRef window = Theme::Group(&screen, "panelGachaRoll", At::Size(1, 1));
    ObjectRef strip = Theme::Group(window, "Strip", At::Size(1, 1));
    strip->Add<RollsToPrize>();
    // Added after the strip, so it is moved to sibling index 0 to be drawn behind the cells.
    Theme::Image(window, "Rail", {}, At::Size(4000, 380), Theme::Ink.WithAlpha(0.6f))->Owner().SetSiblingIndex(0);
    // Holder, image and highlight of a cell are pushed in the same pass, so one index finds all
    // three. The frames begin with the common tier and are read from bg, which must be filled
    // before this function is called.
    for (int i = 0; i < StripCells; ++i) {
        auto frame = Theme::Image(strip, "Cell", screen.bg[0], At::Center(CellPitch * float(i), 0, 260, 300));
        screen.listHolder.push_back(frame);
        screen.listImage.push_back(Theme::Icon(frame, "Item", {}, At::Center(0, 6, 224)));
        auto cell = frame->Owner().Add<GachaItemMono>();
        cell->image = Theme::Image(frame, "Highlight", Sprites::Frame(), At::Fill(-8), Theme::Green);
        screen.gachaItemMonos.push_back(cell);
    }
    screen.centerLine = Theme::Group(window, "centerLine", At::Size(1, 1));
    // The lower marker at -205 is turned by 90 degrees and the upper one at 205 by -90, so they
    // mirror each other across the rail, whose edges lie at 190.
    for (float side : {-1, 1})
        Theme::Image(window, "Marker", Sprites::Arrow(), At::Center(0, side * 205, 110, 110), Theme::Gold)
            ->Owner()
            .SetLocalEuler({0, 0, side * -90});
}

void BuildCard(ObjectRef root) {
    Theme::Place(root, At::Size(296, 370));
    auto card = root->Add<ItemShopGacha>();
    card->spriteBgs = TierFrames();
    auto face = Theme::SpriteButton(root, "btnSelect", card->spriteBgs[0], At::Fill());
    card->bg = face->image;
    card->icon = Theme::Icon(face.face, "icon", {}, At::Top(0, 44, 176, 176));
    // The helper returns the star row first and the bar second, and the tie stores them in that
    // order. The bar and the MAX label below take nearly the same place, as a finished card has no
    // progress left to show.
    std::tie(card->objStars, card->bgUpgrade) =
        AddStarMeter(card->stars, face.face, 38, At::Top(0, 14), At::Top(0, 212, 220, 44));
    card->objMaxlv = Theme::Text(face.face, "objMaxlv", "MAX", 38, At::Top(0, 206), Theme::Gold);
    card->objUpgrade = Theme::Pulse(Theme::Icon(face.face, "objUpgrade", "⬆", At::TopRight(14, 70, 54, 54)), 0.15f);
    card->objLock = Theme::Icon(face.face, "objLock", "🔒", At::Bottom(0, 44, 84, 84));
    card->objSelected = Hidden(Theme::Image(face.face, "objSelected", Sprites::Frame(), At::Fill(-6), Theme::Green));
    // The card's own buttons, on its foot where a locked one shows the lock: a tap there is theirs, not the card's.
    const auto spot = At::Bottom(0, 22, 240, 84);
    // The order is the card itself, equip, unequip. The last two share a spot, so one of them
    // should show at a time.
    card->btnEvent = {face, Theme::Button(ObjectRef(face), "btnEquip", "EQUIP", Theme::Green, spot),
                      Theme::Button(ObjectRef(face), "btnUnequip", "REMOVE", Theme::Red, spot)};
}

void AddGrids(ShopGachaCharacter& screen, const DataGacha& catalogue) {
    ObjectRef side = Theme::Group(&screen, "Cards", At::Center(410, 20, PageSize.x + 20, ScreenHeight));
    ObjectRef tabs = Theme::Row(side, "Tabs", 20, At::TopLeft(20, 0));
    auto shop = std::make_shared<DataShopGacha>();
    for (auto [kind, title] : {std::pair{TypeEquipment::Pet, "PETS"}, {TypeEquipment::Wing, "WINGS"}}) {
        auto look = Theme::Tab(tabs, "tab" + NameOf(kind), title, false, At::Size(320, 110));
        auto tab = screen.tabs.emplace_back(look->Owner().Add<ShopTabGacha>());
        tab->btnTab = look;
        tab->objActive = look.on;

        auto content = screen.contents.emplace_back(Theme::Screen<ShopContentGacha>(side, "content" + NameOf(kind)));
        content->TypeEquipment = kind;
        content->itemSkinShopPrefab = {"Item", BuildCard};
        auto pager = Theme::Pager(content, "Pager", PageSize.x, At::Top(0, 124, PageSize.x + 20, PageSize.y + 20));
        pager.view->onPageChanged.Add(content, &ShopContentGacha::ChangeTab);
        for (const ItemGacha& item : catalogue.Items(kind)) {
            // Each item gets a shop entry, but a page is opened only at ids divisible by pageSize.
            // This relies on ids that count up from 0 without gaps: with a page size of 6, ids 0,
            // 6 and 12 would open pages, so 13 items would get three.
            shop->dataShop[kind].push_back({.id = item.id});
            if (item.id % ShopContentGacha::pageSize > 0) continue;
            content->pages.push_back(Theme::Group(pager, "Page", At::Size(PageSize.x, PageSize.y)));
            Theme::Grid(content->pages.back(), "Grid", 3, 20, At::TopLeft(6, 4));
        }
    }
    screen.dataShopGacha = shop;

    ObjectRef dots = Theme::Row(side, "Dots", 16, At::Bottom(0, 8));
    // Both kinds share the dots, so there are enough for the longer one: two pages of pets and
    // three of wings give three dots. The loop above has to come first, as it creates both
    // contents and their pages.
    for (std::size_t page = 0; page < std::max(screen.contents[0]->pages.size(), screen.contents[1]->pages.size());
         ++page) {
        auto image = Theme::Icon(dots, "Dot", {}, At::Size(34));
        auto dot = screen.listObjTabBottom.emplace_back(image->Owner().Add<PageIndicator>());
        dot->imgIcon = image;
        dot->listSprTab = {Sprites::RoundButton(Theme::Yellow), Sprites::RoundButton(Theme::Grey)};
    }
}

void AddPreview(ShopGachaCharacter& screen, ObjectRef side, const DataGacha& catalogue) {
    // Static, so the mesh is made on the first call and reused after that.
    static const MeshRef podium = Art::Shapes::Make([](Art::Shapes& s) {
        s.sides = 28;
        s.Cylinder(Props::Paint::Cream, {0, -0.08f, 0}, {0, 0, 0}, 0.5f, 0.02f);
    });
    auto view = Theme::Model(side, "Preview", {.target = {0, 0.46f, 0}, .height = 1.45f, .pitch = 12},
                             At::Top(0, 80, 740, 430));
    screen.previewShop = view->Owner().Add<PreviewShopRotate>();
    screen.previewShop->rotationSensitivity = 0.5f;
    Props::Show(view->Stage(), "objShadow", podium);
    ObjectRef turntable = Theme::Spin(view->Stage()->AddChild("Turntable"), {0, 25, 0});
    // All models are created up front and hidden, in catalogue order, so an item's place in its
    // list is also its index here. Movement is switched off to keep a pet on the podium.
    for (const ItemGacha& pet : catalogue.itemGachaPets) {
        screen.objPets.push_back(Hidden(pet.obj.Instantiate(turntable)));
        screen.objPets.back()->Get<Pet>()->CanMove = false;
    }
    for (const ItemGacha& wings : catalogue.itemGachaWings) {
        screen.objWings.push_back(Hidden(wings.obj.Instantiate(turntable)));
        // Wings have no body to hang on here, so they are raised to 0.48, close to the height of
        // 0.46 that the camera aims at.
        screen.objWings.back()->SetLocalPosition(AxisY * 0.48f);
        screen.objWings.back()->SetLocalScale(0.65f);
    }
}

void AddDetails(ShopGachaCharacter& screen, ObjectRef side) {
    ObjectRef card = Theme::Card(side, "Details", At::Bottom(0, 10, 740, 430));
    ObjectRef lines = Theme::Column(card, "Options", 6, At::Top(0, 22));
    // Fills the slots that the screen already has, so their number is set there. In a line of 690
    // the old value ends at 430, the arrow at 484 and the new value at 660. MAX covers 526 to 666,
    // so it stands in for the new value.
    for (auto& slot : screen.options) {
        ObjectRef line = slot.objOption = Theme::Inset(lines, "objOption", At::Size(690, 62));
        slot.txtLabel = Theme::Body(line, "txtLabel", "", 36, At::Left(24, 0, 240));
        slot.txtOption = Theme::Text(line, "txtOption", "", 38, At::Left(280, 0, 150));
        slot.objIconUpgrade =
            Theme::Image(line, "objIconUpgrade", Sprites::Arrow(), At::Left(440, 0, 44, 44), Theme::Green);
        slot.txtUpgradeOption = Theme::Text(line, "txtUpgradeOption", "", 38, At::Left(510, 0, 150), Rgb(0x8dff5c));
        slot.objMaxlv = Theme::Text(line, "objMaxlv", "MAX", 36, At::Right(24, 0, 140), Theme::Gold);
    }
    // The hint on how to win an item and the panel for an owned one share this spot. The panel is
    // added later and so lies over the hint when shown.
    const auto foot = At::Bottom(0, 26, 690, 170);
    Theme::Body(card, "HowToWin", "Win it from a keeper's machine!", 36, foot);
    screen.objOwned = Theme::Inset(card, "objOwned", foot);
    AddStarMeter(screen.stars, screen.objOwned, 60, At::TopLeft(24, 20), At::BottomLeft(24, 20, 316, 52));
    // The animation sits on a wrapper of the button's size, so it moves the wrapper and leaves the
    // button's own placement alone.
    ObjectRef bouncer = Theme::Group(screen.objOwned, "Bouncer", At::Right(24, 0, 290, 120));
    screen.animationUI = bouncer->Add<AnimationUI>();
    screen.btnUpgrade = Theme::Button(bouncer, "btnUpgrade", "UPGRADE", Theme::Green, At::Size(290, 120));
    screen.bgUpgrades = {Sprites::Button(Theme::Grey), Sprites::Button(Theme::Green)};
    for (int star = 0; star < DataGacha::MaxStars; ++star) {
        auto trail = screen.particles.emplace_back(Fx::Sparkles(&screen, "particles"));
        // An effect can consist of several particle systems, so the settings go to all of them.
        // They do not play on enable and have to be started by code.
        for (auto layer : trail->Owner().GetAllInChildren<ParticleSystem>()) {
            layer->playsOnEnable = false;
            layer->style.area = Vec3(0.1f);
            layer->style.rate = 90;
        }
        // The effect is sized in world units and would be a speck on a canvas that counts in
        // hundreds.
        trail->Owner().SetLocalScale(200);
    }
}

}  // namespace

void AddKeeperPopup(const Master& master) {
    // Light enough to walk on under.
    master.ui->objImage =
        Hidden(Theme::Image(master.ui->joystick, "objImage", {}, At::Fill(), Theme::Ink.WithAlpha(0.2f)));
    auto popup = master.ui->Uigacha = Hidden(Theme::Screen<UiGacha>(master.canvas, "UiGacha"));
    ObjectRef card =
        Theme::Card(Theme::SpringIn(Theme::Group(popup, "Spring", At::Right(70, -50, 640, 740))), "Card", At::Fill());
    // He walks on under it, so what stands in the world keeps out from under it, as from the screen's other panels.
    card->Add<Obstruction>();
    auto names = popup->Owner().Add<NamesMachine>();
    names->title = Theme::Ribbon(card, "Title", "PETS", Theme::Violet, At::Top(0, -56, 460));
    Theme::Shine(card, At::TopLeft(0, 60, 280, 280));
    names->icon = Theme::Icon(card, "Prize", {}, At::TopLeft(34, 94, 212, 212));

    ObjectRef odds = Theme::Column(card, "Odds", 8, At::TopRight(28, 96));
    // Captures by reference, which holds because the lambda is used only within this function. The
    // tier's name serves as both object name and caption.
    auto addOdds = [&](Theme::Name name, Theme::Name tier, Color color) {
        ObjectRef row = Theme::Inset(odds, tier, At::Size(340, 66), color);
        Theme::Body(row, "Tier", tier, 30, At::Left(16, 0, 200));
        return Theme::Text(row, name, "", 36, At::Right(14, 0, 110));
    };
    popup->txtLegendary = addOdds("txtLegendary", "Legendary", Rgb(0xffd95c));
    popup->txtRare = addOdds("txtRare", "Rare", Rgb(0xd3b0ff));
    popup->txtCommon = addOdds("txtCommon", "Common", Rgb(0xbfe6ff));

    // The three buttons stack at 36, 158 and 280 from the bottom: a height of 112 plus a gap of
    // 10.
    popup->btnGacha = Theme::Button(card, "btnGacha", "🐶", "COLLECTION", Theme::Blue, At::Bottom(0, 36, 500, 112));
    popup->btnVideo = Theme::VideoButton(card, "btnVideo", "DRAW", Theme::Yellow, At::Bottom(0, 158, 500, 112));
    auto pay = Theme::Button(card, "btnGem", Sprites::Gem(), "", Theme::Green, At::Bottom(0, 280, 500, 112));
    popup->btnGem = pay;
    popup->txtGem = Named(pay.label, "txtGem");
    popup->sprites = {Sprites::Button(Theme::Grey), Sprites::Button(Theme::Green)};
    popup->btnClose = Theme::CloseButton(card, "btnClose");
}

void AddRevealScreen(const Master& master) {
    UiGachapon& screen = *(master.ui->uiGachapon = Hidden(Theme::Screen<UiGachapon>(master.canvas, "UiGachapon")));
    // Must come before AddStrip and packReward, which both read the first frame.
    screen.bg = TierFrames();
    Theme::Backdrop(&screen, Theme::Violet);
    Theme::Ribbon(&screen, "Title", "GOOD LUCK!", Theme::Pink, At::Center(0, 350, 760));
    AddStrip(screen);

    auto panel = Theme::Popup(&screen, "YOU GOT", {1080, 780});
    // The result panel starts hidden, so the roll is seen first.
    screen.panelReward = Hidden(Named(panel.root, "panelReward"));
    screen.txtName = Named(panel.title, "txtName");
    Theme::Shine(panel, At::TopLeft(0, 50, 540, 540));
    screen.packReward = Theme::Image(panel, "packReward", screen.bg[0], At::TopLeft(80, 110, 380, 420));
    screen.iconReward =
        Theme::Pulse(Theme::Icon(screen.packReward, "iconReward", {}, At::Center(0, 8, 320)))->Get<Image>();
    screen.txtLv = Theme::Medal(screen.packReward, "txtLv", Theme::Blue, At::TopLeft(-24, -24, 96, 96));
    AddStarMeter(screen.stars, panel, 76, At::TopRight(90, 120), At::TopRight(90, 216, 396, 56));
    screen.txtParam = Theme::Body(panel, "txtParam", "", 44, At::TopLeft(594, 300, 440, 270));
    screen.txtParam->alignment = Anchor::TopLeft;

    ObjectRef buttons = Theme::Row(panel, "Buttons", 40, At::Bottom(0, 50));
    auto upgrade = Theme::Button(buttons, "objUpgrade", "⭐", "UPGRADE", Theme::Yellow, At::Size(400, 130));
    // The upgrade click is connected here, while the claim button is only handed to the screen.
    upgrade->onClick.Add(&screen, &UiGachapon::OnClickUpgrade);
    screen.objUpgrade = upgrade;
    screen.btnClaim = Theme::Button(buttons, "btnClaim", "CLAIM", Theme::Green, At::Size(400, 130));
}

void AddCollectionScreen(const Master& master) {
    ShopGachaCharacter& screen =
        *(master.ui->shopGachaCharacter = HudScreen<ShopGachaCharacter>(master, "ShopGachaCharacter"));
    Theme::Backdrop(&screen, Theme::Blue);
    // Reaches from -880 to -120, and the cards begin at 410 - 480 = -70, which leaves 50 between
    // the halves.
    ObjectRef side = Theme::Group(&screen, "Chosen", At::Center(-500, 20, 760, ScreenHeight));
    AddPreview(screen, side, *master.game->DataGacha);
    screen.txtName = Theme::Ribbon(side, "txtName", "", Theme::Violet, At::Top(0, 0, 600));
    AddDetails(screen, side);
    AddGrids(screen, *master.game->DataGacha);
    screen.btnClose = Theme::CloseButton(&screen, "btnClose");
    // Replaces the position the close button was created with by one in the corner of the full
    // screen.
    Theme::Place(screen.btnClose, At::TopRight(40, 14));
}

}  // namespace Content
