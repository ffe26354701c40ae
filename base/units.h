// The mathematical constants and the unit factors of the engine: one definition each. Where a file
// carries a factor with a precision of its own and its results depend on it, that copy stands here
// too, under its own name, beside the one the rest share.
#pragma once

constexpr double kPi = 3.141592653589793;
constexpr double kRadToDeg = 180.0 / kPi;
constexpr double kDegToRad = kPi / 180.0;

constexpr double kPoundsPerKip = 1000.0;
constexpr double kPsiPerKsi = kPoundsPerKip;  // a ksi is a kip per square inch
constexpr double kInchesPerFoot = 12.0;
constexpr double kSquareInchesPerSquareFoot = 144.0;
constexpr double kCubicInchesPerCubicFoot = 1728.0;
constexpr double kMetresPerInch = 0.0254;
constexpr double kMetresPerFoot = 0.3048;
constexpr double kMillimetresPerInch = 25.4;
constexpr double kMillimetresPerMetre = 1000.0;
constexpr double kSquareMillimetresPerSquareMetre = 1.0e6;
constexpr double kMillimetres4PerMetre4 = 1.0e12;  // moments of inertia
constexpr double kSquareMetresPerSquareInch = kMetresPerInch * kMetresPerInch;
constexpr double kMetresPerCentimetre = 0.01;
constexpr double kInchesPerCentimetre = 0.39370078740157477;  // 1 / 2.54; one ulp below 0.01 / 0.0254
constexpr double kLbPerInPerKNPerM = 5.710146660845636;       // 1 kN/m in lb/in
constexpr double kKNPerM3PerPci = 271.4471378;                // 1 lb/in3 in kN/m3
constexpr double kKpaPerKsi = 6894.757291;
constexpr double kKpaPerPsi = kKpaPerKsi / kPsiPerKsi;
constexpr double kPsfPerKpa = 20.8854351212083;
constexpr double kPsiPerKpa = 0.145037738;

// Differently rounded copies of factors above (10 kN/m3 in pci: of 10 / kKNPerM3PerPci). Each is
// kept because the results of the one place that uses it depend on its digits.
constexpr double kLbPerInPerKNPerMLiquefied = 5.710147152;  // the liquefied-sand Pu
constexpr double kKNPerM3PerPciLiquefied = 271.4471312;     // the liquefied-sand unit weight
constexpr double kTenKNPerM3InPci = 0.0368396;              // the liquefied-sand normalized depth
constexpr double kKpaPerKsiStrand = 6894.75729;             // the strand strength of SI runs
constexpr double kKpaPerPsiPiedmont = 6.894757293168;       // the Piedmont field-test moduli

static_assert(kSquareInchesPerSquareFoot == kInchesPerFoot * kInchesPerFoot, "144 in2 in a ft2");
static_assert(kCubicInchesPerCubicFoot == kInchesPerFoot * kInchesPerFoot * kInchesPerFoot, "1728 in3 in a ft3");
static_assert(kSquareMillimetresPerSquareMetre == kMillimetresPerMetre * kMillimetresPerMetre, "1e6 mm2 in a m2");
static_assert(kMillimetres4PerMetre4 == kSquareMillimetresPerSquareMetre * kSquareMillimetresPerSquareMetre,
              "1e12 mm4 in a m4");
static_assert(kSquareMetresPerSquareInch == 0.00064516, "6.4516 cm2 in a in2");
static_assert(kInchesPerCentimetre == 1.0 / 2.54, "1 cm in inches");
