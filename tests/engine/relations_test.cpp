// Relations that every input the engine solves must keep, run over the examples and the golden
// inputs: each row poses the problem another way, or checks a law of statics on what the run wrote,
// and needs no captured output.
//
//   (a) every solved load case is in equilibrium as a whole pile, checked here from the plot file's
//       node rows and the applied loads, independently of the engine's own check;
//   (b) the load cases in reverse order give each case the same node results;
//   (c) a uniform section split in two at a node gives the same node results;
//   (d) a problem with the optional analyses converted exactly from SI to US customary units gives
//       the same answers, up to the unit of each printed column.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "model/blocks.h"
#include "testkit/e2e_piles.h"
#include "testkit/run_support.h"

namespace {

using Lines = std::vector<std::string>;

// ---- the inputs ---------------------------------------------------------------------------------

bool Ends_With(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// examples/*.dat and tests/report/data/golden_*.dat, as paths below the source tree.
std::vector<std::string> Relation_Inputs() {
    std::vector<std::string> inputs;
    for (const std::string& name : varno_test::Names_In(varno_test::Source_Path("examples")))
        if (Ends_With(name, ".dat")) inputs.push_back("examples/" + name);
    for (const std::string& name : varno_test::Names_In(varno_test::Source_Path("tests/report/data")))
        if (name.rfind("golden_", 0) == 0 && Ends_With(name, ".dat")) inputs.push_back("tests/report/data/" + name);
    return inputs;
}

std::string Input_Text(const std::string& path) {
    std::string text;
    if (!varno_test::Read_File(varno_test::Source_Path(path), text)) ADD_FAILURE() << path << " cannot be read";
    return text;
}

// More moment-curvature file names than any input asks for.
std::string Mc_Names() {
    std::string names;
    char name[32];
    for (int k = 1; k <= 400; ++k) {
        std::snprintf(name, sizeof name, "mc%03d.txt\n", k);
        names += name;
    }
    return names;
}

varno_test::Run_Output Run_Text(const std::string& input) {
    return varno_test::Run_Input_Text(input, 1, "", {"case", Mc_Names()});
}

// ---- the node rows of the plot file --------------------------------------------------------------

struct Node_Row {
    double x, y, M, V, p, EI;
    std::string text;
};
using Case_Rows = std::vector<Node_Row>;

// The node rows of every reported load case, in the order the cases were reported; a case starts
// at its node 1.
std::vector<Case_Rows> Node_Rows_Of(const std::string& plot) {
    std::vector<Case_Rows> cases;
    for (const std::string& line : varno_test::Split_Lines(plot)) {
        const std::size_t label = line.find("Line 10(");
        if (label == std::string::npos) continue;
        const int node = std::stoi(line.substr(label + 8, 3));
        Node_Row r{};
        std::istringstream values(line.substr(0, label));
        values >> r.x >> r.y >> r.M >> r.V >> r.p >> r.EI;
        r.text = line;
        if (node == 1 || cases.empty()) cases.emplace_back();
        cases.back().push_back(r);
    }
    return cases;
}

// ---- the LOADING section ------------------------------------------------------------------------

// Where the case lines of LOADING stand in the input's lines: [first, first + count).
struct Loading_Lines {
    std::size_t first = 0;
    int count = 0;
};

Loading_Lines Find_Loading(const Lines& lines) {
    Loading_Lines l;
    const auto at = std::find(lines.begin(), lines.end(), "LOADING");
    if (at == lines.end() || at + 1 == lines.end()) return l;
    l.first = static_cast<std::size_t>(at - lines.begin()) + 2;
    l.count = std::stoi(*(at + 1));
    return l;
}

struct Head_Case {
    int type;
    double thrust;  // solver units: lb or kN, compression positive
};

// The loading type and axial thrust of every solved case: from LOADING, or under LRFD from the
// combinations the run formed, each a shear and a moment at the head with its factored thrust.
std::vector<Head_Case> Head_Cases(const Lines& lines) {
    std::vector<Head_Case> cases;
    if (Run_Options.ib_UseLRFD) {
        for (int k = 1; k <= LRFD_Combinations.LRFD_Combination_Count; ++k)
            cases.push_back({1, LRFD_Combinations.Factored_Vertical_Force[k]});
        return cases;
    }
    const Loading_Lines l = Find_Loading(lines);
    for (int k = 0; k < l.count; ++k) {
        std::istringstream fields(lines[l.first + static_cast<std::size_t>(k)]);
        int number = 0;
        Head_Case c{};
        double load_1 = 0.0, load_2 = 0.0;
        fields >> number >> c.type >> load_1 >> load_2 >> c.thrust;
        cases.push_back(c);
    }
    return cases;
}

// ---- the applied distributed load ----------------------------------------------------------------

// Exact integral over [a, b] of a load polygon (depths ascending, linear between the points, 0
// outside them).
double Polygon_Integral(const double* depth, const double* load, int n, double a, double b) {
    double f = 0.0;
    for (int k = 1; k < n; ++k) {
        const double lo = std::max(a, depth[k]), hi = std::min(b, depth[k + 1]);
        if (!(hi > lo)) continue;
        const double slope = (load[k + 1] - load[k]) / (depth[k + 1] - depth[k]);
        f += 0.5 * (2.0 * load[k] + (lo - depth[k] + hi - depth[k]) * slope) * (hi - lo);
    }
    return f;
}

// The applied lateral load of case k (1-based) over [a, b] along the pile, as the input gives it.
double Applied_Load(int k, double a, double b) {
    if (Run_Options.ib_UseLRFD) {
        const LRFD_Loading_Groups_Block& g = LRFD_Loading_Groups;
        double f = 0.0;
        for (int j = 1; j <= g.LRFD_Group_Count; ++j)
            f += LRFD_Combinations.LRFD_Load_Factor[g.LRFD_Load_Type[j]][k] *
                 Polygon_Integral(g.LRFD_Dist_Depth[j], g.LRFD_Dist_Load[j], g.LRFD_Dist_Count[j], a, b);
        return f;
    }
    const int profile = Run_Options.ib_DistLoad_All ? k : Run_Options.ib_DistLoad_One ? 0 : -1;
    if (profile < 0) return 0.0;
    const Distributed_Load_Table_Block& t = Distributed_Load_Table;
    return Polygon_Integral(t.Dist_Load_Depth[profile], t.Dist_Load_Value[profile], t.Dist_Load_Count[profile], a, b);
}

// ---- (a) the whole pile in equilibrium ------------------------------------------------------------

// Statics of the pile as a whole, with the integrals over the nodes' tributary lengths (half a
// spacing at the head and the tip), q the net lateral load (applied load plus soil reaction p):
//   forces:             V(head) + integral of q                   = V(tip)
//   moments about head: M(head) + P (y(head) - y(tip)) + L V(tip) = integral of q x.
// Under loading type 5 the printed head shear is a one-sided estimate; the head shear is taken
// from the moments of nodes 1 and 2 and the load of the head's half spacing instead.
struct Balance {
    double force, force_scale, moment, moment_scale;
};

Balance Whole_Pile(const Case_Rows& r, int k, const Head_Case& c) {
    const int N = static_cast<int>(r.size());
    const double L = r[N - 1].x - r[0].x;
    const double h = L / (N - 1);
    const double P = c.thrust;
    Balance b{};
    double head_load = 0.0;
    for (int m = 0; m < N; ++m) {
        const double half = m == 0 || m == N - 1 ? 0.5 * h : h;
        const double x = r[m].x - r[0].x;
        const double applied = Applied_Load(k, std::max(0.0, x - 0.5 * h), std::min(L, x + 0.5 * h));
        const double q = r[m].p * half + applied;
        if (m == 0) head_load = q;
        b.force += q;
        b.moment -= q * x;
        b.force_scale += std::fabs(r[m].p * half) + std::fabs(applied);
        b.moment_scale += (std::fabs(r[m].p * half) + std::fabs(applied)) * x;
    }
    double head_shear = r[0].V;
    if (c.type == 5) {
        const double f1 = r[0].M + P * r[0].y, f2 = r[1].M + P * r[1].y;
        head_shear = (f2 - f1) / h - head_load;
        b.force_scale += (std::fabs(f1) + std::fabs(f2)) / h;
    }
    const double tip_shear = r[N - 1].V;
    b.force += head_shear - tip_shear;
    b.force_scale += std::fabs(head_shear) + std::fabs(tip_shear);
    const double p_delta = P * (r[0].y - r[N - 1].y);
    b.moment += r[0].M + p_delta + L * tip_shear;
    b.moment_scale += std::fabs(r[0].M) + std::fabs(p_delta) + L * std::fabs(tip_shear);
    return b;
}

// The plot file prints eight significant digits: each term above is a product of up to three
// printed values (spacing, depth, reaction), within 1.5e-7 of its exact value, so a balanced pile
// shows at most that part of the sum of the terms' magnitudes; 2e-7 leaves room for the sums.
constexpr double kPrintedBalance = 2.0e-7;

class Relations : public testing::TestWithParam<std::string> {};

TEST_P(Relations, EverySolvedCaseBalancesAsAWholePile) {
    const std::string input = Input_Text(GetParam());
    const varno_test::Run_Output run = Run_Text(input);
    ASSERT_LT(run.result, 100) << "the run ended with an error";
    const std::vector<Case_Rows> cases = Node_Rows_Of(run.plot);
    if (Run_Options.i_Analysis_Type != 3) {
        EXPECT_TRUE(cases.empty());
        return;
    }
    const std::vector<Head_Case> heads = Head_Cases(varno_test::Split_Lines(input));
    ASSERT_EQ(cases.size(), heads.size()) << "every case is solved and reported";
    for (std::size_t k = 0; k < cases.size(); ++k) {
        ASSERT_GE(cases[k].size(), 3u);
        const Balance b = Whole_Pile(cases[k], static_cast<int>(k) + 1, heads[k]);
        EXPECT_LE(std::fabs(b.force), kPrintedBalance * b.force_scale) << "case " << k + 1 << " forces";
        EXPECT_LE(std::fabs(b.moment), kPrintedBalance * b.moment_scale) << "case " << k + 1 << " moments";
    }
}

// ---- (b) the load cases in another order ---------------------------------------------------------

// The LOADING case lines in reverse order. Only where nothing else is given per case in case order
// (distributed loads or soil movements for all cases, LRFD combinations): "" otherwise.
std::string Reversed_Cases(const std::string& input) {
    if (input.find("UseDistributedLoading ALL") != std::string::npos ||
        input.find("UseSoilMovement ALL") != std::string::npos || input.find("UseLRFD YES") != std::string::npos)
        return "";
    Lines lines = varno_test::Split_Lines(input);
    const Loading_Lines l = Find_Loading(lines);
    if (l.count < 2) return "";
    const auto first = lines.begin() + static_cast<long>(l.first);
    std::reverse(first, first + l.count);
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

TEST_P(Relations, LoadCasesInReverseOrderGiveTheSameResults) {
    const std::string input = Input_Text(GetParam());
    const std::string reversed = Reversed_Cases(input);
    if (reversed.empty()) GTEST_SKIP() << "fewer than two cases, or data given per case in case order";
    const std::vector<Case_Rows> forward = Node_Rows_Of(Run_Text(input).plot);
    const std::vector<Case_Rows> backward = Node_Rows_Of(Run_Text(reversed).plot);
    ASSERT_EQ(forward.size(), backward.size());
    const std::size_t n = forward.size();
    for (std::size_t k = 0; k < n; ++k) {
        const Case_Rows& a = forward[k];
        const Case_Rows& b = backward[n - 1 - k];
        ASSERT_EQ(a.size(), b.size()) << "case " << k + 1;
        for (std::size_t i = 0; i < a.size(); ++i) ASSERT_EQ(a[i].text, b[i].text) << "case " << k + 1;
    }
}

// ---- (c) a section split in two at a node ---------------------------------------------------------

// The lines of one section in SECTIONS: [first, end), its number line first.
struct Section_Lines {
    std::size_t first, end;
    int type;
    double length;  // input units: ft or m
    bool uniform;   // the same properties at its top and bottom
};

// Value lines after the shape code of an elastic shape 1..6, without and with the plastic moments.
constexpr int kShapeLines[2][7] = {{0, 9, 7, 9, 7, 7, 8}, {0, 11, 9, 11, 8, 8, 10}};

// The sections of an input whose sections are all steel pipes (type 4) or elastic (11, 12), whose
// lines can be told apart without the other types' blocks; empty for any other input.
std::vector<Section_Lines> Simple_Sections(const Lines& lines) {
    std::vector<Section_Lines> sections;
    const auto at = std::find(lines.begin(), lines.end(), "SECTIONS");
    if (at == lines.end()) return {};
    std::size_t i = static_cast<std::size_t>(at - lines.begin()) + 1;
    const int count = std::stoi(lines.at(i++));
    const auto value = [&](std::size_t k) { return std::stod(lines.at(k)); };
    for (int s = 1; s <= count; ++s) {
        Section_Lines sec{i, 0, std::stoi(lines.at(i + 1)), value(i + 2), true};
        if (sec.type == 4) {
            sec.end = i + 8;
        } else if (sec.type == 11 || sec.type == 12) {
            const bool plastic = sec.type == 12;
            std::size_t k = i + 3;
            if (plastic) {  // the shear capacities at the top and the bottom
                sec.uniform = value(k) == value(k + 1);
                k += 2;
            }
            const int shape = std::stoi(lines.at(k++));
            if (shape < 1 || shape > 6) return {};
            sec.end = k + static_cast<std::size_t>(kShapeLines[plastic][shape]);
            // After E, the shapes 1, 2, 3 and 6 give top and bottom values in pairs (shape 6 ends
            // with one more value); the H-piles are uniform.
            const std::size_t pairs_end = shape == 6 ? sec.end - 1 : sec.end;
            if (shape != 4 && shape != 5)
                for (std::size_t j = k + 1; j + 1 < pairs_end + 1; j += 2)
                    sec.uniform = sec.uniform && value(j) == value(j + 1);
        } else {
            return {};
        }
        sections.push_back(sec);
        i = sec.end;
    }
    return sections;
}

// The input with its first uniform section split in two at the node nearest its middle; "" when no
// section can be split there.
std::string Split_Section(const std::string& input) {
    Lines lines = varno_test::Split_Lines(input);
    const std::vector<Section_Lines> sections = Simple_Sections(lines);
    const auto inc = std::find(lines.begin(), lines.end(), "NumberPileIncrements");
    if (sections.empty() || inc == lines.end() || inc + 1 == lines.end()) return "";
    double length = 0.0;
    for (const Section_Lines& s : sections) length += s.length;
    const double h = length / std::stoi(*(inc + 1));
    double top = 0.0;
    for (std::size_t n = 0; n < sections.size(); ++n) {
        const Section_Lines& s = sections[n];
        const double split = std::round((top + 0.5 * s.length) / h) * h - top;  // from the section's top
        if (s.uniform && split > 0.5 * h && split < s.length - 0.5 * h) {
            char upper[32], lower[32];
            std::snprintf(upper, sizeof upper, "%.17g", split);
            std::snprintf(lower, sizeof lower, "%.17g", s.length - split);
            Lines twin(lines.begin() + static_cast<long>(s.first), lines.begin() + static_cast<long>(s.end));
            twin[2] = lower;
            lines[s.first + 2] = upper;
            lines.insert(lines.begin() + static_cast<long>(s.end), twin.begin(), twin.end());
            // Renumber the sections from the new one down, and count it.
            for (std::size_t m = n; m < sections.size(); ++m)
                lines[sections[m].first + (s.end - s.first)] = std::to_string(m + 2);
            const auto at = std::find(lines.begin(), lines.end(), "SECTIONS");
            *(at + 1) = std::to_string(sections.size() + 1);
            std::string text;
            for (const std::string& line : lines) text += line + "\n";
            return text;
        }
        top += s.length;
    }
    return "";
}

TEST_P(Relations, ASectionSplitAtANodeGivesTheSameResults) {
    const std::string input = Input_Text(GetParam());
    const std::string split = Split_Section(input);
    if (split.empty()) GTEST_SKIP() << "no uniform elastic or pipe section to split";
    const varno_test::Run_Output whole = Run_Text(input);
    const int sections = Pile_Section_Table.i_Number_of_Sections;
    const varno_test::Run_Output parts = Run_Text(split);
    ASSERT_EQ(Pile_Section_Table.i_Number_of_Sections, sections + 1);
    ASSERT_EQ(parts.result, whole.result) << parts.report;
    const std::vector<Case_Rows> a = Node_Rows_Of(whole.plot);
    const std::vector<Case_Rows> b = Node_Rows_Of(parts.plot);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t k = 0; k < a.size(); ++k) {
        ASSERT_EQ(a[k].size(), b[k].size()) << "case " << k + 1;
        for (std::size_t i = 0; i < a[k].size(); ++i) ASSERT_EQ(a[k][i].text, b[k][i].text) << "case " << k + 1;
    }
}

// ---- (d) US customary against exactly converted SI, with the optional analyses ----------------------

// The optional analyses' example (a 0.9 m elastic pile, 40 m long; length study, stiffness matrix,
// push-over and buckling), given in SI units and written in SI or, converted exactly, in US
// customary units; on an elastic subgrade as in the example, or in sand, whose curves make the
// iteration's starting moduli matter.
std::string Optional_Analyses_Problem(bool us, bool sand, double tolerance_m = 2.54e-9) {
    using namespace e2e;
    // A value given in SI, and the SI amount of one unit of its US customary counterpart.
    const auto v = [us](double si, double per_us_unit) { return e2e::Num(us ? si / per_us_unit : si) + "\n"; };
    const double m = kFoot;           // pile and layer lengths: ft
    const double mm_to_in = 25.4;     // section dimensions: in
    const double deflection = kInch;  // deflections: in
    std::string t = "VARNOP8\nTITLE\nOptional analyses in both unit systems\n\n\n\n\nOPTIONS\n";
    t += us ? "Units USCS\n" : "Units SI\n";
    t += "ComputeEIOnly NO\nUseLRFD NO\nLoading STATIC\nUsePYModifiers NO\nUseTipShear NO\n"
         "UseDistributedLoading NO\nUseSoilMovement NO\nComputeKmatrix YES\nComputePushover YES\n"
         "ComputePileBuckling YES\nNumberPileIncrements\n400\nIterationsLimit\n1000\nMaxDeflectionLimit\n" +
         v(2.54, deflection) + "ConvergenceTolerance\n" + v(tolerance_m, deflection) +
         "PrintPYCurves NO\nPrintSummaryOnly YES\nPrintNarrowReport NO\nComputeShearCapacity NO\n"
         "ComputeInteraction NO\nEND OPTIONS\n";
    t += "SECTIONS\n1\n1\n11\n" + v(40.0, m) + "2\n" + v(25.0e6, kPsi);
    for (int k = 0; k < 2; ++k) t += v(900.0, mm_to_in);
    for (int k = 0; k < 2; ++k) t += v(636173.0, mm_to_in * mm_to_in);
    for (int k = 0; k < 2; ++k) t += v(32209000000.0, mm_to_in * mm_to_in * mm_to_in * mm_to_in);
    t += "SOIL LAYERS\n1\n";
    const auto group = [&](std::initializer_list<std::pair<double, double>> values) {
        std::string line;
        for (const auto& [si, per_us] : values) line += (line.empty() ? "" : " ") + e2e::Num(us ? si / per_us : si);
        return line + "\n";
    };
    if (sand) {
        t += "5 0 " + e2e::Num(us ? 40.0 / m : 40.0) + "\n";
        for (int k = 0; k < 2; ++k) t += group({{9.0, kPcf}, {35.0, 1.0}, {16000.0, kPci}});
    } else {
        t += "13 0 " + e2e::Num(us ? 40.0 / m : 40.0) + "\n";
        for (int k = 0; k < 2; ++k) t += group({{18.0, kPcf}, {20000.0, kPci}});
    }
    t += "LOADING\n1\n1 1 " + e2e::Num(us ? 100.0 / kPound : 100.0) + " 0 0 0\n";
    t += "FOUNDATION STIFFNESS\n0\n3\n0\n";
    t += "PILE PUSHOVER ANALYSIS DATA\n2\n1\n4\n" + v(0.02, deflection) + v(0.005, deflection) + "0\n";
    t += "PILE BUCKLING ANALYSIS DATA\n0\n11\n" + v(100.0, kPound) + "0\n0\n0\n" + v(5000.0, kPound);
    return t + "END\n";
}

// Every plot record of the two runs, value by value: an integer the same, a real the same up to one
// factor per record and column, the unit conversion of that column. The factor is taken where the
// column is largest; each value must then agree to 1e-6 of the column's largest magnitude: the
// eight printed digits leave 1e-7, the rest is room for the iteration's own tolerance.
void Expect_Same_Up_To_Units(const std::string& us_plot, const std::string& si_plot) {
    const Lines us = varno_test::Split_Lines(us_plot), si = varno_test::Split_Lines(si_plot);
    ASSERT_EQ(us.size(), si.size());
    struct Column {
        std::vector<std::pair<double, double>> pairs;  // (US, SI)
        std::size_t first_line;
    };
    std::vector<std::pair<std::string, Column>> columns;
    for (std::size_t i = 0; i < us.size(); ++i) {
        // The label from "Line" to its colon; a record wider than the label column pushes it on.
        const auto split = [](const std::string& line, std::string& data) {
            const std::size_t at = line.find("Line ");
            data = line.substr(0, at);
            return at == std::string::npos ? std::string() : line.substr(at, line.find(':', at) - at);
        };
        std::string us_data, si_data;
        const std::string label = split(us[i], us_data);
        ASSERT_EQ(label, split(si[i], si_data)) << "line " << i + 1;
        std::istringstream a(us_data), b(si_data);
        std::string x, y;
        for (int col = 0; a >> x && b >> y; ++col) {
            const bool real = x.find_first_of(".E") != std::string::npos;
            if (!real) {
                // The unit-system code of the run's header and of the case header differ.
                if (label.empty() || label == "Line 9") continue;
                EXPECT_EQ(x, y) << "line " << i + 1 << " (" << label << ") column " << col + 1;
                continue;
            }
            const std::string key = label + "/" + std::to_string(col);
            auto it = std::find_if(columns.begin(), columns.end(), [&](const auto& c) { return c.first == key; });
            if (it == columns.end()) it = columns.insert(columns.end(), {key, Column{{}, i}});
            it->second.pairs.emplace_back(std::stod(x), std::stod(y));
        }
    }
    for (const auto& [key, column] : columns) {
        double largest_us = 0.0, factor = 0.0, largest_si = 0.0;
        for (const auto& [a, b] : column.pairs) {
            if (std::fabs(a) > largest_us) largest_us = std::fabs(a), factor = b / a;
            largest_si = std::max(largest_si, std::fabs(b));
        }
        for (const auto& [a, b] : column.pairs)
            EXPECT_LE(std::fabs(b - factor * a), 1e-6 * largest_si) << key << ": US " << a << ", SI " << b;
    }
}

struct Units_Case {
    const char* name;
    bool sand;
    double tolerance_m;  // the convergence tolerance, in m
};

void PrintTo(const Units_Case& c, std::ostream* os) { *os << c.name; }

class Relations_Units : public testing::TestWithParam<Units_Case> {};

// Converted exactly, the US customary run is the SI run in other units: every pass, from the
// starting moduli on, and so every answer of the load case and the optional analyses.
TEST_P(Relations_Units, OptionalAnalysesGiveTheSameAnswersInBothUnitSystems) {
    const Units_Case& c = GetParam();
    const varno_test::Run_Output us = Run_Text(Optional_Analyses_Problem(true, c.sand, c.tolerance_m));
    const varno_test::Run_Output si = Run_Text(Optional_Analyses_Problem(false, c.sand, c.tolerance_m));
    ASSERT_EQ(us.result, si.result) << us.report;
    ASSERT_LT(us.result, 100) << us.report;
    Expect_Same_Up_To_Units(us.plot, si.plot);
}

const Units_Case kUnitsCases[] = {
    {"ElasticSubgrade", false, 2.54e-9},
    {"SandTightTolerance", true, 2.54e-9},
    // At the recommended tolerance the converged answers lie within it of the exact ones, so only
    // the same passes, from the same starting moduli, give the same answers in both unit systems.
    {"SandRecommendedTolerance", true, 2.54e-7},
};

INSTANTIATE_TEST_SUITE_P(Problems, Relations_Units, testing::ValuesIn(kUnitsCases),
                         [](const testing::TestParamInfo<Units_Case>& info) { return info.param.name; });

std::string Test_Name(const testing::TestParamInfo<std::string>& info) {
    std::string name = info.param.substr(info.param.rfind('/') + 1);
    name = name.substr(0, name.size() - 4);
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Inputs, Relations, testing::ValuesIn(Relation_Inputs()), Test_Name);

}  // namespace
