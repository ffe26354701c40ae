// The runtime error blocks that the iteration to convergence raises, and the trace lines of its
// passes (one per pass in the run-message file; the last five kept for the non-convergence report).
#pragma once

#include <string>

// Clears the trace lines kept for the non-convergence report (at the start of a case).
void Forget_Kept_Traces();

// Keeps the trace of pass k when it is one of the last five passes allowed by the limit.
void Keep_Trace_Of_Last_Passes(int pass, int limit);

// The report lines that introduce the runtime error 10 box of a case: the failure line and the
// kept trace lines of passes up to last_pass.
void Write_Non_Convergence_Heading(int load_case, int last_pass);

// Runtime error 28 when the head deflection or dYmax of the last pass is not a number: writes the
// block, stores 228 and returns true.
bool Deflection_Not_A_Number_Error(int pass);

// Runtime error 9 (excessive deflection of the pile head) of `step` (its name in the report, such
// as "load case 3") at pass `pass`: block to the report and the run-message file, then RUN00009 /
// 209.
void Excessive_Deflection_Error(const std::string& step, int pass);

// Runtime error 19: the deflections of `step` (its name in the report, such as "load case 3")
// settled on a system that the axial thrust of the solution state has made not positive definite.
// Where the step's first pass carried the thrust, the lateral load is named as a cause as well.
// When the file asks for the buckling analysis, which the error keeps from running, the block
// says how to have it: run the file without `leave_out` ("load case 3", "the push-over analysis
// (ComputePushover NO)"). Block to the run-message file and the report, then RUN00019 / 219.
void Thrust_Beyond_Critical_Error(const std::string& step, const std::string& leave_out);

// The trace line of pass k to the run-message file.
void Write_Iteration_Trace(int pass);

// The runtime error 10 box with the convergence advice (report only), from the solution state of
// the last pass; then RUN00010 / 210.
void Convergence_Failure_Error();

// The passes the last iteration would have needed to converge, extrapolated from the change of
// dYmax over its last pass (the estimate the convergence advice gives); not finite when that
// change is 0.
double Estimated_Passes_To_Converge();

// The largest convergence tolerance the advice recommends: 0.0001 in, or 2.54E-6 m in SI runs.
double Recommended_Tolerance_Limit();
