// Axial thrust rows of the section stage.
#include "section/thrust_lists.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "base/errors.h"
#include "base/report_io.h"
#include "model/codes.h"
#include "model/load_blocks.h"
#include "model/pile_blocks.h"
#include "model/section_blocks.h"
#include "section/section_units.h"

namespace {

constexpr int kUserCurveType = 13;

// Sections whose rows differ from thrust to thrust besides the user-curve sections: the sliced
// sections of the moment-curvature analysis. Elastic and elastic-plastic curves are the same for
// every thrust.
bool Rows_Depend_On_Thrust(int type) { return (type >= 0 && type <= 10) || type == 14; }

// Thrusts held in the list and thrusts read from the curves pass through different unit scalings;
// compare them to a relative precision far below any meaningful load difference.
bool Same_Thrust(double a, double b) {
    const double scale = std::fmax(1.0, std::fmax(std::fabs(a), std::fabs(b)));
    return std::fabs(a - b) <= 1e-9 * scale;
}

int Stage_Section_Count() {
    const int n = Pile_Section_Table.i_Number_of_Sections;
    return n < 1 ? 1 : n;
}

// Checks the curve count and the order of the curve thrusts of user-curve section s.
bool Check_Curve_Thrusts(int s) {
    const Pile_Section_Record& r = Pile_Section_Table.Section[s];
    const int n = r.i_Number_of_Thrusts;
    if (n < 1) {
        Input_Error(92, {"Problem:  Pile section " + Fmt_I0(s) +
                             " has user-defined nonlinear bending properties but no moment-EI curve.",
                         "Solution: Enter at least one curve of moment versus EI or curvature for the section."});
        return false;
    }
    if (n > kMaxThrusts) {
        Input_Error(91, {"Problem:  Pile section " + Fmt_I0(s) + " has " + Fmt_I0(n) +
                             " user-defined bending curves; at most " + Fmt_I0(kMaxThrusts) + " are allowed.",
                         "Solution: Reduce the number of axial thrusts of the section."});
        return false;
    }
    for (int t = 2; t <= n; ++t) {
        // A not-a-number thrust fails this test too.
        if (!(User_Curve_Thrust_In_List_Units(s, t - 1) < User_Curve_Thrust_In_List_Units(s, t))) {
            Input_Error(92, {"Problem:  The axial thrusts of the user-defined bending curves of pile section " +
                                 Fmt_I0(s) + " are not in strictly ascending order.",
                             "Solution: Enter the curves in order of increasing axial thrust, each thrust once."});
            return false;
        }
    }
    return true;
}

bool Curve_Thrusts_Match(int s, int count, const double* list) {
    if (Pile_Section_Table.Section[s].i_Number_of_Thrusts != count) return false;
    for (int t = 1; t <= count; ++t)
        if (!Same_Thrust(User_Curve_Thrust_In_List_Units(s, t), list[t])) return false;
    return true;
}

// The thrusts of the list as text, in the list's units: "0, 50 kips".
std::string Thrust_List_Text(int count, const double* thrusts) {
    std::string text;
    for (int t = 1; t <= count; ++t) {
        char value[32];
        std::snprintf(value, sizeof value, "%.10g", thrusts[t]);
        text += (t > 1 ? ", " : "") + std::string(value);
    }
    return text + (US_Run() ? " kips" : " kN");
}

void Refuse_Mixed_Thrusts(int s, int count, const double* thrusts) {
    Input_Error(92, {"Problem:  The axial thrusts of the user-defined bending curves of pile section " + Fmt_I0(s) +
                         " differ from the axial thrusts for which the other pile sections are analyzed.",
                     "          Those axial thrusts are " + Thrust_List_Text(count, thrusts) + ".",
                     "Solution: Give the curves of the section the same axial thrusts as the other sections",
                     "          (the axial thrusts of the load cases, or of the LRFD load combinations)."});
}

}  // namespace

double User_Curve_Thrust_In_List_Units(int s, int curve) {
    const double thrust = Pile_Section_Table.Section[s].User_Curve_Thrust[curve];
    return US_Run() ? thrust / kPoundsPerKip : thrust;
}

bool Begin_Section_Stage() {
    // The tables were cleared with every other block at the start of the run.
    Moment_EI_Tables_Block& tables = Moment_EI_Tables;

    // The combinations are formed only for a full analysis; an "EI only" run keeps the list read.
    const bool lrfd = Run_Options.ib_UseLRFD && Run_Options.i_Analysis_Type == Run_State.Full_Analysis_Code;
    const int count = lrfd ? LRFD_Combinations.LRFD_Unique_Thrust_Count : Axial_Thrust_List.Axial_Thrust_Count;
    const double* values = lrfd ? LRFD_Combinations.LRFD_Unique_Thrusts : Axial_Thrust_List.Axial_Thrust_Values;
    if (count < 0 || count > kMaxThrusts) {
        Input_Error(91, {"Problem:  The run has " + Fmt_I0(count) + " distinct axial thrusts; at most " +
                             Fmt_I0(kMaxThrusts) + " are allowed.",
                         "Solution: Reduce the number of distinct axial thrusts of the load cases."});
        return false;
    }
    tables.Stage_Thrust_Count = count;
    for (int t = 1; t <= count; ++t) tables.Stage_Thrust[t] = values[t];

    const int sections = Stage_Section_Count();
    if (sections > kMaxSections) {
        Input_Error(91, {"Problem:  The pile has " + Fmt_I0(sections) + " sections; at most " + Fmt_I0(kMaxSections) +
                             " are allowed.",
                         "Solution: Reduce the number of pile sections."});
        return false;
    }

    // Under LRFD the combinations index the factored thrust list, so it stays the reference too.
    bool list_is_fixed = lrfd;
    for (int s = 1; s <= sections; ++s)
        if (Rows_Depend_On_Thrust(Pile_Section_Table.Section[s].i_Section_Type)) list_is_fixed = true;

    bool have_reference = list_is_fixed;
    for (int s = 1; s <= sections; ++s) {
        if (Pile_Section_Table.Section[s].i_Section_Type != kUserCurveType) continue;
        if (!Check_Curve_Thrusts(s)) return false;
        if (!have_reference) {
            // The first user-curve section sets the list of every section of a run whose other
            // sections give the same curve for every thrust.
            tables.Stage_Thrust_Count = Pile_Section_Table.Section[s].i_Number_of_Thrusts;
            for (int t = 1; t <= tables.Stage_Thrust_Count; ++t)
                tables.Stage_Thrust[t] = User_Curve_Thrust_In_List_Units(s, t);
            have_reference = true;
        } else if (!Curve_Thrusts_Match(s, tables.Stage_Thrust_Count, tables.Stage_Thrust)) {
            Refuse_Mixed_Thrusts(s, tables.Stage_Thrust_Count, tables.Stage_Thrust);
            return false;
        }
    }
    return true;
}

void Use_Stage_Thrusts(int s) {
    Moment_EI_Tables_Block& tables = Moment_EI_Tables;
    tables.Section_Thrust_Count[s] = tables.Stage_Thrust_Count;
    for (int t = 1; t <= kMaxThrusts; ++t)
        tables.Section_Thrust[s][t] = t <= tables.Stage_Thrust_Count ? tables.Stage_Thrust[t] : 0.0;
}

int Filter_Section_Thrusts(int s, double tension_capacity, double compression_capacity) {
    Moment_EI_Tables_Block& tables = Moment_EI_Tables;
    const int n = tables.Section_Thrust_Count[s];
    int kept = 0;
    for (int t = 1; t <= n; ++t) {
        const double thrust = tables.Section_Thrust[s][t];
        if (tension_capacity < thrust && thrust < compression_capacity) tables.Section_Thrust[s][++kept] = thrust;
    }
    for (int t = kept + 1; t <= kMaxThrusts; ++t) tables.Section_Thrust[s][t] = 0.0;
    tables.Section_Thrust_Count[s] = kept;
    return n - kept;
}

int MC_File_Entry(int s, int t) {
    int entry = t;
    for (int r = 1; r < s; ++r) entry += Moment_EI_Tables.Section_Thrust_Count[r];
    return entry;
}
