// What the reader refuses in the OPTIONS section and at END, each with the line it concerns: option
// lines written otherwise than listed, options a run cannot do without, counts of cycles that are no
// counts, and a title too short for the frame. Also the one number of cycles a run uses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/blocks.h"
#include "tests/input/input_fixture.h"

using namespace input_test;

namespace {

// The base file's "END OPTIONS" stands on line 19: a line put before it takes that number.
constexpr int kLineBeforeEndOptions = 19;

std::string With_Options(const std::string& options) { return Base_With("END OPTIONS\n", options + "END OPTIONS\n"); }

std::string Without(std::string file, const std::string& lines) {
    file.erase(file.find(lines), lines.size());
    return file;
}

}  // namespace

// A line written otherwise would leave its option where it stood without a word: "Loading Cyclic"
// ran a cyclic stiff-clay file as static, with half the head deflection.
TEST(Option_Lines, LinesNotWrittenAsListedAreRefusedWithTheirNumber) {
    const struct Case {
        const char* line;
        const char* quoted;  // as the message shows it
    } cases[] = {
        {"Loading Cyclic", "\"Loading Cyclic\""},            // case
        {"Units  USCS", "\"Units  USCS\""},                  // two blanks
        {" Units SI", "\" Units SI\""},                      // a leading blank
        {"UseLRFD\tNO", "\"UseLRFD\\tNO\""},                 // a tab is no blank
        {"UseLRFD NO please", "\"UseLRFD NO please\""},      // more than the option
        {"NumberPileIncrement", "\"NumberPileIncrement\""},  // misspelt
        {"", "\"\""},                                        // an empty line
    };
    const std::string problem = "Problem:  In section \"OPTIONS\", line " + std::to_string(kLineBeforeEndOptions) +
                                " of the input data file is no option line:";
    for (const Case& c : cases) {
        Run_Output run = Run_Engine(With_Options(std::string(c.line) + "\n"));
        EXPECT_EQ(run.result, 192) << c.quoted;
        for (const std::vector<std::string>* file : {&run.report, &run.message})
            EXPECT_TRUE(Has_Block(
                *file, {"**** Input Data Error No. 92 ****", "", problem, std::string("          ") + c.quoted}))
                << c.quoted;
        // The accepted spellings, one keyword a line, those with a value line saying so.
        EXPECT_TRUE(Has_Block(run.report, {"          Units USCS, Units SI", "          UseLRFD YES, UseLRFD NO",
                                           "          ComputeEIOnly YES, ComputeEIOnly NO",
                                           "          Loading STATIC, Loading CYCLIC (then the number of cycles)"}))
            << c.quoted;
        EXPECT_TRUE(Contains(run.report, "          NumberPileIncrements (then an integer, 40 to 500)"));
        EXPECT_TRUE(Contains(run.report, "          and END OPTIONS, which ends the section."));
    }
}

// A trailing blank is no fault: the option is the text followed only by blanks.
TEST(Option_Lines, TrailingBlanksStillMatch) {
    Run_Output run = Read_Text(With_Options("Loading CYCLIC   \n100\nUseLRFD NO \n"));
    EXPECT_EQ(run.result, 0);
    EXPECT_TRUE(Run_Options.ib_Cyclic_Loading);
}

// Each option a run needs and the file leaves out is named at END with the value to give: without
// one, a full analysis ran with a deflection limit of 0 (every case ended as excessive), or with a
// tolerance nobody chose.
TEST(Option_Lines, EachMissingOptionIsNamedWithItsRecommendedValue) {
    const struct Case {
        std::string file;
        const char* missing;
        const char* add;
    } cases[] = {
        {Without(Base_File(), "Units USCS\n"), "the unit system", "the line \"Units USCS\" or \"Units SI\"."},
        {Without(Base_File(), "ComputeEIOnly NO\n"), "the analysis type",
         "the line \"ComputeEIOnly NO\" (full analysis) or \"ComputeEIOnly YES\" (section properties only)."},
        {Without(Base_File(), "NumberPileIncrements\n100\n"), "the number of pile increments",
         "the line \"NumberPileIncrements\" and on the next line an integer from 40 to 500; the recommended value is "
         "100 or more."},
        {Without(Base_File(), "IterationsLimit\n100\n"), "the iterations limit",
         "the line \"IterationsLimit\" and on the next line an integer from 30 to 1000; the recommended value is 100."},
        // The values of input errors 65 to 68 and 75 for the unit system of the run.
        {Without(Base_File(), "ConvergenceTolerance\n1.0E-5\n"), "the convergence tolerance",
         "the line \"ConvergenceTolerance\" and on the next line the tolerance; the recommended value is 0.00001 "
         "inches."},
        {Without(Base_File(), "MaxDeflectionLimit\n100.0\n"), "the limit of the pile-head deflection",
         "the line \"MaxDeflectionLimit\" and on the next line the limit; the recommended value is 100 inches."},
        {Without(Base_With("Units USCS\n", "Units SI\n"), "MaxDeflectionLimit\n100.0\n"),
         "the limit of the pile-head deflection",
         "the line \"MaxDeflectionLimit\" and on the next line the limit; the recommended value is 2.54 meters."},
    };
    for (const Case& c : cases) {
        Run_Output run = Run_Engine(c.file);
        EXPECT_EQ(run.result, 192) << c.missing;
        EXPECT_TRUE(Has_Block(
            run.report,
            {"Problem:  The OPTIONS section does not give what the run needs:", std::string("          - ") + c.missing,
             "Solution: Add to the OPTIONS section:", std::string("          - ") + c.add}))
            << c.missing;
        // A missing option has no line; the message names none, not even that of END.
        EXPECT_FALSE(Contains(run.report, "of the input data file")) << c.missing;
    }
}

TEST(Option_Lines, AFullAnalysisWithoutUnitsIsToldEveryMissingOption) {
    Run_Output run = Run_Engine("VARNOP8\nOPTIONS\nComputeEIOnly NO\nEND OPTIONS\nEND\n");
    EXPECT_EQ(run.result, 192);
    EXPECT_TRUE(Has_Block(
        run.report,
        {"Problem:  The OPTIONS section does not give what the run needs:", "          - the unit system",
         "          - the number of pile increments", "          - the iterations limit",
         "          - the convergence tolerance", "          - the limit of the pile-head deflection",
         "Solution: Add to the OPTIONS section:", "          - the line \"Units USCS\" or \"Units SI\".",
         "          - the line \"NumberPileIncrements\" and on the next line an integer from 40 to 500; the "
         "recommended value is 100 or more.",
         "          - the line \"IterationsLimit\" and on the next line an integer from 30 to 1000; the recommended "
         "value is 100.",
         "          - the line \"ConvergenceTolerance\" and on the next line the tolerance; the recommended value is "
         "0.00001 inches or 2.54E-7 meters.",
         "          - the line \"MaxDeflectionLimit\" and on the next line the limit; the recommended value is 100 "
         "inches or 2.54 meters."}));
}

// Computing the sections alone needs no solution options.
TEST(Option_Lines, SectionPropertiesAloneNeedNoSolutionOptions) {
    Run_Output run = Read_Text(
        "VARNOP8\nOPTIONS\nUnits USCS\nComputeEIOnly YES\nEND OPTIONS\nSECTIONS\n1\n1\n11\n40.0\n2\n"
        "29000000.0\n24.0\n24.0\n113.1\n113.1\n1017.9\n1017.9\nAXIAL THRUST LOADS\n1\n1 0.0\nEND\n");
    EXPECT_EQ(run.result, 0);
}

// A number of cycles is a count: 2.9 acted as 2.9 in the curves while every report showed 2.
TEST(Option_Lines, AFractionOfACycleIsRefusedWithItsLine) {
    Run_Output run = Run_Engine(With_Options("Loading CYCLIC\n2.9\n"));
    EXPECT_EQ(run.result, 192);
    EXPECT_TRUE(Has_Block(run.report,
                          {"Problem:  In section \"OPTIONS\" the number of cycles of loading is 2.9, which is "
                           "not valid",
                           "          (line " + std::to_string(kLineBeforeEndOptions + 1) + " of the input data file).",
                           "Solution: Give a whole number of cycles, from 2 to 5000."}));
}

// A title shorter than five lines took the next keyword as a title line, and the keyword loop then
// named an innocent option line; the fault is the title's, and the message says where it ends.
TEST(Option_Lines, AShortTitleIsNamedAtTheKeywordItSwallowed) {
    std::string file = Base_File();
    file.replace(file.find("Base case\n\n\n\n\n"), 14, "Base case\n\n");
    Run_Output run = Run_Engine(file);
    EXPECT_EQ(run.result, 190);
    EXPECT_TRUE(Has_Block(run.report, {"**** Input Data Error No. 90 ****", "",
                                       "Problem:  The TITLE section of line 2 of the input data file has 2 lines of "
                                       "its five:",
                                       "          line 5 of the input data file is the keyword line \"OPTIONS\".",
                                       "Solution: Give the TITLE section five lines after its keyword, empty lines "
                                       "for the ones not used."}));
}

namespace {

// A pile in one loess layer (cone tip resistance 1000 psi), its p-y curve printed 10 ft down.
std::string Loess_File(const std::string& loading_lines) {
    std::string file =
        Base_With("5 0.0 40.0\n62.6 32.0 90.0\n62.6 32.0 90.0\n", "12 0.0 40.0\n62.6 1000.0\n62.6 1000.0\n");
    file.replace(file.find("END OPTIONS\n"), 12, loading_lines + "PrintPYCurves YES\nEND OPTIONS\n");
    file.replace(file.rfind("END\n"), 4, "DEPTHS OF PRINTED P-Y CURVES\n1\n1 10.0\nEND\n");
    return file;
}

std::string Param(std::string label, const std::string& value) {
    label.resize(55, ' ');
    return label + "= " + value;
}

}  // namespace

// Static loading is one cycle: a count of 5 that reached the loess cut its resistance
// 0.409 qc b / (1 + 0.24 ln N) by 28 %. A "Loading CYCLIC" line with its count before "Loading
// STATIC" is refused, as every option given twice.
TEST(Number_Of_Cycles, StaticLoadingIsOneCycle) {
    Run_Output plain = Run_Engine(Loess_File("Loading STATIC\n"));
    ASSERT_EQ(plain.result, 0);
    // 10 ft down lies beyond 2 b = 48 in: pu = 0.409 x 1000 psi x 24 in = 9816 lb/in (ln 1 = 0).
    EXPECT_TRUE(Contains(plain.report, Param("p_u", "    9816.000 lb/in")));
    EXPECT_TRUE(Contains(plain.report, Param("Number of Cycles of Loading", "          1. cycles")));

    Run_Output after_cyclic = Run_Engine(Loess_File("Loading CYCLIC\n5\nLoading STATIC\n"));
    EXPECT_EQ(after_cyclic.result, 192);
    EXPECT_TRUE(Contains(after_cyclic.report, "\"Loading STATIC\" after \"Loading CYCLIC\" on line 19 of the input "
                                              "data file:"));
}

// The checks of the count made after reading name the line the count was read from.
TEST(Number_Of_Cycles, ChecksAfterReadingNameTheLineOfTheCount) {
    // One cycle: input error 28 in the echo, then 22 as the recorded error.
    Run_Output one = Run_Engine(With_Options("Loading CYCLIC\n1\n"));
    EXPECT_EQ(one.result, 122);
    EXPECT_TRUE(Contains(one.report, "Number of cycles of loading = 1 on line 20 of the input data file"));
    EXPECT_TRUE(Contains(one.report,
                         "loading was specified as            1 on line 20 of the input data file (must "
                         "range from 2 to 5000)."));
    // Twenty cycles in a loess: input error 70 of the criterion.
    Run_Output loess = Run_Engine(Loess_File("Loading CYCLIC\n20\n"));
    EXPECT_EQ(loess.result, 170);
    EXPECT_TRUE(Contains(loess.report,
                         "Problem: Soil layer 1 is a loess and the input value for the number of cycles of loading =  "
                         "       20.0 on line 20 of the input data file"));
}

// Two values on a line read for one: the second would be passed over and every later read of the
// section take the next line's value. The line is refused where it stands.
TEST(Unread_Values, TheLineIsRefusedWhereItStands) {
    Run_Output run = Run_Engine(Base_With("24.0\n24.0\n", "24.0 24.0\n"));
    EXPECT_EQ(run.result, 192);
    EXPECT_TRUE(Has_Block(
        run.report,
        {"Problem:  In section \"SECTIONS\", line 27 of the input data file holds more numbers than its read takes (1 value):",
         "          \"24.0\" follows them.", "          Line 27: \"24.0 24.0\""}));
    // A line whose rest holds no number is read: the base file ends without fault.
    EXPECT_EQ(Run_Engine(Base_With("24.0\n24.0\n", "24.0 in\n24.0\n")).result, 0);
}
