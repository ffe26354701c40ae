// Section geometry initialisation and the prestress block.
#include "section/initialize_section.h"

#include <cmath>
#include <string>

#include "base/errors.h"
#include "base/report_io.h"
#include "model/pile_blocks.h"
#include "model/run_blocks.h"
#include "model/section_blocks.h"
#include "model/section_codes.h"
#include "section/concrete.h"
#include "section/geometry.h"
#include "section/material_laws.h"
#include "section/section_units.h"
#include "section/slicing.h"

namespace {

// PCI estimate of the nominal moment capacity, Mn = c D As fpu, by prestressed section type.
struct PCI_Moment_Row {
    int section_type;
    // Must agree with the number in `formula`: this one computes the moment, while the text is
    // what the report prints beside it.
    double coefficient;
    const char* formula;
};
const PCI_Moment_Row kPCIMoment[] = {
    {Type_Round_Prestressed, 0.32, "Mn = 0.32 D As fpu"},
    {Type_Round_Prestressed_Void, 0.34, "Mn = 0.34 D As fpu"},
    {Type_Square_Prestressed, 0.37, "Mn = 0.37 D As fpu"},
    {Type_Square_Prestressed_Void, 0.38, "Mn = 0.38 D As fpu"},
    {Type_Octagonal_Prestressed, 0.32, "Mn = 0.32 D As fpu"},
    {Type_Octagonal_Prestressed_Void, 0.34, "Mn = 0.34 D As fpu"},
};

// Linear search by section type. A type without a row yields nullptr, and the report then leaves
// out the moment line.
const PCI_Moment_Row* PCI_Moment_Of(int section_type) {
    for (const PCI_Moment_Row& row : kPCIMoment)
        if (row.section_type == section_type) return &row;
    return nullptr;
}

bool Rectangular_Outline(int shape) { return shape == Shape_Rectangle || shape == Shape_Square_With_Void; }
bool Polygon_Outline(int shape) { return shape == Shape_Polygon || shape == Shape_Polygon_With_Void; }
// Every unit code other than kUnitsSI counts as US, so an unset or unexpected code takes the pound
// and ksi path.
bool US_Section() { return Section_Slice_Arrays.Unit_System != kUnitsSI; }

// The untransformed bar coordinates stay as they are, so a call with another loading angle starts
// from the real layout instead of adding to the last rotation.
void Rotate_Bars() {
    Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
    Rotate_Polygon(w.Bar_X, w.Bar_Y, w.Bar_X_Transformed, w.Bar_Y_Transformed, w.Bar_Count);
}

void Rotate_Void_Centre() {
    Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
    Rotate_Point(w.Void_X, w.Void_Y, w.Void_X_Transformed, w.Void_Y_Transformed);
}

// The outline's extent in the loading direction becomes the sliced depth.
void Take_Depth_From_Outline() {
    Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
    Polygon_Y_Range(w.Polygon_Y_Transformed, w.Polygon_Count, w.Y_Min, w.Y_Max);
    // Y_Max is kept as well as the depth, because Set_Slice_Boundaries starts slicing there. A 20
    // by 20 square turned by 45 degrees gets a depth of about 28.28.
    w.Working_Depth = w.Y_Max - w.Y_Min;
}

// Working_Depth and Working_Width must still hold the unrotated dimensions on entry: the rectangle
// is built from them before the depth is replaced by the rotated extent.
void Transform_Outline() {
    Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
    const int shape = w.Section_Shape_Code;
    if (Rectangular_Outline(shape)) {
        // Half dimensions, as the origin is the section centre. Depth 20 and width 12 give the
        // corners (-6,-10), (6,-10), (6,10), (-6,10), counter-clockwise.
        const double d = w.Working_Depth / 2.0;
        const double b = w.Working_Width / 2.0;
        const double x[] = {-b, b, b, -b};
        const double y[] = {-d, -d, d, d};
        w.Polygon_Count = 4;
        for (int i = 1; i <= 4; ++i) {
            w.Polygon_X[i] = x[i - 1];
            w.Polygon_Y[i] = y[i - 1];
        }
    }
    // A steel pipe has no bars or outline to turn here, so it keeps the depth loaded by
    // Initialize_EI_Vars.
    if (shape == Shape_Steel_Pipe) return;
    Rotate_Bars();
    // The void or core centre lies at the section centre; it is transformed with the bars.
    if (w.Void_Count >= 1) Rotate_Void_Centre();
    if (Rectangular_Outline(shape) || Polygon_Outline(shape)) {
        // Keeps the count within the 1-based arrays, whose last slot is kMaxOutlinePoints; points
        // beyond it are ignored.
        if (w.Polygon_Count > kMaxOutlinePoints) w.Polygon_Count = kMaxOutlinePoints;
        Rotate_Polygon(w.Polygon_X, w.Polygon_Y, w.Polygon_X_Transformed, w.Polygon_Y_Transformed, w.Polygon_Count);
        Take_Depth_From_Outline();
    }
}

// Boundary 0 is the top edge and boundary n the bottom, so slice i lies between boundaries i-1 and
// i. With top 10, depth 20 and 100 slices the thickness is 0.2 and boundary 50 falls at 0.
void Set_Slice_Boundaries() {
    Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
    const int n = w.Slice_Count;
    w.Slice_Thickness = std::fabs(w.Working_Depth) / n;
    const int shape = w.Section_Shape_Code;
    // A rotated outline need not reach equally far above and below the origin, so its own Y_Max is
    // the top. The other shapes are taken as centred, with the top at half the depth.
    const double top = Rectangular_Outline(shape) || Polygon_Outline(shape) ? w.Y_Max : w.Working_Depth / 2.0;
    // Each boundary is measured from the top rather than from its neighbour, so rounding does not
    // build up down the section.
    for (int i = 0; i <= n; ++i) w.Slice_Boundary[i] = top - i * w.Slice_Thickness;
}

// The sliced model divides by the depth and the concrete law by f'c: refuse values that would
// carry 0/0 through every slice.
bool Section_Values_Usable(int concrete_model) {
    const Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
    const int s = Run_State.Current_Section;
    // The negated comparison also catches NaN, which a plain `<= 0` test would let through;
    // isfinite adds the infinite case.
    if (!(w.Working_Depth > 0.0) || !std::isfinite(w.Working_Depth)) {
        Input_Error(92, {"Problem:  The depth of pile section " + Fmt_I0(s) +
                             " in the loading direction is not greater than 0.",
                         "Solution: Enter the dimensions of the section."});
        return false;
    }
    if (concrete_model == Concrete_Plain && !(w.Concrete_Strength > 0.0)) {
        Input_Error(92, {"Problem:  The compressive strength of concrete of pile section " + Fmt_I0(s) +
                             " is not greater than 0.",
                         "Solution: Enter a positive compressive strength of concrete."});
        return false;
    }
    return true;
}

// A label/value line with the value in Fw.d and an optional unit text after one blank.
void Write_Value_Line(std::string_view label, double value, int w, int d, std::string_view unit) {
    Open_Value_Line(label);
    Out_F(Report_File, value, w, d);
    if (!unit.empty()) {
        Out_Text(Report_File, " ");
        Out_Text(Report_File, unit);
    }
    Out_End_Line(Report_File);
}

// Reports the failure and also records it: n = 14 for concrete sets error code 214, n = 15 for
// steel sets 215.
void Prestress_Area_Error(int n, const char* what, double area) {
    Write_Text_Line("**** Runtime Error No. " + Fmt_I0(n) + " ****");
    Write_Blank_Line();
    Write_Text_Line("An error occurred in prestressing computations");
    Out_Text(Report_File, std::string("The computed area of ") + what + " in the section is less than 0.0 = ");
    Out_F(Report_File, area, 15, 5);
    Out_End_Line(Report_File);
    char id[9];
    Make_Error_Id(id, false, n);
    Set_Error_Code(id, 200 + n);
}

// Compression is positive, so eps, steel_stress and nt come out negative. In US runs p0 and pe are
// in pounds, while the forces derived from area times ksi are in kips. A null formula means no
// moment estimate.
struct Prestress_Values {
    double p0, loss, pe, ac, as, f_pc, steel_stress, ec, eps, tcr, ag, pn, n_unfactored, nt, mn;
    const char* formula;
};

void Write_Prestress_Block(const Prestress_Values& v) {
    const Section_Unit_Labels_Block& u = Section_Unit_Labels;
    const bool us = US_Section();
    // Applied to p0 and pe alone, since the other forces are already in kips. 150000 pounds prints
    // as 150.000.
    const double force_scale = us ? 1.0 / kPoundsPerKip : 1.0;
    // Three decimals would round a small SI area such as 0.000987 to 0.001, so SI runs print six.
    const int area_decimals = us ? 3 : 6;
    const std::string area_unit = std::string(" sq.") + u.Length;

    Write_Blank_Line();
    Write_Text_Line("Computation of Loss of Prestress:");
    Write_Text_Line("---------------------------------");
    Write_Blank_Line();
    Write_Value_Line("Initial Prestressing Force", v.p0 * force_scale, 12, 3, u.Force);
    Write_Value_Line("Fraction of Loss of Prestress", v.loss, 12, 3, "");
    Write_Value_Line("Effective Prestressing Force After Losses", v.pe * force_scale, 12, 3, u.Force);
    Open_Value_Line("Area of Concrete, Ac      ");
    Out_F(Report_File, v.ac, 12, area_decimals);
    Out_Line(Report_File, area_unit);
    Open_Value_Line("Area of Steel, As         ");
    Out_F(Report_File, v.as, 12, area_decimals);
    Out_Line(Report_File, area_unit);
    Write_Value_Line("Stress in Concrete After Losses, f_pc", v.f_pc, 12, 3, u.Stress);
    Write_Value_Line("Stress in Steel After Losses", v.steel_stress, 12, 3, u.Stress);
    Write_Value_Line("Compressive Strain in Concrete After Losses", v.ec, 12, 7, "");
    Write_Value_Line("Tensile Strain in Steel After Losses", v.eps, 12, 7, "");
    Write_Value_Line("Axial Tension Load for Cracking of Concrete", v.tcr, 12, 3, u.Force);
    Write_Blank_Line();
    Write_Text_Line("Estimated Structural Capacities Computed Using PCI Equations:");
    Write_Text_Line(std::string(61, '-'));
    Write_Blank_Line();
    Write_Value_Line("Nom. Axial Cap., Pn = (0.85 f'c - 0.60 f_pc) Ag", v.pn, 12, 3, u.Force);
    Write_Value_Line("Unfac. Axial Load Cap. N  = (0.33 f'c - 0.27 f_pc) Ag", v.n_unfactored, 12, 3, u.Force);
    Write_Value_Line("Axial Capacity in Tension, Nt = As fpu", v.nt, 12, 3, u.Force);
    if (v.formula) Write_Value_Line(std::string("Nom. Moment Capacity, ") + v.formula, v.mn, 12, 3, u.Moment);
    Write_Blank_Line();
    Write_Text_Line("Note:  The estimate of nominal moment capacity is based on equations that    ");
    Write_Text_Line("assume compressive strength of concrete is 6,000 psi (41.4 MPa), the value   ");
    Write_Text_Line("of prestress after losses is 700 psi (4.83 MPa), and axial thrust force is   ");
    Write_Text_Line("zero. When input values for these factors are different, the estimated value ");
    Write_Text_Line("of nominal moment capacity will differ from the capacity computed by Varno   ");
    Write_Text_Line("and should be considered only as an approximate check.");
    Write_Blank_Line();
}

// Strains that prestressing leaves in concrete and strands, and the PCI estimates of capacity.
void Prestress_Block() {
    Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
    double ac = 0.0;
    double as = 0.0;
    // The areas are sums over the slices, so Compute_Slice_Areas must have run for this section
    // first.
    for (int i = 1; i <= w.Slice_Count; ++i) {
        ac += w.Concrete_Slice_Area[i];
        as += w.Steel_Slice_Area[i];
    }
    w.Total_Steel_Area = as;
    // Zero and NaN are refused along with negative sums, because the prestrain below divides by
    // this area.
    if (!(ac > 0.0)) {
        Prestress_Area_Error(14, "concrete", ac);
        return;
    }
    if (!(as > 0.0)) {
        Prestress_Area_Error(15, "steel", as);
        return;
    }
    // A zero strand modulus would carry an infinite prestrain into every strand law.
    if (!(w.Steel_Modulus > 0.0)) {
        Input_Error(92, {"Problem:  The modulus of elasticity of the strands of pile section " +
                             Fmt_I0(Run_State.Current_Section) + " is not greater than 0.",
                         "Solution: Enter a strand type whose modulus is known."});
        return;
    }
    // Clears every slot, not just those up to Slice_Count, so no strain of a section with more
    // slices stays behind.
    for (int i = 1; i <= kMaxSlices; ++i) w.Slice_Strain[i] = 0.0;

    // Forces are held in pounds in US runs while the moduli are in ksi.
    const double k = US_Section() ? kPoundsPerKip : 1.0;
    const double ec_modulus = w.Concrete_Modulus;
    const double eps_modulus = w.Steel_Modulus;
    const double fc = w.Concrete_Strength;
    const double fpu = w.Steel_Yield_Stress;
    Prestress_Values v{};
    v.p0 = w.Prestress_Force;
    v.loss = w.Prestress_Loss_Fraction;
    v.pe = (1.0 - v.loss) * v.p0;
    v.ac = ac;
    v.as = as;
    // The effective force spread over the concrete as elastic strain. With pe = 80000 lb, ac =
    // 200, a modulus of 4000 ksi and k = 1000 this is 0.0001, and f_pc below becomes 0.4 ksi.
    v.ec = v.pe / (ac * ec_modulus * k);
    // The same force pulls the strands, hence the minus sign. With as = 2 and a modulus of 28500
    // ksi the strain is about -0.0014 and the stress -40 ksi, so 80 kips of tension balance 80
    // kips of compression.
    v.eps = -v.pe / (as * eps_modulus * k);
    w.Concrete_Prestrain = v.ec;
    w.Strand_Prestrain = v.eps;
    v.f_pc = v.ec * ec_modulus;
    v.steel_stress = v.eps * eps_modulus;
    v.ag = ac + as;
    // Existing compression from prestress uses up part of the strength. With fc = 6, f_pc = 0.4
    // and ag = 202 this is (5.1 - 0.24) * 202 = 981.72 kips.
    v.pn = (0.85 * fc - 0.6 * v.f_pc) * v.ag;
    v.n_unfactored = v.ag * (0.33 * fc - 0.27 * v.f_pc);
    const double ecr = w.Concrete_Cracking_Strain;
    // At cracking the concrete is at strain ecr and the strands at ecr on top of their prestrain,
    // both taken as elastic. With ecr = -0.0001 and the values above, -80 and about -85.7 add up
    // to roughly -165.7 kips.
    v.tcr = ac * ec_modulus * ecr + (ecr + v.eps) * as * eps_modulus;
    v.nt = -as * fpu;
    w.Nominal_Compression_Capacity = v.pn;
    w.Nominal_Tension_Capacity = v.nt;
    w.Cracking_Tension_Load = v.tcr;

    const int s = Run_State.Current_Section;
    // The range test comes before the table is indexed; -1 stands for having no valid section.
    const int type = s >= 1 && s <= kMaxSections ? Pile_Section_Table.Section[s].i_Section_Type : -1;
    if (const PCI_Moment_Row* row = PCI_Moment_Of(type)) {
        // Working_Depth is the depth in the loading direction, so for a square or octagonal
        // outline the estimate can change with the angle. A coefficient of 0.32, depth 20, as = 2
        // and fpu = 250 give 3200 kip-inches.
        v.mn = row->coefficient * w.Working_Depth * as * fpu;
        v.formula = row->formula;
    }
    // Only the printing is skipped on later calls; the prestrains and capacities above are
    // refreshed each time.
    if (w.Prestress_Report_Written) return;
    Write_Prestress_Block(v);
    w.Prestress_Report_Written = true;
}

}  // namespace

void Initialize_EI_Vars(double loading_angle, int concrete_model) {
    Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
    // A count outside 1 to kMaxSlices becomes kMaxSlices, which keeps the thickness division off
    // zero and the slice loops inside their arrays.
    if (w.Slice_Count < 1 || w.Slice_Count > kMaxSlices) w.Slice_Count = kMaxSlices;

    const int shape = w.Section_Shape_Code;
    // Reloaded on each call because the previous one may have left the rotated extent here;
    // building the rectangle from that would make the section grow from call to call.
    w.Working_Depth = w.Section_Depth_D1;
    w.Working_Width = Rectangular_Outline(shape) ? w.Section_Width_W1 : w.Section_Depth_D1;

    // The coefficients must be set before Transform_Outline, whose rotations of bars, void centre
    // and outline all read them.
    w.Rotation_11 = std::cos(loading_angle);
    w.Rotation_21 = std::sin(loading_angle);
    w.Rotation_12 = -std::sin(loading_angle);
    w.Rotation_22 = std::cos(loading_angle);
    Transform_Outline();
    if (!Section_Values_Usable(concrete_model)) return;

    Set_Slice_Boundaries();
    Compute_Slice_Areas();
    // Stops before Prestress_Block can use slice areas left by a failed computation.
    if (Error_Word > 0) return;
    Set_Slice_Positions();
    Index_Steel_Slices();
    // Has to precede Prestress_Block, which reads the concrete modulus and the cracking strain.
    Compute_Concrete_Parameters(concrete_model);
    // The test relies on the numeric order of the steel codes: every code from
    // kFirstPrestressedSteelModel upwards takes the prestressed path, so the number given to a new
    // model matters.
    if (w.Steel_Model_Code >= kFirstPrestressedSteelModel) {
        Prestress_Block();
    } else {
        // A reinforced section after a prestressed one must not inherit its prestrains.
        w.Concrete_Prestrain = 0.0;
        w.Strand_Prestrain = 0.0;
    }
}
