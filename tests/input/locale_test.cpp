// The caller's locale: a front end may call the library after setlocale(LC_ALL, "") under a locale
// that writes numbers with a decimal comma. Numbers of the input must read the same as under "C".
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/errors.h"
#include "input/input_checks.h"
#include "input/input_stream.h"
#include "testkit/run_support.h"

using namespace varno_test;

namespace {

// Sets a decimal-comma locale for the scope of the object and puts the previous one back.
class Decimal_Comma_Locale {
public:
    Decimal_Comma_Locale() : previous_(std::setlocale(LC_ALL, nullptr)) {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"}) {
            if (std::setlocale(LC_ALL, name) != nullptr && std::strcmp(std::localeconv()->decimal_point, ",") == 0) {
                active_ = true;
                return;
            }
        }
        std::setlocale(LC_ALL, previous_.c_str());
    }
    ~Decimal_Comma_Locale() { std::setlocale(LC_ALL, previous_.c_str()); }
    Decimal_Comma_Locale(const Decimal_Comma_Locale&) = delete;
    Decimal_Comma_Locale& operator=(const Decimal_Comma_Locale&) = delete;
    bool active() const { return active_; }

private:
    std::string previous_;
    bool active_ = false;
};

// A machine without the locale skips these tests; CI installs it, and there a missing locale fails.
#define REQUIRE_DECIMAL_COMMA(guard)                                                          \
    do {                                                                                      \
        if (!(guard).active()) {                                                              \
            if (std::getenv("CI") != nullptr) FAIL() << "no de_DE locale on this CI machine"; \
            GTEST_SKIP() << "no de_DE locale (localedef -i de_DE -f UTF-8 de_DE.UTF-8)";      \
        }                                                                                     \
    } while (0)

TEST(Caller_Locale, NumbersOfAGroupKeepTheirFractions) {
    Decimal_Comma_Locale comma;
    REQUIRE_DECIMAL_COMMA(comma);
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    const char text[] = "62.6 1.0E-5 2.5D1 -.75\n";
    std::fwrite(text, 1, std::strlen(text), file);
    std::rewind(file);
    Begin_Input(file, 0);
    Error_Word = 0;
    double a = 0.0, b = 0.0, c = 0.0, d = 0.0;
    EXPECT_TRUE(Read_Group({a, b, c, d}));
    std::fclose(file);
    EXPECT_EQ(Error_Word, 0);
    EXPECT_EQ(a, 62.6);
    EXPECT_EQ(b, 1.0e-5);
    EXPECT_EQ(c, 25.0);
    EXPECT_EQ(d, -0.75);
    // Values quoted in the messages keep their point too.
    EXPECT_EQ(Value_Text(2.5), "2.5");
    EXPECT_EQ(Value_Text(0.1), "0.1");
    EXPECT_EQ(Value_Text(1.0e-5), "1e-05");
}

// The lines of the report and the run-message file that change from run to run.
std::vector<std::string> Without_Times(const std::string& text) {
    std::vector<std::string> lines = Split_Lines(text);
    for (std::string& line : lines) {
        for (const char* p : {"               Date:  ", "Runtime in moment-curvature computations = ",
                              "Total runtime for analysis               = "})
            if (line.rfind(p, 0) == 0) line.clear();
    }
    return lines;
}

struct Example_Case {
    const char* file;  // below examples/
    int decimal_mode;  // 1 decimal point, 2 decimal comma in the report
};

// Under a decimal-comma locale the examples once ended with input error 66 (a tolerance of 1.0E-5
// read as 1) or ended normally with other results (62.6 pcf read as 62). The same folder serves both
// runs, so that the file names the report lists agree.
TEST(Caller_Locale, ExamplesRunAsUnderTheCLocale) {
    const Example_Case cases[] = {
        {"elastic_pile_us.dat", 1},
        {"elastic_pile_si.dat", 2},
        {"drilled_shaft_us.dat", 1},
    };
    std::string mc_names;
    for (int k = 1; k <= 40; ++k) mc_names += "mc" + std::to_string(k) + ".txt\n";
    const Run_Names names = {"case", mc_names};
    for (const Example_Case& c : cases) {
        std::string input;
        ASSERT_TRUE(Read_File(Source_Path(std::string("examples/") + c.file), input));
        const Temp_Dir dir;
        const Run_Output plain = Run_Input_Text(input, c.decimal_mode, dir.path, names);
        ASSERT_EQ(plain.result, 0) << c.file;
        Run_Output under_comma;
        {
            Decimal_Comma_Locale comma;
            REQUIRE_DECIMAL_COMMA(comma);
            under_comma = Run_Input_Text(input, c.decimal_mode, dir.path, names);
        }
        EXPECT_EQ(under_comma.result, plain.result) << c.file;
        EXPECT_EQ(Without_Times(under_comma.report), Without_Times(plain.report)) << c.file;
        EXPECT_EQ(under_comma.plot, plain.plot) << c.file;
        EXPECT_EQ(Without_Times(under_comma.message), Without_Times(plain.message)) << c.file;
    }
}

}  // namespace
