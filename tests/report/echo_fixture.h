// Echo section tests: fresh blocks of one unit system, the report and run-message files in a
// temporary folder, and their lines after the section has run.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "input/complete_input.h"
#include "base/errors.h"
#include "base/report_io.h"
#include "model/blocks.h"
#include "model/text_field.h"
#include "report/echo_sections.h"
#include "testkit/run_support.h"
#include "testkit/text_checks.h"

namespace echo_test {

using Lines = std::vector<std::string>;

class Echo_Test : public testing::Test {
protected:
    // Clears every block and sets the unit system, the code constants and the criterion codes as
    // the run entry does.
    void Start(int units, bool comma = false) {
        Reset_All_Blocks();
        Error_Word = 0;
        varno_test::Set_Soil_Criterion_Codes();
        varno_test::Set_Run_Codes();
        Set_Field(Run_State.Decimal_Word, comma ? "COMMA" : "POINT");
        Run_Options.IUNITS = units;
        Run_Options.i_Analysis_Type = 3;
        Set_Unit_Labels(units);
        ASSERT_TRUE(Out_Open(Report_File, dir_.file("report.txt"), comma));
        ASSERT_TRUE(Out_Open(Message_File, dir_.file("messages.txt"), comma));
    }
    void Finish() {
        Out_Close(Report_File);
        Out_Close(Message_File);
        report = varno_test::Read_Lines(dir_.file("report.txt"));
        messages = varno_test::Read_Lines(dir_.file("messages.txt"));
    }
    void TearDown() override {
        if (Report_File.stream != nullptr) Finish();
    }

    varno_test::Temp_Dir dir_;
    Lines report, messages;
};

// Position of `block` as consecutive lines of `lines`, or npos.
inline std::size_t Find(const Lines& lines, const Lines& block) {
    if (block.empty() || lines.size() < block.size()) return std::string::npos;
    for (std::size_t i = 0; i + block.size() <= lines.size(); ++i)
        if (std::equal(block.begin(), block.end(), lines.begin() + static_cast<long>(i))) return i;
    return std::string::npos;
}

inline bool Has(const Lines& lines, const std::string& line) { return varno_test::Has_Line(lines, line); }

// A label/value line as the report builds it: label padded to column 55, "= ", then the rest.
inline std::string At56(const std::string& label, const std::string& rest) {
    std::string line = label;
    line.resize(55, ' ');
    return line + rest;
}

// Text right-aligned in w columns.
inline std::string R(const std::string& text, std::size_t w) {
    return text.size() >= w ? text : std::string(w - text.size(), ' ') + text;
}

}  // namespace echo_test
