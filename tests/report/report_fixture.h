// A report-writer test: fresh blocks, the three output files in a temporary folder, and their
// lines once the routine under test has run.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/report_io.h"
#include "model/blocks.h"
#include "model/text_field.h"
#include "tests/output_files_fixture.h"
#include "testkit/run_support.h"
#include "testkit/text_checks.h"

namespace report_test {

inline void Reset_Run(int units) {
    Reset_All_Blocks();
    Error_Word = 0;
    varno_test::Set_Soil_Criterion_Codes();
    varno_test::Set_Run_Codes();
    Run_Options.IUNITS = units;
    Set_Unit_Labels(units);
}

using Report_Files = varno_test::Output_Files_Test;

// Position of the first run of `block` as consecutive lines of `lines`, or npos.
inline std::size_t Find_Block(const std::vector<std::string>& lines, const std::vector<std::string>& block) {
    if (block.empty() || lines.size() < block.size()) return std::string::npos;
    for (std::size_t i = 0; i + block.size() <= lines.size(); ++i)
        if (std::equal(block.begin(), block.end(), lines.begin() + static_cast<long>(i))) return i;
    return std::string::npos;
}

using varno_test::Has_Line;

}  // namespace report_test
