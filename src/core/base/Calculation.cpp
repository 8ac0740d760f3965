/*
 * Does arithmetic on whole numbers of any length held as decimal text, shortens numbers and
 * distances for display, and turns sprites into base64 text and back. The arithmetic works place
 * by place from the right through DigitAt, and expects digits alone, which IsBigNumber can confirm
 * beforehand. The functions keep no state between calls.
 */
#include "core/base/Calculation.h"

#include "engine/render/Texture.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace Calculation {

namespace {

struct Unit {
    int size;
    const char* suffix;
};
// Largest first, because the formatting loops stop at the first unit that fits.
constexpr Unit Units[] = {{1'000'000'000, "B"}, {1'000'000, "M"}, {1'000, "K"}};

constexpr std::string_view Base64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

/// Place 0 is the least significant; beyond the text there are zeros.
int DigitAt(std::string_view number, std::size_t place) {
    return place < number.size() ? number[number.size() - 1 - place] - '0' : 0;
}

// Text that is empty or all zeros becomes "0", so a result is not left blank.
std::string WithoutLeadingZeros(const std::string& number) {
    std::size_t first = number.find_first_not_of('0');
    return first == std::string::npos ? "0" : number.substr(first);
}

double RoundHalfToEven(double value, int decimals) {
    double scale = std::pow(10.0, decimals);
    // std::nearbyint follows the current rounding mode, by default ties to even: 1.25 to one
    // decimal gives 12.5, then 12, then 1.2.
    return std::nearbyint(value * scale) / scale;
}

/// Re-cuts a stream of `from`-bit values into `to`-bit values; bits left over are dropped.
std::string Regroup(std::string_view values, int from, int to) {
    std::string result;
    unsigned held = 0;
    int count = 0;
    for (unsigned char value : values) {
        held = held << from | value;
        // `count` is the number of bits in `held` not yet given out, and older bits are masked
        // away. Going from 8 to 6 bits, the bytes 77, 97, 110 give 19, 22, 5, 46.
        for (count += from; count >= to; count -= to) result += char(held >> (count - to) & ((1u << to) - 1));
    }
    return result;
}

}  // namespace

bool IsBigNumber(std::string_view text) { return !text.empty() && text.find_first_not_of("0123456789") == text.npos; }

std::string Addition(std::string_view numberA, std::string_view numberB) {
    // At least one place, so that two empty texts add up to "0".
    std::string sum(std::max({numberA.size(), numberB.size(), std::size_t(1)}), '0');
    int carry = 0;
    for (std::size_t place = 0; place < sum.size(); ++place) {
        // "95" + "7": place 0 gives 12, so 2 with a carry of 1. Place 1 gives 9 + 0 + 1 = 10, so 0
        // with a carry of 1. The carry left at the end is put in front: "102".
        int total = DigitAt(numberA, place) + DigitAt(numberB, place) + carry;
        sum[sum.size() - 1 - place] = char('0' + total % 10);
        carry = total / 10;
    }
    return carry > 0 ? "1" + sum : sum;
}

// numberA must not be less than numberB: the result has as many places as numberA and a borrow
// past the first digit is not reported.
std::string Subtraction(std::string_view numberA, std::string_view numberB) {
    std::string difference(numberA.size(), '0');
    int borrow = 0;
    for (std::size_t place = 0; place < difference.size(); ++place) {
        int digit = DigitAt(numberA, place) - DigitAt(numberB, place) - borrow;
        borrow = digit < 0;
        // Adding ten back pays for the borrow. In "102" - "7" the digits come out as 5, 9 and 0,
        // and the leading zero is then removed: "95".
        difference[difference.size() - 1 - place] = char('0' + digit + 10 * borrow);
    }
    return WithoutLeadingZeros(difference);
}

std::string Multiply(std::string_view num1, std::string_view num2) {
    std::string product(num1.size() + num2.size(), '0');
    for (std::size_t row = 0; row < num1.size(); ++row) {
        int carry = 0;
        // Runs one column past num2, where DigitAt gives 0, to write down the last carry of the
        // row. For "12" times "9", row 0 leaves 018 and row 1 adds 9 at place 1, which makes 108.
        for (std::size_t column = 0; column <= num2.size(); ++column) {
            int total = DigitAt(product, row + column) + DigitAt(num1, row) * DigitAt(num2, column) + carry;
            product[product.size() - 1 - row - column] = char('0' + total % 10);
            carry = total / 10;
        }
    }
    return WithoutLeadingZeros(product);
}

// Multiplies without the point and then cuts off as many digits as the fraction had, which rounds
// down. "250" by "1.5" is 250 * 15 = 3750, cut to "375", and "7" by "0.5" is 35, cut to "3".
std::string MultiplyDecimal(std::string_view num1, std::string_view decimalStr) {
    std::size_t point = decimalStr.find('.');
    if (point == decimalStr.npos) return Multiply(num1, decimalStr);
    std::string fraction = Round(decimalStr.substr(point + 1));
    std::string scaled = Multiply(num1, Round(decimalStr) + fraction);
    // Multiply drops leading zeros, so a product below 1 can be too short to cut: "1" by "0.05"
    // leaves "5" against two decimals, hence "0".
    return scaled.size() > fraction.size() ? scaled.substr(0, scaled.size() - fraction.size()) : "0";
}

std::optional<std::string> LongDivision(std::string_view number, int divisor) {
    // There is no result for a divisor below 1 or a number with fewer digits than the divisor.
    // With equally many digits a smaller number does give "0": "5" by 9 is "0", but "5" by 12 is
    // nothing.
    if (divisor <= 0 || number.size() < std::to_string(divisor).size()) return std::nullopt;
    std::string quotient;
    std::int64_t rest = 0;
    for (char digit : number) {
        rest = rest * 10 + (digit - '0');
        // The rest is below the divisor before each step, so the quotient gains a single digit
        // from 0 to 9. "100" by 8 goes through 1, 10 and 20 and gives "012", which becomes "12".
        quotient += char('0' + rest / divisor);
        rest %= divisor;
    }
    return WithoutLeadingZeros(quotient);
}

// Cuts at the point without rounding up: "12.99" becomes "12".
std::string Round(std::string_view number) { return std::string(number.substr(0, number.find('.'))); }

// Gives 1, 0 or -1 as numberA is greater, equal or less, and 2 if either text is empty, so test
// for 2 before reading the sign.
int IsCompareNumber(std::string_view numberA, std::string_view numberB) {
    if (numberA.empty() || numberB.empty()) return 2;
    if (numberA == numberB) return 0;
    bool isNegative = numberA.front() == '-';
    if (isNegative != (numberB.front() == '-')) return isNegative ? -1 : 1;
    // The longer text counts as larger, and at equal length the text order decides, so "100" beats
    // "99". This holds for whole numbers without leading zeros. Between two negatives the answer
    // is turned round.
    bool hasMoreMagnitude = std::pair(numberA.size(), numberA) > std::pair(numberB.size(), numberB);
    return hasMoreMagnitude != isNegative ? 1 : -1;
}

// Picks the unit by the number of digits and cuts instead of rounding: "1234567" has 7 digits, so
// 1 stands before the point and the result is "1.23M". From 14 digits on, the text is fixed.
std::string FormatValue(std::string_view value) {
    int length = int(value.size());
    if (length <= 3) return std::string(value);
    if (length <= 6) return TypeFormat(length, 3, value, "K");
    if (length <= 9) return TypeFormat(length, 6, value, "M");
    if (length <= 13) return TypeFormat(length, 9, value, "B");
    return "10.000B";
}

std::string TypeFormat(int countValue, int countLength, std::string_view value, std::string_view typeFormat) {
    auto whole = std::size_t(countValue - countLength);
    return fmt::format("{}.{}{}", value.substr(0, whole), value.substr(whole, 2), typeFormat);
}

// Rounds to whole units, so 1499 is "1K" and 1500 is "2K". The overload for double keeps one
// decimal: 1550 is "1.6K". Numbers below 1000, negatives included, are written as they are.
std::string FormatNumber(int num) {
    for (auto [size, suffix] : Units)
        if (num >= size) return std::to_string(std::lround(double(num) / size)) + suffix;
    return std::to_string(num);
}

std::string FormatNumber(double num) {
    for (auto [size, suffix] : Units)
        if (num >= size) return fmt::format("{}{}", std::round(num * 10 / size) / 10, suffix);
    return fmt::format("{}", num);
}

std::string FormatNumberRound(int value, int num) {
    for (auto [size, suffix] : Units)
        if (float(value) >= float(size))
            return fmt::format("{}{}", RoundHalfToEven(float(value) / float(size), num), suffix);
    return std::to_string(value);
}

std::string FormatValueDistance(int distance) {
    constexpr double Kilometre = 1000;
    constexpr double MileThreshold = 1'609'343;
    if (distance < Kilometre) return fmt::format("{}m", distance);
    if (distance < MileThreshold) return fmt::format("{}km", RoundHalfToEven(distance / Kilometre, 2));
    return fmt::format("{}mile", RoundHalfToEven(distance / MileThreshold, 2));
}

std::string DistanceText(double distance, const char* metres, const char* kilometres) {
    constexpr double Kilometre = 1000;
    constexpr std::int64_t MetresPerHundredth = 10;
    const auto whole = std::int64_t(distance);
    if (distance < Kilometre) return std::to_string(whole) + metres;
    // In whole numbers, so that 2300 m is 2.3 km and never 2.29.
    const std::int64_t hundredths = whole / MetresPerHundredth;
    std::string text = std::to_string(hundredths / 100);
    // Drops zeros at the end but keeps one after the point: 2000 gives "2", 2305 gives "2.3" and
    // 2050 gives "2.05".
    if (const std::int64_t rest = hundredths % 100; rest != 0)
        text += rest % 10 == 0 ? fmt::format(".{}", rest / 10) : fmt::format(".{:02}", rest);
    return text + kilometres;
}

std::string ConvertSpriteToString(const Engine::Sprite& sprite) {
    std::string bytes = sprite.texture->Get().EncodePng();
    // The zero bytes needed to reach a multiple of 3, and the outer remainder turns 3 into 0. Four
    // bytes need 2, which makes 8 digits, the last 2 of them then overwritten with '='.
    std::size_t padding = (3 - bytes.size() % 3) % 3;
    std::string text = Regroup(bytes + std::string(padding, '\0'), 8, 6);
    for (char& digit : text) digit = Base64Digits[std::size_t(digit)];
    return text.replace(text.size() - padding, padding, padding, '=');
}

// Gives an empty sprite if a character before the first '=' is not a base64 digit or if the bytes
// are no picture. Line breaks and prefixes count as such characters. The size of the sprite is the
// caller's, not the picture's.
Engine::Sprite ConvertStringToSprite(std::string_view base64String, int width, int height) {
    std::string digits(base64String.substr(0, base64String.find('=')));
    if (digits.find_first_not_of(Base64Digits) != digits.npos) return {};
    // From here on `digits` holds values from 0 to 63, not characters. Regroup drops the spare
    // bits that padding leaves at the end.
    for (char& digit : digits) digit = char(Base64Digits.find(digit));
    auto picture = Engine::Bitmap::Decode(Regroup(digits, 6, 8));
    if (!picture) return {};
    return {Engine::Texture::From(std::move(*picture)), {width, height}};
}

}  // namespace Calculation
