/*
 * Builds the interface of the town-building mode on a canvas of its own: the standing controls,
 * the town carousel, the news of an unlocked town, the building hint and the notice about missing
 * gems. AddCityHud is the way in. It creates the controls first, passes them to the helpers that
 * need them and wires the results into BuildingUIControl. The helpers give back hidden or finished
 * screens, and the town tiles are made later, from a builder function stored as a prefab.
 */
#include "content/art/theme/Theme.h"
#include "content/screens/side/SideScreens.h"
#include "content/screens/system/SystemScreens.h"
#include "core/effects/TweenAnimation.h"
#include "engine/ui/Layout.h"
#include "modes/city/BuildingUIControl.h"
#include "modes/city/CityBuilderInteractor.h"
#include "modes/city/CityBuilderTutorial.h"
#include "modes/city/MapSelectUI.h"

using namespace Engine;

namespace Content {
namespace {

using Theme::Hidden;

// Shared by the tile itself, the carousel's row and the height of its band, so that they stay in
// step.
const Vec2 TileSize{620, 560};

/// Shows a padlock for as long as its tile is locked.
class Padlock final : public Component {
    // Fades the image instead of switching the object off, so the component goes on running and
    // can bring the padlock back. It needs an Image beside it and a MapSelectElementUI on an
    // object above it.
    void LateUpdate() override { Get<Image>()->color.a = Owner().GetInParents<MapSelectElementUI>()->unlocked ? 0 : 1; }
};

// Serves as the prefab's builder, so it fills an empty root and must not rely on anything outside
// it. The tile component goes on the root, where the padlock finds it by searching upwards.
void BuildTile(ObjectRef root) {
    constexpr float OutOfFocus = 0.92f;
    Theme::Place(root, At::Size(TileSize.x, TileSize.y));
    auto tile = root->Add<MapSelectElementUI>();
    ObjectRef card = Theme::Card(root, "Card", At::Fill());
    // The tween acts on the card and not on the root, so the size that the row sees stays the
    // same. Rewinding starts the tile out of focus, at 0.92, where a width of 620 looks like 570.
    tile->selectAnimation = card->Add<TweenAnimation>(Vec3(OutOfFocus), Vec3(1), 0.2f);
    tile->selectAnimation->Rewind();
    // Leaves 120 free at the foot for the name, which covers 32 to 108, so 12 units remain between
    // the two.
    ObjectRef sky = Theme::Inset(card, "Sky", At::Fill(26, 120, 26, 26), Rgb(0xaee4ff));
    tile->iconDisplay = Theme::Icon(sky, "iconDisplay", {}, At::Fill(4));
    Theme::Icon(sky, "lockIcon", "🔒", At::Size(150))->Owner().Add<Padlock>();
    tile->nameDisplay = Theme::Body(card, "nameDisplay", "", 54, At::Bottom(0, 32, 560, 76));
}

Ref<MapSelectUI> AddMapSelect(ObjectRef hud, Ref<Button> openBtn) {
    auto screen = Theme::Screen<MapSelectUI>(hud, "MapSelectUI");
    Theme::Backdrop(screen, Theme::Blue);
    Theme::Ribbon(screen, "Title", "SWIPE TO CHOOSE A TOWN", Theme::Violet, At::Center(0, 450, 900, 110));
    screen->openBtn = openBtn;
    screen->elementPrefab = {"MapSelectElementUI", BuildTile};
    screen->scrollRect = Theme::Group(screen, "scrollRect")->Add<MapCarousel>();
    // Anchored to both sides with no extra width, the band is as wide as the screen. It is 560 +
    // 50 = 610 high and centred 80 above the middle, so it spans -225 to 385. That fits between
    // the ribbon, which ends at 395, and the ENTER button, whose top is at -248.
    screen->scrollRect->Frame()
        .SetAnchors(Anchor::Left, Anchor::Right)
        .SetSizeDelta({0, TileSize.y + 50})
        .SetAnchoredPosition({0, 80});
    auto row = screen->scrollRect->Owner().AddChild<Layout>("Content");
    row->Frame().Place(Anchor::Left, {}, TileSize);
    // The carousel holds a pointer to the row's frame, so the row must live as long as the
    // carousel does. As its child, it does.
    screen->scrollRect->content = &row->Frame();
    auto select = Theme::Button(screen, "selectBtn", "ENTER", Theme::Green, At::Center(0, -316, 420, 136));
    screen->selectBtn = select;
    screen->selectMsg = Theme::Named(select.label, "selectMsg");
    screen->returnBtn =
        Theme::IconButton(screen, "returnBtn", Theme::Sprites::Cross(), "", Theme::Red, At::TopRight(40, 30, 120, 120));
    return screen;
}

Ref<MapUnlockAnnouncement> AddAnnouncement(ObjectRef hud) {
    auto news = Hidden(Theme::Screen<MapUnlockAnnouncement>(hud, "MapUnlockAnnouncement"));
    ObjectRef panel = Theme::Popup(news, "NEW TOWN!", {860, 800});
    Theme::Shine(panel, At::Center(0, 90, 520, 520));
    news->icon = Theme::Icon(panel, "icon", {}, At::Center(0, 100, 600, 440));
    // The picture grows from a fifth of its size to full size in 0.6 seconds.
    news->anim = news->icon->Owner().Add<TweenAnimation>(Vec3(0.2f), Vec3(1), 0.6f);
    news->mapName = Theme::Body(panel, "mapName", "", 60, At::Bottom(0, 190, 700, 80));
    news->enterBtn = Theme::Button(panel, "enterBtn", "ENTER", Theme::Green, At::Bottom(0, 46));
    news->closeBtn = Theme::CloseButton(panel, "closeBtn");
    return news;
}

ObjectRef AddGemNotice(ObjectRef hud) {
    auto panel = Theme::Popup(hud, "NOT ENOUGH GEMS", {900, 600}, Theme::Red);
    // Hides the popup's root and not the inner panel, so that what surrounds the panel goes with
    // it.
    ObjectRef notice = Hidden(Theme::Named(panel.root, "objNotEnoughRuby"));
    Theme::Wiggle(Theme::Icon(panel, "Gem", Theme::Sprites::Gem(), At::Top(0, 96, 170, 170)));
    Theme::Body(panel, "Words", "Earn more in matches, at the gym or on a date. What you have built will wait!", 38,
                At::Bottom(0, 190, 780, 130));
    // The notice needs no component of its own, since this click closes it. The lambda keeps its
    // own copy of the reference, because the local one is gone by the time of the click.
    Theme::Button(panel, "btnClose", "OK", Theme::Green, At::Bottom(0, 46))->onClick.Add(notice, [notice] {
        notice->SetActive(false);
    });
    return notice;
}

Ref<CityBuilderTutorial> AddTutorial(ObjectRef hud) {
    auto tutorial = Hidden(Theme::Screen<CityBuilderTutorial>(hud, "CityBuilderTutorial"));
    Theme::Ribbon(tutorial, "Words", "HOLD TO BUILD. THIS ONE IS FREE!", Theme::Yellow, At::Top(0, 140, 1100, 110));
    tutorial->worldFocusPoint = Theme::Group(tutorial, "worldFocusPoint", At::Center(0, -150, 10, 10));
    // Everything hangs on the focus point, so moving that point carries the hand along. The hand
    // stands at an offset inside the scaled group and therefore grows out of the point.
    ObjectRef hand = Theme::Group(tutorial->worldFocusPoint, "anim");
    Theme::Hand(hand, "Hand", At::Center(90, 30));
    tutorial->anim = hand->Add<TweenAnimation>(Vec3(0), Vec3(1), 0.3f);
    // Leaves the hand at scale zero, so it cannot be seen until the animation plays.
    tutorial->anim->Rewind();
    return tutorial;
}

}  // namespace

CityHud AddCityHud(ObjectRef sceneRoot) {
    // One step below the common screens, so those lie over the town's interface.
    ObjectRef canvas = AddCanvas(sceneRoot, "CityCanvas", CanvasOrder::Screens - 1);
    Theme::Group(canvas, "CityBuilderInteractor")->Add<CityBuilderInteractor>();
    auto hud = Theme::Screen<BuildingUIControl>(canvas, "BuildingUIControl");
    hud->txtGem = Theme::Counter(hud, "txtGem", Theme::Sprites::Gem(), At::TopRight(40, 40, 300, 76));
    hud->backButton = Theme::IconButton(hud, "backButton", "🚪", "BACK", Theme::Red, At::BottomLeft(40, 50, 150, 150));
    auto maps = Theme::IconButton(hud, "openBtn", "🗺", "TOWNS", Theme::Blue, At::BottomRight(40, 50, 150, 150));

    auto info = hud->mapInfo = Theme::Plate(hud, "MapInfoUI", At::TopLeft(40, 30, 690, 96))->Add<MapInfoUI>();
    info->nameDisplay = Theme::Text(info, "nameDisplay", "", 50, At::Left(30, 0, 410, 70));
    info->buildingProgressDisplay = Theme::Stat(info, "buildingProgressDisplay", "🏠", At::Right(16, 0, 220, 62));

    hud->tutorial = AddTutorial(hud);
    // Both controls must exist by now. The gem counter and the back button are left out of the
    // list.
    hud->tutorial->hideElement = {maps, info};
    // From here on the order is the stacking: the town choice covers the controls, the
    // announcement lies above it, and the gem notice, added last, above them all.
    hud->mapSelection = AddMapSelect(hud, maps);
    hud->mapUnlockAnnouncement = AddAnnouncement(hud);
    return {hud, AddGemNotice(hud)};
}

}  // namespace Content
