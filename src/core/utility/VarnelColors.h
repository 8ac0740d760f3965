#pragma once

#include "engine/base/Color.h"

#include <string_view>

enum class ColoringMode { Tint, Multiply, Replace, ReplaceKeepAlpha, Add };

/// The web's named colours in alphabetical order, then "BestYellow" and "BestRed".
namespace VarnelColors {

// White when there is no such colour.
Engine::Color GetColorAt(int index);
Engine::Color Named(std::string_view name);

/// One of the web's.
Engine::Color RandomColor();
Engine::Color RandomColor(Engine::Color min, Engine::Color max);
/// Blends `source` toward what `mode` makes of it and `target`.
Engine::Color Colorize(ColoringMode mode, Engine::Color source, Engine::Color target, float lerpAmount = 1);

}  // namespace VarnelColors
