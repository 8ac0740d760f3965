/*
 * Paints a face on a clear ground by looking up an expression and laying filled regions over one
 * another, back to front. The constructor of FacePainter does all the painting, and PaintFace then
 * takes the finished bitmap from it. Eyes and brows are described once, with x pointing outward,
 * and mirrored by a flip of x. Later regions cover earlier ones, so the order of the fills matters
 * throughout.
 */
#include "content/art/paint/Painter.h"
#include "content/art/people/Anatomy.h"

using namespace Engine;
using Art::Region;

namespace People::Anatomy {
namespace {

constexpr Color Ink = Rgb(0x2e1a22);
constexpr Color BrowColor = Rgb(0x3f2418);
constexpr float Stroke = 0.035f;

enum class Eye { Open, Wide, Narrow, Happy, Squeezed, Spinning };
enum class Mouth { Smile, Grin, Firm, Gritted, Smirk, Roar, Round, Laugh, Frown, Wobble, Lips };

struct Brow {
    float raise;
    float slant;  ///< Positive pulls the inner end down.
};

// Eyes and brows are indexed by Side, so the first entry is the left one.
struct Expression {
    std::array<Eye, 2> eyes;
    std::array<Brow, 2> brows;
    Mouth mouth;
    bool lashes = false;
};

constexpr Expression Even(Eye eye, Brow brow, Mouth mouth) { return {{eye, eye}, {brow, brow}, mouth}; }

// Looked up by the number of a Face, so the entries must stand in the order of that enum.
constexpr std::array<Expression, int(Face::Count)> Expressions{{
    Even(Eye::Open, {0.03f, -0.01f}, Mouth::Smile),
    Even(Eye::Open, {0, 0.04f}, Mouth::Grin),
    Even(Eye::Narrow, {-0.06f, 0.075f}, Mouth::Firm),
    Even(Eye::Squeezed, {-0.06f, 0.08f}, Mouth::Gritted),
    {{Eye::Narrow, Eye::Open}, {{{-0.07f, 0.04f}, {0.07f, 0.01f}}}, Mouth::Smirk},
    Even(Eye::Open, {-0.05f, 0.09f}, Mouth::Roar),
    Even(Eye::Wide, {0.08f, -0.03f}, Mouth::Round),
    Even(Eye::Happy, {0.02f, -0.03f}, Mouth::Laugh),
    Even(Eye::Open, {0.01f, -0.075f}, Mouth::Frown),
    Even(Eye::Spinning, {0.04f, -0.05f}, Mouth::Wobble),
    {{Eye::Open, Eye::Open}, {{{0.04f, 0}, {0.04f, 0}}}, Mouth::Lips, true},
    {{Eye::Happy, Eye::Open}, {{{0, 0}, {0.06f, 0}}}, Mouth::Lips, true},
}};

/// Paints in head radii from the middle of the skull.
class FacePainter {
public:
    // The pixel count is the width, and the height follows from the area. The ground is ink with
    // no alpha rather than clear black, so soft edges do not pick up a foreign colour.
    FacePainter(const Expression& expression, int pixels)
        : painter(FaceArea.Size(), float(pixels) / FaceArea.Size().x, Ink.WithAlpha(0)), lashes(expression.lashes) {
        for (Side side : Sides) {
            Vec2 flip{Sign(side), 1};
            // The cheeks come first, so that the eyes lie over their blurred edge.
            Fill(Region::Ellipse(Vec2(0.54f, -0.36f) * flip, {0.14f, 0.08f}), Rgb(0xff5a5a, lashes ? 0.4f : 0.1f),
                 0.14f);
            PaintEye(expression.eyes[side], flip);
            PaintBrow(expression.brows[side], flip);
        }
        PaintMouth(expression.mouth);
    }

    Art::Painter painter;

private:
    // Shifts a region from skull coordinates to those of the painter, which start at the corner of
    // the area. Painting past this method would land in the wrong place.
    void Fill(const Region& region, Color color, float blur = 0) {
        painter.Fill(region.Moved(-FaceArea.min), color, blur);
    }
    // The outline is a larger copy in ink beneath the colour; what shows is a rim of 0.75 * 0.035
    // = 0.026.
    void Inked(const Region& region, Color color) {
        Fill(region.Grown(Stroke * 0.75f), Ink);
        Fill(region, color);
    }

    void PaintEye(Eye eye, Vec2 flip) {
        // Offsets are from the middle of the eye, outward and up. An x of 0.1 lands at 0.45 on one
        // side and at -0.45 on the other.
        auto at = [&](float x, float y) { return Vec2(0.35f + x, 0.03f + y) * flip; };
        // A happy or squeezed eye is one stroke without white or pupil, so it ends here.
        if (eye == Eye::Happy)
            return Fill(Region::Bend(at(-0.16f, -0.06f), at(0, 0.2f), at(0.17f, -0.06f), 0.065f), Ink);
        if (eye == Eye::Squeezed)
            return Fill(Region::Line({at(0.15f, 0.11f), at(-0.15f, -0.02f), at(0.17f, -0.1f)}, 0.065f), Ink);

        Region white = Region::Ellipse(at(0, 0), eye == Eye::Wide ? Vec2(0.2f, 0.24f) : Vec2(0.185f, 0.195f));
        // The cut is lower toward the nose, which gives a scowl. It is made before any ink is
        // laid, so the outline follows the lid.
        if (eye == Eye::Narrow)
            white = white - Region::Polygon({at(-0.3f, 0.04f), at(0.3f, 0.17f), at(0.3f, 0.4f), at(-0.3f, 0.4f)});
        // Thickens the upper lid: grown by 0.02 and raised by 0.022, the ink stands out 0.042 at
        // the top and not at all at the bottom. The thin rim of 0.012 below then closes the
        // outline.
        Fill(white.Grown(0.02f).Moved({0, 0.022f}), Ink);
        // Drawn before the white, which covers the roots of the lashes.
        if (lashes)
            for (float y : {0.1f, 0.17f})
                Fill(Region::Bend(at(0.1f, y), at(0.22f, y - 0.03f), at(0.36f - y * 0.7f, y + 0.06f), 0.04f), Ink);
        Fill(white.Grown(0.012f), Ink);
        Fill(white, White);
        // Three arcs join into a spiral: the first two meet 0.125 to the left of the middle, the
        // last two 0.065 to the right. The shifts are added after the flip, so both eyes spiral
        // the same way.
        if (eye == Eye::Spinning) {
            Fill(Region::Arc(at(0, 0), 0.125f, 0, 180, Stroke) |
                     Region::Arc(at(0, 0) + Vec2(-0.03f, 0), 0.095f, 180, 360, Stroke) |
                     Region::Arc(at(0, 0) + Vec2(0.01f, 0), 0.055f, 0, 200, Stroke),
                 Ink);
            return;
        }
        // Slightly toward the nose, so the eyes look at something near. Cutting with the white
        // keeps iris and pupil behind the lids.
        Vec2 pupil = at(-0.03f, -0.01f);
        float iris = eye == Eye::Wide ? 0.085f : 0.125f;
        Fill(Region::Circle(pupil, iris) & white, Rgb(lashes ? 0x1f8f7a : 0x6a3d1e));
        Fill(Region::Circle(pupil, iris * 0.68f) & white, Rgb(0x16101c));
        // This offset is not flipped, so the glint is on the same side in both eyes, as from one
        // light.
        Fill(Region::Circle(pupil + Vec2(-0.35f, 0.38f) * iris, iris * 0.3f) & white, White);
    }

    void PaintBrow(Brow brow, Vec2 flip) {
        float y = 0.37f + brow.raise, width = lashes ? 0.05f : 0.115f;
        // The slant moves the two ends in opposite directions. A raise of 0 and a slant of 0.04
        // put the inner end at 0.33 and the outer one at 0.37.
        Vec2 inner = Vec2(0.17f, y - brow.slant) * flip, outer = Vec2(0.55f, y + brow.slant - 0.04f) * flip;
        Fill(Region::Bend(inner, (inner + outer) / 2.0f + Vec2(0, 0.06f), outer, width), BrowColor);
    }

    // Tongue and teeth are larger than the mouth and cut to its shape. The teeth end 0.08 below
    // `top`, so a roar with its top at -0.54 shows them down to -0.62.
    void OpenMouth(const Region& shape, float top, float bottom) {
        Inked(shape, Rgb(0x6e1424));
        Fill(Region::Ellipse({0, bottom}, {0.19f, 0.12f}) & shape, Rgb(0xff6b7a));
        Fill(Region::Box({0, top + 0.1f}, {1, 0.36f}) & shape, White);
    }

    void Teeth(const Region& shape, float bite) {
        Inked(shape, White);
        Region gaps = Region::Box({0, bite}, {1, 0.016f}) | Region::Box({0, bite}, {0.012f, 1}) |
                      Region::Box({0.17f, bite}, {0.012f, 1}).Mirrored(0);
        Fill(gaps & shape, Rgb(0xb9b2c8));
    }

    void PaintMouth(Mouth mouth) {
        auto line = [&](Vec2 from, Vec2 pull, Vec2 to) { Fill(Region::Bend(from, pull, to, 0.052f), Ink); };
        // An ellipse with a wide one cut from its top. With a depth of 0.27 the middle runs from
        // -0.56 down to -0.77, before it is grown a little.
        auto crescent = [](float width, float depth) {
            return (Region::Ellipse({0, -0.5f}, {width, depth}) - Region::Ellipse({0, -0.2f}, {0.9f, 0.36f}))
                .Grown(0.015f);
        };
        switch (mouth) {
        case Mouth::Smile: return OpenMouth(crescent(0.3f, 0.27f), -0.55f, -0.8f);
        case Mouth::Grin: return Teeth(crescent(0.41f, 0.29f), -0.665f);
        case Mouth::Laugh: return OpenMouth(crescent(0.38f, 0.41f), -0.56f, -0.88f);
        case Mouth::Gritted: return Teeth(Region::Box({0, -0.67f}, {0.74f, 0.25f}, 0.11f), -0.67f);
        case Mouth::Roar: return OpenMouth(Region::Box({0, -0.72f}, {0.56f, 0.38f}, 0.16f), -0.54f, -0.89f);
        case Mouth::Round: return OpenMouth(Region::Ellipse({0, -0.7f}, {0.14f, 0.17f}), -0.49f, -0.88f);
        case Mouth::Firm:
            return Teeth(Region::Box({0.02f, -0.65f}, {0.5f, 0.14f}, 0.07f).Turned(7, {0, -0.65f}), -0.65f);
        case Mouth::Frown: return line({-0.24f, -0.74f}, {0, -0.52f}, {0.24f, -0.74f});
        case Mouth::Smirk:
            line({-0.22f, -0.64f}, {0.14f, -0.76f}, {0.35f, -0.53f});
            return line({0.3f, -0.48f}, {0.37f, -0.49f}, {0.4f, -0.56f});
        case Mouth::Wobble:
            // The tongue goes first, so that the line of the mouth runs across its root.
            Inked(Region::Line({{0.12f, -0.72f}, {0.14f, -0.82f}}, 0.15f), Rgb(0xff6b7a));
            line({-0.3f, -0.68f}, {-0.15f, -0.54f}, {0, -0.65f});
            return line({0, -0.65f}, {0.15f, -0.72f}, {0.3f, -0.6f});
        case Mouth::Lips:
            // The larger red shape stays visible as lips round the white one.
            Fill(crescent(0.23f, 0.2f).Grown(0.042f), Rgb(0xd92f55));
            return Fill(crescent(0.22f, 0.16f), White);
        }
    }

    bool lashes;
};

}  // namespace

Bitmap PaintFace(Face face, int pixels) { return FacePainter(Expressions[int(face)], pixels).painter.Finish(); }

}  // namespace People::Anatomy
