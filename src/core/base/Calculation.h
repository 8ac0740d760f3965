#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {
struct Sprite;
}

/// Arithmetic on big numbers, which are texts of decimal digits with no sign, and the compact texts of the
/// counters on screen. The empty text counts as zero.
namespace Calculation {

/// One digit or more, and nothing else.
bool IsBigNumber(std::string_view text);

std::string Addition(std::string_view numberA, std::string_view numberB);
/// `numberA` must not be the smaller.
std::string Subtraction(std::string_view numberA, std::string_view numberB);
std::string Multiply(std::string_view num1, std::string_view num2);
/// By a text such as "1.15"; the product's fraction is cut off.
std::string MultiplyDecimal(std::string_view num1, std::string_view decimalStr);
/// Nothing when the number is shorter than the divisor.
std::optional<std::string> LongDivision(std::string_view number, int divisor);
/// What stands before the point.
std::string Round(std::string_view number);
/// 1 when `numberA` is greater, 0 when they are equal, -1 when it is less, and 2 when either is empty.
int IsCompareNumber(std::string_view numberA, std::string_view numberB);

/// "999", "12.34K", "1.00M": cut, never rounded.
std::string FormatValue(std::string_view value);
inline std::string FormatValue(std::int64_t value) { return FormatValue(std::to_string(value)); }
std::string TypeFormat(int countValue, int countLength, std::string_view value, std::string_view typeFormat);
/// In whole units: 1500 is "2K".
std::string FormatNumber(int num);
/// With one decimal at most.
std::string FormatNumber(double num);
/// With `num` decimals at most; halves go to the even neighbour.
std::string FormatNumberRound(int value, int num);
/// "999m", "2.3km", "1.24mile": to hundredths, halves going to the even neighbour.
std::string FormatValueDistance(int distance);
/// A distance in whole metres below a kilometre, else in kilometres cut to hundredths: 523m, 1.23km, 2.3km.
std::string DistanceText(double distance, const char* metres, const char* kilometres);

// A picture as the base64 text of a PNG, and back; a text that is no picture gives an empty sprite.
std::string ConvertSpriteToString(const Engine::Sprite& sprite);
Engine::Sprite ConvertStringToSprite(std::string_view base64String, int width, int height);

}  // namespace Calculation
