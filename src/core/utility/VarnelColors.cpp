/*
 * Looks up colours by index or name in a fixed table, draws random ones, and recolours a source
 * with a target. The lookups meet in GetColorAt, which turns an index outside the table into
 * white; Named and the plain RandomColor depend on that or on the table's order. Colorize first
 * lets Combine work out the full effect of a mode and then blends toward it.
 */
#include "core/utility/VarnelColors.h"

#include "engine/base/Random.h"

#include <algorithm>

using namespace Engine;

namespace VarnelColors {

namespace {

struct NamedColor {
    std::string_view name;
    // Red, green and blue from the high byte down, without alpha: 0xff6347 for "Tomato" is 255, 99
    // and 71.
    std::uint32_t hex;
};

// Counts the entries ahead of the two extras, which sit at 140 and 141. A new web colour means
// raising this number and keeping the extras last.
constexpr int WebColorCount = 140;

// clang-format off
constexpr NamedColor Colors[] = {
    {"AliceBlue", 0xf0f8ff}, {"AntiqueWhite", 0xfaebd7}, {"Aqua", 0x00ffff},
    {"Aquamarine", 0x7fffd4}, {"Azure", 0xf0ffff}, {"Beige", 0xf5f5dc},
    {"Bisque", 0xffe4c4}, {"Black", 0x000000}, {"BlanchedAlmond", 0xffebcd},
    {"Blue", 0x0000ff}, {"BlueViolet", 0x8a2be2}, {"Brown", 0xa52a2a},
    {"Burlywood", 0xdeb887}, {"CadetBlue", 0x5f9ea0}, {"Chartreuse", 0x7fff00},
    {"Chocolate", 0xd2691e}, {"Coral", 0xff7f50}, {"CornflowerBlue", 0x6495ed},
    {"Cornsilk", 0xfff8dc}, {"Crimson", 0xdc143c}, {"Cyan", 0x00ffff},
    {"DarkBlue", 0x00008b}, {"DarkCyan", 0x008b8b}, {"DarkGoldenrod", 0xb8860b},
    {"DarkGray", 0xa9a9a9}, {"DarkGreen", 0x006400}, {"DarkKhaki", 0xbdb76b},
    {"DarkMagenta", 0x8b008b}, {"DarkOliveGreen", 0x556b2f}, {"DarkOrange", 0xff8c00},
    {"DarkOrchid", 0x9932cc}, {"DarkRed", 0x8b0000}, {"DarkSalmon", 0xe9967a},
    {"DarkSeaGreen", 0x8fbc8f}, {"DarkSlateBlue", 0x483d8b}, {"DarkSlateGray", 0x2f4f4f},
    {"DarkTurquoise", 0x00ced1}, {"DarkViolet", 0x9400d3}, {"DeepPink", 0xff1493},
    {"DeepSkyBlue", 0x00bfff}, {"DimGray", 0x696969}, {"DodgerBlue", 0x1e90ff},
    {"FireBrick", 0xb22222}, {"FloralWhite", 0xfffaf0}, {"ForestGreen", 0x228b22},
    {"Fuchsia", 0xff00ff}, {"Gainsboro", 0xdcdcdc}, {"GhostWhite", 0xf8f8ff},
    {"Gold", 0xffd700}, {"Goldenrod", 0xdaa520}, {"Gray", 0x808080},
    {"Green", 0x008000}, {"GreenYellow", 0xadff2f}, {"Honeydew", 0xf0fff0},
    {"HotPink", 0xff69b4}, {"IndianRed", 0xcd5c5c}, {"Indigo", 0x4b0082},
    {"Ivory", 0xfffff0}, {"Khaki", 0xf0e68c}, {"Lavender", 0xe6e6fa},
    {"Lavenderblush", 0xfff0f5}, {"LawnGreen", 0x7cfc00}, {"LemonChiffon", 0xfffacd},
    {"LightBlue", 0xadd8e6}, {"LightCoral", 0xf08080}, {"LightCyan", 0xe0ffff},
    {"LightGoldenodYellow", 0xfafad2}, {"LightGray", 0xd3d3d3}, {"LightGreen", 0x90ee90},
    {"LightPink", 0xffb6c1}, {"LightSalmon", 0xffa07a}, {"LightSeaGreen", 0x20b2aa},
    {"LightSkyBlue", 0x87cefa}, {"LightSlateGray", 0x778899}, {"LightSteelBlue", 0xb0c4de},
    {"LightYellow", 0xffffe0}, {"Lime", 0x00ff00}, {"LimeGreen", 0x32cd32},
    {"Linen", 0xfaf0e6}, {"Magenta", 0xff00ff}, {"Maroon", 0x800000},
    {"MediumAquamarine", 0x66cdaa}, {"MediumBlue", 0x0000cd}, {"MediumOrchid", 0xba55d3},
    {"MediumPurple", 0x9370db}, {"MediumSeaGreen", 0x3cb371}, {"MediumSlateBlue", 0x7b68ee},
    {"MediumSpringGreen", 0x00fa9a}, {"MediumTurquoise", 0x48d1cc}, {"MediumVioletRed", 0xc71585},
    {"MidnightBlue", 0x191970}, {"Mintcream", 0xf5fffa}, {"MistyRose", 0xffe4e1},
    {"Moccasin", 0xffe4b5}, {"NavajoWhite", 0xffdead}, {"Navy", 0x000080},
    {"OldLace", 0xfdf5e6}, {"Olive", 0x808000}, {"Olivedrab", 0x6b8e23},
    {"Orange", 0xffa500}, {"Orangered", 0xff4500}, {"Orchid", 0xda70d6},
    {"PaleGoldenrod", 0xeee8aa}, {"PaleGreen", 0x98fb98}, {"PaleTurquoise", 0xafeeee},
    {"PaleVioletred", 0xdb7093}, {"PapayaWhip", 0xffefd5}, {"PeachPuff", 0xffdab9},
    {"Peru", 0xcd853f}, {"Pink", 0xffc0cb}, {"Plum", 0xdda0dd},
    {"PowderBlue", 0xb0e0e6}, {"Purple", 0x800080}, {"Red", 0xff0000},
    {"RosyBrown", 0xbc8f8f}, {"RoyalBlue", 0x4169e1}, {"SaddleBrown", 0x8b4513},
    {"Salmon", 0xfa8072}, {"SandyBrown", 0xf4a460}, {"SeaGreen", 0x2e8b57},
    {"Seashell", 0xfff5ee}, {"Sienna", 0xa0522d}, {"Silver", 0xc0c0c0},
    {"SkyBlue", 0x87ceeb}, {"SlateBlue", 0x6a5acd}, {"SlateGray", 0x708090},
    {"Snow", 0xfffafa}, {"SpringGreen", 0x00ff7f}, {"SteelBlue", 0x4682b4},
    {"Tan", 0xd2b48c}, {"Teal", 0x008080}, {"Thistle", 0xd8bfd8},
    {"Tomato", 0xff6347}, {"Turquoise", 0x40e0d0}, {"Violet", 0xee82ee},
    {"Wheat", 0xf5deb3}, {"White", 0xffffff}, {"WhiteSmoke", 0xf5f5f5},
    {"Yellow", 0xffff00}, {"YellowGreen", 0x9acd32}, {"BestYellow", 0xffc400},
    {"BestRed", 0xff1800},
};
// clang-format on

float Brightness(Color color) { return std::max({color.r, color.g, color.b}); }

// Tint uses only the source's brightest channel, while Multiply works channel by channel. A pure
// red source and a pure blue target give full blue with Tint but black with Multiply.
Color Combine(ColoringMode mode, Color source, Color target) {
    switch (mode) {
    // Scaling the channels together keeps hue and saturation.
    case ColoringMode::Tint: return target.Shaded(Brightness(source)).WithAlpha(source.a * target.a);
    case ColoringMode::Multiply: return source * target;
    // The target's alpha comes along, so a half-transparent source turns opaque under an opaque
    // target.
    case ColoringMode::Replace: return target;
    // Takes the target's colour but leaves the source as transparent as it was, which suits
    // something that is being faded.
    case ColoringMode::ReplaceKeepAlpha: return target.WithAlpha(source.a);
    case ColoringMode::Add: return source + target;
    }
    // Reached only by a value outside the enumeration, as each case above returns.
    return White;
}

}  // namespace

// With 142 entries, both -1 and 142 give white. The signed size keeps the comparison with an int
// free of conversions.
Color GetColorAt(int index) { return index >= 0 && index < std::ssize(Colors) ? Rgb(Colors[index].hex) : White; }

Color Named(std::string_view name) {
    // A failed search ends one past the last entry, at 142, which GetColorAt answers with white.
    // Names must match the table's spelling exactly, capitals included: "Orangered" is found,
    // "OrangeRed" is not. A white result therefore does not prove that the name exists.
    return GetColorAt(int(std::ranges::find(Colors, name, &NamedColor::name) - Colors));
}

// Bounded by the web colours and not by the table's size, to leave out the extras at the end.
Color RandomColor() { return GetColorAt(Random::Range(0, WebColorCount)); }

Color RandomColor(Color min, Color max) {
    // Each channel is drawn by itself, so the result can be a mix that lies off the line between
    // the two colours. Equal alphas in both limits keep the alpha fixed. The braces fix the order
    // of the draws as red, green, blue, alpha, which a seeded run needs to repeat itself.
    return {Random::Range(min.r, max.r), Random::Range(min.g, max.g), Random::Range(min.b, max.b),
            Random::Range(min.a, max.a)};
}

Color Colorize(ColoringMode mode, Color source, Color target, float lerpAmount) {
    // An amount of 0 leaves the source and 1 gives the mode's full result. Replacing black with
    // white at 0.5 gives middle grey.
    return Lerp(source, Combine(mode, source, target), lerpAmount);
}

}  // namespace VarnelColors
