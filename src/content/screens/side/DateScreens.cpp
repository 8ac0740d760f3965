/*
 * Builds the two screens of a date: the offer with the girl's portrait, and the row of choices
 * during the talk. Both start hidden and are stored in UiController, while ShowPopupGirl and
 * UiChatGirl receive their buttons and labels through fields. The portrait follows the current
 * girl by itself.
 */
#include "content/art/clips/Clips.h"
#include "content/art/theme/Theme.h"
#include "content/scenes/side/SideScenes.h"
#include "content/screens/side/SideScreens.h"
#include "content/tables/Table.h"
#include "core/flow/GameManager.h"
#include "core/ui/UiController.h"
#include "modes/house/UiChatGirl.h"

using namespace Engine;

namespace Content {
namespace {

/// Shows the girl whom he is talking to.
class DatePortrait final : public Component {
public:
    // Both portraits are fetched when the component is made, so a change of girl merely swaps
    // sprites.
    std::array<Sprite, 2> looks{People::Portrait(DatePerson(0)), People::Portrait(DatePerson(1))};

private:
    // The comparison serves as the index: id 1 gives entry 1, and any other id gives entry 0, so
    // the array is never overrun. Reading it at each LateUpdate keeps the portrait right when the
    // girl changes.
    void LateUpdate() override { Get<Image>()->sprite = looks[GameManager::Instance()->ItemGirl.idGirl == 1]; }
};

void AddOffer(const Master& master) {
    auto offer = Theme::Hidden(Theme::Screen<ShowPopupGirl>(master.canvas, "ShowPopupGirl"));
    ObjectRef panel = Theme::Popup(offer, "A DATE?", {1000, 720}, Theme::Pink);
    ObjectRef frame = Theme::Inset(panel, "Frame", At::TopLeft(50, 100, 340, 340), Rgb(0xffd0e6));
    Theme::Icon(frame, "Portrait", {}, At::Fill(12))->Owner().Add<DatePortrait>();
    Theme::Pulse(Theme::Icon(frame, "Heart", "💖", At::TopRight(-30, -24, 110, 110)), 0.12f);
    Theme::Body(panel, "Words", "Hey, champ! I have a new piano and nobody to play it. Want to come over?", 44,
                At::TopRight(50, 110, 510, 320))
        ->alignment = Anchor::Left;
    offer->btnAds = Theme::VideoButton(panel, "btnAds", "LET'S GO!", Theme::Green, At::Bottom(0, 130, 480, 130));
    offer->btnNoThanks = Theme::TextButton(panel, "btnNoThanks", "No thanks", At::Bottom(0, 18));
    // Mind the two similar fields: ObjUiChatGirl holds the offer, and UiChatGirl holds the talk
    // itself.
    master.ui->ObjUiChatGirl = offer;
}

void AddChat(const Master& master) {
    auto chat = master.ui->UiChatGirl = Theme::Hidden(Theme::Screen<UiChatGirl>(master.canvas, "UiChatGirl"));
    chat->diamondBons = Table::Load("tables/date.json")["gemsPerChoice"].Int(1);
    ObjectRef row = Theme::Row(chat, "Choices", 40, At::AboveBanner(0, 6));
    // Returns the button and hands back the gem label through the last parameter. The name yields
    // both object names, so "Kiss" makes btnKiss and txtKiss. The button's own caption is left
    // empty, because icon, title and gems are placed separately on its face.
    const auto addChoice = [&](const std::string& name, const char* icon, const char* title, Color color,
                               Ref<Label>& gems) {
        auto button = Theme::Button(row, "btn" + name, "", color, At::Size(360, 150));
        Theme::Icon(button.face, "Icon", icon, At::Left(22, 8, 104, 104));
        Theme::Text(button.face, "Title", title, 46, At::TopLeft(142, 14, 190, 58));
        gems = Theme::Stat(button.face, "txt" + name, Theme::Sprites::Gem(), At::BottomLeft(142, 26, 190, 52));
        Theme::VideoBadge(button);
        return button;
    };
    chat->btnKiss = addChoice("Kiss", "💋", "KISS", Theme::Pink, chat->txtKiss);
    chat->btnHug = addChoice("Hug", "🤗", "HUG", Theme::Yellow, chat->txtHug);
    chat->btnPiano = addChoice("Piano", "🎹", "PIANO", Theme::Violet, chat->txtPiano);
    // Leaving carries no gems and no video badge, so it does not go through addChoice. The row
    // comes to 3 * 360 + 300 + 3 * 40 = 1500 units.
    chat->btnBye = Theme::Button(row, "btnBye", "👋", "BYE", Theme::Blue, At::Size(300, 150));
}

}  // namespace

// The talk is added second and so lies above the offer.
void AddDateScreens(const Master& master) {
    AddOffer(master);
    AddChat(master);
}

}  // namespace Content
