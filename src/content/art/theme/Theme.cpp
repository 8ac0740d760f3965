/*
 * Builds the interface's widgets as small trees of objects, each placed by a Spot and dressed in
 * the theme's sprites and colours. Most of the work runs through Group, which adds a child and
 * places it; Image, Words and Arranged then put a component on that child, and the larger widgets
 * are put together from these. Many measures are read back from a frame just placed, so a parent
 * needs its size before its children are made. Functions return the part that callers are likely
 * to change, or several parts together, and nothing is remembered here between calls.
 */
#include "content/art/theme/Theme.h"

#include "engine/render/Screen.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PageMarks.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextInput.h"

using namespace Engine;

namespace Theme {
namespace {

// In font sizes: the height that Words gives a label whose spot leaves it open.
constexpr float LineHeight = 1.45f;
constexpr float ListPadding = 10;

Vec2 SizeOf(ObjectRef widget) { return RectTransform::Of(widget).Size(); }

// Inside Theme the function Image hides the engine's class of that name, so the class is written
// Engine::Image; Joystick and PageMarks need the same.
Ref<Engine::Image> Solid(Ref<Engine::Image> image) {
    image->blocksPointer = true;
    return image;
}

Ref<Layout> Arranged(ObjectRef parent, Name name, Layout::Kind kind, float gap, const Spot& spot) {
    ObjectRef object = Group(parent, name, spot);
    auto layout = object->Add<Layout>(kind, gap);
    // A filling layout has its size from its parent, so it must neither hug its content nor be
    // placed again.
    if (spot.fills) return layout;
    layout->alignment = spot.anchor;
    layout->fitsContent = spot.size == Vec2(0);
    // Group has filled the open sides with the frame's own size; this puts the 0 back. A spot of
    // 600 by 0 is placed anew but does not hug, since that needs both sides open.
    if (spot.size.x == 0 || spot.size.y == 0) layout->Frame().Place(spot.anchor, spot.offset, spot.size);
    // Things of unequal size line up on their middles, wherever a hugging layout is anchored.
    if (layout->fitsContent) layout->alignment = Anchor::Center;
    return layout;
}

template <class View>
ListParts<View> Scrolling(ObjectRef parent, Name name, Layout::Kind kind, float gap, const Spot& spot) {
    // A grid scrolls up and down like a column; only a row goes sideways.
    bool sideways = kind == Layout::Kind::Row;
    auto view = Group(parent, name, spot)->Add<View>();
    view->direction = sideways ? ScrollView::Direction::Horizontal : ScrollView::Direction::Vertical;
    // Without a size in its spot the content hugs its items, so it can outgrow the view and
    // scroll. Items belong in this object: the layout is here, not on the view.
    auto layout = Arranged(view, "Content", kind, gap, sideways ? At::Left(0, 0) : At::Top(0, 0));
    layout->padding = Vec2(ListPadding);
    view->content = &layout->Frame();
    return {layout, view};
}

/// The usual width is the parent's, but for the spot's own distance from the side.
Ref<Label> Words(ObjectRef parent, Name name, Name text, float size, const Spot& spot) {
    bool centred = spot.anchor.x == 0.5f;
    // A centred box loses its offset on both sides, one at an edge only once. In a parent 600
    // wide, an offset of 50 leaves 476 when centred, 12 clear of the nearer side, and 526 from an
    // edge.
    float room = SizeOf(parent).x - std::abs(spot.offset.x) * (centred ? 2 : 1) - 24;
    // Inside a layout, or in a parent with next to no width yet, the room means nothing, so the
    // width is guessed from the length of the text. At size 40, ten characters get 288, and four
    // get the least width, 120.
    bool inRow = parent->Peek<Layout>() || room < 2 * size;
    float width = inRow ? size * std::max(3.0f, 0.72f * float(text.size())) : room;
    auto label = Group(parent, name, spot.Or({width, size * LineHeight}))->Add<Label>(text, size);
    // The floor must not exceed the size asked for, or a small label would have a minimum above
    // its own size.
    label->minFontSize = std::min(size, MinTextSize);
    label->alignment = {spot.anchor.x, 0.5f};
    // One line takes 1.45 sizes and two take 2.9, so 2.4 tells them apart: at size 40 a box 58
    // high stays on one line, and one 116 high wraps.
    label->wraps = SizeOf(label).y > 2.4f * size;
    return label;
}

CounterParts IconAndNumber(ObjectRef root, Name name, const Picture& icon, float iconScale, float textScale) {
    float height = SizeOf(root).y;
    auto picture =
        Icon(root, "Icon", icon, At::Left(height * (1 - iconScale) / 2, 0, height * iconScale, height * iconScale));
    auto label =
        Text(root, name, "0", std::max(MinTextSize, height * textScale), At::Fill(height * 1.1f, 0, height / 4, 0));
    return {label, root, picture};
}

/// What is drawn on the screen over the world, as a panel of the screen's edge, keeps the names over heads and the
/// boards of the world out from under it; one on a board of the world does not.
ObjectRef Obstructing(ObjectRef panel) {
    const Ref<Canvas> canvas = panel->GetInParents<Canvas>();
    // A panel without a canvas above it counts as the screen's, so one for a world board must be
    // built under that board from the start.
    if (!canvas || !canvas->IsInWorld()) panel->GetOrAdd<Obstruction>();
    return panel;
}

}  // namespace

// A filling spot uses its margins alone. Otherwise a side left at 0 keeps the frame's present
// size, so an object can be moved without being resized.
void Place(ObjectRef object, const Spot& spot) {
    RectTransform& frame = RectTransform::Of(object);
    if (spot.fills)
        frame.Stretch(spot.margins);
    else
        frame.PlaceCentered(spot.anchor, spot.offset, spot.Or(frame.Size()).size);
}

ObjectRef Group(ObjectRef parent, Name name, const Spot& spot) {
    ObjectRef group = parent->AddChild(name);
    Place(group, spot);
    return group;
}

Ref<Engine::Image> Dim(ObjectRef parent, float alpha) {
    return Solid(Image(parent, "Dim", {}, At::Fill(), Rgb(0x14113a, alpha)));
}

ObjectRef Backdrop(ObjectRef parent, Color color) {
    ObjectRef backdrop = Solid(Image(parent, "Backdrop", {}, At::Fill(), Lerp(color, Ink, 0.45f)));
    Shine(backdrop, At::Size(2600), Lerp(color, White, 0.25f).WithAlpha(0.7f));
    return backdrop;
}

ObjectRef Card(ObjectRef parent, Name name, const Spot& spot, Color color) {
    return Solid(Image(parent, name, Sprites::Card(color), spot));
}

ObjectRef Inset(ObjectRef parent, Name name, const Spot& spot, Color color) {
    return Image(parent, name, Sprites::Inset(color), spot);
}

ObjectRef Plate(ObjectRef parent, Name name, const Spot& spot) {
    return Obstructing(Image(parent, name, Sprites::Rounded(), spot, Ink.WithAlpha(0.62f)));
}

PopupParts Popup(ObjectRef parent, Name title, Vec2 size, Color ribbon) {
    constexpr float Lift = 12;
    ObjectRef root = Group(parent, "Popup");
    Dim(root);
    constexpr float Gap = 30, Margin = 50;
    // Only the group named Spring is scaled as it comes in; Dim hangs from the root, so it covers
    // its full area from the first frame.
    ObjectRef card = Card(SpringIn(Group(root, "Spring")), "Panel", At::Center(0, Lift, size.x, size.y));
    // The ribbon grows with its title from 560 up, but the card has the last word: ten characters
    // ask for 680, yet on a card 600 wide they get 480.
    float width = std::min(size.x - 120, std::max(560.0f, 240 + 44.0f * float(title.size())));
    auto heading = Ribbon(card, "Title", title, ribbon, At::Top(0, -60, width));
    // Ribbon returns the label, so the ribbon itself is its parent. It hangs 60 above the card's
    // edge and must stay out of the column that Stack, or a caller, puts on the card.
    RectTransform::Of(heading->Owner().Parent()).ignoresLayout = true;
    if (size.y == 0) Stack(card, Gap, Margin);
    return {card, root, heading};
}

void Stack(ObjectRef card, float gap, float margin) {
    auto stack = card->Add<Layout>(Layout::Kind::Column, gap);
    stack->fitsContent = true;
    stack->padding = {0, margin};
    // Hugging would shrink the card to its widest item; the least width holds it at the width it
    // has now, so size the card before stacking.
    stack->minSize = {RectTransform::Of(card).Size().x, 0};
}

void Heighten(const PopupParts& popup) {
    RectTransform& card = RectTransform::Of(popup);
    const Vec2 at = card.AnchoredPosition();
    const Vec2 size = card.Size();
    // The anchors now span the parent's height, and the size is stored as the difference from the
    // reference height. Were that 1000, a card of 700 would keep 700 in a parent 1000 high and get
    // 900 in one of 1200. The position is read before the anchors change and put back after.
    card.SetAnchors({0.5f, 0}, {0.5f, 1}).SetSizeDelta({size.x, size.y - Screen::ReferenceSize.y});
    card.SetAnchoredPosition(at);
}

void Enlarge(const PopupParts& popup) { ObjectRef(popup)->Add<GrowsWithHeight>(); }

ObjectRef Row(ObjectRef parent, Name name, float gap, const Spot& spot) {
    return Arranged(parent, name, Layout::Kind::Row, gap, spot);
}

ObjectRef Column(ObjectRef parent, Name name, float gap, const Spot& spot) {
    return Arranged(parent, name, Layout::Kind::Column, gap, spot);
}

ObjectRef Grid(ObjectRef parent, Name name, int columns, float gap, const Spot& spot) {
    auto layout = Arranged(parent, name, Layout::Kind::Grid, gap, spot);
    layout->columns = columns;
    return layout;
}

ListParts<ScrollView> ScrollList(ObjectRef parent, Name name, int columns, float gap, const Spot& spot) {
    auto list = Scrolling<ScrollView>(parent, name, columns > 1 ? Layout::Kind::Grid : Layout::Kind::Column, gap, spot);
    list->Get<Layout>()->columns = columns;
    return list;
}

ListParts<ScrollView> ScrollRow(ObjectRef parent, Name name, float gap, const Spot& spot) {
    return Scrolling<ScrollView>(parent, name, Layout::Kind::Row, gap, spot);
}

ListParts<SnapPager> Pager(ObjectRef parent, Name name, float pageWidth, const Spot& spot) {
    auto pager = Scrolling<SnapPager>(parent, name, Layout::Kind::Row, 40, spot);
    pager.view->pageWidth = pageWidth;
    return pager;
}

ObjectRef PageMarks(const ListParts<SnapPager>& pager, float apart, const Spot& dots) {
    // A child of the view, not of its content, so the marks stay put while the pages move.
    ObjectRef root = Group(pager.view, "PageMarks");
    auto marks = root->Add<Engine::PageMarks>();
    marks->pager = pager.view;
    marks->previous = ArrowButton(root, "btnPrevious", false, At::Center(-apart / 2, 0, 140, 140));
    marks->next = ArrowButton(root, "btnNext", true, At::Center(apart / 2, 0, 140, 140));
    for (ObjectRef arrow : {ObjectRef(marks->previous), ObjectRef(marks->next)}) Pulse(arrow);
    marks->lit = Sprites::RoundButton(Yellow);
    marks->unlit = Sprites::RoundButton(Grey);
    ObjectRef row = Row(root, "Dots", 16, dots);
    // Dots are made once, one for each page counted now, so add the pages before calling this.
    for (int page = 0; page < pager.view->PageCount(); ++page)
        marks->dots.push_back(Icon(row, "Dot", marks->unlit, At::Size(40)));
    return root;
}

Ref<Label> Text(ObjectRef parent, Name name, Name text, float size, const Spot& spot, Color color) {
    auto label = Words(parent, name, text, size, spot);
    label->color = color;
    label->outlineColor = Ink;
    label->outline = size > 60 ? 0.11f : 0.13f;
    label->shadow = 0.07f;
    return label;
}

Ref<Label> Body(ObjectRef parent, Name name, Name text, float size, const Spot& spot) {
    auto label = Words(parent, name, text, size, spot);
    label->color = Slate;
    return label;
}

Ref<Label> Ribbon(ObjectRef parent, Name name, Name text, Color color, const Spot& spot) {
    ObjectRef ribbon = Image(parent, "Ribbon", Sprites::Ribbon(color), spot.Or({640, 130}));
    float height = SizeOf(ribbon).y;
    // The side margins keep the words on the front band, which starts 56 in from the sprite's
    // unstretched ends; the deeper bottom margin lifts them above its lip.
    return Text(ribbon, name, text, 0.46f * height, At::Fill(76, 0.25f * height, 76, 0.03f * height));
}

Ref<Engine::Image> Image(ObjectRef parent, Name name, const Picture& picture, const Spot& spot, Color tint) {
    auto image = Group(parent, name, spot.Or(picture.size))->Add<Engine::Image>(picture);
    image->color = tint;
    return image;
}

Ref<Engine::Image> Icon(ObjectRef parent, Name name, const Picture& picture, const Spot& spot) {
    // One given side makes a square, none gives 96: a width of 80 alone becomes 80 by 80. The
    // picture keeps its own proportions within that.
    auto icon = Image(parent, name, picture, spot.Or(Vec2(std::max(spot.size.x, spot.size.y))).Or(Vec2(96)));
    icon->preserveAspect = true;
    return icon;
}

Ref<Engine::Image> IconTile(ObjectRef parent, Name name, const Picture& picture, Color color, const Spot& spot) {
    // The larger bottom margin keeps the icon on the face of the key, clear of the lip. What comes
    // back is the icon; the tile is its parent.
    return Icon(Image(parent, "Tile", Sprites::Button(color), spot.Or(Vec2(136))), name, picture,
                At::Fill(18, 30, 18, 16));
}

ObjectRef Shine(ObjectRef parent, const Spot& spot, Color color) {
    // At 14 degrees a second one turn takes about 26 seconds.
    return Spin(Image(parent, "Shine", Sprites::Rays(), spot, color), {0, 0, -14});
}

Ref<ModelView> Model(ObjectRef parent, Name name, const Framing& framing, const Spot& spot) {
    auto view = Group(parent, name, spot)->Add<ModelView>();
    view->framing = framing;
    return view;
}

BarParts Bar(ObjectRef parent, Name name, Color color, const Spot& spot) {
    constexpr float Rim = 5;
    ObjectRef root = Group(parent, name + "Bar", spot.Or({440, 52}));
    Vec2 size = SizeOf(root);
    bool upright = size.y > size.x;
    float thickness = std::min(size.x, size.y);
    // An upright bar is a lying one turned by 90 degrees: in a spot of 52 by 440 the trough is
    // made 440 by 52. The fill is its child and turns with it, so it runs along its own width
    // either way; the label hangs from the root and stays level.
    auto trough = Image(root, "Trough", Sprites::Trough(thickness), upright ? At::Size(size.y, size.x) : At::Fill());
    if (upright) trough->Owner().SetLocalEuler({0, 0, 90});
    auto fill = Image(trough, name, Sprites::BarFill(thickness - 2 * Rim), At::Fill(Rim),
                      Lerp(color.Shaded(1.2f), White, 0.16f));
    // The box reaches 12 past the bar above and below, so that text at its least size has room on
    // a thin bar.
    auto label = Text(root, "Value", "", glm::clamp(0.62f * thickness, MinTextSize, 48.0f), At::Fill(0, -12, 0, -12));
    label->wraps = false;
    return {fill, root, label};
}

BarParts Dial(ObjectRef parent, Name name, Color color, const Spot& spot) {
    ObjectRef root = Image(parent, name + "Dial", Sprites::Disc(), spot.Or(Vec2(130)), Ink);
    Image(root, "Trough", Sprites::Ring(), At::Fill(5), Slate);
    // Same sprite and margins as the trough, so a full ring covers it exactly.
    auto fill = Image(root, name, Sprites::Ring(), At::Fill(5), color);
    fill->fill = Engine::Image::Fill::Clockwise;
    return {fill, root, Text(root, "Value", "", std::max(MinTextSize, 0.4f * SizeOf(root).y), At::Fill(14))};
}

CounterParts Counter(ObjectRef parent, Name name, const Picture& icon, const Spot& spot) {
    ObjectRef root = Obstructing(Group(parent, name + "Counter", spot.Or({290, 72})));
    Image(root, "Pill", Sprites::Trough(SizeOf(root).y), At::Fill());
    return IconAndNumber(root, name, icon, 1.25f, 0.58f);
}

CounterParts Stat(ObjectRef parent, Name name, const Picture& icon, const Spot& spot) {
    auto stat = IconAndNumber(Group(parent, name + "Stat", spot.Or({200, 50})), name, icon, 1, 0.7f);
    // Text in a filling spot is centred; a number without a pill behind it has to stand next to
    // its icon.
    stat->alignment = Anchor::Left;
    return stat;
}

CounterParts Medal(ObjectRef parent, Name name, Color color, const Spot& spot) {
    ObjectRef root = Image(parent, name + "Medal", Sprites::RoundButton(color), spot.Or(Vec2(120)));
    float side = SizeOf(root).y;
    return {
        Text(root, name, "1", std::max(MinTextSize, 0.48f * side), At::Fill(0.1f * side, 0.1f * side, 0.1f * side, 0)),
        root};
}

Ref<TextInput> TextField(ObjectRef parent, Name name, Name placeholder, const Spot& spot) {
    auto field = Inset(parent, name, spot.Or({640, MinTouchSize}))->Add<TextInput>();
    auto hint = Body(field, "Placeholder", placeholder, 44, At::Fill(28, 8, 28, 8));
    hint->color = Grey;
    // Hint and typed text have the same margins, so one appears in the place of the other.
    field->placeholder = hint;
    field->label = Body(field, "Text", "", 48, At::Fill(28, 8, 28, 8));
    // What the player types is shown as it stands, not read as markup.
    field->label->richText = false;
    return field;
}

Ref<Engine::Joystick> Joystick(ObjectRef parent, Name name) {
    ObjectRef area = Group(parent, name);
    constexpr float Side = 270;
    ObjectRef base =
        Image(area, "Base", Sprites::Disc(), At::BottomLeft(JoystickReach - Side, 70, Side, Side), Ink.WithAlpha(0.3f));
    Image(base, "Rim", Sprites::ThinRing(), At::Fill(-2), White.WithAlpha(0.85f));
    ObjectRef knob = Image(base, "Knob", Sprites::RoundButton(Rgb(0xdfe6ff)), At::Size(136));
    auto stick = area->Add<Engine::Joystick>();
    stick->base = base;
    stick->knob = knob;
    return stick;
}

ObjectRef WorldCanvas(ObjectRef parent, Name name, Vec3 position, Vec2 size, bool facesCamera) {
    ObjectRef object = parent->AddChild(name);
    auto canvas = object->Add<Canvas>(Canvas::Space::World);
    canvas->facesCamera = facesCamera;
    // Set before anything is added, because the widgets inside measure this frame.
    canvas->Frame().SetSize(size);
    object->SetLocalPose(position, Euler(0, 180, 0));
    // Sizes inside are in layout units; this scale brings them down to the world's.
    object->SetLocalScale(1 / WorldUnitsPerMetre);
    return object;
}

CounterParts Sign(ObjectRef parent, Name name, const Picture& icon, Name title, Color color, Vec3 position) {
    // The board widens by 40 a character. Four characters make it 330, of which the icon and
    // margins take 124 and leave 206 for the title.
    ObjectRef root = WorldCanvas(parent, name, position, {170 + 40.0f * float(title.size()), 116});
    Image(root, "Board", Sprites::Button(color), At::Fill());
    auto picture = Icon(root, "Icon", icon, At::Left(18, 6, 84, 84));
    root->Add<ShowsWhole>()->face = RectTransform::Of(root).LocalRect();
    return {Text(root, "Title", title, 54, At::Fill(104, 18, 20, 4)), root, picture};
}

/// Of the camera, for what floats over a walker's head: it goes before it fills the screen.
constexpr float NameFadesWithin = 4;
constexpr float SpeechFadesWithin = 6;

// Leaves fadesWithin to the caller, as that distance differs by what is shown; NameTag sets its
// own first.
void OverHead(Canvas& canvas) {
    canvas.facesCamera = canvas.keepsClear = canvas.staysApart = true;
    // Smaller than the least of the screen's own texts, a name cannot be read on a phone.
    canvas.fadesBelow = MinTextSize;
}

Ref<Label> NameTag(ObjectRef parent, Name name, Name text, Vec3 position, Color color) {
    ObjectRef tag = WorldCanvas(parent, name + "Tag", position, {520, 64});
    auto canvas = tag->Get<Canvas>();
    canvas->fadesWithin = NameFadesWithin;
    OverHead(*canvas);
    return Text(tag, name, text, 40, At::Fill(), color);
}

CounterParts Speech(ObjectRef parent, Name name, Name text, Vec3 position) {
    ObjectRef root = WorldCanvas(parent, name, position, {380, 140});
    // Replaces the scale that WorldCanvas set, so the balloon and its text are 0.68 of the usual
    // size.
    root->SetLocalScale(0.68f / WorldUnitsPerMetre);
    auto canvas = root->Get<Canvas>();
    canvas->fadesWithin = SpeechFadesWithin;
    canvas->keepsClear = true;
    // SpringIn writes whole scales that end at 1, so it needs a group of its own; on the root it
    // would wipe out the world scale.
    ObjectRef balloon = SpringIn(Group(root, "Balloon"));
    // A small card turned on its corner. Its centre is 10 above the balloon's bottom edge, so the
    // card made next covers the upper part and a point is left hanging below.
    Image(balloon, "Tail", Sprites::Card(White), At::Bottom(0, -22, 64, 64))->Owner().SetLocalEuler({0, 0, 45});
    Image(balloon, "Card", Sprites::Card(White), At::Fill());
    return {Body(balloon, "Words", text, 36, At::Fill(22, 26, 22, 10)), root};
}

}  // namespace Theme
