// Ultimate resistance of sand and the Reese and API sand curves.
#include "soil/sand_core.h"

#include <cmath>
#include <string_view>

#include "base/errors.h"
#include "base/units.h"
#include "soil/soil_units.h"

namespace {

constexpr double kK0 = 0.4;                 // at-rest earth-pressure coefficient of both methods
constexpr double kLevelSlope = 1.0e-10;     // slopes within this of 0 are level ground (rad)
constexpr double kDirectionZero = 1.0e-14;  // deflections and slopes within this have no sign

// Ten-point factor tables of the Reese method over x / b.
constexpr double kRatio[10] = {0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0};
// A scales the ultimate resistance and B the resistance at b / 60. Each entry belongs to the ratio
// at the same index of kRatio, and the last two entries of a table are equal, so holding the last
// value beyond 6 makes no kink.
constexpr double kAStatic[10] = {2.83, 2.48, 2.11, 1.76, 1.48, 1.23, 1.06, 0.90, 0.88, 0.88};
constexpr double kBStatic[10] = {2.14, 1.83, 1.54, 1.27, 1.05, 0.86, 0.71, 0.53, 0.50, 0.50};
constexpr double kACyclic[10] = {0.75, 0.93, 1.07, 1.11, 1.03, 0.98, 0.94, 0.90, 0.88, 0.88};
constexpr double kBCyclic[10] = {0.53, 0.72, 0.83, 0.86, 0.82, 0.77, 0.70, 0.55, 0.55, 0.55};

// Linear lookup at ratio r; the last ordinate beyond the last abscissa, the first segment extended
// below the first.
double Ratio_Table(double r, const double (&y)[10]) {
    if (r > kRatio[9]) return y[9];
    // i is the upper end of the segment. It starts at 9 because r = 6 exactly finds no larger
    // abscissa. For r = 1.25 the loop stops at i = 3, and the static A is 2.11 + 0.25 * (1.76 -
    // 2.11) / 0.5 = 1.935.
    int i = 9;
    for (int k = 1; k < 10; ++k) {
        if (kRatio[k] > r) {
            i = k;
            break;
        }
    }
    return y[i - 1] + (r - kRatio[i - 1]) * (y[i] - y[i - 1]) / (kRatio[i] - kRatio[i - 1]);
}

double Horner(const double* c, int count, double x) {
    // Coefficients run from the highest power down, and count must be the length of the array,
    // which the pointer does not carry.
    double v = 0.0;
    for (int k = 0; k < count; ++k) v = v * x + c[k];
    return v;
}

}  // namespace

Sand_Angles Sand_Angles_For(double phi) {
    Sand_Angles a;
    // phi is in radians. Since beta - phi = 45 degrees - phi / 2, Ka is also tan^2(beta - phi) and
    // equals 1 / Kp. For 30 degrees: alpha 15, beta 60, Kp 3, Ka 1/3, and the fourth and eighth
    // powers of tan beta are 9 and 81.
    a.phi = phi;
    a.alpha = phi / 2.0;
    a.beta = kPi / 4.0 + phi / 2.0;
    a.K0 = kK0;
    a.Ka = std::pow(std::tan(kPi / 4.0 - phi / 2.0), 2);
    a.Kp = std::pow(std::tan(a.beta), 2);
    a.tan_phi = std::tan(a.phi);
    a.tan_alpha = std::tan(a.alpha);
    a.tan_beta = std::tan(a.beta);
    a.tan_beta_minus_phi = std::tan(a.beta - a.phi);
    a.sin_beta = std::sin(a.beta);
    a.cos_alpha = std::cos(a.alpha);
    a.tan_beta_4 = std::pow(a.tan_beta, 4);
    a.tan_beta_8 = std::pow(a.tan_beta, 8);
    a.cos_phi_squared = std::pow(std::cos(a.phi), 2);
    return a;
}

double Sand_Sloped_Ka(const Sand_Angles& a, double theta) {
    if (!(std::fabs(theta) > kLevelSlope)) return a.Ka;
    const double c = std::cos(std::fabs(theta));
    // On a slope steeper than phi this difference is negative; it is taken as zero so that the
    // root exists, and the result is then cos(theta). At theta = 0 the formula gives (1 - sin phi)
    // / (1 + sin phi), the level Ka.
    const double d = c * c - a.cos_phi_squared;
    const double s = std::sqrt(d > 0.0 ? d : 0.0);
    return c * (c - s) / (c + s);
}

double Sand_Wedge_Resistance(const Sand_Angles& a, double g, double xg, double x, double b, double Ka_s, double F,
                             double r0) {
    // F must not be zero here; Sand_Resistance_At sees to that. Level ground is F = 1 and r0 = 0.
    // With r0 = 0.5 and F = 1.5, r is 1/3 and D is 0.148 - 0.333 + 1 = 0.815.
    const double r = r0 / F;
    const double D = 4.0 * r * r * r - 3.0 * r * r + 1.0;  // 1 on level ground
    const double tan_phi = a.tan_phi;
    const double tan_beta = a.tan_beta;
    const double tan_alpha = a.tan_alpha;
    const double tan_bmp = a.tan_beta_minus_phi;
    const double sin_beta = a.sin_beta;
    return g * xg *
           (a.K0 * x * tan_phi * sin_beta * D / (tan_bmp * a.cos_alpha) +
            (tan_beta / tan_bmp) * (b / F + x * tan_alpha * tan_beta / (F * F)) +
            a.K0 * x * tan_beta * (tan_phi * sin_beta - tan_alpha) * D - Ka_s * b);
}

double Sand_Flow_Resistance(const Sand_Angles& a, double g, double xg, double b) {
    // Neither x nor the slope enters, so only the wedge changes with theta. For phi = 30 degrees
    // the bracket is 80 / 3 + 0.4 * 0.577 * 9, about 28.7.
    return g * xg * b * (a.Ka * (a.tan_beta_8 - 1.0) + a.K0 * a.tan_phi * a.tan_beta_4);
}

double Sand_Slope_Factor_Reese(const Sand_Angles& a, double theta, double y_dir) {
    if (!(std::fabs(theta) > 1.0e-15)) return 1.0;
    const double r0 = std::tan(std::fabs(theta)) * a.tan_beta;
    // A deflection of zero counts as not positive here, so on a positive slope it takes 1 - r0.
    // Sand_Slope_Factor_API counts it as positive and takes 1 + r0.
    const bool y_positive = y_dir > kDirectionZero;
    const bool theta_positive = theta > kDirectionZero;
    return y_positive == theta_positive ? 1.0 + r0 : 1.0 - r0;
}

double Sand_Slope_Factor_API(const Sand_Angles& a, double theta, double y_dir) {
    const double r0 = std::tan(std::fabs(theta)) * a.tan_beta;
    const bool y_positive = !(y_dir < -kDirectionZero);
    const bool theta_positive = theta > kDirectionZero;
    return y_positive == theta_positive ? 1.0 + r0 : 1.0 - r0;
}

Sand_Resistance Sand_Resistance_At(const Sand_Angles& a, double g, double xg, double x, double b, double theta,
                                   double F) {
    constexpr double kWedgeGone = 1.0e-10;  // the factor below which no wedge forms downslope
    Sand_Resistance s;
    s.Ka_s = Sand_Sloped_Ka(a, theta);
    s.F = F;
    const double r0 = std::tan(std::fabs(theta)) * a.tan_beta;
    // On a steep slope 1 - r0 can reach zero or go below it. The level-ground wedge then stands in
    // to avoid the division, and the test after Psd replaces it with the flow resistance.
    s.Pst = F > 1.0e-20 ? Sand_Wedge_Resistance(a, g, xg, x, b, s.Ka_s, F, r0)
                        : Sand_Wedge_Resistance(a, g, xg, x, b, s.Ka_s, 1.0, 0.0);
    s.Psd = Sand_Flow_Resistance(a, g, xg, b);
    if (F <= kWedgeGone && std::fabs(theta) > kLevelSlope) s.Pst = s.Psd;
    s.Ps = s.Pst < s.Psd ? s.Pst : s.Psd;
    return s;
}

Sand_API_Coefficients Sand_API_Coefficients_For(const Sand_Angles& a, double Ka) {
    const double tan_beta = a.tan_beta;
    const double tan_alpha = a.tan_alpha;
    const double tan_phi = a.tan_phi;
    Sand_API_Coefficients c;
    // These are the level-ground wedge and flow formulas regrouped with 1 / tan(beta - phi) =
    // tan(beta): the wedge is g xg (C1 x + C2 b) and the flow g xg b C3 when Ka is a.Ka. For phi =
    // 30 degrees C2 is 2.667 and C3 about 28.7, the same as in Sand_Flow_Resistance.
    c.C1 = tan_beta * (a.Kp * tan_alpha + a.K0 * (tan_phi * a.sin_beta * (1.0 / a.cos_alpha + 1.0) - tan_alpha));
    c.C2 = a.Kp - Ka;
    c.C3 = a.Kp * a.Kp * (a.Kp + a.K0 * tan_phi) - Ka;
    return c;
}

void Reese_Sand_Table_Factors(double x_over_b, bool cyclic, double& A, double& B) {
    A = Ratio_Table(x_over_b, cyclic ? kACyclic : kAStatic);
    B = Ratio_Table(x_over_b, cyclic ? kBCyclic : kBStatic);
}

void Sand_A_B_Factors(double depth, double diameter, bool cyclic, double& A, double& B) {
    constexpr double kFitEnd = 4.5;  // depth / diameter beyond which the factors are constant
    // Coefficients from the highest power down.
    constexpr double kAStaticFit[] = {0.0045936285796, 0.074871794968, -0.870099479427, 2.8640755231};
    constexpr double kBStaticFit[] = {0.0025501165889, -0.024445998838, 0.15396620175, -0.81524631159, 2.231503527};
    constexpr double kACyclicFit[] = {-0.006414918343, 0.085777777176, -0.39451281907, 0.66530380578, 0.69106991751};
    constexpr double kBCyclicFit[] = {-0.00022843825948, 0.031137529453, -0.25846270511, 0.56156876456, 0.51513983583};
    const double x = depth / diameter;
    // At 4.5 itself the polynomials still apply; the static A there is about 0.883, close to the
    // constant 0.88 that follows.
    if (x > kFitEnd) {
        A = 0.88;
        B = cyclic ? 0.55 : 0.5;
    } else if (cyclic) {
        A = Horner(kACyclicFit, 5, x);
        B = Horner(kBCyclicFit, 5, x);
    } else {
        A = Horner(kAStaticFit, 4, x);
        B = Horner(kBStaticFit, 5, x);
    }
}

// ---- Reese sand curve ---------------------------------------------------------------------------

Reese_Sand_Curve Reese_Sand_Curve_For(double Ps, double A, double B, double b, double k, double xg) {
    // Zeroed on purpose: n, C, Yk and Pk stay 0 when the parabola is not formed, and
    // Reese_Sand_Uncapped_P tests n for that.
    Reese_Sand_Curve c{};
    c.b = b;
    c.Yu = 3.0 * b / 80.0;
    c.Ym = b / 60.0;
    c.Pu = A * Ps;
    c.Pm = B * Ps;
    c.m = (c.Pu - c.Pm) / (c.Yu - c.Ym);
    c.kx = k * xg;
    // At the ground surface, with no subgrade modulus or with no resistance the curve is p = 0: the
    // parabola is not formed (it would be 0/0).
    if (xg != 0.0 && c.kx > 0.0 && c.Pm > 0.0 && c.m > 0.0) {
        // n makes the parabola C y^(1/n) leave Ym with the slope m of the next segment, and C
        // makes it pass through Pm. As Yu - Ym = b / 48, n is B / (0.8 (A - B)), about 1.64 for A
        // = 0.88 and B = 0.5. Yk is where the parabola crosses the line kx y.
        c.n = c.Pm / (c.m * c.Ym);
        c.C = c.Pm / std::pow(c.Ym, 1.0 / c.n);
        c.Yk = std::pow(c.C / c.kx, c.n / (c.n - 1.0));
        c.Pk = c.C * std::pow(c.Yk, 1.0 / c.n);
    }
    // The shape tells where the initial line meets the curve: before Ym, between Ym and Yu, or
    // beyond Yu. Equal deflections leave it 0, which Reese_Sand_Print_Points resolves.
    if (c.Yk < c.Ym && c.Ym < c.Yu)
        c.shape = 1;
    else if (c.Ym < c.Yk && c.Yk < c.Yu)
        c.shape = 2;
    else if (c.Ym < c.Yu && c.Yu < c.Yk)
        c.shape = 3;
    else
        c.shape = 0;
    return c;
}

namespace {

// The curve before it is capped by the initial line.
double Reese_Sand_Uncapped_P(const Reese_Sand_Curve& c, double y) {
    if (y <= c.Yk && y < c.Ym) return c.kx * y;
    // Past Ym the straight segment or the plateau is returned even where Yk lies further out, so
    // the result can exceed kx y and callers have to cap it.
    if (y > c.Ym) return y > c.Yu ? c.Pu : c.Pm + c.m * (y - c.Ym);
    return c.n == 0.0 ? 0.0 : c.C * std::pow(y, 1.0 / c.n);
}

// The negated comparisons also count a NaN as flat.
bool Reese_Sand_Flat(const Reese_Sand_Curve& c) { return !(c.kx > 0.0) || !(c.Pm > 0.0); }

}  // namespace

double Reese_Sand_P(const Reese_Sand_Curve& c, double y) {
    if (Reese_Sand_Flat(c)) return 0.0;
    const double p = Reese_Sand_Uncapped_P(c, y);
    const double initial = c.kx * y;
    return p < initial ? p : initial;
}

void Reese_Sand_Print_Points(const Reese_Sand_Curve& c, double (&y)[17 + 1], double (&p)[17 + 1]) {
    // Where the shape is undefined, Yk sits on Ym (use the normal list) or on Yu (the bi-linear one).
    int shape = c.shape;
    if (shape == 0) shape = c.Yk <= c.Ym ? 1 : 3;
    // A flat curve must take the first list: the other two divide by kx or use Yp.
    if (Reese_Sand_Flat(c)) shape = 1;
    const double Yp = c.Pu / c.kx;  // the initial line reaches Pu (used by shape 3 and the cap)
    y[1] = 0.0;
    if (shape == 1) {
        for (int j = 2; j <= 12; ++j) y[j] = c.Yk + (j - 2) * (c.Ym - c.Yk) / 11.0;
        y[13] = c.Ym;
        // Halfway between Ym = 8 b / 480 and Yu = 18 b / 480.
        y[14] = 13.0 * c.b / 480.0;
        y[15] = c.Yu;
        y[16] = 1.2 * c.Yu;
        y[17] = 1.4 * c.Yu;
    } else if (shape == 2) {
        const double m2 = (c.Pu - c.Pk) / (c.Yu - c.Yk);
        // Because Pk lies on the initial line, Yi works out to Yk, and the points start where the
        // initial line ends.
        const double Yi = (c.Pu - m2 * c.Yu) / (c.kx - m2);  // the initial line meets the line Yk..Yu
        for (int j = 2; j <= 14; ++j) y[j] = Yi + (j - 2) * (c.Yu - Yi) / 13.0;
        y[15] = c.Yu;
        y[16] = 1.2 * c.Yu;
        y[17] = 1.4 * c.Yu;
    } else {
        for (int j = 2; j <= 15; ++j) y[j] = (j - 1) * Yp / 14.0;
        y[16] = 1.2 * Yp;
        y[17] = 1.4 * Yp;
    }
    for (int j = 1; j <= 17; ++j) {
        if (Reese_Sand_Flat(c)) {
            p[j] = 0.0;
            continue;
        }
        p[j] = Reese_Sand_Uncapped_P(c, y[j]);
        if (p[j] > c.kx * y[j]) {
            // The initial line caps the curve; the last two points then show the plateau.
            if (j == 16) {
                // Moving this point to Yp shows where the initial line reaches Pu. The next point
                // is then put 1.025 Yu further on, which keeps the deflections increasing.
                y[j] = Yp;
                p[j] = c.Pu;
            } else if (j == 17) {
                y[j] = 1.025 * c.Yu + Yp;
                p[j] = c.Pu;
            } else {
                p[j] = c.kx * y[j];
            }
        }
    }
}

// ---- API sand curve -----------------------------------------------------------------------------

double API_Sand_A(bool cyclic, double xg, double b) {
    constexpr double kACyclic = 0.9;
    if (cyclic) return kACyclic;
    // The static factor falls with depth until xg = 2.625 b, where it meets the cyclic 0.9; at xg
    // = b it is 2.2.
    const double a = 3.0 - 0.8 * xg / b;
    return a > kACyclic ? a : kACyclic;
}

double API_Sand_Print_Step(double A, double Pu, double kx, int units) {
    constexpr double kPiOver16 = 0.19634954084936207;
    // Without an initial slope the step cannot be scaled, so a fixed one is used: 0.05 in, or the
    // same length in metres.
    if (!(kx > 0.0)) return units == 1 ? 0.05 : 0.00127;
    return kPiOver16 * A * Pu / kx;
}

// ---- default subgrade modulus -------------------------------------------------------------------

double Default_K_Sand_Table(double f, bool submerged, int units) {
    constexpr double kKinkLow = 27.6423;  // degrees: end of the linear piece
    constexpr double kKinkHigh = 45.0;    // degrees: the modulus is constant above
    double k;
    if (f > kKinkHigh) {
        // k is worked out in pci and converted once at the end. The pieces join at both kinks: the
        // linear one ends at about 10.2, where the polynomials begin. At 35 degrees they give
        // about 85.6 submerged and 142.5 otherwise.
        k = submerged ? 228.76571999999987 : 394.71299999999997;  // the polynomials at 45 degrees
    } else if (f < kKinkLow) {
        k = (submerged ? 10.206825192482938 : 10.206780684071944) * f / kKinkLow;
    } else if (submerged) {
        k = 0.0166 * f * f * f - 1.55262 * f * f + 58.42955 * f - 769.18353;
    } else {
        k = 0.4168 * f * f - 8.1254 * f - 83.664;
    }
    return Soil_Unit_Weight_Of_Pci(k, units == 1);
}

bool Sand_Submerged(double g, int units) {
    constexpr double kSubmergedPci = 0.045;
    // The bound is converted to the run's unit, not g to pci. It equals 77.8 pcf, so 60 pcf counts
    // as submerged and 110 pcf does not.
    return At_Or_Below_Bound(g, Soil_Unit_Weight_Of_Pci(kSubmergedPci, units == 1));
}

double Default_K_API_Sand(double phi, double g, int units) {
    // This test has to come first: the code below only asks whether units is 1 and would treat any
    // other value as SI. The 0 returned goes with the error code and is not a usable modulus.
    if (units != 1 && units != 2) {
        const std::initializer_list<std::string_view> block = {
            "",
            "",
            "**** Runtime Error No. 13 ****",
            "",
            "",
            "Problem:  Generic units have been selected for use in computations in      ",
            "combination with default values of k for a layer classified as API sand    ",
            "criteria. This combination of data cannot be used because Varno cannot     ",
            "compute default values of subgrade modulus in generic units.               ",
            "",
            "Solution:  You must select either US customary for SI units for the        ",
            "units of computation to use a default value for subgrade subgrade modulus  ",
            "for the API sand criteria or enter an appropriate proper value by entering ",
            "a non-zero for k.",
        };
        Write_Block(To_Report, block);
        Write_Block(To_Message, block);
        Set_Error_Code("RUN00013", 213);
        return 0.0;
    }
    // phi arrives in radians, while the table works in degrees.
    const double f = phi * 180.0 / kPi;
    return Default_K_Sand_Table(f, Sand_Submerged(g, units), units);
}
