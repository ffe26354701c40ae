// Whole runs of tapered steel pipe piles in sand: where two sections meet, and the statics of the
// converged pile under every pile-head loading type.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/blocks.h"
#include "testkit/e2e_piles.h"

namespace {

using e2e::Num;

constexpr double kPi = 3.14159265358979323846;

// An elastic pipe section (type 11, shape 3): length along the pile (ft; m in SI) and outside
// diameters at its top and bottom (in; mm in SI).
struct Pipe {
    double length, d_top, d_bottom;
};

// A pipe pile in one layer of API sand with one load case, in the run's own units: US customary
// (ft, in, psi, lb) or SI (m, mm, kPa, kN). The wall is 0.5 in or 12.7 mm thick.
struct Pile_Run {
    bool si = false;
    std::vector<Pipe> sections;
    int type = 2;
    double load_1 = 0.0, load_2 = 0.0, thrust = 0.0;
    int increments = 100;
    double load_depth = 0.0, load_value = 0.0;  // a uniform distributed load over the top, when given
};

std::string Input_Of(const Pile_Run& r) {
    const double wall = r.si ? 12.7 : 0.5;
    const double modulus = r.si ? 2.0e8 : 29.0e6;
    auto inertia = [&](double d) { return kPi / 64.0 * (std::pow(d, 4) - std::pow(d - 2.0 * wall, 4)); };
    auto area = [&](double d) { return kPi / 4.0 * (d * d - (d - 2.0 * wall) * (d - 2.0 * wall)); };
    const bool loaded = r.load_value != 0.0;
    std::string t = "VARNOP8\nTITLE\nTapered pipe pile\n\n\n\n\nOPTIONS\n";
    t += r.si ? "Units SI\n" : "Units USCS\n";
    t += "ComputeEIOnly NO\nUseLRFD NO\nLoading STATIC\nUsePYModifiers NO\nUseTipShear NO\n";
    t += loaded ? "UseDistributedLoading ONE\n" : "UseDistributedLoading NO\n";
    t += "UseSoilMovement NO\nComputeKmatrix NO\nComputePushover NO\nComputePileBuckling NO\n";
    t += "NumberPileIncrements\n" + std::to_string(r.increments) + "\nIterationsLimit\n500\n";
    t += r.si ? "MaxDeflectionLimit\n2.5\nConvergenceTolerance\n2.5E-12\n"
              : "MaxDeflectionLimit\n100.0\nConvergenceTolerance\n1.0E-10\n";
    t += "PrintPYCurves NO\nPrintSummaryOnly YES\nPrintNarrowReport NO\nComputeShearCapacity NO\n"
         "ComputeInteraction NO\nEND OPTIONS\n";
    t += "SECTIONS\n" + std::to_string(r.sections.size()) + "\n";
    int s = 0;
    for (const Pipe& p : r.sections) {
        t += std::to_string(++s) + "\n11\n" + Num(p.length) + "\n3\n" + Num(modulus) + "\n";
        for (double v : {p.d_top, p.d_bottom, wall, wall, area(p.d_top), area(p.d_bottom), inertia(p.d_top),
                         inertia(p.d_bottom)})
            t += Num(v) + "\n";
    }
    // Unit weight, friction angle, k: 57.6 pcf, 35 degrees, 60 pci, or about the same in SI.
    t += "SOIL LAYERS\n1\n";
    t += r.si ? "6 0.0 40.0\n9.0 35.0 16000.0\n9.0 35.0 16000.0\n" : "6 0.0 130.0\n57.6 35.0 60.0\n57.6 35.0 60.0\n";
    t += "LOADING\n1\n1 " + std::to_string(r.type) + " " + Num(r.load_1) + " " + Num(r.load_2) + " " +
         Num(r.thrust) + " 1\n";
    if (loaded) t += "2\n1 0.0 " + Num(r.load_value) + "\n2 " + Num(r.load_depth) + " " + Num(r.load_value) + "\n";
    t += "END\n";
    return t;
}

struct Head {
    double deflection, rotation, moment, shear, max_moment;
};

Head Run_Pile(const Pile_Run& r) {
    const int result = e2e::Run_Input(Input_Of(r));
    EXPECT_EQ(result, 0) << "Error_Word " << Error_Word;
    const Load_Case_Results_Block& c = Load_Case_Results;
    return {c.LC_Head_Deflection[1], c.LC_Head_Rotation[1], c.LC_Head_Moment[1], c.LC_Head_Shear[1],
            c.LC_Max_Moment[1]};
}

void Expect_Same_Pile(const Head& a, const Head& b, double tolerance) {
    EXPECT_NEAR(a.deflection, b.deflection, tolerance * std::fabs(b.deflection));
    EXPECT_NEAR(a.moment, b.moment, tolerance * std::fabs(b.max_moment));
    EXPECT_NEAR(a.max_moment, b.max_moment, tolerance * std::fabs(b.max_moment));
    EXPECT_NEAR(a.rotation, b.rotation, tolerance * std::fabs(b.rotation) + 1e-15);
}

// Two sections that meet where a node lies: a 30-in pipe tapering to 24 in over 5.6 ft above 34.4 ft
// of 24-in pipe, and in SI a 762-mm pipe tapering to 610 mm over 1.4 m above 12.6 m of 610-mm pipe,
// both under a fixed head. The profile is continuous where they meet, so moving that depth by
// 1e-9 ft with the nodes where they are changes the pile's stiffness at one node by a part in 10^10.
// With the lower section's top formed as (T + L) - L, a few units in the last place off the upper
// section's bottom, the node there read the pile from a line through the two sections' end points.
TEST(TaperedPileRuns, SectionBoundaryMovedByANanofootChangesNothing) {
    struct Case {
        const char* name;
        bool si;
        double upper, lower;  // section lengths
        double d_top, d;
        double shear;
        double nanofoot;  // 1e-9 ft in the run's length unit
    };
    const Case cases[] = {
        {"US, 5.6 ft + 34.4 ft", false, 5.6, 34.4, 30.0, 24.0, 40000.0, 1e-9},
        {"SI, 1.4 m + 12.6 m", true, 1.4, 12.6, 762.0, 610.0, 180.0, 1e-9 * e2e::kFoot},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto pile = [&](double shift) {
            Pile_Run r;
            r.si = c.si;
            r.sections = {{c.upper + shift, c.d_top, c.d}, {c.lower - shift, c.d, c.d}};
            r.type = 2;
            r.load_1 = c.shear;
            return r;
        };
        const Head at = Run_Pile(pile(0.0));
        for (double shift : {c.nanofoot, -c.nanofoot}) {
            SCOPED_TRACE(shift);
            Expect_Same_Pile(Run_Pile(pile(shift)), at, 1e-8);
        }
    }
}

// One section tapering from 30 to 20 in over 60 ft, and the same pile given as two sections that
// meet at a node 5.6 ft down (75 increments of 9.6 in), the upper one tapering to the diameter of
// the line there: the same pile, the same results to rounding.
TEST(TaperedPileRuns, SectionSplitAtANodeIsTheSamePile) {
    const double d_split = 30.0 - 10.0 * 5.6 / 60.0;
    for (int type : {1, 2}) {
        SCOPED_TRACE(type);
        Pile_Run one;
        one.sections = {{60.0, 30.0, 20.0}};
        one.type = type;
        one.load_1 = 40000.0;
        one.increments = 75;
        Pile_Run two = one;
        two.sections = {{5.6, 30.0, d_split}, {54.4, d_split, 20.0}};
        Expect_Same_Pile(Run_Pile(two), Run_Pile(one), 1e-9);
    }
}

// Statics of the converged tapered pile, with 100 lb/in of lateral load over its top 10 ft:
// the soil reaction p, the distributed load q and the tip shear (none here) balance the head
// shear, V + integral of (p + q) dx - V_tip = 0, summed over the nodes' tributary lengths (h/2 at the
// head and the tip). The difference equations telescope to exactly this balance, so it holds to
// rounding where the head shear comes from the head's difference formula (types 1 to 4); type 5
// takes it from a one-sided moment gradient, within the scheme's error. The moment about the head,
// M(0) = integral of (p + q) x dx + P (y(L) - y(0)), telescopes the same way and holds to rounding.
TEST(TaperedPileRuns, SoilReactionAndLoadsBalanceTheHeadShearAndMoment) {
    struct Case {
        int type;
        double load_1, load_2;
    };
    const Case cases[] = {
        {1, 40000.0, 1.0e6}, {2, 40000.0, 0.0}, {3, 40000.0, 2.0e10}, {4, 0.5, 0.0}, {5, 0.5, -0.002},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Pile_Run r;
        r.sections = {{5.6, 30.0, 24.0}, {34.4, 24.0, 24.0}};
        r.type = c.type;
        r.load_1 = c.load_1;
        r.load_2 = c.load_2;
        r.thrust = 200000.0;
        r.load_depth = 10.0;
        r.load_value = 100.0;
        const Head head = Run_Pile(r);
        const Pile_Node_Arrays_Block& nd = Pile_Node_Arrays;
        const int n = Pile_Solution_State.Node_Count;
        const double h = Pile_Solution_State.Node_Spacing;
        double force = 0.0, moment = 0.0, scale = 0.0;
        for (int i = 1; i <= n; ++i) {
            const double f = (nd.Node_P[i] + nd.Node_W[i]) * (i == 1 || i == n ? h / 2 : h);
            force += f;
            moment += f * nd.Node_X[i];
            scale += std::fabs(f * nd.Node_X[i]);
        }
        // The reaction is a real part of the balance, not a rounding of it.
        ASSERT_GT(std::fabs(force - 12000.0), 0.1 * std::fabs(head.shear));
        const double tolerance = c.type == 5 ? 5e-3 : 1e-9;
        EXPECT_NEAR(head.shear + force - Pile_Solution_State.Tip_Shear, 0.0, tolerance * std::fabs(head.shear));
        moment += r.thrust * (nd.Node_Y[n] - nd.Node_Y[1]);
        EXPECT_NEAR(head.moment, moment, 1e-9 * scale);
    }
}

}  // namespace
