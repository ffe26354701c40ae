// Shared set-up of the solver tests: an elastic pile held directly in the data blocks, and the
// three run files opened in a temporary folder.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/pile_profile.h"
#include "base/report_io.h"
#include "model/blocks.h"
#include "pile/mesh.h"
#include "testkit/run_support.h"
#include "testkit/text_checks.h"

namespace solver_test {

// One uniform pile section from the head (0) to depth `length`: profile EI = modulus x inertia.
// The section type is 11 (elastic) unless given; shape 0 keeps the profile values as they are.
inline void Set_Uniform_Pile(double length, double modulus, double inertia, double width, int section_type = 11) {
    Pile_Section_Table.i_Number_of_Sections = 1;
    Pile_Section_Table.Total_Pile_Length = length;
    Pile_Section_Table.Section[1].i_Section_Type = section_type;
    Pile_Section_Table.Section[1].Section_Length = length;
    Pile_Property_Profile_Block& p = Pile_Property_Profile;
    p.Profile_Point_Count = 2;
    for (int k = 1; k <= 2; ++k) {
        p.Profile_Depth[k] = k == 1 ? 0.0 : length;
        p.Profile_Width[k] = width;
        p.Profile_Inertia[k] = inertia;
        p.Profile_Modulus[k] = modulus;
        p.Profile_Area[k] = width * width;
    }
}

// Reset and the options of a plain run: US units, full analysis, limit 30, one case.
inline void Reset_Run(int units = 1) {
    Reset_All_Blocks();
    Run_Options.IUNITS = units;
    Run_Options.i_Analysis_Type = 3;
    Run_Options.i_Iterations_Limit = 30;
    Run_Options.Convergence_Tolerance = 1e-6;
    Run_Options.Max_Deflection_Limit = 1e6;
    Run_Options.i_Number_Pile_Increments = 100;
    Run_State.Full_Analysis_Code = 3;
    Set_Unit_Labels(units);
}

// A reset run with the mesh of n increments of a uniform pile: EI and springs k at every node and
// the given head loading type.
inline void Set_Up_Pile(int n, double length, double ei, double k, int type) {
    Reset_Run();
    Set_Uniform_Pile(length, ei, 1.0, 10.0);
    ASSERT_TRUE(Build_Node_Mesh_For(n, length));
    Assign_Nodes_To_Sections(Pile_Solution_State.Node_Count);
    for (int i = 1; i <= Pile_Solution_State.Node_Count; ++i) {
        Pile_Node_Arrays.Node_EI[i] = ei;
        Pile_Node_Arrays.Node_Es[i] = k;
    }
    Pile_Solution_State.Head_Loading_Type = type;
}

// The report, plot and run-message files in a temporary folder, read back as lines.
struct Run_Files {
    varno_test::Temp_Dir dir;
    Run_Files() { varno_test::Open_Output_Files(dir); }
    ~Run_Files() { Close(); }
    void Close() { varno_test::Close_Output_Files(); }
    std::vector<std::string> Report() {
        Close();
        return varno_test::Read_Lines(dir.file("report.txt"));
    }
    std::vector<std::string> Messages() {
        Close();
        return varno_test::Read_Lines(dir.file("messages.txt"));
    }
    std::vector<std::string> Plot() {
        Close();
        return varno_test::Read_Lines(dir.file("plot.txt"));
    }
};

using varno_test::Has_Line;
using varno_test::Has_Line_Starting;

inline int Count_Lines_Starting(const std::vector<std::string>& lines, const std::string& start) {
    int n = 0;
    for (const std::string& l : lines)
        if (l.compare(0, start.size(), start) == 0) ++n;
    return n;
}

// Expects `block` to stand in `lines` as consecutive lines, found by its first non-empty line; the
// empty lines that lead the block must precede that line too. Reports the first line that differs.
inline void Expect_Block(const std::vector<std::string>& lines, const std::vector<std::string>& block) {
    size_t lead = 0;
    while (lead < block.size() && block[lead].empty()) ++lead;
    ASSERT_LT(lead, block.size());
    size_t at = 0;
    while (at < lines.size() && lines[at] != block[lead]) ++at;
    ASSERT_LT(at, lines.size()) << "missing: " << block[lead];
    ASSERT_GE(at, lead) << "no room for the leading empty lines of: " << block[lead];
    const size_t start = at - lead;
    for (size_t k = 0; k < block.size(); ++k) {
        ASSERT_LT(start + k, lines.size()) << "block ends early before: " << block[k];
        EXPECT_EQ(lines[start + k], block[k]) << "line " << k << " of the block starting " << block[lead];
        if (lines[start + k] != block[k]) return;
    }
}

}  // namespace solver_test
