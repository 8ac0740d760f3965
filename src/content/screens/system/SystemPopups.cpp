/*
 * Registers three popups as templates under the names in their own attributes, so that they can be
 * found as resources and built when needed. RegisterPopup wraps each build function: it adds a
 * screen canvas, then the popup component, and lets the function fill in the rest. The canvas
 * orders rise by one, from the rate popup through the waiting overlay to the dialog, so a dialog
 * is still seen while something is waiting.
 */
#include "core/ui/SystemPopups.h"

#include "content/art/theme/Theme.h"
#include "content/scenes/Master.h"
#include "content/screens/system/SystemScreens.h"

using namespace Engine;

namespace Content {

namespace {

// The resource key comes from Popup::Attribute, while the name parameter only names the template.
// The lambda copies order and build, since it runs after this function has returned.
template <class Popup> void RegisterPopup(const char* name, int order, void (*build)(Ref<Popup>)) {
    Resources::Register(std::string(Popup::Attribute.Name), Template(name, [=](ObjectRef root) {
                            root->Add<Canvas>(Canvas::Space::Screen, order);
                            build(root->Add<Popup>());
                        }));
}

void BuildDialog(Ref<PopupDialogCanvas> dialog) {
    ObjectRef panel = Theme::Popup(dialog, "OOPS!", {900, 640}, Theme::Red);
    auto addReason = [&](const char* name, const char* icon, const char* headline, const char* advice) {
        ObjectRef reason = Theme::Group(panel, name);
        Theme::Icon(reason, "Icon", icon, At::Top(0, 96, 170, 170));
        Theme::Body(reason, "Headline", headline, 56, At::Center(0, -10, 800, 76));
        Theme::Body(reason, "Advice", advice, 36, At::Center(0, -76, 800, 54));
        return reason;
    };
    // Positions matter: 0 is the missing ad and 1 the missing connection. Both groups use the same
    // places in the panel, so one has to be hidden while the other shows.
    dialog->imgIconText = {addReason("NoAd", "📺", "No ad available", "Please try again in a moment."),
                           addReason("NoInternet", "📡", "No internet", "Check your connection and try again.")};
    dialog->btnClose = Theme::Button(panel, "btnClose", "OK", Theme::Green, At::Bottom(0, 50, 340, 124));
}

void BuildWaiting(Ref<WaitingCanvas> waiting) {
    constexpr int Dots = 8;
    Theme::Dim(waiting);
    ObjectRef spinner = Theme::Spin(Theme::Group(waiting, "Spinner", At::Center(0, 50, 200, 200)), {0, 0, -240});
    for (int i = 0; i < Dots; ++i) {
        // Dots grow and brighten around the circle: the first is at -45 degrees with size 25.25,
        // the last at -360 with size 48. The spinner turns in the same negative direction, so the
        // largest dot leads and the faint ones trail.
        float share = float(i + 1) / Dots, angle = -2 * Pi * share, size = 22 + 26 * share;
        Theme::Image(spinner, "Dot", Theme::Sprites::Disc(),
                     At::Center(80 * std::cos(angle), 80 * std::sin(angle), size, size),
                     Theme::Gold.WithAlpha(0.3f + 0.7f * share));
    }
    waiting->text = Theme::Text(waiting, "text", "", 54, At::Center(0, -130, 1200, 80));
}

/// The same star in shadow.
Sprite Unlit(Sprite star) {
    // The star is a copy, so the caller's sprite keeps its texture. Each pixel turns grey with 70
    // percent of its alpha, which keeps the soft edge: an alpha of 0.5 becomes 0.35, and empty
    // pixels stay empty.
    star.texture = Texture::Make([lit = star.texture] {
        Bitmap picture = lit->Get();
        for (Color32& pixel : picture.pixels) pixel = Theme::Grey.WithAlpha(pixel.ToColor().a * 0.7f);
        return picture;
    });
    return star;
}

void BuildRate(Ref<PopupRateGame> rate) {
    ObjectRef panel = Theme::Popup(rate, "RATE US", {1000, 600});
    Theme::Body(panel, "Question", "How do you like Brawnex?", 52, At::Top(0, 110, 880, 76));

    Sprite star = Sprite::Emoji("⭐");
    // Index 0 is the unlit star and 1 the lit one.
    rate->listSprStar = {Unlit(star), star};
    ObjectRef stars = Theme::Row(panel, "Stars", 16, At::Center(0, 10));
    // Button and image of a star share an index, so star i can be pressed and repainted through
    // the same number.
    for (int i = 0; i < PopupRateGame::MaxStars; ++i) {
        auto button = Theme::SpriteButton(stars, "listBtnStar" + std::to_string(i), star, At::Size(150));
        rate->listBtnStar[i] = button;
        rate->listImgStar[i] = button->image;
    }

    // Both answers get this one spot, so one button takes the place of the other.
    const Theme::Spot answer = At::Bottom(0, 50, 420, 124);
    rate->btnConfirm = Theme::Button(panel, "btnConfirm", "CONFIRM", Theme::Green, answer);
    rate->btnNoThanks = Theme::Button(panel, "btnNoThanks", "NO, THANKS", Theme::Blue, answer);
}

}  // namespace

void RegisterSystemPopups() {
    RegisterPopup("PopupRateGame", CanvasOrder::SystemPopups, BuildRate);
    RegisterPopup("WaitingCanvas", CanvasOrder::SystemPopups + 1, BuildWaiting);
    RegisterPopup("PopupDialogCanvas", CanvasOrder::SystemPopups + 2, BuildDialog);
}

}  // namespace Content
