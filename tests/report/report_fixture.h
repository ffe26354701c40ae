// A report-writer test: fresh blocks, the three output files in a temporary folder, and their
// lines once the routine under test has run.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/errors.h"
#include "engine/report_io.h"
#include "model/blocks.h"
#include "model/text_field.h"
#include "tests/test_support.h"

namespace report_test {

inline void Reset_Run(int units) {
    Reset_All_Blocks();
    Error_Word = 0;
    static const char* const kCodes[] = {"",         "SoftClay", "StfClyBW", "StfClyAW", "StfClyAK", "Sand",
                                         "API Sand", "Liq Sand", "WeakRock", "Vuggy LS", "Piedmont", "Cem Silt",
                                         "KS Loess", "Elast SG", "User p-y", "SoftClyJ", "MassRock", "HyLiqSnd",
                                         "Frz Soil", "Undefined", "Undefined"};
    for (int i = 1; i <= kSoilCodeCount; ++i) Set_Field(Soil_Criterion_Codes.Criterion_Code[i], kCodes[i]);
    Run_State.USCS_Code = 1;
    Run_State.SI_Code = 2;
    Run_State.EI_Only_Code = 2;
    Run_State.Full_Analysis_Code = 3;
    Run_Options.IUNITS = units;
    Set_Unit_Labels(units);
}

class Report_Files : public testing::Test {
protected:
    void Open(bool comma = false) {
        ASSERT_TRUE(Out_Open(Report_File, dir_.file("report.txt"), comma));
        ASSERT_TRUE(Out_Open(Plot_File, dir_.file("plot.txt"), false));
        ASSERT_TRUE(Out_Open(Message_File, dir_.file("messages.txt"), comma));
    }
    void Close() {
        Out_Close(Report_File);
        Out_Close(Plot_File);
        Out_Close(Message_File);
        report = varno_test::Read_Lines(dir_.file("report.txt"));
        plot = varno_test::Read_Lines(dir_.file("plot.txt"));
        messages = varno_test::Read_Lines(dir_.file("messages.txt"));
    }
    void TearDown() override {
        if (Report_File.stream != nullptr) Close();
    }

    varno_test::Temp_Dir dir_;
    std::vector<std::string> report, plot, messages;
};

// Position of the first run of `block` as consecutive lines of `lines`, or npos.
inline std::size_t Find_Block(const std::vector<std::string>& lines, const std::vector<std::string>& block) {
    if (block.empty() || lines.size() < block.size()) return std::string::npos;
    for (std::size_t i = 0; i + block.size() <= lines.size(); ++i)
        if (std::equal(block.begin(), block.end(), lines.begin() + static_cast<long>(i))) return i;
    return std::string::npos;
}

inline bool Has_Line(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

}  // namespace report_test
