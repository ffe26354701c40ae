// Line builders shared by the input echo sections.
#include "report/echo_common.h"

#include <cmath>
#include <string>

#include "input/field_rules.h"
#include "model/blocks.h"
#include "model/text_field.h"

namespace echo {

// This and the next four functions return views, which do not own their characters. Code that adds
// text to a label must build a std::string first, as the unit builders below do.
std::string_view Long_Length() { return Trimmed(Unit_Labels.Label_Long_Length); }
std::string_view Length() { return Trimmed(Unit_Labels.Label_Length); }
std::string_view Force() { return Trimmed(Unit_Labels.Label_Force); }
std::string_view Stress() { return Trimmed(Unit_Labels.Label_Stress); }
std::string_view Moment() { return Trimmed(Unit_Labels.Label_Moment); }

std::string Area_Unit() { return std::string("sq. ").append(Length()); }
std::string Inertia_Unit() { return std::string(Length()).append("^4"); }
// Labels "lb", "/" and "in" give lb/in^2. Stiffness_Unit differs only in taking the dash label,
// which gives lb-in^2.
std::string Force_Per_Area_Unit() {
    return std::string(Force()).append(Trimmed(Unit_Labels.Label_Slash)).append(Length()).append("^2");
}
std::string Stiffness_Unit() {
    return std::string(Force()).append(Trimmed(Unit_Labels.Label_Dash)).append(Length()).append("^2");
}

void Open_Value(std::string_view label) { Open_Value_Line(label); }

namespace {

// A value line: the cell of a value as read, or of a computed value whose noise shows as 0; then
// " " and the unit (`blank`) or the suffix as it stands.
void Number_Line(std::string_view label, double value, bool as_read, bool blank, std::string_view after) {
    Open_Value(label);
    if (as_read)
        Write_Real_Adaptive_As_Read(value, kCellWidth);
    else
        Write_Real_Adaptive(value, kCellWidth);
    // The blank belongs to the unit forms. A suffix such as "%" has to follow the number directly,
    // so the suffix forms leave it out.
    if (blank) Out_Text(Report_File, " ");
    Out_Line(Report_File, after);
}

}  // namespace

// For input values: they are printed as read, so a very small number the user gave is not turned
// into 0.
void Value_Line(std::string_view label, double value, std::string_view unit) {
    Number_Line(label, value, true, true, unit);
}

void Value_Line_Suffix(std::string_view label, double value, std::string_view suffix) {
    Number_Line(label, value, true, false, suffix);
}

// For computed values, where a tiny remainder of the arithmetic should show as 0. Using it for an
// input value could hide what was entered.
void Result_Line(std::string_view label, double value, std::string_view unit) {
    Number_Line(label, value, false, true, unit);
}

void Result_Line_Suffix(std::string_view label, double value, std::string_view suffix) {
    Number_Line(label, value, false, false, suffix);
}

void Integer_Line(std::string_view label, long long value, int w) {
    Open_Value(label);
    Out_I(Report_File, value, w);
    Out_End_Line(Report_File);
}

// The text column is set by kReportValueColumn. The text must bring its own "= ", because this
// line does not go through Open_Value.
void Text_At_56(std::string_view label, std::string_view text) {
    Out_Text(Report_File, label);
    Out_Tab(Report_File, kReportValueColumn);
    Out_Line(Report_File, text);
}

// When no capacity was given, value is ignored and the line says in words what a zero entry means.
// The wording comes from the field rules, so the echo and those rules agree.
void Shear_Capacity_Line(std::string_view label, bool given, double value) {
    if (given)
        Value_Line(label, value, Force());
    else
        Text_At_56(label, std::string("= ") + Zero_Meaning(Field_Kind::Shear_Capacity));
}

// A count of zero or less writes nothing.
void Empty_Lines(int n) {
    for (int i = 0; i < n; ++i) Out_Line(Report_File, "");
}

void Report_Lines(std::initializer_list<std::string_view> lines) {
    for (std::string_view line : lines) Out_Line(Report_File, line);
}

// With w = 12 and d = 2, 12.5 becomes 12.50. A field of blanks alone gives an empty string.
std::string Stripped_F(double value, int w, int d) {
    const std::string text = Fmt_F_Fitting(value, w, d);
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

long long Whole_Part(double value) {
    constexpr double kLimit = 1e18;  // well inside long long
    // NaN has to be handled first: it would fail both limit tests below and reach the conversion,
    // which is undefined for it.
    if (std::isnan(value)) return 0;
    // Values outside the range of long long cannot be converted, so both ends are held at 1e18,
    // infinities included. 1e30 gives 1e18, while -2.7 passes both tests and gives -2.
    if (value >= kLimit) return static_cast<long long>(kLimit);
    if (value <= -kLimit) return -static_cast<long long>(kLimit);
    return static_cast<long long>(value);  // truncation toward zero
}

std::string_view Layer_Code(int L) {
    // Two indexes are checked in turn: the layer number before the type is read, then the type
    // before the code table is read. Either one out of range gives an empty code.
    if (L < 1 || L > kLayerSlots) return std::string_view();
    int type = Soil_Layer_Table.i_SoilLayer_py_Type[L];
    if (type < 1 || type > kSoilCodeCount) return std::string_view();
    std::string_view code = Field(Soil_Criterion_Codes.Criterion_Code[type]);
    while (!code.empty() && code.back() == ' ') code.remove_suffix(1);
    return code;
}

// The text follows the number at once, so it must begin with its own blank or punctuation.
void Layer_Headline(int L, std::string_view text) {
    Out_Text(Report_File, "Layer ");
    Out_Text(Report_File, Fmt_I0(L));
    Out_Line(Report_File, text);
    Empty_Lines(1);
}

namespace {

// A layer given below the bottom of the layer above is taken from that bottom (the completion);
// the block says so before it shows the top the analysis uses.
void Closed_Gap_Note(int L) {
    const Soil_Layer_Table_Block& t = Soil_Layer_Table;
    // Layer 1 has no layer above it, so it can have no gap. The bounds are tested before
    // b_Gap_Closed is read.
    if (L < 2 || L > kLayerSlots || !t.b_Gap_Closed[L]) return;
    const std::string above = Fmt_I0(L - 1);
    Out_Text(Report_File, "   NOTE: The top of this layer is given at ");
    // Shows the top from the input, XLayerTop_Given; the value lines that follow show XLayerTop,
    // the one in use.
    Out_Shortest_F(Report_File, t.XLayerTop_Given[L], 4);
    Out_Line(Report_File, " " + std::string(Long_Length()) + ", below the bottom of layer " + above + ".");
    Out_Line(Report_File, "         The gap is closed: the layer is taken from the bottom of layer " + above + ",");
    Out_Line(Report_File, "         with the values given at its top.");
    Empty_Lines(1);
}

}  // namespace

// L must be a valid layer number, because the tables below are read without a check.
void Common_Layer_Lines(int L) {
    Closed_Gap_Note(L);
    const Soil_Property_Profile_Block& p = Soil_Property_Profile;
    const std::string_view unit_weight = Trimmed(Unit_Labels.Label_Input_Unit_Weight);
    Value_Line("   Distance from top of pile to top of layer", Soil_Layer_Table.XLayerTop[L], Long_Length());
    Value_Line("   Distance from top of pile to bottom of layer", Soil_Layer_Table.XLayerBottom[L], Long_Length());
    // The profile holds two entries per layer, top then bottom: layer 3 uses entries 5 and 6.
    Value_Line("   Effective unit weight at top of layer", p.Effective_Unit_Weight[2 * L - 1], unit_weight);
    Value_Line("   Effective unit weight at bottom of layer", p.Effective_Unit_Weight[2 * L], unit_weight);
}

bool Movement_Profile_Line(std::string_view lead) {
    const int profile = Run_State.Movement_Profile_In_Use;
    // A profile number outside the known range means there is nothing to report. The false result
    // lets a caller leave out spacing that belongs to the line.
    if (profile < kCommonMovementProfile || profile > kMaxLoadProfiles) return false;
    const std::string which =
        profile == kCommonMovementProfile ? "for all load cases" : "of load case " + Fmt_I0(profile);
    Out_Line(Report_File, std::string(lead) + "Computations use the soil movement profile " + which);
    return true;
}

}  // namespace echo
