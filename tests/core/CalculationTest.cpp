/*
 * Checks arithmetic on numbers held as decimal text, first against 64-bit integers and then on
 * cases that machine integers cannot express. The remaining tests pin the short display formats
 * and the round trip of a picture through text.
 */
#include "core/base/Calculation.h"

#include "engine/base/Random.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

using namespace Calculation;

TEST(Calculation, AgreesWithMachineArithmetic) {
    Engine::Rng rng;
    for (int round = 0; round < 2000; ++round) {
        // Drawing the exponent first mixes small and large operands. The products still fit 64
        // bits, and b starts at 1 so that it can divide.
        std::int64_t a = rng.Range(0, 1 << rng.Range(1, 31)), b = rng.Range(1, 1 << rng.Range(1, 31));
        auto text = [](std::int64_t number) { return std::to_string(number); };
        ASSERT_EQ(Addition(text(a), text(b)), text(a + b));
        // Subtracting from the sum keeps the result from going below zero.
        ASSERT_EQ(Subtraction(text(a + b), text(b)), text(a));
        ASSERT_EQ(Multiply(text(a), text(b)), text(a * b));
        // The fraction is cut off, not rounded: 19 times 1.05 is 19.95 and gives 19.
        ASSERT_EQ(MultiplyDecimal(text(a), "1.05"), text(a * 105 / 100));
        // Dividing a + b keeps the quotient at 1 or more; a quotient of 0 gives no value, as the
        // next test shows for 9 / 10.
        ASSERT_EQ(LongDivision(text(a + b), int(b)), text((a + b) / b));
        ASSERT_EQ(IsCompareNumber(text(a), text(b)), (a > b) - (a < b));
        ASSERT_EQ(IsCompareNumber(text(-a), text(-b)), (a < b) - (a > b));
    }
}

TEST(Calculation, HandlesHugeEmptyAndOddOperands) {
    EXPECT_EQ(Addition(std::string(30, '9'), "1"), "1" + std::string(30, '0'));
    EXPECT_EQ(Addition("", ""), "0");
    EXPECT_EQ(Addition("007", ""), "007");
    EXPECT_EQ(Multiply("", "5"), "0");
    EXPECT_EQ(MultiplyDecimal("3", "0.05"), "0");
    EXPECT_EQ(MultiplyDecimal("100", "2"), "200");
    // The answer 2 lies outside -1, 0 and 1 and marks operands that cannot be compared.
    EXPECT_EQ(IsCompareNumber("", "5"), 2);
    EXPECT_EQ(LongDivision("9", 10), std::nullopt);
}

TEST(Calculation, WritesCompactTexts) {
    // FormatValue cuts digits, so 999.999 million reads 999.99M. FormatNumber rounds and keeps its
    // unit, which turns 999'999 into 1000K.
    const std::pair<std::string, const char*> cases[] = {
        {FormatValue("999"), "999"},
        {FormatValue("1000"), "1.00K"},
        {FormatValue("999999999"), "999.99M"},
        {FormatValue("1234567890123"), "1234.56B"},
        {FormatValue("12345678901234"), "10.000B"},
        {FormatNumber(-5000), "-5000"},
        {FormatNumber(1499), "1K"},
        {FormatNumber(2500), "3K"},
        {FormatNumber(999'999), "1000K"},
        {FormatNumber(2'000'000'000), "2B"},
        {FormatNumber(1250.0), "1.3K"},
        {FormatNumber(3e6), "3M"},
        {FormatNumber(12.5), "12.5"},
        {FormatNumberRound(1'250'000, 1), "1.2M"},
        {FormatNumberRound(5000, 2), "5K"},
        {FormatNumberRound(999, 1), "999"},
        {FormatValueDistance(999), "999m"},
        {FormatValueDistance(2300), "2.3km"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Calculation, CarriesAPictureThroughText) {
    for (int width : {1, 2, 3, 4}) {
        Engine::Bitmap picture(width, 2, Engine::Rgb(0x3fc42a));
        std::string text = ConvertSpriteToString({Engine::Texture::From(picture)});
        EXPECT_TRUE(text.starts_with("iVBORw0KGg") && text.size() % 4 == 0) << text;
        EXPECT_EQ(ConvertStringToSprite(text, width, 2).texture->Get().pixels, picture.pixels);
    }
    EXPECT_FALSE(ConvertStringToSprite("no picture", 1, 1));
}
