/*
 * Pins down the conventions of the base helpers: axis directions and rounding, random ranges, date
 * parsing, curves measured by length and the decoding of malformed text. The tests need no world
 * and share nothing.
 */
#include "engine/base/Clock.h"
#include "engine/base/Curve.h"
#include "engine/base/Random.h"
#include "engine/base/Utf8.h"
#include "support/Near.h"

#include <set>

using namespace Engine;

TEST(Math, SpaceIsLeftHandedAndEulerAnglesRoundTrip) {
    EXPECT_THAT(Euler(0, 90, 0) * AxisZ, IsNear(AxisX));
    EXPECT_THAT(Euler(90, 0, 0) * AxisZ, IsNear(-AxisY));
    // At pitches of 90 and 270 yaw and roll turn about the same axis, so the split between them is
    // arbitrary; these cases expect it all in yaw.
    for (Vec3 angles : {Vec3(0), Vec3(10, 200, 30), Vec3(350, 5, 181), Vec3(90, 40, 0), Vec3(270, 40, 0)})
        EXPECT_THAT(EulerAngles(Euler(angles)), IsNear(angles, 0.05f));
    for (Vec3 way : {AxisY, -AxisY, -AxisZ, Normalized({1, 2, 3})}) {
        EXPECT_THAT(LookRotation(way) * AxisZ, IsNear(way));
        EXPECT_THAT(FromToRotation(AxisZ, way) * AxisZ, IsNear(way));
    }
}

TEST(Math, HalvesRoundToEven) {
    EXPECT_EQ(RoundToInt(0.5f), 0);
    EXPECT_EQ(RoundToInt(1.5f), 2);
    EXPECT_EQ(RoundToInt(-2.5f), -2);
}

TEST(Random, WholeRangesLeaveOutTheUpperBoundAndEmptyOnesGiveTheLower) {
    Rng dice(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(dice.Range(-2, 2));
    EXPECT_THAT(seen, testing::ElementsAre(-2, -1, 0, 1));
    EXPECT_EQ(dice.Range(5, 5), 5);
    EXPECT_EQ(dice.Range(5, 1), 5);
}

TEST(Clock, ParsesOnlyWholeRealDates) {
    constexpr const char* Pattern = "%m/%d/%Y %H:%M:%S";
    const auto evening = DateTime::Parse("02/28/2024 23:59:30", Pattern);
    EXPECT_EQ((*evening + 45).Format(Pattern), "02/29/2024 00:00:15");
    EXPECT_EQ(*evening - evening->Midnight(), 86370);
    for (const char* text : {"", "02/30/2024 10:00:00", "02/28/2024", "02/28/2024 10:00:00 and more"})
        EXPECT_FALSE(DateTime::Parse(text, Pattern)) << text;
}

TEST(Curve, IsWalkedByDistance) {
    const Curve corner({{0, 0, 0}, {1, 0, 0}, {1, 0, 3}}, false);
    EXPECT_THAT(corner.At(2), IsNear({1, 0, 1}));
    // Waypoint 1.5 is halfway along the second stretch: 1 + 3 / 2 = 2.5.
    EXPECT_FLOAT_EQ(corner.DistanceOfWaypoint(1.5f), 2.5f);
    EXPECT_FLOAT_EQ(corner.DistanceNearest({5, 0, 2}), 3);
}

TEST(Utf8, RoundTripsAndReplacesBrokenBytes) {
    EXPECT_EQ(Utf8::Encode(Utf8::Decode("aé€💪")), "aé€💪");
    // The literals are split because a following a or b would be read as part of the hex escape.
    // The lone byte, the cut-off sequence and the overlong zero each become one replacement
    // character.
    EXPECT_EQ(Utf8::Decode("\xff"
                           "a\xe2\x82"
                           "b\xc0\x80"),
              U"\ufffda\ufffdb\ufffd");
}
