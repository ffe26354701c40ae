// Runs of the input reader for the tests: the reader alone on a text, or the whole engine.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "testkit/text_checks.h"

namespace input_test {

struct Run_Output {
    int result = 0;                    // Error_Word after the reader, or the result of the run
    std::vector<std::string> report;   // lines of the output report
    std::vector<std::string> message;  // lines of the run-message file
};

// Clears every block, then reads `file_text` (tag line first) with Read_Input_Data alone.
Run_Output Read_Text(const std::string& file_text);
// The same for a fixture of tests/input/data.
Run_Output Read_Fixture(const std::string& name);
// Runs the whole engine (Run_LGO(8004, 1)) on `file_text` in a fresh folder.
Run_Output Run_Engine(const std::string& file_text);

using varno_test::Contains;
using varno_test::Has_Block;

// A complete small US input file: options of a full analysis, one elastic section 40 ft long, one
// sand layer, one load case. Tests replace parts of it.
std::string Base_File();
// Base_File with the first occurrence of `from` replaced by `to`.
std::string Base_With(const std::string& from, const std::string& to);

}  // namespace input_test
