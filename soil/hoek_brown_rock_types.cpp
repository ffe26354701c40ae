// The Hoek-Brown rock types of massive rock: tabulated and user-defined material constants mi.
#include "soil/hoek_brown_rock_types.h"

namespace {

// The last code gives mi = 71 - 39 = 32, the upper end of the user-defined range.
constexpr int kLastUserRockType = 71;
// Tied to kFirstUserRockType: 43 - 39 = 4 is the lowest mi. Moving the first code without this
// offset would shift the constant of each user-defined type.
constexpr int kUserRockTypeOffset = 39;  // user-defined: mi = code - 39

// Hoek and Brown's tabulated mi of intact rock, codes 1..42.
const Hoek_Brown_Rock_Type kRockTypes[] = {
    {"sedimentary", "anhydrite", 12},
    {"sedimentary", "breccias", 20},
    {"sedimentary", "chalk", 7},
    {"sedimentary", "claystones", 4},
    {"sedimentary", "conglomerates", 21},
    {"sedimentary", "dolomites", 9},
    {"sedimentary", "greywackes", 18},
    {"sedimentary", "gypsum", 10},
    {"sedimentary", "marls", 7},
    {"sedimentary", "sandstones", 17},
    {"sedimentary", "siltstones", 7},
    {"sedimentary", "shales", 6},
    {"sedimentary", "crystalline limestones", 12},
    {"sedimentary", "micritic limestones", 8},
    {"sedimentary", "sparitic limestones", 10},
    {"metamorphic", "amphibolites", 26},
    {"metamorphic", "gneiss", 28},
    {"metamorphic", "hornfels", 19},
    {"metamorphic", "marble", 9},
    {"metamorphic", "metasandstone", 19},
    {"metamorphic", "migmatite", 29},
    {"metamorphic", "phyllites", 7},
    {"metamorphic", "quartzites", 20},
    {"metamorphic", "schists", 10},
    {"metamorphic", "slates", 7},
    {"igneous", "agglomerate", 19},
    {"igneous", "andesite", 25},
    {"igneous", "basalt", 25},
    {"igneous", "breccia", 19},
    {"igneous", "dacite", 25},
    {"igneous", "diabase", 15},
    {"igneous", "diorite", 25},
    {"igneous", "dolerite", 16},
    {"igneous", "gabbro", 27},
    {"igneous", "granite", 32},
    {"igneous", "granodiorite", 29},
    {"igneous", "norite", 20},
    {"igneous", "obsidian", 19},
    {"igneous", "perioditite", 25},
    {"igneous", "porphyries", 20},
    {"igneous", "rhyolite", 25},
    {"igneous", "tuff", 13},
};
// Taken from the table itself, so the range test in Find_Hoek_Brown_Rock_Type follows the rows.
constexpr int kTabulatedRockTypes = static_cast<int>(sizeof kRockTypes / sizeof kRockTypes[0]);
// With 42 rows and 43 as the first user code, the two ranges meet without a gap or an overlap.
static_assert(kTabulatedRockTypes == kFirstUserRockType - 1, "a row added or dropped would shift every later code");

// Rows of the user-defined codes, built once: mi runs from 4 to 32.
struct User_Rock_Rows {
    // 71 - 43 + 1 = 29 rows, one for each user code.
    Hoek_Brown_Rock_Type row[kLastUserRockType - kFirstUserRockType + 1];
    User_Rock_Rows() {
        // Code 50 fills row[7] with mi = 11.
        for (int code = kFirstUserRockType; code <= kLastUserRockType; ++code)
            row[code - kFirstUserRockType] = {"unclassified", "user-defined", double(code - kUserRockTypeOffset)};
    }
};
// Filled during static initialisation, so another file's static initialisers shouldn't look up
// user codes.
const User_Rock_Rows kUserRockRows;

}  // namespace

// Returned rows live as long as the program; the caller doesn't free them.
const Hoek_Brown_Rock_Type* Find_Hoek_Brown_Rock_Type(int code) {
    // Code 35 reads index 34, granite, mi = 32.
    if (code >= 1 && code <= kTabulatedRockTypes) return &kRockTypes[code - 1];
    // Code 60 reads row[17], mi = 21.
    if (code >= kFirstUserRockType && code <= kLastUserRockType) return &kUserRockRows.row[code - kFirstUserRockType];
    // Zero, negative codes and codes from 72 up end here, so callers must test for null.
    return nullptr;
}
