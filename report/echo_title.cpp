// Echoes of the problem title and of the controls of the optional loadings and analyses: stiffness
// matrix, push-over, slope and batter, p-y modifiers, soil movements, loading type, distributed loads.
#include <string>

#include "base/errors.h"
#include "base/units.h"
#include "model/blocks.h"
#include "model/text_field.h"
#include "report/echo_common.h"
#include "report/echo_sections.h"

namespace {

// Writes report sections that repeat the user's input, reading the global model blocks and
// changing no input. The public functions do not call on each other's results, except that the
// cyclic echo hands over to the static one when cyclic loading is off. Tables print the stored
// point count first and then loop over a bounded count, with rows starting at index 1. Only the
// cyclic echo also checks its input and sets an error code.
constexpr double kMinCycles = 2.0;
// Both limits are inclusive. They are also spelled out in the text of error No. 28, so a new limit
// must be changed there too.
constexpr double kMaxCycles = 5000.0;

void Line(std::string_view text) { Out_Line(Report_File, text); }

// The count is written as stored, without the bound used for the table loops, so the number in the
// sentence can differ from the number of rows below it.
void Count_Line(std::string_view before, int count, std::string_view after) {
    Out_Text(Report_File, before);
    Out_Text(Report_File, Fmt_I0(count));
    Out_Line(Report_File, after);
}

void Angle_Lines(std::string_view label, double radians) {
    Out_Text(Report_File, label);
    Out_Tab(Report_File, kReportValueColumn);
    Out_Text(Report_File, "= ");
    Out_F(Report_File, radians * 180.0 / kPi, 12, 3);
    Out_Line(Report_File, " degrees");
    Out_Tab(Report_File, kReportValueColumn);
    Out_Text(Report_File, "= ");
    Out_F(Report_File, radians, 12, 3);
    Out_Line(Report_File, " radians");
}

// One soil-movement profile (0: all load cases): heading, units and rows.
void Soil_Movement_Table(int profile) {
    const Soil_Movement_Profile_Block& s = Soil_Movement_Profile;
    Line("Point       Depth X     Soil Movement");
    Out_Text(Report_File, " No.");
    Out_Tab(Report_File, 16);
    Out_Text(Report_File, Unit_Labels.Label_Long_Length);
    Out_Tab(Report_File, 31);
    Out_Line(Report_File, Unit_Labels.Label_Length);
    Line("-----     ----------    -------------");
    // The bound keeps i inside the profile's arrays. A count of zero leaves a table with headings
    // and no rows.
    const int n = echo::Bounded_Count(s.Soil_Movement_Count[profile], kMaxSoilMovementPoints);
    for (int i = 1; i <= n; ++i) {
        // Number, indent and depth take 3 + 2 + 15 = 20 characters, so the depth ends in column
        // 20, where its dashes end.
        Out_I(Report_File, i, 3);
        Write_Indent(2);
        Out_F(Report_File, s.Soil_Movement_Depth[profile][i], 15, 5);
        Out_F(Report_File, s.Soil_Movement_Value[profile][i], 15, 5);
        Out_End_Line(Report_File);
    }
}

// Prints the rows of one profile; callers pass 0 for the load shared by all load cases and i for
// load case i. The caller writes the point count and decides whether the table is wanted at all.
void Dist_Load_Rows(int profile) {
    const Distributed_Load_Table_Block& d = Distributed_Load_Table;
    Line("Point           Depth X            Dist. Load");
    Out_Text(Report_File, " No.");
    Out_Tab(Report_File, 20);
    Out_Text(Report_File, echo::Length());
    Out_Tab(Report_File, 38);
    Out_Line(Report_File, Trimmed(Unit_Labels.Label_Force_Per_Length));
    Line("-----          ----------          ----------");
    const int n = echo::Bounded_Count(d.Dist_Load_Count[profile], kMaxDistLoadPoints);
    for (int i = 1; i <= n; ++i) {
        Out_I(Report_File, i, 3);
        // The 20-wide fields end in columns 23 and 43, inside the dashes that span 16 to 25 and 36
        // to 45.
        Out_F(Report_File, d.Dist_Load_Depth[profile][i], 20, 3);
        Out_F(Report_File, d.Dist_Load_Value[profile][i], 20, 3);
        Out_End_Line(Report_File);
    }
}

// Load case numbers are used directly as profile indexes, so the loops over cases must take their
// end from here and not from the raw count.
int Case_Count() { return echo::Bounded_Count(Load_Case_Table.Number_Of_Load_Cases, kMaxLoadCases); }

}  // namespace

void Echo_Problem_Title() {
    Write_Section_Title("Problem Title");
    // Title lines are numbered from 1, and empty ones are written too, so the section has the same
    // number of lines for every problem.
    for (int i = 1; i <= kTitleLines; ++i) {
        std::string line(Field(Problem_Title.Title_Line[i]));
        line.resize(kFileNameWidth, ' ');  // every title line is written at its full width
        Line(line);
    }
    echo::Empty_Lines(2);
}

void Echo_Stiffness_Control() {
    const Stiffness_Control_Block& k = Stiffness_Control;
    Write_Section_Title("Control Data for Pile-head Stiffness Computations");
    // Only method 2 has displacement and rotation limits of its own to print; methods 0 and 1
    // refer to Load Case 1. Any other value prints no method line, but the number of points still
    // follows.
    switch (k.Kmatrix_Method) {
        case 0:
            echo::Report_Lines({"  Computation Method 0 - Use loads from Load Case 1", ""});
            break;
        case 1:
            echo::Report_Lines({"  Computation Method 1 - Use maximum displacements computed for Load Case 1", ""});
            break;
        case 2:
            echo::Report_Lines({"  Computation Method 2 - Use user-specified maximum pile-head displacements", ""});
            echo::Value_Line("  - Maximum pile-head displacement", k.Kmatrix_Max_Displacement, echo::Length());
            // The rotation has a fixed unit, while the displacement above takes the length label
            // of the current unit system.
            echo::Value_Line_Suffix("  - Maximum pile-head rotation", k.Kmatrix_Max_Rotation, " radians");
            break;
        default:
            break;
    }
    echo::Integer_Line("  Number of K-matrix points to generate", k.Kmatrix_Points, 12);
    if (k.Kmatrix_Distribution == 0) echo::Text_At_56("  Point distribution method", "= logarithmic distribution");
    if (k.Kmatrix_Distribution == 1) echo::Text_At_56("  Point distribution method", "= arithmetic distribution");
    echo::Empty_Lines(3);
}

void Echo_Pushover_Control() {
    const Pushover_Control_Block& p = Pushover_Control;
    Write_Section_Title("Control Data for Pushover Analysis");
    static const char* const kFixity[] = {"= free head", "= fixed head", "= free and fixed head"};
    // The range test protects the index into kFixity; a value outside 0 to 2 leaves the line out.
    if (p.Pushover_Fixity >= 0 && p.Pushover_Fixity <= 2)
        echo::Text_At_56("Pile-head fixity condition", kFixity[p.Pushover_Fixity]);
    // From method 2 upward the user's own displacements are listed. Lower methods generate the
    // points, so the report gives their number, spacing and the two end values instead.
    if (p.Pushover_Method >= 2) {
        echo::Empty_Lines(1);
        Count_Line("  Number of user-defined pushover displacement values = ", p.Pushover_Points, "");
        echo::Empty_Lines(1);
        Line("     Point          Displacement");
        Out_Text(Report_File, "      No.");
        Out_Tab(Report_File, 26);
        Out_Line(Report_File, echo::Length());
        Line("  ------------      ------------");
        const int n = echo::Bounded_Count(p.Pushover_Points, kMaxDriverPoints);
        for (int i = 1; i <= n; ++i) {
            // The row is 9 + 11 + 12 = 32 characters, the same length as the dashed line above, so
            // both columns end flush with it.
            Out_I(Report_File, i, 9);
            Write_Indent(11);
            Write_Real_Adaptive(p.Pushover_Deflections[i], 12);
            Out_End_Line(Report_File);
        }
    } else {
        echo::Integer_Line("Number of pushover points to generate", p.Pushover_Points, 12);
        if (p.Pushover_Method == 0) {
            echo::Text_At_56("Pushover point distribution method", "=  logarithmic");
            echo::Empty_Lines(1);
        } else if (p.Pushover_Method == 1) {
            echo::Text_At_56("Pushover point distribution method", "=   arithmetic");
            echo::Empty_Lines(1);
        }
        // The limits are printed for every method below 2, even one that matched neither
        // distribution above.
        echo::Value_Line("Minimum pushover pile-head deflection", p.Pushover_Min_Deflection, echo::Length());
        echo::Value_Line("Maximum pushover pile-head deflection", p.Pushover_Max_Deflection, echo::Length());
    }
    echo::Empty_Lines(3);
}

void Echo_Slope_And_Batter() {
    Write_Section_Title("Ground Slope and Pile Batter Angles");
    // Both angles are passed on as stored, which must be radians for the degree line to be right.
    Angle_Lines("Ground Slope Angle", Batter_And_Slope.Ground_Slope_Angle);
    echo::Empty_Lines(1);
    Angle_Lines("Pile Batter Angle", Batter_And_Slope.Pile_Batter_Angle);
    echo::Empty_Lines(2);
}

void Echo_Group_PY_Modifiers() {
    const PY_Modifier_Table_Block& m = PY_Modifier_Table;
    Write_Section_Title("p-y Modification Factors for Group Action");
    Count_Line("Distribution of p-y modifiers with depth defined using ", m.PY_Modifier_Count, " points");
    echo::Empty_Lines(1);
    Line("Point      Depth X         p-mult         y-mult");
    Out_Text(Report_File, " No.          ");
    // Only the depth gets a unit, since the two multipliers have no dimension.
    Out_Line(Report_File, echo::Long_Length());
    Line("-----     ----------     ----------     ----------");
    const int n = echo::Bounded_Count(m.PY_Modifier_Count, kMaxPYModifierPoints);
    for (int i = 1; i <= n; ++i) {
        Out_I(Report_File, i, 3);
        // Widths 3 + 17, 15 and 15 end the values in columns 20, 35 and 50, the ends of the three
        // dashed groups.
        Out_F(Report_File, m.PY_Modifier_Depth[i], 17, 3);
        Out_F(Report_File, m.P_Multiplier[i], 15, 4);
        Out_F(Report_File, m.Y_Multiplier[i], 15, 4);
        Out_End_Line(Report_File);
    }
    echo::Empty_Lines(3);
}

void Echo_Soil_Movements() {
    const Soil_Movement_Profile_Block& s = Soil_Movement_Profile;
    // The two options are tested separately, so both sections appear if both are set. Profile 0
    // holds the movement shared by all cases, and profiles 1 upward belong to single load cases.
    if (Run_Options.ib_SoilMovement_One) {
        Write_Section_Title("Lateral Soil Movements Applied to All Load Cases");
        Count_Line("Profile of soil movement with depth defined using ", s.Soil_Movement_Count[0], " points");
        echo::Empty_Lines(1);
        Soil_Movement_Table(0);
        echo::Empty_Lines(3);
    }
    if (Run_Options.ib_SoilMovement_All) {
        Write_Section_Title("Lateral Soil Movements Applied to Individual Load Cases");
        for (int i = 1; i <= Case_Count(); ++i) {
            Out_Text(Report_File, "Profile of soil movement with depth for load case ");
            Out_Text(Report_File, Fmt_I0(i));
            Count_Line(" defined using ", s.Soil_Movement_Count[i], " points");
            echo::Empty_Lines(1);
            Soil_Movement_Table(i);
            echo::Empty_Lines(1);
        }
        // Each table has already left one empty line, so this one only separates the whole section
        // from the next.
        echo::Empty_Lines(1);
    }
}

void Echo_Static_Loading() {
    Write_Section_Title("Static Loading Type");
    echo::Report_Lines({"Static loading criteria were used when computing p-y curves for all analyses.", "", ""});
}

void Echo_Cyclic_Loading() {
    // Lets a caller use this function for either loading type; without the cyclic option the
    // static section is written and nothing is checked.
    if (!Run_Options.ib_Cyclic_Loading) return Echo_Static_Loading();
    const double cycles = Run_Options.Number_Of_Cycles;
    // The cycle count is stored as a real number; only its whole part is shown, here and in the
    // error text.
    const std::string count = Fmt_I0(echo::Whole_Part(cycles));
    Write_Section_Title("Cyclic Loading Type");
    echo::Report_Lines({"Cyclic loading criteria were used for computation of p-y curves for all analyses.", ""});
    Line("Number of cycles of loading = " + count);
    echo::Empty_Lines(1);
    // The check uses the stored value, not the whole part shown, so 5000.4 fails. Writing it as a
    // negated range also rejects a NaN, for which both comparisons are false.
    if (!(cycles >= kMinCycles && cycles <= kMaxCycles)) {
        const std::string shown = "Number of cycles of loading = " + count + Given_On_Line(Run_Options.Line_Cycles);
        Write_Block(To_Message_Then_Report,
                    {"", "", "**** Input Data Error No. 28 ****", "",
                     "Problem:  Cyclic loading type was specified and the number of cycles of loading",
                     "are outside the valid range of 2 to 5,000.", "",
                     "Solution:  Either correct the number of cycles of loading to be within 2 to 5,000.",
                     "or specify static loading.", shown, "", ""});
        // The function returns nothing, so this code is what records the failure. Its number must
        // match the one in the message above.
        Set_Error_Code("INP00028", 128);
    }
}

void Echo_Distributed_Loads() {
    const Distributed_Load_Table_Block& d = Distributed_Load_Table;
    // With no points the shared load section is left out entirely, title included. The section for
    // individual cases below has no such test and gives a count line for each case, even for a
    // count of zero.
    if (Run_Options.ib_DistLoad_One && d.Dist_Load_Count[0] >= 1) {
        Write_Section_Title("Distributed Lateral Loading Used For All Load Cases");
        Count_Line("Distributed lateral load intensity defined using ", d.Dist_Load_Count[0], " points");
        echo::Empty_Lines(1);
        Dist_Load_Rows(0);
        echo::Empty_Lines(3);
    }
    if (Run_Options.ib_DistLoad_All) {
        Write_Section_Title("Distributed Lateral Loading for Individual Load Cases");
        for (int i = 1; i <= Case_Count(); ++i) {
            Out_Text(Report_File, "Distributed lateral load intensity for Load Case ");
            Out_Text(Report_File, Fmt_I0(i));
            Count_Line(" defined using ", d.Dist_Load_Count[i], " points");
            echo::Empty_Lines(1);
            // A profile of one or two points is shown by its count alone.
            if (d.Dist_Load_Count[i] > 2) {
                Dist_Load_Rows(i);
                echo::Empty_Lines(2);
            }
        }
        echo::Empty_Lines(2);
    }
}
