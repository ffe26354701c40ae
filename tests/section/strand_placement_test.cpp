// Strands on a square ring, patterns 1 and 2.
#include <gtest/gtest.h>

#include <vector>

#include "model/capacities.h"
#include "section/strand_placement.h"

namespace {

// Expected centre of one strand, measured from the centre of the square, so the ring's corners are
// at plus and minus a.
struct Point {
    double x, y;
};

using Placer = void (*)(double (&)[kMaxBars + 1], double (&)[kMaxBars + 1], double, double, double, int, bool&);

// W = 24, cover 2, strand 0.5: the ring's half-side is a = (24 - 0.5)/2 - 2 = 9.75; a third of 2a is
// 6.5 and a quarter 4.875.
constexpr double a = 9.75;
// Four strands on a side stand at -a, -t, t and a, which is 6.5 apart.
constexpr double t = 3.25;   // a / 3
// Five strands on a side stand at -a, -q, 0, q and a, which is 4.875 apart.
constexpr double q = 4.875;  // a / 2

// Order: bottom row left to right, right side upwards, top row right to left, left side downwards,
// then the centre strand of an odd count.
TEST(Strand_Ring, PatternsOneAndTwoForFourToSixteenStrands) {
    // With 6 or 10 strands the two patterns differ: the pair left over after an even share goes to
    // the top and bottom rows in the first and to the left and right sides in the alternate. With
    // 4 or 8 they agree.
    struct Case {
        int n;
        Placer place;
        std::vector<Point> strands;
    } cases[] = {
        {4, Place_Strands_Square, {{-a, -a}, {a, -a}, {a, a}, {-a, a}}},
        {4, Place_Strands_Square_Alt, {{-a, -a}, {a, -a}, {a, a}, {-a, a}}},
        {6, Place_Strands_Square, {{-a, -a}, {0, -a}, {a, -a}, {a, a}, {0, a}, {-a, a}}},
        {6, Place_Strands_Square_Alt, {{-a, -a}, {a, -a}, {a, 0}, {a, a}, {-a, a}, {-a, 0}}},
        {8, Place_Strands_Square, {{-a, -a}, {0, -a}, {a, -a}, {a, 0}, {a, a}, {0, a}, {-a, a}, {-a, 0}}},
        {8, Place_Strands_Square_Alt, {{-a, -a}, {0, -a}, {a, -a}, {a, 0}, {a, a}, {0, a}, {-a, a}, {-a, 0}}},
        {10,
         Place_Strands_Square,
         {{-a, -a}, {-t, -a}, {t, -a}, {a, -a}, {a, 0}, {a, a}, {t, a}, {-t, a}, {-a, a}, {-a, 0}}},
        {10,
         Place_Strands_Square_Alt,
         {{-a, -a}, {0, -a}, {a, -a}, {a, -t}, {a, t}, {a, a}, {0, a}, {-a, a}, {-a, t}, {-a, -t}}},
        {12,
         Place_Strands_Square,
         {{-a, -a}, {-t, -a}, {t, -a}, {a, -a}, {a, -t}, {a, t}, {a, a}, {t, a}, {-t, a}, {-a, a}, {-a, t}, {-a, -t}}},
        {13,
         Place_Strands_Square_Alt,
         {{-a, -a},
          {-t, -a},
          {t, -a},
          {a, -a},
          {a, -t},
          {a, t},
          {a, a},
          {t, a},
          {-t, a},
          {-a, a},
          {-a, t},
          {-a, -t},
          {0, 0}}},
        {16,
         Place_Strands_Square,
         {{-a, -a},
          {-q, -a},
          {0, -a},
          {q, -a},
          {a, -a},
          {a, -q},
          {a, 0},
          {a, q},
          {a, a},
          {q, a},
          {0, a},
          {-q, a},
          {-a, a},
          {-a, q},
          {-a, 0},
          {-a, -q}}},
        {1, Place_Strands_Square, {{0, 0}}},
        {5, Place_Strands_Square_Alt, {{-a, -a}, {a, -a}, {a, a}, {-a, a}, {0, 0}}},
    };
    for (const Case& c : cases) {
        double x[kMaxBars + 1] = {};
        double y[kMaxBars + 1] = {};
        // Starts as the opposite of the expected result, so the call itself has to set it.
        bool ok = false;
        c.place(x, y, 24.0, 2.0, 0.5, c.n, ok);
        EXPECT_TRUE(ok) << c.n;
        // A list of the wrong length must stop the test here, because the loop below reads c.n
        // entries from it.
        ASSERT_EQ(c.strands.size(), static_cast<std::size_t>(c.n));
        for (int i = 1; i <= c.n; ++i) {
            // The placer fills its arrays from index 1, while the expected list counts from 0.
            EXPECT_NEAR(x[i], c.strands[i - 1].x, 1e-12) << c.n << " strand " << i;
            EXPECT_NEAR(y[i], c.strands[i - 1].y, 1e-12) << c.n << " strand " << i;
        }
        // The arrays began as zeros, so a nonzero x here would mean a strand written past the
        // count.
        EXPECT_EQ(x[c.n + 1], 0.0);
    }
}

TEST(Strand_Ring, CoverAndStrandDiameterShrinkTheRing) {
    // a = (30 - 0.6)/2 - 3 = 11.7
    double x[kMaxBars + 1] = {};
    double y[kMaxBars + 1] = {};
    bool ok = false;
    Place_Strands_Square(x, y, 30.0, 3.0, 0.6, 4, ok);
    // Strand 1 is the bottom left corner and strand 3 the top right one, so these two values pin
    // the half-side with both signs.
    EXPECT_NEAR(x[1], -11.7, 1e-12);
    EXPECT_NEAR(y[3], 11.7, 1e-12);
}

TEST(Strand_Ring, CountsTheRingCannotHoldPlaceNothing) {
    for (Placer place : {Place_Strands_Square, Place_Strands_Square_Alt}) {
        // An odd count gives one strand to the centre, so 3, like 2, leaves only two for the four
        // corners; the last count is one more than the arrays can index.
        for (int n : {2, 3, -1, kMaxBars + 1}) {
            double x[kMaxBars + 1];
            double y[kMaxBars + 1];
            // 7.0 is no coordinate of this ring, so a slot that still holds it was not written.
            for (int i = 0; i <= kMaxBars; ++i) x[i] = y[i] = 7.0;
            bool ok = true;
            place(x, y, 24.0, 2.0, 0.5, n, ok);
            EXPECT_FALSE(ok) << n;
            EXPECT_EQ(x[1], 7.0) << n;
            EXPECT_EQ(y[kMaxBars], 7.0) << n;
        }
        double x[kMaxBars + 1] = {};
        double y[kMaxBars + 1] = {};
        bool ok = false;
        place(x, y, 24.0, 2.0, 0.5, 0, ok);  // no strand: nothing written
        // Zero is a valid count, unlike the negative one above.
        EXPECT_TRUE(ok);
    }
}

}  // namespace
