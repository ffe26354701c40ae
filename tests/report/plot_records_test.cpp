// Plot file records: data columns, label column and label text of every record kind, US and SI.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/plot_records.h"
#include "soil/criteria.h"
#include "base/report_io.h"
#include "model/blocks.h"
#include "testkit/run_support.h"

namespace {

using varno_test::Read_Lines;
using varno_test::Temp_Dir;

// Writes records into a fresh plot file and gives back its lines.
std::vector<std::string> Plot_Lines(int units, bool cyclic, const std::function<void()>& write) {
    // The return value is built before dir is destroyed, so the file is read while its directory
    // object still exists. Callers get a copy of the lines and need no path or cleanup of their
    // own.
    Temp_Dir dir;
    // The record writers take no unit argument: units and loading type reach them through
    // Run_Options. Both fields are therefore set before write() runs. They are not put back
    // afterwards, so a test that opens the file itself must set what it depends on.
    Run_Options.IUNITS = units;
    Run_Options.ib_Cyclic_Loading = cyclic;
    const std::string path = dir.file("plot.txt");
    // EXPECT is used here because the ASSERT macros of GoogleTest contain a plain return and do
    // not compile in a function that returns a value.
    EXPECT_TRUE(Out_Open(Plot_File, path, /*comma=*/false));
    write();
    // Closing comes before reading, so that Read_Lines meets a finished file, and a close that
    // reports failure fails the calling test.
    EXPECT_TRUE(Out_Close(Plot_File));
    return Read_Lines(path);
}

// A record: its data from column 1, blanks to column 104, its label from column 105.
std::string Record(const std::string& data, const std::string& label) {
    return data + std::string(104 - data.size(), ' ') + label;
}

// One row of the layout table: the run settings, the call that writes a single record, and the two
// parts of the line expected from it. The test hands units, cyclic and write to Plot_Lines and
// joins data and label with Record.
struct Record_Case {
    // Becomes the last part of the test name, so it must be unique in the table and free of blanks
    // and punctuation; GoogleTest rejects other names.
    const char* name;
    int units;  // 1 US customary, 2 SI
    // True in one row, Line8StiffClayCyclicSI, where the label must say "cyclic" instead of
    // "static" for the same criterion code.
    bool cyclic;
    // Holds the call instead of its result, because the record can be written only after
    // Plot_Lines has set the options and opened the file.
    std::function<void()> write;
    // Ends with the last written character; the blanks up to column 104 are added by Record.
    std::string data;
    std::string label;
};

// Test names and failure messages show the case by its name.
void PrintTo(const Record_Case& c, std::ostream* os) { *os << c.name; }

// ES15.7 by hand: 123.45 -> "  1.2345000E+02", -0.00067 -> " -6.7000000E-04", 0 -> "  0.0000000E+00".
const std::string kES_123 = "  1.2345000E+02";
// These number texts are all 15 characters wide. A minus sign takes one of the two leading blanks,
// so numbers can be joined without a separator and the column of the n-th one is known.
const std::string kES_m67 = " -6.7000000E-04";
const std::string kES_0 = "  0.0000000E+00";
const std::string kES_1 = "  1.0000000E+00";
const std::string kES_2 = "  2.0000000E+00";

// The fixture has no state of its own. What a case needs is set up by Plot_Lines, so the cases can
// run alone or in any order.
class Plot_Record_Layout : public testing::TestWithParam<Record_Case> {};

// Runs once for each row of kRecordCases. A row must produce exactly one line, equal to its data
// and label down to the last blank.
TEST_P(Plot_Record_Layout, DataAndLabelByPosition) {
    const Record_Case& c = GetParam();
    std::vector<std::string> lines = Plot_Lines(c.units, c.cyclic, c.write);
    // Stops the test when nothing was written, since lines[0] would not exist.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], Record(c.data, c.label));
    // The comparison above already fixes the position. This check helps to read a failure: another
    // number means that the label is shifted, while npos means that its text differs.
    EXPECT_EQ(lines[0].find(c.label), 104u) << "label must start in column 105";
}

// The rows copy the kES strings when the table is built. Objects of one source file are
// initialized in the order of their definition, so those strings must stay above the table.
// Integers take five columns, right-aligned. A curve header has ten blanks after its count, so its
// first number starts in column 16: "  120" plus ten blanks is 15 characters. Labels are compared
// as they stand, uneven blanks included, as in "depth (in) , no. p-y points".
const Record_Case kRecordCases[] = {
    {"Line2", 1, false, [] { Plot_Section_Count(3); }, "    3", "Line 2 : Total number of sections"},
    {"Line3a", 1, false, [] { Plot_Thrust_Count(Thrust_Count_Kind::Conventional, 2); }, "    2",
     "Line 3a : Number of axial thrusts for conventional analysis"},
    {"Line3b", 2, false, [] { Plot_Thrust_Count(Thrust_Count_Kind::Input_M_EI, 4); }, "    4",
     "Line 3b : Number of axial thrusts for input M-EI section"},
    {"Line3c", 1, false, [] { Plot_Thrust_Count(Thrust_Count_Kind::LRFD, 5); }, "    5",
     "Line 3c : Number of axial thrusts for LRFD analyses"},
    {"Line3d", 1, false, [] { Plot_Thrust_Count(Thrust_Count_Kind::EI_Only, 1); }, "    1",
     "Line 3d : Number of axial thrusts for EI-only computations"},
    {"Line3e", 1, false, [] { Plot_Thrust_Count(Thrust_Count_Kind::Elastic, 1); }, "    1",
     "Line 3e : Number of axial thrusts for elastic section"},
    {"Line3f", 2, false, [] { Plot_Thrust_Count(Thrust_Count_Kind::Elastic_Plastic, 1); }, "    1",
     "Line 3f : Number of axial thrusts for elastic-plastic section"},
    {"Line4acdUS", 1, false, [] { Plot_Curve_Header(Curve_Kind::Moment_Curvature, 120, 123.45, -0.00067, 2, 3); },
     "  120          " + kES_123 + kES_m67,
     "Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Section 2, Thrust 3"},
    {"Line4acdSI", 2, false, [] { Plot_Curve_Header(Curve_Kind::Moment_Curvature, 120, 123.45, 0.0, 12, 10); },
     "  120          " + kES_123 + kES_0,
     "Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m), Section 12, Thrust 10"},
    {"Line4bUS", 1, false, [] { Plot_Curve_Header(Curve_Kind::Input_M_EI, 7, 0.0, 0.0, 4, 1); },
     "    7          " + kES_0 + kES_0,
     "Line 4b : Input M-EI Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Section 4"},
    {"Line4bSI", 2, false, [] { Plot_Curve_Header(Curve_Kind::Input_M_EI, 7, 0.0, 0.0, 4, 1); },
     "    7          " + kES_0 + kES_0,
     "Line 4b : Input M-EI Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m), Section 4"},
    {"Line4eUS", 1, false, [] { Plot_Curve_Header(Curve_Kind::Elastic, 150, 1.0, 2.0, 1, 1); },
     "  150          " + kES_1 + kES_2,
     "Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips) for linear EI pile at "
     "top of section"},
    {"Line4eSI", 2, false, [] { Plot_Curve_Header(Curve_Kind::Elastic, 150, 1.0, 2.0, 1, 1); },
     "  150          " + kES_1 + kES_2,
     "Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kN) , Nom. Moment Cap. (kN-m) for linear EI pile at top "
     "of section"},
    {"Line4fUS", 1, false, [] { Plot_Curve_Header(Curve_Kind::Elastic_Plastic, 3, 1.0, 2.0, 1, 1); },
     "    3          " + kES_1 + kES_2,
     "Line 4f : Num. Elas-Plas Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kip) at top of section"},
    {"Line4fSI", 2, false, [] { Plot_Curve_Header(Curve_Kind::Elastic_Plastic, 3, 1.0, 2.0, 1, 1); },
     "    3          " + kES_1 + kES_2,
     "Line 4f : Num. Elas-Plas Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m) at top of section"},
    {"Line5acdUS", 1, false, [] { Plot_Curve_Point(Curve_Kind::Moment_Curvature, 123.45, 1.0, -0.00067, 1, 2, 17); },
     kES_123 + kES_1 + kES_m67,
     "Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=17"},
    {"Line5acdSI", 2, false, [] { Plot_Curve_Point(Curve_Kind::Moment_Curvature, 123.45, 1.0, -0.00067, 1, 2, 17); },
     kES_123 + kES_1 + kES_m67,
     "Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=17"},
    {"Line5bUS", 1, false, [] { Plot_Curve_Point(Curve_Kind::Input_M_EI, 0.0, 0.0, 0.0, 3, 1, 1); },
     kES_0 + kES_0 + kES_0,
     "Line 5b : Input M-EI Moment(in-lbs), EI (lb-in2), Curvature (rad/in) for Sect#=3, AxLd#=1, CurvPnt#=1"},
    {"Line5bSI", 2, false, [] { Plot_Curve_Point(Curve_Kind::Input_M_EI, 0.0, 0.0, 0.0, 3, 1, 1); },
     kES_0 + kES_0 + kES_0,
     "Line 5b : Input M-EI Moment (kN-m),  EI A(kN-m2), Curvature (rad/m)  for Sect#=3, AxLd#=1, CurvPnt#=1"},
    {"Line5eUS", 1, false, [] { Plot_Curve_Point(Curve_Kind::Elastic, 0.0, 0.0, 0.0, 1, 1, 150); },
     kES_0 + kES_0 + kES_0,
     "Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=150"},
    {"Line5eSI", 2, false, [] { Plot_Curve_Point(Curve_Kind::Elastic, 0.0, 0.0, 0.0, 1, 1, 150); },
     kES_0 + kES_0 + kES_0,
     "Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=150"},
    {"Line5fUS", 1, false, [] { Plot_Curve_Point(Curve_Kind::Elastic_Plastic, 0.0, 0.0, 0.0, 2, 1, 3); },
     kES_0 + kES_0 + kES_0,
     "Line 5f : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, Pnt#=3"},
    {"Line5fSI", 2, false, [] { Plot_Curve_Point(Curve_Kind::Elastic_Plastic, 0.0, 0.0, 0.0, 2, 1, 3); },
     kES_0 + kES_0 + kES_0,
     "Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, Pnt#=3"},
    {"Line6", 1, false, [] { Plot_PY_Count(0); }, "    0", "Line 6 : number of output p-y curves"},
    {"Line7SoftClayUS", 1, false, [] { Plot_PY_Header(PY_Plot_Labels_Of("SoftClay"), 123.45, 17, 2); },
     kES_123 + "   17", "Line 7:  Soft clay p-y curve depth (in), no. p-y points on curve no. 2"},
    {"Line7SoftClaySI", 2, false, [] { Plot_PY_Header(PY_Plot_Labels_Of("SoftClay"), 123.45, 17, 2); },
     kES_123 + "   17", "Line 7:  Soft clay p-y curve depth (m), no. p-y points on curve no. 2"},
    {"Line7LiqSandSI", 2, false, [] { Plot_PY_Header(PY_Plot_Labels_Of("Liq Sand"), 1.0, 17, 1); }, kES_1 + "   17",
     "Line 7:  p-y curve depth in liquefied sand, no. p-y points on curve no. 1"},
    {"Line7MassRockUS", 1, false, [] { Plot_PY_Header(PY_Plot_Labels_Of("MassRock"), 1.0, 17, 3); }, kES_1 + "   17",
     "Line 7:  Massive rock p-y curve depth (in) , no. p-y points on curve no. 3"},
    {"Line7AboveGround", 1, false, [] { Plot_PY_Header_Above_Ground(-0.00067); }, kES_m67 + "    0",
     "Line 7:  p-y curve depth, no. p-y points"},
    {"Line8SandUS", 1, false, [] { Plot_PY_Point(PY_Plot_Labels_Of("Sand"), 1.0, 2.0, 5); }, kES_1 + kES_2,
     "Line 8(5): y(in), p(lb/in), for sand"},
    {"Line8SandSI", 2, false, [] { Plot_PY_Point(PY_Plot_Labels_Of("Sand"), 1.0, 2.0, 5); }, kES_1 + kES_2,
     "Line 8(5): y(m),  p(kN/m),  for sand"},
    {"Line8StiffClayStatic", 1, false, [] { Plot_PY_Point(PY_Plot_Labels_Of("StfClyBW"), 1.0, 2.0, 12); },
     kES_1 + kES_2, "Line 8(12): y(in), p(lb/in), for static stiff clay w/free water"},
    {"Line8StiffClayCyclicSI", 2, true, [] { Plot_PY_Point(PY_Plot_Labels_Of("StfClyBW"), 1.0, 2.0, 12); },
     kES_1 + kES_2, "Line 8(12): y(m),  p(kN/m),  for cyclic stiff clay w/free water"},
    {"Line8HybridSI", 2, false, [] { Plot_PY_Point(PY_Plot_Labels_Of("HyLiqSnd"), 1.0, 2.0, 1); }, kES_1 + kES_2,
     "Line 8(1): y(m), p(kN/m), hybrid model for liquefied sand"},
    {"Line9", 2, false, [] { Plot_Case_Header(3, 101, 2); }, "    3  101    2",
     "Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI"},
    // A deflection of 3e-21 is noise and is written as zero; x and EI are written as they are.
    {"Line10US", 1, false, [] { Plot_Node_Row(7, 123.45, 3e-21, 1.0, -0.00067, 2.0, 1e-21); },
     kES_123 + kES_0 + kES_1 + kES_m67 + kES_2 + "  1.0000000E-21",
     "Line 10(  7) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)"},
    {"Line10SI", 2, false, [] { Plot_Node_Row(101, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0); },
     kES_0 + kES_0 + kES_0 + kES_0 + kES_0 + kES_0,
     "Line 10(101) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)"},
    {"Line11", 1, false, [] { Plot_Length_Study_Placeholder(4, false); }, "    0",
     "Line 11: Num. points on Ytop vs. Length curve for load case 4"},
    {"Line11LRFD", 2, false, [] { Plot_Length_Study_Placeholder(12, true); }, "    0",
     "Line 11: Num. points on Ytop vs. Length curve for LRFD load case 12"},
    {"Line11a", 1, false, [] { Plot_Length_Study_Count(9, 2); }, "    9",
     "Line 11a: Num. points on Ytop vs. pile length curve for load case 2"},
    {"Line11b", 1, false, [] { Plot_Length_Study_None(2); }, "    0",
     "Line 11b: Num. points on Ytop vs. pile length curve for load case 2"},
    {"Line12US", 1, false, [] { Plot_Length_Study_Row(1.0, 2.0, 123.45, 0.0); }, kES_1 + kES_2 + kES_123 + kES_0,
     "Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)"},
    {"Line12SI", 2, false, [] { Plot_Length_Study_Row(1.0, 2.0, 123.45, 0.0); }, kES_1 + kES_2 + kES_123 + kES_0,
     "Line 12: pile length (m), Ytop (m), Max Moment(kN-m), Max Shear(kN)"},
    {"Line13US", 1, false, [] { Plot_Head_Summary_Row(1.0, 2.0, 123.45, -0.00067, 0.0); },
     kES_1 + kES_2 + kES_123 + kES_m67 + kES_0,
     "Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)"},
    {"Line13SI", 2, false, [] { Plot_Head_Summary_Row(1.0, 2.0, 123.45, -0.00067, 0.0); },
     kES_1 + kES_2 + kES_123 + kES_m67 + kES_0,
     "Line 13: TopV(kN),  TopY(m),  Max Moment(kN-m),   Max Shear(kN),  Rotation(rad)"},
    {"Line14", 1, false, [] { Plot_Stiffness_Count(3); }, "    3",
     "Line 14: Number of stiffness matrix K-values computed"},
    {"Line16", 1, false, [] { Plot_Pushover_Count(5, 5, 2); }, "    5    5    2",
     "Line 16: # free-head pushover steps computed, # fixed-head pushover steps computed, pushover BC type"},
    {"Line16Off", 2, false, [] { Plot_Pushover_Off(); }, "    0    0    0",
     "Line 16: Number pushover steps computed, pushover BC type"},
    {"Line17US", 1, false, [] { Plot_Pushover_Row(1, 4, 1.0, 2.0, 123.45, 0.0, 1.0, 2.0); },
     "    1    4" + kES_1 + kES_2 + kES_123 + kES_0 + kES_1 + kES_2,
     "Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO Shear(lb), X Mmax(ft), X MaxV(ft"},
    {"Line17SI", 2, false, [] { Plot_Pushover_Row(10, 5, 1.0, 2.0, 123.45, 0.0, 1.0, 2.0); },
     "   10    5" + kES_1 + kES_2 + kES_123 + kES_0 + kES_1 + kES_2,
     "Line 17: point#, BC#, Top Y(m), Top M(kN-m), Mmax(kN-m), PO Shear(kN), X Mmax(m), X MaxV(m)"},
    {"Line17aUS", 1, false, [] { Plot_Buckling_Fit(6, 123.45, 1.0, 2.0); }, "    6" + kES_123 + kES_1 + kES_2,
     "Line 17a: Num. Buckling points, Buckling capacity (lbs), a slope, b intercept"},
    {"Line17aSI", 2, false, [] { Plot_Buckling_Fit(6, 123.45, 1.0, 2.0); }, "    6" + kES_123 + kES_1 + kES_2,
     "Line 17a: Num. Buckling points, Buckling capacity (kN), a slope, b intercept"},
    {"Line17b", 1, false, [] { Plot_Buckling_None(); }, "    0",
     "Line 17b: Num. points on pile buckling curve for load case 0"},
    {"Line18RowUS", 1, false, [] { Plot_Buckling_Row(123.45, 1.0, 2.0, 0.0); }, kES_123 + kES_1 + kES_2 + kES_0,
     "Line 18: axial thrust (lbs), Ytop (in), Max Moment (in-lb), Max Shear(lbs)"},
    {"Line18RowSI", 2, false, [] { Plot_Buckling_Row(123.45, 1.0, 2.0, 0.0); }, kES_123 + kES_1 + kES_2 + kES_0,
     "Line 18: axial thrust (kN), Ytop (m), Max Moment (kN-m), Max Shear(kN)"},
    {"Line18Count", 1, false, [] { Plot_Buckling_Count(); }, "    0" + kES_0 + kES_0,
     "Line 18: Number of buckling points computed, Vtop, Mtop"},
};

// Makes one test per table row. The lambda replaces the default index with the row's name, so a
// failing record shows up as, for example,
// AllRecords/Plot_Record_Layout.DataAndLabelByPosition/Line9 and can be picked with a test filter.
INSTANTIATE_TEST_SUITE_P(AllRecords, Plot_Record_Layout, testing::ValuesIn(kRecordCases),
                         [](const testing::TestParamInfo<Record_Case>& info) { return info.param.name; });

// Every criterion that prints p-y curves has a Line 7 and a Line 8 label in both unit systems.
TEST(Plot_PY_Labels, EveryCriterionHasBothLabels) {
    // The same 17 codes as in kPYLabelRows, here without padding. Together the two tests require
    // PY_Plot_Labels_Of to find a code both with and without trailing blanks. A new criterion
    // belongs in both lists.
    const char* codes[] = {"SoftClay", "SoftClyJ", "StfClyBW", "StfClyAW", "StfClyAK", "Sand",
                           "API Sand", "Liq Sand", "HyLiqSnd", "WeakRock", "Vuggy LS", "MassRock",
                           "Piedmont", "Cem Silt", "KS Loess", "Elast SG", "User p-y"};
    for (int units : {1, 2}) {
        for (const char* code : codes) {
            std::vector<std::string> lines = Plot_Lines(units, false, [code] {
                Plot_PY_Header(PY_Plot_Labels_Of(code), 1.0, 17, 1);
                Plot_PY_Point(PY_Plot_Labels_Of(code), 1.0, 2.0, 1);
            });
            ASSERT_EQ(lines.size(), 2u);
            // Index 104 is column 105. A header without a label would have 20 characters, 15 for
            // the depth and 5 for the count; substr would then throw std::out_of_range, which
            // GoogleTest also reports as a failure.
            EXPECT_EQ(lines[0].substr(104, 9), "Line 7:  ") << code;
            // The curve number closes the label. Looking at the last character is enough because
            // the curve number passed above has one digit.
            EXPECT_EQ(lines[0].back(), '1') << code;
            EXPECT_EQ(lines[1].substr(104, 9), "Line 8(1)") << code;
            EXPECT_NE(lines[1].find(units == 1 ? "lb/in" : "kN/m"), std::string::npos) << code;
        }
    }
}

// The p-y labels of every criterion, US and SI, as whole texts from column 105. The code comes as
// the criterion code table holds it, padded with blanks to ten characters.
struct PY_Label_Row {
    // Stored without the blanks; WholeTextsOfEveryCriterion adds them before the lookup.
    const char* code;
    // Indexed with units - 1, so the US text must come first and the SI text second.
    const char* line7[2];  // US customary, SI; the curve number follows
    const char* line8[2];  // after "Line 8(" and the point number (static loading)
};

const PY_Label_Row kPYLabelRows[] = {
    {"SoftClay",
     {"Line 7:  Soft clay p-y curve depth (in), no. p-y points on curve no. ",
      "Line 7:  Soft clay p-y curve depth (m), no. p-y points on curve no. "},
     {"): y(in), p(lb/in), for soft clay", "): y(m),  p(kN/m),  for soft clay"}},
    {"SoftClyJ",
     {"Line 7:  API soft clay p-y curve depth (in), no. points on p-y curve no. ",
      "Line 7:  API soft clay p-y curve depth (m), no. points on p-y curve no. "},
     {"): y(in), p(lb/in), for API soft clay", "): y(m),  p(kN/m),  for API soft clay"}},
    {"StfClyBW",
     {"Line 7:  Stiff clay with free water p-y curve depth (in), no. p-y points on curve no. ",
      "Line 7:  Stiff clay with free water p-y curve depth (m), no. p-y points on curve no. "},
     {"): y(in), p(lb/in), for static stiff clay w/free water",
      "): y(m),  p(kN/m),  for static stiff clay w/free water"}},
    {"StfClyAW",
     {"Line 7:  Stiff clay w/o free water p-y curve depth (in), no. p-y points on curve no. ",
      "Line 7:  Stiff clay w/o free water p-y curve depth (m), no. p-y points on curve no. "},
     {"): y(in), p(lb/in), for stiff clay w/o water", "): y(m),  p(kN/m),  for stiff clay w/o water"}},
    {"StfClyAK",
     {"Line 7:  Stiff clay w/o free water with k p-y curve depth (in), no. p-y points on curve no. ",
      "Line 7:  Stiff clay w/o free water with k p-y curve depth (m), no. p-y points on curve no. "},
     {"): y(in), p(lb/in), for stiff clay w/o water with k", "): y(m),  p(kN/m),  for stiff clay w/o water with k"}},
    {"Sand",
     {"Line 7:  Reese sand p-y curve depth (in), no. p-y points on curve no. ",
      "Line 7:  Reese sand p-y curve depth (m), no. p-y points on curve no. "},
     {"): y(in), p(lb/in), for sand", "): y(m),  p(kN/m),  for sand"}},
    {"API Sand",
     {"Line 7:  API sand p-y curve depth (in), no. p-y points on curve no. ",
      "Line 7:  API sand p-y curve depth (m), no. p-y points on curve no. "},
     {"): y(in), p(lb/in), for API sand", "): y(m),  p(kN/m),  for API sand"}},
    {"Liq Sand",
     {"Line 7:  p-y curve depth in liquefied sand, no. p-y points on curve no. ",
      "Line 7:  p-y curve depth in liquefied sand, no. p-y points on curve no. "},
     {"): y(in), p(lb/in), for liquefied sand", "): y(m),  p(kN/m),  for liquefied sand"}},
    {"HyLiqSnd",
     {"Line 7:  p-y curve depth for hybrid model for liquefied sand, Num. points on p-y curve no. ",
      "Line 7:  p-y curve depth for hybrid model for liquefied sand, Num. points on p-y curve no. "},
     {"): y(in), p(lb/in), hybrid model for liquefied sand", "): y(m), p(kN/m), hybrid model for liquefied sand"}},
    {"WeakRock",
     {"Line 7:  Weak rock p-y curve depth (in), no. p-y points on curve no. ",
      "Line 7:  Weak rock p-y curve depth (m), no. p-y points on curve no. "},
     {"): y(in), p(lb/in), for weak rock", "): y(m),  p(kN/m),  for weak rock"}},
    {"Vuggy LS",
     {"Line 7:  Vuggy limestone p-y curve depth (in), no. p-y points on curve no. ",
      "Line 7:  Vuggy limestone p-y curve depth (m), no. p-y points on curve no. "},
     {"): y(in), p(lb/in), for vuggy limestone rock", "): y(m),  p(kN/m),  for vuggy limestone rock"}},
    {"MassRock",
     {"Line 7:  Massive rock p-y curve depth (in) , no. p-y points on curve no. ",
      "Line 7:  Massive rock p-y curve depth (m), no. p-y points on curve no. "},
     {"): y (in), p (lb/in), for Massive Rock", "): y (m),  p (kN/m),  for Massive Rock"}},
    {"Piedmont",
     {"Line 7:  Piedmont residual p-y curve depth (in), no. p-y points on curve no. ",
      "Line 7:  Piedmont residual p-y curve depth (m), no. p-y points on curve no. "},
     {"): y(in), p(lb/in), for Piedmont residual soil", "): y(m),  p(kN/m),  for Piedmont residual soil"}},
    {"Cem Silt",
     {"Line 7:  Cemented silt p-y curve depth (in), no. p-y points on curve no. ",
      "Line 7:  Cemented silt p-y curve depth (m), no. p-y points on curve no. "},
     {"): y(in), p(lb/in), for cemented c-phi", "): y(m),  p(kN/m),  for cemented c-phi"}},
    {"KS Loess",
     {"Line 7:  Loess p-y curve depth (in), no. p-y points on curve no. ",
      "Line 7:  Loess p-y curve depth (m), no. p-y points on curve no. "},
     {"): y(in), p(lb/in), for Loess", "): y(m),  p(kN/m),  for Loess"}},
    {"Elast SG",
     {"Line 7:  elastic subgrade p-y curve depth (in) , no. p-y points on curve no. ",
      "Line 7:  elastic subgrade p-y curve depth (m), no. p-y points on curve no. "},
     {"): y(in), p(lb/in), for elastic subgrade", "): y(m),  p(kN/m),  for elastic subgrade"}},
    {"User p-y",
     {"Line 7:  User-input p-y curve depth (in), no. p-y points on curve no. ",
      "Line 7:  User-input p-y curve depth (m), no. p-y points on curve no. "},
     {"): y(in), p(lb/in), for user-input p-y curve", "): y(m),  p(kN/m),  for user-input p-y curve"}},
};

// Goes through every row in both unit systems and compares complete lines, where
// EveryCriterionHasBothLabels looks at a few characters of each label.
TEST(Plot_PY_Labels, WholeTextsOfEveryCriterion) {
    for (int units : {1, 2}) {
        for (const PY_Label_Row& row : kPYLabelRows) {
            std::string code(row.code);
            // Pads the code with blanks to ten characters: "Sand" gets six of them, "SoftClay"
            // two.
            code.resize(10, ' ');
            // Capturing code by reference is fine here, because Plot_Lines calls the lambda before
            // it returns and code lives until the end of the loop pass. Curve number 4 and point
            // number 3 differ, so a mix-up of the two would show.
            std::vector<std::string> lines = Plot_Lines(units, false, [&code] {
                Plot_PY_Header(PY_Plot_Labels_Of(code), 1.0, 17, 4);
                Plot_PY_Point(PY_Plot_Labels_Of(code), 1.0, 2.0, 3);
            });
            ASSERT_EQ(lines.size(), 2u);
            // The row's text ends just before the curve number, so "4" completes it. The failure
            // message shows the padded code followed by the unit number.
            EXPECT_EQ(lines[0], Record(kES_1 + "   17", std::string(row.line7[units - 1]) + "4")) << code << units;
            EXPECT_EQ(lines[1], Record(kES_1 + kES_2, std::string("Line 8(3") + row.line8[units - 1])) << code << units;
        }
    }
}

// Line 1 carries its three integers and nothing else; Line 15 its label right after 120 columns.
TEST(Plot_Record_Layout_Special, RunHeaderAndStiffnessRow) {
    // Three records share one file, and their order in the file must be the order of the calls.
    // They are checked as plain texts because none of them has its label in column 105.
    std::vector<std::string> lines = Plot_Lines(1, false, [] {
        // The two header calls differ in all three arguments, so a fixed or swapped value would
        // show. The flag is written as an integer, 0 for false and 1 for true. Whole-line equality
        // also rules out padding blanks after the third integer.
        Plot_Run_Header(3, 1, false);
        Plot_Run_Header(2, 2, true);
        Plot_Stiffness_Row(1.0, 2.0, 123.45, -0.00067, 0.0, 1.0, 2.0, 0.0);
    });
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "    3    1    0");
    EXPECT_EQ(lines[1], "    2    2    1");
    // Eight numbers of 15 characters fill 120 columns, which is already past column 105, so there
    // is no room for the usual padding. The expected label text brings its own two leading blanks.
    EXPECT_EQ(lines[2], kES_1 + kES_2 + kES_123 + kES_m67 + kES_0 + kES_1 + kES_2 + kES_0 +
                            "  Line 15: V, M, K22, K23, K32, K33, ytop, theta");
    // 120 columns of data and two blanks put the "L" at index 122.
    EXPECT_EQ(lines[2].find("Line 15"), 122u);
}

// The plot file keeps decimal points even when the report's files use decimal commas.
TEST(Plot_Record_Layout_Special, DecimalPointWhateverTheMode) {
    // The file is opened here and not through Plot_Lines, because that helper passes comma=false
    // and this test needs true. IUNITS must then be set by hand as well.
    Temp_Dir dir;
    Run_Options.IUNITS = 1;
    const std::string path = dir.file("plot.txt");
    // A test body returns void, so ASSERT can be used and ends the test if the file does not open.
    ASSERT_TRUE(Out_Open(Plot_File, path, /*comma=*/true));
    Plot_Head_Summary_Row(0.25, 0.25, 0.25, 0.25, 0.25);
    ASSERT_TRUE(Out_Close(Plot_File));
    std::vector<std::string> lines = Read_Lines(path);
    ASSERT_EQ(lines.size(), 1u);
    // 0.25 has digits after the decimal mark in its written form, "2.5000000E-01", and the
    // expected text requires a point there.
    EXPECT_EQ(lines[0].substr(0, 15), "  2.5000000E-01");
    // The search stops after the five numbers, 5 * 15 = 75 characters, because the label behind
    // them has commas of its own.
    EXPECT_EQ(lines[0].substr(0, 75).find(','), std::string::npos);
}

// An unknown criterion still writes its data, without a label.
TEST(Plot_Record_Layout_Special, UnknownCriterionWritesDataOnly) {
    // "Frz Soil" is not among the codes of the label tables above. PY_Plot_Labels_Of must still
    // return something that Plot_PY_Header can work with.
    std::vector<std::string> lines =
        Plot_Lines(1, false, [] { Plot_PY_Header(PY_Plot_Labels_Of("Frz Soil"), 1.0, 17, 1); });
    ASSERT_EQ(lines.size(), 1u);
    // The line ends after its 20 data characters: with no label to place, the blanks up to column
    // 104 are left out too.
    EXPECT_EQ(lines[0], kES_1 + "   17");
}

// The writer thread writes the same file as direct writing: every record, in the order of the
// calls, across several batches of node rows and the finished lines between them.
TEST(Plot_Writer_Thread, WritesTheSameFileAsDirectWriting) {
    // One set of calls serves both runs, so a difference between the files can come only from the
    // way of writing. The finished lines stand before, between and after the blocks of node rows,
    // which shows whether the two kinds keep their order.
    auto records = [] {
        Plot_Run_Header(1, 1, false);
        for (int c = 1; c <= 3; ++c) {
            Plot_Case_Header(3, 1500, 1);
            // The values change with the node and the case, so a lost, repeated or misplaced row
            // changes the text. The fourth number, 1e-21, is noise and has to come out as zero on
            // both paths.
            for (int i = 1; i <= 1500; ++i) Plot_Node_Row(i, 0.5 * i, 1e-3 * c / i, -12.5 * i, 1e-21, 7.0 * c, 2.9e10);
            Plot_Length_Study_Placeholder(c, false);
        }
        Plot_Stiffness_Row(1.0, 2.0, 123.45, -0.00067, 0.0, 1.0, 2.0, 0.0);
    };
    // Written without the thread; this is the reference for the second run.
    const std::vector<std::string> direct = Plot_Lines(1, false, records);
    const std::vector<std::string> threaded = Plot_Lines(1, false, [&] {
        // The writer starts after Plot_Lines has opened the file and ends before the file is
        // closed. This order matters: records still waiting in the writer need an open file.
        Begin_Plot_Writer();
        records();
        End_Plot_Writer();
        End_Plot_Writer();  // a second end is harmless
    });
    ASSERT_EQ(direct.size(), 1u + 3u * 1502u + 1u);
    EXPECT_EQ(threaded, direct);
    // Equal files could still be wrong in the same way, so one node row is compared with a text
    // worked out by hand. Index 2 is the first node of the first case, after the run header and
    // the case header. Six numbers take 90 columns, and 14 blanks lead to column 105.
    EXPECT_EQ(direct[2], "  5.0000000E-01  1.0000000E-03 -1.2500000E+01  0.0000000E+00  7.0000000E+00  2.9000000E+10" +
                             std::string(14, ' ') +
                             "Line 10(  1) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)");
}

// A run that ends with an error after the writer thread has started keeps, in order, every record
// of the cases before: 8 cases of 501 nodes, the fifth pushed to excessive deflection.
TEST(Plot_Writer_Thread, ARunEndedByAnErrorKeepsTheRecordsOfTheCasesBefore) {
    // The input is a benchmark file whose loading section is replaced. The rest of it, including
    // the pile division that gives 501 nodes, stays as it is.
    std::string input;
    ASSERT_TRUE(varno_test::Read_File(varno_test::Source_Path("bench/inputs/api_sand_100_cases.dat"), input));
    // Marks where the loading section starts, header and case count together. If the benchmark
    // file no longer has this text, the test stops here instead of running an input it did not
    // mean to.
    const std::size_t loading = input.find("LOADING\n100\n");
    ASSERT_NE(loading, std::string::npos);
    // The eight cases rise in steps of 200 except the fifth, which gets 1.0e9 where 1000 would
    // follow. That one makes the run fail, with four cases before it and three after it.
    input = input.substr(0, loading) +
            "LOADING\n8\n1 1 200 0 0 1\n2 1 400 0 0 1\n3 1 600 0 0 1\n4 1 800 0 0 1\n"
            "5 1 1.0e9 0 0 1\n6 1 1200 0 0 1\n7 1 1400 0 0 1\n8 1 1600 0 0 1\nEND\n";
    const varno_test::Run_Output out = varno_test::Run_Input_Text(input);
    // The run has to end with this error result. Otherwise the row count below would say nothing
    // about a run that stops early.
    EXPECT_EQ(out.result, 211) << out.message;
    int rows = 0;
    for (const std::string& line : varno_test::Split_Lines(out.plot)) {
        // Node rows are recognised by their label; the other records of the plot file are passed
        // over.
        const std::size_t at = line.find("Line 10(");
        if (at == std::string::npos) continue;
        EXPECT_EQ(std::stoi(line.substr(at + 8, 3)), rows % 501 + 1) << "row " << rows;
        ++rows;
    }
    // Four complete cases, 2004 rows in all: nothing is missing from the cases before the error,
    // and the failed case and those after it add no node rows.
    EXPECT_EQ(rows, 4 * 501);
}

}  // namespace
