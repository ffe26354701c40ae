// Whole runs of small piles for the end-to-end tests: one pile problem described once in US
// customary units and written as an input data file in US customary or SI units, run through the
// run entry in a fresh folder. The data blocks keep the run's state for the checks.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "base/errors.h"
#include "model/blocks.h"
#include "testkit/run_support.h"

namespace e2e {

// Exact unit factors from US customary to SI (m, kN).
constexpr double kFoot = 0.3048;                           // m per ft
constexpr double kInch = 0.0254;                           // m per in
constexpr double kPound = 4.4482216152605e-3;              // kN per lbf
constexpr double kPsf = kPound / (kFoot * kFoot);          // kPa per psf
constexpr double kPcf = kPound / (kFoot * kFoot * kFoot);  // kN/m3 per pcf
constexpr double kPsi = kPound / (kInch * kInch);          // kPa per psi
constexpr double kPci = kPound / (kInch * kInch * kInch);  // kN/m3 per pci
constexpr double kInLb = kPound * kInch;                   // kN-m per in-lb
constexpr double kLbPerIn = kPound / kInch;                // kN/m per lb/in

enum Soil_Type { kSoftClay = 1, kStiffClayWater = 2, kStiffClayNoWater = 3, kSand = 5, kAPISand = 6 };

// What one value of a soil layer's property line is, for the unit conversion.
enum class Quantity { Unit_Weight, Cohesion, Plain, Modulus_K };

// The property lines of each soil code, in the reader's order.
inline std::vector<Quantity> Quantities_Of(int type) {
    using Q = Quantity;
    switch (type) {
        case kSoftClay:
            return {Q::Unit_Weight, Q::Cohesion, Q::Plain};
        case kStiffClayWater:
            return {Q::Unit_Weight, Q::Cohesion, Q::Plain, Q::Modulus_K};
        case kStiffClayNoWater:
            return {Q::Unit_Weight, Q::Cohesion, Q::Plain};
        case kSand:
        case kAPISand:
            return {Q::Unit_Weight, Q::Plain, Q::Modulus_K};
        default:
            return {};
    }
}

// A soil layer in the units of US customary input: depths in ft, unit weight in pcf, cohesion in
// psf, k in pci, friction angle in degrees.
struct Layer {
    int type;
    double top_ft, bottom_ft;
    std::vector<double> top, bottom;  // the property lines at the layer's top and bottom
};

// A point of the distributed lateral load: depth below the head in ft, load in lb/in.
struct Load_Point {
    double depth_ft, load;
};

// A free-standing steel pipe pile (one elastic section) with head-loaded cases, US customary.
struct Pile_Problem {
    double length_ft = 60.0;
    double diameter_in = 24.0;
    double wall_in = 0.5;
    double modulus_psi = 29.0e6;
    double area_in2 = 36.91;
    double inertia_in4 = 2843.2;
    std::vector<Layer> layers;
    double shear_lb = 20000.0;
    double moment_inlb = 0.0;
    double thrust_lb = 0.0;
    int load_cases = 1;  // case k of n takes k/n of the shear and of the moment
    std::vector<Load_Point> distributed;
    bool cyclic = false;
    double cycles = 0.0;
    int increments = 100;
    int iterations = 1000;
    double tolerance_in = 1.0e-10;
    double deflection_limit_in = 100.0;
};

// A number with every digit a double holds, so that the SI file states the same problem.
inline std::string Num(double v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

inline double To_SI(Quantity q, double v) {
    switch (q) {
        case Quantity::Unit_Weight:
            return v * kPcf;
        case Quantity::Cohesion:
            return v * kPsf;
        case Quantity::Modulus_K:
            return v * kPci;
        case Quantity::Plain:
            return v;
    }
    return v;
}

// The input data file of the problem; `si` writes it in SI units (m, mm for the section, kN, kPa).
inline std::string Input_Text(const Pile_Problem& p, bool si) {
    const auto length = [si](double ft) { return Num(si ? ft * kFoot : ft); };
    const auto section_length = [si](double in) { return Num(si ? in * 25.4 : in); };  // mm in SI
    const auto line = [](std::string& s, const std::string& v) { s += v + "\n"; };
    std::string t = "VARNOP8\nTITLE\nEnd-to-end pile\n\n\n\n\nOPTIONS\n";
    t += si ? "Units SI\n" : "Units USCS\n";
    t += "ComputeEIOnly NO\nUseLRFD NO\n";
    t += p.cyclic ? "Loading CYCLIC\n" + Num(p.cycles) + "\n" : std::string("Loading STATIC\n");
    t += "UsePYModifiers NO\nUseTipShear NO\n";
    t += p.distributed.empty() ? "UseDistributedLoading NO\n" : "UseDistributedLoading ONE\n";
    t += "UseSoilMovement NO\nComputeKmatrix NO\nComputePushover NO\nComputePileBuckling NO\n";
    t += "NumberPileIncrements\n" + std::to_string(p.increments) + "\n";
    t += "IterationsLimit\n" + std::to_string(p.iterations) + "\n";
    t += "MaxDeflectionLimit\n" + Num(si ? p.deflection_limit_in * kInch : p.deflection_limit_in) + "\n";
    t += "ConvergenceTolerance\n" + Num(si ? p.tolerance_in * kInch : p.tolerance_in) + "\n";
    t += "PrintPYCurves NO\nPrintSummaryOnly NO\n10\nPrintNarrowReport NO\nComputeShearCapacity NO\n"
         "ComputeInteraction NO\nEND OPTIONS\n";

    // One elastic circular pipe section (type 11, shape 3).
    t += "SECTIONS\n1\n1\n11\n" + length(p.length_ft) + "\n3\n";
    line(t, Num(si ? p.modulus_psi * kPsi : p.modulus_psi));
    for (int k = 0; k < 2; ++k) line(t, section_length(p.diameter_in));
    for (int k = 0; k < 2; ++k) line(t, section_length(p.wall_in));
    for (int k = 0; k < 2; ++k) line(t, Num(si ? p.area_in2 * 645.16 : p.area_in2));
    for (int k = 0; k < 2; ++k) line(t, Num(si ? p.inertia_in4 * 416231.4256 : p.inertia_in4));

    t += "SOIL LAYERS\n" + std::to_string(p.layers.size()) + "\n";
    for (const Layer& L : p.layers) {
        t += std::to_string(L.type) + " " + length(L.top_ft) + " " + length(L.bottom_ft) + "\n";
        const std::vector<Quantity> q = Quantities_Of(L.type);
        for (const std::vector<double>* values : {&L.top, &L.bottom}) {
            std::string group;
            for (size_t k = 0; k < q.size() && k < values->size(); ++k)
                group += (k ? " " : "") + Num(si ? To_SI(q[k], (*values)[k]) : (*values)[k]);
            line(t, group);
        }
    }

    t += "LOADING\n" + std::to_string(p.load_cases) + "\n";
    for (int k = 1; k <= p.load_cases; ++k) {
        const double f = static_cast<double>(k) / p.load_cases;
        const double shear = f * p.shear_lb, moment = f * p.moment_inlb;
        t += std::to_string(k) + " 1 " + Num(si ? shear * kPound : shear) + " " + Num(si ? moment * kInLb : moment) +
             " " + Num(si ? p.thrust_lb * kPound : p.thrust_lb) + " 1\n";
    }
    if (!p.distributed.empty()) {
        t += std::to_string(p.distributed.size()) + "\n";
        int k = 0;
        for (const Load_Point& d : p.distributed)
            t += std::to_string(++k) + " " + length(d.depth_ft) + " " + Num(si ? d.load * kLbPerIn : d.load) + "\n";
    }
    t += "END\n";
    return t;
}

// Runs an input data file through the run entry in a fresh folder and returns the result code;
// `report` receives the output report when given.
inline int Run_Input(const std::string& input, std::string* report = nullptr) {
    const varno_test::Run_Output run = varno_test::Run_Input_Text(input, 1, "", varno_test::kOneMcName);
    if (report) *report = run.report;
    return run.result;
}

inline int Run_Problem(const Pile_Problem& p, bool si, std::string* report = nullptr) {
    return Run_Input(Input_Text(p, si), report);
}

}  // namespace e2e
