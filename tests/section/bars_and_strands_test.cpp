// Moment-curvature steps of sections whose bars and strands decide the result: each bar or strand
// sits at its own centre, and the steel stress and yield mark of a step are those of the steel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "testkit/mc_sections.h"

namespace {

using namespace mc_test;
using section_test::Section_Stage;

const Moment_Curvature_Work_Block& Work() { return Moment_Curvature_Work; }

// The concrete law of the analysis near the origin: Ec = 57000 sqrt(f'c psi), e0 = 1.7 f'c / Ec, the
// parabola f'c (2r - r^2) and its mirror in tension, uncracked.
struct Concrete_Law {
    double fc, ec, e0;
    explicit Concrete_Law(double f) : fc(f), ec(57.0 * std::sqrt(1000.0 * f)), e0(1.7 * f / ec) {}
    double Stress(double e) const {
        const double r = std::fabs(e) / e0;
        return std::copysign(fc * (2.0 * r - r * r), e);
    }
};

// Bars given a nominal diameter that is not the diameter of their area: a bar or strand must stay
// centred where the input puts it whatever the two diameters.
void Nominal_Diameter(double d) {
    Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
    for (int j = 1; j <= w.Bar_Count; ++j) w.Bar_Diameter[j] = d;
}

TEST(Bars_And_Strands, SymmetricReinforcedSectionBendsAboutMidDepthAtTheFirstStep) {
    // 24 x 24 in, f'c 4 ksi, 0.79 sq. in. bars at (+-9.48, +-9.48), nominal diameter 1.128 in (the
    // circle of their area is 1.003 in). At zero thrust and a curvature this small every material
    // is on the odd part of its law about mid-depth, so the force vanishes there: NA = D / 2.
    Section_Stage stage(1, 3);
    Rectangular_RC(1, 24.0, 24.0, 4.0,
                   {{-9.48, 9.48, 0.79}, {9.48, 9.48, 0.79}, {-9.48, -9.48, 0.79}, {9.48, -9.48, 0.79}}, 60.0, 29000.0);
    Nominal_Diameter(1.128);
    Thrust_Rows(1, {0.0});
    Analyse(1);
    ASSERT_EQ(Error_Word, 0);
    // Bars hung from the top of the nominal circle would sit 0.0625 in high and move the axis by
    // about 2e-3 in.
    EXPECT_NEAR(Work().NA[1][1], 12.0, 1e-5);
}

// ---- prestressed square pile against a fibre computation ------------------------------------------

constexpr double kWidth = 24.0;
constexpr double kFc = 6.0;                 // ksi
constexpr double kStrandArea = 0.153;       // 0.5 in 7-wire strand, sq. in.
constexpr double kStrandModulus = 28500.0;  // PCI 270 line, ksi
constexpr double kRing = 9.0;               // strand centres, in from the axes
constexpr double kPe = 400.0;               // effective prestress, kips

// Twelve strands on a square ring: the corners and two on each side, symmetric about both axes.
std::vector<Bar> Twelve_Strands() {
    std::vector<Bar> s;
    const double a = kRing, b = kRing / 3.0;
    for (double x : {-a, -b, b, a}) s.push_back({x, a, kStrandArea});
    for (double y : {b, -b}) {
        s.push_back({-a, y, kStrandArea});
        s.push_back({a, y, kStrandArea});
    }
    for (double x : {-a, -b, b, a}) s.push_back({x, -a, kStrandArea});
    return s;
}

void Prestressed_Square_Pile() {
    const std::vector<Bar> s = Twelve_Strands();
    Prestressed_Square(1, kWidth, kFc, {s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7], s[8], s[9], s[10], s[11]},
                       kPe * 1000.0 / 0.8, 0.2);
    Nominal_Diameter(0.5);
}

// Strand prestrain of the prestress block: -Pe / (As Es).
double Strand_Prestrain() { return -kPe / (12 * kStrandArea * kStrandModulus); }

// M / phi of the pile at curvature phi under the thrust, by a fibre computation written apart from
// the slicing: 4800 strips of concrete over the depth, each at the strain of its centre; the strands
// as point areas at their exact centres on the PCI 270 line 28500 (eps + eps_ps), the concrete they
// displace taken out there. The strain is eps0 + phi y (y up from mid-depth); eps0 is bisected until
// the axial force equals the thrust; the moment is taken about mid-depth.
double Fibre_EI(double thrust, double phi) {
    const Concrete_Law c(kFc);
    const std::vector<Bar> strands = Twelve_Strands();
    const int strips = 4800;
    const double dy = kWidth / strips;
    const double eps_ps = Strand_Prestrain();
    auto sums = [&](double eps0, double& moment) {
        double n = 0.0;
        moment = 0.0;
        for (int i = 0; i < strips; ++i) {
            const double y = kWidth / 2.0 - (i + 0.5) * dy;
            const double f = c.Stress(eps0 + phi * y) * kWidth * dy;
            n += f;
            moment += f * y;
        }
        for (const Bar& s : strands) {
            const double eps = eps0 + phi * s.y;
            const double f = s.area * (kStrandModulus * (eps + eps_ps) - c.Stress(eps));
            n += f;
            moment += f * s.y;
        }
        return n;
    };
    double lo = -1e-3, hi = 3e-3, moment = 0.0;
    for (int i = 0; i < 200; ++i) {
        const double mid = 0.5 * (lo + hi);
        (sums(mid, moment) < thrust ? lo : hi) = mid;
    }
    sums(0.5 * (lo + hi), moment);
    return moment / phi;
}

TEST(Bars_And_Strands, SymmetricPrestressedPileHasTheFibreStiffnessFromItsFirstStep) {
    // 24 in square, f'c 6 ksi, twelve 0.5 in strands (0.153 sq. in.) 3 in from the faces, 400 kips
    // of effective prestress. Each strand's circle of area (0.441 in) is narrower than the nominal
    // 0.5 in; hung from the nominal top it would move 0.029 in towards the compression edge and give
    // the symmetric pattern a false eccentricity, its moment at small curvature several percent low.
    const double thrusts[] = {0.0, 300.0};
    Section_Stage stage(1, 3);
    Prestressed_Square_Pile();
    Thrust_Rows(1, {thrusts[0], thrusts[1]});
    Analyse(1);
    ASSERT_EQ(Error_Word, 0);
    const double eps_ps = Strand_Prestrain();
    ASSERT_NEAR(Section_Slice_Arrays.Strand_Prestrain, eps_ps, 1e-12);
    // The bottom strands' circles (centre 21 in below the top, radius 0.2207 in) reach slice 89
    // (21.12 < 21.2207 <= 21.36), centre 21.24 in: the outermost steel of the tension side.
    const double y_bottom_slice = 88.5 * 0.24;
    for (int t = 1; t <= 2; ++t) {
        ASSERT_DOUBLE_EQ(Work().Phi[1][t], 1.25e-6);  // 24 in deep
        // M / phi is that of the fibre computation at every step until the concrete cracks; from
        // one small step to the next it holds (the parabola bends it by a few parts in 1e5).
        int uncracked = 0;
        for (int k = 1; k <= Work().NPTS[t] && Work().Letters[k][t][0] == ' '; ++k, ++uncracked)
            EXPECT_NEAR(Work().EI[k][t] / Fibre_EI(thrusts[t - 1], Work().Phi[k][t]), 1.0, 5e-4)
                << thrusts[t - 1] << " step " << k;
        EXPECT_GE(uncracked, 10) << thrusts[t - 1];
        EXPECT_NEAR(Work().EI[2][t] / Work().EI[1][t], 1.0, 1e-4) << thrusts[t - 1];
        // The steel stress of the step is that of the bottom strands' outer slice, on the PCI 270
        // line (the strands are all in tension, below their knee).
        for (int k = 1; k <= uncracked; ++k) {
            const double eps = (Work().NA[k][t] - y_bottom_slice) * Work().Phi[k][t];
            EXPECT_NEAR(Work().Sigma_Steel[k][t], kStrandModulus * (eps + eps_ps), 1e-4) << "step " << k;
        }
    }
}

// ---- steel stress and yield mark of the step --------------------------------------------------------

TEST(Bars_And_Strands, StepSteelStressAndYieldMarkAreThoseOfTheOuterBars) {
    // A 36 in shaft of f'c 4 ksi with twelve 1.0 sq. in. bars (1.128 in) on a circle of radius 14.436
    // in, fy 60 ksi, Es 29000 ksi, 100 kips. The slices are 0.36 in thick; the circle of each bar's
    // area has radius sqrt(1 / pi) = 0.5642 in. The top bar, 3.564 in below the edge, reaches up to
    // 2.9998 in, into slice 9 (centre 3.06 in); the bottom bar down to 33.0002 in, into slice 92
    // (centre 32.94 in). Those two slices hold the outermost steel: the step's steel stress is the
    // larger in magnitude of Es eps there (eps = (NA - y) phi, clipped at fy, the top one on a tie),
    // and "Y" appears once either strain passes fy / Es. The section's own edges, 0.18 in from
    // either face, are strained further and must not decide either.
    const double d = 36.0, t = 0.36, fy = 60.0, es = 29000.0;
    Section_Stage stage(1, 3);
    Drilled_Shaft(1, d, 4.0, 12, 1.0, 14.436, fy, es);
    Nominal_Diameter(1.128);
    Thrust_Rows(1, {100.0});
    Analyse(1);
    ASSERT_EQ(Error_Word, 0);
    const double radius = std::sqrt(1.0 / kPi);
    const double y_top = (std::ceil((d / 2.0 - 14.436 - radius) / t) - 0.5) * t;
    const double y_bottom = (std::ceil((d / 2.0 + 14.436 + radius) / t) - 0.5) * t;
    ASSERT_NEAR(y_top, 3.06, 1e-12);
    ASSERT_NEAR(y_bottom, 32.94, 1e-12);

    bool yielded = false;
    int edge_past_yield_bars_not = 0, compression_bar_elastic_at_fy = 0;
    const int n = Work().NPTS[1];
    ASSERT_GT(n, 100);
    for (int k = 1; k <= n; ++k) {
        const double na = Work().NA[k][1], phi = Work().Phi[k][1];
        const double eps_top = (na - y_top) * phi, eps_bottom = (na - y_bottom) * phi;
        const double s_top = std::clamp(es * eps_top, -fy, fy), s_bottom = std::clamp(es * eps_bottom, -fy, fy);
        const double expected = std::fabs(s_bottom) > std::fabs(s_top) ? s_bottom : s_top;
        EXPECT_NEAR(Work().Sigma_Steel[k][1], expected, 1e-4) << "step " << k;
        yielded = yielded || std::max(std::fabs(eps_top), std::fabs(eps_bottom)) > fy / es;
        EXPECT_EQ(Work().Letters[k][1][1] == 'Y', yielded) << "step " << k;
        // What the edges of the section would have shown.
        const double eps_edge = (na - (d - t / 2.0)) * phi;
        if (!yielded && -eps_edge > fy / es) ++edge_past_yield_bars_not;
        if (es * (na - t / 2.0) * phi > fy && s_top < fy) ++compression_bar_elastic_at_fy;
    }
    EXPECT_TRUE(yielded);
    EXPECT_GT(edge_past_yield_bars_not, 0);
    EXPECT_GT(compression_bar_elastic_at_fy, 0);
}

}  // namespace
