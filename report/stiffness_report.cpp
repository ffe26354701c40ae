// Report of the pile-head stiffness matrix.
#include "report/stiffness_report.h"

#include <cmath>
#include <string>

#include "base/errors.h"
#include "base/plot_records.h"
#include "base/report_io.h"
#include "model/codes.h"
#include "model/blocks.h"
#include "report/echo_common.h"

namespace {

constexpr int kCellWidth = 13;
constexpr int kUndefinedStiffnessError = 64;  // runtime error: a step gives no stiffness term

const char* const kMethodLines[] = {"  Computations Based on Loads Defined in Load Case 1",
                                    "  Computations Based Maximum Displacements Computed in Load Case 1",
                                    "  Computations Based on Input Maximum Displacements"};

const char* const kDashLine = "  -----------  -----------  -----------  -----------  -----------  -----------";

// The pile-head response of step j measured from the reference state of its half of the series
// (steps 1..n held against rotation, n + 1..2n against deflection): the response to the head loads.
// A step that imposes the head's deflection and slope is a point of the series at what it imposed:
// where the head hinged at its plastic moment, the pile below the hinge turns by less than the head,
// and its rotation would make one point of every step past the hinge.
struct Head_Change {
    double deflection, rotation, moment, shear;
};
Head_Change Change_Of_Step(int j, int n) {
    const Load_Case_Results_Block& r = Load_Case_Results;
    const Stiffness_Reference_Block& ref = Stiffness_Reference;
    const Load_Case_Table_Block& lc = Load_Case_Table;
    const int h = j <= n ? kSidewaysReference : kRotationReference;
    const bool imposed = j <= kMaxCaseRows && lc.Load_Type[j] == Code_Of(Load_Type::Deflection_Slope);
    const double deflection = imposed ? lc.Load_1[j] : r.LC_Head_Deflection[j];
    const double rotation = imposed ? lc.Load_2[j] : r.LC_Head_Rotation[j];
    return {deflection - ref.Ref_Head_Deflection[h], rotation - ref.Ref_Head_Rotation[h],
            r.LC_Head_Moment[j] - ref.Ref_Head_Moment[h], r.LC_Head_Shear[j] - ref.Ref_Head_Shear[h]};
}

// One table row: head deflection (signed), then the magnitudes of rotation, shear, moment and
// the two stiffness terms of the step.
void Table_Row(const Head_Change& c, double k_shear, double k_moment) {
    Write_Real_Adaptive(c.deflection, kCellWidth);
    Write_Real_Adaptive(std::fabs(c.rotation), kCellWidth);
    Write_Real_Adaptive(std::fabs(c.shear), kCellWidth);
    Write_Real_Adaptive(std::fabs(c.moment), kCellWidth);
    Write_Real_Adaptive(k_shear, kCellWidth);
    Write_Real_Adaptive(k_moment, kCellWidth);
    Write_Blank_Line();
}

}  // namespace

void Write_Stiffness_Report(int n) {
    if (n < 0) n = 0;
    if (2 * n > kMaxCaseResults) n = kMaxCaseResults / 2;
    const bool si = SI_Run();
    auto change = [n](int j) { return Change_Of_Step(j, n); };

    // Terms by their defining ratios. A step that leaves the head where it was (load case 1 of
    // method 1 that does not move or turn the head, a given maximum of 0) has no term: the run
    // ends here rather than print a matrix of infinities or not-a-numbers.
    auto k22 = [&](int j) { return std::fabs(change(j).shear / change(j).deflection); };
    auto k32 = [&](int j) { return std::fabs(change(j).moment / change(j).deflection); };
    auto k23 = [&](int j) { return std::fabs(change(j).shear / change(j).rotation); };
    auto k33 = [&](int j) { return std::fabs(change(j).moment / change(j).rotation); };
    for (int j = 1; j <= 2 * n; ++j) {
        const bool sideways = j <= n;
        const bool finite =
            sideways ? std::isfinite(k22(j)) && std::isfinite(k32(j)) : std::isfinite(k23(j)) && std::isfinite(k33(j));
        if (finite) continue;
        Runtime_Error(kUndefinedStiffnessError,
                      {"Problem:  The pile-head stiffness matrix cannot be computed: the pile-head " +
                           std::string(sideways ? "deflection" : "rotation"),
                       "          of stiffness step " + Fmt_I0(j) + " is zero or too small to divide by.",
                       "Solution: Give steps that move and turn the pile head: with method 1 a load case 1",
                       "          that deflects and rotates the pile head, with method 2 a maximum",
                       "          displacement and rotation other than 0."});
        return;
    }

    const std::string rule(80, '-');
    const std::string indent(19, ' ');

    Write_Blank_Line();
    Write_Blank_Line();
    Write_Text_Line(rule);
    Write_Text_Line(indent + "    Computed Pile-head Stiffness Matrix Values   ");
    Write_Text_Line(indent + "   K[2,2], K[2,3], K[3,2], K[3,3] for Pile Head  ");
    Write_Text_Line(rule);
    Write_Blank_Line();
    Write_Text_Line("Computation Method Used for Pile-head Stiffnesses");
    Write_Text_Line("-------------------------------------------------");
    Write_Blank_Line();
    const int method = Stiffness_Control.Kmatrix_Method;
    if (method >= 0 && method <= 2) {
        Write_Text_Line(kMethodLines[method]);
        Write_Blank_Line();
    }
    if (echo::Movement_Profile_Line("  ")) Write_Blank_Line();
    if (Stiffness_Reference.ib_Reference_Solved) {
        Write_Text_Line("  Pile-head deflections, rotations and reactions are measured from the pile-head");
        Write_Text_Line("  response to the distributed load and soil movement of load case 1 alone.");
        Write_Blank_Line();
    }

    Plot_Stiffness_Count(n);
    for (int i = 1; i <= n; ++i)
        Plot_Stiffness_Row(std::fabs(change(i).shear), std::fabs(change(n + i).moment), k22(i), k23(n + i), k32(i),
                           k33(n + i), std::fabs(change(i).deflection), std::fabs(change(n + i).rotation));

    Write_Blank_Line();
    Write_Text_Line("  The K[2,2] and K[3,2] stiffnesses are computed using the zero rotation and ");
    Write_Text_Line("  shear pile-head condition. ");
    Write_Blank_Line();
    Write_Text_Line("  K[2,2] = abs(Shear Reaction/Top y)");
    Write_Text_Line("  K[3,2] = abs(Moment Reaction/Top y)");
    Write_Blank_Line();
    Write_Text_Line("    Pile-Top     Pile-Top     Pile-Top     Pile-Top      K[2,2]       K[3,2]  ");
    Write_Text_Line("   Deflection    Rotation   Shear Reac.   Mom. Reac.      V/y          M/y    ");
    Write_Text_Line(si ? "     meters       radians       kN          kN-m          kN/m        kN-m/m  "
                       : "     inches       radians       lbs         in-lbs       lb/in.     in-lb/in. ");
    Write_Text_Line(kDashLine);
    for (int j = 1; j <= n; ++j) Table_Row(change(j), k22(j), k32(j));

    Write_Blank_Line();
    Write_Text_Line("  The K[2,3] and K[3,3] stiffnesses are computed using the zero displacment and ");
    Write_Text_Line("  moment pile-head condition. ");
    Write_Blank_Line();
    Write_Text_Line("  K[2,3] = abs(Shear Reaction/Top Rotation) ");
    Write_Text_Line("  K[3,3] = abs(Moment Reaction/Top Rotation)");
    Write_Blank_Line();
    Write_Text_Line("    Pile-Top     Pile-Top     Pile-Top     Pile-Top      K[2,3]       K[3,3]  ");
    Write_Text_Line(si ? "   Deflection    Rotation   Shear Reac.   Mom. React.    V/rot.       M/rot.  "
                       : "   Deflection    Rotation   Shear Reac.   Mom. Reac.     V/rot.       M/rot.  ");
    Write_Text_Line(si ? "     meters       radians       kN           kN-m        kN/rad      kN-m/rad "
                       : "     inches       radians       lbs         in-lbs       lb/rad     in-lb/rad ");
    Write_Text_Line(kDashLine);
    for (int j = n + 1; j <= 2 * n; ++j) Table_Row(change(j), k23(j), k33(j));
    Write_Blank_Line();
}
