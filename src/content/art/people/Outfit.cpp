/*
 * Paints a person's skin and clothes on one sheet and tells meshes where on it to look. The front
 * view fills the left half, the back view the right half, and a strip of plain colour swatches
 * runs along the top. Clothes are painted in layers for a standard body, with later layers
 * covering earlier ones. Points of a real body are mapped to that standard body first, so the same
 * painting fits different builds.
 */
#include "content/art/people/Outfit.h"

#include "content/art/paint/Painter.h"

#include <cmath>

using namespace Engine;
using Art::Region;

namespace People::Outfit {
namespace {

// The standard body is measured from its middle and from the ground, in shoulder heights.
constexpr float ShoulderX = 0.22f;
// Each view is 1 wide with the body in the middle, so a wrist at 0.46 leaves 0.04 for what lies
// beyond it before the other view or the sheet's edge begins.
constexpr float WristX = 0.46f;
constexpr float Armpit = 0.85f;
// The views end here and the swatches begin; cloth must stay below this height.
constexpr float Ceiling = 1.22f;
constexpr float SwatchSize = 0.08f;
// At a sharpness of 1 the sheet is 800 by 520 pixels, and a hem is about 4 pixels wide.
constexpr float PixelsPerUnit = 400;
constexpr float Hem = 0.011f;
const Vec2 SheetSize{2, Ceiling + SwatchSize};

Vec2 Origin(bool front) { return {front ? 0.5f : 1.5f, 0}; }
// Swatches are 0.16 wide and lie side by side in the order of the enum: number 2 has its middle at
// x 0.4. The sheet has room for 12.
Vec2 SwatchCenter(Swatch swatch) { return {(float(swatch) + 0.5f) * SwatchSize * 2, Ceiling + SwatchSize / 2}; }

/// Everything between two heights.
Region Between(float low, float high) { return Region::Box({0, (low + high) / 2}, {1, high - low}); }
/// Both arms, between two shares of the way from the shoulder to the wrist.
Region Arms(float from, float to) {
    // The arms are painted stretched out sideways at shoulder height. Arms(0.2f, 0.26f) has its
    // middle at 0.22 + 0.24 * 0.23, about 0.275, and is about 0.014 wide, on both sides.
    float length = WristX - ShoulderX;
    return Region::Box({ShoulderX + length * (from + to) / 2, 1}, {length * (to - from), 0.4f}).Mirrored(0);
}

/// Dresses one view of the standard body.
class Tailor {
public:
    // The painter and the look are kept by reference and have to outlive the tailor.
    Tailor(Art::Painter& painter, const Look& look, bool front) : painter(painter), look(look), front(front) {}

    // The order decides what hides what: a shirt covers chest hair, legs that reach the ground
    // cover socks, boots and knee pads, the shirt's hem falls over the waistband, and the belt
    // lies on top of both.
    void Dress() {
        if (front && Has(Look::ChestHair)) ChestHair();
        Accessories();
        Legwear();
        if (look.top == Top::Bare) {
            Tattoo();
        } else {
            Shirt();
        }
        if (Has(Look::Belt)) Belt();
    }

private:
    bool Has(Look::Extra extra) const { return look.extras & extra; }
    void Fill(const Region& region, Color color) { painter.Fill(region.Moved(Origin(front)), color); }
    /// With a darker seam, which stands in for the thickness of the cloth.
    void Sew(const Region& region, Color color) {
        // Growing a region could push the seam into the swatches or across into the other view.
        // Between is exactly one view wide, so the cut stops it on all sides.
        Fill(region.Grown(0.003f) & Between(0, Ceiling), color.Shaded(0.55f));
        Fill(region, color);
    }

    void Accessories() {
        Color trim = Rgb(look.trim), main = Rgb(look.bottomColor);
        if (Has(Look::Socks)) {
            Sew(Between(0, 0.19f), White);
            Fill(Between(0.15f, 0.17f), main);
        }
        if (Has(Look::Boots)) {
            Sew(Between(0, 0.245f), main);
            Fill(Between(0.22f, 0.245f), trim);
        }
        if (Has(Look::KneePads)) Sew(Between(Level::Knee - 0.032f, Level::Knee + 0.032f), Rgb(0x34305c));
        if (Has(Look::ArmBands)) Sew(Arms(0.2f, 0.26f), trim);
        if (Has(Look::Wristbands)) {
            // The band runs past the wrist to 1.13, which is x 0.491 and still inside the view's
            // half width of 0.5.
            Sew(Arms(0.85f, 1.13f), trim);
            Fill(Arms(0.9f, 0.95f), main);
        }
    }

    void Legwear() {
        // Mawashi has to leave before the table below, which holds no length for it.
        if (look.bottom == Bottom::Mawashi) return Mawashi();
        // The height at which each kind of legwear ends, indexed by Bottom; 0 reaches the ground.
        constexpr std::array Lengths{0.5f, 0.44f, 0.355f, 0.0f};
        float low = Lengths[int(look.bottom)];
        Region cloth = Between(low, Level::Waist);
        if (look.bottom == Bottom::Briefs) cloth = cloth - Region::Ellipse({0.2f, 0.47f}, {0.185f, 0.115f}).Mirrored(0);
        Sew(cloth, Rgb(look.bottomColor));
        // Taking the shrunken cloth from the whole leaves a rim about 0.014 wide, and the strip at
        // the waist is added to it as a wider waistband.
        Fill((cloth - cloth.Grown(-Hem * 1.3f)) | Between(Level::Waist - 0.022f, Level::Waist), Rgb(look.trim));
        if (front && look.bottom != Bottom::Briefs) {
            Region string = Region::Bend({0, 0.65f}, {0.018f, 0.64f}, {0.016f, 0.612f}, 0.006f);
            Fill(string.Mirrored(0), Rgb(look.trim));
        }
    }

    /// Wound thick round the waist and up between the legs, with a fringe of stiff cords hanging in front.
    void Mawashi() {
        constexpr float Low = 0.44f, Band = 0.085f;
        const Color cloth = Rgb(look.bottomColor);
        const float top = Level::Waist + 0.012f, bottom = top - Band;
        const float strip = front ? 0.05f : 0.03f;
        // The upright strip is 0.01 longer than the gap it spans, so it overlaps the belt by 0.005
        // and no seam can open between them.
        Sew(Between(bottom, top) | Region::Box({0, (Low + bottom) / 2}, {strip * 2, bottom - Low + 0.01f}), cloth);
        for (float fold : {0.35f, 0.7f})
            Fill(Between(bottom + Band * fold, bottom + Band * fold + 0.005f), cloth.Shaded(0.8f));
        if (!front) return;
        for (float x : {-0.09f, -0.06f, 0.06f, 0.09f, -0.12f, 0.12f})
            Sew(Region::Line({{x, bottom}, {x * 1.1f, bottom - 0.11f}}, 0.012f), cloth.Shaded(0.85f));
    }

    Region ShirtShape() const {
        bool sleeved = look.top == Top::Tee || look.top == Top::LongSleeves;
        float low = look.top == Top::Crop ? 0.815f : Level::Waist - (look.top == Top::Singlet ? 0.03f : 0.012f);
        float scoop = sleeved ? 1.015f : look.top == Top::Singlet ? 0.84f : 0.955f;
        float neckline = front ? scoop : scoop + 0.03f;
        // The ellipse is centred at 1.15 and its half height is chosen so that its lowest point is
        // the neckline: 0.135 for the front of a tee, whose neckline is 1.015. The back is cut
        // 0.03 higher.
        Region shape = Between(low, Ceiling - 0.01f) - Region::Ellipse({0, 1.15f}, {0.082f, 1.15f - neckline});
        // What is removed from the arms sets the sleeve's end: a tee stops at x 0.285, long
        // sleeves at about 0.446, just short of the wrist.
        if (sleeved) return shape - Arms(look.top == Top::Tee ? 0.27f : 0.94f, 1.5f);
        float strap = look.top == Top::Singlet ? 0.125f : 0.15f;
        float armhole = look.top == Top::Singlet ? Armpit : Armpit + 0.055f;
        // The box has its lower inner corner at the strap's edge and the armhole's height, so it
        // clears all that lies outside and above. Taking away the arms as well removes the cloth
        // left on them below the armhole.
        return shape - Region::Box({strap + 0.25f, armhole + 0.25f}, {0.5f, 0.5f}, 0.06f).Mirrored(0) -
               Arms(0.04f, 1.5f);
    }

    void Shirt() {
        Region shape = ShirtShape();
        Color cloth = Rgb(look.topColor);
        Sew(shape, cloth);
        // The print is cut to the shirt and painted before the edging, so the trim stays unbroken.
        if (look.print != Print::Plain) Fill(PrintShape() & shape, Rgb(look.trim));
        Region edging = shape - shape.Grown(-Hem);
        // A singlet has trim round the neck and armholes alone, as the cut at 0.8 leaves out its
        // lower hem.
        Fill(look.top == Top::Singlet ? edging & Between(Armpit - 0.05f, Ceiling) : edging, Rgb(look.trim));
    }

    void ChestHair() {
        for (Vec2 root :
             {Vec2(-0.03f, 0.935f), Vec2(0.022f, 0.95f), Vec2(0, 0.9f), Vec2(0.04f, 0.915f), Vec2(-0.018f, 0.965f)})
            Fill(Region::Arc(root, 0.011f, root.x * 2000, root.x * 2000 + 210, 0.004f), Rgb(look.hair));
    }

    // With no shirt to carry it, the print is worn as a tattoo, and Plain means none.
    void Tattoo() {
        if (look.print == Print::Plain) return;
        Color ink = Rgb(0x27306b, 0.8f);
        Fill(Arms(0.62f, 0.66f) | Arms(0.69f, 0.71f), ink);
        if (front) Fill(Emblem({0.1f, 0.94f}, 0.038f), ink);
    }

    // Prints other than Bolt fall back to a star.
    Region Emblem(Vec2 center, float size) const {
        if (look.print != Print::Bolt) return Region::Star(center, size, size * 0.46f);
        std::vector<Vec2> bolt{{0.35f, 1},   {-0.65f, -0.15f}, {-0.08f, -0.15f},
                               {-0.35f, -1}, {0.65f, 0.22f},   {0.08f, 0.22f}};
        for (Vec2& corner : bolt) corner = center + corner * size;
        return Region::Polygon(bolt);
    }

    Region PrintShape() const {
        constexpr float Pitch = 0.07f;
        // The distance to the nearest multiple of 0.07, from 0 to 0.035. Hoops take a quarter
        // pitch off it, and values below zero are inside, so stripes and gaps are both 0.035 high.
        auto offGrid = [](float value) { return std::abs(std::remainder(value, Pitch)); };
        Rect trunk = Between(0.6f, Ceiling).bounds;
        switch (look.print) {
        case Print::Hoops: return {[=](Vec2 at) { return offGrid(at.y) - Pitch / 4; }, trunk};
        case Print::Spots:
            // Sum and difference of the coordinates turn the grid by 45 degrees, which staggers
            // the spots.
            return {[=](Vec2 at) { return std::hypot(offGrid(at.x + at.y), offGrid(at.x - at.y)) - Pitch / 4; }, trunk};
        case Print::Band: return Between(0.87f, 0.91f) | Between(0.845f, 0.856f);
        case Print::Jacket: return front ? Region::Box({0, 0.9f}, {0.014f, 0.6f}) | Arms(0.2f, 0.3f) : Arms(0.2f, 0.3f);
        // The emblem appears on front and back. It sits lower on a singlet, where its top at 0.815
        // clears the deep neckline at 0.84.
        default: return Emblem({0, look.top == Top::Singlet ? 0.75f : 0.865f}, 0.065f);
        }
    }

    void Belt() {
        Sew(Between(Level::Waist - 0.025f, Level::Waist + 0.03f), Rgb(0x4a2c22));
        if (!front) return;
        Vec2 buckle{0, Level::Waist + 0.002f};
        Sew(Region::Ellipse(buckle, {0.05f, 0.04f}), Rgb(0xffcf33));
        Fill(Region::Star(buckle, 0.028f, 0.013f), Rgb(0xe07d12));
    }

    Art::Painter& painter;
    const Look& look;
    bool front;
};

}  // namespace

// Gives the middle of the swatch, as far as possible from the neighbouring colours.
Vec2 Uv(Swatch swatch) { return SwatchCenter(swatch) / SheetSize; }

// Trunk and arm are stretched separately: half way to the shoulder becomes 0.11 and the wrist
// 0.46, whatever the body's measures. The shoulder width and the arm's length must not be zero.
// Both views use the same sign for x, so one side of the body lies on the same side of either
// half.
Vec2 Uv(const Body& body, Vec3 point, bool front) {
    float out = std::abs(point.x);
    float alongArm = (out - body.shoulderX) / (body.upperArm + body.forearm);
    float x = alongArm < 0 ? out / body.shoulderX * ShoulderX : ShoulderX + alongArm * (WristX - ShoulderX);
    // Seen from the front the model's +x is on the left.
    return (Origin(front) + Vec2(std::copysign(x, -point.x), point.y / body.shoulderHeight)) / SheetSize;
}

Bitmap Paint(const Look& look, float sharpness) {
    // The sheet starts out as bare skin, so whatever no garment covers needs no painting.
    // Sharpness changes the number of pixels alone; texture coordinates stay valid.
    Art::Painter painter(SheetSize, PixelsPerUnit * sharpness, Rgb(look.skin));
    for (bool front : {true, false}) Tailor(painter, look, front).Dress();
    // Shoes have no colour of their own and take that of the legwear.
    for (auto [swatch, color] : {std::pair{Swatch::Skin, look.skin},
                                 {Swatch::Hair, look.hair},
                                 {Swatch::Shoe, look.bottomColor},
                                 {Swatch::Plain, 0xffffff}})
        painter.Fill(Region::Box(SwatchCenter(swatch), {SwatchSize * 2, SwatchSize}), Rgb(color));
    return painter.Finish();
}

}  // namespace People::Outfit
