/*
 * Builds three closed screens and hands their components to the game's UI object: a pager of map
 * cards, a popup for a new challenge and a list of strength levels. Each map card shows a small
 * model, put together from props on a plinth and rendered to a picture. The functions here create
 * the widgets and store them in the fields of the screen components, which work with them from
 * then on. The map screen also takes hand objects over from the tutorial controller, so that
 * controller must exist before AddMapSelect runs.
 */
#include "characters/gym/TutorialController.h"
#include "content/art/props/Props.h"
#include "content/screens/hub/HubScreens.h"
#include "content/screens/meta/MetaScreens.h"
#include "engine/ui/ScrollView.h"
#include "meta/unlock/UIProgressCharacter.h"
#include "meta/unlock/UiPopupNotifyUnlock.h"
#include "meta/unlock/UiSelectMap.h"

using namespace Engine;

namespace Content {

namespace {

constexpr float MapCardWidth = 820, MapCardHeight = 720;
constexpr float PictureTop = 50, PictureHeight = 480;

// The inner disc ends at y 0, where nearly all the props are placed, and the outer one at -0.05,
// so the two tops never lie in one plane and flicker. The inner disc starts at -0.3, inside the
// outer one, which leaves no gap at the seam.
const Props::Prop TownPlinth("Maps/Town", {}, [](Art::Shapes& s) {
    s.sides = 32;
    s.Cylinder(Rgb(0x6fcf45), {0, -0.9f, 0}, {0, -0.05f, 0}, 8, 0.3f);
    s.Cylinder(Rgb(0xf6d3a4), {0, -0.3f, 0}, {0, 0, 0}, 5.6f, 0.04f);
});

// The same scheme with a deeper step: the outer top lies at -0.25, and the inner disc rises
// through it from -0.4 to 0.
const Props::Prop IslandPlinth("Maps/Island", {}, [](Art::Shapes& s) {
    s.sides = 32;
    s.Cylinder(Rgb(0x35c4f0), {0, -0.9f, 0}, {0, -0.25f, 0}, 8, 0.3f);
    s.Cylinder(Rgb(0xffe6a3), {0, -0.4f, 0}, {0, 0, 0}, 6, 0.18f);
});

// Props may stand past the inner disc's radius of 5.6 but have to stay within the outer 8. The
// bush at (1, 6.4) is about 6.5 from the centre.
void BuildTownModel(ObjectRef model) {
    TownPlinth.Place(model, Vec3(0));
    Props::Fountain.Place(model, {0, 0, -0.5f});
    Props::BarbellStation.Place(model, {-3.4f, 0, 3.6f}, 20);
    Props::SmallRing.Place(model, {4.2f, 0, 2}, 25, 0.6f);
    Props::HotAirBalloon.Place(model, {1.5f, 0.4f, -5.6f}, 0, 0.6f);
    Props::Tree.Place(model, {-5.6f, 0, -2.6f});
    Props::BlossomTree.Place(model, {-2.8f, 0, -5.6f});
    Props::BlossomTree.Place(model, {5.6f, 0, -3.2f});
    Props::FlowerBush.Place(model, {1, 0, 6.4f});
}

// Here the props keep to the inner disc of radius 6, since past it the ground drops by 0.25 and
// they would hover. The farthest, the palm at (4.2, -2), is about 4.7 out.
void BuildIslandModel(ObjectRef model) {
    IslandPlinth.Place(model, Vec3(0));
    Props::Hut.Place(model, {0, 0, -2.4f}, 0, 0.8f);
    Props::Palm.Place(model, {-4.2f, 0, -1.6f}, 40);
    Props::Palm.Place(model, {4.2f, 0, -2}, 200);
    Props::Parasol.Place(model, {-2.6f, 0, 3});
    Props::DeckChair.Place(model, {-1.2f, 0, 3.6f}, 20);
    Props::Totem.Place(model, {3.4f, 0, 2}, -15);
    Props::Sandcastle.Place(model, {1.4f, 0, 4.2f});
}

/// `hint` is the tutorial's hand for its button.
void AddMapCard(ObjectRef pages, TypeMode mode, Theme::Name title, Color color, Template::Builder model,
                ObjectRef hint) {
    auto card = Theme::Card(pages, "Map" + NameOf(mode), At::Size(MapCardWidth, MapCardHeight))->Add<ItemMapID>();
    card->TypeMode = mode;
    // Keeps 190 free at the bottom for the button, which takes up 44 to 174. The sky so ends 530
    // below the card's top, level with the picture's lower edge at 50 + 480.
    Theme::Image(card, "Sky", Theme::Sprites::Rounded(), At::Fill(30, 190, 30, 30), Rgb(0xa9e0ff));
    // The texture has the same 720 by 480 as the spot it fills, so the model is not stretched. A
    // change to PictureHeight needs the same change in the size given here.
    Theme::Icon(card, "Picture", Texture::OfModel(Template(title, std::move(model)), {.pitch = 24}, {720, 480}),
                At::Top(0, PictureTop, 720, PictureHeight));
    Theme::Ribbon(card, "Title", title, color, At::Top(0, -34, 560, 110));
    // The pin's text and the button overlap at the foot of the card, so they are meant as
    // alternatives.
    card->objPin = Theme::Text(card, "objPin", "📍 YOU ARE HERE", 56, At::Bottom(0, 66, 640, 80), Theme::Gold);
    card->btnEnter = Theme::Button(card, "btnEnter", "GO!", Theme::Green, At::Bottom(0, 44, 440, 130));
    card->objHands = OverPanels(Theme::Hand(card->btnEnter, "objHands", At::Center(120, 0)));
    // The tutorial's own object is moved here, not copied. As a child of the button it travels
    // with the card when the pages scroll, and it rests on the same spot as the card's own hand.
    hint->SetParent(card->btnEnter, false);
    Theme::Place(OverPanels(hint), At::Center(120, 0));
}

void BuildStage(ObjectRef root) {
    constexpr float Height = 170;
    Theme::Place(root, At::Size(880, Height));
    auto stage = root->Add<ItemProgressLevel>();
    // The bar is centred on x 60, like the node, and runs from the middle of this row 170 down,
    // past the row's edge and the gap of 16. It is added before the node, which covers the joint.
    stage->objBarAll = Theme::Image(root, "objBarAll", {}, At::Left(50, -Height / 2, 20, Height), Theme::Grey);
    stage->objBarGreen = Theme::Image(stage->objBarAll, "objBarGreen", {}, At::Fill(), Theme::Green);
    stage->nodeImage = Theme::Image(root, "nodeImage", {}, At::Left(8, 0, 104, 104));
    stage->textLevel = Theme::Text(stage->nodeImage, "textLevel", "", 50, At::Fill(8, 14, 8, 6));

    ObjectRef row = stage->backgroundAll = Theme::Image(root, "backgroundAll", {}, At::Fill(136, 0, 0, 0));
    stage->backgroundIcon = Theme::Image(row, "backgroundIcon", {}, At::Left(14, 0, 150, 148));
    stage->iconImage = Theme::Icon(stage->backgroundIcon, "iconImage", Sprite(), At::Fill(8, 16, 8, 4));
    Theme::Body(row, "Caption", "Strength needed", 36, At::TopLeft(194, 22, 500, 48));
    // Shares its corner with objMinInfo, the wording for a level that has no strength to show.
    stage->strengthText = Theme::Text(row, "strengthText", "", 62, At::BottomLeft(194, 22, 500, 76), Theme::Gold);
    stage->objMinInfo =
        Theme::Text(row, "objMinInfo", "None. We all start here!", 42, At::BottomLeft(194, 30, 520, 60));

    // The row's images are created without sprites. A look bundles the three that make up one
    // state, so a row changes state by swapping whole looks.
    const auto look = [](Color color, Color paper) {
        return ItemProgressLevel::Look{Theme::Sprites::Button(color), Theme::Sprites::RoundButton(color),
                                       Theme::Sprites::Inset(paper)};
    };
    stage->locked = look(Theme::Grey, Rgb(0xe4e2ec));
    stage->unlocked = look(Theme::Green, White);
    stage->now = look(Theme::Yellow, Rgb(0xffeeb0));
}

}  // namespace

void AddMapSelect(const Master& master) {
    const TutorialController& hints = *master.game->TutorialController;
    auto select = master.ui->UiSelectMap = ClosedScreen<UiSelectMap>(master);
    select->btnBack = FullScreenFrame(select, "WHERE TO?", Theme::Blue);
    constexpr float PagesBelow = 120, PagesAbove = 150;
    auto pages = Theme::Pager(select, "Pages", MapCardWidth, At::Fill(0, PagesBelow, 0, PagesAbove));
    pages.view->onPageChanged.Add(select, [select](int) { select->PageChangeEvent(); });
    AddMapCard(pages, TypeMode::Lobby, "MUSCLE TOWN", Theme::Yellow, BuildTownModel, hints.objTutEnterLobby);
    AddMapCard(pages, TypeMode::Island, "PALM ISLAND", Theme::Green, BuildIslandModel, hints.objTutEnterIsland);
    // Just under the card, which stands in the middle of the pages, however tall the screen.
    constexpr float DotsBelowCard = 30;
    // The marks span 1080, which is 130 past the card on either side. Their height is -360 - 30 =
    // -390 from the middle of the pages.
    Theme::PageMarks(pages, MapCardWidth + 260, At::Center(0, -MapCardHeight / 2 - DotsBelowCard));
    // The hand drags across the middle of the card's picture, clear of its button and of the dots below.
    constexpr float PictureMiddle = MapCardHeight / 2 - PictureTop - PictureHeight / 2;
    constexpr float FingerOnPicture = 40;
    // The pages keep 30 more free above than below, so their middle is (120 - 150) / 2 = -15 from
    // the screen's. The picture's middle is 360 - 50 - 240 = 70 above that, and the finger adds
    // 40, giving 95. DragHandY comes off because the hand already has that offset.
    constexpr float HintY =
        (PagesBelow - PagesAbove) / 2 + PictureMiddle + FingerOnPicture - TutorialController::DragHandY;
    // Hangs on the screen and not on the pages, so the hand stays in place while the cards scroll
    // beneath it.
    ObjectRef dragHint = Theme::Group(select, "DragHint", At::Center(0, HintY, 1, 1));
    hints.objTutDragLeft->SetParent(dragHint, false);
}

void AddUnlockPopup(const Master& master) {
    auto popup = master.ui->UiPopupNotifyUnlock = ClosedScreen<UiPopupNotifyUnlock>(master);
    ObjectRef panel = Theme::Popup(popup, "NEW CHALLENGE", {980, 720});
    Theme::Shine(panel, At::Center(0, 100, 460, 460));
    popup->imgMode = Theme::Icon(panel, "imgMode", Sprite(), At::Center(0, 100, 230, 230));
    Theme::Wiggle(popup->imgMode);
    popup->txtNotify = Theme::Body(panel, "txtNotify", "", 54, At::Bottom(0, 200, 880, 76));
    popup->btnGo = Theme::Button(panel, "btnGo", "LET'S GO!", Theme::Green, At::Bottom(0, 50));
    popup->btnClose = Theme::CloseButton(panel, "btnClose");

    using enum TypeMode;
    // The first entry spells out std::pair so that the braced ones after it have a type to become.
    // A mode missing from this list gets no icon here.
    for (auto [mode, emoji] : {std::pair(Slap, "👋"),
                               {Boxing, "🥊"},
                               {Run, "🏁"},
                               {Balloon, "🎈"},
                               {Sumo, "🤼"},
                               {Punching_Champion, "👊"},
                               {Kick_Champion, "🦶"}})
        popup->icons[mode] = Theme::Sprites::Emoji(emoji);
}

void AddProgressList(const Master& master) {
    auto progress = master.ui->UiProgressCharacter = ClosedScreen<UIProgressCharacter>(master);
    auto panel = Theme::Popup(progress, "YOUR GROWTH", {1000, 820}, Theme::Blue);
    Theme::Heighten(panel);
    progress->scrollRect = Theme::ScrollList(panel, "contentParent", 1, 16, At::Fill(30, 36, 30, 84)).view;
    // Rows are not built now: BuildStage is wrapped in a template, from which the list's rows can
    // be made later.
    progress->levelItemPrefab = TemplateOf<ItemProgressLevel>("Stage", BuildStage);
    progress->numsAutoShowIcon = {5, 10, 15, 20};
    progress->btnClose = Theme::CloseButton(panel, "btnClose");
}

}  // namespace Content
