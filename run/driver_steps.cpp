// Set-up of one solution step of the length study and the optional analyses.
#include "run/driver_steps.h"

#include <cmath>

#include "base/pile_profile.h"
#include "model/codes.h"
#include "model/blocks.h"
#include "model/section_codes.h"
#include "pile/mesh.h"
#include "pile/lrfd_combinations.h"
#include "pile/node_response.h"
#include "pile/solver.h"
#include "run/load_cases.h"
#include "section/elastic_sections.h"
#include "soil/py_dispatch.h"

namespace {

// Uniform first guess: pass 1 solves with it, and soil moduli from the p-y curves are first
// computed after that pass, for pass 2.
constexpr double kSeedSoilModulus = 50000.0;  // starting Es below the ground (lb/in2; kN/m2)
constexpr int kElasticPlasticSectionType = Type_Elastic_Plastic;

// The plastic moment and shear capacity of an elastic-plastic node follow its depth: a mesh that
// moved (a shortened pile) must not keep the capacities of the full-length mesh.
void Refresh_Elastic_Plastic_Nodes() {
    int sections = Pile_Section_Table.i_Number_of_Sections;
    if (sections > kMaxSections) sections = kMaxSections;
    for (int s = 1; s <= sections; ++s)
        if (Pile_Section_Table.Section[s].i_Section_Type == kElasticPlasticSectionType)
            Assign_Elastic_Plastic_Nodes(s, false);
}

// The node loads of combination c on the current mesh; kept aside as well, so that a soil
// movement rewrite of the load terms keeps them.
void Set_Factored_Node_Loads(int n, int c) {
    // Every slot is cleared before the first n are filled, so a shorter mesh keeps no loads from a
    // longer one.
    Compute_LRFD_Distributed_Loads();
    for (int i = 1; i <= kNodeSlots; ++i) LRFD_Node_Loads.Factored_Node_Load[i] = 0.0;
    for (int i = 1; i <= n; ++i) {
        LRFD_Node_Loads.Factored_Node_Load[i] = Factored_Load_Sum(i, c);
        Pile_Node_Arrays.Node_W[i] = LRFD_Node_Loads.Factored_Node_Load[i];
    }
}

}  // namespace

// Falls back to combination 1 when the current load case is no valid combination number: with 3
// combinations, case 2 gives 2 but case 4 gives 1.
int Last_Solved_Combination() {
    const int c = Run_State.Current_Load_Case;
    return c >= 1 && c <= LRFD_Combinations.LRFD_Combination_Count ? c : 1;
}

// Returns 0 for the one shared profile, c for a case's own profile, or -1 for no movement, which
// Set_Up_Driver_Step skips. The shared profile wins if both options are on.
int Soil_Movement_Profile_Of_Case(int c) {
    if (Run_Options.ib_SoilMovement_One) return 0;
    if (Run_Options.ib_SoilMovement_All && c >= 1 && c <= kMaxLoadProfiles) return c;
    return -1;
}

// Rebuilds the node state for one step. The mesh must come first, since loads, stiffness, sections
// and layers are all assigned to its nodes. False means that the mesh could not be built or
// Error_Word is positive.
bool Set_Up_Driver_Step(double pile_length, const Step_Loads& loads) {
    Pile_Solution_State_Block& st = Pile_Solution_State;
    Pile_Node_Arrays_Block& nd = Pile_Node_Arrays;
    for (int i = 1; i <= kNodeSlots; ++i) {
        nd.Node_W[i] = 0.0;
        nd.Node_Y[i] = 0.0;
    }
    if (!Build_Node_Mesh_For(Run_Options.i_Number_Pile_Increments, pile_length)) return false;
    const int n = st.Node_Count;
    // Turns distance along the pile into vertical depth: at a batter of 0.1 radians, x = 100 gives
    // z = 99.5.
    const double batter = std::cos(Batter_And_Slope.Pile_Batter_Angle);
    for (int i = 1; i <= n; ++i) {
        nd.Node_Z[i] = nd.Node_X[i] * batter;
        if (!Run_Options.ib_UseLRFD)
            nd.Node_W[i] = Distributed_Load_At_Node(nd.Node_X[i], loads.distributed_load_profile);
        // The result comes back in the shared Query_EI, so it must be copied before the next
        // node's query.
        Get_Section_Properties_At_Node(i, nd.Node_X[i]);
        nd.Node_EI[i] = st.Query_EI;
        nd.Node_EI_Initial[i] = st.Query_EI;
    }
    Assign_Nodes_To_Sections(n);
    Refresh_Elastic_Plastic_Nodes();
    Assign_Nodes_To_Layers(n);
    if (Run_Options.ib_UseLRFD) Set_Factored_Node_Loads(n, loads.lrfd_combination);

    // Only the step's own profile moves the soil, never what an earlier case left on the nodes.
    for (int i = 1; i <= kNodeSlots; ++i) nd.Node_Soil_Movement[i] = 0.0;
    // Interpolation needs at least two profile points.
    const int m = loads.soil_movement_profile;
    if (m >= 0 && m <= kMaxLoadProfiles && Soil_Movement_Profile.Soil_Movement_Count[m] > 1)
        Interpolate_Soil_Movement(n, m);

    for (int i = 1; i <= kNodeSlots; ++i) nd.Node_Y[i] = 0.0;
    // A node exactly at the ground surface already gets the seed; only nodes above it get zero.
    for (int i = 1; i <= n; ++i)
        nd.Node_Es[i] = Soil_Layer_Table.Ground_Surface_Depth > nd.Node_Z[i] ? 0.0 : kSeedSoilModulus;
    st.Tip_Shear = 0.0;
    Clear_Pass_Maxima();
    Mark_Rock_Layers();
    return Error_Word <= 0;
}

// Thrust_Row_Of_Current_Thrust also fills list_thrust, so it must run before Update_Node_EI.
bool Update_Driver_Stiffness() {
    double list_thrust = 0.0;
    const int row = Thrust_Row_Of_Current_Thrust(list_thrust);
    Update_Node_EI(row, list_thrust);
    return Error_Word <= 0;
}

// Cleared before each pass so that the maxima don't carry over from an earlier, unconverged one.
void Clear_Pass_Maxima() {
    Pile_Solution_State.Max_Combined_Stress = 0.0;
    Pile_Solution_State.Pile_Max_Moment = 0.0;
    Pile_Solution_State.Pile_Max_Shear = 0.0;
}

// Alternates solving and updating until a verdict ends the step; passes reports the last pass
// started.
Step_End Iterate_Driver_Step(bool test_not_a_number, int& passes) {
    passes = 0;
    for (int k = 1; k <= Run_Options.i_Iterations_Limit; ++k) {
        passes = k;
        Clear_Pass_Maxima();
        Solve_Pile_Deflections(k);
        if (Error_Word > 0) return Step_End::Run_Error;
        if (test_not_a_number && (std::isnan(Pile_Node_Arrays.Node_Y[1]) || std::isnan(Pile_Solution_State.dYmax)))
            return Step_End::Not_A_Number;
        switch (Iteration_Test(k)) {
            case Iteration_Verdict::Converged:
                return Step_End::Converged;
            case Iteration_Verdict::Excessive_Deflection:
                return Step_End::Excessive_Deflection;
            case Iteration_Verdict::Limit_Reached:
                return Step_End::Limit_Reached;
            case Iteration_Verdict::Next_Pass:
                break;
        }
        // Prepares pass k + 1, soil first and then bending stiffness. A step that ends at pass 5
        // never computes curves for pass 6.
        Compute_PY_Curves_All_Layers(k + 1);
        if (Error_Word > 0) return Step_End::Run_Error;
        if (!Update_Driver_Stiffness()) return Step_End::Run_Error;
    }
    return Step_End::Limit_Reached;
}

// run_error is only ever cleared here, so the caller must set it to true beforehand to recognise a
// failure. A trial that merely fails to converge returns false with run_error cleared.
bool Converge_Trial(bool& run_error) {
    if (!Update_Driver_Stiffness()) return false;
    int passes = 0;
    const Step_End end = Iterate_Driver_Step(false, passes);
    if (end == Step_End::Run_Error) return false;
    run_error = false;
    return end == Step_End::Converged;
}
