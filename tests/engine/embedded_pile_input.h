// The input of an elastic pile wholly in the ground, on which whole runs are checked against the
// closed forms of a beam-column on an elastic foundation (tests/solver/beam_column_reference.h).
#pragma once

#include <string>

namespace embedded_pile {

// 30 m, 610 mm, EI 212,651 kN-m2 (E 200 GPa, I 1.063255E+9 mm4), on a subgrade of k = 2,000 kN/m3
// from the head down (Es = 0.61 m x 2,000 = 1,220 kN/m2), 300 increments, tolerance 2.54E-9 m.
constexpr double kEI = 212651.0;
constexpr double kEs = 0.61 * 2000.0;
constexpr double kLength = 30.0;

// `loading`: the LOADING body; `limit`: the excess-deflection limit (m); `options`: option lines;
// `controls`: the sections after the loading.
inline std::string Input(const std::string& loading, const std::string& limit = "2.54", const std::string& options = "",
                         const std::string& controls = "") {
    return "VARNOP8\nTITLE\nElastic pile wholly on an elastic subgrade\n\n\n\n\n"
           "OPTIONS\nUnits SI\nComputeEIOnly NO\nUseLRFD NO\nLoading STATIC\nUsePYModifiers NO\n"
           "UseTipShear NO\nUseDistributedLoading NO\nUseSoilMovement NO\nNumberPileIncrements\n300\n"
           "IterationsLimit\n100\nMaxDeflectionLimit\n" +
           limit +
           "\nConvergenceTolerance\n2.54E-9\nPrintPYCurves NO\nPrintSummaryOnly YES\nPrintNarrowReport NO\n"
           "ComputeShearCapacity NO\nComputeInteraction NO\n" +
           options +
           "END OPTIONS\n"
           "SECTIONS\n1\n1\n11\n30.0\n2\n200000000.0\n610.0\n610.0\n292247.0\n292247.0\n1063255000.0\n"
           "1063255000.0\nSOIL LAYERS\n1\n13 0.0 30.0\n10.0 2000.0\n10.0 2000.0\nLOADING\n" +
           loading + "\n" + controls + "END\n";
}

}  // namespace embedded_pile
