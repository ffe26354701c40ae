// Shared set-up of the section-analysis tests: fresh blocks, the three run files in a temporary
// folder, section records of the kinds the tests need, and the section stage run as LGO runs it.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/report_io.h"
#include "model/blocks.h"
#include "model/text_field.h"
#include "section/section_driver.h"
#include "testkit/run_support.h"
#include "testkit/text_checks.h"

namespace section_test {

constexpr double kPi = 3.141592653589793;

using varno_test::Plot_Line;

inline std::string ES15_7(double v) { return Fmt_ES(v, 15, 7); }

constexpr int kDefaultFileNames = 20;

struct Section_Stage : varno_test::Output_Files {
    // units 1 US customary, 2 SI; analysis 2 EI only, 3 full.
    Section_Stage(int units, int analysis) {
        Reset_All_Blocks();
        varno_test::Set_Run_Codes();
        Run_Options.IUNITS = units;
        Run_Options.i_Analysis_Type = analysis;
        Open();
        File_Names(kDefaultFileNames);
    }
    ~Section_Stage() { Close(); }

    void Thrusts(std::initializer_list<double> values) {
        Axial_Thrust_List.Axial_Thrust_Count = 0;
        for (double v : values) Axial_Thrust_List.Axial_Thrust_Values[++Axial_Thrust_List.Axial_Thrust_Count] = v;
    }

    // Names of the moment-curvature files, one per row in order: mc1.txt, mc2.txt, ...
    void File_Names(int count) {
        Run_File_Names.MC_File_Name_Count = count;
        for (int k = 1; k <= count; ++k)
            Set_Field(Run_File_Names.MC_File_Name[k], dir.file("mc" + std::to_string(k) + ".txt"));
    }

    // Runs sections 1..n as the section stage of LGO does, stopping at the first error; then
    // closes the files and reads them back.
    void Run() {
        Pile_Section_Table.i_Number_of_Sections =
            Pile_Section_Table.i_Number_of_Sections < 1 ? 1 : Pile_Section_Table.i_Number_of_Sections;
        for (int s = 1; s <= Pile_Section_Table.i_Number_of_Sections; ++s) {
            Run_State.Current_Section = s;
            Compute_Section_Properties();
            if (Error_Word > 0) break;
        }
        Close();
    }

    void Close() {
        if (varno_test::Output_Files_Open()) Output_Files::Close();
    }

    std::vector<std::string> File(int k) const {
        return varno_test::Read_Lines(dir.file("mc" + std::to_string(k) + ".txt"));
    }
};

inline Pile_Section_Record& Section(int s) {
    if (Pile_Section_Table.i_Number_of_Sections < s) Pile_Section_Table.i_Number_of_Sections = s;
    return Pile_Section_Table.Section[s];
}

// An elastic or elastic-plastic section between two depths along the pile, uniform unless changed.
inline Pile_Section_Record& Elastic(int s, int type, int shape, double e, double inertia, double top, double bottom) {
    Pile_Section_Record& r = Section(s);
    r.i_Section_Type = type;
    r.i_Shape = shape;
    r.Elastic_Modulus = e;
    r.Inertia_Top = r.Inertia_Bottom = inertia;
    r.Section_Top_Depth = top;
    r.Section_Bottom_Depth = bottom;
    r.Section_Length = bottom - top;
    return r;
}

// A user-curve section; curves are added with Curve().
inline Pile_Section_Record& User(int s) {
    Pile_Section_Record& r = Section(s);
    r.i_Section_Type = 13;
    r.b_Moment_EI_Input = true;
    return r;
}

// Adds a curve of (moment, EI) points at the thrust (lb; kN) and returns its number.
inline int Curve(Pile_Section_Record& r, double thrust, std::initializer_list<std::pair<double, double>> points) {
    const int t = ++r.i_Number_of_Thrusts;
    r.User_Curve_Thrust[t] = thrust;
    int j = 0;
    for (const auto& p : points) {
        ++j;
        r.User_Curve_Moment[j][t] = p.first;
        r.User_Curve_EI[j][t] = p.second;
        r.User_Curve_Curvature[j][t] = p.first / p.second;
    }
    r.i_Number_of_Points[t] = j;
    return t;
}

// Section 1 as a US record of `type`, 40 ft long with a 24-inch outline, with the steel of every
// concrete and steel type: casing 0.5 in, a filled core 10 x 0.375 in, a void of 11 in, and bars
// of 60 ksi. The tests add the width, the concrete and the bars or strands.
inline Pile_Section_Record& Us_Concrete_Outline(int type) {
    Pile_Section_Record& r = Section(1);
    r.i_Section_Type = type;
    r.Section_Length = 480.0;  // inches, as after the unit scaling
    r.Section_Diameter = 24.0;
    r.Section_Depth = 24.0;
    r.Casing_Wall_Thickness = 0.5;
    r.Casing_Yield_Stress = 36000.0;
    r.Casing_Elastic_Modulus = 29.0e6;
    r.Core_Outside_Diameter = 10.0;
    r.Core_Wall_Thickness = 0.375;
    r.Core_Yield_Stress = 50000.0;
    r.Core_Elastic_Modulus = 29.0e6;
    r.b_FillCoreWithConcrete = true;
    r.Void_Diameter = 11.0;
    r.Rebar_Yield_Stress = 60000.0;
    r.Reinforcement_Elastic_Modulus = 29.0e6;
    return r;
}

// A straight mesh of n nodes at spacing h from the head, with the nodes' section ranges.
inline void Mesh(int nodes, double spacing) {
    Pile_Solution_State.Node_Count = nodes;
    Pile_Solution_State.Node_Spacing = spacing;
    for (int i = 1; i <= nodes; ++i) Pile_Node_Arrays.Node_X[i] = (i - 1) * spacing;
}

using varno_test::Contains;

}  // namespace section_test
