// "Summary of Input Soil Properties": two lines per layer, the fixed columns and the optional
// property columns that at least one layer's criterion uses.
#include <string>

#include "model/blocks.h"
#include "model/codes.h"
#include "report/echo_common.h"
#include "report/echo_sections.h"
#include "soil/criteria.h"
#include "soil/soil_queries.h"

namespace {

// Writes a table of soil input to Report_File from the global layer and profile blocks.
// Echo_Soil_Summary first has Select_Columns mark in Shown the columns to print, and only then
// writes the headings with Heading_Line and the values with Summary_Row. Both walk Shown in the
// same order, which is what puts cells under their headings. Summary_Row passes a column to
// Column_Cell, or to Field_Test_Group or Rock_Group where neighbouring columns are written
// together.
constexpr int kNameWidth = 19;
constexpr int kSummaryCell = 10;
constexpr std::string_view kGap = "   ";
// Both placeholders are 10 characters long, the same as kSummaryCell, so they fill a cell exactly
// and keep later cells in place.
constexpr std::string_view kDash = "    --    ";
constexpr std::string_view kDefault = "  default ";

// Pads or cuts the indented words to kNameWidth: an indent of 4 and a 10-letter name get 5
// trailing spaces. The indent must not be negative and words must not be null.
std::string Name_Field(int indent, const char* words) {
    std::string text(static_cast<std::size_t>(indent), ' ');
    text += words;
    text.resize(kNameWidth, ' ');
    return text;
}

void Write_Name(int soil_type, bool first_line) {
    const Soil_Criterion* row = Soil_Criterion_Of_Type(soil_type);
    if (!row) {
        // A soil type without a criterion row still takes its 19 blanks, otherwise the depth and
        // weight cells would move left.
        Out_Text(Report_File, std::string(kNameWidth, ' '));
        return;
    }
    const Summary_Name& n = row->summary_name;
    Out_Text(Report_File, first_line ? Name_Field(n.indent1, n.line1) : Name_Field(n.indent2, n.line2));
}

// ---- optional columns ------------------------------------------------------------------------------

// Column c is shown when a layer's criterion has bit c (Summary_Column_Bit) of its summary columns.
constexpr int kColumns = kSummaryColumnCount;

struct Summary_Column {
    const char* heading1;
    const char* heading2;
    const char* us_unit;
    const char* si_unit;
};

// Entry 0 is empty so that the index equals the column number, which is also the bit number tested
// in Fills. Every text is 10 characters wide to match a value cell; a new column needs its entry
// at the matching position.
const Summary_Column kColumnTable[kColumns + 1] = {
    {},
    {" Undrained", " Cohesion ", "    psf   ", "    kPa   "},
    {" Angle of ", " Friction ", "    deg.  ", "   deg.   "},
    {" Uniaxial ", "    qu    ", "    psi   ", "    kPa   "},
    {"          ", "   RQD %  ", "          ", "          "},
    {"    E50   ", "    or    ", "    krm   ", "    krm   "},
    {"          ", "     J    ", "  Factor  ", "  Factor  "},
    {"          ", "    kpy   ", "    pci   ", "   kN/m3  "},
    {" Rock Mass", "  Modulus ", "    psi   ", "    kPa   "},
    {" Geologic ", " Strength ", "   Index  ", "   Index  "},
    {"  In-situ ", "   Test   ", "   Type   ", "   Type   "},
    {"  In-situ ", "   Test   ", " Property ", " Property "},
    {"  Elastic ", " Subgrade ", " Mod. pci ", "Mod. kN/m3"},
    {" Int. Rock", "  Modulus ", "    psi   ", "    kPa   "},
    {"Hoek-Brown", " Material ", " Index, mi", " Index, mi"},
    {"          ", " Poisson's", "   Ratio  ", "   Ratio  "},
};

// Tests bit number column of the criterion's mask, so column 3 tests the value 8. An unknown code
// fills no column.
bool Fills(std::string_view code, int column) {
    const Soil_Criterion* row = Soil_Criterion_Of_Code(code);
    return row && (row->summary_columns & (1u << column)) != 0;
}

// Shared by the heading and row writers, and valid only after Select_Columns has run for the
// current layers. Index 0 is not used.
bool Shown[kColumns + 1];

void Select_Columns(int layers) {
    // Clearing first matters because Shown outlives the call: a second summary would otherwise
    // keep the columns of the first.
    for (bool& s : Shown) s = false;
    for (int L = 1; L <= layers; ++L) {
        const std::string_view code = echo::Layer_Code(L);
        for (int c = 1; c <= kColumns; ++c)
            if (Fills(code, c)) Shown[c] = true;
    }
}

// ---- cells -----------------------------------------------------------------------------------------

void Cell(double value) { Write_Real_Adaptive(value, kSummaryCell); }
void Text(std::string_view text) { Write_Text10_No_Advance(text); }
// An input of zero means the criterion computes its own value.
void Value_Or_Default(double value) {
    if (value != 0.0)
        Cell(value);
    else
        Text(kDefault);
}

// Cell of column c for layer L on summary line 1 (top) or 2 (bottom); columns 10 and 11 and 13 to 15
// are written as groups elsewhere.
void Column_Cell(int c, std::string_view code, int L, int line) {
    const Soil_Property_Profile_Block& p = Soil_Property_Profile;
    const int pt = 2 * L - 2 + line;
    const bool top = line == 1;
    const double layer_k = top ? p.Layer_K_Top[L] : p.Layer_K_Bottom[L];
    switch (c) {
        case 1:
            return Fills(code, 1) ? Cell(p.Cohesion[pt]) : Text(kDash);
        case 2:
            return Fills(code, 2) ? Cell(p.Friction_Angle[pt]) : Text(kDash);
        case 3:
            // The strength under this heading comes from a different array for massive rock than
            // for the other two rock criteria, so the code is compared here instead of calling
            // Fills.
            if (code == "MassRock") return Cell(p.Rock_Compressive_Strength[pt]);
            if (code == "Vuggy LS" || code == "WeakRock") return Cell(p.Cohesion[pt]);
            return Text(kDash);
        case 4:
            return Fills(code, 4) ? Cell(p.Rock_RQD[pt]) : Text(kDash);
        case 5:
            // WeakRock is tested before Fills because it prints K_rm in this shared column, while
            // the other criteria that fill it print Epsilon_50.
            if (code == "WeakRock") return Cell(p.K_rm[pt]);
            if (Fills(code, 5)) return Value_Or_Default(p.Epsilon_50[pt]);
            return Text(kDash);
        case 6:
            return Fills(code, 6) ? Cell(p.J_Factor[pt]) : Text(kDash);
        case 7:
            return Fills(code, 7) ? Value_Or_Default(layer_k) : Text(kDash);
        case 8:
            if (code == "WeakRock") return Value_Or_Default(layer_k);
            if (code == "MassRock") {
                // Only the layer's top point is read, on both lines, so the two lines agree on
                // which form to print. A positive modulus appears once, on the top line; otherwise
                // the words "Internally" and "Computed" are split over the two lines.
                const double modulus = p.Rock_Mass_Modulus[2 * L - 1];
                if (modulus > 0.0) return top ? Cell(modulus) : Text("");
                return Text(top ? "Internally" : " Computed ");
            }
            return Text(kDash);
        case 9:
            return Fills(code, 9) ? Cell(p.Geologic_Strength_Index[pt]) : Text(kDash);
        case 12:
            return Fills(code, 12) ? Cell(p.Elastic_Subgrade_Modulus[pt]) : Text(kDash);
    }
}

// Columns 10 and 11 as one 23-character group: the field test and its value.
void Field_Test_Group(std::string_view code, int L, int line) {
    const Soil_Property_Profile_Block& p = Soil_Property_Profile;
    const int pt = 2 * L - 2 + line;
    if (code == "Piedmont") {
        const int type = p.i_Field_Test_Type[pt];
        // A null column also guards the name lookup below: kTestNames has entries 0 to 4 only, so
        // Field_Test_Column must give null for any type outside that range.
        const double* column = Field_Test_Column(type);
        if (column == nullptr) return;  // no test: the group is left out and the cells after it move left
        constexpr const char* kTestNames[] = {"", "    SPT      ", "    CPT      ", "    DMT      ", "    PMT      "};
        Out_Text(Report_File, kTestNames[type]);
        return Cell(column[pt]);
    }
    if (code == "KS Loess") {
        Out_Text(Report_File, "    CPT      ");
        return Cell(p.Cone_Tip_Resistance[pt]);
    }
    if (code == "HyLiqSnd") {
        Out_Text(Report_File, " (N1)60-cs   ");
        return Cell(p.SPT_Blowcount[pt]);
    }
    // Dash, gap and dash make 10 + 3 + 10 = 23 characters, as wide as a 13-character test name
    // followed by a 10-character value.
    Text(kDash);
    Out_Text(Report_File, kGap);
    Text(kDash);
}

// Columns 13 to 15, written for every layer once massive rock is present; they close the line.
void Rock_Group(int L, int line) {
    const Soil_Property_Profile_Block& p = Soil_Property_Profile;
    const int pt = 2 * L - 2 + line;
    // No criterion is checked here, so layers of other soil types print whatever their profile
    // points hold instead of dashes.
    Cell(p.Intact_Rock_Modulus[pt]);
    Out_Text(Report_File, kGap);
    Cell(p.Hoek_Brown_mi[pt]);
    Out_Text(Report_File, kGap);
    Cell(p.Poisson_Ratio[pt]);
}

void Summary_Row(int L, int line) {
    const Soil_Layer_Table_Block& t = Soil_Layer_Table;
    const std::string_view code = echo::Layer_Code(L);
    const int pt = 2 * L - 2 + line;
    if (line == 1) {
        // Number and indent take 3 + 5 = 8 characters, equal to the indent of 8 on the second
        // line, so both name lines start in the same place.
        Write_Integer_Width(L, 3);
        Write_Indent(5);
        Write_Soil_Name_Line1(t.i_SoilLayer_py_Type[L]);
    } else {
        Write_Indent(8);
        Write_Soil_Name_Line2(t.i_SoilLayer_py_Type[L]);
    }
    Out_Text(Report_File, kGap);
    Cell(line == 1 ? t.XLayerTop[L] : t.XLayerBottom[L]);
    Out_Text(Report_File, kGap);
    Cell(Soil_Property_Profile.Effective_Unit_Weight[pt]);
    Out_Text(Report_File, kGap);
    for (int c = 1; c <= kColumns; ++c) {
        if (!Shown[c]) continue;
        // The groups are started by columns 10 and 13 alone. A criterion must therefore set bits
        // 10 and 11 together, and 13 to 15 together, or headings and cells will not match.
        if (c == 11 || c == 14 || c == 15) continue;  // written with their groups
        if (c == 10) {
            Field_Test_Group(code, L, line);
        } else if (c == 13) {
            Rock_Group(L, line);
            // This holds while 15 is the highest column; a column added after it would need a gap
            // here.
            continue;  // the last group has no gap after it
        } else {
            Column_Cell(c, code, L, line);
        }
        Out_Text(Report_File, kGap);
    }
    Write_Blank_Line();
}

// The member pointer picks which of the four texts is taken from each table entry, so one loop
// serves all heading lines.
void Heading_Line(std::string_view start, const char* Summary_Column::*text) {
    Out_Text(Report_File, start);
    for (int c = 1; c <= kColumns; ++c) {
        if (!Shown[c]) continue;
        Write_Text10_No_Advance(kColumnTable[c].*text);
        Out_Text(Report_File, kGap);
    }
    Write_Blank_Line();
}

}  // namespace

void Write_Soil_Name_Line1(int soil_type) { Write_Name(soil_type, true); }
void Write_Soil_Name_Line2(int soil_type) { Write_Name(soil_type, false); }

void Echo_Soil_Summary() {
    // The limit is half the profile points because layer n reads up to point 2n.
    const int n = echo::Bounded_Count(Soil_Layer_Table.i_Number_of_Layers, kMaxProfilePoints / 2);
    Select_Columns(n);
    const bool us = US_Run(), si = SI_Run();
    // The headings depend on a unit system being set; the rows below are written in either case.
    if (us || si) {
        echo::Empty_Lines(2);
        const std::string rule(80, '-');
        Out_Line(Report_File, rule);
        Out_Line(Report_File, std::string(24, ' ') + "Summary of Input Soil Properties");
        Out_Line(Report_File, rule);
        echo::Empty_Lines(1);
        Heading_Line("Layer         Soil Type          Layer      Effective   ", &Summary_Column::heading1);
        Heading_Line("Layer           Name             Depth       Unit Wt.   ", &Summary_Column::heading2);
        if (us)
            Heading_Line(" Num.     (p-y Curve Type)        ft           pcf      ", &Summary_Column::us_unit);
        else
            Heading_Line(" Num.     (p-y Curve Type)         m          kN/m3     ", &Summary_Column::si_unit);
        // The fixed part is 56 characters here, in the three start texts above and in the rows: 8
        // + 19 + 3 + 10 + 3 + 10 + 3. Change one width and all of them must follow.
        Out_Text(Report_File, "-----   -------------------   ----------   ----------   ");
        for (int c = 1; c <= kColumns; ++c) {
            if (!Shown[c]) continue;
            Out_Text(Report_File, "----------");
            Out_Text(Report_File, kGap);
        }
        Write_Blank_Line();
    }
    for (int L = 1; L <= n; ++L) {
        Summary_Row(L, 1);
        Summary_Row(L, 2);
    }
}
