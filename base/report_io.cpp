// The report notation and the run's output files.
//
// The edit descriptors follow the rules of formatted Fortran output (Iw, Fw.d, ESw.d, Tc, a field of
// asterisks when a number does not fit) because the report's columns were laid out with them. The
// digits come from std::to_chars, which rounds the exact binary value of the double to nearest, exact
// decimal ties to the even digit, as printf does; every field is filled in place, without temporaries.

#include "base/report_io.h"

#include "base/run_files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <limits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

Text_Output Report_File;
Text_Output Plot_File;
Text_Output Message_File;

namespace {

// Completed lines are collected and handed to the stream in large pieces: no flush per line.
constexpr std::size_t kFlushThreshold = std::size_t(1) << 16;
constexpr std::size_t kFirstCapacity = std::size_t(1) << 17;  // the threshold and a long line: no growth

constexpr int kReportWidth = 80;  // rules and title centring
constexpr int kTitleCentreColumn = 41;
constexpr int kText10Width = 10;
constexpr int kDefaultIntegerWidth = 10;
constexpr int kMaxIntegerWidth = 16;
constexpr double kAdaptiveZero = 1e-12;  // cell values this small are noise of the solution

// Texts of the values that have no digits.
constexpr std::string_view kNaNText = "Not-a-Number";
constexpr std::string_view kInfText = "Infinity";
constexpr std::string_view kMinusInfText = "-Infinity";
// The adaptive cell writes them with leading blanks of their own, right-justified in the cell
// (cut to the cell when it is narrower).
constexpr std::string_view kCellNaNText = "  Not-a-Number";
constexpr std::string_view kCellInfText = "  Infinity";
constexpr std::string_view kCellMinusInfText = " -Infinity";

// Room for the digits of any double in fixed form with the decimals a report field can hold.
constexpr int kDigitsCapacity = 512;

// A field of w characters being filled in place; `blank` when it holds blanks already (a row
// blanked whole), so that a number need not write its leading blanks.
struct Field {
    char* out;
    int w;
    bool blank = false;
};

// The text right-justified in the field, or w asterisks when it is longer.
void Right_Justify(Field f, std::string_view text) {
    const std::size_t width = static_cast<std::size_t>(f.w);
    if (text.size() > width) {
        std::memset(f.out, '*', width);
        return;
    }
    std::memset(f.out, ' ', width - text.size());
    std::memcpy(f.out + (width - text.size()), text.data(), text.size());
}

// A text without digits (not-a-number, infinity) in the field: right-justified, or cut.
void Place_Text(Field f, std::string_view text) {
    const std::size_t width = static_cast<std::size_t>(f.w);
    if (text.size() >= width) {
        std::memcpy(f.out, text.data(), width);
        return;
    }
    std::memset(f.out, ' ', width - text.size());
    std::memcpy(f.out + (width - text.size()), text.data(), text.size());
}

void Non_Finite_Text(Field f, double value) {
    if (std::isnan(value)) return Place_Text(f, kNaNText);
    Place_Text(f, value < 0 ? kMinusInfText : kInfText);
}

// ---- digits of a number as printf writes them ------------------------------------------------------
//
// The fields want the exact binary value rounded to d decimals (ties to even), which std::to_chars
// gives with a precision, but at several hundred instructions a number. Most fields are decided by
// one multiplication: x 10^k in double arithmetic lies within a relative 2^-52 of the exact product,
// so when that product is farther than a (generous) 2^-48 from a rounding midpoint, rounding it to
// an integer gives the digits the exact value gives. Products near a midpoint, and fields that need
// more digits than a double holds as an integer, take the exact path.

constexpr double kMidpointMargin = 1.0 / 4503599627370496.0 * 16.0;  // 2^-48
constexpr double kLargestExactInteger = 4503599627370496.0;          // 2^52
constexpr int kFastExponentDigits = 15;  // significant digits the fast exponent form gives at most
constexpr int kFastFixedDecimals = 16;   // decimals the fast fixed form writes at most

// 10^k for |k| <= 22: the positive powers are exact, the negative ones correctly rounded (one
// division of exact numbers), all formed by the compiler.
constexpr int kExactPowers = 22;
constexpr std::array<double, 2 * kExactPowers + 1> kPowersOfTen = [] {
    std::array<double, 2 * kExactPowers + 1> p{};
    double power = 1.0;
    for (int i = 0; i <= kExactPowers; ++i) {
        p[static_cast<std::size_t>(kExactPowers + i)] = power;
        p[static_cast<std::size_t>(kExactPowers - i)] = 1.0 / power;
        power *= 10.0;
    }
    return p;
}();

double Power_Of_Ten_Table(int k) { return kPowersOfTen[static_cast<std::size_t>(k + kExactPowers)]; }

// The integer nearest to the exact value of x 10^k (x > 0, |k| <= kExactPowers), when one multiply
// settles it and it stays below 2^52; false otherwise.
[[gnu::always_inline]] inline bool Rounded_Scaled(double x, int k, std::uint64_t& rounded) {
    const double product = x * Power_Of_Ten_Table(k);
    if (!(product < kLargestExactInteger)) return false;
    const double whole = static_cast<double>(static_cast<std::uint64_t>(product));  // floor: 0 <= product < 2^52
    const double fraction = product - whole;
    if (std::fabs(fraction - 0.5) <= product * kMidpointMargin + 0.0) return false;
    rounded = static_cast<std::uint64_t>(whole) + (fraction > 0.5 ? 1 : 0);
    return true;
}

// "00" to "99": two digits a division.
constexpr std::array<char, 200> kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
        pairs[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

[[gnu::always_inline]] inline void Put_Pair(char* at, unsigned pair) {
    std::memcpy(at, &kDigitPairs[2 * static_cast<std::size_t>(pair)], 2);
}

// Writes the decimal digits of v, exactly `count` of them (leading zeros), into buf: eight at a
// time in 32-bit arithmetic, two a table row.
[[gnu::always_inline]] inline void Put_Digits(char* buf, std::uint64_t v, int count) {
    constexpr unsigned kEightDigits = 100000000;
    while (count >= 8) {
        count -= 8;
        const auto eight = static_cast<unsigned>(v % kEightDigits);
        v /= kEightDigits;
        const unsigned high = eight / 10000, low = eight % 10000;
        Put_Pair(buf + count, high / 100);
        Put_Pair(buf + count + 2, high % 100);
        Put_Pair(buf + count + 4, low / 100);
        Put_Pair(buf + count + 6, low % 100);
    }
    auto rest = static_cast<unsigned>(v);  // below 10^8 once the loop is done
    while (count >= 2) {
        count -= 2;
        Put_Pair(buf + count, rest % 100);
        rest /= 100;
    }
    if (count == 1) buf[0] = static_cast<char>('0' + rest % 10);
}

// 10^0 .. 10^19 as integers.
constexpr std::array<std::uint64_t, 20> kIntegerPowersOfTen = [] {
    std::array<std::uint64_t, 20> p{};
    std::uint64_t power = 1;
    for (std::size_t i = 0; i < p.size(); ++i, power *= 10) p[i] = power;
    return p;
}();

// From the bit length: floor(bits log10 2) (1233 / 4096 ~ log10 2) is the digit count or one more.
[[gnu::always_inline]] inline int Decimal_Digit_Count(std::uint64_t v) {
    const int bits = 64 - __builtin_clzll(v | 1);
    const int t = (bits * 1233) >> 12;
    const int n = t + 1 - (v < kIntegerPowersOfTen[static_cast<std::size_t>(t)] ? 1 : 0);
    return n < 1 ? 1 : n;
}

// The n significant digits of x > 0 (normal) and its decimal exponent, the way "%.*E" rounds them;
// false when one multiplication cannot settle them.
[[gnu::always_inline]] inline bool Fast_Exponent_Digits(double x, int n, std::uint64_t& digits, int& exp10) {
    if (n > kFastExponentDigits) return false;
    std::uint64_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    const int binary_exponent = static_cast<int>(bits >> 52) - 1023;  // x > 0: no sign bit
    // floor(e2 log10 2) (1233 / 4096 ~ log10 2; the offset keeps the shift on a non-negative
    // number) is floor(log10 x) or one below it; the product below settles which.
    exp10 = (((binary_exponent + 4096) * 1233) >> 12) - 1233;
    const double low = Power_Of_Ten_Table(n - 1), high = Power_Of_Ten_Table(n);
    int k = n - 1 - exp10;
    if (k < -kExactPowers + 1 || k > kExactPowers) return false;
    double product = x * Power_Of_Ten_Table(k);
    if (product >= high) {
        ++exp10;
        --k;
        product = x * Power_Of_Ten_Table(k);
    }
    if (product < low || product >= high) return false;  // the estimate was off by more: the exact path
    if (!Rounded_Scaled(x, k, digits)) return false;
    if (digits >= static_cast<std::uint64_t>(high)) {  // 9.99..5 rounded up to 10.0..
        digits /= 10;
        ++exp10;
    }
    return true;
}

// "%#.*f" of x >= 0 the fast way; -1 when it cannot settle the digits.
int Fast_Fixed_Digits(char* buf, double x, int d) {
    if (d > kFastFixedDecimals) return -1;
    std::uint64_t scaled = 0;
    if (x != 0.0 && !Rounded_Scaled(x, d, scaled)) return -1;
    // At least one digit before the point.
    int count = Decimal_Digit_Count(scaled);
    if (count < d + 1) count = d + 1;
    char digits[kFastFixedDecimals + 8];  // scaled < 2^52 has at most 16 digits
    Put_Digits(digits, scaled, count);
    int k = 0;
    for (int i = 0; i < count - d; ++i) buf[k++] = digits[i];
    buf[k++] = '.';
    for (int i = count - d; i < count; ++i) buf[k++] = digits[i];
    return k;
}

// The digits of x >= 0 as printf's "%#.*f" or "%#.*E" writes them (a point always, "E" and at least
// two exponent digits), into buf; the length, or -1 when they do not fit. std::to_chars rounds the
// exact binary value to nearest, ties to even, as printf does, at a fraction of its cost.
int Printf_Digits(char* buf, int capacity, double x, int d, bool exponent) {
    if (capacity >= 64 && !exponent) {
        const int n = Fast_Fixed_Digits(buf, x, d);
        if (n >= 0) return n;
    }
    const auto form = exponent ? std::chars_format::scientific : std::chars_format::fixed;
    const std::to_chars_result r = std::to_chars(buf, buf + capacity, x, form, d);
    if (r.ec != std::errc()) return -1;
    int n = static_cast<int>(r.ptr - buf);
    if (d == 0) {  // "#": the point stays even without decimals
        if (n + 1 > capacity) return -1;
        int at = n;
        if (exponent) at = static_cast<int>(std::find(buf, buf + n, 'e') - buf);
        std::memmove(buf + at + 1, buf + at, static_cast<std::size_t>(n - at));
        buf[at] = '.';
        ++n;
    }
    if (exponent) *std::find(buf, buf + n, 'e') = 'E';
    return n;
}

// The same through snprintf, for digits that do not fit the buffer (never in the reports).
std::string Printf_Digits_Slow(double x, int d, bool exponent) {
    const char* format = exponent ? "%#.*E" : "%#.*f";
    int n = std::snprintf(nullptr, 0, format, d, x);
    if (n <= 0) return std::string();
    std::string text(static_cast<std::size_t>(n) + 1, '\0');
    std::snprintf(text.data(), text.size(), format, d, x);
    text.resize(static_cast<std::size_t>(n));
    return text;
}

bool Has_Nonzero_Digit(std::string_view text) {
    for (char c : text) {
        if (c >= '1' && c <= '9') return true;
    }
    return false;
}

// 10^n as the double nearest to it (10^0..10^22 are exact, so their reciprocals round once).
double Power_Of_Ten(int n) {
    if (n >= -kExactPowers && n <= kExactPowers) return Power_Of_Ten_Table(n);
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
    Zero,        // v = 0 or |v| below the cell's noise (written as the value 0)
    Above_A,     // |v| > 10^(w-3) - 1
    Above_1000,  // 1000 < |v| <= A
    Above_B,     // 10^(9-w) < |v| <= 1000
    At_Least_C,  // 10^(7-w) <= |v| <= B
    Below_C      // |v| < 10^(7-w)
};

struct Cell_Band {
    Band_Test test;
    Cell_Form form;
    int decimals_from_w;  // decimals = w - decimals_from_w (kNoDecimals: none)
};

constexpr int kNoDecimals = 1000000;
constexpr int kExponentDecimalsFromW = 8;  // the exponent form of a cell has w - 8 decimals

constexpr Cell_Band kCellBands[] = {
    {Band_Test::Zero, Cell_Form::Fixed, 8},
    {Band_Test::Above_A, Cell_Form::Exponent, kExponentDecimalsFromW},
    {Band_Test::Above_1000, Cell_Form::Fixed, kNoDecimals},
    {Band_Test::Above_B, Cell_Form::Fixed, 6},
    {Band_Test::At_Least_C, Cell_Form::Fixed, 5},
    {Band_Test::Below_C, Cell_Form::Exponent, kExponentDecimalsFromW},
};

// The band limits of a cell width, worked out once for a row of cells.
struct Cell_Bounds {
    double above_a;     // 10^(w-3) - 1
    double above_b;     // 10^(9-w)
    double at_least_c;  // 10^(7-w)
    double noise;       // magnitudes below it show as 0: the noise of a solution; 0 for a value as read
};

Cell_Bounds Cell_Bounds_For(int w, double noise = kAdaptiveZero) {
    return {Power_Of_Ten(w - 3) - 1.0, Power_Of_Ten(9 - w), Power_Of_Ten(7 - w), noise};
}

bool Band_Holds(Band_Test test, double x, const Cell_Bounds& b) {
    switch (test) {
        case Band_Test::Zero:
            return x == 0.0 || x < b.noise;
        case Band_Test::Above_A:
            return x > b.above_a;
        case Band_Test::Above_1000:
            return x > 1000.0;
        case Band_Test::Above_B:
            return x > b.above_b;
        case Band_Test::At_Least_C:
            return x >= b.at_least_c;
        case Band_Test::Below_C:
            return x < b.at_least_c;
    }
    return false;
}

void Open_Line(Text_Output& f) {
    if (f.line_open) return;
    f.line_start = f.size;
    f.column = 0;
    f.line_open = true;
}

// Room for n more characters at the end of the buffer.
void Reserve(Text_Output& f, std::size_t n) {
    if (f.size + n <= f.capacity) return;
    std::size_t capacity = f.capacity == 0 ? kFirstCapacity : f.capacity;
    while (capacity < f.size + n) capacity *= 2;
    std::unique_ptr<char[]> chars(new char[capacity]);
    if (f.size > 0) std::memcpy(chars.get(), f.chars.get(), f.size);
    f.chars = std::move(chars);
    f.capacity = capacity;
}

// The w characters of the open line from its current column on, to be filled in place: a gap left
// by a tab becomes blanks, and what a tab back left there is replaced.
char* Line_Slot(Text_Output& f, std::size_t w) {
    const std::size_t end = f.line_start + f.column;
    if (f.line_open && end == f.size && f.size + w <= f.capacity) {  // the usual case: the line grows
        f.size += w;
        f.column += w;
        return f.chars.get() + end;
    }
    Open_Line(f);
    if (f.chars == nullptr) Reserve(f, w + 1);
    const std::size_t at = f.line_start + f.column;
    if (at + w > f.size) {
        Reserve(f, at + w - f.size);
        if (at > f.size) std::memset(f.chars.get() + f.size, ' ', at - f.size);
        f.size = at + w;
    }
    f.column += w;
    return f.chars.get() + at;
}

// Writes into the open line from its current column on.
void Put(Text_Output& f, std::string_view text) {
    if (text.empty()) {
        Line_Slot(f, 0);
        return;
    }
    std::memcpy(Line_Slot(f, text.size()), text.data(), text.size());
}

// Writes all n bytes to the descriptor, again after an interruption; false when a write fails.
bool Write_Whole(int fd, const char* data, std::size_t n) {
    while (n > 0) {
        const ssize_t done = ::write(fd, data, n);
        if (done < 0 && errno == EINTR) continue;
        if (done <= 0) return false;
        data += done;
        n -= static_cast<std::size_t>(done);
    }
    return true;
}

// A write, flush or close of the file failed: the first failure's error is the one the run names.
void Mark_Failed(Text_Output& f) {
    if (!f.failed) f.error = errno;
    f.failed = true;
}

// False after a failure of the file, with errno set to the first failure's error.
bool Not_Failed(const Text_Output& f) {
    if (f.failed) errno = f.error;
    return !f.failed;
}

// Hands the completed lines to the stream; the open line stays in the buffer.
bool Flush_Pending(Text_Output& f) {
    if (f.stream == nullptr && f.last_lines_fd < 0) return !f.failed;
    const std::size_t done = f.line_open ? f.line_start : f.size;
    if (done > 0) {
        if (f.stream != nullptr ? std::fwrite(f.chars.get(), 1, done, f.stream) != done
                                : !Write_Whole(f.last_lines_fd, f.chars.get(), done))
            Mark_Failed(f);
        std::memmove(f.chars.get(), f.chars.get() + done, f.size - done);
        f.size -= done;
        f.line_start -= done;
    }
    return !f.failed;
}

// Completes the open line: into the buffer, or to standard error while the file is not open.
void Emit_Line(Text_Output& f) {
    if (!f.line_open) f.line_start = f.size;
    if (f.stream == nullptr && f.last_lines_fd < 0) {
        if (f.size > f.line_start) std::fwrite(f.chars.get() + f.line_start, 1, f.size - f.line_start, stderr);
        std::fputc('\n', stderr);
        f.size = f.line_start;
        return;
    }
    Reserve(f, 1);
    f.chars[f.size++] = '\n';
    f.line_start = f.size;
    if (f.size >= kFlushThreshold) Flush_Pending(f);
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

namespace {

void Asterisks(Field f) { std::memset(f.out, '*', static_cast<std::size_t>(f.w)); }

// Fw.d of a finite value whose digits one multiplication settles, written straight into the field;
// false when the general path must write it (more decimals than the fast form holds, a rounding
// next to a midpoint, a number that does not fit).
[[gnu::always_inline]] inline bool Put_F_Fast(Field f, double value, int d) {
    if (d > kFastFixedDecimals) return false;
    std::uint64_t scaled = 0;
    const double x = std::fabs(value);
    if (x != 0.0 && !Rounded_Scaled(x, d, scaled)) return false;
    int count = Decimal_Digit_Count(scaled);
    if (count < d + 1) count = d + 1;  // at least one digit before the point
    const bool negative = std::signbit(value) && scaled != 0;
    int length = count + 1 + (negative ? 1 : 0);
    // The leading zero of a magnitude below 1 is optional: it goes only when the field is too narrow.
    const bool drop_zero =
        length > f.w && d > 0 && count == d + 1 && scaled < static_cast<std::uint64_t>(Power_Of_Ten_Table(d));
    if (drop_zero) --length;
    if (length > f.w) return false;
    char digits[kFastFixedDecimals + 8];  // scaled < 2^52 has at most 16 digits
    Put_Digits(digits, scaled, count);
    char* out = f.out + (f.w - length);
    if (!f.blank) std::memset(f.out, ' ', static_cast<std::size_t>(out - f.out));
    if (negative) *out++ = '-';
    const int whole = count - d;
    for (int i = drop_zero ? 1 : 0; i < whole; ++i) *out++ = digits[i];
    *out++ = '.';
    for (int i = whole; i < count; ++i) *out++ = digits[i];
    return true;
}

// The exact path of Fw.d (0 <= d < w, value finite), kept out of line like the exponent form's.
[[gnu::noinline]] void Put_F_Exact(Field f, double value, int d) {
    char buf[kDigitsCapacity + 1];
    std::string slow;
    char* text = buf + 1;  // room for the sign in front
    int n = Printf_Digits(text, kDigitsCapacity, std::fabs(value), d, false);
    if (n < 0) {
        slow = " " + Printf_Digits_Slow(std::fabs(value), d, false);
        text = slow.data() + 1;
        n = static_cast<int>(slow.size()) - 1;
    }
    const bool negative = std::signbit(value) && Has_Nonzero_Digit(std::string_view(text, static_cast<std::size_t>(n)));
    // The leading zero of a magnitude below 1 is optional: it goes only when the field is too narrow.
    if (n + (negative ? 1 : 0) > f.w && d > 0 && n >= 2 && text[0] == '0' && text[1] == '.') {
        ++text;
        --n;
    }
    if (negative) {
        --text;
        *text = '-';
        ++n;
    }
    Right_Justify(f, std::string_view(text, static_cast<std::size_t>(n)));
}

// Fw.d into the field (w >= 1).
[[gnu::always_inline]] inline void Put_F_Inline(Field f, double value, int d) {
    if (d < 0) d = 0;
    if (!std::isfinite(value)) return Non_Finite_Text(f, value);
    if (d >= f.w) return Asterisks(f);  // even ".ddd" needs d + 1
    if (!Put_F_Fast(f, value, d)) Put_F_Exact(f, value, d);
}

void Put_F(Field f, double value, int d) { Put_F_Inline(f, value, d); }

// ESw.d of a normal number or zero with a two-digit exponent, written straight into the field;
// false when the general path must write it (a rounding that one multiplication cannot settle, a
// three-digit exponent, a field too narrow).
[[gnu::always_inline]] inline bool Put_ES_Fast(Field f, double value, int d) {
    const double x = std::fabs(value);
    const int n = d + 1;
    std::uint64_t digits = 0;
    int exp10 = 0;
    if (x != 0.0) {
        if (!(x >= std::numeric_limits<double>::min())) return false;  // subnormal: the exact path
        if (!Fast_Exponent_Digits(x, n, digits, exp10)) return false;
        if (exp10 < -99 || exp10 > 99) return false;
    } else if (n > kFastExponentDigits) {
        return false;
    }
    const bool negative = std::signbit(value) && value != 0.0;
    const int length = (negative ? 1 : 0) + n + 5;  // sign, digits, ".", "E+dd"
    if (length > f.w) return false;
    // The digits go one place to the right of where they stand, the point takes the first one's.
    char* out = f.out + (f.w - length);
    if (!f.blank) std::memset(f.out, ' ', static_cast<std::size_t>(out - f.out));
    if (negative) *out++ = '-';
    Put_Digits(out + 1, digits, n);
    out[0] = out[1];
    out[1] = '.';
    out += n + 1;
    *out++ = 'E';
    *out++ = exp10 < 0 ? '-' : '+';
    Put_Pair(out, static_cast<unsigned>(exp10 < 0 ? -exp10 : exp10));
    return true;
}

// The exact path of ESw.d (0 <= d <= w - 6, value finite), kept out of line: its digit buffer
// would otherwise weigh on every call of the fast path.
[[gnu::noinline]] void Put_ES_Exact(Field f, double value, int d) {
    char buf[kDigitsCapacity + 1];
    std::string slow;
    char* text = buf + 1;  // room for the sign in front
    int n = Printf_Digits(text, kDigitsCapacity, std::fabs(value), d, true);
    if (n < 0) {
        slow = " " + Printf_Digits_Slow(std::fabs(value), d, true);
        text = slow.data() + 1;
        n = static_cast<int>(slow.size()) - 1;
    }
    // Three exponent digits take the place of the "E".
    char* e = std::find(text, text + n, 'E');
    if (e != text + n && (text + n) - e - 2 > 2) {
        std::memmove(e, e + 1, static_cast<std::size_t>((text + n) - (e + 1)));
        --n;
    }
    if (std::signbit(value) && value != 0.0) {
        --text;
        *text = '-';
        ++n;
    }
    Right_Justify(f, std::string_view(text, static_cast<std::size_t>(n)));
}

// ESw.d into the field (w >= 1).
[[gnu::always_inline]] inline void Put_ES_Inline(Field f, double value, int d) {
    if (d < 0) d = 0;
    if (!std::isfinite(value)) return Non_Finite_Text(f, value);
    if (d > f.w - 6) return Asterisks(f);  // "d.ddddE+dd" needs d + 6
    if (!Put_ES_Fast(f, value, d)) Put_ES_Exact(f, value, d);
}

void Put_ES(Field f, double value, int d) { Put_ES_Inline(f, value, d); }

// ESw.7, the plot file's form, with its digit count fixed when compiled: the digit loops unroll.
void Put_ES7(Field f, double value) { Put_ES_Inline(f, value, 7); }

// The adaptive cell into the field (w >= 1).
[[gnu::always_inline]] inline void Put_Real_Adaptive_Inline(Field f, double value, const Cell_Bounds& bounds) {
    const int w = f.w;
    if (std::isnan(value)) return Place_Text(f, kCellNaNText);
    if (std::isinf(value)) return Place_Text(f, value < 0 ? kCellMinusInfText : kCellInfText);
    const double x = std::fabs(value);
    for (const Cell_Band& band : kCellBands) {
        if (!Band_Holds(band.test, x, bounds)) continue;
        int decimals = band.decimals_from_w == kNoDecimals ? 0 : w - band.decimals_from_w;
        if (decimals < 0) decimals = 0;
        const double shown = band.test == Band_Test::Zero ? 0.0 : value;
        f.out[0] = ' ';
        if (w == 1) return;
        const Field number{f.out + 1, w - 1, f.blank};
        if (band.form == Cell_Form::Fixed) {
            Put_F_Inline(number, shown, decimals);
            // -1000 and what rounds to it take one column more than the band's fixed form has:
            // the exponent form of the cell shows them.
            if (number.out[0] == '*')  // the asterisks are overwritten: the field is no longer blank
                Put_ES_Inline(Field{number.out, number.w, false}, shown,
                              w < kExponentDecimalsFromW ? 0 : w - kExponentDecimalsFromW);
        } else {
            Put_ES_Inline(number, shown, decimals);
        }
        return;
    }
    std::memset(f.out, ' ', static_cast<std::size_t>(w));  // not reached: the bands cover every x
}

void Put_Real_Adaptive(Field f, double value, const Cell_Bounds& bounds) { Put_Real_Adaptive_Inline(f, value, bounds); }

// The cell of the wide results table, its width fixed when compiled: the decimal counts of its
// bands are constants and the digit loops unroll.
constexpr int kWideCell = 10;
void Put_Real_Adaptive_Wide(char* out, double value, const Cell_Bounds& bounds) {
    Put_Real_Adaptive_Inline(Field{out, kWideCell, true}, value, bounds);
}

void Put_Real_Adaptive(Field f, double value) { Put_Real_Adaptive(f, value, Cell_Bounds_For(f.w)); }

// A field of width w filled by `fill`, as a string.
template <typename Fill>
std::string Field_String(int w, Fill fill) {
    if (w <= 0) return std::string();
    std::string text(static_cast<std::size_t>(w), ' ');
    fill(Field{text.data(), w});
    return text;
}

void Decimal_Comma(char* text, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        if (text[i] == '.') text[i] = ',';
    }
}

// A number field of width w filled by `fill` straight into the open line, with the file's comma.
template <typename Fill>
void Put_Field(Text_Output& f, int w, Fill fill) {
    if (w <= 0) return;
    char* out = Line_Slot(f, static_cast<std::size_t>(w));
    fill(Field{out, w});
    if (f.comma) Decimal_Comma(out, static_cast<std::size_t>(w));
}

// Iw into the field (w >= 1).
void Put_I(Field f, long long value) {
    char digits[24];
    const std::to_chars_result r = std::to_chars(digits, digits + sizeof digits, value);
    Right_Justify(f, std::string_view(digits, static_cast<std::size_t>(r.ptr - digits)));
}

}  // namespace

std::string Fmt_I(long long value, int w) {
    return Field_String(w, [&](Field f) { Put_I(f, value); });
}

std::string Fmt_F(double value, int w, int d) {
    return Field_String(w, [&](Field f) { Put_F(f, value, d); });
}

std::string Fmt_ES(double value, int w, int d) {
    return Field_String(w, [&](Field f) { Put_ES(f, value, d); });
}

namespace {

// Fw.d, or, for a finite value too wide for it, ESw.e with as many decimals e as leave one blank
// before the number (none where even 0 decimals need the whole field): a value shows in its cell
// whatever its size. Asterisks only where no form fits.
void Put_F_Fitting(Field f, double value, int d) {
    Put_F(f, value, d);
    if (f.w <= 0 || f.out[0] != '*' || !std::isfinite(value)) return;
    constexpr int kExponentFormExtra = 7;  // blank, first digit, point, "E", sign, two digits
    const int sign = std::signbit(value) ? 1 : 0;
    Put_ES(Field{f.out, f.w, false}, value, std::max(0, f.w - kExponentFormExtra - sign));
}

}  // namespace

std::string Fmt_F_Fitting(double value, int w, int d) {
    return Field_String(w, [&](Field f) { Put_F_Fitting(f, value, d); });
}

std::string Fmt_I0(long long value) { return std::to_string(value); }

namespace {

std::string Blanks_Stripped(const std::string& text) {
    std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return std::string();
    std::size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

}  // namespace

std::string Fmt_F_Trimmed(double value, int w, int d) { return Blanks_Stripped(Fmt_F(value, w, d)); }

std::string Fmt_Real_Adaptive(double value, int w) {
    return Field_String(w, [&](Field f) { Put_Real_Adaptive(f, value); });
}

std::string Fmt_Real_Adaptive_Trimmed(double value, int w) { return Blanks_Stripped(Fmt_Real_Adaptive(value, w)); }

// ---- output files -----------------------------------------------------------------------------

namespace {

// A closed file's state, its buffer kept: a run opens its files again at every call.
void Reset_Keeping_Buffer(Text_Output& f) {
    std::unique_ptr<char[]> chars = std::move(f.chars);
    const std::size_t capacity = chars ? f.capacity : 0;
    f = Text_Output();
    f.chars = std::move(chars);
    f.capacity = capacity;
}

}  // namespace

namespace {

bool Can_Hold_Output(mode_t mode) { return S_ISREG(mode) || S_ISCHR(mode); }
bool Can_Be_Read(mode_t mode) { return S_ISREG(mode); }

// The kind test before a file is opened: only what exists under the name and is of a kind that
// `accepts` refuses is refused, so that a pipe is never opened at all.
bool Refused_By_Name(const std::string& path, bool (*accepts)(mode_t)) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && !accepts(st.st_mode);
}

// The kind test again on the file opened without blocking, which closes the gap after the test by
// name: something put under the name in between opens at once and is refused here. An accepted
// file is made blocking again for its ordinary use; `mode` receives its kind. A look-up that fails
// tells nothing of the kind: the file cannot be used, as when its open fails (errno says why).
Claim_Refusal Check_Opened(int fd, bool (*accepts)(mode_t), mode_t& mode) {
    struct stat st;
    if (::fstat(fd, &st) != 0) return Claim_Refusal::Cannot_Open;
    if (!accepts(st.st_mode)) return Claim_Refusal::Not_A_File;
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) return Claim_Refusal::Cannot_Open;
    mode = st.st_mode;
    return Claim_Refusal::None;
}

// Whether the open file is the run's input data file. The names were checked before, but a name
// may have become a link to the input since: the file opened is what counts.
bool Is_The_Input(int fd) {
    if (Input_Data_File == nullptr) return false;
    struct stat opened, input;
    return ::fstat(fd, &opened) == 0 && ::fstat(fileno(Input_Data_File), &input) == 0 &&
           opened.st_dev == input.st_dev && opened.st_ino == input.st_ino;
}

}  // namespace

Claim_Refusal Out_Claim(const std::string& path, Output_Claim& claim) {
    claim = Output_Claim();
    if (Refused_By_Name(path, Can_Hold_Output)) return Claim_Refusal::Not_A_File;
    // Without blocking: a pipe put under the name since the test above fails, or opens at once and
    // is refused below, instead of waiting for a reader. A terminal named as an output never becomes
    // the calling process's controlling terminal.
    int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY);
    if (fd < 0 && errno == ENOENT) {
        // Exclusive, so that `created` is true only for a file this claim made.
        fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CREAT | O_EXCL, 0666);
        if (fd >= 0) claim.created = true;
    }
    if (fd < 0) return errno == EISDIR || errno == ENXIO ? Claim_Refusal::Not_A_File : Claim_Refusal::Cannot_Open;
    claim.fd = fd;
    mode_t mode = 0;
    const Claim_Refusal why = Check_Opened(fd, Can_Hold_Output, mode);
    if (why != Claim_Refusal::None) {
        const int error = errno;  // what the check said, for the caller to name
        Out_Release(claim, path);
        errno = error;
        return why;
    }
    claim.regular = S_ISREG(mode);
    if (claim.regular && Is_The_Input(fd)) {
        Out_Release(claim, path);
        return Claim_Refusal::Is_The_Input;
    }
    return Claim_Refusal::None;
}

Claim_Refusal In_Open(const std::string& path, std::FILE*& file) {
    file = nullptr;
    if (Refused_By_Name(path, Can_Be_Read)) return Claim_Refusal::Not_A_File;
    // Without blocking, as an output's claim: a pipe put under the name since the test above opens
    // at once and is refused below instead of waiting for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return Claim_Refusal::Cannot_Open;
    mode_t mode = 0;
    const Claim_Refusal why = Check_Opened(fd, Can_Be_Read, mode);
    if (why == Claim_Refusal::None) file = ::fdopen(fd, "rb");
    if (file != nullptr) return Claim_Refusal::None;
    const int error = errno;
    ::close(fd);
    errno = error;
    return why == Claim_Refusal::None ? Claim_Refusal::Cannot_Open : why;
}

int In_Read_Byte(std::FILE* file) {
    for (;;) {
        const int c = std::getc(file);
        if (c != EOF || !std::ferror(file) || errno != EINTR) return c;
        std::clearerr(file);  // nothing was read: the same read again
    }
}

void Out_Release(Output_Claim& claim, const std::string& path) {
    if (claim.fd >= 0) ::close(claim.fd);
    if (claim.created) ::unlink(path.c_str());
    claim = Output_Claim();
}

bool Out_Stream_Claimed(Text_Output& f, Output_Claim& claim, const std::string& path, bool comma) {
    if (f.stream != nullptr) Out_Close(f);
    Reset_Keeping_Buffer(f);
    if (claim.fd < 0) return false;
    f.stream = ::fdopen(claim.fd, "w");
    if (f.stream == nullptr) return false;
    claim.fd = -1;  // the stream owns the descriptor now
    Unbuffer(f.stream);
    f.path = path;
    f.comma = comma;
    return true;
}

bool Out_Open_Claimed(Text_Output& f, Output_Claim& claim, const std::string& path, bool comma) {
    bool opened = Out_Stream_Claimed(f, claim, path, comma);
    if (opened && !Out_Rewind(f)) {
        const int error = errno;
        Out_Close(f);
        errno = error;
        opened = false;
    }
    if (!opened) {
        const int error = errno;
        Out_Release(claim, path);
        errno = error;
        return false;
    }
    claim = Output_Claim();
    return true;
}

bool Out_Open(Text_Output& f, const std::string& path, bool comma) {
    Output_Claim claim;
    Out_Claim(path, claim);  // a refused claim holds no file: f is closed and stays closed
    return Out_Open_Claimed(f, claim, path, comma);
}

bool Out_Close(Text_Output& f) {
    if (f.line_open) Out_End_Line(f);
    if (f.stream != nullptr || f.last_lines_fd >= 0) {
        Flush_Pending(f);
        if (f.stream != nullptr && std::fclose(f.stream) != 0) Mark_Failed(f);
        if (f.last_lines_fd >= 0 && ::close(f.last_lines_fd) != 0) Mark_Failed(f);
        f.stream = nullptr;
        f.last_lines_fd = -1;
    }
    const bool ok = !f.failed;
    const int error = f.error;
    Reset_Keeping_Buffer(f);
    if (!ok) errno = error;
    return ok;
}

bool Out_Is_Open(const Text_Output& f) { return f.stream != nullptr || f.last_lines_fd >= 0; }

bool Out_Complete(Text_Output& f) {
    if (f.stream == nullptr) return Not_Failed(f);
    // The second descriptor shares the file's offset, so the last lines follow what is written.
    const int last_lines = ::fcntl(fileno(f.stream), F_DUPFD_CLOEXEC, 0);
    if (last_lines < 0) Mark_Failed(f);
    Flush_Pending(f);
    if (std::fclose(f.stream) != 0) Mark_Failed(f);
    f.stream = nullptr;
    f.last_lines_fd = last_lines;
    return Not_Failed(f);
}

void Out_Abandon(Text_Output& f) {
    if (f.last_lines_fd >= 0) ::close(f.last_lines_fd);
    if (f.stream != nullptr) {
        ::close(fileno(f.stream));  // first: the stream's close then has nothing to write or seek
        std::fclose(f.stream);
    }
    Reset_Keeping_Buffer(f);
}

bool Out_Close_Whole(Text_Output& f) {
    struct stat written;
    const bool regular = f.stream != nullptr && ::fstat(fileno(f.stream), &written) == 0 && S_ISREG(written.st_mode);
    const std::string path = f.path;
    if (Out_Close(f)) return true;
    const int error = errno;  // the write's error, which the caller names
    // Removed only while the name still holds the file that was written, never a device.
    struct stat now;
    if (regular && ::stat(path.c_str(), &now) == 0 && now.st_dev == written.st_dev && now.st_ino == written.st_ino)
        ::unlink(path.c_str());
    errno = error;
    return false;
}

void Out_Hand_Over(Text_Output& f, std::chrono::steady_clock::time_point now) {
    if (f.stream == nullptr || now - f.last_hand_over < kHandOverInterval) return;
    Out_Flush(f);
    f.last_hand_over = now;
}

bool Out_Flush(Text_Output& f) {
    if (f.stream == nullptr) return Not_Failed(f);
    Flush_Pending(f);
    if (std::fflush(f.stream) != 0) Mark_Failed(f);
    return Not_Failed(f);
}

bool Out_Rewind(Text_Output& f) {
    f.size = 0;
    f.line_start = 0;
    f.line_open = false;
    f.column = 0;
    if (f.stream == nullptr) return false;
    // The open file itself is cut, never the name opened again: a pipe put under the name during
    // the run would hold the run up. A device has nothing to cut; its writes went where they went.
    struct stat st;
    if (::fstat(fileno(f.stream), &st) != 0) {
        Mark_Failed(f);
        return false;
    }
    if (!S_ISREG(st.st_mode)) return true;
    if (::ftruncate(fileno(f.stream), 0) != 0 || std::fseek(f.stream, 0, SEEK_SET) != 0) {
        Mark_Failed(f);
        return false;
    }
    return true;
}

void Out_Text(Text_Output& f, std::string_view text) { Put(f, text); }

void Out_End_Line(Text_Output& f) {
    Emit_Line(f);  // an empty line when none is open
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

// Integers carry no decimal separator: the field goes in as it is.
void Out_I(Text_Output& f, long long value, int w) {
    if (w <= 0) return;
    Put_I(Field{Line_Slot(f, static_cast<std::size_t>(w)), w}, value);
}

void Out_F(Text_Output& f, double value, int w, int d) {
    Put_Field(f, w, [&](Field field) { Put_F_Fitting(field, value, d); });
}

void Out_ES(Text_Output& f, double value, int w, int d) {
    Put_Field(f, w, [&](Field field) { Put_ES(field, value, d); });
}

void Out_ES_Row(Text_Output& f, const double* values, int count, int w, int d) {
    if (w <= 0 || count <= 0) return;
    const std::size_t width = static_cast<std::size_t>(w) * static_cast<std::size_t>(count);
    char* out = Line_Slot(f, width);
    std::memset(out, ' ', width);  // one fill for the row's leading blanks
    for (int i = 0; i < count; ++i) {
        const Field field{out + static_cast<std::ptrdiff_t>(i) * w, w, true};
        if (d == 7)
            Put_ES7(field, values[i]);
        else
            Put_ES(field, values[i], d);
    }
    if (f.comma) Decimal_Comma(out, static_cast<std::size_t>(w) * static_cast<std::size_t>(count));
}

void Out_Number_Text(Text_Output& f, std::string_view number_text) {
    if (!f.comma) {
        Put(f, number_text);
        return;
    }
    std::string text(number_text);
    Apply_Decimal_Comma(text);
    Put(f, text);
}

void Out_Shortest_F(Text_Output& f, double value, int d) {
    constexpr int kWideEnough = 40;  // any double in fixed form with a few decimals
    Out_Number_Text(f, Blanks_Stripped(Fmt_F_Fitting(value, kWideEnough, d)));
}

// ---- report cell writers ----------------------------------------------------------------------

void Write_Real_Adaptive(double value, int w) {
    Put_Field(Report_File, w, [&](Field field) { Put_Real_Adaptive(field, value); });
}

void Write_Real_Adaptive_As_Read(double value, int w) {
    Put_Field(Report_File, w, [&](Field field) { Put_Real_Adaptive(field, value, Cell_Bounds_For(w, 0.0)); });
}

void Write_Real_Adaptive_Row(const double* values, int count, int w, int gap) {
    if (count <= 0) return;
    if (w < 0) w = 0;
    if (gap < 0) gap = 0;
    const std::size_t width = static_cast<std::size_t>(w) * static_cast<std::size_t>(count) +
                              static_cast<std::size_t>(gap) * static_cast<std::size_t>(count - 1);
    char* out = Line_Slot(Report_File, width);
    char* const start = out;
    std::memset(out, ' ', width);  // the gaps and the cells' leading blanks in one fill
    const Cell_Bounds bounds = Cell_Bounds_For(w);
    for (int c = 0; c < count; ++c) {
        if (c > 0) out += gap;
        if (w == kWideCell)
            Put_Real_Adaptive_Wide(out, values[c], bounds);
        else if (w > 0)
            Put_Real_Adaptive(Field{out, w, true}, values[c], bounds);
        out += w;
    }
    if (Report_File.comma) Decimal_Comma(start, width);
}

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
    std::memset(Line_Slot(Report_File, static_cast<std::size_t>(n)), ' ', static_cast<std::size_t>(n));
}

void Open_Value_Line(std::string_view label) {
    Out_Text(Report_File, label);
    Out_Tab(Report_File, kReportValueColumn);
    Out_Text(Report_File, "= ");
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

// The text of "%.*g" without the process's locale, which could write 2.5 as "2,5".
std::string Value_Text(double value) {
    char buf[40];
    char* end = buf;
    for (int digits = 6; digits <= 17; ++digits) {
        end = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, digits).ptr;
        double back = 0.0;
        std::from_chars(buf, end, back);
        if (back == value) break;
    }
    return std::string(buf, end);
}
