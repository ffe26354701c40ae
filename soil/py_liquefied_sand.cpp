// Liquefied sand: the Rollins et al. (2005) dilative curve ("Liq Sand") and the hybrid model, the
// lower of the dilative curve and a residual-strength curve ("HyLiqSnd"). The curves live in
// liquefied_sand_core.cpp; this file walks the layer, reads the soil, writes the moduli back and
// prints the curves.
#include <cmath>
#include <string>

#include "base/errors.h"
#include "base/report_io.h"
#include "base/units.h"
#include "model/codes.h"
#include "model/input_blocks.h"
#include "model/soil_blocks.h"
#include "soil/layer_resistance.h"
#include "soil/liquefied_sand_core.h"
#include "soil/py_criteria.h"
#include "soil/py_frame.h"
#include "soil/soil_queries.h"

namespace {

constexpr const char* kLiquefiedCode = "Liq Sand";
constexpr const char* kHybridCode = "HyLiqSnd";
// Arrays of printed points are sized kPrintPoints + 1 because the curve points are numbered from
// 1; the print loops do not touch element 0.
constexpr int kPrintPoints = kLiquefiedPrintPoints;
constexpr double kRecommendedDepth = 6.0;  // m, the deepest normalized depth of the tests behind the curve
constexpr int kNormalizedDepthWarning = -371;  // a printed curve deeper than kRecommendedDepth

// The three depth lines of a printed block, in ft (US) or m (SI).
void Write_Depth_Lines(const PY_Point& pt) {
    // Depths are held in the run's length unit, so US values are inches and are divided by 12 for
    // the report: 120 in prints as 10.000 ft. SI values are already metres and pass unchanged.
    const bool us = US_Run();
    const auto depth = [us](double v) { return us ? v / kInchesPerFoot : v; };
    const char* unit = us ? "ft" : "m";
    Write_PY_Parameter("Depth of top of Layer " + Fmt_I0(pt.layer) + " below pile head",
                       depth(Soil_Layer_Table.XLayerTop[pt.layer]), 12, 3, unit);
    Write_PY_Parameter("Depth of p-y curve below pile head", depth(pt.z), 12, 3, unit);
    Write_PY_Parameter("Depth of p-y curve below ground surface", depth(pt.xg), 12, 3, unit);
}

// Normalized depth [m]: the depth below the ground surface in the top layer; below it the vertical
// effective stress over 10 kN/m3. xg_m in metres, g_knm3 in kN/m3.
double Normalized_Depth(int layer, double xg_m, double g_knm3) { return layer == 1 ? xg_m : xg_m * g_knm3 / 10.0; }

// ---- liquefied sand ------------------------------------------------------------------------------

void Print_Liquefied(const PY_Point& pt, double X, double b_m, double g, const Dilative_Curve& d, double Pu,
                     double Yu) {
    // Pu and Yu arrive in the run's units, converted by the caller, while X and b_m are metres in
    // both unit systems. That is why their labels carry a fixed "m".
    const bool us = US_Run();
    Write_PY_Block_Title("p-y Curve Computed Using Liquefied Sand Criteria");
    Write_Blank_Line();
    Write_Depth_Lines(pt);
    // In the top layer X equals the depth below the ground surface in metres, so the line is left
    // out there. The asterisk points to the explanation written after the multipliers, under the
    // same layer condition.
    if (pt.layer > 1) Write_PY_Parameter("Normalized depth below ground surface in meters*", X, 12, 3, "m");
    Write_PY_Width_Line(pt);
    Write_PY_Parameter("Pile diameter in meters ", b_m, 12, 3, "m");
    // g is in lb/in3 in US runs and is scaled by 1728 for the label: 0.0361 pci prints as about
    // 62.4 pcf.
    if (us)
        Write_PY_Parameter("Average effective unit weight", g * kCubicInchesPerCubicFoot, 12, 3, "pcf");
    else
        Write_PY_Parameter("Average effective unit weight", g, 12, 5, "kN/m3");
    Write_PY_Parameter("A ", d.r.A, 12, 5);
    Write_PY_Parameter("B ", d.r.B, 12, 5);
    Write_PY_Parameter("C ", d.r.C, 12, 5);
    Write_PY_Parameter("Pd", d.Pd, 12, 5);
    Write_PY_Parameter("Upper limit Pu", Pu, 12, 3, us ? "lb/in" : "kN/m");
    Write_PY_Parameter("Yu ", Yu, 12, 5, us ? "in" : "m");
    Write_PY_Multiplier_Lines(pt);
    Write_Blank_Line();
    if (pt.layer > 1) {
        Write_Text_Line("The depth of the p-y curve was equated to the initial vertical stress divided ");
        Write_Text_Line("by 10 kN/m3, as recommended by Rollins, et al. (2005)");
    }
    // The comparison is on the normalized depth, not the real one, so in a lower layer a light
    // soil can stay under the limit at more than 6 m of real depth. Exactly 6.0 gives no note.
    if (X > kRecommendedDepth) {
        Write_Text_Line("NOTE: The normalized depth of the p-y curve is deeper than the depth of ");
        Write_Text_Line("6.0 meters recommended by Rollins, et al. (2005)");
    }
}

// ---- hybrid model --------------------------------------------------------------------------------

// What the printed block shows besides the curve.
struct Hybrid_Soil {
    double g;   // average effective unit weight, run units
    double N;   // blow count
    double Sr;  // residual strength, run units
    // True when neither the top nor the bottom of the layer has a positive residual strength. It
    // only selects the lines of the printed block; the strength itself comes from
    // Hybrid_Residual_Strength_At.
    bool from_blowcount;
    // The strain the curve was built with, whether it was input or derived from the blow count;
    // e50_input tells which and picks the label.
    double e50;
    bool e50_input;
    // Normalized depth, in metres in US runs too, unlike g and Sr above.
    double X;
};

// Expects mixed units: pt and the g and Sr of s are in run units, while h, y2 and p2 are in m and
// kN/m and must pass through y_out or p_out before printing. state, y2 and p2 must come from
// Hybrid_Curve_State for this same h, otherwise the intersection lines do not belong to the curve.
void Print_Hybrid(const PY_Point& pt, const Hybrid_Soil& s, double b_m, const Hybrid_Curve& h, int state, double y2,
                  double p2) {
    const bool us = US_Run();
    const char* len = us ? "in" : "m";
    const char* force = us ? "lb/in" : "kN/m";
    // The curve works in m and kN/m; the block shows the units of its labels.
    const auto y_out = [us](double y_m) { return us ? y_m / kMetresPerInch : y_m; };
    // One kN/m is about 5.71 lb/in, so a resistance of 100 kN/m shows as about 571 lb/in.
    const auto p_out = [us](double p_kn) { return us ? p_kn * kLbPerInPerKNPerM : p_kn; };
    Write_Blank_Line();
    Write_Blank_Line();
    Write_Text_Line("p-y Curve Computed Using the Hybrid Model for Liquefied Sand");
    Write_Text_Line("------------------------------------------------------------");
    Write_Blank_Line();
    Write_Depth_Lines(pt);
    if (pt.layer > 1) Write_PY_Parameter("Normalized depth below ground surface in meters", s.X, 12, 3, "m");
    Write_PY_Parameter("Pile Diameter", us ? pt.b : pt.b * kMillimetresPerMetre, 12, 3, us ? "in" : "mm");
    Write_PY_Parameter("Pile Diameter in meters ", b_m, 12, 3, "m");
    Write_PY_Parameter("Average Effective Unit Weight", s.g, 12, 5, us ? "pci" : "kN/m3");
    if (us) Write_PY_Parameter("Average Effective Unit Weight", s.g * kCubicInchesPerCubicFoot, 12, 3, "pcf");
    if (s.from_blowcount) {
        Write_PY_Parameter("Input value for SPT blowcount (N1)60-cs", s.N, 12, 1, us ? "bl/ft" : "bl/0.3 m");
        // In US runs the strength is held in psi and shown in psf, a factor of 144: 2 psi prints
        // as 288 psf.
        Write_PY_Parameter("Computed value for residual shear strength", us ? s.Sr * kSquareInchesPerSquareFoot : s.Sr,
                           12, 4, us ? "psf" : "kPa");
    }
    Write_PY_Parameter(s.e50_input ? "Input value for Epsilon_50" : "Value of Epsilon_50 computed from STP blowcount",
                       s.e50, 12, 4);
    // With six decimals a small coefficient would lose its digits: 0.0000123 would print as
    // 0.000012. Values of 0.0001 and below therefore go out in exponent form.
    if (h.d.r.A > 0.0001) {
        Write_PY_Parameter("A Coefficient ", h.d.r.A, 12, 6);
    } else {
        Write_PY_Parameter_ES("A Coefficient ", h.d.r.A, 12, 5);
    }
    Write_PY_Parameter("B Coefficient ", h.d.r.B, 12, 6);
    Write_PY_Parameter("C Coefficient ", h.d.r.C, 12, 6);
    Write_PY_Parameter("Diameter Factor Pd", h.d.Pd, 12, 6);
    Write_PY_Parameter("Y50 on Residual Curve", y_out(h.y50), 12, 5, len);
    Write_PY_Parameter("Yu on Residual Curve", y_out(h.Y_ur), 12, 5, len);
    Write_PY_Parameter("Pu on Residual Curve", p_out(h.P_ur), 12, 3, force);
    // y_ud is kept in millimetres, unlike y50 and Y_ur, so it is brought to metres before y_out:
    // 150 mm becomes 0.15 m and prints as 5.90551 in a US run.
    Write_PY_Parameter("Yu on Dilative Curve ", y_out(h.d.y_ud / kMillimetresPerMetre), 12, 5, len);
    Write_PY_Parameter("Pu on Dilative Curve", p_out(h.d.P_ud), 12, 3, force);
    const char* kCount = "Number of intersection points between curves";
    // The state decides how many crossings are listed and where they are read from. The first
    // crossing sits in the curve itself (h.y_i, h.p_i), the second in y2 and p2. States 1 and 5
    // have no crossing, and an unknown state prints no count at all.
    switch (state) {
        case 4:
            Write_PY_Parameter_Int(kCount, 2, 12);
            Write_PY_Parameter("First intersection point y_1i ", y_out(h.y_i), 12, 5, len);
            Write_PY_Parameter("First intersection point p_1i ", p_out(h.p_i), 12, 3, force);
            Write_PY_Parameter("Second intersection point y_2i ", y_out(y2), 12, 5, len);
            Write_PY_Parameter("Second intersection point p_2i ", p_out(p2), 12, 3, force);
            break;
        case 2:
        case 3:
            Write_PY_Parameter_Int(kCount, 1, 12);
            // A single crossing is the one stored in h for state 2, but the y2, p2 pair for state
            // 3.
            Write_PY_Parameter("Intersection point y_i ", y_out(state == 2 ? h.y_i : y2), 12, 5, len);
            Write_PY_Parameter("Intersection point p_i ", p_out(state == 2 ? h.p_i : p2), 12, 3, force);
            break;
        case 1:
        case 5:
            Write_PY_Parameter_Int(kCount, 0, 12);
            break;
        default:
            break;
    }
    Write_PY_Parameter("Upper limit for Pu", p_out(h.d.P_ud), 12, 3, force);
    Write_PY_Multiplier_Lines(pt);
    Write_Blank_Line();
    if (pt.layer > 1) {
        Write_Text_Line("The depth of the p-y curve was normalized to the initial vertical stress divided ");
        Write_Text_Line(us ? "by 63.66 pcf(10 kN/cu. m.), as recommended by Rollins, et al. (2005)"
                           : "by 10 kN/cu. m., as recommended by Rollins, et al. (2005)");
        Write_Blank_Line();
    }
    if (s.X > kRecommendedDepth) {
        Write_Text_Line("WARNING: The normalized depth of the p-y curve is deeper than the maximum depth ");
        Write_Text_Line(us ? "of 19.69 feet (6.0 meters) recommended by Rollins, et al. (2005)"
                           : "of 6.0 meters recommended by Rollins, et al. (2005)");
        Write_Blank_Line();
        // Besides the text in the block, the warning is recorded against the layer. This happens
        // once for each printed curve that is too deep, so the same layer can be recorded more
        // than once in a pass.
        Add_Layer_Warning(kNormalizedDepthWarning, pt.layer);
    }
}

// Explains which curve governs which section. The text refers to intersection points "detailed
// above", so it has to follow the printed blocks. State 5 and unknown values write nothing.
void Write_Hybrid_Note(int state) {
    switch (state) {
        case 1:
            Write_Text_Line("NOTE: The dilative curve defines the whole p-y curve for liquefied sand ");
            Write_Text_Line("because it underlies the residual stress curve.");
            break;
        case 2:
            Write_Text_Line("NOTE: The lower section of the p-y curve is defined by dilative curve for ");
            Write_Text_Line("liquefied sand and the upper section is defined by residual stress curve.");
            Write_Text_Line("The intersection point of the two curves is detailed above.");
            break;
        case 3:
            Write_Text_Line("NOTE: The dilative curve for liquefied sand intercepts the residual stress ");
            Write_Text_Line(US_Run() ? "curve at a pile displacement less than 5.906 inches (150 mm)."
                                     : "curve at a pile displacement less than 0.150 meters (150 mm).");
            Write_Text_Line("The intersection point of the two curves is detailed above.");
            break;
        case 4:
            Write_Text_Line("NOTE: The dilative and residual stress curves used to compute this p-y curve ");
            Write_Text_Line("cross twice and the hybrid p-y curve is defined by the lower portions of the ");
            Write_Text_Line("two curves. The first section of the p-y curve is defined by the dilative ");
            Write_Text_Line("curve for liquefied sand, the middle section of the p-y curve is defined by ");
            Write_Text_Line("the parabolic section of the residual strength curve, and the upper section ");
            Write_Text_Line("of the p-y curve is defined by the peak strength of the dilative curve for ");
            Write_Text_Line("liquefied sand. The intersection points of the two curves are detailed above.");
            break;
        default:
            break;
    }
}

// Blow count of the layer at depth z, linear over the layer's own depths.
double Layer_Blowcount(int layer, double z) {
    const Soil_Layer_Table_Block& t = Soil_Layer_Table;
    const double* N = Soil_Property_Profile.SPT_Blowcount;
    // Each layer owns two consecutive profile entries, top then bottom: layer 3 reads entries 5
    // and 6.
    const int top = 2 * layer - 1, bottom = 2 * layer;
    const double span = t.XLayerBottom[layer] - t.XLayerTop[layer];
    // A layer without thickness would divide by zero below, so its top value is used. Written as a
    // negated comparison, the test also catches a NaN span.
    if (!(span > 0.0)) return N[top];
    // With the layer from 120 to 240 in and counts of 10 and 20, z = 150 gives 10 + 30 * 10 / 120
    // = 12.5. z is not clamped, so a depth outside the layer extrapolates.
    return N[top] + (z - t.XLayerTop[layer]) * (N[bottom] - N[top]) / span;
}

}  // namespace

// Builds the dilative curve afresh at each point, in metric units whatever the run uses, then
// either prints it or stores its secant modulus. Inputs are converted on the way in and p on the
// way out.
void Compute_PY_Liquefied_Sand(const PY_Pass& pass, int layer) {
    const bool us = US_Run();
    For_Each_PY_Point(pass, layer, [&](PY_Point& pt) {
        const double g = Average_Effective_Unit_Weight_To_Depth(pt.z);
        // The query reports failure through the global Error_Word, so it is tested before g is
        // used. Returning false ends the layer: this point and those after it get no modulus.
        if (Error_Word > 0) return false;
        const double b_m = us ? kMetresPerInch * pt.b : pt.b;
        const double xg_m = us ? kMetresPerInch * pt.xg : pt.xg;
        // For xg = 240 in (6.096 m) and g = 0.0361 pci (about 9.8 kN/m3), layer 1 gives X = 6.096,
        // while a lower layer gives 6.096 * 9.8 / 10, about 5.97.
        const double X = Normalized_Depth(layer, xg_m, us ? kKNPerM3PerPci * g : g);
        const Dilative_Curve d = Dilative_Curve_For(X, Liquefied_Sand_Width_Factor(b_m));
        const double Pu = us ? kLbPerInPerKNPerM * d.P_ud : d.P_ud;
        const double Yu = us ? d.y_ud / kMillimetresPerInch : d.y_ud / kMillimetresPerMetre;
        // p at a deflection in the run's length unit.
        const auto p_at = [&](double y) {
            // Dilative_P takes millimetres and gives kN/m, so both the argument and the result
            // need converting; 1 in enters as 25.4.
            const double p = Dilative_P(d, us ? kMillimetresPerInch * y : kMillimetresPerMetre * y);
            return us ? kLbPerInPerKNPerM * p : p;
        };
        if (pt.print_mode) {
            Print_Liquefied(pt, X, b_m, g, d, Pu, Yu);
            Begin_PY_Curve_Table(pt, kLiquefiedCode, kPrintPoints);
            double y[kPrintPoints + 1];
            Liquefied_Sand_Print_Deflections(d, us, y);
            // The deflections are already in the run's length unit, as p_at expects. The
            // multipliers are left out here because Write_PY_Print_Row applies them to both y and
            // p.
            for (int k = 1; k <= kPrintPoints; ++k) Write_PY_Print_Row(pt, kLiquefiedCode, k, y[k], p_at(y[k]));
            Write_Blank_Line();
            return true;
        }
        // No stiffness at rest: the curve starts with a zero slope.
        Store_PY_Modulus(pt, pt.y_rel == 0.0 ? 0.0 : PY_Secant(pt, p_at(pt.y_rel)));
        return true;
    });
}

void Compute_PY_Hybrid_Liquefied_Sand(const PY_Pass& pass, int layer) {
    const bool us = US_Run();
    const int units = Run_Options.IUNITS;
    const Soil_Property_Profile_Block& prof = Soil_Property_Profile;
    // Kept outside the point loop because the closing note needs the state after the loop has
    // ended. With several printed curves, the note uses the state of the last one.
    int state = 0;
    double y2 = 0.0, p2 = 0.0;
    double list[kPrintPoints + 1] = {};
    bool printed = false;
    For_Each_PY_Point(pass, layer, [&](PY_Point& pt) {
        Hybrid_Soil s{};
        s.g = Average_Effective_Unit_Weight_To_Depth(pt.z);
        if (Error_Word > 0) return false;
        // Read even when a residual strength is input, because epsilon_50 may still have to be
        // derived from it.
        s.N = Layer_Blowcount(layer, pt.z);
        s.from_blowcount = prof.Residual_Strength[2 * layer - 1] <= 0.0 && prof.Residual_Strength[2 * layer] <= 0.0;
        s.Sr = Hybrid_Residual_Strength_At(layer, pt.z, units);
        const double e50 = Soil_Param_At_Depth(pt.z);
        if (Error_Word > 0) return false;
        // Zero or a negative value counts as not given, and the strain is then taken from the blow
        // count.
        s.e50_input = e50 > 0.0;
        s.e50 = s.e50_input ? e50 : Hybrid_Epsilon_50_From_Blowcount(s.N);

        // Local copies in metres and kilonewtons; the node arrays keep the run's units.
        const double b_m = us ? kMetresPerInch * pt.b : pt.b;
        const double xg_m = us ? kMetresPerInch * pt.xg : pt.xg;
        const double g_kn = us ? kKNPerM3PerPci * s.g : s.g;
        // The soft-clay wedge with J = 0.5 on the residual strength, at the depth below the ground
        // surface as the layering correction takes it; no division by the strength, so 0 gives 0.
        double P_ur = Clay_Layer_Resistance(s.Sr, pt.b, s.g, pt.xg, pt.xg, 0.5);
        // The wedge was computed from run-unit inputs and is in lb/in in US runs; Hybrid_Curve_For
        // works in metres and kN/m.
        if (us) P_ur /= kLbPerInPerKNPerM;
        s.X = Normalized_Depth(layer, xg_m, g_kn);
        const Hybrid_Curve h = Hybrid_Curve_For(s.X, b_m, P_ur, s.e50);
        // Must run before the print branch, which needs state and y2 to place the printed
        // deflections and list the crossings. The solver branch does not use these results, since
        // Hybrid_P works from h alone.
        Hybrid_Curve_State(h, state, y2, p2);

        if (pt.print_mode) {
            Hybrid_Print_Deflections(h, state, y2, list);
            Print_Hybrid(pt, s, b_m, h, state, y2, p2);
            Begin_PY_Curve_Table(pt, kHybridCode, kPrintPoints);
            for (int k = 1; k <= kPrintPoints; ++k) {
                const double p = Hybrid_P(h, list[k]);
                // list is in metres and p in kN/m, so conversion happens only as the row is
                // written; 0.0254 m prints as 1 in.
                Write_PY_Print_Row(pt, kHybridCode, k, us ? list[k] / kMetresPerInch : list[k],
                                   us ? p * kLbPerInPerKNPerM : p);
            }
            Write_Blank_Line();
            // Solve passes leave this false, which keeps the closing note out of the report while
            // the solution iterates.
            printed = true;
            return true;
        }
        const double y_m = us ? kMetresPerInch * pt.y_rel : pt.y_rel;
        double p = Hybrid_P(h, y_m);
        // PY_Secant divides by y_rel in the run's unit, so p must match it. With y_rel = 0.5 in, p
        // = 50 kN/m (about 285.5 lb/in) and unit multipliers, the modulus is about 571 psi.
        if (us) p *= kLbPerInPerKNPerM;
        // Rest is handled apart because the secant would divide by a zero deflection.
        Store_PY_Modulus(pt, pt.y_rel == 0.0 ? 0.0 : PY_Secant(pt, p));
        return true;
    });
    if (printed && Error_Word == 0) Write_Hybrid_Note(state);
}

// ---- layering correction ---------------------------------------------------------------------------

namespace {

// The resistance [lb/in; kN/m] at a sample point: the capped dilative curve with the hybrid model's
// width factor, and for the hybrid model the lower of it and the residual-strength wedge.
double Liquefied_Layering_Pu(const Layer_Sample& s, bool hybrid, double g) {
    const bool us = US_Run();
    const double b_m = us ? kMetresPerInch * s.b : s.b;
    const double xg_m = us ? kMetresPerInch * s.xg : s.xg;
    // Below the first layer the depth is normalized by the vertical effective stress over 10 kN/m3.
    const double X = Normalized_Depth(s.layer, xg_m, us ? kKNPerM3PerPci * g : g);
    // The plain liquefied sand correction takes this factor too, although its p-y curve uses
    // Liquefied_Sand_Width_Factor; a change to either function therefore does not carry over to
    // the other.
    const double Pd = Hybrid_Liquefied_Sand_Width_Factor(b_m);
    double p = Pd * Rollins_Curve_At(X).c0;  // kN/m
    if (hybrid) {
        const double Sr = Hybrid_Residual_Strength_At(s.layer, s.x, Run_Options.IUNITS);
        // The soft-clay wedge with J = 0.5 on the residual strength, without dividing by it.
        double Pr = Clay_Layer_Resistance(Sr, s.b, g, s.xg, s.xg, 0.5);
        // Brought to kN/m so that it can be compared with p; comparing lb/in with kN/m would make
        // the wedge look almost six times stronger.
        if (us) Pr /= kLbPerInPerKNPerM;
        // The lower resistance governs, as in the hybrid curve: 80 kN/m dilative and 50 kN/m
        // residual give 50, returned as about 285.5 lb/in in a US run.
        if (Pr < p) p = Pr;
    }
    return us ? p * kLbPerInPerKNPerM : p;
}

}  // namespace

double Layering_Pu_Liquefied_Sand(const Layer_Sample& s, bool&) {
    const double g = Average_Effective_Unit_Weight_To_Depth(s.x);
    return Liquefied_Layering_Pu(s, false, g);
}

// On a failed unit weight query the result is 0.0 with ok set to false, so the caller has to test
// ok before using the number. ok is never set to true here and must be initialised by the caller.
double Layering_Pu_Hybrid_Liquefied_Sand(const Layer_Sample& s, bool& ok) {
    const double g = Average_Effective_Unit_Weight_To_Depth(s.x);
    if (Error_Word > 0) {
        ok = false;
        return 0.0;
    }
    return Liquefied_Layering_Pu(s, true, g);
}
