/*
 * Builds the closed shop: a turning preview on the left and, on the right, a card with a tab for
 * hats and one for gems. A tab comes with a content page holder, which receives templates for its
 * pages and cells, so the cells themselves are made later. One row of page dots serves both tabs.
 */
#include "content/screens/meta/MetaScreens.h"
#include "content/tables/PrizeTables.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "meta/hud/Widgets.h"
#include "meta/shop/PageIndicator.h"
#include "meta/shop/ShopCharacter.h"
#include "meta/shop/ShopContent.h"
#include "meta/shop/ShopPreview.h"

using namespace Engine;

namespace Content {

namespace {

// The dots are made once for both tabs, so neither can mark more pages than this.
constexpr int MostPages = 4;

void BuildCell(ObjectRef root, Vec2 size) {
    Theme::Place(root, At::Size(size.x, size.y));
    auto cell = root->Add<ItemSkinShop>();
    Theme::Inset(root, "Back", At::Fill());
    Theme::Image(root, "Glow", Theme::Sprites::Glow(), At::Top(0, 0, 220, 190), Theme::Gold);
    cell->icon = Theme::Icon(root, "icon", Sprite(), At::Top(0, 10, 190, 164));
    cell->txtReward = Theme::Text(root, "txtReward", "", 48, At::Top(0, 122, 220, 56));

    // All five buttons lie on this one spot, so a cell should show one at a time. The width leaves
    // 12 on either side: a 340 cell gets buttons of 316, a 232 cell 208.
    const Theme::Spot action = At::Bottom(0, 10, size.x - 24, Theme::MinTouchSize);
    auto buy = Theme::Button(root, "btnBuy", Theme::Sprites::Coin(), "0", Theme::Green, action);
    cell->btnBuy = buy;
    cell->txtCoin = Theme::Named(buy.label, "txtCoin");
    // Grey comes first and green second; code that picks by index relies on this order.
    cell->bgBuys = {Theme::Sprites::Button(Theme::Grey), Theme::Sprites::Button(Theme::Green)};
    cell->btnUse = Theme::Button(root, "btnUse", "WEAR", Theme::Blue, action);
    cell->btnRemove = Theme::Button(root, "btnRemove", "REMOVE", Theme::Red, action);
    cell->btnVideo = Theme::VideoButton(root, "btnVideo", "FREE", Theme::Yellow, action);
    cell->btnSpin = Theme::Button(root, "btnSpin", "🎰", "WIN", Theme::Violet, action);
}

void AddTab(ShopCharacter& shop, ObjectRef tabs, ObjectRef card, TypeEquipment kind, Theme::Name title) {
    auto tab = Theme::Tab(tabs, "btnTab" + NameOf(kind), title, false, At::Size(340, Theme::MinTouchSize));
    // Tabs and contents grow together in this function, so a tab and its content have the same
    // index.
    shop.tabs.push_back({tab, tab.on});

    auto content = shop.contents.emplace_back(
        Theme::Group(card, "Content" + NameOf(kind), At::Fill(20, 56, 20, 26))->Add<ShopContent>());
    // Without ads a page of hats has five columns instead of three.
    const bool isCrowded = kind == TypeEquipment::Hat && PlayerDataManager::IsNoAds();
    // Five columns need 5 * 232 + 4 * 12 = 1208 and three need 3 * 340 + 2 * 12 = 1044. Both fit
    // the 1220 that the card's 1260 leaves after its margins. The ad setting is read once, when
    // the screen is built.
    const Vec2 cellSize{isCrowded ? 232 : 340, 304};
    content->kind = kind;
    content->scrollViewController = Theme::Pager(content, "Pages", 1100, At::Fill()).view;
    content->adHolder = content->Owner().AddChild("adHolder");
    content->pagePrefab = Template("Page", [](ObjectRef page) {
        auto grid = page->Add<Layout>(Layout::Kind::Grid, 12);
        grid->fitsContent = true;
    });
    // The size is captured by value, since cells are built after this function has returned.
    content->itemSkinShopPrefab = TemplateOf<ItemSkinShop>("Item", [=](ObjectRef cell) { BuildCell(cell, cellSize); });
}

}  // namespace

void AddShopScreen(const Master& master) {
    auto shop = master.ui->ShopCharacter = ClosedScreen<ShopCharacter>(master);
    shop->dataShopSkin = LoadShop();
    shop->btnBack = FullScreenFrame(shop, "SHOP", Theme::Blue);

    Theme::Shine(shop, At::Center(-650, 0, 760, 760));
    auto preview = Theme::Model(shop, "Preview", {.yaw = -12, .pitch = 4}, At::Center(-650, -50, 560, 800));
    // The model stands on the preview's own stage. The rotating component sits on the picture but
    // is pointed at this turntable, so the turntable turns and the picture stays.
    shop->skinChanger = preview->Stage()->AddChild<ShopPreview>("Turntable");
    preview->Owner().Add<PreviewShopRotate>()->objRotate = &shop->skinChanger->Owner();

    ObjectRef tabs = Theme::Row(shop, "Tabs", 16, At::Center(280, 334));
    ObjectRef card = Theme::Card(shop, "Card", At::Center(280, -72, 1260, 716));
    AddTab(*shop, tabs, card, TypeEquipment::Hat, "HATS");
    AddTab(*shop, tabs, card, TypeEquipment::Gem, "GEMS");

    ObjectRef dots = Theme::Row(card, "Dots", 14, At::Bottom(0, 24));
    for (int i = 0; i < MostPages; ++i) {
        auto image = Theme::Image(dots, fmt::format("listObjTabBottom{}", i), {}, At::Size(32));
        auto dot = shop->listObjTabBottom.emplace_back(image->Owner().Add<PageIndicator>());
        dot->imgIcon = image;
        dot->listSprTab = {Theme::Sprites::RoundButton(Theme::Yellow), Theme::Sprites::RoundButton(Theme::Grey)};
    }

    shop->notEnoughGold = Theme::Text(shop, "notEnoughGold", "Not enough coins!", 44, At::Size(460, 60), Theme::Gold)
                              ->Owner()
                              .Add<CanvasGroup>();
    // The message stays in place but is invisible. The field holds the CanvasGroup, not the label,
    // so fading it means changing this alpha.
    shop->notEnoughGold->alpha = 0;
}

}  // namespace Content
