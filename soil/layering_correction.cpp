// Method of equivalent depths for layered soil (Georgiadis, 1983): each layer below the first is
// given the depth at which its own soil, starting at the ground surface, would have built up the
// ultimate lateral resistance that the layers above it provide. Rock layers and everything below
// the first of them keep their true depths.
//
// Equivalent depths are kept below the ground surface for every layer (an uncorrected layer holds
// its top minus the ground depth), which is what the criteria's x_eq = E(L) - XLayerTop(L) + z
// needs; the report adds the ground depth back under its "below pile head" heading.
#include "soil/layering_correction.h"

#include <cmath>
#include <string_view>

#include "base/errors.h"
#include "base/pile_profile.h"
#include "base/report_io.h"
#include "model/codes.h"
#include "model/input_blocks.h"
#include "model/run_blocks.h"
#include "model/soil_blocks.h"
#include "model/solution_blocks.h"
#include "model/text_field.h"
#include "soil/criteria.h"
#include "soil/layer_resistance.h"
#include "soil/sand_core.h"
#include "soil/soil_queries.h"
#include "soil/stiff_clay_core.h"

namespace {

constexpr double kDegToRad = 0.017453292519943295;
constexpr double kSoftClayCyclic = 0.7211247851537042;  // cyclic pu over static pu of soft clay
constexpr double kLbPerInPerKNPerM = 5.710146660845636;
constexpr double kMetresPerInch = 0.0254;
constexpr double kKNm3PerPci = 271.4471312;
constexpr double kSearchReach = 100.0;  // search no deeper than this times the deepest layer bottom

using Soil_Kind = Layering_Class;

Soil_Kind Kind_Of(int layer) {
    const Soil_Criterion* row = Soil_Criterion_Of_Layer(layer);
    return row ? row->layering : Soil_Kind::Other;
}

bool Searched(Soil_Kind k) {
    switch (k) {
        case Soil_Kind::Soft_Clay:
        case Soil_Kind::Soft_Clay_J:
        case Soil_Kind::Stiff_Clay_Free_Water:
        case Soil_Kind::Stiff_Clay_No_Water:
        case Soil_Kind::Sand:
        case Soil_Kind::API_Sand:
        case Soil_Kind::Cemented_Silt:
            return true;
        default:
            return false;
    }
}

double Pile_Width_At(double depth) {
    Get_Section_Properties_At_Depth(depth);
    return Pile_Solution_State.Query_Width;
}

// A of the API sand: max(3 - 0.8 x / b, 0.9), static and cyclic alike in the correction.
double API_Sand_Depth_Factor(double x, double b) {
    const double a = 3.0 - 0.8 * x / b;
    return a > 0.9 ? a : 0.9;
}

// A of the cemented silt: the Reese sand table at x / b for the loading type.
double Cemented_Silt_Factor(double x_over_b, bool cyclic) {
    double A, B;
    Reese_Sand_Table_Factors(x_over_b, cyclic, A, B);
    return A;
}

// ---- layer integral ------------------------------------------------------------------------------

// Liquefied-sand resistance [lb/in; kN/m] at a sample point: the capped dilative curve, and for the
// hybrid model the lower of it and the residual-strength wedge.
double Liquefied_Sand_Resistance(int layer, bool hybrid, double x, double b, double g, double xg) {
    const bool us = US_Run();
    const double b_m = us ? kMetresPerInch * b : b;
    const double xg_m = us ? kMetresPerInch * xg : xg;
    // Below the first layer the depth is normalized by the vertical effective stress over 10 kN/m3.
    const double X = layer == 1 ? xg_m : xg_m * (us ? kKNm3PerPci * g : g) / 10.0;
    const double Pd = Hybrid_Liquefied_Sand_Width_Factor(b_m);
    double p = Pd * Rollins_Curve_At(X).c0;  // kN/m
    if (hybrid) {
        const double Sr = Hybrid_Residual_Strength_At(layer, x, Run_Options.IUNITS);
        // The soft-clay wedge with J = 0.5 on the residual strength, without dividing by it.
        double Pr = Clay_Layer_Resistance(Sr, b, g, xg, xg, 0.5);
        if (us) Pr /= kLbPerInPerKNPerM;
        if (Pr < p) p = Pr;
    }
    return us ? p * kLbPerInPerKNPerM : p;
}

// The ultimate resistance of layer `layer`'s own criterion at depth x (below the pile head), with
// the wedge at the equivalent depth xe. `ok` turns false when a hybrid liquefied-sand point's
// queries recorded an error.
double Sample_Resistance(int layer, Soil_Kind kind, double x, double xe, bool& ok) {
    const double xg = x - Soil_Layer_Table.Ground_Surface_Depth;
    const bool cyclic = Run_Options.ib_Cyclic_Loading;
    const double b = Pile_Width_At(x);
    switch (kind) {
        case Soil_Kind::Soft_Clay:
        case Soil_Kind::Soft_Clay_J: {
            const double c = fn_c(x);
            const double g = Average_Effective_Unit_Weight_To_Depth(x);
            const double J = kind == Soil_Kind::Soft_Clay ? 0.5 : Soil_Property_At_Depth(x);
            double p = Clay_Layer_Resistance(c, b, g, xg, xe, J);
            if (cyclic) {
                // Xr and xe are both depths below the ground surface, so they are compared as they
                // stand (adding the ground depth to xe would make the factor jump under a lowered
                // ground surface).
                const double Xr = 6.0 * c * b / (b * g + c * J);
                p *= kSoftClayCyclic * Soft_Clay_Cyclic_Depth_Factor(xe, Xr);
            }
            return p;
        }
        case Soil_Kind::Stiff_Clay_No_Water: {
            const double c = fn_c(x);
            const double g = Average_Effective_Unit_Weight_To_Depth(x);
            return Clay_Layer_Resistance(c, b, g, xg, xe, 0.5);
        }
        case Soil_Kind::Stiff_Clay_Free_Water: {
            const double c = fn_c(x);
            const double g = Average_Effective_Unit_Weight_To_Depth(x);
            return Stiff_Clay_Free_Water_Layer_Pc(c, c, b, g, xg, xe) *
                   Stiff_Clay_Free_Water_Residual_Factor(xe / b, cyclic);
        }
        case Soil_Kind::API_Sand: {
            const Sand_Angles a = Sand_Angles_For(Friction_Angle_At_Depth(x) * kDegToRad);
            const double g = Average_Effective_Unit_Weight_To_Depth(x);
            const Sand_API_Coefficients C = Sand_API_Coefficients_For(a, a.Ka);
            const double wedge = g * xg * (C.C1 * xe + C.C2 * b), flow = C.C3 * b * g * xg;
            return API_Sand_Depth_Factor(xe, b) * (wedge < flow ? wedge : flow);
        }
        case Soil_Kind::Sand: {
            const Sand_Angles a = Sand_Angles_For(Friction_Angle_At_Depth(x) * kDegToRad);
            const double g = Average_Effective_Unit_Weight_To_Depth(x);
            double A, B;
            Sand_A_B_Factors(xe, b, cyclic, A, B);
            const double wedge = Sand_Wedge_Resistance(a, g, xg, xe, b, a.Ka, 1.0, 0.0);
            const double flow = Sand_Flow_Resistance(a, g, xg, b);
            return A * (wedge < flow ? wedge : flow);
        }
        case Soil_Kind::Cemented_Silt: {
            const Sand_Angles a = Sand_Angles_For(Friction_Angle_At_Depth(x) * kDegToRad);
            const double g = Average_Effective_Unit_Weight_To_Depth(x);
            const Sand_API_Coefficients C = Sand_API_Coefficients_For(a, a.Ka);
            const double wedge = g * xe * (C.C1 * xe + C.C2 * b), flow = C.C3 * b * g * xg;
            return Cemented_Silt_Factor(xe / b, cyclic) * (wedge < flow ? wedge : flow);
        }
        case Soil_Kind::Liquefied_Sand:
        case Soil_Kind::Hybrid_Liquefied_Sand: {
            const double g = Average_Effective_Unit_Weight_To_Depth(x);
            const bool hybrid = kind == Soil_Kind::Hybrid_Liquefied_Sand;
            if (hybrid && Error_Word > 0) {
                ok = false;
                return 0.0;
            }
            return Liquefied_Sand_Resistance(layer, hybrid, x, b, g, xg);
        }
        case Soil_Kind::Loess: {
            double qc = Interpolate_Layer_Value(layer, 0, x);
            if (x < 2.0 * b) qc *= 0.5 + x / (2.0 * b);  // reduced near the head
            // ln N of fewer than one cycle would turn the resistance negative or infinite.
            const double n = std::fabs(Run_Options.Number_Of_Cycles);
            const double cycles = n >= 1.0 ? n : 1.0;
            return 0.409 * qc * b / (1.0 + 0.24 * std::log(cycles));
        }
        case Soil_Kind::User_Curves: {
            // The last p of the layer's top and bottom input curves, linear in depth between them.
            const User_PY_Curves_Block& u = User_PY_Curves;
            const int top = 2 * layer - 1, bottom = 2 * layer;
            const auto last_p = [&](int curve) {
                const int n = u.User_PY_Count[curve];
                return n >= 1 && n <= kMaxUserPYPoints ? u.User_PY_p[curve][n] : 0.0;
            };
            const double p1 = last_p(top), p2 = last_p(bottom);
            const double span = u.User_PY_Depth[bottom] - u.User_PY_Depth[top];
            if (!(span != 0.0)) return p1;
            return p1 + (x - u.User_PY_Depth[top]) * (p2 - p1) / span;
        }
        default:
            return 0.0;
    }
}

// F1: Simpson's rule over 101 points of the layer, each in its own criterion at its real depth.
double Layer_Integral(int layer, Soil_Kind kind) {
    const Soil_Layer_Table_Block& t = Soil_Layer_Table;
    const double T = t.XLayerTop[layer], B = t.XLayerBottom[layer];
    const double E = Layering_Correction_Depths.Equivalent_Top_Depth[layer];
    constexpr int kIntervals = 100;
    double sum = 0.0;
    for (int k = 0; k <= kIntervals; ++k) {
        const double x = T + k * (B - T) / kIntervals;
        bool ok = true;
        const double p = Sample_Resistance(layer, kind, x, E + (x - T), ok);
        if (!ok) return 0.0;
        const double weight = k == 0 || k == kIntervals ? 1.0 : (k % 2 == 1 ? 4.0 : 2.0);
        sum += weight * p;
    }
    return (B - T) / (3.0 * kIntervals) * sum;
}

// ---- equivalent-depth search ---------------------------------------------------------------------

// The depth below the ground surface at which layer `layer`'s own soil integrates to F0(layer);
// false when the layer needs no correction or the search cannot reach its target.
bool Equivalent_Depth_Of(int layer, Soil_Kind kind, double& depth) {
    const Soil_Layer_Table_Block& t = Soil_Layer_Table;
    const Soil_Property_Profile_Block& s = Soil_Property_Profile;
    const double gsd = t.Ground_Surface_Depth;
    const double T = t.XLayerTop[layer];
    const double Tg = T - gsd;  // the tests at the top compare depths below ground, as the criteria do
    const double target = Layering_Correction_Depths.F0[layer];
    const bool cyclic = Run_Options.ib_Cyclic_Loading;
    const bool us = US_Run();
    const double dz = us ? 0.39370078740157477 : 0.01;  // 1 cm
    double deepest = t.XLayerBottom[1];
    for (int L = 2; L <= t.i_Number_of_Layers; ++L)
        if (t.XLayerBottom[L] > deepest) deepest = t.XLayerBottom[L];
    const double max_depth = kSearchReach * (deepest - gsd);

    // The layer's properties, once, at its top.
    const int p_top = 2 * layer - 1;
    const double c = s.Cohesion[p_top];
    const double phi = s.Friction_Angle[p_top] * kDegToRad;
    const double b = Pile_Width_At(T);

    switch (kind) {
        case Soil_Kind::Soft_Clay:
        case Soil_Kind::Soft_Clay_J: {
            const double g = Average_Effective_Unit_Weight_To_Depth(T);
            double J = kind == Soil_Kind::Soft_Clay ? Soil_Point_Scalars.J_Default : Soil_Property_At_Depth(T);
            if (J <= 0.0) J = 0.5;
            const double Xr = 6.0 * c * b / (g * b + c * J);
            if (!(Tg <= Xr)) return false;  // deep flow already governs at the top
            return Search_Equivalent_Depth(
                target, dz, max_depth,
                [&](double x) {
                    const double pu = Clay_Layer_Resistance(c, b, g, x, x, J);
                    return cyclic ? kSoftClayCyclic * pu * Soft_Clay_Cyclic_Depth_Factor(x, Xr) : pu;
                },
                depth);
        }
        case Soil_Kind::Stiff_Clay_No_Water: {
            const double g = Average_Effective_Unit_Weight_To_Depth(T);
            const double uncapped = 3.0 * c * b + g * Tg * b + 0.5 * c * Tg;
            if (!(uncapped <= 9.0 * c * b)) return false;
            return Search_Equivalent_Depth(
                target, dz, max_depth, [&](double x) { return Clay_Layer_Resistance(c, b, g, x, x, 0.5); }, depth);
        }
        case Soil_Kind::Stiff_Clay_Free_Water: {
            const double g = Average_Effective_Unit_Weight_To_Depth(T);
            const double ca = Average_Cohesion_To_Depth(T);
            if (!((g * Tg + 2.0 * ca) * b + 2.83 * ca * Tg <= 11.0 * c * b)) return false;
            return Search_Equivalent_Depth(
                target, dz, max_depth,
                [&](double x) {
                    return Stiff_Clay_Free_Water_Layer_Pc(ca, c, b, g, x, x) *
                           Stiff_Clay_Free_Water_Residual_Factor(x / b, cyclic);
                },
                depth);
        }
        case Soil_Kind::API_Sand: {
            const double g0 = s.Effective_Unit_Weight[p_top];  // the top point's, not the average
            const Sand_Angles a = Sand_Angles_For(phi);
            const Sand_API_Coefficients C = Sand_API_Coefficients_For(a, a.Ka);
            if (C.C3 * b * g0 * Tg < (C.C1 * Tg + C.C2 * b) * g0 * Tg) return false;
            return Search_Equivalent_Depth(
                target, dz, max_depth,
                [&](double x) {
                    const double wedge = (C.C1 * x + C.C2 * b) * g0 * x, flow = C.C3 * b * g0 * x;
                    return API_Sand_Depth_Factor(x, b) * (wedge < flow ? wedge : flow);
                },
                depth);
        }
        case Soil_Kind::Sand: {
            const double g = Average_Effective_Unit_Weight_To_Depth(T);
            const Sand_Angles a = Sand_Angles_For(phi);
            if (Sand_Flow_Resistance(a, g, Tg, b) < Sand_Wedge_Resistance(a, g, Tg, Tg, b, a.Ka, 1.0, 0.0))
                return false;
            return Search_Equivalent_Depth(
                target, dz, max_depth,
                [&](double x) {
                    double A, B;
                    Sand_A_B_Factors(x, b, cyclic, A, B);
                    const double wedge = Sand_Wedge_Resistance(a, g, x, x, b, a.Ka, 1.0, 0.0);
                    const double flow = Sand_Flow_Resistance(a, g, x, b);
                    return A * (wedge < flow ? wedge : flow);
                },
                depth);
        }
        case Soil_Kind::Cemented_Silt: {
            const double g = Average_Effective_Unit_Weight_To_Depth(T);
            const Sand_Angles a = Sand_Angles_For(phi);
            const Sand_API_Coefficients C = Sand_API_Coefficients_For(a, a.Ka);
            if ((C.C1 * Tg + C.C2 * b) * g * Tg > C.C3 * b * g * Tg) return false;
            return Search_Equivalent_Depth(
                target, dz, max_depth,
                [&](double x) {
                    const double wedge = g * x * (C.C1 * x + C.C2 * b), flow = C.C3 * b * g * x;
                    return Cemented_Silt_Factor(x / b, cyclic) * (wedge < flow ? wedge : flow);
                },
                depth);
        }
        default:
            return false;
    }
}

// ---- report --------------------------------------------------------------------------------------

void Write_Report() {
    const Soil_Layer_Table_Block& t = Soil_Layer_Table;
    const Layering_Correction_Depths_Block& d = Layering_Correction_Depths;
    const bool us = US_Run();
    const double to_ft = us ? 1.0 / 12.0 : 1.0;
    const int n = t.i_Number_of_Layers;

    Write_Section_Title("Layering Correction Equivalent Depths of Soil & Rock Layers");
    Write_Text_Line("         Top of    Equivalent                                                ");
    Write_Text_Line("          Layer     Top Depth  Same Layer  Layer is        F0          F1    ");
    Write_Text_Line("Layer     Below       Below      Type As    Rock or     Integral    Integral ");
    Write_Text_Line(" No.    Pile Head   Pile Head     Layer     is Below    for Layer   for Layer");
    Write_Text_Line(us ? "           ft          ft         Above    Rock Layer      lbs         lbs   "
                       : "         meters      meters       Above    Rock Layer      kN          kN    ");
    Write_Text_Line("-----  ----------  ----------  ----------  ----------  ----------  ----------");
    for (int L = 1; L <= n; ++L) {
        Write_Integer_Width(L, 3);
        Write_Indent(4);
        Write_Real_Adaptive(t.XLayerTop[L] * to_ft, 10);
        Write_Indent(2);
        Write_Real_Adaptive((d.Equivalent_Top_Depth[L] + t.Ground_Surface_Depth) * to_ft, 10);
        Write_Indent(2);
        Write_Text10_No_Advance(L == 1 ? "    N.A.  " : (d.Layer_Same_Type_Above[L] ? "    Yes   " : "    No    "));
        Write_Indent(2);
        if (d.Layer_Below_Rock[L]) {
            Write_Text10_No_Advance("    Yes   ");
            Write_Indent(2);
            Out_Text(Report_File, "    N.A.    ");
            Write_Indent(2);
            Out_Text(Report_File, "    N.A.    ");
        } else {
            Out_Text(Report_File, "    No      ");
            Write_Real_Adaptive(d.F0[L], 10);
            Write_Indent(2);
            if (L == n) {
                Write_Text10_No_Advance("   N.A.   ");
            } else {
                Write_Real_Adaptive(d.F1[L], 10);
            }
        }
        Write_Blank_Line();
    }
    Write_Blank_Line();
    Write_Text_Line("Note: F0 for Layer n+1 = F0 + F1 for Layer n");
    Write_Blank_Line();
    Write_Blank_Line();
}

}  // namespace

void Layering_Correction() {
    Soil_Layer_Table_Block& t = Soil_Layer_Table;
    Layering_Correction_Depths_Block& d = Layering_Correction_Depths;
    const int n = t.i_Number_of_Layers;
    if (n < 1 || n > kMaxLayers) return;
    const double gsd = t.Ground_Surface_Depth;

    d.Equivalent_Top_Depth[1] = t.XLayerTop[1] - gsd;  // 0: the top layer starts at the ground surface
    if (n == 1) return;

    for (int L = 1; L <= kLayerSlots; ++L) {
        d.F0[L] = 0.0;
        d.F1[L] = 0.0;
        d.Layer_Below_Rock[L] = false;
        d.Layer_Same_Type_Above[L] = false;
    }
    Soil_Kind kind[kMaxLayers + 1];
    bool below_rock = false;
    for (int L = 1; L <= n; ++L) {
        kind[L] = Kind_Of(L);
        if (kind[L] == Soil_Kind::Rock) below_rock = true;
        d.Layer_Below_Rock[L] = below_rock;
    }

    d.F1[1] = Layer_Integral(1, kind[1]);
    d.F0[2] = d.F1[1];
    for (int L = 2; L <= n; ++L) {
        if (d.Layer_Below_Rock[L]) {
            d.Equivalent_Top_Depth[L] = t.XLayerTop[L] - gsd;
            continue;
        }
        if (t.i_SoilLayer_py_Type[L] == t.i_SoilLayer_py_Type[L - 1]) {
            // The same soil continues: its equivalent depth runs on from the layer above.
            d.Layer_Same_Type_Above[L] = true;
            d.Equivalent_Top_Depth[L] = d.Equivalent_Top_Depth[L - 1] + (t.XLayerBottom[L - 1] - t.XLayerTop[L - 1]);
        } else {
            double depth = 0.0;
            d.Equivalent_Top_Depth[L] =
                Searched(kind[L]) && Equivalent_Depth_Of(L, kind[L], depth) ? depth : t.XLayerTop[L] - gsd;
        }
        if (L < n) {
            d.F1[L] = Layer_Integral(L, kind[L]);
            d.F0[L + 1] = d.F0[L] + d.F1[L];
        }
    }
    Write_Report();
}
