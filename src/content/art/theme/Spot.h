#pragma once

#include "engine/base/Math.h"

namespace Theme {

/// The strip at the bottom centre of the screen that a banner ad may cover.
inline const Engine::Vec2 BannerSize{760, 110};
inline constexpr float BannerMargin = 126;

/// Where a widget goes in its parent. It always scales and turns about its middle. Make one with At.
struct Spot {
    Engine::Vec2 anchor{0.5f};
    Engine::Vec2 offset{0};
    Engine::Vec2 size{0};  ///< 0 leaves that side to the widget.
    bool fills = false;
    Engine::Vec4 margins{0};

    /// With the sides that were left open filled in.
    Spot Or(Engine::Vec2 usual) const {
        Spot sized = *this;
        sized.size = {size.x > 0 ? size.x : usual.x, size.y > 0 ? size.y : usual.y};
        return sized;
    }
};

}  // namespace Theme

/// From an edge, x and y are the gap between it and the widget; along a centred axis they count right and up.
namespace At {

using Theme::Spot;

inline Spot Center(float x = 0, float y = 0, float w = 0, float h = 0) { return {{0.5f, 0.5f}, {x, y}, {w, h}}; }
inline Spot Top(float x, float y, float w = 0, float h = 0) { return {{0.5f, 1}, {x, -y}, {w, h}}; }
inline Spot Bottom(float x, float y, float w = 0, float h = 0) { return {{0.5f, 0}, {x, y}, {w, h}}; }
inline Spot Left(float x, float y, float w = 0, float h = 0) { return {{0, 0.5f}, {x, y}, {w, h}}; }
inline Spot Right(float x, float y, float w = 0, float h = 0) { return {{1, 0.5f}, {-x, y}, {w, h}}; }
inline Spot TopLeft(float x, float y, float w = 0, float h = 0) { return {{0, 1}, {x, -y}, {w, h}}; }
inline Spot TopRight(float x, float y, float w = 0, float h = 0) { return {{1, 1}, {-x, -y}, {w, h}}; }
inline Spot BottomLeft(float x, float y, float w = 0, float h = 0) { return {{0, 0}, {x, y}, {w, h}}; }
inline Spot BottomRight(float x, float y, float w = 0, float h = 0) { return {{1, 0}, {-x, y}, {w, h}}; }
/// Use it in place of Bottom on a whole screen: y counts from just above the banner strip.
inline Spot AboveBanner(float x = 0, float y = 0, float w = 0, float h = 0) {
    return Bottom(x, y + Theme::BannerMargin, w, h);
}
/// In the middle, or wherever a row, column or grid puts it.
inline Spot Size(float w, float h) { return Center(0, 0, w, h); }
inline Spot Size(float side) { return Size(side, side); }
inline Spot Fill(float left, float bottom, float right, float top) {
    return {.fills = true, .margins = {left, bottom, right, top}};
}
inline Spot Fill(float margin = 0) { return Fill(margin, margin, margin, margin); }

}  // namespace At
