// Stiff clay without free water, static loading, over the upper reach of its curve: from 8 y50,
// where a soft clay would already sit on its plateau, to 16 y50, where this one reaches pu, and
// beyond. Points by hand from p = 0.5 pu (y / y50)^0.25.
#include <cmath>

#include "soil/py_criteria.h"
#include "soil/stiff_clay_core.h"
#include "tests/soil/soil_fixture.h"

namespace {

using namespace soil_test;

// p at y = r y50 for the rows below: 0.5 x 1000 x r^0.25 (pu = 1000 lb/in, y50 = 0.2 in), and pu
// from 16 y50 on.
struct Point_Row {
    double r;  // y / y50
    double p;  // lb/in
};
const Point_Row kRows[] = {
    {8.0, 840.8964152537145},   // 500 x 8^0.25
    {10.0, 889.1397050194614},  // 500 x 10^0.25
    {12.0, 930.6048591020996},  // 500 x 12^0.25
    {14.0, 967.1682101338347},  // 500 x 14^0.25
    {15.9, 998.4338244815448},  // 500 x 15.9^0.25, just short of pu
    {16.0, 1000.0},             // 500 x 2
    {16.5, 1000.0},
    {24.0, 1000.0},
};

TEST(StiffClayNoWaterStatic, CurveFromEightToSixteenY50AndBeyond) {
    for (const Point_Row& row : kRows) {
        const Stiff_Clay_No_Water_Curve curve{1000.0, 0.2, 1.0, 0.0, false, false};
        EXPECT_NEAR(Stiff_Clay_No_Water_P(curve, row.r * 0.2), row.p, 1e-9) << row.r << " y50";
    }
}

// The criterion on a node: US, a 24 in pile 480 in long on 40 increments, the node at 120 in;
// c = 10 psi, g' = 0.04 pci, e50 from the default of the class (0.007 for 1000 to 2000 psf).
//   pct = c (3 b + 0.5 x) + g' x b = 10 (72 + 60) + 0.04 x 120 x 24 = 1435.2
//   pcd = 9 c b = 2160, so pu = 1435.2;  y50 = 2.5 e50 b = 0.42 in
// Es = p / y with p = 717.6 (y / y50)^0.25 up to 16 y50 and 1435.2 beyond.
class Stiff_Clay_No_Water_Node : public Soil_Files {
protected:
    void SetUp() override {
        Open();
        Reset_Run(1);
        Make_Pile(480.0, 24.0, 40);
        Add_Layer(kStiffClayNoWater, 0.0, 600.0);
        Soil_Property_Profile_Block& s = Soil_Property_Profile;
        s.Cohesion[1] = s.Cohesion[2] = 10.0;
        s.Effective_Unit_Weight[1] = s.Effective_Unit_Weight[2] = 0.04;
        s.Epsilon_50[1] = s.Epsilon_50[2] = 0.0;
    }
};

TEST_F(Stiff_Clay_No_Water_Node, SecantModulusFromEightToSixteenY50AndBeyond) {
    const double y50 = 0.42, pu = 1435.2;
    for (const Point_Row& row : kRows) {
        const double y = row.r * y50;
        const double p = pu * row.p / 1000.0;  // the same shape scaled to this pu
        EXPECT_NEAR(Es_At(Compute_PY_Stiff_Clay_No_Water, 11, y) * y, p, 1e-9 * p) << row.r << " y50";
        EXPECT_EQ(Error_Word, 0);
    }
}

}  // namespace
