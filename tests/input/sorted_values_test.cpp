// Sorted lists of reals: the thrust lists and the p-y print depths share one sort and one
// de-duplication.
#include <gtest/gtest.h>

#include <vector>

#include "base/sorted_values.h"

namespace {

struct Distinct_Case {
    const char* name;
    std::vector<double> given;  // v[1..n]
    double tolerance;
    std::vector<double> kept;  // v[1..count]
};

void PrintTo(const Distinct_Case& c, std::ostream* os) { *os << c.name; }

// Expected lists written out by hand from the given ones.
const Distinct_Case kCases[] = {
    {"EqualValuesOnce", {3.0, 1.0, 3.0, 2.0, 1.0}, 0.0, {1.0, 2.0, 3.0}},
    {"NearValuesKeepTheFirst", {10.0, 5.0, 10.0000001, 20.0}, 1e-6, {5.0, 10.0, 20.0}},
    // 1e-7 apart from the first, 2e-7 from it: only the first of a run is the reference.
    {"ToleranceFromTheKeptValue", {1.0, 1.0 + 1e-7, 1.0 + 2e-7}, 1.5e-7, {1.0, 1.0 + 2e-7}},
    {"NearButNotEqualWithoutTolerance", {2.0, 2.0 + 1e-12}, 0.0, {2.0, 2.0 + 1e-12}},
    {"OneValue", {-4.0}, 0.0, {-4.0}},
    {"Empty", {}, 1e-15, {}},
};

class Sorted_Values : public testing::TestWithParam<Distinct_Case> {};

TEST_P(Sorted_Values, SortDistinctKeepsOneOfEachRun) {
    const Distinct_Case& c = GetParam();
    std::vector<double> v(c.given.size() + 1, 0.0);
    for (std::size_t i = 0; i < c.given.size(); ++i) v[i + 1] = c.given[i];
    const int count = Sort_Distinct(v.data(), static_cast<int>(c.given.size()), c.tolerance);
    ASSERT_EQ(count, static_cast<int>(c.kept.size()));
    for (int i = 1; i <= count; ++i) EXPECT_EQ(v[i], c.kept[i - 1]) << i;
}

INSTANTIATE_TEST_SUITE_P(Cases, Sorted_Values, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Distinct_Case>& info) { return info.param.name; });

// A count of 0 or less sorts nothing and keeps its count.
TEST(Sorted_Values_Count, NoValuesToSort) {
    double v[3] = {0.0, 2.0, 1.0};
    EXPECT_EQ(Sort_Distinct(v, -1, 0.0), -1);
    Sort_Ascending(v, 0);
    EXPECT_EQ(v[1], 2.0);
    Sort_Ascending(v, 2);
    EXPECT_EQ(v[1], 1.0);
    EXPECT_EQ(v[2], 2.0);
}

}  // namespace
