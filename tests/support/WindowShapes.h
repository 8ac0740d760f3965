#pragma once

#include <cstdlib>
#include <vector>

#include "platform/Window.h"

/// The shapes of window that the looks are judged at: 4:3, 16:9 and 21:9, the tallest first. A shape asked for from
/// outside with BRAWNEX_SIZE holds for every round of a test, so then there is just that one.
inline std::vector<glm::ivec2> WindowShapes() {
    if (const char* size = std::getenv("BRAWNEX_SIZE")) return {Platform::ParseWindowSize(size)};
    return {{1024, 768}, {1280, 720}, {1680, 720}};
}
