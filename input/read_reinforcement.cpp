// The concrete, reinforcing-bar and prestressing-strand lines of a concrete section (types 0..3 and
// 5..10), read into the record of the current section, and the strand table lookup.
#include <cmath>
#include <string>

#include "base/errors.h"
#include "base/report_io.h"
#include "base/units.h"
#include "input/field_rules.h"
#include "input/input_checks.h"
#include "input/input_stream.h"
#include "input/reader.h"
#include "model/codes.h"
#include "model/input_blocks.h"
#include "model/pile_blocks.h"
#include "model/run_blocks.h"
#include "section/bar_placement.h"
#include "section/capacities.h"
#include "section/strand_grades.h"
#include "section/strand_placement.h"

namespace {

using R = Pile_Section_Record;

R& Current_Record() { return Pile_Section_Table.Section[Run_State.Current_Section]; }

std::string Of_Section(int s) { return " of section " + std::to_string(s); }

// The errors of this reader that end with input error 95: their lines and the line of the input
// data file refused, to the run-message file and the report.
void Input_Error_95(int line, std::initializer_list<std::string_view> lines) {
    for (Block_Target to : {To_Message, To_Report}) {
        Write_Block(to, lines);
        Write_Block(to, {Line_Detail(line)});
    }
    Set_Error_Code("INP00095", 195);
}

// An option line that is none of the expected texts: the reader's own lines and the block quoting
// the line, to the report and, when asked, the run-message file; then input error 99.
void Option_Line_Error(std::initializer_list<std::string_view> lead, const std::string& line, int line_number,
                       bool lead_to_message) {
    Write_Block(To_Report, lead);
    Write_Unrecognized_Line_Block(To_Report, line, line_number);
    if (lead_to_message) Write_Block(To_Message, lead);
    Write_Unrecognized_Line_Block(To_Message, line, line_number);
    Set_Error_Code("INP00099", 199);
}

// The size codes a strand type has: those of its row of the strand table (the type is checked first).
bool Check_Strand_Size(int s, int grade, int size, const std::string& which) {
    if (!Check_Field(Field_Kind::Strand_Size, size, which + Of_Section(s))) return false;
    if (Find_Strand_Size(grade, size) != nullptr) return true;
    const Strand_Grade* g = Find_Strand_Grade(grade);
    Invalid_Value_Error("strand size code" + which + Of_Section(s), std::to_string(size),
                        "Give a size code from 0 to " + std::to_string(g->size_count - 1) + " for strand type " +
                            std::to_string(grade) + ".");
    return false;
}

// A length of the section in the unit the input gives it, to 0.0001 in or 0.01 mm.
std::string Length_Text(double inches_or_metres) {
    if (SI_Run()) return Value_Text(std::round(inches_or_metres * kMillimetresPerMetre * 100.0) / 100.0) + " mm";
    return Value_Text(std::round(inches_or_metres * 10000.0) / 10000.0) + " in";
}

// Steel that overlaps other steel cannot be built, and the section analysis would count the
// overlapping part twice. `what` is "bars" or "strands"; d the diameter of the bars.
bool Check_Clearance(int s, const std::string& what, double clearance, double d, int a, int b) {
    constexpr double kRoundOff = 1.0e-9;  // of the diameter: bars that touch by construction
    if (!(clearance < -kRoundOff * d)) return true;
    Invalid_Value_Error(
        "clear spacing between " + what + " " + std::to_string(a) + " and " + std::to_string(b) + Of_Section(s),
        Length_Text(clearance),
        "The " + what + " overlap: give fewer or thinner " + what + ", or place them farther apart.");
    return false;
}

// Bars or strands must lie within the concrete of the section.
bool Check_Inside(int s, const char* what, int i,
                  const std::string& allowed =
                      " lies partly or wholly outside the section: give x and y from the "
                      "centre of the section, within its outline.") {
    const R& rec = Current_Record();
    if (Bar_Inside_Section(rec, rec.Bar_X[i], rec.Bar_Y[i], rec.Bar_Diameter[i])) return true;
    Invalid_Value_Error(std::string("position of ") + what + " " + std::to_string(i) + Of_Section(s),
                        "x = " + Length_Text(rec.Bar_X[i]) + ", y = " + Length_Text(rec.Bar_Y[i]) + " (diameter " +
                            Length_Text(rec.Bar_Diameter[i]) + ")",
                        std::string("The ") + what + allowed);
    return false;
}

// A bar or strand placed one by one must not overlap one placed before it (two at one point
// would be one bar counted twice).
bool Check_Apart_From_Earlier(int s, const std::string& what, int i) {
    const R& rec = Current_Record();
    for (int k = 1; k < i; ++k) {
        const double clearance = std::hypot(rec.Bar_X[i] - rec.Bar_X[k], rec.Bar_Y[i] - rec.Bar_Y[k]) -
                                 (rec.Bar_Diameter[i] + rec.Bar_Diameter[k]) / 2.0;
        if (!Check_Clearance(s, what, clearance, rec.Bar_Diameter[i], k, i)) return false;
    }
    return true;
}

// A bar's area is that of its diameter's circle, give or take the ribs of a deformed bar; one far
// from it (5.0 in^2 for a 1 in bar) is most likely a slip, and the analysis takes the area as given
// while it places the bar by its diameter.
constexpr double kBarAreaRatioLow = 0.5;
constexpr double kBarAreaRatioHigh = 2.0;
constexpr int kBarAreaWarning = -388;

void Check_Bar_Area_Of_Diameter(int s, const std::string& which, double diameter, double area) {
    const double circle = kPi / 4.0 * diameter * diameter;
    const double ratio = area / circle;
    if (ratio >= kBarAreaRatioLow && ratio <= kBarAreaRatioHigh) return;
    Write_Block(To_Message,
                {"", "**** Warning ****", "",
                 "The area of " + which + Of_Section(s) + " is " + Value_Text(std::round(ratio * 100.0) / 100.0) +
                     " times that of a circle of its diameter (" + Line_Of_File(Input_Line_Number()) + ").",
                 "The analysis takes the area as given; please check the input data for correctness.", ""});
    Add_Warning(kBarAreaWarning);
}

// "Rebar in circle": the eight value lines, then the bars placed on the circle and the cage offset.
void Read_Bar_Circle() {
    R& rec = Current_Record();
    rec.b_Rebar_In_Circle = true;
    const int s = Run_State.Current_Section;
    const std::string of_bars = " of the bars" + Of_Section(s);
    // Each value is checked right after its line, so that a refusal names that line.
    if (!Read_Real(rec.Rebar_Yield_Stress, Field_Unit(Field_Kind::Steel_Yield_Stress)) ||
        !Check_Field(Field_Kind::Steel_Yield_Stress, rec.Rebar_Yield_Stress, of_bars) ||
        !Read_Real(rec.Reinforcement_Elastic_Modulus, Field_Unit(Field_Kind::Elastic_Modulus)) ||
        !Check_Field(Field_Kind::Elastic_Modulus, rec.Reinforcement_Elastic_Modulus, of_bars) ||
        !Read_Int(rec.i_Number_of_Bundles)) {
        return;
    }
    Circle_Input_Lines lines;
    lines.bundles = Input_Line_Number();
    if (!Read_Int(rec.i_Bars_per_Bundle)) return;
    lines.bars_per_bundle = Input_Line_Number();
    // The counts index the bar arrays and divide below: checked before either, at their lines.
    if (!Rebar_Circle_Counts_Fit(rec.i_Number_of_Bundles, rec.i_Bars_per_Bundle, lines)) return;
    if (!Read_Real(rec.Rebar_Diameter, Field_Unit(Field_Kind::Bar_Diameter)) ||
        !Check_Field(Field_Kind::Bar_Diameter, rec.Rebar_Diameter, of_bars))
        return;
    lines.bar_diameter = Input_Line_Number();
    if (!Read_Real(rec.Rebar_Area, Field_Unit(Field_Kind::Bar_Area)) ||
        !Check_Field(Field_Kind::Bar_Area, rec.Rebar_Area, of_bars))
        return;
    Check_Bar_Area_Of_Diameter(s, "the bars", rec.Rebar_Diameter, rec.Rebar_Area);
    if (!Read_Real(rec.Rebar_Cover, Field_Unit(Field_Kind::Bar_Cover)) ||
        !Check_Field(Field_Kind::Bar_Cover, rec.Rebar_Cover, of_bars))
        return;
    lines.cover = Input_Line_Number();
    if (!Read_Real(rec.Cage_Offset, Value_Unit::Dimension)) return;
    rec.i_Number_of_Bars = rec.i_Number_of_Bundles * rec.i_Bars_per_Bundle;
    if (SI_Run()) {
        rec.Rebar_Diameter /= kMillimetresPerMetre;
        rec.Rebar_Cover /= kMillimetresPerMetre;
        rec.Cage_Offset /= kMillimetresPerMetre;
        rec.Rebar_Area /= kSquareMillimetresPerSquareMetre;
    }
    for (int i = 1; i <= rec.i_Number_of_Bars; ++i) {
        rec.Bar_Diameter[i] = rec.Rebar_Diameter;
        rec.Bar_Area[i] = rec.Rebar_Area;
    }
    bool placed = false;
    Compute_Rebar_Circle_Positions(rec.Bar_X, rec.Bar_Y, rec.Section_Diameter, rec.Rebar_Cover, rec.Rebar_Diameter,
                                   rec.i_Number_of_Bars / rec.i_Bars_per_Bundle, rec.i_Bars_per_Bundle, placed, lines);
    if (!placed) return;
    if (rec.Cage_Offset != 0.0) {
        for (int i = 1; i <= rec.i_Number_of_Bars; ++i) rec.Bar_Y[i] += rec.Cage_Offset;
    }
    if (Error_Word > 0) return;
    // The offset moves the whole cage: every bar must still lie within the concrete.
    for (int i = 1; i <= rec.i_Number_of_Bars; ++i) {
        if (!Check_Inside(Run_State.Current_Section, "bar", i,
                          " lies partly or wholly outside the concrete of the section: give a smaller cage "
                          "offset or a larger cover.")) {
            return;
        }
    }
    // On the circle the section analysis places them on (inside the casing of a cased shaft).
    int a = 0, b = 0;
    const double clearance =
        Bar_Circle_Clearance(Bar_Circle_Diameter(rec), rec.Rebar_Cover, rec.Rebar_Diameter,
                             rec.i_Number_of_Bars / rec.i_Bars_per_Bundle, rec.i_Bars_per_Bundle, a, b);
    Check_Clearance(Run_State.Current_Section, "bars", clearance, rec.Rebar_Diameter, a, b);
}

// "Rebar in noncircular pattern": yield stress, modulus, the count, then one line per bar.
void Read_Bars_One_By_One(int s) {
    R& rec = Current_Record();
    rec.b_Rebar_In_Circle = false;
    int count = 0;
    if (!Read_Real(rec.Rebar_Yield_Stress, Field_Unit(Field_Kind::Steel_Yield_Stress)) ||
        !Check_Field(Field_Kind::Steel_Yield_Stress, rec.Rebar_Yield_Stress, " of the bars" + Of_Section(s)) ||
        !Read_Real(rec.Reinforcement_Elastic_Modulus, Field_Unit(Field_Kind::Elastic_Modulus)) ||
        !Check_Field(Field_Kind::Elastic_Modulus, rec.Reinforcement_Elastic_Modulus, " of the bars" + Of_Section(s)) ||
        !Read_Int(count)) {
        return;
    }
    if (!Check_Count("reinforcing bars" + Of_Section(s), count, kMaxBars)) return;
    rec.i_Number_of_Bars = count;
    for (int i = 1; i <= count; ++i) {
        int number = 0;  // neither kept nor compared
        if (!Read_Group({number,
                         rec.i_Bar_Size[i],
                         rec.Bar_Diameter[i],
                         rec.Bar_Area[i],
                         rec.Bar_X[i],
                         {rec.Bar_Y[i], Value_Unit::Dimension}})) {
            return;
        }
        const std::string of_bar = " of bar " + std::to_string(i) + Of_Section(s);
        if (!Check_Field(Field_Kind::Bar_Diameter, rec.Bar_Diameter[i], of_bar) ||
            !Check_Field(Field_Kind::Bar_Area, rec.Bar_Area[i], of_bar)) {
            return;
        }
        Check_Bar_Area_Of_Diameter(s, "bar " + std::to_string(i), rec.Bar_Diameter[i], rec.Bar_Area[i]);
        if (SI_Run()) {
            rec.Bar_Diameter[i] /= kMillimetresPerMetre;
            rec.Bar_X[i] /= kMillimetresPerMetre;
            rec.Bar_Y[i] /= kMillimetresPerMetre;
            rec.Bar_Area[i] /= kSquareMillimetresPerSquareMetre;
        }
        if (!Check_Inside(s, "bar", i) || !Check_Apart_From_Earlier(s, "bars", i)) return;
    }
}

// "Autoposition strands": grade, size, count, force, loss, cover and pattern, one per line; every
// strand takes the one size, and the pattern places them.
void Read_Autopositioned_Strands(int s) {
    R& rec = Current_Record();
    rec.b_Autoposition_Strands = true;
    if (!Read_Int(rec.i_Strand_Grade) || !Check_Field(Field_Kind::Strand_Type, rec.i_Strand_Grade, Of_Section(s)))
        return;
    if (!Read_Int(rec.i_Strand_Size) || !Check_Strand_Size(s, rec.i_Strand_Grade, rec.i_Strand_Size, "")) return;
    int count = 0;
    if (!Read_Int(count) || !Check_Count("strands" + Of_Section(s), count, kMaxStrandSizes)) return;
    rec.i_Number_of_Strands = count;
    if (!Read_Real(rec.Prestress_Force, Field_Unit(Field_Kind::Prestress_Force)) ||
        !Check_Field(Field_Kind::Prestress_Force, rec.Prestress_Force, " of the strands" + Of_Section(s)) ||
        !Read_Real(rec.Prestress_Loss_Fraction, Field_Unit(Field_Kind::Prestress_Loss)) ||
        !Check_Field(Field_Kind::Prestress_Loss, rec.Prestress_Loss_Fraction, Of_Section(s)) ||
        !Read_Real(rec.Strand_Cover, Field_Unit(Field_Kind::Strand_Cover)) ||
        !Check_Field(Field_Kind::Strand_Cover, rec.Strand_Cover, Of_Section(s))) {
        return;
    }
    const int cover_line = Input_Line_Number();
    // Any other pattern code would leave every strand at the centre without a word.
    if (!Read_Int(rec.i_Strand_Pattern) ||
        !Check_Field(Field_Kind::Strand_Pattern, rec.i_Strand_Pattern, Of_Section(s))) {
        return;
    }
    if (SI_Run()) rec.Strand_Cover /= kMillimetresPerMetre;
    const int pattern = rec.i_Strand_Pattern;
    if (pattern != Pattern_Circle && !Square_Ring_Count_Fits(count)) {
        Invalid_Value_Error("number of strands on the square ring" + Of_Section(s), std::to_string(count),
                            "A square ring takes its four corners first: give 1 or at least 4 strands.");
        return;
    }
    for (int i = 1; i <= count; ++i) {
        rec.i_Strand_Sizes[i] = rec.i_Strand_Size;
        Set_Strand_Properties(i, rec.i_Strand_Grade, rec.i_Strand_Sizes[i]);
    }
    rec.Strand_Diameter = rec.Bar_Diameter[1];
    rec.Strand_Area = rec.Bar_Area[1];
    // The square ring's half-size; at or below zero the ring would fold through the centre. The
    // rule depends on the pattern, one line below the cover: the refusal names the cover's line.
    const double half_ring = (rec.Section_Diameter - rec.Strand_Diameter) / 2.0 - rec.Strand_Cover;
    if (pattern != Pattern_Circle && count > 1 && !(half_ring > 0.0)) {
        Invalid_Value_Error("strand cover" + Of_Section(s), Length_Text(rec.Strand_Cover),
                            "Give a cover smaller than half the width less half the strand diameter, " +
                                Length_Text((rec.Section_Diameter - rec.Strand_Diameter) / 2.0) + ".",
                            cover_line);
        return;
    }
    bool ok = false;  // the placement reports its own errors
    switch (pattern) {
        case Pattern_Circle:
            Compute_Rebar_Circle_Positions(rec.Bar_X, rec.Bar_Y, rec.Section_Diameter, rec.Strand_Cover,
                                           rec.Strand_Diameter, count, 1, ok);
            break;
        case Pattern_Square:
            Place_Strands_Square(rec.Bar_X, rec.Bar_Y, rec.Section_Diameter, rec.Strand_Cover, rec.Strand_Diameter,
                                 count, ok);
            break;
        default:
            Place_Strands_Square_Alt(rec.Bar_X, rec.Bar_Y, rec.Section_Diameter, rec.Strand_Cover, rec.Strand_Diameter,
                                     count, ok);
            break;
    }
    if (Error_Word > 0) return;
    int a = 0, b = 0;
    const double clearance = Smallest_Bundle_Clearance(rec.Bar_X, rec.Bar_Y, rec.Bar_Diameter, count, 1, a, b);
    Check_Clearance(s, "strands", clearance, rec.Strand_Diameter, a, b);
}

// "Manually-positioned strands": grade, count, force and loss, then one line per strand with its
// number, size code and position.
void Read_Manual_Strands(int s) {
    R& rec = Current_Record();
    rec.b_Autoposition_Strands = false;
    if (!Read_Int(rec.i_Strand_Grade) || !Check_Field(Field_Kind::Strand_Type, rec.i_Strand_Grade, Of_Section(s)))
        return;
    int count = 0;
    if (!Read_Int(count) || !Check_Count("strands" + Of_Section(s), count, kMaxStrandSizes)) return;
    rec.i_Number_of_Strands = count;
    if (!Read_Real(rec.Prestress_Force, Field_Unit(Field_Kind::Prestress_Force)) ||
        !Check_Field(Field_Kind::Prestress_Force, rec.Prestress_Force, " of the strands" + Of_Section(s)) ||
        !Read_Real(rec.Prestress_Loss_Fraction, Field_Unit(Field_Kind::Prestress_Loss)) ||
        !Check_Field(Field_Kind::Prestress_Loss, rec.Prestress_Loss_Fraction, Of_Section(s))) {
        return;
    }
    for (int i = 1; i <= count; ++i) {
        int number = 0;
        if (!Read_Group({number, rec.i_Strand_Sizes[i], rec.Bar_X[i], {rec.Bar_Y[i], Value_Unit::Dimension}})) return;
        if (SI_Run()) {
            rec.Bar_X[i] /= kMillimetresPerMetre;
            rec.Bar_Y[i] /= kMillimetresPerMetre;
        }
        if (!Check_Strand_Size(s, rec.i_Strand_Grade, rec.i_Strand_Sizes[i], " of strand " + std::to_string(i))) {
            return;
        }
        Set_Strand_Properties(i, rec.i_Strand_Grade, rec.i_Strand_Sizes[i]);
        if (number != i) {
            Input_Error_95(Group_Value_Line(0), {"INPUT ERROR - Input lines out-of-order for strand no. " + Fmt_I0(i)});
            return;
        }
        if (!Check_Inside(s, "strand", i) || !Check_Apart_From_Earlier(s, "strands", i)) return;
    }
}

}  // namespace

void Set_Strand_Properties(int i, int grade, int size) {
    R& rec = Current_Record();
    const Strand_Grade* g = Find_Strand_Grade(grade);
    const Strand_Size* z = Find_Strand_Size(grade, size);
    if (g != nullptr) rec.Reinforcement_Elastic_Modulus = SI_Run() ? g->modulus_kpa : g->modulus_ksi;
    if (z != nullptr) {
        rec.Strand_Ultimate_Strength = z->fpu;
        rec.Bar_Diameter[i] = z->diameter;
        rec.Bar_Area[i] = z->area;
    }
    if (SI_Run()) {
        rec.Bar_Diameter[i] *= kMetresPerInch;
        rec.Bar_Area[i] *= kSquareMetresPerSquareInch;
    }
}

void Read_Concrete_Data() {
    const int s = Run_State.Current_Section;
    R& rec = Current_Record();
    Out_Line(Message_File, "Reading concrete property data for Section " + Fmt_I0(s));
    if (!Read_Real(rec.Concrete_Strength, Field_Unit(Field_Kind::Concrete_Strength))) return;
    if (!Check_Field(Field_Kind::Concrete_Strength, rec.Concrete_Strength, Of_Section(s))) return;
    if (!Read_Real(rec.Max_Aggregate_Size, Field_Unit(Field_Kind::Aggregate_Size)) ||
        !Check_Field(Field_Kind::Aggregate_Size, rec.Max_Aggregate_Size, Of_Section(s))) {
        return;
    }
    if (SI_Run()) rec.Max_Aggregate_Size /= kMillimetresPerMetre;

    std::string line;
    if (!Read_Word_Line(line)) return;
    if (Line_Is(line, "Override concrete tensile strength")) {
        // Read and not used: the section stage warns of it.
        if (!Read_Real(rec.Tensile_Strength_Given, Value_Unit::Stress)) return;
        rec.b_Tensile_Strength_Given = true;
        rec.Tensile_Strength_Line = Group_Value_Line(0);
    } else if (!Line_Is(line, "Use default concrete tensile strength")) {
        Option_Line_Error({"", "INPUT ERROR - Unrecognized command for concrete tensile strength option"}, line,
                          Input_Line_Number(), false);
        return;
    }

    if (!Read_Word_Line(line)) return;
    if (Line_Is(line, "Use internal stress-strain curve for concrete")) return;
    const int curve_line = Input_Line_Number();
    if (!Line_Is(line, "Input stress-strain curve for concrete")) {
        Option_Line_Error({"", "INPUT ERROR - Unrecognized input for concrete stress-strain option"}, line, curve_line,
                          true);
        return;
    }
    // The input curve is read and checked for its order; the analysis uses the internal law, and
    // the section stage warns of it.
    int points = 0;
    if (!Read_Int(points)) return;
    rec.b_Concrete_Curve_Given = true;
    rec.i_Concrete_Curve_Points = points;
    rec.Concrete_Curve_Lines[0] = curve_line;
    for (int i = 1; i <= points; ++i) {
        int number = 0;
        double strain = 0.0;
        double stress = 0.0;
        if (!Read_Group({number, strain, {stress, Value_Unit::Stress}})) return;
        if (number != i) {
            // The block quotes the curve's option line; the point out of turn is named here.
            const std::string expecting = "Expecting line no. " + Fmt_I0(i) + " but line no. " + Fmt_I0(number) +
                                          " was read (" + Line_Of_File(Input_Line_Number()) + ")";
            Option_Line_Error({"", "INPUT ERROR - Sequence error encountered when reading concrete stress-strain curve",
                               "", expecting, "", ""},
                              line, curve_line, true);
            return;
        }
    }
    rec.Concrete_Curve_Lines[1] = Input_Line_Number();
}

void Read_Rebar_Data() {
    const int s = Run_State.Current_Section;
    R& rec = Current_Record();
    Out_Line(Message_File, "Reading rebar property data for Section " + Fmt_I0(s));
    std::string line;
    if (!Read_Word_Line(line)) return;
    if (Line_Is(line, "No rebar")) {
        rec.i_Number_of_Bars = 0;
        return;
    }
    // Both continuation lines read the whole arrangement: nothing is taken from the section above.
    if (!Line_Is(line, "Rebar Arrangement Same As Section Above") &&
        !Line_Is(line, "Rebar Arrangement Not Same As Section Above")) {
        Input_Error_95(Input_Line_Number(),
                       {"", "INPUT ERROR - Unrecognized command for rebar continuation from section above option",
                        "          " + Quoted(line)});
        return;
    }
    const std::string continuation = line;
    const int continuation_line = Input_Line_Number();
    if (!Read_Word_Line(line)) return;
    if (Line_Is(line, "Rebar in circle")) {
        Read_Bar_Circle();
    } else if (Line_Is(line, "Rebar in noncircular pattern")) {
        Read_Bars_One_By_One(s);
    } else {
        // Left unread, the arrangement's lines would be taken for the next section's. The lines say
        // what is missing: "Same As Section Above" still takes the whole arrangement.
        const std::string problem = "Problem:  Section " + std::to_string(s) + " gives " + Quoted(continuation) +
                                    " on " + Line_Of_File(continuation_line) + ",";
        const std::string then = "          and " + Line_Of_File(Input_Line_Number()) + " holds " + Quoted(line) +
                                 " where its bar arrangement is expected.";
        Option_Line_Error({"", problem, then,
                           "Solution: Give after it \"Rebar in circle\" or \"Rebar in noncircular pattern\" and the "
                           "bar lines,",
                           "          in full for every section, or \"No rebar\" in place of both lines."},
                          line, Input_Line_Number(), true);
    }
}

void Read_Strand_Data() {
    const int s = Run_State.Current_Section;
    Out_Line(Message_File, "Reading prestressing strand data for Section " + Fmt_I0(s));
    std::string line;
    if (!Read_Word_Line(line)) return;
    if (Line_Is(line, "Autoposition strands")) {
        Read_Autopositioned_Strands(s);
    } else if (Line_Is(line, "Manually-positioned strands")) {
        Read_Manual_Strands(s);
    } else {
        // No strand has been read yet.
        Input_Error_95(Input_Line_Number(), {"INPUT ERROR - Unrecognized input for strand no. 0",
                                             "          " + Quoted(line) + " is neither \"Autoposition strands\" nor",
                                             "          \"Manually-positioned strands\""});
    }
}
