/*
 * Converts between the display's pixels and the units of screen space, from one pixel size kept
 * per run.
 */
#include "engine/render/Screen.h"

#include "engine/base/Run.h"

#include <algorithm>

namespace Engine::Screen {

namespace {

struct Display {
    glm::ivec2 pixels{1280, 720};
};

}  // namespace

Vec2 Size() { return Vec2(PixelSize()) / PixelsPerUnit(); }

glm::ivec2 PixelSize() { return PerRun<Display>().pixels; }

float PixelsPerUnit() {
    const Vec2 ratio = Vec2(PixelSize()) / ReferenceSize;
    // The tighter side decides: 2400 by 1080 pixels gives ratios of 1.25 and 1, so one pixel a
    // unit and a screen 2400 units wide.
    return std::min(ratio.x, ratio.y);
}

void SetPixelSize(glm::ivec2 pixels) { PerRun<Display>().pixels = glm::max(pixels, 1); }

Bitmap Capture(Rect area) {
    auto* source = FindService<IFrameSource>();
    const Bitmap frame = source ? source->CaptureFrame() : Bitmap(PixelSize().x, PixelSize().y, Black);
    return frame.Cropped({area.min * PixelsPerUnit(), area.max * PixelsPerUnit()});
}

}  // namespace Engine::Screen
