// Cost of one finite-difference pass and of a whole load case (set-up, six passes, trace lines)
// at 100, 200 and 500 pile increments; both should grow linearly with the node count.
#include <benchmark/benchmark.h>

#include "base/errors.h"
#include "base/pile_profile.h"
#include "base/report_io.h"
#include "model/blocks.h"
#include "pile/mesh.h"
#include "pile/solver.h"
#include "run/load_cases.h"
#include "testkit/run_support.h"

namespace {

// An elastic pile of 1000 in, EI 1e10, on the seeded springs, free head under 1000 lb.
void Set_Up_Pile(int increments) {
    Reset_All_Blocks();
    Run_Options.IUNITS = 1;
    Run_Options.i_Analysis_Type = 3;
    Run_Options.i_Iterations_Limit = 30;
    Run_Options.Convergence_Tolerance = 1e-6;
    Run_Options.Max_Deflection_Limit = 1e6;
    Run_Options.i_Number_Pile_Increments = increments;
    Set_Unit_Labels(1);
    Pile_Section_Table.i_Number_of_Sections = 1;
    Pile_Section_Table.Total_Pile_Length = 1000.0;
    Pile_Section_Table.Section[1].i_Section_Type = 11;
    Pile_Property_Profile_Block& p = Pile_Property_Profile;
    p.Profile_Point_Count = 2;
    p.Profile_Depth[2] = 1000.0;
    // Two equal points, at the head and at 1000 in, make the pile uniform with EI = 1e10 * 1.
    for (int k = 1; k <= 2; ++k) {
        p.Profile_Width[k] = 10.0;
        p.Profile_Inertia[k] = 1.0;
        p.Profile_Modulus[k] = 1.0e10;
        p.Profile_Area[k] = 100.0;
    }
    Run_State.Load_Case_Count = 1;
    Load_Case_Table.Load_Type[1] = 1;
    Load_Case_Table.Load_1[1] = 1000.0;
}

// Times the solver alone: the mesh, stiffness, springs and head load that it works on are put in
// place here by hand, without the load-case loop.
void BM_Solution_Pass(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Set_Up_Pile(n);
    Build_Node_Mesh_For(n, 1000.0);
    Assign_Nodes_To_Sections(n + 1);
    for (int i = 1; i <= n + 1; ++i) {
        Pile_Node_Arrays.Node_EI[i] = 1.0e10;
        // The springs are set once and not updated between passes, so the soil curves add nothing
        // to the time.
        Pile_Node_Arrays.Node_Es[i] = 1000.0;
    }
    Pile_Solution_State.Head_Loading_Type = 1;
    Pile_Solution_State.Head_Shear = 1000.0;
    // Counts on through all iterations, so only the first call gets pass 1 and later ones go far
    // past the limit of 30 set above.
    int pass = 1;
    for (auto _ : state) {
        Solve_Pile_Deflections(pass++);
        benchmark::DoNotOptimize(Pile_Node_Arrays.Node_Y[1]);
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_Solution_Pass)->Arg(100)->Arg(200)->Arg(500)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);

void BM_Whole_Load_Case(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    varno_test::Temp_Dir dir;
    // The three files are opened once, outside the loop: writing the lines is part of the measured
    // time, opening is not. They are closed after the loop, while the temporary folder still
    // exists.
    Out_Open(Report_File, dir.file("report.txt"), false);
    Out_Open(Plot_File, dir.file("plot.txt"), false);
    Out_Open(Message_File, dir.file("messages.txt"), false);
    for (auto _ : state) {
        // The blocks are filled afresh for each iteration, with the clock stopped, so that every
        // load case starts from the same state and not from the solution the last one left.
        state.PauseTiming();
        Set_Up_Pile(n);
        state.ResumeTiming();
        Run_Load_Case_Loop();
        benchmark::DoNotOptimize(Error_Word);
    }
    Out_Close(Report_File);
    Out_Close(Plot_File);
    Out_Close(Message_File);
    // The fit uses the increments n, not the n + 1 nodes; the constant difference does not change
    // a linear order.
    state.SetComplexityN(n);
}
BENCHMARK(BM_Whole_Load_Case)->Arg(100)->Arg(200)->Arg(500)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);

}  // namespace
