#pragma once

#include "content/art/theme/Spot.h"
#include "content/art/theme/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"

namespace Engine {
class Joystick;
class ScrollView;
class SnapPager;
class TextInput;
}  // namespace Engine

/// The widgets that every screen is made of. Each takes its parent, its name, what it shows, and last where it goes.
///
///     auto panel = Theme::Popup(screen, "WELCOME BACK", {900, 620});
///     popup->txtCoins = Theme::Text(panel, "txtCoins", "0", 72, At::Center(0, 40));
///     popup->btnClaim = Theme::Button(panel, "btnClaim", "CLAIM", Theme::Green, At::Bottom(0, 50));
///     popup->btnClose = Theme::CloseButton(panel, "btnClose");
///
/// A widget of several parts is returned as a Ref to its main part, with the others as members.
/// Labels shrink to fit, and only buttons, cards and dimmers stop touches.
namespace Theme {

using Engine::Color;
using Engine::ObjectRef;
using Engine::Ref;
using Name = const std::string&;

inline constexpr float MinTouchSize = 110;
inline constexpr float MinTextSize = 28;

/// Names a part after the field that it is bound to: `row->txtPrice = Theme::Named(buy.label, "txtPrice")`.
template <class T> Ref<T> Named(Ref<T> part, Name name) {
    ObjectRef(part)->name = name;
    return part;
}
/// Starts it switched off.
template <class T> T Hidden(T widget) {
    ObjectRef(widget)->SetActive(false);
    return widget;
}
/// Gives any object a rectangle, or moves a widget; a side left at 0 stays as it is.
void Place(ObjectRef object, const Spot& spot);

// Containers

/// An empty rectangle.
ObjectRef Group(ObjectRef parent, Name name, const Spot& spot = At::Fill());
/// The root of a screen, filling its canvas, with its script on it.
template <class T> Ref<T> Screen(ObjectRef canvas, Name name) { return Group(canvas, name)->Add<T>(); }
/// Darkens what lies behind and stops its touches.
Ref<Engine::Image> Dim(ObjectRef parent, float alpha = 0.66f);
/// Hides what lies behind: a glowing field of colour with turning rays.
ObjectRef Backdrop(ObjectRef parent, Color color);
ObjectRef Card(ObjectRef parent, Name name, const Spot& spot, Color color = Cream);
/// A pale panel on a card, as for a row of a list.
ObjectRef Inset(ObjectRef parent, Name name, const Spot& spot, Color color = Engine::White);
/// A dark, see-through panel that sets text off from the world. On the screen, what is in the world keeps clear of it.
ObjectRef Plate(ObjectRef parent, Name name, const Spot& spot);

struct PopupParts : ObjectRef {
    ObjectRef root;  ///< Holds the dimmer and the card.
    Ref<Engine::Label> title;
};
/// A card that springs in over a dimmer; up to 850 high clears the banner. The ribbon covers its top 70 units.
/// At a height of 0 the card stacks its parts from the top and is as high as those that show, so that one which
/// hides leaves no hole; its first part keeps the room for the ribbon.
PopupParts Popup(ObjectRef parent, Name title, Engine::Vec2 size, Color ribbon = Violet);
/// Makes a card as high as the parts that show on it, stacked from the top with `margin` above and below, as wide as
/// it was made. What ignores layouts, such as its ribbon, stays where it is.
void Stack(ObjectRef card, float gap, float margin);
/// Lets a popup's card grow with a screen taller than 16:9 and keep its margins above and below, so that a list on it
/// shows more at 4:3.
void Heighten(const PopupParts& popup);
/// Draws a popup larger, evenly, on a screen taller than 16:9: for one whose rows are fixed and so cannot show more.
void Enlarge(const PopupParts& popup);

// These arrange their active children. Sides left at 0 hug the children, growing away from the spot's anchor.
ObjectRef Row(ObjectRef parent, Name name, float gap, const Spot& spot = {});
ObjectRef Column(ObjectRef parent, Name name, float gap, const Spot& spot = {});
ObjectRef Grid(ObjectRef parent, Name name, int columns, float gap, const Spot& spot = {});

/// The object to add the items to, and the view that scrolls it.
template <class View> struct ListParts : ObjectRef { Ref<View> view; };
ListParts<Engine::ScrollView> ScrollList(ObjectRef parent, Name name, int columns, float gap, const Spot& spot);
ListParts<Engine::ScrollView> ScrollRow(ObjectRef parent, Name name, float gap, const Spot& spot);
/// Rests with one item, `pageWidth` wide, in the middle, and keeps the others out of view on a screen of any shape.
ListParts<Engine::SnapPager> Pager(ObjectRef parent, Name name, float pageWidth, const Spot& spot);
/// Shows that a pager holds more than the page in view: arrows `apart` units from each other across its middle, which
/// turn it and hide at its ends, and a dot a page at the spot. Add it once the pages are in.
ObjectRef PageMarks(const ListParts<Engine::SnapPager>& pager, float apart, const Spot& dots);

// Text and pictures. Text is centred, but ranged left or right when its spot is anchored on that side.

/// White with an outline: reads on anything.
Ref<Engine::Label> Text(ObjectRef parent, Name name, Name text, float size, const Spot& spot = {},
                        Color color = Engine::White);
/// Dark and plain, for cards. It wraps if its spot is two lines high.
Ref<Engine::Label> Body(ObjectRef parent, Name name, Name text, float size, const Spot& spot = {});
/// A heading on a ribbon.
Ref<Engine::Label> Ribbon(ObjectRef parent, Name name, Name text, Color color, const Spot& spot);
/// Keeps its proportions.
Ref<Engine::Image> Icon(ObjectRef parent, Name name, const Picture& picture, const Spot& spot = {});
/// Stretched to its spot.
Ref<Engine::Image> Image(ObjectRef parent, Name name, const Picture& picture, const Spot& spot,
                         Color tint = Engine::White);
/// An icon on a coloured tile that cannot be pressed.
Ref<Engine::Image> IconTile(ObjectRef parent, Name name, const Picture& picture, Color color, const Spot& spot = {});
/// Slowly turning rays, to put behind a prize.
ObjectRef Shine(ObjectRef parent, const Spot& spot, Color color = Gold);
/// A living model: instantiate it below the view's Stage().
Ref<Engine::ModelView> Model(ObjectRef parent, Name name, const Engine::Framing& framing, const Spot& spot);

// Buttons. They squash when pressed, turn grey when not interactable, and are never smaller than a fingertip.

struct ButtonParts : Ref<Engine::Button> {
    ObjectRef face;  ///< What squashes; put extras on it.
    Ref<Engine::Label> label;
    Ref<Engine::Image> icon;
};
ButtonParts Button(ObjectRef parent, Name name, Name text, Color color, const Spot& spot = {});
/// An icon, then the text: a price.
ButtonParts Button(ObjectRef parent, Name name, const Picture& icon, Name text, Color color, const Spot& spot = {});
ButtonParts VideoButton(ObjectRef parent, Name name, Name text, Color color = Yellow, const Spot& spot = {});
/// Square, with a caption, which may be empty, across its lower edge.
ButtonParts IconButton(ObjectRef parent, Name name, const Picture& icon, Name caption, Color color,
                       const Spot& spot = {});
ButtonParts RoundButton(ObjectRef parent, Name name, const Picture& icon, Name caption, Color color,
                        const Spot& spot = {});
/// Only words, as for "No thanks".
ButtonParts TextButton(ObjectRef parent, Name name, Name text, const Spot& spot = {});
/// Any sprite as a face: Sprites::Card() makes a card to choose, Sprites::Bubble() a bubble.
ButtonParts SpriteButton(ObjectRef parent, Name name, const Picture& face, const Spot& spot);
/// On the top right corner of a card.
ButtonParts CloseButton(ObjectRef card, Name name);
ButtonParts ArrowButton(ObjectRef parent, Name name, bool pointsRight, const Spot& spot);
/// Unseen: for "tap anywhere".
Ref<Engine::Button> TapArea(ObjectRef parent, Name name, const Spot& spot = At::Fill());

/// A button with two looks, of which the rules show one. `on` lies over `off`, so switching `on` alone will do.
struct SwitchParts : ButtonParts {
    ObjectRef on;
    ObjectRef off;
};
SwitchParts Tab(ObjectRef parent, Name name, Name text, bool selected, const Spot& spot = {});
SwitchParts Toggle(ObjectRef parent, Name name, bool isOn, const Spot& spot = {});

// Marks on a corner of a button or card.
ObjectRef VideoBadge(ObjectRef on, Name name = "VideoBadge");
ObjectRef AlertBadge(ObjectRef on, Name name = "AlertBadge");
/// Covers a button or card with a padlock, and returns the words below it; their parent is the cover.
Ref<Engine::Label> LockCover(ObjectRef on, Name name, Name text);

// Read-outs. The main part takes the name; `root` is the whole widget.

struct BarParts : Ref<Engine::Image> {
    ObjectRef root;
    Ref<Engine::Label> label;  ///< Empty text until you set it.
};
/// Set the result's fillAmount. One that is higher than wide fills from the bottom.
BarParts Bar(ObjectRef parent, Name name, Color color, const Spot& spot = {});
/// A ring that fills clockwise, as for a timer.
BarParts Dial(ObjectRef parent, Name name, Color color, const Spot& spot = {});

struct CounterParts : Ref<Engine::Label> {
    ObjectRef root;
    Ref<Engine::Image> icon;
};
/// An icon and a number on a dark pill. On the screen, what is in the world keeps clear of it.
CounterParts Counter(ObjectRef parent, Name name, const Picture& icon, const Spot& spot = {});
/// The same without the pill, sized by the spot's height.
CounterParts Stat(ObjectRef parent, Name name, const Picture& icon, const Spot& spot = {});
/// A number on a medal; it has no icon.
CounterParts Medal(ObjectRef parent, Name name, Color color, const Spot& spot = {});

// Input

Ref<Engine::TextInput> TextField(ObjectRef parent, Name name, Name placeholder, const Spot& spot = {});
/// How far in from the left side of the screen the joystick's base reaches, where it rests.
inline constexpr float JoystickReach = 500;
/// Takes any touch that nothing above it does, so add it first. It rests at the bottom left.
Ref<Engine::Joystick> Joystick(ObjectRef parent, Name name = "Joystick");
/// A tapping hand whose fingertip is at the spot, and which lets touches through. Add it to the button that it means.
ObjectRef Hand(ObjectRef parent, Name name, const Spot& spot = {});

// In the world

inline constexpr float WorldUnitsPerMetre = 100;

/// A canvas, `size` units large, to put widgets on. Unless it faces the camera, it is read from its parent's +z side.
ObjectRef WorldCanvas(ObjectRef parent, Name name, Engine::Vec3 position, Engine::Vec2 size, bool facesCamera = true);
/// An icon and a title on a coloured board that floats facing the camera, whole and clear of the screen's panels or
/// not at all.
CounterParts Sign(ObjectRef parent, Name name, const Picture& icon, Name title, Color color, Engine::Vec3 position);
/// Makes a canvas of the world one over someone's head: it faces the camera, keeps clear of the screen's panels and
/// sides, rises over a nearer one that it would meet, and fades out while too far off to be read.
void OverHead(Engine::Canvas& canvas);
/// Words over someone's head, which fade as the camera comes close; the label's parent is their canvas.
Ref<Engine::Label> NameTag(ObjectRef parent, Name name, Name text, Engine::Vec3 position, Color color = Engine::White);
/// Words in a speech balloon.
CounterParts Speech(ObjectRef parent, Name name, Name text, Engine::Vec3 position);

// Motion, in real time, for objects of the screen or the world. Each returns the object, and owns the scale,
// rotation or position that it moves: put the object in a Group if the rules tween the same.

/// Each time that it is switched on; with a delay, it grows from nothing.
ObjectRef SpringIn(ObjectRef object, float delay = 0);
ObjectRef Pulse(ObjectRef object, float amount = 0.06f);
ObjectRef Bob(ObjectRef object, float height);
ObjectRef Wiggle(ObjectRef object, float degrees = 8);
ObjectRef Spin(ObjectRef object, Engine::Vec3 degreesPerSecond);

}  // namespace Theme
