// Records of the plot output file.
//
// Every label text of the file lives in the tables of this file; a writer picks its row and appends
// the counters its record carries. Numbers are formatted here with a decimal point and handed to
// the file as text, so the decimal comma of the report never reaches this file.
#include "base/plot_records.h"

#include <cerrno>
#include <cmath>
#include <condition_variable>
#include <list>
#include <mutex>
#include <system_error>
#include <new>
#include <thread>
#include <vector>

#include "base/report_io.h"
#include "model/codes.h"
#include "model/input_blocks.h"

namespace {

constexpr int kLabelColumn = 105;       // first column of every label
constexpr double kNodeRowZero = 1e-20;  // node values below this are noise of the solution

// One label in the two unit systems; a row with one text serves both.
using Label = Plot_Label;

std::string_view Pick(const Label& label) { return SI_Run() && label.si != nullptr ? label.si : label.us; }

// ---- the label table -------------------------------------------------------------------------------

constexpr Label kLine2 = {"Line 2 : Total number of sections", nullptr};

// Indexed by Thrust_Count_Kind.
constexpr Label kLine3[] = {
    {"Line 3a : Number of axial thrusts for conventional analysis", nullptr},
    {"Line 3b : Number of axial thrusts for input M-EI section", nullptr},
    {"Line 3c : Number of axial thrusts for LRFD analyses", nullptr},
    {"Line 3d : Number of axial thrusts for EI-only computations", nullptr},
    {"Line 3e : Number of axial thrusts for elastic section", nullptr},
    {"Line 3f : Number of axial thrusts for elastic-plastic section", nullptr},
};

// Indexed by Curve_Kind.
constexpr Label kLine4[] = {
    {"Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Section ",
     "Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m), Section "},
    {"Line 4b : Input M-EI Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Section ",
     "Line 4b : Input M-EI Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m), Section "},
    {"Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips) for linear EI pile at "
     "top of section",
     "Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kN) , Nom. Moment Cap. (kN-m) for linear EI pile at top "
     "of section"},
    {"Line 4f : Num. Elas-Plas Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kip) at top of section",
     "Line 4f : Num. Elas-Plas Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m) at top of section"},
};

constexpr Label kLine5[] = {
    {"Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=",
     "Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#="},
    {"Line 5b : Input M-EI Moment(in-lbs), EI (lb-in2), Curvature (rad/in) for Sect#=",
     "Line 5b : Input M-EI Moment (kN-m),  EI A(kN-m2), Curvature (rad/m)  for Sect#="},
    {"Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=",
     "Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#="},
    {"Line 5f : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=",
     "Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#="},
};

constexpr Label kLine6 = {"Line 6 : number of output p-y curves", nullptr};
constexpr Label kLine7AboveGround = {"Line 7:  p-y curve depth, no. p-y points", nullptr};
constexpr Label kLine9 = {"Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI", nullptr};
constexpr Label kLine10 = {") : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)",
                           ") : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)"};
constexpr Label kLine11 = {"Line 11: Num. points on Ytop vs. Length curve for load case ", nullptr};
constexpr Label kLine11LRFD = {"Line 11: Num. points on Ytop vs. Length curve for LRFD load case ", nullptr};
constexpr Label kLine11a = {"Line 11a: Num. points on Ytop vs. pile length curve for load case ", nullptr};
constexpr Label kLine11b = {"Line 11b: Num. points on Ytop vs. pile length curve for load case ", nullptr};
constexpr Label kLine12 = {"Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)",
                           "Line 12: pile length (m), Ytop (m), Max Moment(kN-m), Max Shear(kN)"};
constexpr Label kLine13 = {"Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)",
                           "Line 13: TopV(kN),  TopY(m),  Max Moment(kN-m),   Max Shear(kN),  Rotation(rad)"};
constexpr Label kLine14 = {"Line 14: Number of stiffness matrix K-values computed", nullptr};
constexpr Label kLine15 = {"  Line 15: V, M, K22, K23, K32, K33, ytop, theta", nullptr};
constexpr Label kLine16 = {
    "Line 16: # free-head pushover steps computed, # fixed-head pushover steps computed, pushover BC type", nullptr};
constexpr Label kLine16Off = {"Line 16: Number pushover steps computed, pushover BC type", nullptr};
// The US text really ends without its closing parenthesis; the front end reads fields, not labels.
constexpr Label kLine17 = {
    "Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO Shear(lb), X Mmax(ft), X MaxV(ft",
    "Line 17: point#, BC#, Top Y(m), Top M(kN-m), Mmax(kN-m), PO Shear(kN), X Mmax(m), X MaxV(m)"};
constexpr Label kLine17a = {"Line 17a: Num. Buckling points, Buckling capacity (lbs), a slope, b intercept",
                            "Line 17a: Num. Buckling points, Buckling capacity (kN), a slope, b intercept"};
constexpr Label kLine17b = {"Line 17b: Num. points on pile buckling curve for load case ", nullptr};
constexpr Label kLine18Row = {"Line 18: axial thrust (lbs), Ytop (in), Max Moment (in-lb), Max Shear(lbs)",
                              "Line 18: axial thrust (kN), Ytop (m), Max Moment (kN-m), Max Shear(kN)"};
constexpr Label kLine18Count = {"Line 18: Number of buckling points computed, Vtop, Mtop", nullptr};

// ---- fields ----------------------------------------------------------------------------------------

std::string I5(long long value) { return Fmt_I(value, 5); }
std::string ES15(double value) { return Fmt_ES(value, 15, 7); }
double Node_Value(double v) { return std::fabs(v) < kNodeRowZero ? 0.0 : v; }

// ---- the writer thread ------------------------------------------------------------------------------
//
// The node rows of the load cases are most of the file, and formatting them costs about as much as
// solving the cases. While the writer thread runs, every record is handed to it in order, as a
// finished line or, for a node row, as its values; it formats and writes them while the stages go
// on. The file's text is the same either way: one thread writes it, in the order of the calls.

// One record for the writer: a node row still to be formatted, or (node 0) the next finished line
// of its batch. Plain data, so that handing a row over costs a few stores.
struct Plot_Op {
    int node;
    const char* label;  // node rows: a label of the static tables
    double fields[6];
};

struct Plot_Batch {
    std::vector<Plot_Op> ops;
    std::vector<std::string> lines;  // the finished lines, in order
};

void Write_Node_Row(const Plot_Op& op) {
    Out_ES_Row(Plot_File, op.fields, 6, 15, 7);
    Out_Tab(Plot_File, kLabelColumn);  // six fields end well before the label column
    Out_Text(Plot_File, "Line 10(");
    Out_I(Plot_File, op.node, 3);
    Out_Line(Plot_File, op.label);
}

void Write_Batch(const Plot_Batch& batch) {
    std::size_t line = 0;
    for (const Plot_Op& op : batch.ops) {
        if (op.node == 0)
            Out_Line(Plot_File, batch.lines[line++]);
        else
            Write_Node_Row(op);
    }
}

constexpr std::size_t kBatchSize = 1024;  // records handed over at a time

struct Plot_Writer {
    std::thread thread;
    std::mutex mutex;
    std::condition_variable wake;  // the writer: work arrived, or stop
    // A list: built empty it takes no memory, and this writer is built when the library is loaded,
    // where a failed allocation could only end the process.
    std::list<Plot_Batch> queue;
    std::vector<Plot_Batch> spare;  // written batches, kept for reuse
    Plot_Batch filling;             // the batch the stages are adding to
    // Read and written by the stages' thread only: records are being collected, and the thread runs.
    bool deferring = false;
    bool running = false;
    bool stop = false;
};

Plot_Writer Writer;

void Writer_Loop() {
    std::unique_lock<std::mutex> lock(Writer.mutex);
    for (;;) {
        Writer.wake.wait(lock, [] { return Writer.stop || !Writer.queue.empty(); });
        if (Writer.queue.empty()) return;  // stopped and nothing left
        Plot_Batch batch = std::move(Writer.queue.front());
        Writer.queue.pop_front();
        lock.unlock();
        try {
            Write_Batch(batch);
        } catch (const std::bad_alloc&) {
            // No exception may end this thread: the file is left incomplete, and the run says so.
            if (!Plot_File.failed) Plot_File.error = ENOMEM;
            Plot_File.failed = true;
        }
        batch.ops.clear();
        batch.lines.clear();
        lock.lock();
        Writer.spare.push_back(std::move(batch));
    }
}

// The thread starts with the first full batch: a small run is written at its end, without the
// cost of starting and waking a thread. False when no thread can be had.
bool Start_Thread() {
    Writer.stop = false;
    try {
        Writer.thread = std::thread(Writer_Loop);
    } catch (const std::system_error&) {
        return false;
    }
    Writer.running = true;
    return true;
}

void Hand_Over() {
    if (Writer.filling.ops.empty()) return;
    {
        std::lock_guard<std::mutex> lock(Writer.mutex);
        Writer.queue.push_back(std::move(Writer.filling));
        Writer.filling = Plot_Batch();
        if (!Writer.spare.empty()) {
            Writer.filling = std::move(Writer.spare.back());
            Writer.spare.pop_back();
        }
    }
    Writer.wake.notify_one();
}

// Writes the collected records on this thread.
void Write_Filling() {
    Write_Batch(Writer.filling);
    Writer.filling.ops.clear();
    Writer.filling.lines.clear();
}

void Queue(const Plot_Op& op) {
    if (Writer.filling.ops.capacity() < kBatchSize) Writer.filling.ops.reserve(kBatchSize);
    Writer.filling.ops.push_back(op);
    if (Writer.filling.ops.size() < kBatchSize) return;
    if (Writer.running || Start_Thread())
        Hand_Over();
    else
        Write_Filling();
}

// A record: collected while the run defers them, else straight to the file.
void Submit_Node_Row(const Plot_Op& op) {
    if (Writer.deferring)
        Queue(op);
    else
        Write_Node_Row(op);
}

void Write_Line(std::string line) {
    if (!Writer.deferring) {
        Out_Line(Plot_File, line);
        return;
    }
    Writer.filling.lines.push_back(std::move(line));
    Queue(Plot_Op{0, nullptr, {}});
}

void Write_Record(std::string_view data, std::string_view label) { Write_Line(Plot_Record_Text(data, label)); }

template <typename E>
int Index_Of(E kind) {
    return static_cast<int>(kind);
}

}  // namespace

std::string Plot_Record_Text(std::string_view data, std::string_view label) {
    std::string text(data);
    if (label.empty()) return text;
    if (text.size() < static_cast<std::size_t>(kLabelColumn - 1))
        text.append(static_cast<std::size_t>(kLabelColumn - 1) - text.size(), ' ');
    text.append(label);
    return text;
}

void Plot_Run_Header(int analysis_type, int unit_system, bool compute_kmatrix) {
    Write_Record(I5(analysis_type) + I5(unit_system) + I5(compute_kmatrix ? 1 : 0), "");
}

void Plot_Section_Count(int section_count) { Write_Record(I5(section_count), Pick(kLine2)); }

void Plot_Thrust_Count(Thrust_Count_Kind kind, int thrust_count) {
    Write_Record(I5(thrust_count), Pick(kLine3[Index_Of(kind)]));
}

void Plot_Curve_Header(Curve_Kind kind, int point_count, double thrust, double nominal_moment, int section,
                       int thrust_number) {
    std::string label(Pick(kLine4[Index_Of(kind)]));
    if (kind == Curve_Kind::Moment_Curvature) {
        label += Fmt_I0(section) + ", Thrust " + Fmt_I0(thrust_number);
    } else if (kind == Curve_Kind::Input_M_EI) {
        label += Fmt_I0(section);
    }
    Write_Record(I5(point_count) + std::string(10, ' ') + ES15(thrust) + ES15(nominal_moment), label);
}

void Plot_Curve_Point(Curve_Kind kind, double moment, double ei, double curvature, int section, int thrust_number,
                      int point) {
    // Up to 150 points a curve and a curve per section and thrust: the line is built in one string.
    std::string line;
    line.reserve(kLabelColumn + 96);
    for (double v : {moment, ei, curvature}) line += ES15(v);
    line.append(static_cast<std::size_t>(kLabelColumn - 1) - line.size(), ' ');
    line += Pick(kLine5[Index_Of(kind)]);
    line += Fmt_I0(section);
    line += ", AxLd#=";
    line += Fmt_I0(thrust_number);
    line += kind == Curve_Kind::Elastic_Plastic ? ", Pnt#=" : ", CurvPnt#=";
    line += Fmt_I0(point);
    Write_Line(std::move(line));
}

void Plot_PY_Count(int curve_count) { Write_Record(I5(curve_count), Pick(kLine6)); }

void Plot_PY_Header(const PY_Plot_Labels* labels, double depth, int point_count, int curve_number) {
    std::string label;
    if (labels) label = std::string(Pick(labels->line7)) + Fmt_I0(curve_number);
    Write_Record(ES15(depth) + I5(point_count), label);
}

void Plot_PY_Header_Above_Ground(double depth) { Write_Record(ES15(depth) + I5(0), Pick(kLine7AboveGround)); }

void Plot_PY_Point(const PY_Plot_Labels* labels, double y, double p, int point) {
    std::string label;
    if (labels) {
        const Label& text =
            Run_Options.ib_Cyclic_Loading && labels->line8_cyclic.us != nullptr ? labels->line8_cyclic : labels->line8;
        label = "Line 8(" + Fmt_I0(point) + std::string(Pick(text));
    }
    Write_Record(ES15(y) + ES15(p), label);
}

void Plot_Case_Header(int load_case_count, int node_count, int unit_system) {
    Write_Record(I5(load_case_count) + I5(node_count) + I5(unit_system), Pick(kLine9));
}

// The record of every node of every case: written field by field into the line, without the
// temporaries of the other records.
void Plot_Node_Row(int node, double x, double y, double moment, double shear, double soil_reaction, double ei) {
    Submit_Node_Row(Plot_Op{node,
                            Pick(kLine10).data(),
                            {x, Node_Value(y), Node_Value(moment), Node_Value(shear), Node_Value(soil_reaction), ei}});
}

void Plot_Length_Study_Placeholder(int load_case, bool lrfd) {
    Write_Record("    0", std::string(Pick(lrfd ? kLine11LRFD : kLine11)) + Fmt_I0(load_case));
}

void Plot_Length_Study_Count(int point_count, int load_case) {
    Write_Record(I5(point_count), std::string(Pick(kLine11a)) + Fmt_I0(load_case));
}

void Plot_Length_Study_None(int load_case) { Write_Record(I5(0), std::string(Pick(kLine11b)) + Fmt_I0(load_case)); }

void Plot_Length_Study_Row(double pile_length, double head_deflection, double max_moment, double max_shear) {
    Write_Record(ES15(pile_length) + ES15(head_deflection) + ES15(max_moment) + ES15(max_shear), Pick(kLine12));
}

void Plot_Head_Summary_Row(double head_shear, double head_deflection, double max_moment, double max_shear,
                           double head_rotation) {
    Write_Record(ES15(head_shear) + ES15(head_deflection) + ES15(max_moment) + ES15(max_shear) + ES15(head_rotation),
                 Pick(kLine13));
}

void Plot_Stiffness_Count(int point_count) { Write_Record(I5(point_count), Pick(kLine14)); }

void Plot_Stiffness_Row(double shear, double moment, double k22, double k23, double k32, double k33,
                        double head_deflection, double head_rotation) {
    // The only record whose label follows its data directly instead of starting in column 105.
    Write_Line(ES15(shear) + ES15(moment) + ES15(k22) + ES15(k23) + ES15(k32) + ES15(k33) + ES15(head_deflection) +
               ES15(head_rotation) + std::string(Pick(kLine15)));
}

void Plot_Pushover_Count(int free_head_steps, int fixed_head_steps, int fixity) {
    Write_Record(I5(free_head_steps) + I5(fixed_head_steps) + I5(fixity), Pick(kLine16));
}

void Plot_Pushover_Off() { Write_Record(I5(0) + I5(0) + I5(0), Pick(kLine16Off)); }

void Plot_Pushover_Row(int point, int loading_type, double head_deflection, double head_shear, double max_moment,
                       double max_shear, double max_moment_depth, double max_shear_depth) {
    Write_Record(I5(point) + I5(loading_type) + ES15(head_deflection) + ES15(head_shear) + ES15(max_moment) +
                     ES15(max_shear) + ES15(max_moment_depth) + ES15(max_shear_depth),
                 Pick(kLine17));
}

void Plot_Buckling_Fit(int point_count, double capacity, double slope, double intercept) {
    Write_Record(I5(point_count) + ES15(capacity) + ES15(slope) + ES15(intercept), Pick(kLine17a));
}

void Plot_Buckling_None() { Write_Record(I5(0), std::string(Pick(kLine17b)) + Fmt_I0(0)); }

void Plot_Buckling_Row(double thrust, double head_deflection, double max_moment, double max_shear) {
    Write_Record(ES15(thrust) + ES15(head_deflection) + ES15(max_moment) + ES15(max_shear), Pick(kLine18Row));
}

void Plot_Buckling_Count() { Write_Record(I5(0) + ES15(0.0) + ES15(0.0), Pick(kLine18Count)); }

void Begin_Plot_Writer() { Writer.deferring = true; }

void Forget_Plot_Writer_In_Child() {
    // Built anew in place, without the old one's destructor: its thread handle names a thread this
    // process does not have, and its lock may have been held at the fork. What it held is leaked.
    new (&Writer) Plot_Writer();
}

void End_Plot_Writer() {
    if (!Writer.deferring) return;
    Writer.deferring = false;
    if (!Writer.running) {
        Write_Filling();
        return;
    }
    bool lost = false;
    try {
        Hand_Over();
    } catch (const std::bad_alloc&) {
        lost = true;  // the thread is stopped whatever happens; the batch not handed over is lost
    }
    {
        std::lock_guard<std::mutex> lock(Writer.mutex);
        Writer.stop = true;
    }
    Writer.wake.notify_one();
    Writer.thread.join();
    if (lost) {
        // The file is the stages' again only once the thread has ended.
        if (!Plot_File.failed) Plot_File.error = ENOMEM;
        Plot_File.failed = true;
        Writer.filling.ops.clear();
        Writer.filling.lines.clear();
    }
    Writer.running = false;
    Writer.spare.clear();
}
