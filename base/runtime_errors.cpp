// The runtime error blocks of the iteration to convergence (excessive deflection, deflections that
// are not numbers, no convergence within the iterations limit) and the trace lines they show.
#include "base/runtime_errors.h"

#include <cfloat>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "base/errors.h"
#include "base/report_io.h"
#include "model/blocks.h"
#include "model/codes.h"
#include "model/section_codes.h"

namespace {

constexpr int kKeptPasses = 5;                 // trace lines of the last passes kept for the report
constexpr double kUSAdviceLimit = 0.0001;      // recommended upper tolerance (in)
constexpr double kSIAdviceLimit = 0.00000254;  // the same in metres
constexpr int kIterationReference = 1000;      // the largest iterations limit the input allows
// An estimate of iterations this large cannot be written as a whole number.
constexpr double kLargestEstimate = 9.0e18;

// Trace values of the last five passes, written to the report when a case does not converge.
struct Kept_Trace {
    int pass;
    double head_deflection;
    double dymax;
    int dymax_node;
    double dymax_change;
};
Kept_Trace kept_traces[kKeptPasses + 1];

std::string_view Full_Length_Label() { return std::string_view(Unit_Labels.Label_Length, 3); }

// A value inside a sentence: ES12.4 without its leading blanks, a blank and the trimmed unit.
void Out_Value(Text_Output& f, double value, const char* unit) {
    const std::string cell = Fmt_ES(value, 12, 4);
    const size_t first = cell.find_first_not_of(' ');
    Out_Number_Text(f, first == std::string::npos ? cell : cell.substr(first));
    Out_Text(f, " ");
    Out_Text(f, Trimmed(unit));
}

// A moment given at the pile head (loading types 1 and 4) beyond the plastic moment of an
// elastic-plastic section there: the head cannot hold it, since the section's stiffness falls to
// Mp / curvature and every pass bends the head further, so no pass can meet the head condition.
bool Head_Moment_Beyond_Plastic(double& asked, double& plastic) {
    const Pile_Solution_State_Block& st = Pile_Solution_State;
    const int type = st.Head_Loading_Type;
    if (type != Code_Of(Load_Type::Shear_Moment) && type != Code_Of(Load_Type::Deflection_Moment)) return false;
    const int s = Section_Node_Ranges.Node_Section[1];
    if (s < 1 || s > kMaxSections || Pile_Section_Table.Section[s].i_Section_Type != Type_Elastic_Plastic)
        return false;
    asked = st.Head_Moment;
    plastic = Pile_Node_Arrays.Node_Plastic_Moment[1];
    return std::fabs(asked) > plastic;
}

// A deflection given at the pile head (loading types 4 and 5) beyond the excess-deflection limit:
// the head is held at it, so no pile, soil or load makes the case pass the limit test.
bool Head_Deflection_Asked_Beyond_Limit(double& asked) {
    const Pile_Solution_State_Block& st = Pile_Solution_State;
    const int type = st.Head_Loading_Type;
    if (type != Code_Of(Load_Type::Deflection_Moment) && type != Code_Of(Load_Type::Deflection_Slope)) return false;
    asked = st.Head_Deflection;
    return std::fabs(asked) > Run_Options.Max_Deflection_Limit;
}

// "<indent>The moment asked at the pile head, M in-lb, exceeds the plastic moment" and
// "<indent>of the section there, Mp in-lb: the pile head cannot carry it." (two lines).
void Head_Moment_Lines(Text_Output& f, std::string_view indent, double asked, double plastic) {
    Out_Text(f, indent);
    Out_Text(f, "The moment asked at the pile head, ");
    Out_Value(f, asked, Unit_Labels.Label_Moment);
    Out_Line(f, ", exceeds the plastic moment");
    Out_Text(f, indent);
    Out_Text(f, "of the section there, ");
    Out_Value(f, plastic, Unit_Labels.Label_Moment);
    Out_Line(f, ": the pile head cannot carry it.");
}

// The largest deflection of the last pass and one unit of its last digit: a change between passes
// below that unit is 0, so a tolerance below it is met only by a pass that repeats its deflections
// exactly, which the passes of a nonlinear case, changing by rounding, never do.
double Largest_Deflection() {
    int n = Pile_Solution_State.Node_Count;
    if (n > kNodeSlots) n = kNodeSlots;
    double largest = 0.0;
    for (int i = 1; i <= n; ++i) largest = std::fmax(largest, std::fabs(Pile_Node_Arrays.Node_Y[i]));
    return largest;
}
double Last_Digit_Of(double deflection) { return DBL_EPSILON * deflection; }

// Written piece by piece: every piece is short enough to need no heap storage, so a pass allocates
// nothing for its trace line.
void Trace_Line(Text_Output& f, const Kept_Trace& t, bool report) {
    Out_Text(f, "Iteration ");
    Out_Text(f, Fmt_I0(t.pass));
    Out_Text(f, ",");
    Out_Tab(f, 17);
    Out_Text(f, report ? " Y(top) =" : "Y(top) =");
    Out_ES(f, t.head_deflection, 12, 4);
    Out_Text(f, ", dYmax =");
    Out_ES(f, t.dymax, 12, 4);
    Out_Text(f, " at node ");
    Out_Text(f, Fmt_I0(t.dymax_node));
    Out_Text(f, ", Delta dYmax =");
    Out_ES(f, t.dymax_change, 12, 4);
    Out_End_Line(f);
}

Kept_Trace Current_Trace(int pass) {
    const Pile_Solution_State_Block& st = Pile_Solution_State;
    return Kept_Trace{pass, Pile_Node_Arrays.Node_Y[1], st.dYmax, st.dYmax_Node, st.dYmax_Change};
}

// A number into a report line of the runtime error 10 box: label, ES12.4, blank, trimmed unit.
void Value_Line(std::string_view label, double value) {
    Out_Text(Report_File, label);
    Out_ES(Report_File, value, 12, 4);
    Out_Text(Report_File, " ");
    Out_Text(Report_File, Trimmed(Unit_Labels.Label_Length));
    Out_End_Line(Report_File);
    Out_Line(Report_File, "");
}

void Report_Lines(std::initializer_list<std::string_view> lines) { Write_Block(To_Report, lines); }

void Raise_Tolerance_Lines(bool si, bool short_si_limit) {
    const Pile_Solution_State_Block& st = Pile_Solution_State;
    Out_Line(Report_File, "The current value for convergence tolerance is less than the recommended upper limit of ");
    Out_Line(Report_File,
             si ? "0.00000254 meters, so a solution is possible if the convergence tolerance is raised to a value "
                : "0.0001 inches, so a solution is possible if the convergence tolerance is raised to a value ");
    Out_Text(Report_File, "greater than ");
    Out_ES(Report_File, st.dYmax, 12, 4);
    Out_Text(Report_File, " ");
    Out_Text(Report_File, Trimmed(Unit_Labels.Label_Length));
    Out_Line(Report_File, ".");
    Out_Line(Report_File, "");
    if (!si)
        Out_Line(Report_File, "It is recommended that the convergence tolerance not be raised above 0.0001 inches.");
    else if (short_si_limit)
        Out_Line(Report_File, "It is recommended that the convergence tolerance not be raised above 2.54E-6 meters.");
    else
        Out_Line(Report_File,
                 "It is recommended that the convergence tolerance not be raised above 0.00000254 meters.");
    Out_Line(Report_File, "");
}

void Not_Possible_Lines() {
    Report_Lines({"The analysis of convergence performance found that it is not possible to obtain a ",
                  "solution by changing the solution criteria for this problem. This indicates that  ",
                  "the pile is loaded above its structural and/or geotechnical capacity."});
}

void Not_Likely_Lines() {
    Report_Lines({"The analysis of convergence performance found that it is not likely that a ",
                  "solution can be obtained by changing the solution criteria for this problem. ",
                  "However, the maximum number of iterations is less than 1000, so a solution ",
                  "may be obtained by raising the maximum number of iterations to 1000.", ""});
}

// The tolerance is finer than the last digit of the largest deflection: what no number of passes
// reaches, with the change of the last pass in units of that digit.
void Unreachable_Tolerance_Lines(double largest) {
    const double tol = Run_Options.Convergence_Tolerance;
    const double digit = Last_Digit_Of(largest);
    const char* unit = Unit_Labels.Label_Length;
    Out_Text(Report_File, "The convergence tolerance, ");
    Out_Value(Report_File, tol, unit);
    Out_Line(Report_File, ", is finer than the last digit of the deflections:");
    Out_Text(Report_File, "that digit is worth about ");
    Out_Value(Report_File, digit, unit);
    Out_Text(Report_File, " at the largest deflection, ");
    Out_Value(Report_File, largest, unit);
    Out_Line(Report_File, ",");
    Out_Line(Report_File, "and a change below it is no change at all, so only a pass that repeats its deflections");
    Out_Line(Report_File, "exactly meets the tolerance. The passes of most nonlinear cases keep changing by");
    Out_Line(Report_File, "rounding, by hundreds to tens of thousands of units of that digit, and never settle");
    Out_Line(Report_File, "within such a tolerance, whatever the number of iterations. The last pass of this case");
    Out_Text(Report_File, "changed by ");
    Out_Value(Report_File, Pile_Solution_State.dYmax, unit);
    Out_Text(Report_File, " (");
    const double units = Pile_Solution_State.dYmax / digit;
    Out_Text(Report_File, units < kLargestEstimate ? Fmt_I0(std::llround(units)) : Value_Text(units));
    Out_Line(Report_File, " units of that digit).");
    Out_Line(Report_File, "");
}

// The recommendations of the runtime error 10 box.
void Convergence_Advice() {
    const Pile_Solution_State_Block& st = Pile_Solution_State;
    const int limit = Run_Options.i_Iterations_Limit;
    const double tol = Run_Options.Convergence_Tolerance;
    const bool us = US_Run();
    const bool si = SI_Run();
    const bool general = !us && !si;
    const double r = Recommended_Tolerance_Limit();
    const double estimate = Estimated_Passes_To_Converge();

    // A tolerance below the deflections' last digit: the estimate of passes means nothing. (A
    // tolerance of 0 or less, which no file gives, is met by nothing at all.)
    const double largest = Largest_Deflection();
    if (tol > 0.0 && tol < Last_Digit_Of(largest)) {
        Unreachable_Tolerance_Lines(largest);
        if (general) return;
        if (st.dYmax >= r)
            Not_Possible_Lines();
        else if (tol < r)
            Raise_Tolerance_Lines(si, false);
        return;
    }

    // A non-finite or huge estimate is never turned into an integer.
    if (!std::isfinite(estimate) || estimate >= kLargestEstimate) {
        Report_Lines({"The estimated number of iterations needed to obtain a solution cannot be computed.",
                      "for the current convergence limit values.", ""});
        if (!general && tol < r && st.dYmax < r) Raise_Tolerance_Lines(si, true);
        return;
    }
    const long long n_est = static_cast<long long>(estimate);
    Out_Line(Report_File,
             "The estimated number of iterations needed to obtain a solution for the current convergence ");
    Out_Line(Report_File, "tolerance value is " + Fmt_I0(n_est) + " iterations.");
    Out_Line(Report_File, "");
    if (general) return;

    if (tol < r) {
        if (n_est < kIterationReference) {
            Out_Line(Report_File,
                     "A solution may be possible by increasing the maximum number of iterations to above this value.");
        } else if (n_est > kIterationReference) {
            Report_Lines(
                {si ? "The estimated number of iterations required to obtain a solution is greater than 1,000, so a "
                    : "The estimated number of iterations required to obtain a solution is greater than 1000, so a ",
                 "solution can only be obtained if the convergence tolerance is increased in value.", ""});
        }
        if (st.dYmax < r) Raise_Tolerance_Lines(si, false);
    }
    if (st.dYmax >= r) {
        if (limit >= kIterationReference || n_est > kIterationReference)
            Not_Possible_Lines();
        else if (n_est < kIterationReference)
            Not_Likely_Lines();
    }
}

}  // namespace

double Estimated_Passes_To_Converge() {
    const Pile_Solution_State_Block& st = Pile_Solution_State;
    return std::fabs(Run_Options.i_Iterations_Limit + (st.dYmax - Run_Options.Convergence_Tolerance) / st.dYmax_Change);
}

double Recommended_Tolerance_Limit() { return SI_Run() ? kSIAdviceLimit : kUSAdviceLimit; }

namespace {

void Non_Convergence_Heading(int load_case, int last_pass) {
    const int limit = Run_Options.i_Iterations_Limit;
    Out_Line(Report_File, "");
    Out_Line(Report_File, "");
    Out_Line(Report_File,
             "Analysis Case " + Fmt_I0(load_case) + " has failed to converge within " + Fmt_I0(limit) + " iterations.");
    Out_Line(Report_File, "");
    Out_Line(Report_File, "The following lines are a few of the results from the last five iterations.");
    Out_Line(Report_File, "");
    for (int j = 1; j <= kKeptPasses; ++j) {
        const Kept_Trace& t = kept_traces[j];
        if (t.pass >= 1 && t.pass <= last_pass) Trace_Line(Report_File, t, true);
    }
}

}  // namespace

void Forget_Kept_Traces() {
    for (int j = 1; j <= kKeptPasses; ++j) kept_traces[j].pass = 0;
}

void Keep_Trace_Of_Last_Passes(int pass, int limit) {
    const int slot = pass - (limit - kKeptPasses);
    if (slot >= 1 && slot <= kKeptPasses) kept_traces[slot] = Current_Trace(pass);
}

void Write_Non_Convergence_Heading(int load_case, int last_pass) { Non_Convergence_Heading(load_case, last_pass); }

bool Deflection_Not_A_Number_Error(int pass) {
    const Pile_Solution_State_Block& st = Pile_Solution_State;
    const Pile_Node_Arrays_Block& nd = Pile_Node_Arrays;
    const bool head_nan = std::isnan(nd.Node_Y[1]);
    if (!head_nan && !std::isnan(st.dYmax)) return false;
    const std::string k = Fmt_I0(pass);
    if (head_nan) {
        Out_Line(Report_File, "**** Runtime Error No. 28 has occured when computing top deflection ****");
        Out_Line(Report_File, "");
        Out_Line(Report_File, "Top deflection is Not-A-Number after iteration " + k);
    } else {
        Out_Line(Report_File, "**** Runtime Error No. 28 has occured when computing change in deflections ****");
        Out_Line(Report_File, "");
        Out_Line(Report_File, "Maximum change in deflection is Not-A-Number after iteration " + k);
    }
    int n = st.Node_Count;
    if (n > kMaxNodes) n = kMaxNodes;
    for (int i = 1; i <= n; ++i) {
        const std::string node = Fmt_I0(i);
        if (std::isnan(nd.Node_Y[i]))
            Out_Line(Message_File, "Iteration " + k + ", computed deflection Y is not-a-number at node " + node);
        if (std::isnan(nd.Node_Es[i]))
            Out_Line(Message_File, "Iteration " + k + ", computed soil modulus Es is not-a-number at node " + node);
        if (std::isnan(nd.Node_EI[i]))
            Out_Line(Message_File, "Iteration " + k + ", computed EI is not-a-number at node " + node);
    }
    Error_Word = 228;
    return true;
}

void Excessive_Deflection_Error(const std::string& step, int pass) {
    const double y1 = Pile_Node_Arrays.Node_Y[1];
    const double limit = Run_Options.Max_Deflection_Limit;
    for (const bool report : {true, false}) {
        Text_Output& f = report ? Report_File : Message_File;
        Out_Line(f, "");
        Out_Line(f, "");
        Out_Line(f, "**** Runtime Error No. 9 ****");
        Out_Line(f, "");
        Out_Line(f, "An error in the analysis was detected by the program. ");
        Out_Line(f, "");
        Out_Line(f, "Problem:  The computed deflection is larger than the specified excess deflection limit.");
        // With a ladder of cases the user must see which one it was.
        Out_Line(f, "          It occurred in " + step + ", at iteration " + Fmt_I0(pass) + ".");
        if (report) Out_Line(f, "");
        Out_Text(f, "          The computed deflection of the pile head is ");
        Out_ES(f, y1, 12, 4);
        Out_Text(f, " ");
        Out_Line(f, Full_Length_Label());
        Out_Text(f, "          The specified excess deflection limit is    ");
        Out_ES(f, limit, 12, 4);
        Out_Text(f, " ");
        Out_Line(f, Full_Length_Label());
        if (!report) Out_Line(f, "");
        double asked = 0.0, plastic = 0.0;
        if (Head_Moment_Beyond_Plastic(asked, plastic)) Head_Moment_Lines(f, "          ", asked, plastic);
        if (Head_Deflection_Asked_Beyond_Limit(asked)) {
            // Neither a larger pile nor other soil helps here: the advice below does not say so.
            Out_Text(f, "          The deflection asked at the pile head, ");
            Out_Value(f, asked, Unit_Labels.Label_Length);
            Out_Line(f, ", is itself beyond the limit:");
            Out_Line(f, "          ask a smaller deflection, or raise the limit (MaxDeflectionLimit) above it.");
        }
        Out_Line(f, "          This error may be due to overloading the pile or bad input data.");
        Out_Line(f, "");
        Out_Line(f, "Solution: Please check input values for pile loading and soil properties for accuracy ");
        if (!report) Out_Line(f, "");
        Out_Line(f, "          and/or increase the diameter and/or length of the pile if necessary.");
        Out_Line(f, "");
    }
    Set_Error_Code("RUN00009", 209);
}

void Thrust_Beyond_Critical_Error(const std::string& step, const std::string& leave_out) {
    const std::string thrust =
        Value_Text(Pile_Solution_State.Axial_Thrust) + " " + std::string(Trimmed(Unit_Labels.Label_Force));
    // The first pass stood on the soil and the pile at their small-deflection stiffness, so the
    // thrust alone does not buckle the pile: the deflections of the lateral load softened them.
    const bool lateral_load_too = Pile_Solution_State.ib_Thrust_Carried_At_Start;
    const bool buckling_asked = Run_Options.ib_ComputePileBuckling;
    std::vector<std::string> lines = {"",
                                      "",
                                      "**** Runtime Error No. 19 ****",
                                      "",
                                      "Problem:  The axial thrust of " + step + ", " + thrust + ",",
                                      "          exceeds what the pile can carry in its soil: above its critical (buckling)",
                                      "          thrust the pile has no equilibrium near its unloaded shape, and the",
                                      "          deflections the iteration settled on are those of a buckled pile. No",
                                      "          results are reported for it."};
    const auto add = [&lines](std::initializer_list<std::string> more) { lines.insert(lines.end(), more); };
    if (lateral_load_too) {
        add({"          The first pass, on the soil and the pile as stiff as they are under small",
             "          deflections, carried this thrust: the lateral load has deflected the pile",
             "          until the soil (and the pile's bending stiffness) softened and no longer",
             "          carry it, so the lateral load may be the cause as well.",
             "Solution: Reduce the axial thrust or the lateral load, or stiffen or lengthen the pile."});
    } else if (buckling_asked) {
        add({"Solution: Reduce the axial thrust, or stiffen or lengthen the pile."});
    } else {
        add({"Solution: Reduce the axial thrust, or stiffen or lengthen the pile. The pile buckling",
             "          analysis (option ComputePileBuckling) estimates the thrust it can carry."});
    }
    if (buckling_asked) {
        // The error ends the run before the buckling analysis, which the file asks for.
        add({"          The buckling analysis this file asks for (option ComputePileBuckling) did",
             "          not run: the run ended before it. To have it, run the file without " + leave_out + ",",
             "          or with a thrust the pile carries there: the buckling analysis takes its",
             "          own thrusts."});
    } else if (lateral_load_too) {
        add({"          The pile buckling analysis (option ComputePileBuckling) estimates the thrust",
             "          it can carry."});
    }
    lines.push_back("");
    for (Text_Output* f : {&Message_File, &Report_File})
        for (const std::string& line : lines) Out_Line(*f, line);
    Set_Error_Code("RUN00019", 219);
}

void Write_Iteration_Trace(int pass) { Trace_Line(Message_File, Current_Trace(pass), false); }

void Convergence_Failure_Error() {
    const Pile_Solution_State_Block& st = Pile_Solution_State;
    const std::string dashes36(36, '-');
    const std::string dashes77(77, '-');
    Report_Lines({"", "", dashes36, "  ****  Runtime Error No. 10  ****  ", dashes36, ""});
    Out_Line(Report_File, "The analysis failed to converge within the limit of " +
                              Fmt_I0(Run_Options.i_Iterations_Limit) + " iterations.");
    Out_Line(Report_File, "");
    Value_Line("Maximum change in nodal deflections                      = ", st.dYmax);
    Value_Line("Maximum change in nodal deflections from prior iteration = ", st.dYmax_Change);
    Value_Line("Minimum change in nodal deflections in all interations   = ", st.Min_dYmax);
    Value_Line("Specified convergence tolerance on nodal deflections     = ", Run_Options.Convergence_Tolerance);
    Out_Line(Report_File, "");
    Report_Lines({dashes77, "         Analysis of Convergence Performance and Recommendations for         ",
                  "         Modification of Iterations Limit and Convergence Tolerance          ", dashes77, "",
                  "The following recommendations are made on the basis of an analysis of ",
                  "convergence performance for the last analysis. ", ""});
    double asked = 0.0, plastic = 0.0;
    if (Head_Moment_Beyond_Plastic(asked, plastic)) {
        // No iterations limit or tolerance helps a head that cannot carry its moment.
        Head_Moment_Lines(Report_File, "", asked, plastic);
        Report_Lines({"No number of iterations or convergence tolerance gives a solution: give a pile-head moment",
                      "within the plastic moment, or a section whose plastic moment carries the moment asked.", ""});
    } else {
        Convergence_Advice();
    }
    Set_Error_Code("RUN00010", 210);
}
