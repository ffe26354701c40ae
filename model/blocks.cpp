// Definitions of every shared data block and their reset.
#include "model/blocks.h"

#include <cstring>
#include <type_traits>

// Blocks are cleared with memset, and start as zeros in a fresh process (no member initialisers),
// so each must stay plain data.
template <typename Block>
constexpr bool Plain_Block = std::is_trivially_copyable_v<Block>&& std::is_trivially_default_constructible_v<Block>;
// These checks run at compile time, one for each block, and cover both halves of the reset. A
// std::string or std::vector member fails them, since zeroing its bytes would wreck the object and
// lose its storage. A member initialiser fails them too: with `int n = 1;` a fresh process would
// start at 1, but a reset would leave 0, so the second run would start from a different state than
// the first.
static_assert(Plain_Block<Run_State_Block>, "Run_State must stay plain data");
static_assert(Plain_Block<Run_File_Names_Block>, "Run_File_Names must stay plain data");
static_assert(Plain_Block<Warning_Registry_Block>, "Warning_Registry must stay plain data");
static_assert(Plain_Block<Unit_Labels_Block>, "Unit_Labels must stay plain data");
static_assert(Plain_Block<Soil_Criterion_Codes_Block>, "Soil_Criterion_Codes must stay plain data");
static_assert(Plain_Block<Run_Options_Block>, "Run_Options must stay plain data");
static_assert(Plain_Block<Problem_Title_Block>, "Problem_Title must stay plain data");
static_assert(Plain_Block<Batter_And_Slope_Block>, "Batter_And_Slope must stay plain data");
static_assert(Plain_Block<Stiffness_Control_Block>, "Stiffness_Control must stay plain data");
static_assert(Plain_Block<Pushover_Control_Block>, "Pushover_Control must stay plain data");
static_assert(Plain_Block<Buckling_Control_Block>, "Buckling_Control must stay plain data");
static_assert(Plain_Block<Axial_Thrust_List_Block>, "Axial_Thrust_List must stay plain data");
static_assert(Plain_Block<Input_Cross_Check_Block>, "Input_Cross_Check must stay plain data");
static_assert(Plain_Block<Pile_Section_Table_Block>, "Pile_Section_Table must stay plain data");
static_assert(Plain_Block<Pile_Property_Profile_Block>, "Pile_Property_Profile must stay plain data");
static_assert(Plain_Block<Soil_Layer_Table_Block>, "Soil_Layer_Table must stay plain data");
static_assert(Plain_Block<Soil_Property_Profile_Block>, "Soil_Property_Profile must stay plain data");
static_assert(Plain_Block<User_PY_Curves_Block>, "User_PY_Curves must stay plain data");
static_assert(Plain_Block<PY_Modifier_Table_Block>, "PY_Modifier_Table must stay plain data");
static_assert(Plain_Block<PY_Output_Depths_Block>, "PY_Output_Depths must stay plain data");
static_assert(Plain_Block<PY_Print_Depth_Block>, "PY_Print_Depth must stay plain data");
static_assert(Plain_Block<Layer_Node_Ranges_Block>, "Layer_Node_Ranges must stay plain data");
static_assert(Plain_Block<Layering_Correction_Depths_Block>, "Layering_Correction_Depths must stay plain data");
static_assert(Plain_Block<Rock_Layer_Marks_Block>, "Rock_Layer_Marks must stay plain data");
static_assert(Plain_Block<Soil_Point_Scalars_Block>, "Soil_Point_Scalars must stay plain data");
static_assert(Plain_Block<PY_Node_Cache_Block>, "PY_Node_Cache must stay plain data");
// The traits look through nested members and arrays. One element struct with an initialiser, a
// virtual function or a written copy constructor, however deep in a table, makes the whole block
// fail here.
static_assert(Plain_Block<Load_Case_Table_Block>, "Load_Case_Table must stay plain data");
static_assert(Plain_Block<Distributed_Load_Table_Block>, "Distributed_Load_Table must stay plain data");
static_assert(Plain_Block<Soil_Movement_Profile_Block>, "Soil_Movement_Profile must stay plain data");
static_assert(Plain_Block<Tip_Shear_Curve_Block>, "Tip_Shear_Curve must stay plain data");
static_assert(Plain_Block<LRFD_Loading_Groups_Block>, "LRFD_Loading_Groups must stay plain data");
static_assert(Plain_Block<LRFD_Combinations_Block>, "LRFD_Combinations must stay plain data");
static_assert(Plain_Block<LRFD_Node_Loads_Block>, "LRFD_Node_Loads must stay plain data");
static_assert(Plain_Block<Pile_Node_Arrays_Block>, "Pile_Node_Arrays must stay plain data");
static_assert(Plain_Block<Pile_Solution_State_Block>, "Pile_Solution_State must stay plain data");
static_assert(Plain_Block<Node_Property_Cache_Block>, "Node_Property_Cache must stay plain data");
static_assert(Plain_Block<Section_Node_Ranges_Block>, "Section_Node_Ranges must stay plain data");
static_assert(Plain_Block<Length_Study_Points_Block>, "Length_Study_Points must stay plain data");
static_assert(Plain_Block<Pushover_Results_Block>, "Pushover_Results must stay plain data");
static_assert(Plain_Block<Buckling_Results_Block>, "Buckling_Results must stay plain data");
static_assert(Plain_Block<Moment_EI_Tables_Block>, "Moment_EI_Tables must stay plain data");
static_assert(Plain_Block<Buckling_EI_Tables_Block>, "Buckling_EI_Tables must stay plain data");
static_assert(Plain_Block<Section_Slice_Arrays_Block>, "Section_Slice_Arrays must stay plain data");
static_assert(Plain_Block<Section_Unit_Labels_Block>, "Section_Unit_Labels must stay plain data");
static_assert(Plain_Block<Moment_Curvature_Work_Block>, "Moment_Curvature_Work must stay plain data");
static_assert(Plain_Block<Moment_Curvature_Columns_Block>, "Moment_Curvature_Columns must stay plain data");
static_assert(Plain_Block<Load_Case_Results_Block>, "Load_Case_Results must stay plain data");
static_assert(Plain_Block<Stiffness_Reference_Block>, "Stiffness_Reference must stay plain data");
static_assert(Plain_Block<LRFD_Section_Results_Block>, "LRFD_Section_Results must stay plain data");
// What the checks let through is a raw pointer member. Zeroing drops the address without freeing
// anything, so a block must not be the sole owner of heap memory.
static_assert(Plain_Block<Equilibrium_Check_State_Block>, "Equilibrium_Check_State must stay plain data");

// A plain int and not a block, so it stands in neither the assert list nor the memset list;
// Reset_All_Blocks sets it by assignment instead.
int Error_Word = 0;
// Being trivially constructible, the blocks run no code at startup: their storage is zero before
// any dynamic initialiser in the program runs, so there is no initialisation order to respect
// among them. Adding a constructor would give that up. There is one copy of each for the whole
// process, so successive runs work in the same memory and depend on the reset to be kept apart.
Run_State_Block Run_State;
Run_File_Names_Block Run_File_Names;
Warning_Registry_Block Warning_Registry;
Unit_Labels_Block Unit_Labels;
Soil_Criterion_Codes_Block Soil_Criterion_Codes;
Run_Options_Block Run_Options;
Problem_Title_Block Problem_Title;
Batter_And_Slope_Block Batter_And_Slope;
Stiffness_Control_Block Stiffness_Control;
Pushover_Control_Block Pushover_Control;
Buckling_Control_Block Buckling_Control;
Axial_Thrust_List_Block Axial_Thrust_List;
Input_Cross_Check_Block Input_Cross_Check;
Pile_Section_Table_Block Pile_Section_Table;
Pile_Property_Profile_Block Pile_Property_Profile;
Soil_Layer_Table_Block Soil_Layer_Table;
Soil_Property_Profile_Block Soil_Property_Profile;
User_PY_Curves_Block User_PY_Curves;
PY_Modifier_Table_Block PY_Modifier_Table;
PY_Output_Depths_Block PY_Output_Depths;
PY_Print_Depth_Block PY_Print_Depth;
Layer_Node_Ranges_Block Layer_Node_Ranges;
Layering_Correction_Depths_Block Layering_Correction_Depths;
Rock_Layer_Marks_Block Rock_Layer_Marks;
Soil_Point_Scalars_Block Soil_Point_Scalars;
PY_Node_Cache_Block PY_Node_Cache;
Load_Case_Table_Block Load_Case_Table;
Distributed_Load_Table_Block Distributed_Load_Table;
Soil_Movement_Profile_Block Soil_Movement_Profile;
Tip_Shear_Curve_Block Tip_Shear_Curve;
LRFD_Loading_Groups_Block LRFD_Loading_Groups;
LRFD_Combinations_Block LRFD_Combinations;
LRFD_Node_Loads_Block LRFD_Node_Loads;
Pile_Node_Arrays_Block Pile_Node_Arrays;
Pile_Solution_State_Block Pile_Solution_State;
Node_Property_Cache_Block Node_Property_Cache;
Section_Node_Ranges_Block Section_Node_Ranges;
Length_Study_Points_Block Length_Study_Points;
Pushover_Results_Block Pushover_Results;
Buckling_Results_Block Buckling_Results;
Moment_EI_Tables_Block Moment_EI_Tables;
Buckling_EI_Tables_Block Buckling_EI_Tables;
Section_Slice_Arrays_Block Section_Slice_Arrays;
Section_Unit_Labels_Block Section_Unit_Labels;
Moment_Curvature_Work_Block Moment_Curvature_Work;
Moment_Curvature_Columns_Block Moment_Curvature_Columns;
Load_Case_Results_Block Load_Case_Results;
Stiffness_Reference_Block Stiffness_Reference;
LRFD_Section_Results_Block LRFD_Section_Results;
// A new block needs a line in three places: its assert above, its definition here and its memset
// in Reset_All_Blocks. The three lists keep the same order, so they can be compared side by side.
Equilibrium_Check_State_Block Equilibrium_Check_State;

namespace {
// Blocks have static storage and no initialisers, so they hold zeros until a run writes them. The
// first reset of a process finds them so and skips the clearing: writing all of them would only
// fault in megabytes of pages that a small run never uses.
bool blocks_untouched = true;
}  // namespace

// Brings the shared state back to zeros between runs of one process. The first call only sets
// Error_Word and turns the flag off; the second and later calls clear each block. The first call
// must therefore come before anything writes to a block, because values stored earlier would
// survive it. It takes no lock, so no other thread may be using the blocks meanwhile. Addresses of
// blocks stay valid across a call, but what they point at becomes zero.
void Reset_All_Blocks() {
    // Stands before the early return so that it happens on the first call too: the flag vouches
    // for the blocks only, not for this word.
    Error_Word = 0;
    // The flag tells whether this function has been called before, not whether a block has been
    // written; writing to a block does not change it.
    if (blocks_untouched) {
        // Must be turned off before returning, and it is never turned on again. If it stayed true,
        // the second run would also skip the clearing and start with the values of the first.
        blocks_untouched = false;
        return;
    }
    // The order of these calls does not matter, since no block's clearing reads another. Each line
    // must name the same block twice: with the size of a larger block the call would write past
    // the end of this one, and with that of a smaller block it would leave old values in the tail.
    // Zero bytes read back as 0, 0.0 and false, and a char array becomes an empty string.
    std::memset(&Run_State, 0, sizeof Run_State);
    std::memset(&Run_File_Names, 0, sizeof Run_File_Names);
    std::memset(&Warning_Registry, 0, sizeof Warning_Registry);
    std::memset(&Unit_Labels, 0, sizeof Unit_Labels);
    std::memset(&Soil_Criterion_Codes, 0, sizeof Soil_Criterion_Codes);
    std::memset(&Run_Options, 0, sizeof Run_Options);
    std::memset(&Problem_Title, 0, sizeof Problem_Title);
    std::memset(&Batter_And_Slope, 0, sizeof Batter_And_Slope);
    std::memset(&Stiffness_Control, 0, sizeof Stiffness_Control);
    std::memset(&Pushover_Control, 0, sizeof Pushover_Control);
    std::memset(&Buckling_Control, 0, sizeof Buckling_Control);
    std::memset(&Axial_Thrust_List, 0, sizeof Axial_Thrust_List);
    std::memset(&Input_Cross_Check, 0, sizeof Input_Cross_Check);
    // sizeof takes in the full capacity of any array inside a block, not just the entries a run
    // filled. The clearing thus needs no element count, and its cost is the same after a small run
    // as after a large one.
    std::memset(&Pile_Section_Table, 0, sizeof Pile_Section_Table);
    std::memset(&Pile_Property_Profile, 0, sizeof Pile_Property_Profile);
    std::memset(&Soil_Layer_Table, 0, sizeof Soil_Layer_Table);
    std::memset(&Soil_Property_Profile, 0, sizeof Soil_Property_Profile);
    std::memset(&User_PY_Curves, 0, sizeof User_PY_Curves);
    std::memset(&PY_Modifier_Table, 0, sizeof PY_Modifier_Table);
    std::memset(&PY_Output_Depths, 0, sizeof PY_Output_Depths);
    std::memset(&PY_Print_Depth, 0, sizeof PY_Print_Depth);
    std::memset(&Layer_Node_Ranges, 0, sizeof Layer_Node_Ranges);
    std::memset(&Layering_Correction_Depths, 0, sizeof Layering_Correction_Depths);
    std::memset(&Rock_Layer_Marks, 0, sizeof Rock_Layer_Marks);
    std::memset(&Soil_Point_Scalars, 0, sizeof Soil_Point_Scalars);
    std::memset(&PY_Node_Cache, 0, sizeof PY_Node_Cache);
    std::memset(&Load_Case_Table, 0, sizeof Load_Case_Table);
    std::memset(&Distributed_Load_Table, 0, sizeof Distributed_Load_Table);
    std::memset(&Soil_Movement_Profile, 0, sizeof Soil_Movement_Profile);
    std::memset(&Tip_Shear_Curve, 0, sizeof Tip_Shear_Curve);
    std::memset(&LRFD_Loading_Groups, 0, sizeof LRFD_Loading_Groups);
    std::memset(&LRFD_Combinations, 0, sizeof LRFD_Combinations);
    std::memset(&LRFD_Node_Loads, 0, sizeof LRFD_Node_Loads);
    std::memset(&Pile_Node_Arrays, 0, sizeof Pile_Node_Arrays);
    std::memset(&Pile_Solution_State, 0, sizeof Pile_Solution_State);
    std::memset(&Node_Property_Cache, 0, sizeof Node_Property_Cache);
    std::memset(&Section_Node_Ranges, 0, sizeof Section_Node_Ranges);
    std::memset(&Length_Study_Points, 0, sizeof Length_Study_Points);
    std::memset(&Pushover_Results, 0, sizeof Pushover_Results);
    std::memset(&Buckling_Results, 0, sizeof Buckling_Results);
    std::memset(&Moment_EI_Tables, 0, sizeof Moment_EI_Tables);
    std::memset(&Buckling_EI_Tables, 0, sizeof Buckling_EI_Tables);
    std::memset(&Section_Slice_Arrays, 0, sizeof Section_Slice_Arrays);
    std::memset(&Section_Unit_Labels, 0, sizeof Section_Unit_Labels);
    std::memset(&Moment_Curvature_Work, 0, sizeof Moment_Curvature_Work);
    std::memset(&Moment_Curvature_Columns, 0, sizeof Moment_Curvature_Columns);
    std::memset(&Load_Case_Results, 0, sizeof Load_Case_Results);
    std::memset(&Stiffness_Reference, 0, sizeof Stiffness_Reference);
    std::memset(&LRFD_Section_Results, 0, sizeof LRFD_Section_Results);
    // A block left out of this list still compiles and passes its assert. The first run would look
    // right, because the storage starts as zeros; only a later run in the same process would show
    // values carried over. Test a new block with two runs in one process.
    std::memset(&Equilibrium_Check_State, 0, sizeof Equilibrium_Check_State);
}
