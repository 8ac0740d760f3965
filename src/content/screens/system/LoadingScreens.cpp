#include "content/art/theme/Theme.h"
#include "content/scenes/Master.h"
#include "content/screens/system/SystemScreens.h"
#include "core/flow/LoadingStartManager.h"

using namespace Engine;

namespace Content {

ObjectRef AddCanvas(ObjectRef parent, const std::string& name, int order) {
    return parent->AddChild(name)->Add<Canvas>(Canvas::Space::Screen, order);
}

Ref<LoadingStartManager> AddLoadingScreen(ObjectRef root) {
    ObjectRef screen = AddCanvas(root, "LoadingStartManager", CanvasOrder::LoadingScreen);
    auto loading = screen->Add<LoadingStartManager>();
    loading->group = screen->Add<CanvasGroup>();

    Theme::Backdrop(screen, Theme::Blue);
    Theme::Icon(screen, "Hero", "💪", At::Center(0, -40, 400, 400));
    Theme::Pulse(Theme::Text(screen, "Logo", "BRAWNEX", 210, At::Center(0, 370, 1400, 260), Theme::Gold), 0.02f);

    auto bar = Theme::Bar(screen, "imgLoading", Theme::Green, At::Bottom(0, 60, 1000, 76));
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
