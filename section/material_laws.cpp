// Stress-strain laws of concrete, bars, strands and structural steel.
#include "section/material_laws.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

#include "model/section_blocks.h"
#include "model/section_codes.h"
#include "section/concrete.h"
#include "section/section_units.h"

namespace {

constexpr double kCrushingStrain = 0.0038;  // end of the descending line
constexpr double kCrushedResidual = 0.001;  // stress beyond crushing, in the stress unit of the run
constexpr double kDescendingDrop = 0.15;    // the line falls to 0.85 f'c at the crushing strain

// High-strength laws, stresses in ksi. A 7-wire strand is linear up to its knee strain and follows
// fpu - a / (eps - b) beyond it; the bars are elastic-perfectly-plastic.
enum class Law_Kind { Strand, Bar };
struct High_Strength_Law {
    Steel_Model model;
    Law_Kind kind;
    double modulus;               // ksi
    double fpu;                   // ultimate (strand) or yield (bar) stress, ksi
    double knee;                  // strand: end of the linear range
    double a, b;                  // strand: fpu - a / (|eps| - b) beyond the knee
    bool knee_linear_in_tension;  // strand: eps = -knee still on the line
};
const High_Strength_Law kHighStrengthLaws[] = {
    {Steel_PCI_250_Strand, Law_Kind::Strand, 28500.0, 250.0, 0.0076, 0.04, 0.0064, false},
    {Steel_PCI_270_Strand, Law_Kind::Strand, 28500.0, 270.0, 0.0086, 0.04, 0.007, true},
    {Steel_Grade_300_Strand, Law_Kind::Strand, 28500.0, 300.0, 0.0088846, 0.0835, 0.0071, false},
    {Steel_Smooth_145_Bars, Law_Kind::Bar, 29000.0, 145.0, 0.0, 0.0, 0.0, false},
    {Steel_Smooth_160_Bars, Law_Kind::Bar, 29000.0, 160.0, 0.0, 0.0, 0.0, false},
    {Steel_Deformed_Bars, Law_Kind::Bar, 29000.0, 150.0, 0.0, 0.0, 0.0, false},
};

// Yield stress of deformed bars by size code (0-based): 5/8, 1, 1, 1-1/4, 1-1/4, 1-3/8 inch bars.
constexpr double kDeformedBarYieldKsi[] = {157.0, 150.0, 160.0, 150.0, 160.0, 150.0};
constexpr double kDeformedBarYieldOtherKsi = 150.0;

const High_Strength_Law* Find_Law(int steel_model) {
    for (const High_Strength_Law& law : kHighStrengthLaws)
        if (law.model == steel_model) return &law;
    return nullptr;
}

// Stress of high-strength law `law` at strain eps' in ksi.
double High_Strength_Stress_Ksi(const High_Strength_Law& law, double eps, int size_code) {
    if (law.kind == Law_Kind::Bar) {
        double fy = law.fpu;
        if (law.model == Steel_Deformed_Bars)
            fy = size_code >= 0 && size_code < static_cast<int>(std::size(kDeformedBarYieldKsi))
                     ? kDeformedBarYieldKsi[size_code]
                     : kDeformedBarYieldOtherKsi;
        return std::clamp(law.modulus * eps, -fy, fy);
    }
    if (eps > law.knee) return std::min(law.fpu, law.fpu - law.a / (eps - law.b));
    const bool on_tension_curve = law.knee_linear_in_tension ? eps < -law.knee : eps <= -law.knee;
    if (on_tension_curve) return std::max(-law.fpu, -law.fpu + law.a / (std::fabs(eps) - law.b));
    return law.modulus * eps;
}

// Elastic-perfectly-plastic: stress E eps within +-fy; sets `yielded` when clipped.
double Elastic_Plastic(double e, double fy, double eps, bool& yielded) {
    double sigma = e * eps;
    if (sigma > fy) {
        sigma = fy;
        yielded = true;
    } else if (sigma < -fy) {
        sigma = -fy;
        yielded = true;
    }
    return sigma;
}

bool Is_SI() { return Section_Slice_Arrays.Unit_System == kUnitsSI; }

int Slices() { return Section_Slice_Arrays.Slice_Count; }

}  // namespace

void Slice_Strains_From_Curvature(double phi, double c) {
    Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
    const int n = Slices();
    for (int i = 1; i <= n; ++i) w.Slice_Strain[i] = (c - w.Slice_Centre_Depth[i]) * phi;
}

namespace {

// The concrete law's parameters, read once per walk: the walk runs for every slice of every trial.
struct Concrete_Law {
    double fc, e0, ft;
    bool tension_cracks_all;
};

Concrete_Law Concrete_Law_Of(const Section_Slice_Arrays_Block& w, bool tension_cracks_all) {
    return {w.Concrete_Strength, w.Concrete_Peak_Strain, w.Concrete_Tensile_Strength, tension_cracks_all};
}

inline double Concrete_Law_Stress(const Concrete_Law& law, double eps, bool& cracked) {
    const double fc = law.fc;
    const double e0 = law.e0;
    if (eps > kCrushingStrain) return kCrushedResidual;
    if (eps > 0.0) {
        const double r = eps / e0;
        // A peak strain at or beyond the crushing strain leaves no descending line to follow.
        if (r < 1.0 || e0 >= kCrushingStrain) return fc * (2.0 * r - r * r);
        return fc - kDescendingDrop * fc * (eps - e0) / (kCrushingStrain - e0);
    }
    if (cracked) return 0.0;
    const double r = eps / e0;
    const double sigma_t = -fc * (2.0 * std::fabs(r) - r * r);
    if (sigma_t < law.ft || law.tension_cracks_all) {
        cracked = true;
        return 0.0;
    }
    return sigma_t;
}

// Whether a walk starts cracked: the extreme tension fibre's strain (x - D) phi lies below the
// cracking strain. The slice strains are the concrete's total strains, the prestress in them
// already (the neutral-axis search balances the strands' pull with them), so the concrete
// prestrain is not added again.
bool Starts_Cracked(const Section_Slice_Arrays_Block& w, double phi, double x) {
    return (x - w.Working_Depth) * phi < w.Concrete_Cracking_Strain;
}

// One walk of the concrete law down the slices into `stress`; returns the cracked state it ends in.
bool Concrete_Walk(const Section_Slice_Arrays_Block& w, const Concrete_Law& law, bool cracked, double* stress) {
    const int n = w.Slice_Count;
    const double* strain = w.Slice_Strain;
    for (int i = 1; i <= n; ++i) stress[i] = Concrete_Law_Stress(law, strain[i], cracked);
    return cracked;
}

// Whether the strains (c - y_i) phi of the slices fall from the compression edge down, all finite,
// with a finite positive steel modulus: the slice centres lie ever deeper, so with phi > 0 every
// strain and every elastic steel stress Es eps lies at or below the one of the slice above. Then the
// first and last slices holding bars alone tell whether any bar yields, and below a crack every
// slice is cracked too.
bool Strains_Fall_Downwards(const Section_Slice_Arrays_Block& w, double phi, double c) {
    const int n = w.Slice_Count;
    if (n < 1 || n > kMaxSlices) return false;
    if (!(phi > 0.0) || !std::isfinite(phi)) return false;
    if (!(w.Steel_Modulus > 0.0) || !std::isfinite(w.Steel_Modulus)) return false;
    const double top = (c - w.Slice_Centre_Depth[1]) * phi;
    const double bottom = (c - w.Slice_Centre_Depth[n]) * phi;
    return std::isfinite(top) && std::isfinite(bottom);
}

// The mild-bar stress of slice i at strain eps. The law runs on every slice, but only a slice that
// holds bar area sets the yield mark.
double Bar_Slice_Stress(const Section_Slice_Arrays_Block& w, int i, double es, double fy, double eps, bool& yielded) {
    bool clipped = false;
    const double sigma = Elastic_Plastic(es, fy, eps, clipped);
    if (clipped && w.Steel_Slice_Area[i] != 0.0) yielded = true;
    return sigma;
}

// Whether the mild-bar law clips the stress at strain eps.
bool Bar_Yields(const Section_Slice_Arrays_Block& w, double eps) {
    bool yielded = false;
    Elastic_Plastic(w.Steel_Modulus, w.Steel_Yield_Stress, eps, yielded);
    return yielded;
}

// The yield mark of the mild bars at trial depth c, where the strains fall downwards. The law runs
// on every slice, but only a slice that holds bar area can show yielded steel; beyond the outermost
// bar the strain is larger than any bar's. The first and last of those slices carry the extreme
// strains.
bool Bar_Slices_Yield(const Section_Slice_Arrays_Block& w, double phi, double c) {
    const double* depth = w.Steel_Slice_Depth_Packed;
    const int count = std::min(w.Steel_Slice_Count, w.Slice_Count);
    if (count < 1) return false;
    return Bar_Yields(w, (c - depth[1]) * phi) || Bar_Yields(w, (c - depth[count]) * phi);
}

// Whether the concrete law takes compressive strain eps > 0 on its rising parabola. Once a slice
// does, every compressed slice below it does too: their strains are smaller.
bool On_Parabola(const Concrete_Law& law, double eps) {
    return !(eps > kCrushingStrain) && (eps / law.e0 < 1.0 || law.e0 >= kCrushingStrain);
}

// The last slice from `after` on whose strain (c - y) phi is compressive (`after` when none is).
// The strains fall from slice to slice, and the slice centres lie near (i - 1/2) t: a short walk
// from there finds it.
int Last_Compressed_Slice(const Section_Slice_Arrays_Block& w, double c, double phi, int after) {
    const int n = w.Slice_Count;
    const double* depth = w.Slice_Centre_Depth;
    auto compressed = [&](int i) { return (c - depth[i]) * phi > 0.0; };
    const double guess = c / w.Slice_Thickness + 0.5;
    int j = after;
    if (!(guess > after)) {
        j = after;
    } else if (!(guess < n)) {
        j = n;
    } else {
        j = static_cast<int>(guess);
    }
    while (j < n && compressed(j + 1)) ++j;
    while (j > after && !compressed(j)) --j;
    return j;
}

// Two slices at a time in the vector registers of the target (SSE2 on x86-64): lane by lane the
// very IEEE operations of the scalar law.
typedef double Slice_Pair __attribute__((vector_size(2 * sizeof(double))));

Slice_Pair Load_Pair(const double* p) {
    Slice_Pair v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// Adds to `sum`, in slice order, the forces of slices first..last on the parabola
// fc (2 r - r^2) with r = eps / e0, and returns it.
double Add_Parabola_Forces(const Concrete_Law& law, const double* depth, const double* area, double c, double phi,
                           int first, int last, double sum) {
    const Slice_Pair cc = {c, c}, pp = {phi, phi}, e0 = {law.e0, law.e0}, fc = {law.fc, law.fc}, two = {2.0, 2.0};
    int i = first;
    for (; i + 1 <= last; i += 2) {
        const Slice_Pair r = (cc - Load_Pair(depth + i)) * pp / e0;
        const Slice_Pair force = fc * (two * r - r * r) * Load_Pair(area + i);
        sum += force[0];
        sum += force[1];
    }
    for (; i <= last; ++i) {
        const double r = (c - depth[i]) * phi / law.e0;
        sum += law.fc * (2.0 * r - r * r) * area[i];
    }
    return sum;
}

// The bar sum over the slices that hold bars, two at a time, added in slice order: the other slices
// add exact zeros.
double Add_Bar_Forces(const Section_Slice_Arrays_Block& w, double c, double phi) {
    const double* depth = w.Steel_Slice_Depth_Packed;
    const double* area = w.Steel_Slice_Area_Packed;
    const int count = std::min(w.Steel_Slice_Count, w.Slice_Count);
    const double es = w.Steel_Modulus, fy = w.Steel_Yield_Stress;
    const Slice_Pair cc = {c, c}, pp = {phi, phi}, ee = {es, es}, high = {fy, fy}, low = -high;
    double sum = 0.0;
    int j = 1;
    for (; j + 1 <= count; j += 2) {
        // Elastic_Plastic lane by lane: E eps, clipped at +fy first, else at -fy.
        const Slice_Pair sigma = ee * ((cc - Load_Pair(depth + j)) * pp);
        const Slice_Pair force = Load_Pair(area + j) * (sigma > high ? high : (sigma < low ? low : sigma));
        sum += force[0];
        sum += force[1];
    }
    bool unused = false;
    for (; j <= count; ++j) sum += area[j] * Elastic_Plastic(es, fy, (c - depth[j]) * phi, unused);
    return sum;
}

// The strand (or high-strength bar) sum over the slices that hold them, in slice order: each at its
// strain plus the strand prestrain, as Reinforcement_Slice_Stresses takes it.
double Add_Strand_Forces(const Section_Slice_Arrays_Block& w, double c, double phi) {
    const double* depth = w.Steel_Slice_Depth_Packed;
    const double* area = w.Steel_Slice_Area_Packed;
    const int count = std::min(w.Steel_Slice_Count, w.Slice_Count);
    const double to_run_units = Is_SI() ? kKpaPerKsi : 1.0;
    const High_Strength_Law* law = Find_Law(w.Steel_Model_Code);
    if (!law) return 0.0;
    const int size = w.Strand_Size_Code;
    const double prestrain = w.Strand_Prestrain;
    double sum = 0.0;
    for (int j = 1; j <= count; ++j)
        sum += area[j] * (High_Strength_Stress_Ksi(*law, (c - depth[j]) * phi + prestrain, size) * to_run_units);
    return sum;
}

// Stores pair v into p[0] and p[1].
void Store_Pair(double* p, Slice_Pair v) { std::memcpy(p, &v, sizeof v); }

// The full walk of plain concrete and mild bars where the strains fall downwards: pass by pass over
// the slice arrays, two slices at a time, each value by the very operations of the one walk; then
// the sums in slice order from the stored forces.
void Walk_Falling_Strains(Section_Slice_Arrays_Block& w, double phi, double c, double x, double& concrete_force,
                          double& rebar_force) {
    const int n = w.Slice_Count;
    const double* depth = w.Slice_Centre_Depth;
    double* strain = w.Slice_Strain;
    const Slice_Pair cc = {c, c}, pp = {phi, phi};
    int i = 1;
    for (; i + 1 <= n; i += 2) Store_Pair(strain + i, (cc - Load_Pair(depth + i)) * pp);
    for (; i <= n; ++i) strain[i] = (c - depth[i]) * phi;

    // Bars: Elastic_Plastic at every slice, clipped at +fy first, else at -fy.
    const double es = w.Steel_Modulus, fy = w.Steel_Yield_Stress;
    const Slice_Pair ee = {es, es}, high = {fy, fy}, low = -high;
    double* steel_stress = w.Steel_Slice_Stress;
    double* steel_force = w.Steel_Slice_Force;
    const double* steel_area = w.Steel_Slice_Area;
    for (i = 1; i + 1 <= n; i += 2) {
        const Slice_Pair sigma = ee * Load_Pair(strain + i);
        const Slice_Pair clipped = sigma > high ? high : (sigma < low ? low : sigma);
        Store_Pair(steel_stress + i, clipped);
        Store_Pair(steel_force + i, Load_Pair(steel_area + i) * clipped);
    }
    bool unused = false;
    for (; i <= n; ++i) {
        steel_stress[i] = Elastic_Plastic(es, fy, strain[i], unused);
        steel_force[i] = steel_area[i] * steel_stress[i];
    }
    for (i = n + 1; i <= kMaxSlices; ++i) steel_stress[i] = 0.0;

    // Concrete: crushed slices and slices past the peak at the top, the parabola down to the neutral
    // axis, tension slices down to the first crack, and nothing below it.
    bool cracked = Starts_Cracked(w, phi, x);
    const Concrete_Law law = Concrete_Law_Of(w, w.Cracked_By_Axial_Tension);
    double* stress = w.Concrete_Slice_Stress;
    for (i = 1; i <= n && strain[i] > 0.0 && !On_Parabola(law, strain[i]); ++i)
        stress[i] = Concrete_Law_Stress(law, strain[i], cracked);
    const int last = Last_Compressed_Slice(w, c, phi, i - 1);
    const Slice_Pair e0 = {law.e0, law.e0}, fc = {law.fc, law.fc}, two = {2.0, 2.0};
    for (; i + 1 <= last; i += 2) {
        const Slice_Pair r = Load_Pair(strain + i) / e0;
        Store_Pair(stress + i, fc * (two * r - r * r));
    }
    for (; i <= last; ++i) stress[i] = Concrete_Law_Stress(law, strain[i], cracked);
    for (i = last + 1; i <= n && !cracked; ++i) stress[i] = Concrete_Law_Stress(law, strain[i], cracked);
    const int carried = i - 1;  // the slices below carry nothing
    for (; i <= n; ++i) stress[i] = 0.0;

    double* force = w.Concrete_Slice_Force;
    const double* area = w.Concrete_Slice_Area;
    for (i = 1; i + 1 <= n; i += 2) Store_Pair(force + i, Load_Pair(stress + i) * Load_Pair(area + i));
    for (; i <= n; ++i) force[i] = stress[i] * area[i];

    double fc_sum = 0.0;
    for (i = 1; i <= carried; ++i) fc_sum += force[i];
    double fs_sum = 0.0;
    const int bar_slices = std::min(w.Steel_Slice_Count, n);
    for (int j = 1; j <= bar_slices; ++j) fs_sum += steel_force[w.Steel_Slice_Index[j]];

    w.Concrete_Cracked = cracked;
    if (Bar_Slices_Yield(w, phi, c)) w.Steel_Yielded = true;
    concrete_force = fc_sum;
    rebar_force = fs_sum;
}
}  // namespace

bool Concrete_And_Mild_Bar_Walk(double phi, double c, double x, double& concrete_force, double& rebar_force) {
    Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
    if (w.Concrete_Model_Code != Concrete_Plain || w.Steel_Model_Code != Steel_Mild_Bars) return false;
    const int n = Slices();
    if (n > kMaxSlices) return false;
    if (Strains_Fall_Downwards(w, phi, c)) {
        Walk_Falling_Strains(w, phi, c, x, concrete_force, rebar_force);
        return true;
    }
    bool cracked = Starts_Cracked(w, phi, x);
    const Concrete_Law law = Concrete_Law_Of(w, w.Cracked_By_Axial_Tension);
    const double es = w.Steel_Modulus, fy = w.Steel_Yield_Stress;
    bool yielded = false;
    double fc_sum = 0.0, fs_sum = 0.0;
    for (int i = 1; i <= n; ++i) {
        const double eps = (c - w.Slice_Centre_Depth[i]) * phi;
        w.Slice_Strain[i] = eps;
        const double sc = Concrete_Law_Stress(law, eps, cracked);
        w.Concrete_Slice_Stress[i] = sc;
        const double fcs = sc * w.Concrete_Slice_Area[i];
        w.Concrete_Slice_Force[i] = fcs;
        fc_sum += fcs;
        const double ss = Bar_Slice_Stress(w, i, es, fy, eps, yielded);
        w.Steel_Slice_Stress[i] = ss;
        const double fss = w.Steel_Slice_Area[i] * ss;
        w.Steel_Slice_Force[i] = fss;
        fs_sum += fss;
    }
    for (int i = n + 1; i <= kMaxSlices; ++i) w.Steel_Slice_Stress[i] = 0.0;
    w.Concrete_Cracked = cracked;
    if (yielded) w.Steel_Yielded = true;
    concrete_force = fc_sum;
    rebar_force = fs_sum;
    return true;
}

bool Concrete_And_Bar_Forces(double phi, double c, double x, double& concrete_force, double& rebar_force) {
    Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
    if (w.Concrete_Model_Code != Concrete_Plain) return false;
    const bool mild = w.Steel_Model_Code == Steel_Mild_Bars;
    if (!mild && !Find_Law(w.Steel_Model_Code)) return false;
    if (!Strains_Fall_Downwards(w, phi, c)) return false;
    const int n = w.Slice_Count;
    const double* depth = w.Slice_Centre_Depth;

    // The concrete sum in slice order, as the full walk adds it. A slice that carries nothing adds
    // an exact 0 to a sum that starts at +0, so the sum ends with the same bits where the walk stops
    // at the first cracked tension slice: every slice below it is cracked tension as well.
    bool cracked = Starts_Cracked(w, phi, x);
    const Concrete_Law law = Concrete_Law_Of(w, w.Cracked_By_Axial_Tension);
    const double* area = w.Concrete_Slice_Area;
    double fc_sum = 0.0;
    // Crushed slices and slices past the peak, at the top.
    int i = 1;
    for (; i <= n; ++i) {
        const double eps = (c - depth[i]) * phi;
        if (!(eps > 0.0) || On_Parabola(law, eps)) break;
        fc_sum += Concrete_Law_Stress(law, eps, cracked) * area[i];
    }
    // Below them down to the neutral axis every slice lies on the parabola.
    const int last = Last_Compressed_Slice(w, c, phi, i - 1);
    fc_sum = Add_Parabola_Forces(law, depth, area, c, phi, i, last, fc_sum);
    // Tension slices down to the first crack.
    for (i = last + 1; i <= n && !cracked; ++i)
        fc_sum += Concrete_Law_Stress(law, (c - depth[i]) * phi, cracked) * area[i];

    const double fs_sum = mild ? Add_Bar_Forces(w, c, phi) : Add_Strand_Forces(w, c, phi);

    w.Concrete_Cracked = cracked;
    // The laws of strands and high-strength bars leave no yield mark.
    if (mild && Bar_Slices_Yield(w, phi, c)) w.Steel_Yielded = true;
    concrete_force = fc_sum;
    rebar_force = fs_sum;
    return true;
}

double Concrete_Stress(double eps, bool& cracked, bool tension_cracks_all) {
    return Concrete_Law_Stress(Concrete_Law_Of(Section_Slice_Arrays, tension_cracks_all), eps, cracked);
}

void Concrete_Slice_Stresses(double phi, double x) {
    Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
    if (w.Concrete_Model_Code != Concrete_Plain) {
        for (int i = 1; i <= Slices(); ++i) w.Concrete_Slice_Stress[i] = 0.0;
        return;
    }
    const bool cracked = Starts_Cracked(w, phi, x);
    w.Concrete_Cracked =
        Concrete_Walk(w, Concrete_Law_Of(w, w.Cracked_By_Axial_Tension), cracked, w.Concrete_Slice_Stress);
}

void Concrete_Slice_Stresses_Second_Group(double phi, double x) {
    Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
    if (w.Core_Concrete_Model_Code != Concrete_Plain) return;
    if (Starts_Cracked(w, phi, x)) w.Concrete_Cracked = true;
    w.Concrete_Cracked = Concrete_Walk(w, Concrete_Law_Of(w, false), w.Concrete_Cracked, w.Core_Concrete_Slice_Stress);
}

double Strand_Stress_Ksi(int steel_model, double eps, int size_code) {
    const High_Strength_Law* law = Find_Law(steel_model);
    return law ? High_Strength_Stress_Ksi(*law, eps, size_code) : 0.0;
}

void Reinforcement_Slice_Stresses() {
    Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
    const int n = Slices();
    double* stress = w.Steel_Slice_Stress;
    const double* strain = w.Slice_Strain;
    // Slices past the section's own carry no steel; the ones within are all written below.
    for (int i = n + 1; i <= kMaxSlices; ++i) stress[i] = 0.0;
    if (w.Steel_Model_Code == Steel_Mild_Bars) {
        bool yielded = false;
        const double es = w.Steel_Modulus, fy = w.Steel_Yield_Stress;
        for (int i = 1; i <= n; ++i) stress[i] = Bar_Slice_Stress(w, i, es, fy, strain[i], yielded);
        if (yielded) w.Steel_Yielded = true;
        return;
    }
    const High_Strength_Law* law = Find_Law(w.Steel_Model_Code);
    if (!law) {
        for (int i = 1; i <= n && i <= kMaxSlices; ++i) stress[i] = 0.0;
        return;
    }
    const double to_run_units = Is_SI() ? kKpaPerKsi : 1.0;
    const int size = w.Strand_Size_Code;
    const double prestrain = w.Strand_Prestrain;
    for (int i = 1; i <= n; ++i) stress[i] = High_Strength_Stress_Ksi(*law, strain[i] + prestrain, size) * to_run_units;
}

void Steel_Slice_Stresses_All() {
    Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
    const int n = Slices();
    const double es = w.Casing_Modulus, fy = w.Casing_Yield_Stress;
    bool yielded = w.Steel_Yielded;
    for (int i = 1; i <= n; ++i) w.Casing_Slice_Stress[i] = Elastic_Plastic(es, fy, w.Slice_Strain[i], yielded);
    w.Steel_Yielded = yielded;
}

void Steel_Slice_Stresses_Range() {
    Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
    if (!(w.Core_Wall_Thickness > 0.0)) return;
    const int first = std::max(w.Core_First_Slice, 1);
    const int last = std::min(w.Core_Last_Slice, Slices());
    const double es = w.Core_Modulus, fy = w.Core_Yield_Stress;
    bool yielded = w.Steel_Yielded;
    for (int i = first; i <= last; ++i) w.Core_Slice_Stress[i] = Elastic_Plastic(es, fy, w.Slice_Strain[i], yielded);
    w.Steel_Yielded = yielded;
}
