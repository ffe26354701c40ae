// The field writers against a plain snprintf formatter (the one they replaced), over random values
// of every magnitude, every width and decimal count the reports use, and the edges: halves and
// exact decimal ties, zeros of both signs, subnormals, the largest doubles, non-finite values,
// asterisks on overflow and the decimal comma.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "base/report_io.h"

namespace {

std::string Printf(const char* format, int d, double x) {
    int n = std::snprintf(nullptr, 0, format, d, x);
    std::string text(static_cast<std::size_t>(n) + 1, '\0');
    std::snprintf(text.data(), text.size(), format, d, x);
    text.resize(static_cast<std::size_t>(n));
    return text;
}

std::string Justify(const std::string& text, int w) {
    if (text.size() > static_cast<std::size_t>(w)) return std::string(static_cast<std::size_t>(w), '*');
    return std::string(static_cast<std::size_t>(w) - text.size(), ' ') + text;
}

std::string Place(const std::string& text, int w) {
    if (text.size() >= static_cast<std::size_t>(w)) return text.substr(0, static_cast<std::size_t>(w));
    return std::string(static_cast<std::size_t>(w) - text.size(), ' ') + text;
}

std::string Non_Finite(double v, int w) {
    return Place(std::isnan(v) ? "Not-a-Number" : (v < 0 ? "-Infinity" : "Infinity"), w);
}

std::string Ref_F(double v, int w, int d) {
    if (w <= 0) return "";
    if (d < 0) d = 0;
    if (!std::isfinite(v)) return Non_Finite(v, w);
    if (d >= w) return std::string(static_cast<std::size_t>(w), '*');
    std::string digits = Printf("%#.*f", d, std::fabs(v));
    bool nonzero = digits.find_first_of("123456789") != std::string::npos;
    bool negative = std::signbit(v) && nonzero;
    std::string text = negative ? "-" + digits : digits;
    if (text.size() > static_cast<std::size_t>(w) && d > 0 && digits.compare(0, 2, "0.") == 0)
        text.erase(negative ? 1 : 0, 1);
    return Justify(text, w);
}

std::string Ref_ES(double v, int w, int d) {
    if (w <= 0) return "";
    if (d < 0) d = 0;
    if (!std::isfinite(v)) return Non_Finite(v, w);
    if (d > w - 6) return std::string(static_cast<std::size_t>(w), '*');
    std::string text = Printf("%#.*E", d, std::fabs(v));
    std::size_t e = text.find('E');
    if (text.size() - e - 2 > 2) text.erase(e, 1);
    if (std::signbit(v) && v != 0.0) text.insert(0, 1, '-');
    return Justify(text, w);
}

// The adaptive cell by its magnitude bands, written out longhand.
std::string Ref_Adaptive(double v, int w) {
    if (w <= 0) return "";
    if (std::isnan(v)) return Place("  Not-a-Number", w);
    if (std::isinf(v)) return Place(v < 0 ? " -Infinity" : "  Infinity", w);
    double x = std::fabs(v);
    if (x < 1e-12) v = x = 0.0;
    auto dec = [](int n) { return n < 0 ? 0 : n; };
    auto p10 = [](int n) { return std::stod("1e" + std::to_string(n)); };
    if (x == 0.0 || x < 1e-25) return " " + Ref_F(0.0, w - 1, dec(w - 8));
    if (x > p10(w - 3) - 1.0) return " " + Ref_ES(v, w - 1, dec(w - 8));
    if (x > 1000.0) return " " + Ref_F(v, w - 1, 0);
    if (x > p10(9 - w)) return " " + Ref_F(v, w - 1, dec(w - 6));
    if (x >= p10(7 - w)) return " " + Ref_F(v, w - 1, dec(w - 5));
    return " " + Ref_ES(v, w - 1, dec(w - 8));
}

std::vector<double> Values() {
    std::vector<double> v = {0.0,
                             -0.0,
                             0.5,
                             -0.5,
                             1.5,
                             2.5,
                             0.125,
                             0.375,
                             -0.125,
                             0.05,
                             0.005,
                             9.5,
                             99.5,
                             999.5,
                             9999.5,
                             0.95,
                             0.995,
                             1e-5,
                             -1e-5,
                             1e-12,
                             9.99e-13,
                             1e-25,
                             1e-26,
                             1e99,
                             1e100,
                             -1e100,
                             1.5e150,
                             1e-99,
                             1e-100,
                             123456789.0,
                             -98765.4321,
                             1e15,
                             1e16,
                             1e22,
                             1e23,
                             std::numeric_limits<double>::max(),
                             -std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::min(),
                             std::numeric_limits<double>::denorm_min(),
                             std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity()};
    std::mt19937_64 rng(20261212);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> exponent(-30, 30);
    for (int i = 0; i < 10000; ++i) v.push_back(mantissa(rng) * std::pow(10.0, exponent(rng)));
    // Any finite double at all, from its bits.
    std::uniform_int_distribution<unsigned long long> bits;
    for (int i = 0; i < 5000;) {
        const unsigned long long b = bits(rng);
        double x;
        std::memcpy(&x, &b, sizeof x);
        if (!std::isfinite(x)) continue;
        v.push_back(x);
        ++i;
    }
    // Exact binary halves, the ties of the fixed and exponent forms: (2m + 1) / 2^j.
    std::uniform_int_distribution<int> odd(0, 100000);
    for (int j = 1; j <= 12; ++j)
        for (int i = 0; i < 200; ++i) v.push_back((2.0 * odd(rng) + 1.0) / std::ldexp(1.0, j));
    // Next to the powers of ten the decimal exponent changes, and 9.99..95 rounds up to the next
    // one; beyond 1e99 and below 1e-99 the exponent takes three digits.
    for (int k = -110; k <= 110; ++k) {
        const double p = std::pow(10.0, k);
        for (double x : {p, std::nextafter(p, 0.0), std::nextafter(p, 2.0 * p), 9.9999999500000001 * p / 10.0,
                         9.99999995 * p / 10.0, 9.9999996 * p / 10.0})
            v.push_back(x);
    }
    // Values on a decimal grid hit the ties of the shorter fields.
    for (int i = -2000; i <= 2000; ++i) v.push_back(i * 0.0005);
    return v;
}

TEST(FormatterReference, FixedExponentAndAdaptiveFieldsMatchPrintf) {
    const std::vector<double> values = Values();
    for (double v : values) {
        for (int w : {1, 2, 4, 6, 8, 10, 12, 13, 15, 16, 20, 40}) {
            for (int d : {-1, 0, 1, 2, 3, 4, 5, 7, 10, 16, 17}) {
                ASSERT_EQ(Fmt_F(v, w, d), Ref_F(v, w, d)) << v << " F" << w << "." << d;
                ASSERT_EQ(Fmt_ES(v, w, d), Ref_ES(v, w, d)) << v << " ES" << w << "." << d;
            }
            ASSERT_EQ(Fmt_Real_Adaptive(v, w), Ref_Adaptive(v, w)) << v << " cell " << w;
        }
    }
}

// A row of exponent fields, as the plot file writes its records (ES15.7 has a path of its own),
// holds what the field writer gives for each value.
TEST(FormatterReference, ExponentRowsMatchPrintf) {
    const std::vector<double> values = Values();
    constexpr std::size_t kRow = 6;
    for (int w : {12, 15, 16}) {
        for (int d : {3, 5, 7, 8}) {
            for (std::size_t start = 0; start + kRow <= values.size(); start += kRow) {
                Text_Output f;  // not open: the row stays in its buffer
                Out_ES_Row(f, &values[start], static_cast<int>(kRow), w, d);
                std::string expected;
                for (std::size_t k = 0; k < kRow; ++k) expected += Ref_ES(values[start + k], w, d);
                ASSERT_EQ(std::string(f.chars.get() + f.line_start, f.size - f.line_start), expected)
                    << values[start] << " ES" << w << "." << d;
            }
        }
    }
}

// A row of adaptive cells, as the results tables write them (the wide table's cells have a path of
// their own), holds the reference cell for each value, with the gaps between them.
TEST(FormatterReference, AdaptiveRowsMatchTheReference) {
    const std::vector<double> values = Values();
    constexpr std::size_t kRow = 10;
    for (int w : {10, 11, 12}) {
        for (int gap : {1, 2}) {
            for (std::size_t start = 0; start + kRow <= values.size(); start += kRow) {
                Report_File = Text_Output();  // not open: the row stays in its buffer
                Write_Real_Adaptive_Row(&values[start], static_cast<int>(kRow), w, gap);
                std::string expected;
                for (std::size_t k = 0; k < kRow; ++k)
                    expected += (k > 0 ? std::string(static_cast<std::size_t>(gap), ' ') : "") +
                                Ref_Adaptive(values[start + k], w);
                const Text_Output& f = Report_File;
                ASSERT_EQ(std::string(f.chars.get() + f.line_start, f.size - f.line_start), expected)
                    << values[start] << " cell " << w;
            }
        }
    }
    Report_File = Text_Output();
}

TEST(FormatterReference, VeryWideFieldsAndLargeDecimalCounts) {
    for (double v : {1.0 / 3.0, -2.0 / 3.0, 1e300, -1e-300, 123.456}) {
        EXPECT_EQ(Fmt_F(v, 200, 150), Ref_F(v, 200, 150));
        EXPECT_EQ(Fmt_ES(v, 200, 150), Ref_ES(v, 200, 150));
        EXPECT_EQ(Fmt_F(v, 400, 330), Ref_F(v, 400, 330));  // beyond the stack buffer of digits
    }
}

TEST(FormatterReference, NumberWritersApplyTheFileCommaAsTheTextFormsDo) {
    Text_Output f;  // not open: its lines go to standard error
    f.comma = true;
    ::testing::internal::CaptureStderr();
    Out_F(f, -0.5, 8, 3);
    Out_ES(f, 12345.678, 12, 4);
    Out_F(f, 2.5, 300, 2);  // a field wider than the stack buffer
    Out_End_Line(f);
    std::string expected = Fmt_F(-0.5, 8, 3) + Fmt_ES(12345.678, 12, 4) + Fmt_F(2.5, 300, 2);
    for (char& c : expected)
        if (c == '.') c = ',';
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), expected + "\n");
}

}  // namespace
