// Input errors of the reader through the whole engine: result codes and message blocks.
#include <gtest/gtest.h>

#include <string>

#include "tests/input/input_fixture.h"

using namespace input_test;

namespace {

// The lines Set_Error_Code and the end block add after every input error.
void Expect_Closing_Lines(const Run_Output& run, int n) {
    // Wide enough for any int: "INP" with the longest 32-bit value, 11 characters including its
    // sign, and the terminating zero take 15 bytes. The identifier is padded to five digits, so 55
    // gives INP00055.
    char id[16];
    std::snprintf(id, sizeof id, "INP%05d", n);
    // The two closing texts write the same number differently: for 55, this one ends in INP00055
    // while the next one says "No. 55" without padding. Callers pass the bare input error number,
    // not the result code, which is 100 higher. Only the report is searched here; tests that care
    // about the run-message file check it themselves.
    EXPECT_TRUE(
        Has_Block(run.report, {"", "", std::string("Varno ended prematurely due to input error number ") + id}));
    EXPECT_TRUE(
        Has_Block(run.report, {"", "The analysis ended due to input error No. " + std::to_string(n) + ".", ""}));
}

}  // namespace

TEST(Input_Errors, UnrecognizedLineQuotesItsWholeField) {
    // An empty line between two sections is no keyword.
    Run_Output run = Run_Engine(Base_With("SOIL LAYERS\n", "\nSOIL LAYERS\n"));
    // The run returns 100 plus the input error number, so error 99 comes back as 199. The other
    // tests of this suite that expect a failure rely on the same offset.
    EXPECT_EQ(run.result, 199);
    const std::vector<std::string> block = {"",
                                            "",
                                            "***** Input Error No. 99 *****",
                                            "",
                                            "The following line, line 33 of the input data file, is "
                                            "unrecognized or is out-of-order",
                                            "",
                                            std::string(256, ' '),
                                            "",
                                            ""};
    // The empty line is quoted as a field of 256 blanks, so the expected block holds a full blank
    // string there and not an empty one. Both output files must carry the same block.
    EXPECT_TRUE(Has_Block(run.report, block));
    EXPECT_TRUE(Has_Block(run.message, block));
    Expect_Closing_Lines(run, 99);
}

// Covers three near misses of the closing keyword: a leading blank, lower case, and a keyword that
// is valid elsewhere but begins with the same letters. A reader that trimmed, folded case or
// compared only the first three characters would accept one of them and fail this test.
TEST(Input_Errors, KeywordsMatchOnlyAsWritten) {
    for (const char* end : {" END", "end", "END OPTIONS"}) {
        Run_Output run = Run_Engine(Base_With("END\n", std::string(end) + "\n"));
        EXPECT_EQ(run.result, 199) << end;
        // The quoted text is the line padded to 256 characters, so "end" is followed by 253
        // blanks. The leading blank of " END" must survive in the quote.
        EXPECT_TRUE(Contains(run.report, std::string(end) + std::string(256 - std::string(end).size(), ' '))) << end;
    }
}

TEST(Input_Errors, SectionOutOfOrder) {
    Run_Output run = Run_Engine(Base_With("SECTIONS\n1\n1\n", "SECTIONS\n1\n2\n"));
    EXPECT_EQ(run.result, 199);
    // The report names the expected and the found section number before the general block of error
    // 99. Here that block has no line number or quoted text, unlike the one for an unrecognized
    // keyword, because the line above it already gives the position.
    EXPECT_TRUE(Has_Block(
        run.report,
        {"SECTION DATA OUT-OF-ORDER", "",
         "Expecting section number 1, but section number 2 was found (line 22 of the input data file)", "", "",
         "***** Input Error No. 99 *****", "", "The input line was unrecognized or is out-of-order", "", ""}));
    // For the run-message file only the general block is asserted; whether the section numbers
    // also appear there is left open.
    EXPECT_TRUE(Has_Block(run.message, {"", "", "***** Input Error No. 99 *****", "",
                                        "The input line was unrecognized or is out-of-order", "", ""}));
    Expect_Closing_Lines(run, 99);
}

// The errors of the OPTIONS section, each with its code and the block lines it must hold: the
// quoted lines, and after their problem the line that holds the value (line 20).
struct Option_Error_Case {
    // Also becomes the last part of the generated test name, so it may hold only letters, digits
    // and underscores and must be unique in the table.
    const char* name;
    const char* options;  // lines placed before "END OPTIONS"
    // Result code of the run, 100 above the error number printed in the block.
    int code;
    std::vector<std::string> block;
    // False only skips the check of the run-message file; it does not assert that the block is
    // absent there.
    bool in_message;  // the block also goes to the run-message file
};

// Test names and failure messages show the case by its name.
void PrintTo(const Option_Error_Case& c, std::ostream* os) { *os << c.name; }

// The values lie just outside their range where the limit is a whole number: 39 and 501 increments
// for 40 to 500, 29 and 1001 iterations for 30 to 1000. The texts are compared as they stand,
// including their spelling, their trailing blanks and the varying number of asterisks, so tidying
// a string here breaks its row. The tolerance limits depend on the unit system: 0.003 is too large
// in meters, where the limit is 2.54E-3, but would be below the 0.1 allowed in inches.
const Option_Error_Case kOptionErrors[] = {
    {"increments_below_40",
     "NumberPileIncrements\n39\n",
     155,
     {"**** Input Data Error No. 55 ****", "", "Problem:  The number of pile increments is less than 40.",
      "          (line 20 of the input data file).", "",
      "Solution: Increase the number of pile increments to more than 40, preferably more than 100 increments."},
     true},
    {"increments_above_500",
     "NumberPileIncrements\n501\n",
     156,
     {"**** Input Data Error No. 56 ****", "", "Problem:  The number of pile increments is more than 500.",
      "          (line 20 of the input data file).", "",
      "Solution: Limit the number of pile increments to 500 or less."},
     true},
    {"iterations_below_30",
     "IterationsLimit\n29\n",
     181,
     {"***** Input Data Error No. 81 *****", "",
      "Problem: Input value for iterations limit = 29 and is less than 30 iteractions",
      "          (line 20 of the input data file).",
      "Solution:  Correct input value to be between 30 and 1000 iterations.", "", ""},
     false},
    {"iterations_above_1000",
     "IterationsLimit\n1001\n",
     181,
     {"***** Input Data Error No. 81 *****", "",
      "Problem: Input value for iterations limit = 1001 and is more than 1,000 iteractions",
      "          (line 20 of the input data file).",
      "Solution:  Correct input value to be between 30 and 1000 iterations.", "", ""},
     false},
    {"deflection_limit_zero",
     "MaxDeflectionLimit\n0.0\n",
     175,
     {"", "**** Input Data Error No. 75 ****", "",
      "Problem:  Input value for limiting pile deflection cannot be less than or equal to zero.",
      "          (line 20 of the input data file).",
      "Solution: Enter a value greater than zero. The recommended value is 100 inches or 2.54 meters.", ""},
     true},
    {"us_tolerance_zero",
     "ConvergenceTolerance\n0.0\n",
     165,
     {"", "**** Input Data Error No. 65 ****", "",
      "Input value for convergence tolerance is too small (less than 1E-20 inches).",
      "          (line 20 of the input data file).",
      "The recommended value for convergence tolerance is 0.00001 inches.", ""},
     true},
    {"us_tolerance_large",
     "ConvergenceTolerance\n0.2\n",
     166,
     {"", "**** Input Data Error No. 66 ****", "",
      "Input value for convergence tolerance is too large (more than 0.1 inches). ",
      "          (line 20 of the input data file).",
      "The recommended value for convergence tolerance is 0.00001 inches.", ""},
     true},
    {"si_tolerance_small",
     "Units SI\nConvergenceTolerance\n1e-22\n",
     167,
     {"", "**** Input Data Error No. 67 ****", "",
      "Input value for convergence tolerance is too small (less than 2.54E-22 meters). ",
      "          (line 20 of the input data file).",
      "The recommended value for convergence tolerance is 2.54E-7 meters.", ""},
     true},
    {"si_tolerance_large",
     "Units SI\nConvergenceTolerance\n0.003\n",
     168,
     {"", "**** Input Data Error No. 68 ****", "",
      "Input value of convergence tolerance too large (more than 2.54E-3 meters). ",
      "          (line 20 of the input data file).",
      "The recommended value for convergence tolerance is 2.54E-7 meters.", ""},
     true},
    {"interaction_code_case",
     "ComputeInteraction YES\naci318\n",
     199,
     {"INPUT ERROR - Unrecognized command for interaction code option", "", "", "***** Input Error No. 99 *****", "",
      "The following line, line 20 of the input data file, is unrecognized or is out-of-order", "",
      "aci318" + std::string(256 - 6, ' '), "", ""},
     false},
};

// Carries one row of the table per test, so each row is run and reported on its own and a failure
// in one does not hide the rest.
class Option_Errors : public ::testing::TestWithParam<Option_Error_Case> {};

// Builds the file from the base text and the row's lines. The base file already sets the four
// numeric options, so such a row gives its option a second time, and the test relies on the reader
// checking that later value too.
TEST_P(Option_Errors, BlockAndCode) {
    const Option_Error_Case& c = GetParam();
    // An SI row gives its unit system in place of the base file's: the unit system holds for the
    // whole file, and the base file's values before a second Units line would be refused.
    std::string options = c.options;
    std::string file = Base_File();
    const std::string si = "Units SI\n";
    // Compares only the leading characters, and a row shorter than the prefix simply does not
    // match.
    if (options.compare(0, si.size(), si) == 0) {
        file.replace(file.find("Units USCS\n"), 11, si);
        options.erase(0, si.size());
    }
    // 12 is the length of the END OPTIONS line with its newline. The row goes in front of it,
    // behind the base file's own options.
    file.replace(file.find("END OPTIONS\n"), 12, options + "END OPTIONS\n");
    Run_Output run = Run_Engine(file);
    EXPECT_EQ(run.result, c.code);
    EXPECT_TRUE(Has_Block(run.report, c.block));
    if (c.in_message) {
        EXPECT_TRUE(Has_Block(run.message, c.block));
    }
    // Turns the result code back into the error number the closing lines print: 155 becomes 55.
    Expect_Closing_Lines(run, c.code - 100);
}

// The last argument replaces the default numeric test names by the row's name, giving for example
// Cases/Option_Errors.BlockAndCode/us_tolerance_zero.
INSTANTIATE_TEST_SUITE_P(Cases, Option_Errors, ::testing::ValuesIn(kOptionErrors),
                         [](const ::testing::TestParamInfo<Option_Error_Case>& info) { return info.param.name; });

TEST(Input_Errors, OptionLimitsThemselvesPass) {
    // 40 and 500 increments, 30 and 1000 iterations, a tolerance of exactly 0.1 in are accepted;
    // with an analysis that stops at the reader's END checks the run gets past OPTIONS.
    // Each replaces the base file's line of its option, which comes once.
    const struct {
        // Must match the base text exactly: Base_With returns the unchanged file when the text is
        // not found, and the row would then pass without trying its limit.
        const char* given;
        const char* options;
    } limits[] = {{"NumberPileIncrements\n100\n", "NumberPileIncrements\n40\n"},
                  {"NumberPileIncrements\n100\n", "NumberPileIncrements\n500\n"},
                  {"IterationsLimit\n100\n", "IterationsLimit\n30\n"},
                  {"IterationsLimit\n100\n", "IterationsLimit\n1000\n"},
                  {"ConvergenceTolerance\n1.0E-5\n", "ConvergenceTolerance\n0.1\n"},
                  {"ConvergenceTolerance\n1.0E-5\n", "ConvergenceTolerance\n1e-15\n"}};
    for (const auto& l : limits) {
        // Only the reader runs, so no analysis is needed to show that a value is accepted. The row
        // with 1e-15 lies well above the 1E-20 named in the error text; it shows that small
        // tolerances pass, not where the lower edge is.
        Run_Output run = Read_Text(Base_With(l.given, l.options));
        EXPECT_EQ(run.result, 0) << l.options;
    }
}

// Tries the counts next to the accepted range of 2 to 100. One data row follows the count in both
// files, so with 101 the count has to be refused before the missing rows are looked for; otherwise
// the run would end with an error about unreadable input.
TEST(Input_Errors, SoilMovementCount) {
    for (int count : {1, 101}) {
        const std::string text = Base_With("END OPTIONS\n", "UseSoilMovement ONE\nEND OPTIONS\n");
        std::string file = text;
        file.replace(file.find("END\n", file.find("LOADING")), 4,
                     "SOIL MOVEMENTS\n" + std::to_string(count) + "\n1 0.0 1.0\nEND\n");
        Run_Output run = Run_Engine(file);
        EXPECT_EQ(run.result, 153);
        const std::vector<std::string> block = {
            "**** Input Data Error No. 53 ****", "",
            "Number of lines specified for soil movement data = " + std::to_string(count),
            "The number of lines of soil movement data cannot be less than 2 or exceed 100.",
            "          (line 43 of the input data file).", ""};
        EXPECT_TRUE(Has_Block(run.report, block));
        EXPECT_TRUE(Has_Block(run.message, block));
    }
}

// Moves the only layer to the range from -2 to 0. Its bottom is exactly at the pile head, which
// covers the "equal to zero" half of the rule.
TEST(Input_Errors, TopLayerAbovePileHead) {
    Run_Output run = Run_Engine(Base_With("5 0.0 40.0\n", "5 -2.0 0.0\n"));
    EXPECT_EQ(run.result, 161);
    const std::vector<std::string> block = {
        "",
        "**** INPUT ERROR NO. 61 ****",
        "",
        "There is an error in the definition of the depth range for the top soil layer.",
        "Problem:  The depth of the bottom of the top soil layer is less than or equal to zero. ",
        "          This may cause the algorithm  for layering correction to p-y curves to ",
        "          generate incorrect p-y curves for layers below the top layer.",
        "Solution: The top soil layer must extend from the ground surface to below the pile head. ",
        "          Soil layer 1 must be defined so that the vertical effective stress at the pile ",
        "          head is correctly generated with the correct vertical thickness for the top layer. ",
        "          One way to correct the input data is to combine the upper soil layers into a single ",
        "          layer with an effective unit weight that results in the correct effective stress ",
        "          at the pile head and to extend the upper layer to just below the top of the pile.",
        ""};
    // The expected strings include trailing blanks and a double blank inside a sentence; they
    // belong to the message and must be kept.
    EXPECT_TRUE(Has_Block(run.report, block));
    EXPECT_TRUE(Has_Block(run.message, block));
    Expect_Closing_Lines(run, 61);
}

// Covers three ways in which reading can fail with error 90: a field of the wrong type, a file
// that ends between sections, and a file that ends inside one.
TEST(Input_Errors, UnreadableInputNamesSectionLineAndText) {
    Run_Output bad = Run_Engine(Base_With("1 1 10000.0 0.0 0.0 1\n", "1 1.5 10000.0 0.0 0.0 1\n"));
    EXPECT_EQ(bad.result, 190);
    EXPECT_TRUE(Has_Block(bad.report,
                          {"", "**** Input Data Error No. 90 ****", "",
                           "Problem:  In section \"LOADING\", line 40 of the input data file holds \"1.5\" where an "
                           "integer (a whole number without a decimal point) is expected.",
                           "          Line 40: \"1 1.5 10000.0 0.0 0.0 1\""}));
    Expect_Closing_Lines(bad, 90);

    Run_Output eof = Run_Engine(Base_With("END\n", ""));
    EXPECT_EQ(eof.result, 190);
    EXPECT_TRUE(Has_Block(eof.message, {"", "**** Input Data Error No. 90 ****", "",
                                        "Problem:  The input data file ends after line 40 without the line END.",
                                        "Solution: End the input data file with the line END.", ""}));

    // Cuts the text in front of the first "62.6", so the layer's type and depths are there but its
    // property rows are missing. The message must name the open section and not just the missing
    // END.
    Run_Output inside = Run_Engine(Base_File().substr(0, Base_File().find("62.6")));
    EXPECT_EQ(inside.result, 190);
    EXPECT_TRUE(Contains(inside.report, "while section \"SOIL LAYERS\" is being read"));
}

// Counts one beyond their capacity: input error 91 naming the count and the capacity.
struct Capacity_Case {
    const char* name;
    // Complete input text, built when the table is made, so a row can change any part of the base
    // file.
    std::string file;
    // Wording of the message between "the number of " and " is ", including the section, curve or
    // layer number where there is one.
    const char* item;
    // The count is the one written in the file and the capacity is the one the message must name;
    // in each row they differ by one.
    int count, capacity;
};

// Returns the table by value from a function because the rows are computed from Base_File and
// Base_With.
std::vector<Capacity_Case> Capacity_Cases() {
    const std::string sand_layer = "5 0.0 40.0\n62.6 32.0 90.0\n62.6 32.0 90.0\n";
    // The files raise a count without supplying the data for it: 101 load cases come with a single
    // row. Error 91 is therefore reached only if the count is checked before its items are read,
    // which also keeps the reader from storing beyond a fixed array. Rows that need an option line
    // build the same text twice, once to edit and once to find the closing END, since the edited
    // string is a temporary with no name. In user_curve_points, one curve is announced first, and
    // the 151 is the point count of that curve.
    std::vector<Capacity_Case> cases = {
        {"load_cases", Base_With("LOADING\n1\n", "LOADING\n101\n"), "load cases", 101, 100},
        {"axial_thrusts", Base_With("END\n", "AXIAL THRUST LOADS\n101\nEND\n"), "axial thrust loads", 101, 100},
        {"distributed_points",
         Base_With("END OPTIONS\n", "UseDistributedLoading ONE\nEND OPTIONS\n")
             .replace(Base_With("END OPTIONS\n", "UseDistributedLoading ONE\nEND OPTIONS\n").rfind("END\n"), 4,
                      "51\nEND\n"),
         "points of the distributed-load profile", 51, 50},
        {"py_output_depths",
         Base_With("END OPTIONS\n", "PrintPYCurves YES\nEND OPTIONS\n")
             .replace(Base_With("END OPTIONS\n", "PrintPYCurves YES\nEND OPTIONS\n").rfind("END\n"), 4,
                      "DEPTHS OF PRINTED P-Y CURVES\n101\nEND\n"),
         "p-y output depths", 101, 100},
        {"py_multipliers", Base_With("END\n", "GROUPEFF\n81\nEND\n"), "p-multiplier points", 81, 80},
        {"tip_shear", Base_With("END\n", "TIP SHEAR\n53\nEND\n"), "tip shear points", 53, 52},
        {"sections", Base_With("SECTIONS\n1\n", "SECTIONS\n21\n"), "pile sections", 21, 20},
        {"soil_layers", Base_With("SOIL LAYERS\n1\n", "SOIL LAYERS\n41\n"), "soil layers", 41, 40},
        {"user_curves", Base_With("1\n11\n40.0\n2\n", "1\n13\n40.0\n0\n24.0\n101\n"),
         "user bending curves of section 1", 101, 100},
        {"user_curve_points", Base_With("1\n11\n40.0\n2\n", "1\n13\n40.0\n0\n24.0\n1\n0.0\n151\n"),
         "points of user bending curve 1 of section 1", 151, 150},
        {"user_py_points", Base_With(sand_layer, "14 0.0 40.0\n62.6 50\n"),
         "points of the user p-y curve at the top of soil layer 1", 50, 49},
    };
    return cases;
}

TEST(Input_Errors, EachCapacityOneBeyond) {
    // A plain loop over the rows instead of separate tests, so the checks print the row's name.
    // They are not fatal, and the remaining rows still run after a failure.
    for (const Capacity_Case& c : Capacity_Cases()) {
        Run_Output run = Run_Engine(c.file);
        EXPECT_EQ(run.result, 191) << c.name;
        // The comma after the count closes the number: "101," cannot be satisfied by a longer
        // number such as 1010.
        EXPECT_TRUE(
            Contains(run.report, std::string("the number of ") + c.item + " is " + std::to_string(c.count) + ","))
            << c.name;
        EXPECT_TRUE(Contains(run.report, "more than the capacity of " + std::to_string(c.capacity))) << c.name;
        EXPECT_TRUE(Contains(run.message, "**** Input Data Error No. 91 ****")) << c.name;
    }
}

// Counterpart of the test above: the capacity itself must be accepted. It uses complete data, so
// that the reader passes through the full arrays and not only through the check of the count.
TEST(Input_Errors, CountsAtCapacityPass) {
    // 40 layers of one foot each and 20 sections of two feet: a full file at both limits.
    std::string layers = "SOIL LAYERS\n40\n";
    // Layer 1 runs from 0.0 to 1.0 and layer 40 from 39.0 to 40.0. Each top equals the bottom of
    // the layer before, which leaves no gap or overlap.
    for (int c = 1; c <= 40; ++c) {
        layers += "5 " + std::to_string(c - 1) + ".0 " + std::to_string(c) + ".0\n62.6 32.0 90.0\n62.6 32.0 90.0\n";
    }
    std::string sections = "SECTIONS\n20\n";
    // Sections are numbered from 1 in rising order, as the reader demands. Twenty lengths of 2.0
    // add up to 40, the depth of the last layer.
    for (int s = 1; s <= 20; ++s)
        sections += std::to_string(s) + "\n11\n2.0\n2\n29000000.0\n24.0\n24.0\n113.1\n113.1\n1017.9\n1017.9\n";
    std::string file = Base_File();
    // Replaces everything from SECTIONS up to LOADING, both the old sections and the old layer, in
    // one step. This works only while the two blocks are neighbors in the base file.
    file.replace(file.find("SECTIONS"), file.find("LOADING") - file.find("SECTIONS"), sections + layers);
    Run_Output run = Read_Text(file);
    EXPECT_EQ(run.result, 0);
}

// Invalid codes and values: input error 92 naming the item and the value.
struct Invalid_Case {
    const char* name;
    std::string file;
    // A fragment that includes the item and its value, often with the comma behind it, so that "is
    // 1," does not match 19.
    const char* text;  // part of the Problem line
};

// Each row breaks one rule, and where a value could violate two, the text shows which check must
// answer first. A ground slope of 45 with no batter also gives an effective slope of 45, yet the
// ground slope is named. With -50 and -10 the effective slope is only -40, so the ground slope
// alone is at fault.
std::vector<Invalid_Case> Invalid_Cases() {
    const std::string sand_layer = "5 0.0 40.0\n62.6 32.0 90.0\n62.6 32.0 90.0\n";
    // Number, type, length and shape code of the one section. Rows with a bad type leave out the
    // length and shape, so the type has to be refused as soon as it is read.
    const std::string elastic = "1\n11\n40.0\n2\n";
    // Shared by the row without the factor table and the row with a zero y-multiplier; the latter
    // copies it first because it is const.
    const std::string modifiers_on = Base_With("END OPTIONS\n", "UsePYModifiers YES\nEND OPTIONS\n");
    // For the user p-y curves the deflection is the first value of a pair. The curve at the top of
    // the layer must be valid for the one at the bottom to be reached, as in the row whose
    // deflections are 0, 1 and 1: an equal value already counts as not increasing. In the
    // lrfd_load_type_0 row the first group is valid, so the message must name group 2 and not
    // merely the first one.
    return {
        {"soil_type_0", Base_With("5 0.0 40.0", "0 0.0 40.0"), "the soil type number of layer 1 is 0,"},
        {"soil_type_19", Base_With("5 0.0 40.0", "19 0.0 40.0"), "the soil type number of layer 1 is 19,"},
        {"frozen_soil", Base_With(sand_layer, "18 0.0 40.0\n"), "the soil type number of layer 1 is 18 (\"Frz Soil\")"},
        {"no_layers", Base_With("SOIL LAYERS\n1\n", "SOIL LAYERS\n0\n"), "the number of soil layers is 0,"},
        {"section_type_14", Base_With(elastic, "1\n14\n"), "the section type code of section 1 is 14,"},
        {"section_type_15", Base_With(elastic, "1\n15\n"), "the section type code of section 1 is 15,"},
        {"section_type_negative", Base_With(elastic, "1\n-4\n"), "the section type code of section 1 is -4,"},
        {"shape_7", Base_With(elastic, "1\n11\n40.0\n7\n"), "the shape code of section 1 is 7,"},
        {"loading_type_6", Base_With("1 1 10000.0", "1 6 10000.0"), "the pile-head loading type of load case 1 is 6,"},
        {"negative_load_cases", Base_With("LOADING\n1\n", "LOADING\n-1\n"), "the number of load cases is -1,"},
        {"user_ei_zero", Base_With(elastic, "1\n13\n40.0\n0\n24.0\n1\n0.0\n2\n0.0\n1.0e10\n5.0e5\n0.0\n"),
         "the EI of point 2 of user bending curve 1 of section 1 is 0 lb-in^2,"},
        {"user_py_one_point", Base_With(sand_layer, "14 0.0 40.0\n62.6 1\n0.0 0.0\n"),
         "the number of points of the user p-y curve at the top of soil layer 1 is 1,"},
        {"user_py_first_y", Base_With(sand_layer, "14 0.0 40.0\n62.6 2\n0.1 0.0\n1.0 100.0\n"),
         "the first deflection of the user p-y curve at the top of soil layer 1 is 0.1 in,"},
        {"user_py_not_increasing",
         Base_With(sand_layer, "14 0.0 40.0\n62.6 2\n0.0 0.0\n1.0 100.0\n62.6 3\n0.0 0.0\n1.0 100.0\n1.0 120.0\n"),
         "the deflection of point 3 of the user p-y curve at the bottom of soil layer 1 is 1 in,"},
        {"full_analysis_without_soil",
         Base_File().replace(Base_File().find("SOIL LAYERS"),
                             Base_File().find("LOADING") - Base_File().find("SOIL LAYERS"), ""),
         "Problem:  A full analysis needs soil layers, and the input data file has no SOIL LAYERS section."},
        {"full_analysis_without_sections",
         Base_With("SECTIONS\n1\n1\n11\n40.0\n2\n29000000.0\n24.0\n24.0\n113.1\n113.1\n1017.9\n1017.9\n",
                   "SECTIONS\n0\n"),
         "Problem:  A full analysis needs a pile of positive length, and the SECTIONS section of line 20 of the "
         "input data file gives a total length of 0."},
        // LRFD solves the combinations: without them there would be no load case.
        {"lrfd_without_combinations", Base_With("END OPTIONS\n", "UseLRFD YES\nEND OPTIONS\n"),
         "Problem:  \"UseLRFD YES\" (line 19 of the input data file) asks for"},
        // The load type indexes the 13 load factors of every combination.
        {"lrfd_load_type_14", Base_With("END\n", "LRFD LOADS\n1\n1 14 100.0 0.0 0.0 0\nEND\n"),
         "the load type of LRFD loading group 1 is 14,"},
        {"lrfd_load_type_0", Base_With("END\n", "LRFD LOADS\n2\n1 1 100.0 0.0 0.0 0\n2 0 100.0 0.0 0.0 0\nEND\n"),
         "the load type of LRFD loading group 2 is 0,"},
        // Every p-y curve divides its deflection by the y-multiplier; the option line alone counts
        // one point, which has factors of 0 until the section gives them: the section is missing.
        {"py_modifiers_without_table", modifiers_on,
         "          and the input data file has no section \"GROUP EFFECT FACTORS\"."},
        {"y_multiplier_zero",
         std::string(modifiers_on)
             .replace(modifiers_on.rfind("END\n"), 4, "GROUP EFFECT FACTORS\n2\n1 0.0 1.0 1.0\n2 10.0 1.0 0.0\nEND\n"),
         "the y-multiplier of p-y modifier point 2 is 0,"},
        // The wedge factors 1 / (1 - tan a) of sloping ground are infinite at 45 degrees.
        {"ground_slope_45", Base_With("END\n", "PILE BATTER AND SLOPE\n45.0\n0.0\nEND\n"),
         "the ground slope angle is 45 degrees,"},
        {"ground_slope_minus_50", Base_With("END\n", "PILE BATTER AND SLOPE\n-50.0\n-10.0\nEND\n"),
         "the ground slope angle is -50 degrees,"},
        // 30 - (-15) = 45 degrees between the ground and the pile.
        {"effective_slope_45", Base_With("END\n", "PILE BATTER AND SLOPE\n30.0\n-15.0\nEND\n"),
         "the effective slope angle (ground slope minus pile batter) is 45 degrees,"},
        {"effective_slope_minus_60", Base_With("END\n", "PILE BATTER AND SLOPE\n-20.0\n40.0\nEND\n"),
         "the effective slope angle (ground slope minus pile batter) is -60 degrees,"},
    };
}

TEST(Input_Errors, InvalidCodesAndValues) {
    for (const Invalid_Case& c : Invalid_Cases()) {
        // Runs the whole engine, because the result code, the closing lines and the run-message
        // file are all checked here.
        Run_Output run = Run_Engine(c.file);
        EXPECT_EQ(run.result, 192) << c.name;
        EXPECT_TRUE(Contains(run.report, c.text)) << c.name;
        EXPECT_TRUE(Contains(run.message, "**** Input Data Error No. 92 ****")) << c.name;
        Expect_Closing_Lines(run, 92);
    }
}

TEST(Input_Errors, SlopesBelowFortyFiveDegreesPass) {
    // slope, batter: ground slope and slope minus batter both below 45 degrees in magnitude.
    for (const char* angles : {"44.9\n0.0\n", "-44.9\n0.0\n", "40.0\n10.0\n", "-30.0\n14.9\n", "20.0\n60.0\n"}) {
        // The pairs give slope minus batter of 44.9, -44.9, 30, -44.9 and -40. The last pair has a
        // batter of 60 degrees, which shows that the batter has no 45-degree limit of its own.
        Run_Output run = Read_Text(Base_With("END\n", std::string("PILE BATTER AND SLOPE\n") + angles + "END\n"));
        EXPECT_EQ(run.result, 0) << angles;
    }
}

// Both faults sit on the same input line. Type 19 alone gives error 92, so the result 161 fixes
// the order of the two checks.
TEST(Input_Errors, TopLayerDepthsAreCheckedBeforeItsSoilType) {
    // A first layer from 2 ft above the head to the head, of an unknown soil type: input error 61.
    Run_Output run = Run_Engine(Base_With("5 0.0 40.0\n", "19 -2.0 0.0\n"));
    EXPECT_EQ(run.result, 161);
    EXPECT_TRUE(Contains(run.report, "**** INPUT ERROR NO. 61 ****"));
}
