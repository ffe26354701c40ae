// Prestressed piles through cracking: the moment-curvature steps against a fibre integration written
// from the published laws, in which the concrete cracks where its own total strain, prestress
// included once, passes the cracking strain.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "section/material_laws.h"
#include "testkit/mc_sections.h"
#include "tests/section/working_section_fixture.h"

namespace {

using namespace mc_test;
using section_test::Section_Stage;

const Moment_Curvature_Work_Block& Work() { return Moment_Curvature_Work; }

constexpr double kStrandModulus = 28500.0;  // PCI 270 line, ksi
constexpr double kStrandArea = 0.153;       // 0.5 in 7-wire strand, sq. in.

// A pile of f'c 6 ksi with eight strands, 231 kips of initial prestress less 20 % (184.8 kips).
struct Pile {
    const char* name;
    bool round;    // a 24 in circle, else a 24 in square
    double width;  // in
    std::vector<Bar> strands;
};

constexpr double kFc = 6.0;       // ksi
constexpr double kP0 = 231000.0;  // lb
constexpr double kLoss = 0.2;
constexpr double kPe = 0.8 * 231.0;  // kips

// Eight strands 9 in off the axes of a square; eight on a circle of radius 9 in.
std::vector<Bar> Square_Ring() {
    const double a = kStrandArea;
    return {{-9, 9, a}, {0, 9, a}, {9, 9, a}, {-9, 0, a}, {9, 0, a}, {-9, -9, a}, {0, -9, a}, {9, -9, a}};
}
std::vector<Bar> Circle_Ring() {
    std::vector<Bar> s;
    for (int j = 0; j < 8; ++j) {
        const double angle = 2.0 * kPi * j / 8.0;
        s.push_back({9.0 * std::sin(angle), 9.0 * std::cos(angle), kStrandArea});
    }
    return s;
}

// The working section as the driver leaves it for a square (type 7) or round (type 5) prestressed
// pile with PCI 270 strands.
void Set_Up(const Pile& p) {
    Section_Slice_Arrays_Block& w = Working_Section(1, p.round ? Type_Round_Prestressed : Type_Square_Prestressed);
    w.Section_Shape_Code = p.round ? Shape_Circle : Shape_Rectangle;
    w.Concrete_Model_Code = Concrete_Plain;
    w.Section_Depth_D1 = w.Section_Width_W1 = p.width;
    w.Concrete_Strength = kFc;
    w.Max_Aggregate_Size = 0.75;
    Place_Mild_Bars(p.strands, 270.0, kStrandModulus);  // placed as bars, then given the strand law
    w.Steel_Model_Code = Steel_PCI_270_Strand;
    w.Prestress_Force = kP0;
    w.Prestress_Loss_Fraction = kLoss;
}

// The section moment at curvature phi under the thrust (kips) by a fibre integration: 4800 strips
// over the depth, each at the strain of its centre; the strands as point areas at their centres on
// the PCI 270 law at their strain plus -Pe / (As Eps), the concrete they displace taken out.
// Concrete: Ec = 57000 sqrt(f'c psi), e0 = 1.7 f'c / Ec, the parabola f'c (2r - r^2) with its line
// to 0.85 f'c at 0.0038; in tension its mirror, ft = 4 sqrt(f'c psi), cracking strain
// ecr = -e0 (1 - sqrt(1 + ft / f'c)). The section counts as cracked, carrying no tension, once the
// extreme tension fibre's strain lies below ecr. The strain is eps0 + phi y (y up from mid-depth);
// eps0 is bisected for the thrust, once with the section cracked and once uncracked, and a state
// holds where its own edge strain agrees with it.
// Near cracking both states (or neither) may hold at one curvature; the analysis may then take
// either.
struct Fibre_Result {
    bool holds[2];     // [0] uncracked, [1] cracked
    double moment[2];  // in-kip, in each state
};

Fibre_Result Fibre_Moment(const Pile& p, double thrust, double phi) {
    const double s_psi = std::sqrt(1000.0 * kFc);
    const double ec = 57.0 * s_psi, e0 = 1.7 * kFc / ec, ft = -0.004 * s_psi;
    const double ecr = -(1.0 - std::sqrt(1.0 + ft / kFc)) * e0;
    const double strand_area = kStrandArea * p.strands.size();
    const double eps_ps = -kPe / (strand_area * kStrandModulus);
    const double half = p.width / 2.0;
    // The uncracked state holds only down to ecr; beyond it the stress stays at ft, which keeps the
    // force monotonic for the bisection (the mirrored parabola would turn back up).
    auto concrete = [&](double e, bool cracked) {
        if (e > 0.0038) return 0.001;
        if (e > 0.0) {
            const double r = e / e0;
            return r < 1.0 ? kFc * (2.0 * r - r * r) : kFc - 0.15 * kFc * (e - e0) / (0.0038 - e0);
        }
        const double r = std::max(e, ecr) / e0;
        return cracked ? 0.0 : -kFc * (2.0 * std::fabs(r) - r * r);
    };
    auto strand = [](double e) {
        if (std::fabs(e) <= 0.0086) return kStrandModulus * e;
        const double s = std::min(270.0, 270.0 - 0.04 / (std::fabs(e) - 0.007));
        return e > 0.0 ? s : -s;
    };
    auto width_at = [&](double y) { return p.round ? 2.0 * std::sqrt(std::max(0.0, half * half - y * y)) : p.width; };
    constexpr int kStrips = 4800;
    const double dy = p.width / kStrips;
    auto sums = [&](double eps0, bool cracked, double& moment) {
        double n = 0.0;
        moment = 0.0;
        for (int i = 0; i < kStrips; ++i) {
            const double y = half - (i + 0.5) * dy;
            const double f = concrete(eps0 + phi * y, cracked) * width_at(y) * dy;
            n += f;
            moment += f * y;
        }
        for (const Bar& s : p.strands) {
            const double e = eps0 + phi * s.y;
            const double f = s.area * (strand(e + eps_ps) - concrete(e, cracked));
            n += f;
            moment += f * s.y;
        }
        return n;
    };
    auto solve = [&](bool cracked, double& moment) {
        double lo = -0.02, hi = 0.01;
        for (int i = 0; i < 80; ++i) {
            const double mid = 0.5 * (lo + hi);
            (sums(mid, cracked, moment) < thrust ? lo : hi) = mid;
        }
        const double eps0 = 0.5 * (lo + hi);
        sums(eps0, cracked, moment);
        return eps0 - phi * half;  // the extreme tension fibre
    };
    Fibre_Result r{};
    r.holds[0] = !(solve(false, r.moment[0]) < ecr);
    r.holds[1] = solve(true, r.moment[1]) < ecr;
    return r;
}

// Every step up to an edge strain of 0.002, well past cracking: the crack mark where the fibre
// section cracks, and the stored moment, the largest section moment reached so far, equal to the
// fibre one in the state the step took. Where both states hold (a step or two at the crack) the
// step may take either. Cracking tested on the concrete's strain plus its prestrain counted the
// prestress twice: the square pile (T = 0) then kept tension slices down to 1.4e-5 rad/in and
// carried 1489 in-kip at 1.375e-5 rad/in where the fibre section carries 1314.
TEST(Prestress_Cracking, StepsFollowTheFibreSectionThroughCracking) {
    const Pile piles[] = {
        {"square", false, 24.0, Square_Ring()},
        {"round", true, 24.0, Circle_Ring()},
    };
    const double thrusts[] = {0.0, 100.0};
    for (const Pile& p : piles) {
        Section_Stage stage(1, 3);
        Set_Up(p);
        Thrust_Rows(1, {thrusts[0], thrusts[1]});
        Analyse(1);
        ASSERT_EQ(Error_Word, 0) << p.name;
        for (int t = 1; t <= 2; ++t) {
            const std::string what = std::string(p.name) + ", T = " + std::to_string(thrusts[t - 1]);
            double envelope = 0.0;
            int steps[2] = {0, 0}, either = 0;
            for (int k = 1; k <= Work().NPTS[t] && Work().Eps_Comp[k][t] <= 0.002; ++k) {
                const double phi = Work().Phi[k][t];
                const Fibre_Result f = Fibre_Moment(p, thrusts[t - 1], phi);
                const int state = Work().Letters[k][t][0] == 'C' ? 1 : 0;
                if (f.holds[0] == f.holds[1]) {
                    ++either;
                } else {
                    EXPECT_TRUE(f.holds[state])
                        << what << " step " << k << ", phi " << phi << ": marked " << (state ? "cracked" : "uncracked");
                }
                envelope = std::max(envelope, f.moment[state]);
                EXPECT_NEAR(Work().M[k][t] / envelope, 1.0, 1e-3)
                    << what << " step " << k << ", phi " << phi << ": " << Work().M[k][t] << " against " << envelope;
                ++steps[state];
            }
            EXPECT_LE(either, 2) << what;
            // The comparison spans both states.
            EXPECT_GE(steps[0], 5) << what;
            EXPECT_GE(steps[1], 5) << what;
        }
    }
}

// The walks of the outer concrete and of a core's fill start cracked on the extreme tension fibre's
// strain alone, whatever the concrete prestrain: the slice strains hold the prestress already.
// Rectangle 10 deep, slice centres (i - 1/2) 0.1; f'c 4 ksi with strands: ft = -0.252982,
// ecr = -6.06233e-5. At phi = 1e-5 and x = c = 3 the extreme fibre is at (3 - 10) 1e-5 = -7e-5 <
// ecr, so every tension slice (from slice 31, y = 3.05) carries nothing; with the prestrain of
// 1e-4 added it read +3e-5 and the walk kept tension down to slice 91.
class Prestrained_Walk : public working_section_test::Working_Section {};

TEST_F(Prestrained_Walk, StartsCrackedOnTheExtremeFibreStrainAlone) {
    Rectangle(10.0, 10.0);
    Concrete(4.0);
    w.Working_Depth = 10.0;
    for (int i = 1; i <= 100; ++i) w.Slice_Centre_Depth[i] = (i - 0.5) * 0.1;
    w.Concrete_Peak_Strain = 1.7 * 4.0 / (57.0 * std::sqrt(4000.0));
    w.Concrete_Tensile_Strength = -0.004 * std::sqrt(4000.0);
    w.Concrete_Cracking_Strain = -0.0000606233;
    w.Concrete_Prestrain = 1e-4;
    const double phi = 1e-5, x = 3.0;
    Slice_Strains_From_Curvature(phi, x);

    Concrete_Slice_Stresses(phi, x);
    EXPECT_TRUE(w.Concrete_Cracked);
    EXPECT_GT(w.Concrete_Slice_Stress[30], 0.0);  // y = 2.95: compression
    for (int i = 31; i <= 100; ++i) EXPECT_EQ(w.Concrete_Slice_Stress[i], 0.0) << i;

    w.Concrete_Cracked = false;
    w.Core_Concrete_Model_Code = Concrete_Plain;
    Concrete_Slice_Stresses_Second_Group(phi, x);
    EXPECT_TRUE(w.Concrete_Cracked);
    for (int i = 31; i <= 100; ++i) EXPECT_EQ(w.Core_Concrete_Slice_Stress[i], 0.0) << i;
}

}  // namespace
