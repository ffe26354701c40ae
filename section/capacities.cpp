// Axial structural capacities of concrete, cased and steel-pipe sections, and the strand details of
// prestressed sections.
#include "section/capacities.h"

#include <cmath>
#include <string>

#include "base/report_io.h"
#include "base/units.h"
#include "model/pile_blocks.h"
#include "model/run_blocks.h"
#include "model/section_blocks.h"
#include "model/section_codes.h"
#include "section/section_units.h"
#include "section/strand_grades.h"

namespace {

// Computes the axial capacities of the working section from its part areas and material strengths,
// stores them in the shared section block and prints them. Both capacity routines take their areas
// from one helper and choose the formula by outline, with compression positive and tension
// negative. The tension routine first derives the concrete's modulus, tensile strength and strains
// from f'c, because its cracking load needs them. For prestressed sections a separate routine
// copies the strands from the section record into the same block and prints them, so the bar
// fields then describe strands.
constexpr double kConcreteBlock = 0.85;  // 0.85 f'c: the concrete's share of the squash load

// Concrete parameters from f'c (ACI): s is the square root of f'c in psi.
constexpr double kUsRupture = -0.0075;  // ft = -7.5 sqrt(f'c psi), in ksi
constexpr double kUsModulus = 57.0;     // Ec = 57000 sqrt(f'c psi), in ksi
constexpr double kSiRupture = -51.71067969876;   // -7.5 sqrt(psi) in kPa
constexpr double kSiModulus = 393001.165710576;  // 57000 sqrt(psi) in kPa
constexpr double kPeakStrainFactor = 1.7;        // e0 = 1.7 f'c / Ec

constexpr const char* kCompressionLabel = "Nom. Axial Structural Capacity = 0.85 Fc Ac + Fy As";
constexpr const char* kPipeCompressionLabel = "Nom. Axial Structural Capacity = Fy As";
constexpr const char* kCrackingLabel = "Tensile Load for Cracking of Concrete";
constexpr const char* kTensionLabel = "Nominal Axial Tensile Capacity  ";
constexpr const char* kRoundTensionLabel = "Nominal Axial Tensile Capacity       ";

// Label, "= " in column 56, the force as F12.3, a blank and the full eight-character force text.
void Force_Line(const char* label, double value) {
    Open_Value_Line(label);
    Out_F(Report_File, value, 12, 3);
    Out_Text(Report_File, " ");
    Out_Line(Report_File, Section_Unit_Labels.Force);
}

void Subheading(const char* title) {
    Write_Blank_Line();
    Write_Text_Line(title);
    Write_Text_Line(std::string(std::string_view(title).size(), '-'));
    Write_Blank_Line();
}

// A circular outline alone does not pass: the steel must follow the mild-bar law too.
// Compute_Axial_Capacity and Compute_Tensile_Capacity both return at this test for other circular
// sections, without storing a capacity.
bool Round_Shaft_With_Bars(const Section_Slice_Arrays_Block& w) {
    return w.Section_Shape_Code == Shape_Circle && w.Steel_Model_Code == Steel_Mild_Bars;
}

}  // namespace

double Circle_Area(double d) { return kPi * d * d / 4.0; }

// The solid circle's pi d^4 / 64 less that of the hole. For d = 10 and t = 1 the hole is 8 wide,
// so the result is pi (10000 - 4096) / 64 = 289.8.
double Ring_Inertia(double d, double t) {
    const double di = d - 2.0 * t;
    return kPi * (d * d * d * d - di * di * di * di) / 64.0;
}

// Reads the outline and bar fields as they stand, so the working section must be filled first. A
// zero wall gives a casing area of 0 and makes inside_casing equal to gross. With D1 = 36 and t =
// 0.5, gross is 1017.9, inside_casing 962.1 and casing 55.8.
Section_Areas Working_Section_Areas() {
    const Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
    Section_Areas a{};
    for (int i = 1; i <= w.Bar_Count; ++i) a.bars += w.Bar_Area[i];
    const double d1 = w.Section_Depth_D1;
    const double di = d1 - 2.0 * w.Casing_Wall_Thickness;
    // For a cased shaft with a core, the void diameter field holds the core's outside diameter.
    const double dc = w.Void_Diameter;
    const double dci = dc - 2.0 * w.Core_Wall_Thickness;
    a.gross = Circle_Area(d1);
    a.inside_casing = Circle_Area(di);
    a.casing = a.gross - a.inside_casing;
    a.core_outside = Circle_Area(dc);
    a.core = a.core_outside - Circle_Area(dci);
    return a;
}

// The limit is where 7.5 sqrt(f'c) equals f'c, so f'c = 7.5^2 = 56.25 psi. The US constant is in
// ksi and is scaled back to psi before squaring; the SI branch gives the same strength, about
// 387.8 kPa. Squaring removes the constants' negative sign.
double Lowest_Concrete_Strength() {
    if (US_Run()) return (kPoundsPerKip * kUsRupture) * (kPoundsPerKip * kUsRupture);
    return kSiRupture * kSiRupture * kPsiPerKpa;
}

void Compute_Axial_Capacity() {
    Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
    Subheading("Axial Structural Capacities:");
    // Cleared before the outline is known, so an early return below leaves a steel area of 0 while
    // the compression capacity keeps its earlier value.
    w.Total_Steel_Area = 0.0;
    const Section_Areas a = Working_Section_Areas();
    const double fc = w.Concrete_Strength;
    const double steel = w.Steel_Yield_Stress * a.bars;
    const double casing = w.Casing_Yield_Stress * a.casing;
    double pn = 0.0;
    const char* label = kCompressionLabel;
    switch (w.Section_Shape_Code) {
        case Shape_Rectangle:
            // The bars displace concrete, so their area comes off before the 0.85 f'c share is
            // taken. A 12 by 12 in section with 4 sq. in of 60 ksi bars and 4 ksi concrete gives
            // 0.85 x 4 x 140 + 240 = 716 kips.
            pn = kConcreteBlock * fc * (w.Section_Depth_D1 * w.Section_Width_W1 - a.bars) + steel;
            break;
        case Shape_Circle:
            if (!Round_Shaft_With_Bars(w)) return;
            pn = kConcreteBlock * fc * (a.gross - a.bars) + steel;
            break;
        case Shape_Cased_Circle:
            pn = casing + kConcreteBlock * fc * (a.inside_casing - a.bars) + steel;
            break;
        case Shape_Casing_With_Core: {
            // A filled core loses just its steel wall from the concrete area, since concrete
            // stands on both sides of that wall. A hollow core loses its whole outside circle.
            const double concrete =
                w.b_Core_Filled ? a.inside_casing - a.core - a.bars : a.inside_casing - a.core_outside - a.bars;
            pn = casing + w.Core_Yield_Stress * a.core + steel + kConcreteBlock * fc * concrete;
            break;
        }
        case Shape_Steel_Pipe:
            // The pipe wall is held in the casing fields, so the casing's share is the whole
            // capacity.
            pn = casing;
            label = kPipeCompressionLabel;
            break;
        default:
            return;  // prestressed outlines take their capacities from the prestress block
    }
    w.Total_Steel_Area = a.bars;
    w.Nominal_Compression_Capacity = pn;
    Force_Line(label, pn);
}

// Stores the concrete parameters before looking at the outline, so they are renewed even where the
// switch returns without a capacity. Strains and loads come out negative in tension.
void Compute_Tensile_Capacity() {
    Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
    const double fc = w.Concrete_Strength;
    // A section without concrete (the steel pipe) has no concrete parameters; 0/0 would leave
    // not-a-number strains behind.
    double ec = 0.0, ft = 0.0, e0 = 0.0, ecr = 0.0;
    if (fc > 0.0) {
        if (US_Run()) {
            // f'c arrives in ksi, while the square root needs psi. The constants then bring the
            // results back to ksi.
            const double s = std::sqrt(kPoundsPerKip * fc);
            ft = kUsRupture * s;
            ec = kUsModulus * s;
        } else {
            const double s = std::sqrt(kPsiPerKpa * fc);
            ft = kSiRupture * s;
            ec = kSiModulus * s;
        }
        e0 = kPeakStrainFactor * fc / ec;
        // The strain at which a parabola peaking at e0, mirrored into tension, reaches ft. The
        // root needs f'c at or above Lowest_Concrete_Strength. For f'c = 4 ksi: ft = -0.474, Ec =
        // 3605 and e0 = 0.00189, so the strain is -0.00189 x (1 - 0.9388) = -0.000115.
        ecr = -e0 * (1.0 - std::sqrt(1.0 + ft / fc));
    }
    w.Concrete_Tensile_Strength = ft;
    w.Concrete_Modulus = ec;
    w.Concrete_Peak_Strain = e0;
    w.Concrete_Cracking_Strain = ecr;

    const Section_Areas a = Working_Section_Areas();
    const double es_as = w.Steel_Modulus * a.bars;
    const double fy_as = w.Steel_Yield_Stress * a.bars;
    double tcr = 0.0;
    double pt = 0.0;
    const char* tension_label = kTensionLabel;
    bool cracking_line = true;
    switch (w.Section_Shape_Code) {
        case Shape_Rectangle:
            // Steel and concrete share the cracking strain, so the load is that strain times the
            // sum of their axial stiffnesses E A. It is negative because ecr is.
            tcr = ecr * (es_as + ec * (w.Section_Depth_D1 * w.Section_Width_W1 - a.bars));
            // Cracked concrete carries no tension here, which leaves the bars at yield as the
            // whole capacity.
            pt = -fy_as;
            break;
        case Shape_Circle:
            if (!Round_Shaft_With_Bars(w)) return;
            tcr = ecr * (es_as + ec * (a.gross - a.bars));
            pt = -fy_as;
            tension_label = kRoundTensionLabel;
            break;
        case Shape_Cased_Circle:
            // Taking the casing from the gross area leaves the same inside area that the
            // compression formula uses.
            tcr = ecr * (w.Casing_Modulus * a.casing + es_as + ec * (a.gross - a.casing - a.bars));
            pt = -(w.Casing_Yield_Stress * a.casing + fy_as);
            tension_label = kRoundTensionLabel;
            break;
        case Shape_Casing_With_Core: {
            const double concrete =
                w.b_Core_Filled ? a.gross - a.casing - a.core - a.bars : a.gross - a.core_outside - a.casing - a.bars;
            tcr = ecr * (w.Casing_Modulus * a.casing + w.Core_Modulus * a.core + es_as + ec * concrete);
            pt = -(w.Casing_Yield_Stress * a.casing + w.Core_Yield_Stress * a.core + fy_as);
            break;
        }
        case Shape_Steel_Pipe:
            pt = -w.Casing_Yield_Stress * a.casing;
            // With no concrete there is no cracking load to print; the stored one stays 0.
            cracking_line = false;
            break;
        default:
            return;
    }
    w.Cracking_Tension_Load = tcr;
    w.Nominal_Tension_Capacity = pt;
    if (cracking_line) Force_Line(kCrackingLabel, tcr);
    Force_Line(tension_label, pt);
    Write_Blank_Line();
}

void Report_Strand_Details() {
    Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
    const Pile_Section_Record& rec = Pile_Section_Table.Section[Run_State.Current_Section];
    const bool us = US_Run();
    w.Prestress_Force = rec.Prestress_Force;
    w.Prestress_Loss_Fraction = rec.Prestress_Loss_Fraction;
    w.Concrete_Cover = rec.Strand_Cover;
    w.Steel_Modulus = rec.Reinforcement_Elastic_Modulus;  // ksi or kPa as the strand table set it
    // The record's strength is handled as psi in both unit systems. It goes to ksi by the factor
    // 1000, as 270000 becomes 270, and in SI runs on to kPa.
    w.Steel_Yield_Stress = us ? rec.Strand_Ultimate_Strength / kPoundsPerKip
                              : rec.Strand_Ultimate_Strength * kKpaPerKsiStrand / kPoundsPerKip;
    // An unknown strand type keeps the law of the section before.
    const Strand_Grade* grade = Find_Strand_Grade(rec.i_Strand_Grade);
    if (grade != nullptr) w.Steel_Model_Code = grade->steel_model;

    Subheading("Prestressing Strand Details:");
    const std::string stress_unit(Trimmed(Section_Unit_Labels.Stress));
    if (grade != nullptr) {
        Out_Text(Report_File, "Strand Type");
        Out_Tab(Report_File, kReportValueColumn);
        Out_Line(Report_File, grade->type_text);
        Open_Value_Line("Yield Stress, fpu");
        Out_F(Report_File, w.Steel_Yield_Stress, 10, 0);
        Out_Line(Report_File, " " + stress_unit);
    }
    // Searches by steel law and not by strand type, so a section of unknown type that kept the
    // earlier law can still get that law's text. The first match ends the search.
    // Find_Strand_Grade must return a row for each code from 0 to kStrandGradeCount - 1, since the
    // result is used at once.
    for (int g = 0; g < kStrandGradeCount; ++g) {
        const Strand_Grade* row = Find_Strand_Grade(g);
        if (row->steel_model != w.Steel_Model_Code || row->law_text[0] == nullptr) continue;
        Write_Text_Line(row->law_text[0]);
        Write_Text_Line(row->law_text[1]);
        break;
    }
    w.Bar_Count = rec.i_Number_of_Strands;
    w.Strand_Size_Code = rec.i_Strand_Sizes[1];  // the deformed-bar law clips by the first strand's size
    Open_Value_Line("Number of Reinforcing Strands");
    Out_I(Report_File, w.Bar_Count, 10);
    Out_End_Line(Report_File);
    const std::string area_unit(Trimmed(Section_Unit_Labels.Area));
    const std::string length_unit(Trimmed(Section_Unit_Labels.Length));
    Open_Value_Line("Cross-sectional Area of Single Strand");
    // An area in square metres needs the extra decimals: 0.153 sq. in is 0.0000987 sq. m, which
    // three decimals would show as zero.
    Out_F(Report_File, rec.Strand_Area, 10, us ? 3 : 7);
    Out_Line(Report_File, " " + area_unit);
    Open_Value_Line("Concrete Cover Thickness Over Strands");
    Out_F(Report_File, rec.Strand_Cover, 10, us ? 3 : 5);
    Out_Line(Report_File, " " + length_unit);

    Subheading("Prestressing Strand Geometry:");
    const std::string_view length = Trimmed(Unit_Labels.Label_Length);
    Write_Text_Line("Strand     Diameter       Area            X             Y");
    Out_Text(Report_File, "  No.");
    Out_Tab(Report_File, 12);
    Out_Text(Report_File, length);
    Out_Tab(Report_File, 29);
    Out_Text(Report_File, "sq. ");
    Out_Text(Report_File, length);
    Out_Tab(Report_File, 43);
    Out_Text(Report_File, length);
    Out_Tab(Report_File, 57);
    Out_Line(Report_File, length);
    Write_Text_Line("------    ---------    ----------    ----------    ----------");
    const int decimals = us ? 3 : 6;
    for (int i = 1; i <= w.Bar_Count; ++i) {
        w.Bar_Diameter[i] = rec.Bar_Diameter[i];
        w.Bar_X[i] = rec.Bar_X[i];
        w.Bar_Y[i] = rec.Bar_Y[i];
        // Strands placed automatically share the record's single area; otherwise each strand has
        // an area of its own.
        w.Bar_Area[i] = rec.b_Autoposition_Strands ? rec.Strand_Area : rec.Bar_Area[i];
        Out_I(Report_File, i, 4);
        for (double v : {w.Bar_Diameter[i], w.Bar_Area[i], w.Bar_X[i], w.Bar_Y[i]}) Out_F(Report_File, v, 14, decimals);
        Out_End_Line(Report_File);
    }
}
