#pragma once

#include "engine/render/Bitmap.h"

/// The display. Screen space is measured in units, with its origin at the bottom left: 1920 by 1080 at 16:9,
/// and wider or taller than that, never smaller, at other shapes. Touches and canvases use the same units.
namespace Engine::Screen {

inline const Vec2 ReferenceSize{1920, 1080};

Vec2 Size();
glm::ivec2 PixelSize();
float PixelsPerUnit();
void SetPixelSize(glm::ivec2 pixels);

/// Draws the frame as it now stands and reads back this area of it, in units. Where nothing can be drawn
/// the picture is blank, but of the right size.
Bitmap Capture(Rect area);

/// Provided by whoever can draw.
class IFrameSource {
public:
    virtual ~IFrameSource() = default;
    virtual Bitmap CaptureFrame() = 0;
};

}  // namespace Engine::Screen
