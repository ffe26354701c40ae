// The one solution step of the load cases and the drivers: set-up, starting stiffness and moduli,
// and the passes to convergence.
#include "run/solution_step.h"

#include <cmath>
#include <limits>

#include "base/pile_profile.h"
#include "base/report_io.h"
#include "base/runtime_errors.h"
#include "base/units.h"
#include "model/blocks.h"
#include "model/codes.h"
#include "model/section_codes.h"
#include "pile/lrfd_combinations.h"
#include "pile/mesh.h"
#include "pile/node_response.h"
#include "pile/solver.h"
#include "section/elastic_sections.h"
#include "soil/py_dispatch.h"
#include "soil/soil_units.h"

namespace {

// Starting Es below the ground, lb/in2, taken into the run's units by the exact factor: one
// problem starts from one modulus, and so converges to one answer, in either unit system.
constexpr double kSeedSoilModulusPsi = 50000.0;
constexpr int kMinConvergedPass = 5;   // passes 1..5 never converge
constexpr int kMinExcessivePass = 10;  // no excessive-deflection test in passes 1..10
constexpr int kElasticPlasticSectionType = Type_Elastic_Plastic;
constexpr double kDoubleEpsilon = std::numeric_limits<double>::epsilon();
constexpr double kRoundingAllowance = 1024.0;  // units of the deflections' last digit a sound pass stays within

// The two head conditions of each loading type 1..5: the fields the case's Load_1 and Load_2 set.
struct Head_Condition {
    double Pile_Solution_State_Block::*load_1;
    double Pile_Solution_State_Block::*load_2;
};
constexpr int kHeadConditionTypes = 5;
constexpr Head_Condition kHeadConditions[kHeadConditionTypes + 1] = {
    {nullptr, nullptr},
    {&Pile_Solution_State_Block::Head_Shear, &Pile_Solution_State_Block::Head_Moment},
    {&Pile_Solution_State_Block::Head_Shear, &Pile_Solution_State_Block::Head_Slope},
    {&Pile_Solution_State_Block::Head_Shear, &Pile_Solution_State_Block::Head_Rotational_Stiffness},
    {&Pile_Solution_State_Block::Head_Deflection, &Pile_Solution_State_Block::Head_Moment},
    {&Pile_Solution_State_Block::Head_Deflection, &Pile_Solution_State_Block::Head_Slope},
};

// The plastic moment and shear capacity of an elastic-plastic node follow its depth. Every step
// gives them again on its own mesh: a shortened pile's nodes lie at other depths, and the load case
// after a length study must not keep the capacities of the study's last mesh.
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
    Compute_LRFD_Distributed_Loads();
    for (int i = 1; i <= kNodeSlots; ++i) LRFD_Node_Loads.Factored_Node_Load[i] = 0.0;
    for (int i = 1; i <= n; ++i) {
        LRFD_Node_Loads.Factored_Node_Load[i] = Factored_Load_Sum(i, c);
        Pile_Node_Arrays.Node_W[i] = LRFD_Node_Loads.Factored_Node_Load[i];
    }
}

// Mesh, node loads, elastic EI, sections, soil layers and soil movements; zero deflections, the
// seed moduli and the rock pre-pass. False (Error_Word set) when the run must end.
bool Set_Up_Nodes(const Step_Data& data, const Step_Options& options) {
    Pile_Solution_State_Block& st = Pile_Solution_State;
    Pile_Node_Arrays_Block& nd = Pile_Node_Arrays;
    Pile_Section_Table.Total_Pile_Length = data.pile_length;
    for (int i = 1; i <= kNodeSlots; ++i) {
        nd.Node_W[i] = 0.0;
        nd.Node_Y[i] = 0.0;
    }
    if (!Build_Node_Mesh_For(Run_Options.i_Number_Pile_Increments, data.pile_length)) return false;
    const int n = st.Node_Count;

    // The mesh already holds the tip at exactly L, so the tip's load and properties are taken there
    // (the tip's distributed load is the mean over its half spacing only when x equals L).
    const double batter = std::cos(Batter_And_Slope.Pile_Batter_Angle);
    for (int i = 1; i <= n; ++i) {
        nd.Node_Z[i] = nd.Node_X[i] * batter;
        if (!Run_Options.ib_UseLRFD)
            nd.Node_W[i] = Distributed_Load_At_Node(nd.Node_X[i], Run_State.Distributed_Load_Profile);
        Get_Section_Properties_At_Node(i, nd.Node_X[i]);
        nd.Node_EI[i] = st.Query_EI;
        nd.Node_EI_Initial[i] = st.Query_EI;
    }
    Assign_Nodes_To_Sections(n);
    Refresh_Elastic_Plastic_Nodes();
    Assign_Nodes_To_Layers(n);
    if (Run_Options.ib_UseLRFD) Set_Factored_Node_Loads(n, data.lrfd_combination);

    // Only the step's own profile moves the soil, never what an earlier step left on the nodes.
    for (int i = 1; i <= kNodeSlots; ++i) nd.Node_Soil_Movement[i] = 0.0;
    const int m = data.soil_movement_profile;
    Run_State.Movement_Profile_In_Use = kNoMovementProfile;
    if (m >= kCommonMovementProfile && m <= kMaxLoadProfiles && Soil_Movement_Profile.Soil_Movement_Count[m] > 1) {
        Interpolate_Soil_Movement(n, m);
        Run_State.Movement_Profile_In_Use = m;
    }

    if (options.line_at == Step_Line_At::Before_Rock_Prepass) Out_Line(Message_File, data.line);
    for (int i = 1; i <= kNodeSlots; ++i) nd.Node_Y[i] = 0.0;
    // The imaginary nodes above the head belong to the deflected line too: left from the step
    // before, they would give the head a moment, and so a starting EI, that this step never had.
    st.Y_Imaginary_0 = 0.0;
    st.Y_Imaginary_Minus1 = 0.0;
    const double seed = Soil_Stress_Of_Psi(kSeedSoilModulusPsi, US_Run());
    for (int i = 1; i <= n; ++i) nd.Node_Es[i] = Soil_Layer_Table.Ground_Surface_Depth > nd.Node_Z[i] ? 0.0 : seed;
    Mark_Rock_Layers();
    if (Error_Word > 0) return false;
    if (options.line_at == Step_Line_At::After_Set_Up) Out_Line(Message_File, data.line);
    return true;
}

// Node_EI of the nonlinear nodes for the current Axial_Thrust; false on an error. Only a full
// analysis has the moment-curvature curves to take it from.
bool Update_Stiffness(const Step_Data& data) {
    if (Run_Options.i_Analysis_Type < Code_Of(Analysis_Type::Full)) return true;
    double list_thrust = 0.0;
    const int row = Thrust_Row_Of_Current_Thrust(list_thrust);
    if (data.buckling_trial > 0)
        Update_Node_EI_For_Trial(data.buckling_trial, row, list_thrust);
    else
        Update_Node_EI(row, list_thrust);
    return Error_Word <= 0;
}

// The pile head, the starting EI and the moduli of the first pass; false when the run must end.
bool Start_Step(const Step_Data& data, const Step_Options& options) {
    Pile_Solution_State.Axial_Thrust = data.axial_thrust;
    Set_Pile_Head_Condition(data.head_type, data.head_load_1, data.head_load_2);
    Pile_Solution_State.Tip_Shear = 0.0;
    if (options.start == Start_Moduli::Curves_Before_EI) {
        Compute_PY_Curves_All_Layers(1, options.reuse_depth_values);
        if (Error_Word > 0) return false;
    }
    if (!Update_Stiffness(data)) return false;
    // An error of these curves is found by the test after the first pass.
    if (options.start == Start_Moduli::Curves_After_EI) Compute_PY_Curves_All_Layers(1, options.reuse_depth_values);
    return true;
}

// Passes 1..limit; `passes` receives the last pass run.
Step_End Iterate(const Step_Data& data, const Step_Options& options, int& passes) {
    Pile_Solution_State_Block& st = Pile_Solution_State;
    const int limit = Run_Options.i_Iterations_Limit;
    if (options.trace_passes) Forget_Kept_Traces();
    for (int k = 1; k <= limit; ++k) {
        passes = k;
        st.Max_Combined_Stress = 0.0;
        st.Pile_Max_Moment = 0.0;
        st.Pile_Max_Shear = 0.0;
        Solve_Pile_Deflections(k);
        if (Error_Word > 0) return Step_End::Run_Error;
        if (options.test_not_a_number && (std::isnan(Pile_Node_Arrays.Node_Y[1]) || std::isnan(st.dYmax)))
            return Step_End::Not_A_Number;
        if (options.trace_passes) {
            Write_Iteration_Trace(k);
            Keep_Trace_Of_Last_Passes(k, limit);
        }
        st.Min_dYmax = k == 1 ? st.dYmax : (st.dYmax < st.Min_dYmax ? st.dYmax : st.Min_dYmax);
        if (k == 1)
            st.ib_Thrust_Carried_At_Start = options.start != Start_Moduli::Seeds && !st.ib_Beyond_Critical_Thrust;

        switch (Iteration_Test(k)) {
            case Iteration_Verdict::Converged:
                // Settled deflections of a system beyond a critical thrust are an unstable
                // equilibrium the pile cannot stand in.
                return st.ib_Beyond_Critical_Thrust ? Step_End::Beyond_Critical : Step_End::Converged;
            case Iteration_Verdict::Settled_Past_Limit:
                return st.ib_Beyond_Critical_Thrust ? Step_End::Beyond_Critical : Step_End::Settled_Past_Limit;
            case Iteration_Verdict::Excessive_Deflection:
                return Step_End::Excessive_Deflection;
            case Iteration_Verdict::Limit_Reached:
                return Step_End::Limit_Reached;
            case Iteration_Verdict::Next_Pass:
                break;
        }
        // The moduli for pass k + 1: the dispatch called with a pass above 1 leaves a modulus that
        // is not a number as it is (only the starting call clears those).
        Compute_PY_Curves_All_Layers(k + 1);
        if (Error_Word > 0) return Step_End::Run_Error;
        if (!Update_Stiffness(data)) return Step_End::Run_Error;
    }
    // An iterations limit below 1 runs no pass at all: the step has not converged.
    return Step_End::Limit_Reached;
}

}  // namespace

Step_End Solve_Step(const Step_Data& data, const Step_Options& options, int& passes) {
    passes = 0;
    if (!Set_Up_Nodes(data, options)) return Step_End::Run_Error;
    if (options.warn_of_layers_without_nodes) Warn_Of_Layers_Without_Nodes();
    if (!Start_Step(data, options)) return Step_End::Run_Error;
    return Iterate(data, options, passes);
}

Step_Data Step_Of_Row(int row, double pile_length, int soil_movement_profile, int lrfd_combination) {
    const Load_Case_Table_Block& lc = Load_Case_Table;
    Step_Data d{};
    d.pile_length = pile_length;
    d.soil_movement_profile = soil_movement_profile;
    d.lrfd_combination = lrfd_combination;
    d.head_type = lc.Load_Type[row];
    d.head_load_1 = lc.Load_1[row];
    d.head_load_2 = lc.Load_2[row];
    d.axial_thrust = lc.Case_Axial_Thrust[row];
    return d;
}

int Last_Solved_Combination() {
    const int c = Run_State.Current_Load_Case;
    return c >= 1 && c <= LRFD_Combinations.LRFD_Combination_Count ? c : 1;
}

int Soil_Movement_Profile_Of_Case(int c) {
    if (Run_Options.ib_SoilMovement_One) return kCommonMovementProfile;
    if (Run_Options.ib_SoilMovement_All && c >= 1 && c <= kMaxLoadProfiles) return c;
    return kNoMovementProfile;
}

int Movement_Profile_Of_Last_Case() { return Soil_Movement_Profile_Of_Case(Run_State.Current_Load_Case); }

void Interpolate_Soil_Movement(int node_count, int profile) {
    if (node_count < 1 || profile < 0 || profile > kMaxLoadProfiles) return;
    if (node_count > kNodeSlots) node_count = kNodeSlots;
    const Soil_Movement_Profile_Block& sm = Soil_Movement_Profile;
    int n = sm.Soil_Movement_Count[profile];
    if (n > kMaxSoilMovementPoints) n = kMaxSoilMovementPoints;
    const double* d = sm.Soil_Movement_Depth[profile];
    const double* v = sm.Soil_Movement_Value[profile];
    double* out = Pile_Node_Arrays.Node_Soil_Movement;
    if (n < 2) {
        for (int i = 1; i <= node_count; ++i) out[i] = 0.0;
        return;
    }
    int s = 2;  // only moves forward: the nodes descend the pile
    for (int i = 1; i <= node_count; ++i) {
        const double x = Pile_Node_Arrays.Node_X[i];
        if (x < d[1] || x > d[n]) {
            out[i] = 0.0;
            continue;
        }
        while (s < n && d[s] < x) ++s;
        if (std::fabs(d[s] - d[s - 1]) < 1e-5)
            out[i] = (v[s - 1] + v[s]) * 0.5;
        else
            out[i] = v[s - 1] + (x - d[s - 1]) * (v[s] - v[s - 1]) / (d[s] - d[s - 1]);
    }
}

Iteration_Verdict Iteration_Test(int pass) {
    const double tol = Run_Options.Convergence_Tolerance;
    const double limit = Run_Options.Max_Deflection_Limit;
    const Pile_Solution_State_Block& st = Pile_Solution_State;
    const double head_deflection = std::fabs(Pile_Node_Arrays.Node_Y[1]);
    // The head meets its conditions, each in its own unit, to the tolerance, or to the rounding of
    // the terms it compares where the tolerance asks for less than their last digits (a sound pass
    // misses by a few units of them; a pass whose springs vanish in its sums, by millions). The
    // rounding is taken at a size no result may pass, so that it cannot grow with a runaway pass:
    // the deflections up to the excess-deflection limit, a rotation of one radian.
    const auto head_condition_met = [&] {
        const double h = st.Node_Spacing;
        const double rotation_allowed = std::fmax(h > 0.0 ? tol / (2.0 * h) : 0.0, kRoundingAllowance * kDoubleEpsilon);
        if (!(st.Head_Rotation_Misfit <= rotation_allowed)) return false;
        if (st.Head_Condition_Misfit <= tol) return true;
        double largest = 0.0;  // looked for only where the tolerance alone does not settle it
        for (int i = 1; i <= st.Node_Count && i <= kNodeSlots; ++i)
            largest = std::fmax(largest, std::fabs(Pile_Node_Arrays.Node_Y[i]));
        return st.Head_Condition_Misfit <= kRoundingAllowance * kDoubleEpsilon * std::fmin(largest, limit);
    };
    const bool settled = tol >= std::fabs(st.dYmax) && head_condition_met();
    if (settled && pass > kMinConvergedPass)
        return head_deflection > limit ? Iteration_Verdict::Settled_Past_Limit : Iteration_Verdict::Converged;
    if (!settled && pass > kMinExcessivePass && head_deflection >= limit)
        return Iteration_Verdict::Excessive_Deflection;
    if (pass + 1 <= Run_Options.i_Iterations_Limit) return Iteration_Verdict::Next_Pass;
    return Iteration_Verdict::Limit_Reached;
}

void Set_Pile_Head_Condition(int type, double load_1, double load_2) {
    Pile_Solution_State_Block& st = Pile_Solution_State;
    st.Head_Loading_Type = type;
    if (type >= 1 && type <= kHeadConditionTypes) {
        st.*kHeadConditions[type].load_1 = load_1;
        st.*kHeadConditions[type].load_2 = load_2;
    }
}

int Thrust_Row_Of_Current_Thrust(double& list_thrust) {
    const double p = Pile_Solution_State.Axial_Thrust;
    list_thrust = US_Run() ? p / kPoundsPerKip : p;
    int count = Axial_Thrust_List.Axial_Thrust_Count;
    if (count > kMaxThrusts) count = kMaxThrusts;
    return Find_Thrust_Row(list_thrust, Axial_Thrust_List.Axial_Thrust_Values, count);
}
