// The built-in table of prestressing strands and high-strength bars: one row per grade code.
#pragma once

#include "model/section_codes.h"

constexpr int kStrandGradeCount = 6;  // grade codes 0..5
constexpr int kMaxStrandSizesPerGrade = 8;

struct Strand_Size {
    double diameter;  // in
    double area;      // in2
    double fpu;       // ultimate strength, psi
};

struct Strand_Grade {
    const char* type_text;    // report text after "Strand Type", from its "=" on
    Steel_Model steel_model;  // stress-strain law of the grade
    const char* law_text[2];  // the report's two lines on the law; none for the bar grades
    double modulus_ksi;       // E, US customary runs
    double modulus_kpa;       // E, SI runs (the rounded figures the program has always used)
    int size_count;           // size codes 0 .. size_count - 1
    Strand_Size sizes[kMaxStrandSizesPerGrade];
};

// The row of grade code g, or nullptr for a code outside 0..5.
const Strand_Grade* Find_Strand_Grade(int grade);
// The size row of grade g and size code k (0-based), or nullptr when either is outside the table.
const Strand_Size* Find_Strand_Size(int grade, int size);
