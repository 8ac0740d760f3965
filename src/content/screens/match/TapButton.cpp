/*
 * Turns a plain button into the tap button of the match modes. DressTapButton adds ButtonTapTap,
 * swaps the button's own icon for two alternative pictures in the same spot, and hangs a sumo
 * gauge on one of them and a speedometer on the face. The push picture and the speedometer start
 * hidden.
 */
#include "content/art/paint/Painter.h"
#include "content/screens/match/MatchScreens.h"
#include "modes/match/ButtonTapTap.h"

using namespace Engine;
using Art::Painter, Art::Region;

namespace Content {
namespace {

using Theme::Hidden;

constexpr float DialRadius = 190;
constexpr std::array DialColors{Rgb(0x35b8ff), Theme::Green, Rgb(0xffdd2e), Rgb(0xff8a1f), Theme::Red};

/// Shows what a tap does in the scene's mode.
class ModeIcon final : public Component {
    // The mode is read whenever the icon is enabled, so a button kept from one mode to the next
    // shows the right hand. Modes other than slap and boxing get the arm.
    void OnEnable() override {
        const auto mode = GameManager::Instance()->CurrentMode();
        Get<Image>()->sprite = Theme::Picture(mode == TypeMode::Slap ? "👋" : mode == TypeMode::Boxing ? "👊" : "💪");
    }
};

Ref<Image> AddPicture(ObjectRef group, const char* emoji) {
    Theme::Image(group, "Badge", Theme::Sprites::RoundButton(Theme::Red), At::Fill());
    return Theme::Icon(group, "Icon", emoji, At::Center(0, 6, 100, 100));
}

Sprite DialFace() {
    // Half of the sprite's side: 220, for a square of 440. AddSpeedometer shows the dial at 2 *
    // 190 + 60, the same 440, so a change to the margin here needs one there.
    const Vec2 middle(DialRadius + 30);
    static const Sprite face{Texture::Make([middle] {
                                 // Five colours share the half circle at 36 degrees each. With a
                                 // gap of 5 at both ends the first arc runs from 149 to 175
                                 // degrees, on the left, and the last from 5 to 31, on the right.
                                 constexpr float Sweep = 180.0f / DialColors.size();
                                 Painter p(middle * 2.0f);
                                 p.Inked(Region::Circle(middle, DialRadius + 20), Theme::Slate, Theme::Ink, 7);
                                 for (float from = 180; Color color : DialColors) {
                                     p.Fill(Region::Arc(middle, DialRadius - 4, from - Sweep + 5, from - 5, 24), color);
                                     from -= Sweep;
                                 }
                                 return p.Finish();
                             }),
                             middle * 2.0f};
    return face;
}

void AddSpeedometer(ButtonTapTap& tap, ObjectRef face) {
    ObjectRef dial = tap.objPowerSpeed = Hidden(
        Theme::Image(face, "objPowerSpeed", DialFace(), At::Center(0, 10, 2 * DialRadius + 60, 2 * DialRadius + 60)));
    // The labels spread clockwise over the half circle, from the far left to the far right.
    // Dividing by one less than their number puts the last at exactly 180 degrees, and so needs at
    // least two labels. One halfway along lands at the top, at (0, 128), which the factor of 1.1
    // lifts to about 141.
    for (int mark = 0; Ref<Label> & label : tap.txtSpeedRuns) {
        const Vec3 place = Euler(0, 0, -180.0f * float(mark) / float(tap.txtSpeedRuns.size() - 1)) * Vec3(-128, 0, 0);
        label = Theme::Text(dial, "txtSpeedRuns" + std::to_string(mark++), "", 28,
                            At::Center(place.x, place.y * 1.1f, 110, 40));
    }
    tap.objKimSpeed = Theme::Group(dial, "objKimSpeed", At::Size(20));
    // The needle is 100 long and raised by 50, so its foot lies on the centre of objKimSpeed, and
    // turning that group swings it about the pin.
    Theme::Image(tap.objKimSpeed, "Needle", {}, At::Center(0, 50, 10, 100), Theme::Gold);
    Theme::Image(dial, "Pin", Theme::Sprites::RoundButton(Theme::Red), At::Size(48));
    tap.txtSpeedRun = Theme::Text(dial, "txtSpeedRun", "0.00", 52, At::Center(0, -58, 260, 64), Theme::Gold);
    tap.objClick = Theme::Button(dial, "objClick", "TAP!", Theme::Yellow, At::Center(0, -140, 280, 130)).face;
    // Only its looks are wanted: the touch belongs to the button beneath.
    tap.objClick->Parent()->Add<CanvasGroup>()->blocksPointer = false;
}

/// A tug of war: the player's share is green from the left, his opponent's red from the right.
void AddSumoGauge(ButtonTapTap& tap) {
    // Off the middle of the button, which sits in a corner.
    constexpr float Length = 320, Thickness = 56, Rim = 5, Inward = -60;
    auto gauge = Theme::Bar(tap.objBtnPush, "imgPower", Theme::Green, At::Center(Inward, 170, Length, Thickness));
    tap.imgPower = gauge;
    auto rival = Theme::Image(gauge->Owner().Parent(), "Rival", Theme::Sprites::BarFill(Thickness - 2 * Rim),
                              At::Fill(Rim), Theme::Red);
    // The red fills the whole bar and must lie behind the green, which covers it from the left. At
    // a fill of 0.6 the remaining 0.4 shows red on the right; in front, the red would hide the
    // player's share.
    rival->Owner().SetSiblingIndex(0);
    Theme::Image(gauge.root, "Even", Theme::Sprites::Rounded(), At::Center(0, 0, 8, Thickness + 16), White);
    for (float side : {-1.0f, 1.0f})
        Theme::Icon(gauge.root, side < 0 ? "You" : "Him", side < 0 ? "😤" : "😠",
                    At::Center(side * (Length / 2 + 6), 0, 76, 76));
}

}  // namespace

void DressTapButton(const Theme::ButtonParts& button) {
    auto tap = button->Owner().Add<ButtonTapTap>();
    const Theme::Spot picture = At::Center(0, 52, 158, 158);
    button.icon->SetActive(false);
    button.label->fontSize = 35;
    tap->txtTapTap = Theme::Named(button.label, "txtTapTap");
    tap->objTxt = Theme::Group(button.face, "objTxt", picture);
    // The arm is only a starting picture, since ModeIcon replaces it. The push picture below has
    // no ModeIcon and keeps its hands.
    AddPicture(tap->objTxt, "💪")->Owner().Add<ModeIcon>();

    tap->objBtnPush = Hidden(Theme::Group(button.face, "objBtnPush", picture));
    AddPicture(tap->objBtnPush, "🙌");
    AddSumoGauge(*tap);
    AddSpeedometer(*tap, button.face);
}

}  // namespace Content
