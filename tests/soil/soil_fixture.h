// A soil-model test: fresh blocks, a straight pile of one width on a mesh of nodes, soil layers of
// given codes, and the three output files in a temporary folder.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/report_io.h"
#include "model/blocks.h"
#include "model/text_field.h"
#include "soil/py_output.h"
#include "soil/py_pass.h"
#include "tests/output_files_fixture.h"
#include "testkit/run_support.h"
#include "testkit/text_checks.h"

namespace soil_test {

// Soil type numbers of the codes the tests use.
enum Soil_Type {
    kSoftClay = 1,
    kStiffClayNoWater = 3,
    kStiffClayNoWaterK = 4,
    kLiquefiedSand = 7,
    kWeakRock = 8,
    kVuggy = 9,
    kPiedmont = 10,
    kLoess = 12,
    kElasticSG = 13,
    kUserPY = 14,
    kFrozen = 18
};

// A p-y criterion as the dispatcher calls it.
using PY_Criterion = void (*)(const PY_Pass&, int);

inline void Reset_Run(int units) {
    Reset_All_Blocks();
    Error_Word = 0;
    varno_test::Set_Soil_Criterion_Codes();
    Run_Options.IUNITS = units;
    Set_Unit_Labels(units);
}

// A vertical pile of one width, `increments` equal increments, nodes at Node_X = Node_Z.
inline void Make_Pile(double length, double width, int increments) {
    Pile_Section_Table.i_Number_of_Sections = 1;
    Pile_Section_Table.Total_Pile_Length = length;
    Pile_Section_Table.Section[1].Section_Length = length;
    Pile_Property_Profile_Block& p = Pile_Property_Profile;
    p.Profile_Point_Count = 2;
    p.Profile_Depth[1] = 0.0;
    p.Profile_Depth[2] = length;
    p.Profile_Width[1] = p.Profile_Width[2] = width;
    p.Profile_Inertia[1] = p.Profile_Inertia[2] = 1.0;
    p.Profile_Modulus[1] = p.Profile_Modulus[2] = 1.0;
    p.Profile_Area[1] = p.Profile_Area[2] = 1.0;
    Run_Options.i_Number_Pile_Increments = increments;
    Pile_Solution_State.Node_Count = increments + 1;
    Pile_Solution_State.Node_Spacing = length / increments;
    for (int i = 1; i <= increments + 1; ++i) {
        Pile_Node_Arrays.Node_X[i] = (i - 1) * length / increments;
        Pile_Node_Arrays.Node_Z[i] = Pile_Node_Arrays.Node_X[i];
    }
    Section_Node_Ranges.Section_First_Node[1] = 1;
    Section_Node_Ranges.Section_Last_Node[1] = increments + 1;
}

// Appends a layer from top to bottom; its profile points 2L-1 and 2L take those depths.
inline int Add_Layer(int type, double top, double bottom) {
    Soil_Layer_Table_Block& t = Soil_Layer_Table;
    const int L = ++t.i_Number_of_Layers;
    t.i_SoilLayer_py_Type[L] = type;
    t.XLayerTop[L] = top;
    t.XLayerBottom[L] = bottom;
    if (L == 1) t.Ground_Surface_Depth = top;
    Soil_Property_Profile.Strength_Point_Count = 2 * L;
    Soil_Property_Profile.Unit_Weight_Point_Count = 2 * L;
    Soil_Property_Profile.Strength_Depth[2 * L - 1] = Soil_Property_Profile.Unit_Weight_Depth[2 * L - 1] = top;
    Soil_Property_Profile.Strength_Depth[2 * L] = Soil_Property_Profile.Unit_Weight_Depth[2 * L] = bottom;
    return L;
}

// Constant p- and y-multipliers over the whole pile.
inline void Use_Multipliers(double pm, double ym) {
    Run_Options.ib_UsePYModifiers = true;
    PY_Modifier_Table_Block& m = PY_Modifier_Table;
    m.PY_Modifier_Count = 2;
    m.PY_Modifier_Depth[1] = -1.0e6;
    m.PY_Modifier_Depth[2] = 1.0e6;
    m.P_Multiplier[1] = m.P_Multiplier[2] = pm;
    m.Y_Multiplier[1] = m.Y_Multiplier[2] = ym;
}

using varno_test::Plot_Line;

// Prints the p-y curves at the given depths as a run that asks for them does.
inline void Print_Curves_At(std::initializer_list<double> depths) {
    PY_Output_Depths.PY_Output_Count = 0;
    for (double d : depths) PY_Output_Depths.PY_Output_Depth[++PY_Output_Depths.PY_Output_Count] = d;
    Report_PY_Curves_At_Depths();
}

// A parameter line of a printed p-y curve: the label padded to column 56, then "= " and the value.
inline std::string Param(std::string label, const std::string& value) {
    label.resize(55, ' ');
    return label + "= " + value;
}

class Soil_Files : public varno_test::Output_Files_Test {
protected:
    // Node_Es after the criterion ran on layer 1 over `node` alone, deflected by y.
    double Es_At(PY_Criterion criterion, int node, double y) {
        Pile_Node_Arrays.Node_Y[node] = y;
        criterion(Solve_Pass(node, node), 1);
        return Pile_Node_Arrays.Node_Es[node];
    }
    bool Report_Has(const std::string& line) const { return varno_test::Has_Line(report, line); }
};

}  // namespace soil_test
