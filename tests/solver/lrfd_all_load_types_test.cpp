// LRFD combinations of every load type, the last one (Sp) included: one loading group of a single
// type, factored 1.5 by a combination that names that type alone, loads the pile as the factored
// loads given directly to a conventional load case do.
#include <gtest/gtest.h>

#include <string>

#include "model/blocks.h"
#include "testkit/run_support.h"

namespace {

using varno_test::Run_Input_Text;
using varno_test::Run_Output;

std::string Example_SI() {
    std::string text;
    EXPECT_TRUE(varno_test::Read_File(varno_test::Source_Path("examples/elastic_pile_si.dat"), text));
    return text;
}

void Replace(std::string& text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
}

// The example's loading replaced by `loading` (from LOADING up to the printed p-y depths).
std::string With_Loading(std::string text, const std::string& loading) {
    const size_t from = text.find("LOADING\n"), to = text.find("DEPTHS OF PRINTED");
    text.replace(from, to - from, loading);
    return text;
}

// One group of type `type`: 100 kN, 50 kN-m and 400 kN at the head, 4 kN/m along the whole 20 m
// pile; one combination with the factor 1.5 on that type alone.
std::string LRFD_Input(int type) {
    std::string text = Example_SI();
    Replace(text, "UseLRFD NO", "UseLRFD YES");
    std::string factors;
    for (int t = 1; t <= 13; ++t) factors += t == type ? " 1.5" : " 0";
    return With_Loading(text, "LRFD LOADS\n1\n1 " + std::to_string(type) +
                                  " 100.0 50.0 400.0 2\n1 0.0 4.0\n2 20.0 4.0\n"
                                  "LRFD FACTORS AND CASES\n1\n1" +
                                  factors + " 0.9 0.9\nOne load type\n");
}

// The same pile loaded directly: 1.5 x (100 kN, 50 kN-m, 400 kN) at the head, 1.5 x 4 kN/m along it.
std::string Direct_Input() {
    std::string text = Example_SI();
    Replace(text, "UseDistributedLoading NO", "UseDistributedLoading ONE");
    return With_Loading(text, "LOADING\n1\n1 1 150.0 75.0 600.0 1\n2\n1 0.0 6.0\n2 20.0 6.0\n");
}

TEST(LRFD_Load_Types, EachTypeAloneLoadsThePileAsItsFactoredLoadsGivenDirectly) {
    const Run_Output direct = Run_Input_Text(Direct_Input());
    ASSERT_EQ(direct.result, 0) << direct.report;
    const double y_direct = Load_Case_Results.LC_Head_Deflection[1];
    const double m_direct = Load_Case_Results.LC_Max_Moment[1];
    ASSERT_GT(y_direct, 0.0);
    for (int type = 1; type <= 13; ++type) {
        const Run_Output run = Run_Input_Text(LRFD_Input(type));
        ASSERT_EQ(run.result, 0) << "type " << type << "\n" << run.report;
        // By hand: 1.5 x 100, 1.5 x 50, 1.5 x 400; one distinct thrust.
        const LRFD_Combinations_Block& c = LRFD_Combinations;
        EXPECT_DOUBLE_EQ(c.Factored_Horizontal_Force[1], 150.0) << "type " << type;
        EXPECT_DOUBLE_EQ(c.Factored_Moment[1], 75.0) << "type " << type;
        EXPECT_DOUBLE_EQ(c.Factored_Vertical_Force[1], 600.0) << "type " << type;
        EXPECT_EQ(Axial_Thrust_List.Axial_Thrust_Count, 1) << "type " << type;
        EXPECT_DOUBLE_EQ(Axial_Thrust_List.Axial_Thrust_Values[1], 600.0) << "type " << type;
        // The uniform load averages to 4 kN/m over every node's tributary length, head and tip too.
        EXPECT_NEAR(LRFD_Node_Loads.LRFD_Node_Load[1][type], 4.0, 1e-12) << "type " << type;
        EXPECT_NEAR(LRFD_Node_Loads.Factored_Node_Load[1], 6.0, 1e-12) << "type " << type;
        // The same pile under the same loads: the two solutions differ by far less than the
        // convergence tolerance (2.54e-7 m on a head deflection near 4.9 mm).
        EXPECT_NEAR(Load_Case_Results.LC_Head_Deflection[1] / y_direct, 1.0, 1e-4) << "type " << type;
        EXPECT_NEAR(Load_Case_Results.LC_Max_Moment[1] / m_direct, 1.0, 1e-4) << "type " << type;
    }
}

}  // namespace
