// Printed p-y curves at requested depths: plot records Line 6/7/8, the report blocks and tables,
// US and SI, and the mesh put back afterwards.
#include <cmath>
#include <string>

#include "soil/py_dispatch.h"
#include "soil/py_output.h"
#include "tests/soil/soil_fixture.h"

namespace {

using namespace soil_test;

// Each expected cell is 12 characters wide, whichever format its magnitude selects, so the table
// columns stay aligned. The strings are compared whole, so a changed pad or decimal count fails
// here.
TEST(PY_Table_Cell, MagnitudeBands) {
    struct Row {
        double v;
        const char* cell;
    } rows[] = {
        {0.0, "     0.00000"},    {1.0e-13, "     0.00000"},   // below 1e-12: zero
        {0.0005, "  0.00050000"}, {1.0e-5, "  0.00001000"},    // F11.8 from 1e-5 to 0.001
        {1.5e-6, " 1.50000E-06"}, {2.4, "     2.40000"},       // ES12.5 below 1e-5; F11.5
        {-3.25, "    -3.25000"},  {250000.0, "     250000."},  // F11.0 above 99999.99999
        {1.5e9, " 1.50000E+09"},                               // ES12.5 above 99999999.99
    };
    for (const Row& r : rows) EXPECT_EQ(PY_Table_Cell(r.v), r.cell) << r.v;
    // A NaN compares false with every band limit, so it needs its own result. The text is 12
    // characters long too and fills the cell.
    EXPECT_EQ(PY_Table_Cell(std::nan("")), "Not-a-Number");
}

// Elastic subgrade 0-50 (k_s 100), user curves 50-100; two requested depths, one in each layer.
class Printed_Curves : public Soil_Files {
protected:
    // Builds the two-layer case, prints its curves and closes the files before a test reads the
    // plot, report or message lines. Only lengths are multiplied by scale: the modulus and the
    // curve loads stay at 100 in either unit system, so the SI run is not the US pile converted.
    void Set_Up(int units, double scale) {
        Reset_Run(units);
        Make_Pile(100.0 * scale, 12.0 * scale, 10);
        Add_Layer(kElasticSG, 0.0, 50.0 * scale);
        Add_Layer(kUserPY, 50.0 * scale, 100.0 * scale);
        // Layer L takes its soil properties from points 2L - 1 (top) and 2L (bottom): 1 and 2 for
        // this layer, 3 and 4 for the user curves below.
        Soil_Property_Profile.Elastic_Subgrade_Modulus[1] = Soil_Property_Profile.Elastic_Subgrade_Modulus[2] = 100.0;
        // Curves 3 and 4 belong to the top and bottom of layer 2. Only their second point is set;
        // the expected p = 100 y in the US test relies on the first point being left at the
        // origin.
        for (int c = 3; c <= 4; ++c) {
            User_PY_Curves.User_PY_Depth[c] = (c == 3 ? 50.0 : 100.0) * scale;
            User_PY_Curves.User_PY_Count[c] = 2;
            User_PY_Curves.User_PY_y[c][2] = 1.0 * scale;
            User_PY_Curves.User_PY_p[c][2] = 100.0;
        }
        // The node at the interface goes to the lower layer, which gives nodes 1 to 5 and 6 to 11.
        // The mesh test below expects these same ranges after printing.
        Assign_Nodes_To_Layers(11);  // as the solution left them
        Open();
        Print_Curves_At({25.0 * scale, 75.0 * scale});
        Close();
    }
    // Counts the lines that begin with the prefix. A line shorter than the prefix compares unequal
    // and is not counted.
    int Count_Starting(const std::vector<std::string>& lines, const std::string& prefix) const {
        int n = 0;
        for (const std::string& l : lines)
            if (l.compare(0, prefix.size(), prefix) == 0) ++n;
        return n;
    }
    // Returns the index of the first report line equal to the whole text, or -1. Callers must
    // assert on the result before they use it as a base for report[es + n], since -1 would index
    // outside the block.
    int Find(const std::string& line) const {
        for (std::size_t i = 0; i < report.size(); ++i)
            if (report[i] == line) return static_cast<int>(i);
        return -1;
    }
};

TEST_F(Printed_Curves, UsCustomary) {
    Set_Up(1, 1.0);
    ASSERT_EQ(Error_Word, 0);
    ASSERT_EQ(plot.size(), 1u + 2u * 18u);
    EXPECT_EQ(plot[0], Plot_Line("    2", "Line 6 : number of output p-y curves"));
    EXPECT_EQ(plot[1], Plot_Line("  2.5000000E+01   17",
                                 "Line 7:  elastic subgrade p-y curve depth (in) , no. p-y points on curve no. 1"));
    // Last point of the subgrade curve: y = 0.2 b = 2.4 in, p = k_s b y = 100 x 12 x 2.4.
    EXPECT_EQ(plot[18],
              Plot_Line("  2.4000000E+00  2.8800000E+03", "Line 8(17): y(in), p(lb/in), for elastic subgrade"));
    EXPECT_EQ(plot[19], Plot_Line("  7.5000000E+01   17",
                                  "Line 7:  User-input p-y curve depth (in), no. p-y points on curve no. 2"));
    // User curve at 75 in, halfway: p = 100 y (both curves); last point y = 0.1 b = 1.2 beyond y2 = 1: flat 100.
    EXPECT_EQ(plot[36],
              Plot_Line("  1.2000000E+00  1.0000000E+02", "Line 8(17): y(in), p(lb/in), for user-input p-y curve"));

    // The 40-character title starts in column 41 - 40 / 2.
    EXPECT_GE(Find(std::string(20, ' ') + "p-y Curves Reported for Specified Depths"), 0);
    const int es = Find("p-y Curve for Elastic Subgrade");
    ASSERT_GE(es, 0);
    EXPECT_EQ(report[es + 2], Param("Soil Layer Number", "         1"));
    EXPECT_EQ(report[es + 3], Param("Depth of top of Layer 1 below pile head", "       0.000 ft"));
    // The report gives depths in feet (25 / 12 = 2.083), while the plot record above keeps the
    // same depth in inches.
    EXPECT_EQ(report[es + 4], Param("Depth of p-y curve below pile head", "       2.083 ft"));
    EXPECT_EQ(report[es + 6], Param("Pile diameter", "      12.000 in"));
    EXPECT_EQ(report[es + 7], Param("Elastic subgrade modulus", "     100.000 pci"));
    EXPECT_EQ(report[es + 8], Param("p-multiplier", "     1.00000"));
    EXPECT_EQ(report[es + 10], "");
    EXPECT_EQ(report[es + 11], "   y, inches         p, lbs/in   ");
    EXPECT_EQ(report[es + 12], "---------------   ---------------");
    // Table row n stands at es + 12 + n, so the 17 points fill es + 13 to es + 29.
    EXPECT_EQ(report[es + 13], "       0.00000           0.00000");
    EXPECT_EQ(report[es + 29], "       2.40000        2880.00000");
    // Three empty lines close the layer, then the user-curve block.
    EXPECT_EQ(report[es + 30], "");
    EXPECT_EQ(report[es + 32], "");
    const int user = Find("p-y Curve Computed by Interpolation Between User-input Curves");
    ASSERT_GT(user, es);
    // The two blocks format alike items differently: here the layer number is padded to 12 columns
    // instead of 10 and the p-multiplier has three decimals instead of five. Sharing one format
    // between them would break these matches.
    EXPECT_EQ(report[user + 2], Param("Soil Layer Number", "           2"));
    EXPECT_EQ(report[user + 7], Param("p-multiplier", "       1.000"));
    // The message is expected once for the whole run, not once for each of the two depths.
    EXPECT_EQ(Count_Starting(messages, "Computing p-y curves for output at user-specified depths."), 1);
}

TEST_F(Printed_Curves, SI) {
    Set_Up(2, 0.0254);
    ASSERT_EQ(Error_Word, 0);
    ASSERT_EQ(plot.size(), 37u);
    EXPECT_EQ(plot[1], Plot_Line("  6.3500000E-01   17",
                                 "Line 7:  elastic subgrade p-y curve depth (m), no. p-y points on curve no. 1"));
    // The label starts at offset 104 of a plot record. Cutting there checks the unit text without
    // repeating the numbers.
    EXPECT_EQ(plot[2].substr(104), "Line 8(1): y(m),  p(kN/m),  for elastic subgrade");
    EXPECT_EQ(plot[19].substr(104), "Line 7:  User-input p-y curve depth (m), no. p-y points on curve no. 2");
    const int es = Find("p-y Curve for Elastic Subgrade");
    ASSERT_GE(es, 0);
    EXPECT_EQ(report[es + 4], Param("Depth of p-y curve below pile head", "       0.635 m"));
    EXPECT_EQ(report[es + 6], Param("Pile diameter", "       0.305 m"));  // metres for the subgrade
    EXPECT_EQ(report[es + 7], Param("Elastic subgrade modulus", "     100.000 kN/m3"));
    EXPECT_EQ(report[es + 11], "   y, meters          p, kN/m    ");
    const int user = Find("p-y Curve Computed by Interpolation Between User-input Curves");
    ASSERT_GT(user, es);
    // The user-curve block gives the diameter in millimetres, 0.3048 x 1000, unlike the subgrade
    // block above.
    EXPECT_EQ(report[user + 6], Param("Pile diameter", "     304.800 mm"));
}

// Loess 0-50 (q_c 1000 psi) and Piedmont 50-100 (SPT N60 10 to 20), N = -5 cycles; one curve in each.
TEST_F(Printed_Curves, LoessAndPiedmontBlocks) {
    // This case does not call Assign_Nodes_To_Layers as Set_Up does, so the curves have to come
    // out right without layer ranges left by a solution.
    Reset_Run(1);
    Make_Pile(100.0, 12.0, 10);
    Add_Layer(kLoess, 0.0, 50.0);
    Add_Layer(kPiedmont, 50.0, 100.0);
    Soil_Property_Profile.Cone_Tip_Resistance[1] = Soil_Property_Profile.Cone_Tip_Resistance[2] = 1000.0;
    // The test type is set at the layer's top point only (3), while the blow counts are given at
    // both ends, so that depth 75, halfway down the layer, yields 15.
    Soil_Property_Profile.i_Field_Test_Type[3] = 1;
    Soil_Property_Profile.SPT_Blowcount[3] = 10.0;
    Soil_Property_Profile.SPT_Blowcount[4] = 20.0;
    // The cycle count enters the expected p_u by its size, as ln 5, but the report prints it with
    // its sign.
    Run_Options.Number_Of_Cycles = -5.0;
    Open();
    Print_Curves_At({6.0, 75.0});
    Close();
    ASSERT_EQ(Error_Word, 0);

    // Loess at x = 6 in < 2b: q_c = 1000 (0.5 + 6 / 24) = 750; p_u0 = 0.409 q_c = 306.75;
    // p_u = 12 x 306.75 / (1 + 0.24 ln 5) = 2655.336; E_i = p_u / 0.117 = 22695.182.
    const int loess = Find("p-y Curve for Loess");
    ASSERT_GE(loess, 0);
    EXPECT_EQ(report[loess + 7], Param("Depth Adj. Cone tip resistance", "     750.000 psi"));
    EXPECT_EQ(report[loess + 8], Param("Initial Modulus, Ei", "   22695.182 psi"));
    EXPECT_EQ(report[loess + 9], Param("p_u0", "     306.750 psi"));
    EXPECT_EQ(report[loess + 10], Param("p_u", "    2655.336 lb/in"));
    EXPECT_EQ(report[loess + 11], Param("Number of Cycles of Loading", "         -5. cycles"));
    EXPECT_EQ(report[loess + 12], Param("p-multiplier", "     1.00000"));

    // Piedmont at z = 75: N60 = 15, k = 22 x 15 = 330 psi/in.
    const int piedmont = Find("p-y Curve Computed Using the Piedmont Residual Soil Criteria");
    ASSERT_GT(piedmont, loess);
    EXPECT_EQ(report[piedmont + 3], Param("Depth of top of Layer 2 below pile head", "       4.167 ft"));
    EXPECT_EQ(report[piedmont + 7], Param("Type of Field Test", "Standard Penetration Test"));
    EXPECT_EQ(report[piedmont + 8], Param("SPT  N60-value", "      15.000  blows/ft"));
    EXPECT_EQ(report[piedmont + 9], Param("Initial p-y Modulus from Field Tests", "     330.000 psi/in"));
    EXPECT_EQ(report[piedmont + 11], Param("y-multiplier", "     1.00000"));

    ASSERT_EQ(plot.size(), 1u + 2u * 18u);
    EXPECT_EQ(plot[1],
              Plot_Line("  6.0000000E+00   17", "Line 7:  Loess p-y curve depth (in), no. p-y points on curve no. 1"));
    // Last loess point: y = 50 y_r = 5.85 in, p = E_i y / (1 + 50 (1 + 0.1 e^-50)) = 2603.27.
    EXPECT_EQ(plot[18].substr(104), "Line 8(17): y(in), p(lb/in), for Loess");
    // Deflection and load occupy 15 characters each at the start of a record. Parsing them allows
    // a tolerance for the last printed digits, which an exact string match would not.
    EXPECT_NEAR(std::stod(plot[18].substr(0, 15)), 5.85, 1e-6);
    EXPECT_NEAR(std::stod(plot[18].substr(15, 15)), 2603.2709, 1e-3);
    EXPECT_EQ(plot[19], Plot_Line("  7.5000000E+01   17",
                                  "Line 7:  Piedmont residual p-y curve depth (in), no. p-y points on curve no. 2"));
    // Second Piedmont point: y_1 = 0.001 b, p = k b y_1 = 47.52; the last two at p_u = 0.00811202840151955 k b^2.
    EXPECT_EQ(plot[21],
              Plot_Line("  1.2000000E-02  4.7520000E+01", "Line 8(2): y(in), p(lb/in), for Piedmont residual soil"));
    EXPECT_NEAR(std::stod(plot[35].substr(15, 15)), 385.48359, 1e-4);
    // The deflection gives y_u = 0.4725 / 1.05 = 0.45 in. The load equals that of the point
    // before, so the curve is flat beyond y_u.
    EXPECT_EQ(plot[36].substr(0, 30), "  4.7250000E-01  3.8548359E+02");  // 1.05 y_u
}

// Piedmont by the pressuremeter (test type 4), Epmt 1000 psi: k = 0.235 Epmt = 235 psi/in.
TEST_F(Printed_Curves, PiedmontPressuremeterBlockNamesItsTest) {
    Reset_Run(1);
    Make_Pile(100.0, 12.0, 10);
    Add_Layer(kPiedmont, 0.0, 100.0);
    // As with the blow counts, the type is given at the top point alone and the measured value at
    // both. With 1000 at each end, the modulus does not depend on the requested depth.
    Soil_Property_Profile.i_Field_Test_Type[1] = 4;
    Soil_Property_Profile.Pressuremeter_Modulus[1] = Soil_Property_Profile.Pressuremeter_Modulus[2] = 1000.0;
    Open();
    Print_Curves_At({50.0});
    Close();
    ASSERT_EQ(Error_Word, 0);
    const int piedmont = Find("p-y Curve Computed Using the Piedmont Residual Soil Criteria");
    ASSERT_GE(piedmont, 0);
    EXPECT_EQ(report[piedmont + 7], Param("Type of Field Test", "Pressuremeter Test"));
    EXPECT_EQ(report[piedmont + 8], Param("PMT Epmt", "    1000.000  psi"));
    EXPECT_EQ(report[piedmont + 9], Param("Initial p-y Modulus from Field Tests", "     235.000 psi/in"));
}

// The requested depths, 25 and 75, fall between the nodes, which are 10 in apart. Any node moved
// to a requested depth and not put back would therefore show up in Node_X.
TEST_F(Printed_Curves, TheMeshIsLeftAsTheSolutionLeftIt) {
    Set_Up(1, 1.0);
    EXPECT_EQ(Pile_Solution_State.Node_Count, 11);
    for (int i = 1; i <= 11; ++i) EXPECT_DOUBLE_EQ(Pile_Node_Arrays.Node_X[i], 10.0 * (i - 1)) << i;
    // The ranges must be restored along with the coordinates. Node 6 at z = 50 lies on the
    // interface and stays with layer 2.
    EXPECT_EQ(Layer_Node_Ranges.i_TopNodeInLayer[1], 1);
    EXPECT_EQ(Layer_Node_Ranges.i_BottomNodeInLayer[1], 5);
    EXPECT_EQ(Layer_Node_Ranges.i_TopNodeInLayer[2], 6);
    EXPECT_EQ(Layer_Node_Ranges.i_BottomNodeInLayer[2], 11);
}

TEST_F(Printed_Curves, ADepthOnAnInterfaceUsesTheLowerLayer) {
    Reset_Run(1);
    Make_Pile(100.0, 12.0, 10);
    Add_Layer(kElasticSG, 0.0, 50.0);
    Add_Layer(kFrozen, 50.0, 100.0);
    Open();
    Print_Curves_At({50.0});
    Close();
    EXPECT_EQ(Error_Word, 0);
    ASSERT_EQ(plot.size(), 1u);  // the frozen soil prints nothing but its empty lines
    EXPECT_EQ(Find("p-y Curve for Elastic Subgrade"), -1);
}

TEST_F(Printed_Curves, ADepthAboveTheGroundEndsTheRun) {
    Reset_Run(1);
    Make_Pile(100.0, 12.0, 10);
    // The ground starts at 10 in, so the requested depth of 5 in lies in no layer.
    Add_Layer(kElasticSG, 10.0, 100.0);
    PY_Output_Depths.PY_Output_Count = 1;
    PY_Output_Depths.PY_Output_Depth[1] = 5.0;
    Open();
    Report_PY_Curves_At_Depths();
    Close();
    // Error_Word holds the reported number plus 100: 23 becomes 123, just as input error 70
    // becomes 170 in the dispatch test.
    EXPECT_EQ(Error_Word, 123);
    EXPECT_GE(Find("**** Input Data Error No. 23 (This error is non-fatal) ****"), 0);
    ASSERT_EQ(plot.size(), 2u);
    EXPECT_EQ(plot[1], Plot_Line("  5.0000000E+00    0", "Line 7:  p-y curve depth, no. p-y points"));
}

}  // namespace
