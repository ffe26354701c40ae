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
// The soil model converts with the exact factors of the pound-force (4.4482216152605 N by
// definition), so that one soil gives one answer whichever unit system describes it.
constexpr double kKNPerPound = 4.4482216152605e-3;
constexpr double kKpaPerPsf = kKNPerPound / (kMetresPerFoot * kMetresPerFoot);
constexpr double kKpaPerPsiExact = kKNPerPound / kSquareMetresPerSquareInch;  // the sections keep kKpaPerPsi
constexpr double kKNPerM3PerPci = kKNPerPound / (kMetresPerInch * kMetresPerInch * kMetresPerInch);
constexpr double kKpaPerKsi = 6894.757291;
constexpr double kKpaPerPsi = kKpaPerKsi / kPsiPerKsi;
constexpr double kPsiPerKpa = 0.145037738;

// Differently rounded copies of factors above. Each is kept because the results of the one place
// that uses it depend on its digits.
constexpr double kKpaPerKsiStrand = 6894.75729;             // the strand strength of SI runs
constexpr double kKpaPerPsiPiedmont = 6.894757293168;       // the Piedmont field-test moduli

static_assert(kSquareInchesPerSquareFoot == kInchesPerFoot * kInchesPerFoot, "144 in2 in a ft2");
static_assert(kCubicInchesPerCubicFoot == kInchesPerFoot * kInchesPerFoot * kInchesPerFoot, "1728 in3 in a ft3");
static_assert(kSquareMillimetresPerSquareMetre == kMillimetresPerMetre * kMillimetresPerMetre, "1e6 mm2 in a m2");
static_assert(kMillimetres4PerMetre4 == kSquareMillimetresPerSquareMetre * kSquareMillimetresPerSquareMetre,
              "1e12 mm4 in a m4");
static_assert(kSquareMetresPerSquareInch == 0.00064516, "6.4516 cm2 in a in2");
static_assert(kInchesPerCentimetre == 1.0 / 2.54, "1 cm in inches");
