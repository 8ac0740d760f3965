/*
 * Builds the two loading views: the full picture with a progress bar for the boot scene, and a
 * simple overlay for the master scene. The first is returned as a LoadingStartManager that already
 * holds its bar and canvas group; the second is kept hidden in master.ui. AddCanvas, which both
 * stand on, also serves the other system screens.
 */
#include "content/art/people/Person.h"
#include "content/art/theme/Theme.h"
#include "content/scenes/Master.h"
#include "content/screens/system/SystemScreens.h"
#include "core/flow/LoadingStartManager.h"
#include "engine/tween/Tween.h"

using namespace Engine;

namespace Content {

namespace {

/// The whole game in one picture: the same man at three stages.
void AddGrowthPicture(ObjectRef screen) {
    struct Step {
        int stage;
        float x;
        float size;
    };
    // Stages are counted from zero, so StageCount - 1 is the last one.
    constexpr Step Steps[] = {{0, -590, 400}, {9, -90, 500}, {People::StageCount - 1, 530, 640}};
    constexpr float Floor = -380;

    // They step in one by one, so that the first frame waits for none of their bodies.
    constexpr float Beat = 0.3f;
    float delay = 0;
    for (auto [stage, x, size] : Steps) {
        // Adding half the size to Floor puts every figure's lower edge on the same line: the
        // centres are at -180, -130 and -60 for sizes 400, 500 and 640.
        ObjectRef hero =
            Theme::Hidden(Theme::SpringIn(Theme::Group(screen, "Hero", At::Center(x, Floor + size / 2, size, size))));
        Theme::Image(hero, "Shadow", Theme::Sprites::Disc(), At::Bottom(0, 0, size * 0.5f, size * 0.1f),
                     Theme::Ink.WithAlpha(0.35f));
        Theme::Icon(hero, "Portrait", People::FullPortrait(People::Stage(stage)), At::Size(size));
        // The delay grows before it is used, so the figures appear at 0.3, 0.6 and 0.9 seconds.
        Tweens::Delay(hero, delay += Beat, [hero] { hero->SetActive(true); });
    }
    // The arrows sit in the gaps between figures, which run from -390 to -340 and from 160 to 210.
    // Moving or resizing a figure means moving these too.
    for (float x : {-360.0f, 190.0f})
        Theme::Image(screen, "Arrow", Theme::Sprites::Arrow(), At::Center(x, -220, 110, 110), Theme::Gold);
}

}  // namespace

ObjectRef AddCanvas(ObjectRef parent, const std::string& name, int order) {
    return parent->AddChild(name)->Add<Canvas>(Canvas::Space::Screen, order);
}

Ref<LoadingStartManager> AddLoadingScreen(ObjectRef root) {
    ObjectRef screen = AddCanvas(root, "LoadingStartManager", CanvasOrder::LoadingScreen);
    auto loading = screen->Add<LoadingStartManager>();
    // The group is on the canvas object itself, so its alpha applies to the entire loading screen.
    loading->group = screen->Add<CanvasGroup>();

    Theme::Backdrop(screen, Theme::Blue);
    AddGrowthPicture(screen);
    Theme::Pulse(Theme::Text(screen, "Logo", "BRAWNEX", 210, At::Center(0, 370, 1400, 260), Theme::Gold), 0.02f);

    auto bar = Theme::Bar(screen, "imgLoading", Theme::Green, At::Bottom(0, 60, 1000, 76));
    // Starts the bar empty, so that no progress is shown before any is made.
    bar->fillAmount = 0;
    bar.label->text = "LOADING...";
    loading->imgLoading = bar;
    return loading;
}

void AddLoadingOverlay(const Master& master) {
    ObjectRef overlay = Theme::Hidden(AddCanvas(master.root, "Loading", CanvasOrder::LoadingOverlay));
    Theme::Backdrop(overlay, Theme::Blue);
    Theme::Wiggle(Theme::Icon(overlay, "Icon", "💪", At::Center(0, 90, 260, 260)), 12);
    Theme::Text(overlay, "Label", "LOADING...", 84, At::Center(0, -130, 800, 120));
    master.ui->Loading = overlay;
}

}  // namespace Content
