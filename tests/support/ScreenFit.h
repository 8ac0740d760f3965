#pragma once

#include "content/art/theme/Spot.h"
#include "drive/Driver.h"
#include "engine/render/Screen.h"

#include <string>
#include <vector>

/// Whether the two have any pixel in common.
inline bool Overlap(Drive::PixelRect a, Drive::PixelRect b) {
    return a.x < b.x + b.z && b.x < a.x + a.z && a.y < b.y + b.w && b.y < a.y + a.w;
}

/// What a player would take for a fault of layout in what is on screen: text too long for its box, and controls that
/// a finger can reach but that lie partly off the window, under the banner strip or on one another. Lists, pagers and
/// whatever covers most of the window are left out, as they are meant to lie partly out of view or under the rest.
inline std::vector<std::string> LayoutFaults(const Drive::UiListing& ui) {
    using Rect = Drive::PixelRect;
    const glm::ivec2 window = Engine::Screen::PixelSize();
    const auto isOutside = [&](Rect r) { return r.x < 0 || r.y < 0 || r.x + r.z > window.x || r.y + r.w > window.y; };
    const auto isLarge = [&](Rect r) { return r.z * r.w > window.x * window.y / 2; };
    // The share of the smaller one that the two have in common.
    const auto overlap = [](Rect a, Rect b) {
        const int w = std::min(a.x + a.z, b.x + b.z) - std::max(a.x, b.x);
        const int h = std::min(a.y + a.w, b.y + b.w) - std::max(a.y, b.y);
        return w > 0 && h > 0 ? float(w * h) / float(std::max(1, std::min(a.z * a.w, b.z * b.w))) : 0.0f;
    };
    const float unit = Engine::Screen::PixelsPerUnit();
    const glm::ivec2 banner = glm::ivec2(Theme::BannerSize * unit);
    const Rect strip(window.x / 2 - banner.x / 2, window.y - banner.y, banner.x, banner.y);
    const auto isNested = [](const std::string& a, const std::string& b) {
        return a.starts_with(b) || b.starts_with(a);
    };

    std::vector<std::string> faults;
    for (const auto& label : ui.labels)
        if (label.overflows) faults.push_back(label.path + " overflows with '" + label.text + "'");
    for (const auto& control : ui.controls) {
        if (!control.reachable || isLarge(control.rect)) continue;
        if (isOutside(control.rect)) faults.push_back(control.path + " lies partly off the window");
        if (overlap(control.rect, strip) > 0.05f) faults.push_back(control.path + " lies under the banner strip");
        for (const auto& other : ui.controls)
            if (&other < &control && other.reachable && !isLarge(other.rect) && !isNested(control.path, other.path) &&
                overlap(control.rect, other.rect) > 0.1f)
                faults.push_back(control.path + " lies on " + other.path);
    }
    return faults;
}
