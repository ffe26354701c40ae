// LRFD LOADS and LRFD FACTORS AND CASES sections: the unfactored loading groups and the load
// combinations with their load and resistance factors.
#include <string>

#include "base/errors.h"
#include "base/report_io.h"
#include "input/field_rules.h"
#include "input/input_checks.h"
#include "input/input_stream.h"
#include "input/reader.h"
#include "model/load_blocks.h"
#include "model/text_field.h"

namespace {

constexpr double kDefaultResistanceFactor = 0.75;  // taken for a resistance factor that is not positive
// Positions in the value groups: a loading group's number of distributed-load points, and a
// combination's resistance factors for moment and shear (after its number and its thirteen load
// factors).
constexpr std::size_t kDistCountValue = 5;
// Positions count from 0, the leading number of the group being value 0. In a combination the load
// factors therefore take 1 to 13, and the factors for moment and shear follow at 14 and 15. They
// must stay in step with the target lists passed to Read_Group, or an error block would name the
// line of another value.
constexpr std::size_t kPhiMomentValue = 14, kPhiShearValue = 15;

// The reader's LRFD error blocks, with the line that holds the value refused, to the run-message
// file and the report; then the id line.
void LRFD_Input_Error(int n, int line, std::initializer_list<std::string_view> lines) {
    const std::string title = "***** Input Data Error No. " + Fmt_I0(n) + " *****";
    // The whole block goes to one target before the other is started, so each of them gets title,
    // text and line in one piece.
    for (Block_Target to : {To_Message, To_Report}) {
        Write_Block(to, {"", "", title, ""});
        Write_Block(to, lines);
        Write_Block(to, {Line_Detail(line), "", ""});
    }
    char id[9];
    Make_Error_Id(id, true, n);
    // The numeric code is the error number plus 100: error 95 sets 195. Nothing here stops the
    // reading; the caller decides whether to return or go on.
    Set_Error_Code(std::string_view(id, 8), 100 + n);
}

// Reads the distributed-load points of group g, right after the group's own line; false after an
// error.
bool Read_Group_Points(int g) {
    LRFD_Loading_Groups_Block& G = LRFD_Loading_Groups;
    // The count was stored by the caller's Read_Group, so this function relies on the group's own
    // line having been read just before.
    const int m = G.LRFD_Dist_Count[g];
    // A group without distributed load has no point lines, so nothing is read and the next input
    // belongs to the next group.
    if (m == 0) return true;
    // A single point is refused as well as a negative count. The upper bound must be tested before
    // the loop, which stores at index p up to m.
    if (m < 2 || m > kMaxLRFDDistPoints) {
        LRFD_Input_Error(95, Group_Value_Line(kDistCountValue),
                         {"Number of distributed load points for LRFD load number " + Fmt_I0(g) +
                              " is outside of the valid range of 0 or 2 to 100.",
                          "", "The input number of distributed load points is " + Fmt_I0(m)});
        return false;
    }
    for (int p = 1; p <= m; ++p) {
        int number = 0;
        if (!Read_Group({number,
                         {G.LRFD_Dist_Depth[g][p], Value_Unit::Length},
                         {G.LRFD_Dist_Load[g][p], Value_Unit::Line_Load}}))
            return false;
        // The point number is not just skipped, as it is for the profiles of the other load
        // sections: the points must be numbered 1, 2, 3 and so on without a gap. A group whose
        // second point carries number 3 stops here with error 96.
        if (number != p) {
            LRFD_Input_Error(96, Group_Value_Line(0),
                             {"Input appears to be out-of-order for LRFD distributed load " + Fmt_I0(g), "",
                              "Input distributed load point is " + Fmt_I0(number),
                              " and the expected point number is " + Fmt_I0(p)});
            return false;
        }
        // The check gets the whole depth column and the index p, so it has to follow the storing
        // of point p, with the earlier depths already in place.
        if (!Check_Field_Order(Field_Kind::LRFD_Load_Depth, G.LRFD_Dist_Depth[g], p,
                               " of LRFD loading group " + std::to_string(g), Group_Value_Line(1)))
            return false;
    }
    return true;
}

}  // namespace

// Reads the count, then for each group its line of six values and at once its distributed-load
// points. The values go straight into the shared block, so after an error the count and the groups
// read so far remain there.
void Read_LRFD_Loads() {
    LRFD_Loading_Groups_Block& G = LRFD_Loading_Groups;
    Out_Line(Message_File, "Reading LRFD unfactored load data");
    if (!Read_Int(G.LRFD_Group_Count)) return;
    const int n = G.LRFD_Group_Count;
    if (n < 1 || n > kMaxLRFDGroups) {
        LRFD_Input_Error(
            98, Input_Line_Number(),
            {"Number of LRFD loads specified is " + Fmt_I0(n), "This is outside of the valid range to 1 to 100"});
        return;
    }
    for (int g = 1; g <= n; ++g) {
        int number = 0;
        if (!Read_Group({number,
                         G.LRFD_Load_Type[g],
                         {G.LRFD_Horizontal_Force[g], Value_Unit::Force},
                         {G.LRFD_Moment[g], Value_Unit::Moment},
                         {G.LRFD_Axial_Force[g], Value_Unit::Force},
                         G.LRFD_Dist_Count[g]}))
            return;
        // Groups are stored by their position in the input, and the number written must agree with
        // it: the third group has to carry 3.
        if (number != g) {
            LRFD_Input_Error(
                97, Group_Value_Line(0),
                {"Input appears to be out-of-order for LRFD loading", "",
                 "Input load number is " + Fmt_I0(number) + " and the expected load number is " + Fmt_I0(g)});
            return;
        }
        if (!Check_Field(Field_Kind::LRFD_Load_Type, G.LRFD_Load_Type[g],
                         " of LRFD loading group " + std::to_string(g)))
            return;
        // Has to come before the next group is read, since the point lines stand directly after
        // the group's line.
        if (!Read_Group_Points(g)) return;
    }
}

// Reads the count, then for each combination a group of sixteen values followed by a line with its
// name. Errors in the count, the reading or the field checks end the section, while errors 72 and
// 73 are reported and the loop goes on.
void Read_LRFD_Factors() {
    LRFD_Combinations_Block& C = LRFD_Combinations;
    Out_Line(Message_File, "Reading LRFD load and resistance factor data ");
    if (!Read_Int(C.LRFD_Combination_Count)) return;
    const int n = C.LRFD_Combination_Count;
    if (n < 1 || n > kMaxLRFDCombinations) {
        LRFD_Input_Error(94, Input_Line_Number(),
                         {"Number of LRFD load combinations outside of the valid range of 1 to 100.", "",
                          "Number of LRFD load combinations input is " + Fmt_I0(n)});
        return;
    }
    for (int c = 1; c <= n; ++c) {
        int number = 0;  // read and not used
        // The order here is the order of the input. The first index of LRFD_Load_Factor is the
        // load type and the second the combination, so value t of the group lands in row t.
        Group_Target targets[16] = {number,
                                    C.LRFD_Load_Factor[1][c],
                                    C.LRFD_Load_Factor[2][c],
                                    C.LRFD_Load_Factor[3][c],
                                    C.LRFD_Load_Factor[4][c],
                                    C.LRFD_Load_Factor[5][c],
                                    C.LRFD_Load_Factor[6][c],
                                    C.LRFD_Load_Factor[7][c],
                                    C.LRFD_Load_Factor[8][c],
                                    C.LRFD_Load_Factor[9][c],
                                    C.LRFD_Load_Factor[10][c],
                                    C.LRFD_Load_Factor[11][c],
                                    C.LRFD_Load_Factor[12][c],
                                    C.LRFD_Load_Factor[13][c],
                                    C.LRFD_Phi_Moment[c],
                                    C.LRFD_Phi_Shear[c]};
        if (!Read_Group(targets, 16)) return;
        // A factor scales a capacity down: one above 1 (90 for 0.90) is refused at its line.
        const std::string of_combination = " of LRFD load combination " + std::to_string(c);
        // Runs on the factors as they were read, before the default replaces those that are not
        // positive. The moment factor is tested first, and if it is refused the shear factor is
        // not looked at.
        if (!Check_Field(Field_Kind::Resistance_Factor, C.LRFD_Phi_Moment[c], " for moment" + of_combination,
                         Group_Value_Line(kPhiMomentValue)) ||
            !Check_Field(Field_Kind::Resistance_Factor, C.LRFD_Phi_Shear[c], " for shear" + of_combination,
                         Group_Value_Line(kPhiShearValue)))
            return;
        // The name line belongs to the combination and is read before the checks for errors 72 and
        // 73, so a combination refused there still leaves the input at the start of the next one.
        std::string name;
        if (!Read_Text_Line(name)) return;
        Set_Field(C.LRFD_Combination_Name[c], name);

        // Keeps the factor as read, because the next line overwrites it. With 0 read, the block
        // holds 0.75 while this copy stays 0 and still leads to error 73; a shear factor of 0
        // becomes 0.75 with no error raised here.
        const double phi_moment_read = C.LRFD_Phi_Moment[c];
        if (C.LRFD_Phi_Moment[c] <= 0.0) C.LRFD_Phi_Moment[c] = kDefaultResistanceFactor;
        if (C.LRFD_Phi_Shear[c] <= 0.0) C.LRFD_Phi_Shear[c] = kDefaultResistanceFactor;

        double sum = 0.0;
        for (int t = 1; t <= kLRFDLoadTypes; ++t) sum += C.LRFD_Load_Factor[t][c];
        // Both errors let the rest of the section be read, so every faulty combination is named.
        if (sum <= 0.0) {
            // Tested ahead of the moment factor, so a combination with both faults is reported
            // under 72 alone. The line named is that of the first load factor.
            LRFD_Input_Error(72, Group_Value_Line(1),
                             {"All input load factors for LRFD analysis are zero.", "",
                              "The number of the LRFD load combination in error is " + Fmt_I0(c)});
        } else if (phi_moment_read <= 0.0) {
            LRFD_Input_Error(73, Group_Value_Line(kPhiMomentValue),
                             {"The LRFD resistance factor for moment is less than or equal to zero.", "",
                              "The number of the LRFD load combination in error is " + Fmt_I0(c)});
        }
    }
}
