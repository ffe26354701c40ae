// The rules of the input fields and their one check.
#include "input/field_rules.h"

#include <cmath>
#include <cstring>
#include <iterator>
#include <optional>

#include "base/errors.h"
#include "base/report_io.h"
#include "input/input_checks.h"
#include "input/input_stream.h"
#include "model/codes.h"
#include "model/load_blocks.h"
#include "model/section_codes.h"
#include "section/capacities.h"
#include "section/strand_grades.h"

namespace {

// Where a bound depends on the unit system, `us` holds it in the file's US customary unit and `si`
// in its SI unit; elsewhere the two are the same.
struct Limits {
    double low;
    double high;
};
struct Bounds {
    Value_Rule rule;
    Limits us;
    Limits si;
    // A low bound that the run's unit system decides, in the input unit of the run (psi or kPa),
    // taken from the module whose law sets it; the Solution line then ends with it.
    double (*low_of_run)() = nullptr;
};
constexpr Bounds Above(double low) { return {Value_Rule::Above, {low, 0.0}, {low, 0.0}}; }
constexpr Bounds At_Or_Above_Of_Run(double (*low_of_run)()) {
    return {Value_Rule::At_Or_Above, {0.0, 0.0}, {0.0, 0.0}, low_of_run};
}
constexpr Bounds At_Or_Above(double low) { return {Value_Rule::At_Or_Above, {low, 0.0}, {low, 0.0}}; }
constexpr Bounds Within(double low, double high) { return {Value_Rule::Within, {low, high}, {low, high}}; }
constexpr Bounds At_Or_Below(double high) { return {Value_Rule::At_Or_Below, {0.0, high}, {0.0, high}}; }
constexpr Bounds Magnitude_Below(double high) { return {Value_Rule::Magnitude_Below, {0.0, high}, {0.0, high}}; }
constexpr Bounds kWhole = {Value_Rule::Whole, {0.0, 0.0}, {0.0, 0.0}};
constexpr Bounds kNotZero = {Value_Rule::Not_Zero, {0.0, 0.0}, {0.0, 0.0}};
constexpr Bounds kAny = {Value_Rule::Any, {0.0, 0.0}, {0.0, 0.0}};
// The bounds of a length that the file gives in inches (US) or metres (SI): one rule, two sets.
constexpr Bounds Per_Unit_System(Bounds us, Bounds si) { return {us.rule, us.us, si.si}; }

// A text that may differ between the unit systems: a unit ("in" and "mm"), or what 0 stands for.
// One text serves both.
struct System_Text {
    const char* us;
    const char* si;
    constexpr System_Text(const char* both = nullptr) : us(both), si(both) {}
    constexpr System_Text(const char* us_text, const char* si_text) : us(us_text), si(si_text) {}
};

// Where 0, or a value the file leaves out, means something of its own: the words for it, and the
// value the analysis takes in its place where it takes one (in the file's units).
struct Zero_Means {
    System_Text words;
    double us = 0.0;
    double si = 0.0;
};

struct Order {
    Order_Rule rule;
    const char* after;           // how a point out of order stands to the point before: "above point 2 at 20"
    const char* item = "point";  // what the table's entries are called: "curve 2"
};
constexpr Order kFree = {Order_Rule::None, nullptr};
constexpr Order kDownward = {Order_Rule::Not_Decreasing, "above"};

// The refusal of a field that has its own error number and words, in place of input error 92; it
// is given the value and the bounds of the run's unit system.
using Own_Refusal = void (*)(double value, const Limits& limits);

// The value above which a field's value is more likely a slip than meant, the warning it registers
// and the usual range the warning names. A `high` of 0: the field has no such value.
struct Plausible {
    double high = 0.0;
    int warning = 0;
    const char* usual = nullptr;
};

struct Field_Row {
    Field_Kind field;
    const char* name;
    Value_Unit unit;  // as the file gives the value: in the refusals, after the value
    Bounds bounds;
    Order order;
    const char* allowed;  // the Solution line: what is valid
    Own_Refusal own = nullptr;
    Zero_Means zero = {};
    Plausible plausible = {};
};

// The input units of the fields, as the file writes them in each unit system.
constexpr Value_Unit kInOrMm = Value_Unit::Dimension;
constexpr Value_Unit kInOrM = Value_Unit::Deflection;
constexpr Value_Unit kFtOrM = Value_Unit::Length;
constexpr Value_Unit kAreaUnit = Value_Unit::Area;
constexpr Value_Unit kStressUnit = Value_Unit::Stress;
constexpr Value_Unit kForceUnit = Value_Unit::Force;
constexpr Value_Unit kMomentUnit = Value_Unit::Moment;
constexpr Value_Unit kInertiaUnit = Value_Unit::Inertia;
constexpr Value_Unit kBendingStiffnessUnit = Value_Unit::Bending_Stiffness;
constexpr Value_Unit kCurvatureUnit = Value_Unit::Curvature;
constexpr Value_Unit kNoUnit = Value_Unit::None;

// Quoted blocks keep their lines; the line that holds the value comes after their problem lines.
void Increments_Refusal(double value, const Limits& limits) {
    if (value < limits.low) {
        Write_Block(
            To_Message_Then_Report,
            {"**** Input Data Error No. 55 ****", "", "Problem:  The number of pile increments is less than 40.",
             Line_Detail(), "",
             "Solution: Increase the number of pile increments to more than 40, preferably more than 100 increments."});
        Set_Error_Code("INP00055", 155);
        return;
    }
    Write_Block(To_Message_Then_Report,
                {"**** Input Data Error No. 56 ****", "", "Problem:  The number of pile increments is more than 500.",
                 Line_Detail(), "", "Solution: Limit the number of pile increments to 500 or less."});
    Set_Error_Code("INP00056", 156);
}

void Iterations_Refusal(double value, const Limits& limits) {
    const int n = static_cast<int>(value);
    std::string problem =
        "Problem: Input value for iterations limit = " + Fmt_I0(n) +
        (value < limits.low ? " and is less than 30 iteractions" : " and is more than 1,000 iteractions");
    Write_Block(To_Report, {"***** Input Data Error No. 81 *****", "", problem, Line_Detail(),
                            "Solution:  Correct input value to be between 30 and 1000 iterations.", "", ""});
    Set_Error_Code("INP00081", 181);
}

void Deflection_Limit_Refusal(double, const Limits&) {
    for (Block_Target to : {To_Report, To_Message}) {
        Write_Block(
            to,
            {"", "**** Input Data Error No. 75 ****", "",
             "Problem:  Input value for limiting pile deflection cannot be less than or equal to zero.", Line_Detail(),
             "Solution: Enter a value greater than zero. The recommended value is 100 inches or 2.54 meters.", ""});
    }
    Set_Error_Code("INP00075", 175);
}

// The four blocks of the convergence tolerance, by unit system and side. The words name the bounds
// the check applies.
struct Tolerance_Block {
    int number;
    const char* problem;
    const char* recommended;
};
constexpr const char* kUSRecommended = "The recommended value for convergence tolerance is 0.00001 inches.";
constexpr const char* kSIRecommended = "The recommended value for convergence tolerance is 2.54E-7 meters.";
constexpr Tolerance_Block kToleranceBlocks[2][2] = {
    {{65, "Input value for convergence tolerance is too small (less than 1E-20 inches).", kUSRecommended},
     {66, "Input value for convergence tolerance is too large (more than 0.1 inches). ", kUSRecommended}},
    {{67, "Input value for convergence tolerance is too small (less than 2.54E-22 meters). ", kSIRecommended},
     {68, "Input value of convergence tolerance too large (more than 2.54E-3 meters). ", kSIRecommended}},
};

void Tolerance_Refusal(double value, const Limits& limits) {
    const Tolerance_Block& b = kToleranceBlocks[SI_Run() ? 1 : 0][value > limits.high ? 1 : 0];
    Write_Block(To_Message_Then_Report, {"", "**** Input Data Error No. " + std::to_string(b.number) + " ****", "",
                                         b.problem, Line_Detail(), b.recommended, ""});
    char id[9];
    Make_Error_Id(id, true, b.number);
    Set_Error_Code(id, 100 + b.number);
}

// The wedge factors of sloping ground, 1 / (1 - tan a), become infinite at 45 degrees, and beyond it
// negative; the criteria use the ground slope and the slope relative to the pile.
constexpr double kSteepestSlope = 45.0;

constexpr Field_Row kFieldRows[] = {
    {Field_Kind::Pile_Increments, "number of pile increments", kNoUnit, Within(40.0, 500.0), kFree, nullptr,
     Increments_Refusal},
    {Field_Kind::Iterations_Limit, "iterations limit", kNoUnit, Within(30.0, 1000.0), kFree, nullptr,
     Iterations_Refusal},
    {Field_Kind::Deflection_Limit, "limiting pile deflection", kInOrM, Above(0.0), kFree, nullptr,
     Deflection_Limit_Refusal},
    // A tolerance below the smallest one refuses every pass (the deflections change by rounding);
    // above the largest the iteration stops before the soil moduli have settled. A run that leaves
    // it out (one that computes only the sections) takes the default.
    {Field_Kind::Convergence_Tolerance,
     "convergence tolerance",
     kInOrM,
     Per_Unit_System(Within(1e-20, 0.1), Within(2.54e-22, 0.00254)),
     kFree,
     nullptr,
     Tolerance_Refusal,
     {{"0.000001 inches", "2.54E-8 meters"}, 0.000001, 2.54e-8}},
    // Cycles are counted: a fraction would act in the curves while every report shows the count cut.
    // The range, 2 to 5000, is checked when the input is echoed, once static or cyclic is settled.
    {Field_Kind::Number_Of_Cycles, "number of cycles of loading", kNoUnit, kWhole, kFree,
     "Give a whole number of cycles, from 2 to 5000."},
    // A steel without strength carries nothing; a negative one turns the steel's part of Mn around.
    {Field_Kind::Steel_Yield_Stress, "yield stress", kStressUnit, Above(0.0), kFree, "Give a yield stress above 0."},
    {Field_Kind::Bar_Diameter, "bar diameter", kInOrMm, Above(0.0), kFree, "Give a bar diameter above 0."},
    {Field_Kind::Bar_Area, "bar area", kAreaUnit, Above(0.0), kFree, "Give a bar area above 0."},
    // The bars and the strands sit on a circle or a ring the cover leaves inside the concrete.
    {Field_Kind::Bar_Cover, "clear cover", kInOrMm, Above(0.0), kFree, "Give a clear cover over the bars above 0."},
    {Field_Kind::Strand_Cover, "strand cover", kInOrMm, Above(0.0), kFree,
     "Give a clear cover over the strands above 0."},
    // Beyond 1 the effective prestress turns to tension.
    {Field_Kind::Prestress_Loss, "prestress loss", kNoUnit, Within(0.0, 1.0), kFree,
     "Give the prestress loss as a fraction from 0 (no loss) to 1 (all of it lost)."},
    // Every concrete law divides by f'c.
    // Below the lowest, the rupture strength 7.5 sqrt(f'c psi) exceeds f'c and the cracking strain
    // has no real value.
    {Field_Kind::Concrete_Strength, "compressive strength of the concrete", kStressUnit,
     At_Or_Above_Of_Run(Lowest_Concrete_Strength), kFree, "Give a concrete compressive strength of at least"},
    // In a pile of several sections one without length stands nowhere: its top and bottom fall on
    // one depth and the section below takes its place.
    {Field_Kind::Section_Length, "length", kFtOrM, Above(0.0), kFree,
     "Give every section of a pile of several sections a length above 0."},
    // A negative capacity is no capacity at all, never read as 0.
    {Field_Kind::Shear_Capacity,
     "shear capacity",
     kForceUnit,
     At_Or_Above(0.0),
     kFree,
     "Give a shear capacity of 0 or more.",
     nullptr,
     {"not given"}},
    // A p-multiplier of 0 takes all resistance from the soil; below 0 the soil pushes the pile on.
    // Group-effect factors lie from about 0.2 to 1; one four times the top of that range (50 for
    // 0.5) multiplies the soil's resistance beyond any group.
    {Field_Kind::P_Multiplier,
     "p-multiplier",
     kNoUnit,
     Above(0.0),
     kFree,
     "Give a p-multiplier above 0 (1 leaves the p-y curves as they are).",
     nullptr,
     {},
     {4.0, -390, "of group-effect factors, about 0.2 to 1"}},
    // Every p-y curve divides its deflection by the y-multiplier.
    {Field_Kind::Y_Multiplier, "y-multiplier", kNoUnit, Above(0.0), kFree,
     "Give a y-multiplier above 0 (1 leaves the p-y curves as they are)."},
    {Field_Kind::Buckling_Max_Compression, "maximum compression of the buckling analysis", kForceUnit, Above(0.0),
     kFree, "Give the largest axial compression of the buckling analysis as a force above 0."},
    // The codes of the pile-head conditions and of the optional analyses.
    {Field_Kind::Load_Type, "pile-head loading type", kNoUnit, Within(1.0, 5.0), kFree,
     "Give a pile-head loading type from 1 to 5."},
    {Field_Kind::Kmatrix_Method, "stiffness matrix method", kNoUnit, Within(0.0, 2.0), kFree,
     "Give method 0 (loads of load case 1), 1 (displacements of load case 1) or 2 (given maxima)."},
    {Field_Kind::Kmatrix_Distribution, "stiffness matrix point distribution", kNoUnit, Within(0.0, 1.0), kFree,
     "Give 0 (logarithmic) or 1 (arithmetic)."},
    {Field_Kind::Pushover_Fixity, "push-over pile-head fixity", kNoUnit, Within(0.0, 2.0), kFree,
     "Give 0 (free head), 1 (fixed head) or 2 (free and fixed head)."},
    {Field_Kind::Pushover_Method, "push-over deflection distribution", kNoUnit, Within(0.0, 2.0), kFree,
     "Give 0 (logarithmic), 1 (arithmetic) or 2 (user-defined list)."},
    {Field_Kind::Buckling_Fixity, "buckling pile-head condition", kNoUnit, Within(0.0, 2.0), kFree,
     "Give 0 (shear and moment), 1 (shear and slope) or 2 (shear and rotational stiffness)."},
    {Field_Kind::Ground_Slope, "ground slope angle", Value_Unit::Degrees, Magnitude_Below(kSteepestSlope), kFree,
     "Give a ground slope angle of less than 45 degrees in magnitude."},
    {Field_Kind::Effective_Slope, "effective slope angle (ground slope minus pile batter)", Value_Unit::Degrees,
     Magnitude_Below(kSteepestSlope), kFree,
     "Give a ground slope and a pile batter that differ by less than 45 degrees."},
    // The interpolations walk a table down its depths: a point above the one before it would be
    // passed over, its value lost without a word.
    {Field_Kind::Profile_Depth, "depth", kFtOrM, kAny, kDownward,
     "Give the points of a profile from the top down, each at or below the one before."},
    {Field_Kind::LRFD_Load_Depth, "depth", kFtOrM, kAny, kDownward,
     "Give the points of a distributed load from the top down, each at or below the one before."},
    {Field_Kind::PY_Modifier_Depth, "depth", kFtOrM, kAny, kDownward,
     "Give the p-y modifier points from the top down, each at or below the one before."},
    // A curve's slope between two points at one deflection is infinite.
    {Field_Kind::User_PY_Deflection,
     "deflection",
     kInOrM,
     kAny,
     {Order_Rule::Increasing, "not beyond"},
     "Give the points of a user p-y curve in strictly increasing deflection."},
    // A casing or a core of wall 0 is none; a negative wall or diameter turns an area around. A
    // pipe pile is its wall alone.
    {Field_Kind::Casing_Wall_Thickness, "casing wall thickness", kInOrMm, At_Or_Above(0.0), kFree,
     "Give a casing wall thickness of 0 or more."},
    {Field_Kind::Pipe_Wall_Thickness, "wall thickness", kInOrMm, Above(0.0), kFree,
     "Give the pipe a wall thickness above 0."},
    {Field_Kind::Core_Outside_Diameter, "outside diameter of the core", kInOrMm, At_Or_Above(0.0), kFree,
     "Give a core outside diameter of 0 or more."},
    {Field_Kind::Core_Wall_Thickness, "core wall thickness", kInOrMm, At_Or_Above(0.0), kFree,
     "Give a core wall thickness of 0 or more."},
    // 0 is a pile without a void.
    {Field_Kind::Void_Diameter, "void diameter", kInOrMm, At_Or_Above(0.0), kFree,
     "Give a void diameter of 0 (no void) or more."},
    // The values an elastic section cannot do without: its stiffness, its capacity and the
    // dimensions a tapered section's inertia and the soil's pile width come from.
    {Field_Kind::Elastic_Modulus, "elastic modulus", kStressUnit, Above(0.0), kFree,
     "Give an elastic modulus above 0."},
    {Field_Kind::Plastic_Moment, "plastic moment capacity", kMomentUnit, Above(0.0), kFree,
     "Give a plastic moment capacity above 0."},
    {Field_Kind::Section_Area, "cross-section area", kAreaUnit, Above(0.0), kFree,
     "Give a cross-section area above 0."},
    {Field_Kind::Section_Inertia, "moment of inertia", kInertiaUnit, Above(0.0), kFree,
     "Give a moment of inertia above 0."},
    {Field_Kind::Section_Width, "width or diameter", kInOrMm, Above(0.0), kFree, "Give a width or diameter above 0."},
    {Field_Kind::Depth_Or_Wall, "depth or wall thickness", kInOrMm, Above(0.0), kFree,
     "Give a depth or wall thickness above 0."},
    {Field_Kind::Flange_Thickness, "flange thickness", kInOrMm, Above(0.0), kFree, "Give a flange thickness above 0."},
    {Field_Kind::Web_Thickness, "web thickness", kInOrMm, Above(0.0), kFree, "Give a web thickness above 0."},
    {Field_Kind::Hole_Diameter, "diameter of the drilled hole", kInOrMm, Above(0.0), kFree,
     "Give a drilled-hole diameter above 0."},
    // The codes of the section lines. Input -3 and -13 are stored as 3 and 13 before the check; a
    // micropile (14) has no line that gives its cross-section.
    {Field_Kind::Section_Type, "section type code", kNoUnit, Within(Type_Rectangular_Concrete, Type_User_Curves), kFree,
     "Give a section type code from 0 to 13, or -3 or -13 (a micropile, type 14, has no cross-section input)."},
    {Field_Kind::Elastic_Shape, "shape code", kNoUnit, Within(Elastic_Rectangle, Elastic_Embedded_Pole), kFree,
     "Give a shape code from 1 to 6."},
    {Field_Kind::Strand_Type, "strand type code", kNoUnit, Within(0, kStrandGradeCount - 1), kFree,
     "Give a strand type code from 0 to 5."},
    // The sizes of each type stand in its row of the strand table, checked after this rule.
    {Field_Kind::Strand_Size, "strand size code", kNoUnit, At_Or_Above(0.0), kFree,
     "Give a size code of 0 or more, one of the sizes of the strand type."},
    {Field_Kind::Strand_Pattern, "strand pattern code", kNoUnit, Within(Pattern_Circle, Pattern_Square_Alt), kFree,
     "Give 0 (strands on a circle), 1 or 2 (strands on a square ring)."},
    // The type picks one of the 13 load factors of every combination.
    {Field_Kind::LRFD_Load_Type, "load type", kNoUnit, Within(1, kLRFDLoadTypes), kFree,
     "Give a load type from 1 (dead load) to 13 (special load)."},
    // The curvature of a moment-versus-EI point is M / EI.
    {Field_Kind::User_Curve_EI, "EI", kBendingStiffnessUnit, Above(0.0), kFree,
     "Give every point a bending stiffness EI above zero (with curvatures: a moment above zero)."},
    // The pile's stiffness is looked up along a curve by curvature, from the first point on: a point
    // at or below the one before would never be reached, or would bracket curvatures it does not
    // hold. A curve starts at zero curvature, or gains a point there.
    {Field_Kind::User_Curve_Curvature,
     "curvature",
     kCurvatureUnit,
     At_Or_Above(0.0),
     {Order_Rule::Increasing, "not beyond"},
     "Give the points of a user bending curve in strictly increasing curvature M / EI, from 0 or more."},
    // The thrust of a load case picks the two curves around it, walking them in increasing thrust.
    {Field_Kind::User_Curve_Thrust,
     "axial thrust",
     kForceUnit,
     kAny,
     {Order_Rule::Increasing, "not beyond", "curve"},
     "Give the user bending curves of a section in strictly increasing axial thrust."},
    // The steps of the stiffness matrix are fractions of the given maxima: a maximum of 0 leaves every
    // step without deflection or rotation to divide by.
    {Field_Kind::Kmatrix_Max_Deflection, "maximum pile-head deflection of the stiffness matrix", kInOrM, kNotZero,
     kFree, "Give a maximum pile-head deflection other than 0."},
    {Field_Kind::Kmatrix_Max_Rotation, "maximum pile-head rotation of the stiffness matrix", Value_Unit::Radians,
     kNotZero, kFree, "Give a maximum pile-head rotation other than 0."},
    // A chamfer cuts the corners of a square pile; a negative one would add concrete outside it.
    {Field_Kind::Corner_Chamfer, "corner chamfer", kInOrMm, At_Or_Above(0.0), kFree,
     "Give a corner chamfer of 0 (square corners) or more."},
    // The aggregate size serves the ratio of the bar spacing to it; 0 leaves the ratio out.
    {Field_Kind::Aggregate_Size,
     "maximum aggregate size",
     kInOrMm,
     At_Or_Above(0.0),
     kFree,
     "Give a maximum aggregate size of 0 or more.",
     nullptr,
     {"not given"}},
    // A negative prestressing force would pull the concrete apart before any load.
    {Field_Kind::Prestress_Force, "prestressing force", kForceUnit, At_Or_Above(0.0), kFree,
     "Give a prestressing force of the strands together of 0 or more."},
    // The soil resists the pile's deflection: a negative p would push the pile on.
    {Field_Kind::User_PY_Resistance, "resistance p", Value_Unit::Line_Load, At_Or_Above(0.0), kFree,
     "Give every point of a user p-y curve a resistance p of 0 or more."},
    // Code 1 turns the length study of a load case off, 0 and 2 turn it on.
    {Field_Kind::Length_Study_Code, "code of the length study", kNoUnit, Within(0.0, 2.0), kFree,
     "Give 1 (no length study), or 0 or 2 (top deflection against pile length)."},
    // A negative stiffness turns the head's moment with its rotation: the head deflects against the
    // shear.
    {Field_Kind::Rotational_Stiffness, "rotational stiffness", Value_Unit::Rotational_Stiffness, At_Or_Above(0.0), kFree,
     "Give a rotational stiffness of the pile head of 0 (a free head) or more."},
    // A factor scales the capacity down; 90 for 0.90 multiplied it by 90. One of 0 or less takes
    // the default, 0.75 (for moment it is input error 73).
    {Field_Kind::Resistance_Factor, "resistance factor", kNoUnit, At_Or_Below(1.0), kFree,
     "Give a resistance factor as a fraction of at most 1 (0.9, not 90)."},
};

constexpr bool Rows_In_Kind_Order() {
    for (std::size_t i = 0; i < std::size(kFieldRows); ++i)
        if (static_cast<std::size_t>(kFieldRows[i].field) != i) return false;
    return std::size(kFieldRows) == static_cast<std::size_t>(Field_Kind::Resistance_Factor) + 1;
}
static_assert(Rows_In_Kind_Order(), "row i holds field kind i, one row per kind");

// The bounds of the run's unit system. A bound that depends on the unit system is not applied
// before the file has given one: such a file is refused at its END for the missing "Units" line.
std::optional<Limits> Limits_Of_Run(const Bounds& b) {
    const bool same = b.us.low == b.si.low && b.us.high == b.si.high && b.low_of_run == nullptr;
    if (!US_Run() && !SI_Run() && !same) return std::nullopt;
    Limits limits = SI_Run() ? b.si : b.us;
    if (b.low_of_run != nullptr) limits.low = b.low_of_run();
    return limits;
}

// A value that is not a number keeps no rule.
bool Keeps_Rule(Value_Rule rule, const Limits& l, double v) {
    switch (rule) {
        case Value_Rule::Above:
            return v > l.low;
        case Value_Rule::At_Or_Above:
            return v >= l.low;
        case Value_Rule::Within:
            return v >= l.low && v <= l.high;
        case Value_Rule::At_Or_Below:
            return v <= l.high;
        case Value_Rule::Magnitude_Below:
            return std::fabs(v) < l.high;
        case Value_Rule::Whole:
            return v == std::trunc(v);
        case Value_Rule::Not_Zero:
            return v != 0.0 && !std::isnan(v);
        case Value_Rule::Any:
            return true;
    }
    return false;
}

bool Keeps_Order(Order_Rule order, double previous, double v) {
    switch (order) {
        case Order_Rule::None:
            return true;
        case Order_Rule::Not_Decreasing:
            return v >= previous;
        case Order_Rule::Increasing:
            return v > previous;
    }
    return false;
}

// The text of the run's unit system; before the file has given one, the text both share, if any.
const char* Of_Run(const System_Text& text) {
    if (US_Run()) return text.us;
    if (SI_Run()) return text.si;
    const bool same =
        text.us == text.si || (text.us != nullptr && text.si != nullptr && std::strcmp(text.us, text.si) == 0);
    return same ? text.us : nullptr;
}

// The value as the file gives it, with its unit: "-25 mm" in an SI file.
std::string With_Unit(const Field_Row& row, double value) {
    std::string text = Value_Text(value);
    if (const char* unit = Unit_Name(row.unit)) text += std::string(" ") + unit;
    return text;
}

// The Solution line, with what 0 means where it means something of its own.
std::string Allowed_Text(const Field_Row& row) {
    std::string text = row.allowed;
    // A bound of the run's units, rounded up so that the value shown is itself accepted.
    if (row.bounds.low_of_run != nullptr)
        text += " " + With_Unit(row, std::ceil(row.bounds.low_of_run() * 100.0) / 100.0) + ".";
    if (const char* zero = Of_Run(row.zero.words)) text += std::string(" 0 means ") + zero + ".";
    return text;
}

const Field_Row& Row_Of(Field_Kind field) { return kFieldRows[static_cast<int>(field)]; }

}  // namespace

Value_Unit Field_Unit(Field_Kind field) { return Row_Of(field).unit; }

std::string Field_Value_Text(Field_Kind field, double value) { return With_Unit(Row_Of(field), value); }

bool Check_Field(Field_Kind field, double value, const std::string& of, int line) {
    const Field_Row& row = Row_Of(field);
    const std::optional<Limits> limits = Limits_Of_Run(row.bounds);
    if (!limits || Keeps_Rule(row.bounds.rule, *limits, value)) return true;
    if (row.own != nullptr) {
        row.own(value, *limits);
        return false;
    }
    Invalid_Value_Error(row.name + of, With_Unit(row, value), Allowed_Text(row), line);
    return false;
}

void Warn_Implausible_Field(Field_Kind field, double value, const std::string& of, int line) {
    const Field_Row& row = Row_Of(field);
    if (row.plausible.high == 0.0 || !(value > row.plausible.high)) return;
    Write_Block(To_Message, {"", "**** Warning ****", "",
                             "The " + std::string(row.name) + of + " is " + With_Unit(row, value) + " (" +
                                 Line_Of_File(line > 0 ? line : Input_Line_Number()) + "),",
                             "far above the usual range " + std::string(row.plausible.usual) + ".", ""});
    Add_Warning(row.plausible.warning);
}

bool Check_Field_Order(Field_Kind field, const double* values, int point, const std::string& of, int line) {
    const Field_Row& row = Row_Of(field);
    if (point < 2 || Keeps_Order(row.order.rule, values[point - 1], values[point])) return true;
    const std::string item = std::string(" ") + row.order.item + " ";
    Invalid_Value_Error(std::string(row.name) + " of" + item + std::to_string(point) + of,
                        With_Unit(row, values[point]) + ", " + row.order.after + item + std::to_string(point - 1) +
                            " at " + With_Unit(row, values[point - 1]),
                        Allowed_Text(row), line);
    return false;
}

// The echo speaks of a run in one of the two systems; a file that gives neither is refused before
// it, so the US text stands for the other case.
const char* Zero_Meaning(Field_Kind field) {
    const System_Text& words = Row_Of(field).zero.words;
    return SI_Run() ? words.si : words.us;
}

double Value_In_Place_Of_Zero(Field_Kind field) {
    const Zero_Means& zero = Row_Of(field).zero;
    return SI_Run() ? zero.si : zero.us;
}
