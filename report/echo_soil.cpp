// "Soil and Rock Layering Information": one block per layer, chosen by its criterion code; the
// completion of the layer tops; the depth of the profile below the tip; the unit-weight check.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/units.h"
#include "model/blocks.h"
#include "model/codes.h"
#include "report/echo_common.h"
#include "report/echo_sections.h"
#include "soil/criteria.h"
#include "soil/sand_core.h"
#include "soil/soil_queries.h"
#include "soil/value_source.h"

namespace {

// Writes the soil part of the report, layer by layer, and then checks the unit weights. A layer's
// criterion code is first looked up among the plain blocks, whose headline, property lines and
// notes come from the criterion's own row; a code without such a row is sought in a small table of
// special functions. Data come from the shared layer table, with one entry per layer, and the
// profile arrays, with two points per layer, all counted from 1. The warnings are registered as
// well as printed, and the soil summary follows unless the narrow format is chosen.
constexpr double kZeroInput = 1e-10;  // an input value this small counts as none
constexpr double kLiquefiedDepthLimitM = 6.0;
// Derived from the metric limit so that both unit systems share one depth: 6 / 0.3048 gives about
// 19.69 ft.
constexpr double kLiquefiedDepthLimitFt = kLiquefiedDepthLimitM / kMetresPerFoot;
constexpr int kLiquefiedDepthWarning = -354;
constexpr int kUnitWeightRangeWarning = -370;  // an effective unit weight outside its usual range
// The value of IUNITS for which the unit weights are reported as not checkable.
constexpr int kGenericUnits = 3;

// Unit-weight plausibility limits.
constexpr double kUSLowUnitWeight = 20.0, kUSHighUnitWeight = 140.0;  // pcf
// The limits themselves already count as outside, because the tests use "less or equal" and
// "greater or equal": a unit weight of exactly 22 kN/m3 raises the warning.
constexpr double kSILowUnitWeight = 3.15, kSIHighUnitWeight = 22.0;   // kN/m3

std::string_view Soil_Stress() { return Trimmed(Unit_Labels.Label_Soil_Stress); }
// A subgrade k is a force per volume, the same dimension as a unit weight, so it shares that
// label.
std::string_view Subgrade_Unit() { return Trimmed(Unit_Labels.Label_Unit_Weight); }
// The suffix brings its own leading blank. A run that is not in US units gets the 0.3 m form,
// generic units included.
std::string_view Blow_Suffix() { return US_Run() ? " blows/ft" : " blows/0.3 m"; }

// The test works on the magnitude, so 1e-11 and -1e-11 both count as not entered, while 1e-9 is
// taken as a value. A value that is not a number is not zero here.
bool Is_Zero_Input(double v) { return std::fabs(v) <= kZeroInput; }

// A value line of a soil block; a line without a unit still ends with the blank.
void Soil_Line(std::string_view label, double value, std::string_view unit) { echo::Value_Line(label, value, unit); }

// The column must be a profile array indexed by point. Layer 2 prints elements 3 and 4; an array
// with one entry per layer must not be passed.
void Pair(std::string_view top_label, std::string_view bottom_label, const double* column, int L,
          std::string_view unit) {
    Soil_Line(top_label, column[2 * L - 1], unit);
    Soil_Line(bottom_label, column[2 * L], unit);
}

// Uses the same two points as Pair, for quantities whose unit is a fixed suffix and not one of the
// unit labels.
void Pair_Suffix(std::string_view top_label, std::string_view bottom_label, const double* column, int L,
                 std::string_view suffix) {
    echo::Value_Line_Suffix(top_label, column[2 * L - 1], suffix);
    echo::Value_Line_Suffix(bottom_label, column[2 * L], suffix);
}

// The property lines a block may hold, in the order the blocks list them.
enum class Soil_Line_Kind { Cohesion, Friction, Epsilon50, Epsilon50_Bare, J_Factor, Subgrade_K, Cone_Tip, Elastic_SG };

// Turns one kind of property into its two lines, top before bottom. Both the plain blocks and the
// hybrid sand block come through here, so a label changed here changes in both.
void Write_Lines(Soil_Line_Kind kind, int L) {
    const Soil_Property_Profile_Block& p = Soil_Property_Profile;
    switch (kind) {
        case Soil_Line_Kind::Cohesion:
            Pair("   Undrained cohesion at top of layer", "   Undrained cohesion at bottom of layer", p.Cohesion, L,
                 Soil_Stress());
            break;
        case Soil_Line_Kind::Friction:
            Pair_Suffix("   Friction angle at top of layer", "   Friction angle at bottom of layer", p.Friction_Angle,
                        L, " deg.");
            break;
        // Both kinds print the same two lines; the empty unit text marks epsilon-50 as having no
        // dimension.
        case Soil_Line_Kind::Epsilon50:
        case Soil_Line_Kind::Epsilon50_Bare:
            Pair("   Epsilon-50 at top of layer", "   Epsilon-50 at bottom of layer", p.Epsilon_50, L, "");
            break;
        case Soil_Line_Kind::J_Factor:
            Pair("   p-y J factor at top of layer", "   p-y J factor at bottom of layer", p.J_Factor, L, "");
            break;
        // The k values are stored per layer and not per point, so Pair cannot be used: it would
        // take elements 2L - 1 and 2L of a shorter scheme.
        case Soil_Line_Kind::Subgrade_K:
            Soil_Line("   Subgrade k at top of layer", p.Layer_K_Top[L], Subgrade_Unit());
            Soil_Line("   Subgrade k at bottom of layer", p.Layer_K_Bottom[L], Subgrade_Unit());
            break;
        case Soil_Line_Kind::Cone_Tip:
            Pair("   Cone tip resistance at top of layer", "   Cone tip resistance at bottom of layer",
                 p.Cone_Tip_Resistance, L, echo::Stress());
            break;
        case Soil_Line_Kind::Elastic_SG:
            Pair("   Elastic subgrade at top of layer", "   Elastic subgrade at bottom of layer",
                 p.Elastic_Subgrade_Modulus, L, Subgrade_Unit());
            break;
    }
}

// The property line of a profile column in a plain block.
Soil_Line_Kind Line_Kind_Of(Soil_Column column) {
    switch (column) {
        case Soil_Column::Friction:
            return Soil_Line_Kind::Friction;
        case Soil_Column::E50:
            return Soil_Line_Kind::Epsilon50;
        case Soil_Column::J:
            return Soil_Line_Kind::J_Factor;
        case Soil_Column::K:
            return Soil_Line_Kind::Subgrade_K;
        case Soil_Column::Cone:
            return Soil_Line_Kind::Cone_Tip;
        case Soil_Column::Subgrade:
            return Soil_Line_Kind::Elastic_SG;
        // Columns without a case of their own print as cohesion. A new column in a criterion's row
        // therefore needs a case above, or its layer shows cohesion lines in its place.
        default:
            return Soil_Line_Kind::Cohesion;
    }
}

// Notes written after a block's value lines.
constexpr int N1 = kEchoNote_E50, N1_Gap = kEchoNote_E50_Gap, N2 = kEchoNote_K, N2_Sand = kEchoNote_Sand_K;

// The top point alone decides: a zero there gives the note even when the bottom holds a value.
bool Epsilon50_Defaulted(int L) { return Is_Zero_Input(Soil_Property_Profile.Epsilon_50[2 * L - 1]); }
// Unlike epsilon-50, k counts as left out only when both ends are zero. One entered end suppresses
// the note and the default values.
bool Subgrade_K_Defaulted(int L) {
    return Is_Zero_Input(Soil_Property_Profile.Layer_K_Top[L]) &&
           Is_Zero_Input(Soil_Property_Profile.Layer_K_Bottom[L]);
}

// The k the sand criteria take at a point of the profile: the table's value for its friction angle, in
// or above water by the mean effective unit weight from the ground surface down to that end. The
// echo sees the input units: a US unit weight in pcf is turned to the pci the table's test uses.
double Default_Sand_K(int point, double depth) {
    // The mean covers the ground from the surface down to this depth, so layers above influence
    // whether the sand counts as submerged.
    double g = Average_Effective_Unit_Weight_Within_Profile(depth);
    // The conversion has to precede the submergence test: 120 pcf becomes 120 / 1728, about 0.069
    // pci. Without it a US value would be compared on the wrong scale.
    if (US_Run()) g /= kCubicInchesPerCubicFoot;
    return Default_K_Sand_Table(Soil_Property_Profile.Friction_Angle[point], Sand_Submerged(g, Run_Options.IUNITS),
                                Run_Options.IUNITS);
}

void Write_Default_Sand_K(int L) {
    if (!US_Run() && !SI_Run()) return;  // no default k in generic units; the criterion says so
    const Soil_Layer_Table_Block& t = Soil_Layer_Table;
    // The point and the depth must name the same end of the layer: 2L - 1 goes with the layer top,
    // 2L with its bottom. A mix would combine one end's friction angle with the other end's mean
    // unit weight.
    Soil_Line("   Default subgrade k at top of layer", Default_Sand_K(2 * L - 1, t.XLayerTop[L]), Subgrade_Unit());
    Soil_Line("   Default subgrade k at bottom of layer", Default_Sand_K(2 * L, t.XLayerBottom[L]),
              Subgrade_Unit());
}

// The notes are bit flags of the criterion's row, and a set bit alone writes nothing: the layer's
// input must also be missing.
void Write_Notes(int notes, int L) {
    // Either bit asks for the note. The second one adds a blank line after it, so it need not be
    // combined with the first.
    if ((notes & (N1 | N1_Gap)) && Epsilon50_Defaulted(L)) {
        Out_Line(Report_File, "   NOTE: Default values for Epsilon-50 will be computed for this layer.");
        if (notes & N1_Gap) echo::Empty_Lines(1);
    }
    // The sand bit is looked at only inside this branch, so it has an effect only together with
    // the k bit and with k left at zero at both ends.
    if ((notes & N2) && Subgrade_K_Defaulted(L)) {
        Out_Line(Report_File, "   NOTE: Default values for subgrade k will be computed for this layer.");
        if (notes & N2_Sand) Write_Default_Sand_K(L);
    }
}

using echo::Common_Layer_Lines;
using echo::Layer_Headline;

// The bottom of layer L below the ground surface exceeds the depth for which the liquefied-sand
// criteria were calibrated (6 m).
bool Below_Liquefaction_Limit(int L) {
    // Layer depths are measured from the pile top, so the ground surface depth is taken off. A
    // bottom at 9 m with the ground at 2 m lies 7 m deep and is over the limit; exactly 6 m is
    // not.
    const double depth = Soil_Layer_Table.XLayerBottom[L] - Soil_Layer_Table.Ground_Surface_Depth;
    if (US_Run()) return depth > kLiquefiedDepthLimitFt;
    if (SI_Run()) return depth > kLiquefiedDepthLimitM;
    // In generic units the depth cannot be compared with either limit, so no warning is given.
    return false;
}

void Echo_Liquefied_Sand(int L) {
    Layer_Headline(L, " is liquefiable sand, by Rollins et al., 2004");
    Common_Layer_Lines(L);
    echo::Empty_Lines(1);
    if (Below_Liquefaction_Limit(L)) {
        // The two texts differ only in where the lines break. The other branch is reached in SI
        // runs alone, since the limit test is false for generic units.
        if (US_Run())
            echo::Report_Lines({"   Warning : The depth of this layer is deeper than the recommended depth limit ",
                                "             for using the p-y criteria for liquefied sand.", "",
                                "   Please consult Rollins et al. (2005), the source of the criteria, for ",
                                "   background on the limitations on the use of the liquefied sand criteria.", ""});
        else
            echo::Report_Lines({"   Warning : The depth of this layer is deeper than the recommended depth ",
                                "             limit for using the p-y criteria for liquefied sand.", "",
                                "   Please consult Rollins et al. (2005), the source of the criteria, for ",
                                "   background on the limitations on the use of the liquefied sand ",
                                "   criteria.", ""});
        // The hybrid sand block registers this same code, so the code by itself does not tell
        // which of the two criteria raised it.
        Add_Warning(kLiquefiedDepthWarning);
    }
    echo::Empty_Lines(1);
}

void Echo_Hybrid_Liquefied_Sand(int L) {
    const Soil_Property_Profile_Block& p = Soil_Property_Profile;
    const int top = 2 * L - 1, bottom = 2 * L;
    Layer_Headline(L, " is hybrid liquefied sand, by Franke & Rollins, 2013");
    Common_Layer_Lines(L);
    // "!= 0" also holds for not-a-number: such input is shown, not replaced by SPT values.
    if (p.Residual_Strength[top] != 0.0 || p.Residual_Strength[bottom] != 0.0)
        Pair("   Residual Strength at top of layer   ", "   Residual Strength at bottom of layer", p.Residual_Strength,
             L, Soil_Stress());
    else
        Pair_Suffix("   SPT (N1)60-cs at top of layer   ", "   SPT (N1)60-cs at bottom of layer", p.SPT_Blowcount, L,
                    Blow_Suffix());
    // Epsilon-50 is listed whichever strength input was shown above.
    Write_Lines(Soil_Line_Kind::Epsilon50_Bare, L);
    echo::Empty_Lines(1);
    if (Below_Liquefaction_Limit(L)) {
        echo::Report_Lines({"   Warning: The depth of this layer is deeper than the recommended depth ",
                            "             limit for using the p-y criteria for liquefied sand.", "",
                            "   Please consult Franke & Rollins (2013), the source of the model, for ",
                            "   background on the limitations on the use of the hybrid liquefied ",
                            "   sand model.", ""});
        Add_Warning(kLiquefiedDepthWarning);
    }
    // Written as negated comparisons, so negative values and values that are not numbers also
    // count as no blow count. One positive end is enough to leave the note out.
    if (!(p.SPT_Blowcount[top] > 0.0) && !(p.SPT_Blowcount[bottom] > 0.0))
        echo::Report_Lines({"   Note:  Values of zero were input for SPT (N1)60-cs for this sand layer.",
                            "          so values of residual strength and epsilon-50 will be computed ",
                            "          from the correlations with the blow count given in the input ",
                            "          guide (docs/input.md, soil layers). ", ""});
    // All four values must be positive. A layer with both inputs at one end only gets no note,
    // though its strengths were still the ones listed above.
    if (p.SPT_Blowcount[top] > 0.0 && p.SPT_Blowcount[bottom] > 0.0 && p.Residual_Strength[top] > 0.0 &&
        p.Residual_Strength[bottom] > 0.0)
        echo::Report_Lines({"   Note:  Non-zero values were input for both SPT blowcount and residual ",
                            "          shear strength. In this case, the input values for residual shear ",
                            "          will be used in lieu of the values of SPT blowcount in computation ",
                            "          of the hybrid p-y curves for the liquefied sand. ", ""});
    // Only the top point is examined, in line with the default test of the plain blocks.
    if (p.Epsilon_50[top] > 0.0)
        echo::Report_Lines({"   Note:  Non-zero values were input for epsilon-50. In this case, the input ",
                            "          values of epsilon-50 will be used in lieu of SPT blowcount when ",
                            "          computing the hybrid p-y curves for liquefied sand. ", ""});
    echo::Empty_Lines(1);
}

// Piedmont residual soil: the field test at the layer's top point chooses the lines.
struct Field_Test_Lines {
    const char* test_line;
    const char* top_label;
    const char* bottom_label;
    // Decides which helper writes the pair: the suffix form for blow counts, the stress label for
    // the other tests.
    bool blow_count;  // unit is a blow-count suffix, else rock stress
};

// The order is the numbering of the field tests: type 1 is the first row, type 4 the last. Rows
// must not be moved or inserted without changing those numbers too.
const Field_Test_Lines kFieldTests[] = {
    {"   The type of field test is the Standard Penetration Test (SPT)", "   SPT N60 at top of layer             ",
     "   SPT N60 at bottom of layer          ", true},
    {"   The type of field test is the Cone Penetration Test (CPT)", "   Cone tip resistance at top of layer     ",
     "   Cone tip resistance at bottom of layer  ", false},
    {"   The type of field test is the Dilatometer Test (DMT)", "   Dilatometer modulus at top of layer     ",
     "   Dilatometer modulus at bottom of layer  ", false},
    {"   The type of field test is the Pressuremeter Test (PMT)", "   Pressuremeter modulus at top of layer   ",
     "   Pressuremeter modulus at bottom of layer", false},
};

void Echo_Piedmont(int L) {
    Layer_Headline(L, " is Piedmont residual soil");
    Common_Layer_Lines(L);
    // The top point sets the test for the whole layer, so both values are read from the same
    // column.
    const int type = Soil_Property_Profile.i_Field_Test_Type[2 * L - 1];
    const double* column = Field_Test_Column(type);
    // This null test also guards the table index: it relies on Field_Test_Column giving a column
    // only for types 1 to 4. A column for a further type needs a new row in kFieldTests first.
    // Without a column the block ends after the common lines.
    if (column != nullptr) {
        const Field_Test_Lines& t = kFieldTests[type - 1];
        Out_Line(Report_File, t.test_line);
        if (t.blow_count)
            Pair_Suffix(t.top_label, t.bottom_label, column, L, Blow_Suffix());
        else
            Pair(t.top_label, t.bottom_label, column, L, echo::Stress());
    }
    echo::Empty_Lines(2);
}

// Curves are numbered like the profile points, two per layer. The caller passes the end of the
// layer separately, because the heading differs in its wording, its leading blank lines and the
// number format of the depth.
void User_Curve_Table(int curve, int L, bool top) {
    const User_PY_Curves_Block& u = User_PY_Curves;
    if (top) {
        echo::Empty_Lines(2);
        Out_Text(Report_File, "User-specified p-y curve at top of layer ");
        Out_Text(Report_File, Fmt_I0(L));
        Out_Text(Report_File, " at depth = ");
        Out_Text(Report_File, echo::Stripped_F(u.User_PY_Depth[curve], 15, 4));
    } else {
        echo::Empty_Lines(1);
        Out_Text(Report_File, "User-specified p-y curve at bottom of layer ");
        Out_Text(Report_File, Fmt_I0(L));
        Out_Text(Report_File, " at depth = ");
        // The bottom depth uses another number writer than the top depth, so the two headings may
        // show the same depth in different forms.
        Out_Shortest_F(Report_File, u.User_PY_Depth[curve], 4);
    }
    Out_Text(Report_File, " ");
    Out_Line(Report_File, Unit_Labels.Label_Long_Length);  // both characters
    echo::Empty_Lines(1);
    Out_Line(Report_File, "Point                y                     p     ");
    // In generic units neither line is written, and the rule follows the column names directly.
    if (US_Run()) Out_Line(Report_File, " No.              inches                lb/inch  ");
    if (SI_Run()) Out_Line(Report_File, " No.              meters                  kN/m   ");
    Out_Line(Report_File, "-----          ------------          ------------");
    // Bounded before use as an index. A curve without points prints its headings and no rows.
    const int n = echo::Bounded_Count(u.User_PY_Count[curve], kMaxUserPYPoints);
    for (int j = 1; j <= n; ++j) {
        // The cells match the rule above: 3 + 12 = 15 characters lead to the y column, as do 5
        // dashes and 10 blanks, and the row ends at 49.
        Write_Integer_Width(j, 3);
        Write_Indent(12);
        Write_Real_Adaptive(u.User_PY_y[curve][j], 12);
        Write_Indent(10);
        Write_Real_Adaptive(u.User_PY_p[curve][j], 12);
        Write_Blank_Line();
    }
}

void Echo_User_PY(int L) {
    Layer_Headline(L, " is modelled using user-specified p-y curves");
    Common_Layer_Lines(L);
    echo::Empty_Lines(1);
    // Layer 3 shows curve 5 for its top and curve 6 for its bottom.
    User_Curve_Table(2 * L - 1, L, true);
    User_Curve_Table(2 * L, L, false);
    echo::Empty_Lines(2);
}

// A block of property lines as the criterion's row gives it; false when the row has none.
bool Echo_Plain_Block(int L, std::string_view code) {
    const Soil_Criterion* row = Soil_Criterion_Of_Code(code);
    // This must stay ahead of the first output: a false result promises that nothing has been
    // written, which lets the caller try the special blocks without leaving a stray headline.
    if (!row || !row->echo.headline) return false;
    const Echo_Block& b = row->echo;
    Layer_Headline(L, b.headline);
    Common_Layer_Lines(L);
    // The lines appear in the order the criterion's row lists its columns, so the layout of a
    // plain block is changed in that row and not here.
    for (int i = 0; i < b.lines.count; ++i) Write_Lines(Line_Kind_Of(b.lines.values[i]), L);
    echo::Empty_Lines(1);
    // The notes stand between two blank lines; if none applies, both blank lines remain.
    Write_Notes(static_cast<int>(b.notes), L);
    echo::Empty_Lines(1);
    return true;
}

// Criteria whose blocks need more than property lines, in the order the codes are tested.
struct Special_Block {
    // Compared character for character, so case and inner blanks count.
    const char* code;
    // Receives the layer number, counted from 1, and writes the entire block including the
    // headline.
    void (*echo_layer)(int L);
};
// A criterion with a layout of its own needs an entry here and no headline in its row, because the
// plain block is tried first and would take it.
const Special_Block kSpecialBlocks[] = {
    {"Liq Sand", Echo_Liquefied_Sand},     {"HyLiqSnd", Echo_Hybrid_Liquefied_Sand},
    {"WeakRock", Echo_Weak_Rock_Layer},    {"Vuggy LS", Echo_Vuggy_Limestone_Layer},
    {"Piedmont", Echo_Piedmont},           {"User p-y", Echo_User_PY},
    {"MassRock", Echo_Massive_Rock_Layer},
};

void Echo_Layer(int L) {
    const std::string_view code = echo::Layer_Code(L);
    // A layer without a code is passed over silently.
    if (code.empty()) return;
    if (Echo_Plain_Block(L, code)) return;
    for (const Special_Block& b : kSpecialBlocks) {
        if (code == b.code) {
            b.echo_layer(L);
            // The first match ends the search, so at most one block is written for a layer.
            return;
        }
    }
    // "Frz Soil" and unknown codes have no block.
}

void Both_Files(std::initializer_list<std::string_view> lines) {
    Write_Block(To_Message, lines);
    Write_Block(To_Report, lines);
}

// Where the file gave the unit weight of profile point `point`, as the warnings of a value name it:
// "          (soil layer 2 gives the effective unit weight 10 at its top, line 38 of the input data
// file)"; empty when the reader kept no line for it.
std::string Unit_Weight_Source(int point) {
    // Point 0 means that no extreme was found. The guard turns that, or a point past the arrays,
    // into an empty text before anything is indexed.
    if (point < 1 || point > kMaxProfilePoints) return std::string();
    const Soil_Property_Profile_Block& p = Soil_Property_Profile;
    // Maps a point back to its layer by integer division: point 3 gives (3 + 1) / 2 = 2, and point
    // 4 gives 5 / 2, also 2.
    const int layer = (point + 1) / 2;
    const Soil_Criterion* row = Soil_Criterion_Of_Layer(layer);
    if (row == nullptr) return std::string();
    // The position k in the criterion's column list is also the index of the value's input line,
    // so the search must follow the criterion of this very layer.
    for (int k = 0; k < row->columns.count && k < kMaxGroupValues; ++k) {
        if (row->columns.values[k] != Soil_Column::Unit_Weight) continue;
        if (p.Value_Line[point][k] <= 0) return std::string();
        const double value = p.Effective_Unit_Weight[point];
        // The filter compares for equality with the extreme itself, so the text names the entry
        // that holds it and not the value at the layer's other end.
        return Layer_Value_Source_Line(layer, Soil_Column::Unit_Weight, "effective unit weight",
                                       [value](double v) { return v == value; });
    }
    return std::string();
}

// Both limits use this line. The source is added only when known, and the closing blank line is
// written in either case.
void Extreme_Line(std::string_view text, double value, std::string_view unit, const std::string& source) {
    Out_Text(Report_File, text);
    Out_Shortest_F(Report_File, value, 2);
    Out_Line(Report_File, unit);
    if (!source.empty()) Out_Line(Report_File, source);
    echo::Empty_Lines(1);
}

// The warning's lines that name where the file gave the extremes outside the limits.
std::vector<std::string> Extreme_Sources(const std::string& low, const std::string& high) {
    std::vector<std::string> lines;
    if (!low.empty()) lines.push_back(low);
    // A source text equal to the first one is left out, so the message does not repeat a line.
    if (!high.empty() && high != low) lines.push_back(high);
    return lines;
}

void Check_Unit_Weights() {
    const Soil_Property_Profile_Block& p = Soil_Property_Profile;
    // Starting from the infinities lets the first ordinary number set both extremes. Without any
    // points they stay as they are, and then neither limit test can hold.
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();
    int low_point = 0, high_point = 0;  // the first points that hold them
    const int n = echo::Bounded_Count(p.Unit_Weight_Point_Count, kMaxProfilePoints);
    for (int i = 1; i <= n; ++i) {
        // The strict comparison keeps the first point when several share the extreme. A value that
        // is not a number fails both tests and is passed over.
        if (p.Effective_Unit_Weight[i] < low) {
            low = p.Effective_Unit_Weight[i];
            low_point = i;
        }
        if (p.Effective_Unit_Weight[i] > high) {
            high = p.Effective_Unit_Weight[i];
            high_point = i;
        }
    }
    // Takes the lines as its own copy, because the sources are inserted into them. The position
    // must not exceed the number of lines. Only the message file is written here; the report gets
    // the extremes with their values instead.
    const auto message_block = [](std::vector<std::string> lines, const std::vector<std::string>& sources,
                                  std::size_t at) {
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), sources.begin(), sources.end());
        for (const std::string& line : lines) Write_Block(To_Message, {line});
    };
    if (US_Run()) {
        const bool too_low = low <= kUSLowUnitWeight, too_high = high >= kUSHighUnitWeight;
        if (!too_low && !too_high) return;
        // A source is looked up only for a limit that was crossed; the empty text of the other one
        // drops out later.
        const std::string low_source = too_low ? Unit_Weight_Source(low_point) : std::string();
        const std::string high_source = too_high ? Unit_Weight_Source(high_point) : std::string();
        // Position 5 is counted from 0 and falls right after the line with the limits, ahead of
        // the blank line, so the sources read as part of that sentence.
        message_block({"", "**** Warning - Possible Input Data Error ****", "",
                       "Values entered for effective unit weights of soil were outside the limits of ",
                       "20 pcf or 140 pcf.", "", "This data may be erroneous. Please check your data.", ""},
                      Extreme_Sources(low_source, high_source), 5);
        // The report text is split in two so that the extremes can stand between the limits and
        // the closing request.
        Write_Block(To_Report, {"", "**** Warning - Possible Input Data Error ****", "",
                                "Values entered for effective unit weights of soil were outside the limits of ",
                                "20 pcf to 140 pcf.", ""});
        if (too_low) Extreme_Line("The minimum input value for effective unit weight = ", low, " pcf", low_source);
        if (too_high) Extreme_Line("The maximum input value for effective unit weight = ", high, " pcf", high_source);
        Write_Block(To_Report, {"This data may be erroneous. Please check your data.", ""});
        // One warning is registered for the profile, even when both limits are crossed.
        Add_Warning(kUnitWeightRangeWarning);
    } else if (SI_Run()) {
        const bool too_low = low <= kSILowUnitWeight, too_high = high >= kSIHighUnitWeight;
        if (!too_low && !too_high) return;
        const std::string low_source = too_low ? Unit_Weight_Source(low_point) : std::string();
        const std::string high_source = too_high ? Unit_Weight_Source(high_point) : std::string();
        const std::initializer_list<std::string_view> block = {
            "", "**** Warning - Possible Input Data Error ****", "",
            "Values entered for effective unit weights of soil were outside the limits of ", "3.15 kN/m3 to 22 kN/m3.",
            "The input data may be erroneous. Please check your data.", ""};
        // Position 5 is again the place after the limits, but in this block the closing request
        // follows directly, without a blank line.
        message_block(std::vector<std::string>(block.begin(), block.end()), Extreme_Sources(low_source, high_source),
                      5);
        // Here the report gets the block whole, so the extremes come after the closing request and
        // not before it as in US units.
        Write_Block(To_Report, block);
        if (too_low) Extreme_Line("The minimum input value for effective unit weight = ", low, " kN/cu. m", low_source);
        if (too_high)
            Extreme_Line("The maximum input value for effective unit weight = ", high, " kN/cu. m", high_source);
        Add_Warning(kUnitWeightRangeWarning);
    } else if (Run_Options.IUNITS == kGenericUnits) {
        // Both files are told that no check took place, but no warning is registered for it.
        Both_Files({"", "**** Warning ****", "", "Values of effective unit weight cannot be checked because ",
                    "generic units have been selected.", ""});
    }
}

}  // namespace

void Echo_Soil_Layers() {
    const Soil_Layer_Table_Block& t = Soil_Layer_Table;
    const std::string rule(80, '-');
    Out_Line(Report_File, rule);
    // The 23 blanks centre the title of 34 characters in the 80 of the rule: (80 - 34) / 2 = 23.
    Out_Line(Report_File, std::string(23, ' ') + "Soil and Rock Layering Information");
    Out_Line(Report_File, rule);
    echo::Empty_Lines(1);
    Out_Text(Report_File, "The soil profile is modelled using ");
    // Shows the number of layers as entered; the loop below uses the bounded one.
    Out_Text(Report_File, Fmt_I0(t.i_Number_of_Layers));
    Out_Line(Report_File, " layers");
    echo::Empty_Lines(1);

    // Two profile points per layer bound the layers that can be echoed.
    const int n = echo::Bounded_Count(t.i_Number_of_Layers, kMaxProfilePoints / 2);
    for (int L = 1; L <= n; ++L) Echo_Layer(L);

    Out_Text(Report_File, " (Depth of the lowest soil layer extends ");
    // Both depths are measured from the pile top. A lowest layer ending at 20 with a pile 15 long
    // shows 5.000; a negative number means the pile reaches below the profile.
    Out_Text(Report_File, echo::Stripped_F(t.XLayerBottom[n] - Pile_Section_Table.Total_Pile_Length, 15, 3));
    Out_Text(Report_File, " ");
    Out_Text(Report_File, echo::Long_Length());
    Out_Line(Report_File, " below the pile tip)");
    echo::Empty_Lines(1);

    // Comes after the layer blocks, so that its warnings do not break into the list of layers, and
    // before the summary.
    Check_Unit_Weights();
    if (!Run_Options.ib_PrintNarrowReport) Echo_Soil_Summary();
    Write_Blank_Line();
}
