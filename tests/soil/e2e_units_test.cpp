// Every p-y criterion gives the same answer in US customary and SI units: the same pile and soil,
// written once in US customary units and once converted exactly to SI, print the same p-y curves
// (plot records Line 8, to 1e-6) and reach the same pile-head deflection (to 1e-6). Each criterion
// is run as the top layer and under a soft clay layer, with its properties at and around the class
// bounds of its default tables (cohesion 500, 1000, 2000, 4000 psf; the water table of the sands
// and the cemented silt) and of its plausibility warnings.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "testkit/e2e_piles.h"

namespace {

using namespace e2e;

constexpr double kLbPerInToKNPerM = kPound / kInch;

// What one soil value is, for the exact conversion to SI.
enum Kind {
    G,   // effective unit weight, pcf
    C,   // cohesion or residual strength, psf
    P,   // rock strength, modulus or field-test pressure, psi
    K,   // modulus parameter or subgrade modulus, pci
    N,   // dimensionless (angles, strains, counts, codes)
    UY,  // user p-y deflection, in
    UP,  // user p-y resistance, lb/in
};

struct Value {
    Kind kind;
    double us;
};

double SI_Of(const Value& v) {
    switch (v.kind) {
        case G:
            return v.us * kPcf;
        case C:
            return v.us * kPsf;
        case P:
            return v.us * kPsi;
        case K:
            return v.us * kPci;
        case UY:
            return v.us * kInch;
        case UP:
            return v.us * kLbPerInToKNPerM;
        case N:
            return v.us;
    }
    return v.us;
}

struct Soil_Case {
    const char* name;
    int type;
    std::vector<Value> values;  // one read, the same at the top and the bottom of the layer
    int cycles = 0;             // cyclic loading with this many cycles; 0 static
    double curve_tolerance = 1e-6;  // of the printed p-y values
    double shear_lb = 20000.0;  // at the free head
    bool top_only = false;      // not run under the soft clay (below)
    bool clay_below = false;    // the layer ends at 40 ft on the soft clay, which carries the pile
};

// A soil value line of the read (type 14: g' and the count on one line, then one line per point).
std::string Values_Text(const Soil_Case& c, bool si) {
    std::string t;
    for (size_t k = 0; k < c.values.size(); ++k) {
        const Value& v = c.values[k];
        t += Num(si ? SI_Of(v) : v.us);
        const bool point_follows = c.type == 14 && k >= 1 && (k == 1 || v.kind == UP);
        t += point_follows || k + 1 == c.values.size() ? "\n" : " ";
    }
    return t;
}

// The input data file: the 24 in steel pipe of the end-to-end tests, 60 ft long, 20 kips at the
// free head; the criterion's layer from 0 ft (alone) or from 10 ft under a soft clay, to 70 ft (or
// to 40 ft on the soft clay); p-y curves printed at two depths in the criterion's layer.
std::string Input(const Soil_Case& c, bool under_clay, bool si) {
    const auto ft = [si](double v) { return Num(si ? v * kFoot : v); };
    const auto in = [si](double v) { return Num(si ? v * kInch : v); };
    std::string t = "VARNOP8\nTITLE\nUnits test\n\n\n\n\nOPTIONS\n";
    t += si ? "Units SI\n" : "Units USCS\n";
    t += "ComputeEIOnly NO\nUseLRFD NO\n";
    t += c.cycles > 0 ? "Loading CYCLIC\n" + std::to_string(c.cycles) + "\n" : std::string("Loading STATIC\n");
    t += "UsePYModifiers NO\nUseTipShear NO\nUseDistributedLoading NO\nUseSoilMovement NO\n"
         "ComputeKmatrix NO\nComputePushover NO\nComputePileBuckling NO\n";
    t += "NumberPileIncrements\n100\nIterationsLimit\n1000\n";
    // A tolerance the soft clay's straight start near zero deflection lets every run reach.
    t += "MaxDeflectionLimit\n" + in(100.0) + "\nConvergenceTolerance\n" + in(1e-5) + "\n";
    t += "PrintPYCurves YES\nPrintSummaryOnly NO\n10\nPrintNarrowReport NO\nComputeShearCapacity NO\n"
         "ComputeInteraction NO\nEND OPTIONS\n";
    t += "SECTIONS\n1\n1\n11\n" + ft(60.0) + "\n3\n" + Num(si ? 29.0e6 * kPsi : 29.0e6) + "\n";
    const double mm = si ? 25.4 : 1.0;
    for (double v : {24.0 * mm, 24.0 * mm, 0.5 * mm, 0.5 * mm, 36.91 * mm * mm, 36.91 * mm * mm,
                     2843.2 * mm * mm * mm * mm, 2843.2 * mm * mm * mm * mm})
        t += Num(v) + "\n";
    t += "SOIL LAYERS\n" + std::to_string(1 + under_clay + c.clay_below) + "\n";
    // Soft clay, g' 50 pcf, 600 psf, e50 0.01.
    const std::string clay = Num(si ? 50.0 * kPcf : 50.0) + " " + Num(si ? 600.0 * kPsf : 600.0) + " 0.01\n";
    if (under_clay) t += "1 " + ft(0.0) + " " + ft(10.0) + "\n" + clay + clay;
    const double bottom = c.clay_below ? 40.0 : 70.0;
    t += std::to_string(c.type) + " " + ft(under_clay ? 10.0 : 0.0) + " " + ft(bottom) + "\n";
    t += Values_Text(c, si) + Values_Text(c, si);
    if (c.clay_below) t += "1 " + ft(bottom) + " " + ft(70.0) + "\n" + clay + clay;
    t += "LOADING\n1\n1 1 " + Num(si ? c.shear_lb * kPound : c.shear_lb) + " 0 0 1\n";
    t += "DEPTHS OF PRINTED P-Y CURVES\n2\n";
    t += "1 " + ft(under_clay ? 15.0 : 5.0) + "\n2 " + ft(30.0) + "\n";
    t += "END\n";
    return t;
}

// The (y, p) pairs of the plot records Line 8, in order.
std::vector<std::pair<double, double>> Printed_Points(const std::string& plot) {
    std::vector<std::pair<double, double>> points;
    std::istringstream lines(plot);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.find("Line 8(") == std::string::npos) continue;
        double y = 0.0, p = 0.0;
        if (std::sscanf(line.c_str(), "%lf %lf", &y, &p) == 2) points.emplace_back(y, p);
    }
    return points;
}

const Soil_Case kCases[] = {
    // Soft clays: the default e50 by cohesion class, bounds 500, 1000, 2000, 4000 psf; the warning
    // above 1250 psf.
    {"SoftClay500", 1, {{G, 60}, {C, 500}, {N, 0}}},
    {"SoftClay1000", 1, {{G, 60}, {C, 1000}, {N, 0}}},
    {"SoftClay999", 1, {{G, 60}, {C, 999}, {N, 0}}},
    {"SoftClay1250", 1, {{G, 60}, {C, 1250}, {N, 0.01}}},
    {"SoftClay2000", 1, {{G, 60}, {C, 2000}, {N, 0}}},
    {"SoftClay4000", 1, {{G, 60}, {C, 4000}, {N, 0}}},
    {"SoftClyJ1000", 15, {{G, 60}, {C, 1000}, {N, 0}, {N, 0.5}}},
    {"SoftClyJ4000", 15, {{G, 60}, {C, 4000}, {N, 0}, {N, 0.5}}},
    // Stiff clays: default e50 and k by class (1000, 2000, 4000 psf); warnings below 500 and above
    // 8000 psf.
    {"StfClyBW1000", 2, {{G, 60}, {C, 1000}, {N, 0}, {K, 0}}},
    {"StfClyBW1001", 2, {{G, 60}, {C, 1001}, {N, 0}, {K, 0}}},
    {"StfClyBW2000", 2, {{G, 60}, {C, 2000}, {N, 0}, {K, 0}}},
    {"StfClyBW4000Cyclic", 2, {{G, 60}, {C, 4000}, {N, 0}, {K, 0}}, 10},
    {"StfClyBW500", 2, {{G, 60}, {C, 500}, {N, 0.01}, {K, 100}}},
    {"StfClyAW1000", 3, {{G, 60}, {C, 1000}, {N, 0}}},
    {"StfClyAW2000", 3, {{G, 60}, {C, 2000}, {N, 0}}},
    {"StfClyAW8000", 3, {{G, 60}, {C, 8000}, {N, 0}}},
    {"StfClyAK1000", 4, {{G, 60}, {C, 1000}, {N, 0}, {K, 0}}},
    {"StfClyAK999", 4, {{G, 60}, {C, 999}, {N, 0}, {K, 0}}},
    {"StfClyAK4000", 4, {{G, 60}, {C, 4000}, {N, 0}, {K, 0}}},
    // Sands: the default k on either side of the water table (0.045 pci = 77.76 pcf).
    {"SandAtWaterTable", 5, {{G, 77.76}, {N, 33}, {K, 0}}},
    {"SandAboveWaterTable", 5, {{G, 77.8}, {N, 33}, {K, 0}}},
    {"APISandAtWaterTable", 6, {{G, 77.76}, {N, 35}, {K, 0}}},
    {"APISandBelowWaterTable", 6, {{G, 60}, {N, 27}, {K, 0}}},
    {"APISandCyclic", 6, {{G, 100}, {N, 46}, {K, 0}}, 10},
    // Cemented silt: k_c by class (1000, 2000, 4000 psf), k_phi by friction range (30, 36
    // degrees) and water table (0.04507112268518519 pci = 77.88290 pcf).
    {"CemSilt1000", 11, {{G, 0.04507112268518519 * 1728.0}, {C, 1000}, {N, 30}, {N, 0.01}, {K, 0}}},
    {"CemSilt2000", 11, {{G, 77.9}, {C, 2000}, {N, 36}, {N, 0.01}, {K, 0}}},
    {"CemSilt4000", 11, {{G, 60}, {C, 4000}, {N, 40}, {N, 0.01}, {K, 0}}},
    {"CemSilt999Cyclic", 11, {{G, 60}, {C, 999}, {N, 30}, {N, 0.01}, {K, 0}}, 10},
    // Liquefied sands.
    // Liquefied sands have no stiffness at rest and carry little: they lie on the soft clay, with
    // 2 kips at the head. A cohesive layer directly above the Piedmont soil or the hybrid liquefied
    // sand has no interface value (runtime error 30): those run as the top layer only.
    {"LiqSand", 7, {{G, 60}}, 0, 1e-6, 2000.0, false, true},
    {"HyLiqSndFromN", 17, {{G, 60}, {N, 10}, {C, 0}, {N, 0}}, 0, 1e-6, 2000.0, true, true},
    {"HyLiqSndBeyondFit", 17, {{G, 60}, {N, 20}, {C, 0}, {N, 0}}, 0, 1e-6, 2000.0, true, true},
    {"HyLiqSndGiven", 17, {{G, 60}, {N, 10}, {C, 300}, {N, 0.02}}, 0, 1e-6, 2000.0, true, true},
    // Rocks: the plausibility warnings at their bounds (weak rock 100 and 1000 psi, vuggy limestone
    // c = qu / 2 of 500 and 2500 psi). Weak rock's published exponent 1.333 (not 4/3) makes y_A
    // depend on the unit system: its printed curves agree to 1e-3 only.
    {"WeakRock100", 8, {{G, 60}, {P, 100}, {P, 100000}, {N, 50}, {N, 0.0005}}, 0, 1e-3},
    {"WeakRock1000", 8, {{G, 60}, {P, 1000}, {P, 100000}, {N, 50}, {N, 0.0005}}, 0, 1e-3},
    {"VuggyLS1000", 9, {{G, 60}, {P, 1000}}},
    {"VuggyLS5000", 9, {{G, 60}, {P, 5000}}},
    {"MassRock", 16, {{G, 60}, {P, 5000}, {N, 35}, {N, 0.25}, {N, 50}, {P, 600000}, {P, 0}}},
    {"MassRockGivenModulus", 16, {{G, 60}, {P, 5000}, {N, 35}, {N, 0.25}, {N, 50}, {P, 600000}, {P, 400000}}},
    // Field-test and other soils.
    {"PiedmontSPT", 10, {{G, 60}, {N, 1}, {N, 10}, {P, 200}, {P, 300}, {P, 400}}, 0, 1e-6, 20000.0, true},
    {"PiedmontCPT", 10, {{G, 60}, {N, 2}, {N, 10}, {P, 200}, {P, 300}, {P, 400}}, 0, 1e-6, 20000.0, true},
    {"PiedmontDMT", 10, {{G, 60}, {N, 3}, {N, 10}, {P, 200}, {P, 300}, {P, 400}}, 0, 1e-6, 20000.0, true},
    {"PiedmontPMT", 10, {{G, 60}, {N, 4}, {N, 10}, {P, 200}, {P, 300}, {P, 400}}, 0, 1e-6, 20000.0, true},
    {"Loess", 12, {{G, 60}, {P, 150}}, 2},
    {"ElasticSubgrade", 13, {{G, 60}, {K, 800}}},
    {"UserPY", 14, {{G, 60}, {N, 3}, {UY, 0}, {UP, 0}, {UY, 0.5}, {UP, 300}, {UY, 1}, {UP, 450}}},
};

// Test names and failure messages show the case by its name.
void PrintTo(const Soil_Case& c, std::ostream* os) { *os << c.name; }

class Units : public ::testing::TestWithParam<Soil_Case> {};

TEST_P(Units, UsAndExactSiPrintTheSameCurvesAndReachTheSameHeadDeflection) {
    const Soil_Case& c = GetParam();
    for (const bool under_clay : {false, true}) {
        if (under_clay && c.top_only) continue;
        SCOPED_TRACE(under_clay ? "under soft clay" : "top layer");
        const varno_test::Run_Output us =
            varno_test::Run_Input_Text(Input(c, under_clay, false), 1, "", varno_test::kOneMcName);
        ASSERT_LT(Error_Word, 1) << "US run";
        const double y_us = Load_Case_Results.LC_Head_Deflection[1];
        const varno_test::Run_Output si =
            varno_test::Run_Input_Text(Input(c, under_clay, true), 1, "", varno_test::kOneMcName);
        ASSERT_LT(Error_Word, 1) << "SI run";
        const double y_si = Load_Case_Results.LC_Head_Deflection[1];

        // Warnings have a number per unit system; whether one was raised must agree.
        EXPECT_EQ(us.result == 0, si.result == 0) << us.result << " " << si.result;
        ASSERT_NE(y_us, 0.0);
        EXPECT_NEAR(y_si / (y_us * kInch), 1.0, 1e-6);

        const auto us_points = Printed_Points(us.plot), si_points = Printed_Points(si.plot);
        ASSERT_EQ(us_points.size(), 34u);  // two curves of 17 points
        ASSERT_EQ(si_points.size(), us_points.size());
        double p_scale = 0.0, y_scale = 0.0;
        for (const auto& pt : us_points) {
            y_scale = std::fmax(y_scale, std::fabs(pt.first));
            p_scale = std::fmax(p_scale, std::fabs(pt.second));
        }
        for (size_t k = 0; k < us_points.size(); ++k) {
            const double y = us_points[k].first * kInch, p = us_points[k].second * kLbPerInToKNPerM;
            // Relative to each value, with a floor a millionth below the curve's largest (ES15.7
            // prints 8 digits).
            EXPECT_NEAR(si_points[k].first, y, c.curve_tolerance * std::fmax(std::fabs(y), 1e-3 * y_scale * kInch))
                << "point " << k + 1;
            EXPECT_NEAR(si_points[k].second, p,
                        c.curve_tolerance * std::fmax(std::fabs(p), 1e-3 * p_scale * kLbPerInToKNPerM))
                << "point " << k + 1;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryCriterion, Units, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
