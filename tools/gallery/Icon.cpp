/*
 * Draws the icon by staging a portrait on a blue backdrop, cutting a square from the middle of the
 * frame, shrinking it and rounding its corners through the alpha channel.
 */
#include "Gallery.h"
#include "content/art/people/Person.h"
#include "content/art/theme/Theme.h"
#include "engine/render/Screen.h"

using namespace Engine;

namespace {

/// The source of assets/brawnex.png, the icon of the window and of the desktop entry.
const Gallery::Sheet icon("icon", [](Gallery::Studio& studio) {
    constexpr int Side = 256;
    constexpr float CornerRadius = 48;
    studio.StageScreen([](ObjectRef canvas) {
        Theme::Backdrop(canvas, Theme::Blue);
        Theme::Icon(canvas, "Hero", People::Portrait(People::Stage(10)), At::Size(480));
    });
    const Vec2 middle = Screen::ReferenceSize / 2.0f;
    // The cut is 480 wide, the size given to the portrait.
    Bitmap picture = studio.Capture().Cropped({middle - 240.0f, middle + 240.0f}).Resized(Side, Side);
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x) {
            // Measures how far a pixel lies beyond the inner square, 80 either side of the centre.
            // The middle of an edge gives 47.5, so alpha gets 1; the outermost corner pixel gives
            // about 67.2, so alpha gets -18.7. The added half makes the rim fade over about one
            // pixel.
            const Vec2 intoCorner =
                glm::max(glm::abs(Vec2(x, y) + 0.5f - Side / 2.0f) - (Side / 2.0f - CornerRadius), 0.0f);
            picture.At(x, y).a = Color32::ToByte(CornerRadius + 0.5f - glm::length(intoCorner));
        }
    return picture;
});

}  // namespace
