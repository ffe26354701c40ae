// Every pair of soil types the reader accepts, one directly above the other, solved through the
// whole engine: the cohesion (or rock strength) on their interface is defined for every pair, so no
// run ends in runtime error 30 or in the internal error of an interface that cannot be found.
#include <gtest/gtest.h>

#include <string>

#include "model/codes.h"
#include "soil/criteria.h"
#include "testkit/run_support.h"

namespace {

using namespace varno_test;

// The value groups of the top and the bottom of a layer of each soil type (US units), as a user
// would give them; slot 0 is not used.
struct Layer_Values {
    const char* top;
    const char* bottom;
};
const Layer_Values kValues[kSoilTypeCount + 1] = {
    {nullptr, nullptr},
    {"60 500 0.01", "60 600 0"},                                     // soft clay
    {"60 1000 0 0", "60 1200 0.005 0"},                              // stiff clay with free water
    {"60 1000 0.005", "60 1200 0.005"},                              // stiff clay without free water
    {"60 1000 0.005 500", "60 1200 0.005 600"},                      // ... with k
    {"60 30 0", "60 32 100"},                                        // sand (Reese)
    {"60 33 90", "60 34 90"},                                        // API sand
    {"60", "60"},                                                    // liquefied sand
    {"60 500 100000 50 0.0005", "60 600 120000 60 0.0005"},          // weak rock
    {"60 3000", "60 3600"},                                          // vuggy limestone
    {"60 2 10 200 300 400", "60 2 12 220 320 420"},                  // Piedmont
    {"60 300 30 0.01 0", "60 400 31 0.01 0"},                        // cemented silt
    {"60 150", "60 160"},                                            // loess
    {"60 800", "60 900"},                                            // elastic subgrade
    {"60 3\n0 0\n0.5 100\n1 150", "60 2\n0 0\n1 200"},               // user p-y curves
    {"60 500 0.01 0.5", "60 600 0.01 0.5"},                          // soft clay with J
    {"60 5000 35 0.25 50 600000 0", "60 6000 35 0.25 50 600000 0"},  // massive rock
    {"60 0 0 0", "60 0 30 0"},                                       // hybrid liquefied sand
    {nullptr, nullptr},                                              // frozen soil: refused
};

// A 40 ft elastic pipe pile, 10 kips at the free head, in layer `above` (0-20 ft) over `below`.
std::string Two_Layer_Input(int above, int below) {
    const auto layer = [](int type, const char* depths) {
        return std::to_string(type) + " " + depths + "\n" + kValues[type].top + "\n" + kValues[type].bottom + "\n";
    };
    return "VARNOP8\nTITLE\nTwo layers\n\n\n\n\n"
           "OPTIONS\nUnits USCS\nComputeEIOnly NO\nUseLRFD NO\nLoading STATIC\nUsePYModifiers NO\nUseTipShear NO\n"
           "UseDistributedLoading NO\nUseSoilMovement NO\nComputeKmatrix NO\nComputePushover NO\n"
           "ComputePileBuckling NO\nNumberPileIncrements\n40\nIterationsLimit\n100\nMaxDeflectionLimit\n100.0\n"
           "ConvergenceTolerance\n1.0E-5\nPrintPYCurves NO\nPrintSummaryOnly YES\nPrintNarrowReport NO\n"
           "ComputeShearCapacity NO\nComputeInteraction NO\nEND OPTIONS\n"
           "SECTIONS\n1\n1\n11\n40.0\n3\n29000000.0\n24.0\n24.0\n0.5\n0.5\n36.91\n36.91\n2549.4\n2549.4\n"
           "SOIL LAYERS\n2\n" +
           layer(above, "0.0 20.0") + layer(below, "20.0 60.0") + "LOADING\n1\n1 1 10000.0 0.0 0.0 1\nEND\n";
}

TEST(InterfacePairs, EveryAcceptedPairRunsWithoutAnInterfaceError) {
    Temp_Dir dir;
    for (int above = 1; above <= kSoilTypeCount; ++above) {
        const Soil_Criterion* upper = Soil_Criterion_Of_Type(above);
        // A type the reader accepts (one with a p-y criterion) needs its values here.
        ASSERT_EQ(upper->curves != nullptr, kValues[above].top != nullptr) << upper->code;
        if (!upper->curves) continue;
        for (int below = 1; below <= kSoilTypeCount; ++below) {
            if (!Soil_Criterion_Of_Type(below)->curves) continue;
            const Run_Output run = Run_Input_Text(Two_Layer_Input(above, below), 1, dir.path, kOneMcName);
            const std::string pair = std::string(upper->code) + " over " + Soil_Criterion_Of_Type(below)->code;
            EXPECT_NE(run.result, 230) << pair;
            EXPECT_NE(run.result, 999) << pair;
            EXPECT_EQ(run.report.find("Runtime Error No. 30"), std::string::npos) << pair;
            // Reading the pair's values went right: the run reached the soil.
            EXPECT_EQ(run.report.find("Input Data Error"), std::string::npos) << pair;
        }
    }
}

}  // namespace
