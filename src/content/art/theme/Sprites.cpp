/*
 * Draws the theme's pictures in code from simple shapes and hands out the stored sprite when the
 * same one is asked for again. A drawing function gives Cached a kind, the numbers that vary it
 * and a paint function; Cached looks up the first two and, on a miss, wraps the third in a
 * texture. Glyph narrows this to square icons without a border, and Symbol to pale shapes with a
 * thick outline. Emoji stands apart: it keeps its own table and outlines a ready-made bitmap.
 * Within a paint function shapes go down back to front with y counting upwards, so the order of
 * the fills decides what shows.
 */
#include "content/art/theme/Sprites.h"

#include "content/art/paint/Painter.h"

#include <cmath>
#include <map>

using namespace Art;
using namespace Engine;

namespace Theme::Sprites {
namespace {

constexpr float Line = 5;  ///< The width of every outline.
constexpr float Drop = 6;  ///< Room below a shape for its shadow.
constexpr Color Shadow = Ink.WithAlpha(0.28f);
const Vec2 IconSize{128};
const Vec2 Middle{64};

/// Looks a sprite up by its kind and the numbers that vary it, or makes it.
Sprite Cached(std::string_view kind, std::vector<float> variant, Vec2 size, Vec4 border,
              std::function<void(Painter&)> paint, float pixelsPerUnit = 1) {
    // The key holds a view of the kind, not a copy, so the kind must outlive the table; the
    // callers here pass string literals. Size, border, scale and paint function are not in the
    // key: whatever changes them must be in the variant too, or the sprite made first is returned
    // for both.
    static std::map<std::pair<std::string_view, std::vector<float>>, Sprite> sprites;
    // On a miss this puts an empty sprite in the table, which the next line tells from a finished
    // one. The reference holds because a std::map does not move its entries.
    Sprite& sprite = sprites[{kind, std::move(variant)}];
    if (sprite) return sprite;
    auto texture = Texture::Make([=] {
        Painter painter(size, pixelsPerUnit);
        paint(painter);
        return painter.Finish();
    });
    // The size is kept in layout units whatever pixelsPerUnit is, so a finer texture does not
    // change a layout.
    return sprite = {texture, size, border};
}

// The variant is empty, so the kind alone tells two glyphs apart and must differ for each picture.
Sprite Glyph(std::string_view kind, std::function<void(Painter&)> paint, float pixelsPerUnit = 1.5f) {
    return Cached(kind, {}, IconSize, Vec4(0), std::move(paint), pixelsPerUnit);
}

std::vector<float> Channels(Color c) { return {c.r, c.g, c.b, c.a}; }
Color Lighter(Color color) { return Lerp(color.Shaded(1.22f), Color{1, 1, 0.8f}, 0.22f); }
Color Darker(Color color) { return Lerp(color.Shaded(0.8f), Ink, 0.14f); }

// The colours are tied to the bounds of the shape, not of the sprite, so the whole gradient shows
// however small the shape is.
Brush Upward(const Region& region, Color bottom, Color top) {
    return Brush::Linear({0, region.bounds.min.y}, bottom, {0, region.bounds.max.y}, top);
}

/// The inside of a sprite's outline, above its shadow.
Region Slab(Vec2 size, float cornerRadius) {
    // Leaves room for the outline, the shadow and one spare unit. For a button of 96 by 110 the
    // box spans y 12 to 104; grown by the outline that is 7 to 109, and the shadow, 6 lower,
    // starts at 1.
    return Region::Box({size.x / 2, (size.y + Drop) / 2}, size - Vec2(0, Drop) - 2 * (Line + 1), cornerRadius);
}

void Outline(Painter& p, const Region& body, const Brush& brush) {
    // The shadow is grown by the width of the outline to match the inked silhouette, and goes
    // first so that the body covers all but its lower edge.
    p.Fill(body.Grown(Line).Moved({0, -Drop}), Shadow).Inked(body, brush, Ink, Line);
}

/// A glossy key with a darker lip below.
void Bevel(Painter& p, const Region& body, Color color, float lip) {
    Outline(p, body, Darker(color));
    // The overlap of the body with itself moved up leaves the lowest strip in the darker colour.
    // With a lip of 11, a button's body from 12 to 104 gets a face from 23 to 104.
    Region top = body & body.Moved({0, lip});
    p.Fill(top, Upward(top, color, Lighter(color)));
    // A gleam under the upper edge: the shape cut away is lower by 6 but one unit wider at each
    // side, so a strip about 5 thick is left at the top and nothing down the straight sides.
    p.Fill(top.Grown(-2) - top.Grown(-1).Moved({0, -6}), White.WithAlpha(0.55f));
}

/// The picture over its own silhouette, stamped in ink all round a small circle.
Bitmap Outlined(const Bitmap& picture) {
    // Reach must be no less than the rounded line width, or a stamp would write outside the
    // bitmap. With 6 and 5 the stamps are shifted by 1 to 11, and the bitmap is 12 larger than the
    // picture.
    constexpr int Reach = 6, Stamps = 16;
    Bitmap outlined(picture.width + 2 * Reach, picture.height + 2 * Reach, Ink.WithAlpha(0));
    for (int stamp = 0; stamp < Stamps; stamp++) {
        float angle = 2 * Pi * float(stamp) / Stamps;
        int left = RoundToInt(Reach + Line * std::cos(angle)), bottom = RoundToInt(Reach + Line * std::sin(angle));
        for (int y = 0; y < picture.height; y++)
            for (int x = 0; x < picture.width; x++) {
                // The bitmap is ink already, so only alpha needs writing. Taking the larger value,
                // not the sum, keeps soft edges soft where stamps overlap.
                std::uint8_t& alpha = outlined.At(left + x, bottom + y).a;
                alpha = std::max(alpha, picture.At(x, y).a);
            }
    }
    outlined.Draw(picture, Reach, Reach);
    return outlined;
}

Sprite Symbol(std::string_view kind, const Region& shape) {
    return Glyph(kind, [=](Painter& p) {
        p.Fill(shape.Grown(8).Moved({0, -4}), Ink).Inked(shape, Upward(shape, Rgb(0xdfe6ff), White), Ink, 8);
    });
}

}  // namespace

Sprite Button(Color color) {
    const Vec2 size{96, 110};
    return Cached("button", Channels(color), size, {40, 48, 40, 36}, [=](Painter& p) {
        // The border keeps the corners from stretching, so the gloss drawn next must stay inside
        // one: it is centred 23 from the left, within 40, and 22 below the top, within 36.
        Bevel(p, Slab(size, 24), color, 11);
        p.Fill(Region::Ellipse({23, 88}, {8, 4.5f}).Turned(32, {23, 88}), White.WithAlpha(0.8f));
    });
}

Sprite RoundButton(Color color) {
    const Vec2 size{200};
    return Cached(
        "round", Channels(color), size, Vec4(0),
        [=](Painter& p) {
            // The centre is 3 above the middle to make room for the shadow: the outlined circle
            // spans y 9 to 197, and its shadow starts at 3.
            Bevel(p, Region::Circle({100, 103}, 89), color, 14);
            p.Fill(Region::Arc({100, 105}, 70, 118, 146, 9), White.WithAlpha(0.7f));
        },
        1.5f);
}

Sprite Card(Color color) {
    const Vec2 size{128, 140};
    return Cached("card", Channels(color), size, {52, 64, 52, 52}, [=](Painter& p) {
        Region body = Slab(size, 36), top = body & body.Moved({0, 12});
        Outline(p, body, color * Color{0.91f, 0.83f, 0.72f});
        // The pale shape shows only as a rim 5 wide round the flat middle, which can stretch
        // without a visible gradient.
        p.Fill(top, Lerp(color, White, 0.6f)).Fill(top.Grown(-5), color);
    });
}

Sprite Inset(Color color) {
    return Cached("inset", Channels(color), Vec2(72), Vec4(32), [=](Painter& p) {
        p.Fill(Region::Box(Vec2(36), Vec2(70), 26), color * Color{0.91f, 0.81f, 0.66f});
        // Set off centre, so that the darker box shows 7 deep at the bottom but 4 at the top and
        // sides.
        p.Fill(Region::Box({36, 37.5f}, {62, 59}, 22), color);
    });
}

Sprite Ribbon(Color color) {
    return Cached("ribbon", Channels(color), {240, 130}, {108, 0, 108, 0}, [=](Painter& p) {
        // Only the left tail is drawn; mirroring about 120, half the width, adds the right one.
        // Tails and folds come before the front band, which covers their inner ends. The borders
        // of 108 leave 24 in the middle to stretch.
        Region tails = Region::Polygon({{10, 16}, {88, 16}, {88, 92}, {10, 92}, {34, 54}}).Grown(3).Mirrored(120);
        Outline(p, tails, Upward(tails, Darker(color), color));
        p.Fill(Region::Polygon({{60, 34}, {91, 13}, {91, 34}}).Mirrored(120), Lerp(color, Ink, 0.7f));
        Bevel(p, Region::Box({120, 76}, {128, 96}, 18), color, 8);
    });
}

Sprite Frame() {
    return Cached("frame", {}, Vec2(96), Vec4(44),
                  [](Painter& p) { p.Fill(Region::Box(Vec2(48), Vec2(84), 30).Edge(10), White); });
}

Sprite Rounded() {
    return Cached("rounded", {}, Vec2(64), Vec4(28),
                  [](Painter& p) { p.Fill(Region::Box(Vec2(32), Vec2(63), 26), White); });
}

Sprite Trough(float height) {
    // The two borders take height + 8 of the width, so 8 units are left to stretch whatever the
    // height.
    Vec2 size{height + 16, height};
    return Cached("trough", {height}, size, {height / 2 + 4, 0, height / 2 + 4, 0}, [=](Painter& p) {
        Region body = Region::Box(size / 2.0f, size - 2 * Line - 1.0f, height);
        // The lighter fill is moved down, the reverse of Bevel, so the dark strip is left at the
        // top and the trough looks sunken.
        p.Inked(body, Rgb(0x322c60), Ink, Line).Fill(body & body.Moved({0, -6}), Rgb(0x433c78));
    });
}

Sprite BarFill(float height) {
    Vec2 size{height + 16, height};
    return Cached("fill", {height}, size, {height / 2 + 4, 0, height / 2 + 4, 0}, [=](Painter& p) {
        Region body = Region::Box(size / 2.0f, size, height);
        p.Fill(body, Rgb(0xbcbcbc)).Fill(body & body.Moved({0, 0.16f * height}), Rgb(0xe4e4e4));
        p.Fill(Region::Box({size.x / 2, 0.7f * height}, {size.x - 0.5f * height, 0.3f * height}, height), White);
    });
}

Sprite Disc() {
    return Glyph(
        "disc", [](Painter& p) { p.Fill(Region::Circle(Middle, 63), White); }, 2);
}

Sprite Ring() {
    return Glyph(
        "ring", [](Painter& p) { p.Fill(Region::Circle(Middle, 56).Edge(14), White); }, 2);
}

Sprite ThinRing() {
    return Glyph(
        "thin ring", [](Painter& p) { p.Fill(Region::Circle(Middle, 60).Edge(4.5f), White); }, 2);
}

Sprite Glow() {
    return Glyph(
        "glow", [](Painter& p) { p.Fill(Region::Circle(Middle, 32), White, 62); }, 1);
}

Sprite Rays() {
    constexpr int Count = 12;
    auto ray = [](Vec2 point) {
        Vec2 out = point - Middle;
        float reach = glm::length(out) / 64;
        // The sine gives Count bright rays with as many gaps. Multiplying by reach makes up for
        // the rays growing wider outwards, so that their edges are equally sharp near the hub and
        // at the rim.
        float lit = Clamp01(0.5f + std::sin(std::atan2(out.y, out.x) * Count) * reach * 12);
        // The centre, where rays would be too thin to draw, is blended to solid white. The fade is
        // nil from a reach of 1 on, so the corners of the square stay empty.
        return White.WithAlpha(Lerp(lit, 1.0f, 1 - 3 * reach) * glm::smoothstep(0.0f, 0.85f, 1 - reach));
    };
    return Glyph(
        "rays", [=](Painter& p) { p.FillAll(Brush(ray)); }, 3);
}

Sprite Emoji(std::string_view character) {
    // Keyed by a string of its own, unlike Cached, so a caller may pass text that does not last.
    static std::map<std::string, Sprite> sprites;
    Sprite& sprite = sprites[std::string(character)];
    if (!sprite)
        sprite = {Texture::Make([plain = Sprite::Emoji(character).texture] { return Outlined(plain->Get()); }),
                  IconSize};
    return sprite;
}

Sprite Coin() {
    return Glyph("coin", [](Painter& p) {
        constexpr Color Deep = Rgb(0xe58a00);
        Region body = Region::Circle(Middle, 55), well = Region::Circle({64, 67}, 39);
        Region star = Region::Star({64, 66}, 25, 12).Grown(4);
        p.Inked(body, Deep, Ink, 7).Fill(body & body.Moved({0, 7}), Upward(body, Rgb(0xffc21c), Rgb(0xfff07a)));
        // Moved down, the lighter fill leaves a dark strip at the top of the well, which sinks it;
        // the star has its dark copy below and so stands out.
        p.Fill(well, Deep).Fill(well & well.Moved({0, -4}), Rgb(0xffb414));
        p.Fill(star.Moved({0, -4}), Deep).Fill(star, Rgb(0xfff3a0));
        p.Fill(Region::Arc({64, 66}, 46, 115, 150, 6), White);
    });
}

Sprite Gem() {
    return Glyph("gem", [](Painter& p) {
        const Vec2 tip{64, 13}, girdleLeft{9, 78}, girdleRight{119, 78}, a{42, 78}, b{86, 78}, top{64, 110};
        const Vec2 tableLeft{33, 110}, tableRight{95, 110};
        p.Inked(Region::Polygon({tip, girdleRight, tableRight, tableLeft, girdleLeft}), Rgb(0x35c4ff), Ink, 7);
        // The facets share named points so that they meet without gaps. The lower left one is not
        // painted: it is the base colour showing through.
        p.Fill(Region::Polygon({tip, girdleRight, b}), Rgb(0x1a86ea)).Fill(Region::Polygon({tip, b, a}), Rgb(0x62dcff));
        p.Fill(Region::Polygon({girdleLeft, girdleRight, tableRight, tableLeft}), Rgb(0x8ae8ff));
        p.Fill(Region::Polygon({a, b, top}) | Region::Polygon({girdleLeft, a, tableLeft}), Rgb(0xd4f9ff));
        p.Fill(Region::Polygon({b, girdleRight, tableRight}), Rgb(0x45c8ff));
        p.Fill(Region::Star({38, 86}, 17, 4, 4), White);
    });
}

Sprite Video() {
    return Glyph("video", [](Painter& p) {
        Region body = Region::Box(Middle, {112, 92}, 20);
        p.Inked(body, Upward(body, Rgb(0xdfe6ff), White), Ink, 7);
        for (float y : {38, 64, 90}) p.Fill(Region::Box({22, y}, {12, 15}, 4).Mirrored(64), Slate);
        p.Fill(Region::Polygon({{50, 43}, {84, 64}, {50, 85}}).Grown(5), Red);
    });
}

// One stroke and its mirror image about the middle make both diagonals.
Sprite Cross() { return Symbol("cross", Region::Line({{32, 34}, {96, 98}}, 26).Mirrored(64)); }
Sprite Tick() { return Symbol("tick", Region::Line({{24, 64}, {52, 36}, {104, 96}}, 26)); }
Sprite Arrow() { return Symbol("arrow", Region::Line({{48, 28}, {88, 66}, {48, 104}}, 28)); }

Sprite Gear() {
    const Vec2 hub{64, 66};
    Region wheel = Region::Circle(hub, 39);
    // Each bar passes through the hub and makes two teeth, so three bars give six, standing 13 out
    // from the wheel. The hole is cut after the union, or the bars would fill it.
    for (float degrees : {0, 60, 120}) wheel = wheel | Region::Box(hub, {28, 104}, 8).Turned(degrees, hub);
    return Symbol("gear", wheel - Region::Circle(hub, 19));
}

Sprite Bubble() {
    return Glyph("bubble", [](Painter& p) {
        Region ball = Region::Circle(Middle, 60);
        p.Fill(ball, Brush::Radial({58, 72}, White.WithAlpha(0.3f), 66, Rgb(0x8fe0ff, 0.75f)))
            .Fill(ball.Edge(4), White);
        p.Fill(Region::Arc(Middle, 49, 108, 150, 8), White)
            .Fill(Region::Arc(Middle, 51, -70, -15, 5), Rgb(0xffc4f0, 0.9f));
    });
}

Sprite Hand() {
    return Glyph(
        "hand",
        [](Painter& p) {
            // The long finger at x 48 ends near 113 + 17 / 2 = 121.5, which is 0.375 and 0.95 of
            // the 128 side. Theme::Hand turns the glove about that very point, so the two must
            // change together.
            auto finger = [](float x, float top) { return Region::Line({{x, 50}, {x, top}}, 17); };
            Region glove = Region::Box({72, 44}, {66, 46}, 21) | finger(48, 113) | finger(65, 76) | finger(81, 72) |
                           finger(97, 66) | Region::Line({{50, 36}, {25, 58}}, 18);
            p.Inked(glove, Brush::Linear({100, 20}, Rgb(0xcfd8f5), {60, 60}, White), Ink, Line);
            // The fingers are joined into one region so that a single outline runs round them;
            // these lines, halfway between neighbours, part them again.
            for (float x : {56.5f, 73.0f, 89.0f}) p.Fill(Region::Line({{x, 58}, {x, 77}}, 3), Ink);
            p.Inked(Region::Box({73, 15}, {54, 17}, 7), Yellow, Ink, Line);
        },
        2);
}

Sprite Wheel(const std::vector<Color>& wedges) {
    std::vector<float> variant;
    for (Color color : wedges) variant.insert(variant.end(), {color.r, color.g, color.b});
    return Cached("wheel", variant, Vec2(720), Vec4(0), [=](Painter& p) {
        const Vec2 hub{360};
        constexpr float Face = 318, Rim = 352;
        float step = 360.0f / float(wedges.size());
        p.Inked(Region::Circle(hub, Rim), Yellow, Ink, 7);
        Brush wedge([&](Vec2 point) {
            // Half a step is added so that the first wedge is centred at the top. With 8 wedges of
            // 45 degrees, bearings 0 and 350 both fall in wedge 0, and 23 in wedge 1.
            float bearing = Heading({point.x - hub.x, 0, point.y - hub.y}) + step / 2;
            Color color = wedges[std::size_t(Repeat(bearing, 360) / step) % wedges.size()];
            return Lerp(Lighter(color), color, glm::distance(point, hub) / Face);
        });
        p.Inked(Region::Circle(hub, Face), wedge, Ink, Line);
        // Starts at the first edge between wedges. The last one lies half a step short of 360, so
        // rounding in the sum neither adds nor drops a line.
        for (float degrees = step / 2; degrees < 360; degrees += step) {
            Vec2 out{std::sin(degrees * Deg2Rad), std::cos(degrees * Deg2Rad)};
            p.Fill(Region::Line({hub, hub + out * Face}, Line), Ink)
                .Inked(Region::Circle(hub + out * 337.0f, 9), White, Ink, 3);
        }
    });
}

}  // namespace Theme::Sprites
