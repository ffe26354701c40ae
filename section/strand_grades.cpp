// Strand and bar grades: diameter and area of each size, ultimate strength and modulus.
#include "section/strand_grades.h"

namespace {

// Diameters in inches, areas in square inches, fpu in psi.
const Strand_Grade kGrades[kStrandGradeCount] = {
    {"=    PCI 250",
     Steel_PCI_250_Strand,
     {"Stress-strain curve defined using PCI 250 7-wire Lo-lax equation",
      "If eps > 0.0076, fps (ksi) = 250 - 0.04/(eps-0.0064)"},
     28000.0,
     193053204.0,
     7,
     {{0.34, 0.058, 250000.0},
      {0.25, 0.036, 250000.0},
      {0.3125, 0.058, 250000.0},
      {0.375, 0.08, 250000.0},
      {0.4375, 0.108, 250000.0},
      {0.5, 0.144, 250000.0},
      {0.6, 0.216, 250000.0}}},
    {"=    PCI 270",
     Steel_PCI_270_Strand,
     {"Stress-strain curve defined using PCI 270 7-wire Lo-lax equation",
      "If eps > 0.0086 fpu (ksi) = 270 - 0.04/(eps-0.007)"},
     28000.0,
     193053204.0,
     8,
     {{0.34, 0.058, 270000.0},
      {0.375, 0.085, 270000.0},
      {0.4375, 0.115, 270000.0},
      {0.5, 0.153, 270000.0},
      {0.5, 0.167, 270000.0},
      {0.5625, 0.192, 270000.0},
      {0.6, 0.217, 270000.0},
      {0.7, 0.294, 270000.0}}},
    {"=    PCI 300",
     Steel_Grade_300_Strand,
     {"Stress-strain curve defined using grade 300 equation",
      "If eps > 0.0088846 fpu (ksi) = 300 - (0.0835/(eps-0.0071)))"},
     28000.0,
     193053204.0,
     5,
     {{0.375, 0.085, 300000.0},
      {0.438, 0.115, 300000.0},
      {0.5, 0.153, 300000.0},
      {0.5, 0.167, 300000.0},
      {0.6, 0.217, 300000.0}}},
    {"= Smooth 145 ksi bars",
     Steel_Smooth_145_Bars,
     {nullptr, nullptr},
     29000.0,
     199947961.5,
     6,
     {{0.75, 0.442, 145000.0},
      {0.875, 0.601, 145000.0},
      {1.0, 0.785, 145000.0},
      {1.125, 0.994, 145000.0},
      {1.25, 1.227, 145000.0},
      {1.375, 1.485, 145000.0}}},
    {"= Smooth 160 ksi bars",
     Steel_Smooth_160_Bars,
     {nullptr, nullptr},
     29000.0,
     199947961.5,
     6,
     {{0.75, 0.442, 160000.0},
      {0.875, 0.601, 160000.0},
      {1.0, 0.785, 160000.0},
      {1.125, 0.994, 160000.0},
      {1.25, 1.227, 160000.0},
      {1.375, 1.485, 160000.0}}},
    // Deformed bars: the strength depends on the size (5/8, 1, 1, 1-1/4, 1-1/4, 1-3/8 inch).
    {"= Deformed bars (150-160 ksi)",
     Steel_Deformed_Bars,
     {nullptr, nullptr},
     29000.0,
     199947961.5,
     6,
     {{0.625, 0.28, 157000.0},
      {1.0, 0.85, 150000.0},
      {1.0, 0.85, 160000.0},
      {1.25, 1.25, 150000.0},
      {1.25, 1.25, 160000.0},
      {1.375, 1.58, 150000.0}}},
};

}  // namespace

// The grade code is used directly as the row index, so the order of rows in kGrades is what ties a
// code to its grade, and moving a row changes the meaning of codes already in use. Both bounds are
// tested because the code is signed: -1 and 6 both give nullptr. The pointer refers to the
// constant table, so it stays valid for the whole run and is not the caller's to free.
const Strand_Grade* Find_Strand_Grade(int grade) {
    return grade >= 0 && grade < kStrandGradeCount ? &kGrades[grade] : nullptr;
}

// Size codes count within one grade and mean nothing without it: code 3 is the 0.375 in strand in
// row 0 but a 0.5 in strand in row 1.
const Strand_Size* Find_Strand_Size(int grade, int size) {
    const Strand_Grade* g = Find_Strand_Grade(grade);
    // The null test has to come first, since size_count is read through g. The limit is the row's
    // own count, not the array length: row 2 has 5 sizes, so code 5 gives nullptr instead of one
    // of the zero-filled entries behind them.
    if (g == nullptr || size < 0 || size >= g->size_count) return nullptr;
    return &g->sizes[size];
}
