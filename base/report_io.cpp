// The report notation and the run's output files.
//
// The edit descriptors follow the rules of formatted Fortran output (Iw, Fw.d, ESw.d, Tc, a field of
// asterisks when a number does not fit) because the report's columns were laid out with them. The
// digits come from snprintf, which rounds the exact binary value of the double to nearest, exact
// decimal ties to the even digit.

#include "base/report_io.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

Text_Output Report_File;
Text_Output Plot_File;
Text_Output Message_File;

namespace {

// Completed lines are collected and handed to the stream in large pieces: no flush per line.
constexpr std::size_t kFlushThreshold = std::size_t(1) << 18;

constexpr int kReportWidth = 80;         // rules and title centring
constexpr int kTitleCentreColumn = 41;
constexpr int kText10Width = 10;
constexpr int kDefaultIntegerWidth = 10;
constexpr int kMaxIntegerWidth = 16;
constexpr double kAdaptiveZero = 1e-12;  // cell values this small are noise of the solution
constexpr double kAdaptiveTiny = 1e-25;

// Texts of the values that have no digits.
constexpr std::string_view kNaNText = "Not-a-Number";
constexpr std::string_view kInfText = "Infinity";
constexpr std::string_view kMinusInfText = "-Infinity";
// The adaptive cell writes them with leading blanks of their own, right-justified in the cell
// (cut to the cell when it is narrower).
constexpr std::string_view kCellNaNText = "  Not-a-Number";
constexpr std::string_view kCellInfText = "  Infinity";
constexpr std::string_view kCellMinusInfText = " -Infinity";

// printf into a std::string of the exact length it needs.
std::string Print_Double(const char* format, int decimals, double value) {
    int n = std::snprintf(nullptr, 0, format, decimals, value);
    if (n <= 0) return std::string();
    std::string text(static_cast<std::size_t>(n) + 1, '\0');
    std::snprintf(text.data(), text.size(), format, decimals, value);
    text.resize(static_cast<std::size_t>(n));
    return text;
}

// The text right-justified in w characters, or w asterisks when it is longer.
std::string Right_Justify(const std::string& text, int w) {
    std::size_t width = static_cast<std::size_t>(w);
    if (text.size() > width) return std::string(width, '*');
    return std::string(width - text.size(), ' ') + text;
}

// A text without digits (not-a-number, infinity) in w characters: right-justified, or cut.
std::string Place_Text(std::string_view text, int w) {
    std::size_t width = static_cast<std::size_t>(w);
    if (text.size() >= width) return std::string(text.substr(0, width));
    return std::string(width - text.size(), ' ') + std::string(text);
}

std::string Non_Finite_Text(double value, int w) {
    if (std::isnan(value)) return Place_Text(kNaNText, w);
    return Place_Text(value < 0 ? kMinusInfText : kInfText, w);
}

bool Has_Nonzero_Digit(const std::string& text) {
    for (char c : text) {
        if (c >= '1' && c <= '9') return true;
    }
    return false;
}

// 10^n as the double nearest to it (10^0..10^22 are exact, so their reciprocals round once).
double Power_Of_Ten(int n) {
    if (n >= -22 && n <= 22) {
        double p = 1.0;
        for (int i = 0; i < (n < 0 ? -n : n); ++i) p *= 10.0;
        return n < 0 ? 1.0 / p : p;
    }
    char text[16];
    std::snprintf(text, sizeof text, "1e%d", n);
    return std::strtod(text, nullptr);  // HUGE_VAL or 0 beyond the double range, as wanted
}

void Apply_Decimal_Comma(std::string& text) {
    for (char& c : text) {
        if (c == '.') c = ',';
    }
}

// ---- the adaptive cell: one row per magnitude band, tried in order --------------------------------

enum class Cell_Form { Fixed, Exponent };

enum class Band_Test {
    Zero,          // v = 0 or |v| < 1e-25 (written as the value 0)
    Above_A,       // |v| > 10^(w-3) - 1
    Above_1000,    // 1000 < |v| <= A
    Above_B,       // 10^(9-w) < |v| <= 1000
    At_Least_C,    // 10^(7-w) <= |v| <= B
    Below_C        // |v| < 10^(7-w)
};

struct Cell_Band {
    Band_Test test;
    Cell_Form form;
    int decimals_from_w;  // decimals = w - decimals_from_w (kNoDecimals: none)
};

constexpr int kNoDecimals = 1000000;

constexpr Cell_Band kCellBands[] = {
    {Band_Test::Zero, Cell_Form::Fixed, 8},
    {Band_Test::Above_A, Cell_Form::Exponent, 8},
    {Band_Test::Above_1000, Cell_Form::Fixed, kNoDecimals},
    {Band_Test::Above_B, Cell_Form::Fixed, 6},
    {Band_Test::At_Least_C, Cell_Form::Fixed, 5},
    {Band_Test::Below_C, Cell_Form::Exponent, 8},
};

bool Band_Holds(Band_Test test, double x, int w) {
    switch (test) {
        case Band_Test::Zero: return x == 0.0 || x < kAdaptiveTiny;
        case Band_Test::Above_A: return x > Power_Of_Ten(w - 3) - 1.0;
        case Band_Test::Above_1000: return x > 1000.0;
        case Band_Test::Above_B: return x > Power_Of_Ten(9 - w);
        case Band_Test::At_Least_C: return x >= Power_Of_Ten(7 - w);
        case Band_Test::Below_C: return x < Power_Of_Ten(7 - w);
    }
    return false;
}

void Open_Line(Text_Output& f) {
    if (f.line_open) return;
    f.line.clear();
    f.column = 0;
    f.line_open = true;
}

// Writes into the open line from its current column on; a gap left by a tab becomes blanks.
void Put(Text_Output& f, std::string_view text) {
    Open_Line(f);
    if (f.column > f.line.size()) f.line.append(f.column - f.line.size(), ' ');
    std::size_t replaced = std::min(text.size(), f.line.size() - f.column);
    f.line.replace(f.column, replaced, text.data(), text.size());
    f.column += text.size();
}

bool Flush_Pending(Text_Output& f) {
    if (f.pending.empty() || f.stream == nullptr) return true;
    std::size_t written = std::fwrite(f.pending.data(), 1, f.pending.size(), f.stream);
    if (written != f.pending.size()) f.failed = true;
    f.pending.clear();
    return !f.failed;
}

// Hands one completed line (with its newline) to the file, or to standard error before it is open.
void Emit_Line(Text_Output& f, const std::string& line) {
    if (f.stream == nullptr) {
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::fputc('\n', stderr);
        return;
    }
    f.pending += line;
    f.pending += '\n';
    if (f.pending.size() >= kFlushThreshold) Flush_Pending(f);
}

// Our own buffer does the batching; stdio's would only copy it again.
void Unbuffer(std::FILE* stream) { std::setvbuf(stream, nullptr, _IONBF, 0); }

std::string Text10(std::string_view text) {
    std::string cell(text.substr(0, kText10Width));
    cell.resize(kText10Width, ' ');
    return cell;
}

}  // namespace

// ---- pure formatting --------------------------------------------------------------------------

std::string Fmt_I(long long value, int w) {
    if (w <= 0) return std::string();
    return Right_Justify(std::to_string(value), w);
}

std::string Fmt_F(double value, int w, int d) {
    if (w <= 0) return std::string();
    if (d < 0) d = 0;
    if (!std::isfinite(value)) return Non_Finite_Text(value, w);
    if (d >= w) return std::string(static_cast<std::size_t>(w), '*');  // even ".ddd" needs d + 1
    // '#' keeps the point of an F w.0 field ("1500.").
    std::string digits = Print_Double("%#.*f", d, std::fabs(value));
    bool negative = std::signbit(value) && Has_Nonzero_Digit(digits);
    std::string text = negative ? "-" + digits : digits;
    // The leading zero of a magnitude below 1 is optional: it goes only when the field is too narrow.
    if (text.size() > static_cast<std::size_t>(w) && d > 0 && digits.compare(0, 2, "0.") == 0) {
        text.erase(negative ? 1 : 0, 1);
    }
    return Right_Justify(text, w);
}

std::string Fmt_ES(double value, int w, int d) {
    if (w <= 0) return std::string();
    if (d < 0) d = 0;
    if (!std::isfinite(value)) return Non_Finite_Text(value, w);
    if (d > w - 6) return std::string(static_cast<std::size_t>(w), '*');  // "d.ddddE+dd" needs d + 6
    std::string text = Print_Double("%#.*E", d, std::fabs(value));
    // Three exponent digits take the place of the "E".
    std::size_t e = text.find('E');
    if (e != std::string::npos && text.size() - e - 2 > 2) text.erase(e, 1);
    if (std::signbit(value) && value != 0.0) text.insert(0, 1, '-');
    return Right_Justify(text, w);
}

std::string Fmt_I0(long long value) { return std::to_string(value); }

std::string Fmt_F_Trimmed(double value, int w, int d) {
    std::string text = Fmt_F(value, w, d);
    std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return std::string();
    std::size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

std::string Fmt_Real_Adaptive(double value, int w) {
    if (w <= 0) return std::string();
    if (std::isnan(value)) return Place_Text(kCellNaNText, w);
    if (std::isinf(value)) return Place_Text(value < 0 ? kCellMinusInfText : kCellInfText, w);
    double x = std::fabs(value);
    if (x < kAdaptiveZero) {
        value = 0.0;
        x = 0.0;
    }
    for (const Cell_Band& band : kCellBands) {
        if (!Band_Holds(band.test, x, w)) continue;
        int decimals = band.decimals_from_w == kNoDecimals ? 0 : w - band.decimals_from_w;
        if (decimals < 0) decimals = 0;
        double shown = band.test == Band_Test::Zero ? 0.0 : value;
        std::string number = band.form == Cell_Form::Fixed ? Fmt_F(shown, w - 1, decimals)
                                                            : Fmt_ES(shown, w - 1, decimals);
        return " " + number;
    }
    return std::string(static_cast<std::size_t>(w), ' ');  // not reached: the bands cover every x
}

// ---- output files -----------------------------------------------------------------------------

bool Out_Open(Text_Output& f, const std::string& path, bool comma) {
    if (f.stream != nullptr) Out_Close(f);
    f = Text_Output();
    f.stream = std::fopen(path.c_str(), "w");
    if (f.stream == nullptr) return false;
    Unbuffer(f.stream);
    f.path = path;
    f.comma = comma;
    return true;
}

bool Out_Close(Text_Output& f) {
    if (f.line_open) Out_End_Line(f);
    if (f.stream != nullptr) {
        Flush_Pending(f);
        if (std::fclose(f.stream) != 0) f.failed = true;
        f.stream = nullptr;
    }
    bool ok = !f.failed;
    f = Text_Output();
    return ok;
}

bool Out_Flush(Text_Output& f) {
    if (f.stream == nullptr) return !f.failed;
    Flush_Pending(f);
    if (std::fflush(f.stream) != 0) f.failed = true;
    return !f.failed;
}

bool Out_Rewind(Text_Output& f) {
    f.line.clear();
    f.line_open = false;
    f.column = 0;
    f.pending.clear();
    if (f.stream == nullptr) return false;
    f.stream = std::freopen(f.path.c_str(), "w", f.stream);
    if (f.stream == nullptr) {
        f.failed = true;
        return false;
    }
    Unbuffer(f.stream);
    return true;
}

void Out_Text(Text_Output& f, std::string_view text) { Put(f, text); }

void Out_End_Line(Text_Output& f) {
    Emit_Line(f, f.line);  // empty when no line is open
    f.line.clear();
    f.line_open = false;
    f.column = 0;
}

void Out_Line(Text_Output& f, std::string_view text) {
    Put(f, text);
    Out_End_Line(f);
}

void Out_Tab(Text_Output& f, int column) {
    Open_Line(f);
    f.column = column < 1 ? 0 : static_cast<std::size_t>(column - 1);
}

void Out_I(Text_Output& f, long long value, int w) { Put(f, Fmt_I(value, w)); }

void Out_F(Text_Output& f, double value, int w, int d) { Out_Number_Text(f, Fmt_F(value, w, d)); }

void Out_ES(Text_Output& f, double value, int w, int d) { Out_Number_Text(f, Fmt_ES(value, w, d)); }

void Out_Number_Text(Text_Output& f, std::string_view number_text) {
    if (!f.comma) {
        Put(f, number_text);
        return;
    }
    std::string text(number_text);
    Apply_Decimal_Comma(text);
    Put(f, text);
}

// ---- report cell writers ----------------------------------------------------------------------

void Write_Real_Adaptive(double value, int w) { Out_Number_Text(Report_File, Fmt_Real_Adaptive(value, w)); }

void Write_Integer_Width(long long value, int w) {
    if (w < 1 || w > kMaxIntegerWidth) w = kDefaultIntegerWidth;
    Out_I(Report_File, value, w);
}

void Write_Blank_Line() { Out_End_Line(Report_File); }

void Write_Text_Line(std::string_view text) { Out_Line(Report_File, text); }

void Write_Indented_Text(std::string_view text) {
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    Put(Report_File, " ");
    Out_Line(Report_File, text);
}

void Write_Text10_No_Advance(std::string_view text) { Put(Report_File, Text10(text)); }

void Write_Centered_Text10(std::string_view text, int w) {
    if (w < kText10Width || w > 2 * kText10Width) return;
    std::string cell(static_cast<std::size_t>((w - 9) / 2), ' ');
    cell += Text10(text);
    cell.append(static_cast<std::size_t>((w - 10) / 2), ' ');
    Put(Report_File, cell);
}

void Write_Indent(int n) {
    if (n <= 0) return;
    Put(Report_File, std::string(static_cast<std::size_t>(n), ' '));
}

void Write_Section_Title(std::string_view title) {
    const std::string rule(kReportWidth, '-');
    long long start = kTitleCentreColumn - static_cast<long long>(title.size() / 2);
    if (start < 1) start = 1;  // a title wider than the page starts at its left edge
    Out_Line(Report_File, "");
    Out_Line(Report_File, rule);
    Put(Report_File, std::string(static_cast<std::size_t>(start - 1), ' '));
    Out_Line(Report_File, title);
    Out_Line(Report_File, rule);
    Out_Line(Report_File, "");
}

// ---- unit labels ------------------------------------------------------------------------------

namespace {

// Unit texts are kept blank-padded to their full width.
void Fill_Label(char* label, std::size_t width, std::string_view text) {
    std::size_t n = std::min(text.size(), width);
    std::memcpy(label, text.data(), n);
    std::memset(label + n, ' ', width - n);
    label[width] = '\0';
}

template <std::size_t N>
void Set_Label(char (&label)[N], std::string_view text) {
    Fill_Label(label, N - 1, text);
}

// The texts that follow the unit system, one row per label: US customary, SI, general.
struct Unit_Label_Row {
    char* label;
    std::size_t size;  // the field's array size (width + 1)
    std::string_view text[3];
};

}  // namespace

void Set_Unit_Labels(int unit_system) {
    Set_Label(Unit_Labels.Label_Slash, "/");
    Set_Label(Unit_Labels.Label_Dash, "-");
    Set_Label(Unit_Labels.Label_Power2, "2");
    Set_Label(Unit_Labels.Label_Power3, "3");
    Set_Label(Unit_Labels.Label_Power4, "4");
    Set_Label(Unit_Labels.Label_Stars, "**");
    if (unit_system < 1 || unit_system > 3) return;  // the other labels keep their values

    Unit_Labels_Block& u = Unit_Labels;
    const Unit_Label_Row rows[] = {
        {u.Label_Long_Length, sizeof u.Label_Long_Length, {"ft", "m", "L"}},
        {u.Label_Short_Length, sizeof u.Label_Short_Length, {"in", "mm", "L"}},
        {u.Label_Length, sizeof u.Label_Length, {"in", "m", "L"}},
        {u.Label_Force, sizeof u.Label_Force, {"lbs", "kN", "F"}},
        {u.Label_Stress, sizeof u.Label_Stress, {"psi", "kPa", "F/L2"}},
        {u.Label_Soil_Stress, sizeof u.Label_Soil_Stress, {"psf", "kPa", "F/L2"}},
        {u.Label_Force_Per_Length, sizeof u.Label_Force_Per_Length, {"lb/in", "kN/m", "F/L"}},
        {u.Label_Input_Unit_Weight, sizeof u.Label_Input_Unit_Weight, {"pcf", "kN/m3", "F/L3"}},
        {u.Label_Unit_Weight, sizeof u.Label_Unit_Weight, {"pci", "kN/m3", "F/L3"}},
        {u.Label_Moment, sizeof u.Label_Moment, {"in-lb", "kN-m", "F-L"}},
        {u.Label_Moment_Wide, sizeof u.Label_Moment_Wide, {"in-lb", "kN-m", "F-L"}},
    };
    for (const Unit_Label_Row& row : rows) Fill_Label(row.label, row.size - 1, row.text[unit_system - 1]);
}

std::string_view Trimmed(const char* field) {
    if (field == nullptr) return std::string_view();
    std::string_view text(field);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}
