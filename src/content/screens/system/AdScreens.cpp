/*
 * Builds the plain panels that stand in for ads, and the form that asks for consent to ad choices.
 * AddAdPlaceholder hands its widgets to an AdPlaceholder component, while AddConsentForm connects
 * its two answers straight to PopupGDPR. The strips, the full-screen panel and the form all start
 * hidden, so whoever uses them has to show them.
 */
#include "content/art/theme/Theme.h"
#include "content/scenes/Master.h"
#include "content/screens/system/SystemScreens.h"
#include "services/ads/AdPlaceholder.h"
#include "services/consent/PopupGDPR.h"

using namespace Engine;

namespace Content {

Ref<Image> AddAdStrip(ObjectRef canvas, const std::string& name, const std::string& text, float x, float width) {
    auto strip =
        Theme::Image(canvas, name, Theme::Sprites::Rounded(), At::Bottom(x, 8, width, 54), Black.WithAlpha(0.5f));
    Theme::Text(strip, "Label", text, Theme::MinTextSize, At::Fill(6));
    return Theme::Hidden(strip);
}

void AddAdPlaceholder(ObjectRef root) {
    auto ads = root->AddChild<AdPlaceholder>("Ads");

    ObjectRef strip = AddCanvas(ads, "BannerCanvas", CanvasOrder::Banner);
    // The two strips share one place and width, so they would cover each other if both were shown.
    ads->banner = AddAdStrip(strip, "Banner", "Banner ad placeholder", 0, 460);
    ads->collapsibleBanner = AddAdStrip(strip, "CollapsibleBanner", "Collapsible ad placeholder", 0, 460);

    // The whole canvas is hidden, and with it the backdrop, popup and timer built on it below.
    ads->fullScreen = Theme::Hidden(AddCanvas(ads, "AdPlaceholder", CanvasOrder::FullScreenAd));
    Theme::Backdrop(ads->fullScreen, Theme::Violet);
    ObjectRef panel = Theme::Popup(ads->fullScreen, "AD PLACEHOLDER", {1040, 660}, Theme::Blue);
    Theme::Wiggle(Theme::Icon(panel, "Icon", "📺", At::Center(-170, 70, 260, 260)), 5);
    // The dial gives two things: its image becomes imgTimer, and its label, renamed, becomes
    // txtSeconds.
    auto timer = Theme::Dial(panel, "imgTimer", Theme::Yellow, At::Center(170, 60, 230, 230));
    ads->imgTimer = timer;
    ads->txtSeconds = Theme::Named(timer.label, "txtSeconds");
    ads->txtMessage = Theme::Body(panel, "txtMessage", "", 50, At::Bottom(0, 130, 920, 70));
    Theme::Body(panel, "Note", "On a phone, an ad would play here.", 32, At::Bottom(0, 70, 920, 50));
    ads->btnClose = Theme::CloseButton(panel, "btnClose");
}

// The form has a canvas of its own, whose order decides what it covers. The caller gets it back
// hidden.
Ref<PopupGDPR> AddConsentForm(ObjectRef root) {
    auto form =
        Theme::Hidden(Theme::Screen<PopupGDPR>(AddCanvas(root, "ConsentCanvas", CanvasOrder::Consent), "PopupGDPR"));
    ObjectRef panel = Theme::Popup(form, "YOUR PRIVACY", {1100, 700}, Theme::Blue);
    Theme::Icon(panel, "Icon", "🛡️", At::Top(0, 100, 160, 160));
    Theme::Body(panel, "Question",
                "Ads keep Brawnex free. May we choose them to suit you? Whatever you say, you can play it all.", 44,
                At::Center(0, -20, 920, 180));

    ObjectRef answers = Theme::Row(panel, "Answers", 40, At::Bottom(0, 56));
    Theme::Button(answers, "btnNoAgree", "NO, THANKS", Theme::Blue, At::Size(420, 130))
        ->onClick.Add(form, &PopupGDPR::OnClikNoAgree);
    Theme::Button(answers, "btnAgree", "I AGREE", Theme::Green, At::Size(420, 130))
        ->onClick.Add(form, &PopupGDPR::OnClickAgree);
    return form;
}

}  // namespace Content
