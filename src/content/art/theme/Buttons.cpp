/*
 * Builds the theme's buttons, switches and badges out of nested UI objects. Pressable makes the
 * common base: a touch rectangle holding the Button, a face image inside it, and a ButtonLook that
 * animates the face. The public functions then hang icons and labels on that face, so these squash
 * along with it. Contents are sized from the face, which must therefore exist first.
 */
#include "content/art/theme/Theme.h"

using namespace Engine;

namespace Theme {
namespace {

/// The lip and shadow of a button's face, which its contents sit above.
constexpr float Lip = 15;
const Vec2 UsualSize{320, 120};

/// Squashes a button's face while it is pressed, and greys it while it cannot be.
class ButtonLook final : public Component {
public:
    Ref<Engine::Button> button;
    ObjectRef face;
    ObjectRef greyCover;

private:
    void OnDisable() override {
        // Clears the spring, so that a button hidden while pressed does not come back squashed.
        squash = speed = 0;
        if (face) face->SetLocalScale(1);
    }

    void LateUpdate() override {
        constexpr float Stiffness = 900, Damping = 26;
        // The cover should show exactly when the button is not interactable. Equal values mean
        // that it is out of step, so SetActive is called only on a change.
        if (greyCover && greyCover->IsActiveSelf() == button->interactable) greyCover->SetActive(!button->interactable);

        float target = button->IsPressed() && button->interactable ? 1 : 0;
        if (squash == target && speed == 0) return;
        // A damped spring. Damping below 2 * sqrt(900) = 60 lets it overshoot a little and bounce.
        // The speed is updated before the position uses it, which keeps the motion steadier on
        // long frames.
        speed += ((target - squash) * Stiffness - speed * Damping) * Time::UnscaledDelta();
        squash += speed * Time::UnscaledDelta();
        // Snaps to exact rest, which the early return above needs in order to stop the work.
        if (std::abs(target - squash) + std::abs(speed) < 0.01f) squash = target, speed = 0;
        // Fully pressed, the face is 95% as wide and 87% as high. This overwrites the face's
        // scale, so other code should scale the contents instead.
        face->SetLocalScale({1 - 0.05f * squash, 1 - 0.13f * squash, 1});
    }

    float squash = 0;
    float speed = 0;
};

Vec2 SizeOf(const ButtonParts& button) { return RectTransform::Of(button.face).Size(); }

/// A face smaller than a fingertip keeps its size inside a rectangle that is large enough.
ButtonParts Pressable(ObjectRef parent, Name name, const Sprite& face, const Sprite& disabled, Spot spot) {
    // How far the size falls short of the touch minimum on each axis. If it is 20 short in width,
    // the rectangle grows by 20 and the face is inset by 10 on both sides.
    Vec2 slack = spot.fills ? Vec2(0) : glm::max(MinTouchSize - spot.size, 0.0f);
    spot.size += slack;
    // Growth would shift the face when the anchor is off centre. A right anchor of 1 moves the
    // rectangle by half the slack to cancel that; a centre anchor needs no shift.
    spot.offset += (spot.anchor - 0.5f) * slack;
    auto button = Group(parent, name, spot)->Add<Engine::Button>();
    button->image = Image(button, "Face", face, At::Fill(slack.x / 2, slack.y / 2, slack.x / 2, slack.y / 2));

    auto look = button->Owner().Add<ButtonLook>();
    look->button = button;
    look->face = button->image;
    // Without a disabled sprite there is no cover, and ButtonLook skips the greying.
    if (disabled) look->greyCover = Hidden(Image(button->image, "Disabled", disabled, At::Fill()));
    return {button, button->image};
}

ButtonParts Key(ObjectRef parent, Name name, Color color, const Spot& spot) {
    return Pressable(parent, name, Sprites::Button(color), Sprites::Button(Grey), spot);
}

Ref<Label> Legend(ObjectRef face, Name text, float left = 0) {
    // A face 120 high gets text of 48; from 160 up it stays at 64.
    float size = glm::clamp(0.4f * RectTransform::Of(face).Size().y, MinTextSize, 64.0f);
    return Text(face, "Label", text, size, At::Fill(left + 14, Lip, 14, 2));
}

ObjectRef Badge(ObjectRef on, Name name, const Picture& picture, Vec2 corner, float side) {
    auto button = on->Get<Engine::Button>();
    // A badge on a button goes on its face, so that it moves with the squash. Other objects hold
    // it directly.
    ObjectRef holder = button && button->image ? ObjectRef(button->image) : on;
    // Pushes the badge outward past its corner: at the top right, a side of 60 gives an offset of
    // (18, 18).
    return Icon(holder, name, picture, {corner, (corner - 0.5f) * side * 0.6f, Vec2(side)});
}

}  // namespace

ButtonParts Button(ObjectRef parent, Name name, Name text, Color color, const Spot& spot) {
    ButtonParts button = Key(parent, name, color, spot.Or(UsualSize));
    button.label = Legend(button.face, text);
    return button;
}

ButtonParts Button(ObjectRef parent, Name name, const Picture& icon, Name text, Color color, const Spot& spot) {
    ButtonParts button = Key(parent, name, color, spot.Or(UsualSize));
    // A face 120 high gets an icon of 64.8. The label then starts that much further right, plus a
    // gap.
    float side = std::min(0.54f * SizeOf(button).y, 84.0f);
    button.icon = Icon(button.face, "Icon", icon, At::Left(22, Lip / 2, side, side));
    button.label = Legend(button.face, text, side + 8);
    return button;
}

ButtonParts VideoButton(ObjectRef parent, Name name, Name text, Color color, const Spot& spot) {
    // The wider size is offered here, before Button offers the usual one.
    return Button(parent, name, Sprites::Video(), text, color, spot.Or({380, UsualSize.y}));
}

ButtonParts IconButton(ObjectRef parent, Name name, const Picture& icon, Name caption, Color color, const Spot& spot) {
    ButtonParts button = Key(parent, name, color, spot.Or(Vec2(140)));
    button.icon = Icon(button.face, "Icon", icon, At::Fill(20, Lip + (caption.empty() ? 15 : 21), 20, 18));
    // The caption may be 44 wider than the face. It is created even when empty, so `label` is set
    // either way.
    button.label = Text(button.face, "Label", caption, 30, At::Bottom(0, -6, SizeOf(button).x + 44));
    return button;
}

ButtonParts RoundButton(ObjectRef parent, Name name, const Picture& icon, Name caption, Color color, const Spot& spot) {
    ButtonParts button =
        Pressable(parent, name, Sprites::RoundButton(color), Sprites::RoundButton(Grey), spot.Or(Vec2(300)));
    float side = SizeOf(button).y;
    // A caption makes the icon smaller and lifts it. At a side of 300 the icon is 162 alone, or
    // 132 and raised by 42 above a caption.
    float iconSide = side * (caption.empty() ? 0.54f : 0.44f);
    button.icon = Icon(button.face, "Icon", icon, At::Center(0, side * (caption.empty() ? 0.04f : 0.14f), iconSide));
    button.label = Text(button.face, "Label", caption, std::max(MinTextSize, 0.16f * side),
                        At::Center(0, icon ? -0.18f * side : 0.04f * side, 0.76f * side));
    // The icon object exists even without a picture, so `icon` stays usable; it is only made
    // clear.
    if (!icon) button.icon->color = Clear;
    return button;
}

ButtonParts TextButton(ObjectRef parent, Name name, Name text, const Spot& spot) {
    // With no disabled sprite, this button does not grey when it cannot be pressed.
    ButtonParts button = Pressable(parent, name, {}, {}, spot.Or({360, MinTouchSize}));
    button->image->color = Clear;
    button.label = Text(button.face, "Label", text, 40, At::Fill());
    return button;
}

ButtonParts SpriteButton(ObjectRef parent, Name name, const Picture& face, const Spot& spot) {
    return Pressable(parent, name, face, {}, spot.Or(face.size));
}

ButtonParts CloseButton(ObjectRef card, Name name) {
    ButtonParts button = RoundButton(card, name, Sprites::Cross(), "", Red, At::TopRight(-34, -38, 116, 116));
    // Keeps a layout on the card from moving the button off its corner.
    button->Frame().ignoresLayout = true;
    return button;
}

ButtonParts ArrowButton(ObjectRef parent, Name name, bool pointsRight, const Spot& spot) {
    ButtonParts button = IconButton(parent, name, Sprites::Arrow(), "", Blue, spot.Or(Vec2(120)));
    // Only the icon is mirrored, since ButtonLook would overwrite a flip of the face.
    if (!pointsRight) button.icon->Owner().SetLocalScale({-1, 1, 1});
    return button;
}

Ref<Engine::Button> TapArea(ObjectRef parent, Name name, const Spot& spot) {
    // Has neither a face nor a ButtonLook, and unlike Pressable it does not enlarge a small spot.
    return Group(parent, name, spot)->Add<Engine::Button>();
}

SwitchParts Tab(ObjectRef parent, Name name, Name text, bool selected, const Spot& spot) {
    ButtonParts button = Pressable(parent, name, Sprites::Button(Blue), {}, spot.Or({300, MinTouchSize}));
    // The blue face is itself the unselected look, so "Off" is an empty group and the yellow image
    // covers the blue when selected.
    SwitchParts tab{button, Image(button.face, "On", Sprites::Button(Yellow), At::Fill()), Group(button.face, "Off")};
    tab.label = Legend(button.face, text);
    tab.on->SetActive(selected);
    return tab;
}

SwitchParts Toggle(ObjectRef parent, Name name, bool isOn, const Spot& spot) {
    // The size is settled first, because the trough, knobs and words are measured from it and not
    // from the touch rectangle, which may be larger.
    Spot sized = spot.Or({210, 88});
    float height = sized.size.y;
    ButtonParts button = Pressable(parent, name, Sprites::Trough(height), {}, sized);
    auto addSide = [&](Name side, Name word, Color color, float toward) {
        ObjectRef look = Image(button.face, side, Sprites::BarFill(height - 10), At::Fill(5), color);
        // How far the knob sits from the centre: (210 - 88) / 2 = 61. The word goes to the
        // opposite side, in the space the knob leaves free.
        float travel = (sized.size.x - height) / 2;
        Text(look, "Label", word, 34, At::Center(-toward * height * 0.42f, 0, 2 * travel));
        Image(look, "Knob", Sprites::RoundButton(Cream), At::Center(toward * travel, 0, height - 12, height - 12));
        return look;
    };
    ObjectRef off = addSide("Off", "OFF", Grey, -1);
    ObjectRef on = addSide("On", "ON", Green.Shaded(1.2f), 1);
    // The "On" side fills the same area as "Off", so showing or hiding it alone sets the look.
    on->SetActive(isOn);
    return {button, on, off};
}

ObjectRef VideoBadge(ObjectRef on, Name name) {
    ObjectRef badge = Badge(on, name, Sprites::Video(), Anchor::TopRight, 60);
    badge->SetLocalEuler({0, 0, -10});
    return badge;
}

ObjectRef AlertBadge(ObjectRef on, Name name) {
    ObjectRef badge = Badge(on, name, Sprites::RoundButton(Red), Anchor::TopRight, 54);
    Text(badge, "Mark", "!", 32, At::Fill(0, 4, 0, 0));
    return Pulse(badge, 0.1f);
}

Ref<Label> LockCover(ObjectRef on, Name name, Name text) {
    ObjectRef cover = Image(on, name, Sprites::Rounded(), At::Fill(2, 7, 2, 2), Ink.WithAlpha(0.72f));
    Vec2 size = RectTransform::Of(cover).Size();
    // A cover 200 high gets a padlock of 96, with the text centred 52 below the middle. Without
    // text the padlock sits in the centre, and the empty label is still returned.
    float side = std::min(0.48f * size.y, 110.0f);
    Icon(cover, "Padlock", "🔒", At::Center(0, text.empty() ? 0 : 18, side));
    return Text(cover, "Label", text, 30, At::Center(0, -side / 2 - 4, size.x + 20));
}

}  // namespace Theme
