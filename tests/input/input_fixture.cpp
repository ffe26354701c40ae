/*
 * Feeds an input text to the reader, alone or as part of a whole engine run, and hands back the
 * result with both output files split into lines. Read_Text drives the reader through its global
 * blocks, error word and file handles, so it resets them first and runs cannot overlap.
 * Read_Fixture loads a stored text and goes the same way, while Run_Engine leaves the set-up to
 * the test kit.
 */
#include "tests/input/input_fixture.h"

#include <cstdio>

#include "base/errors.h"
#include "base/report_io.h"
#include "base/run_files.h"
#include "input/reader.h"
#include "model/blocks.h"
#include "testkit/run_support.h"

using namespace varno_test;

namespace input_test {

Run_Output Read_Text(const std::string& file_text) {
    Reset_All_Blocks();
    Error_Word = 0;
    Temp_Dir dir;
    Write_File(dir.file("in.dat"), file_text);
    Out_Open(Report_File, dir.file("out.txt"), false);
    Out_Open(Message_File, dir.file("msg.txt"), false);
    // Opened in binary mode, so the bytes reach the reader without newline translation.
    Input_Data_File = std::fopen(dir.file("in.dat").c_str(), "rb");
    // Skips the tag line, since Read_Input_Data is started behind it here.
    int c;
    while ((c = std::fgetc(Input_Data_File)) != EOF && c != '\n') {
    }
    Read_Input_Data();
    std::fclose(Input_Data_File);
    Input_Data_File = nullptr;
    // Both files are closed before they are read back, so that buffered lines are on disk.
    Out_Close(Report_File);
    Out_Close(Message_File);
    Run_Output out;
    out.result = Error_Word;
    out.report = Read_Lines(dir.file("out.txt"));
    out.message = Read_Lines(dir.file("msg.txt"));
    return out;
}

Run_Output Read_Fixture(const std::string& name) {
    std::string text;
    Read_File(Source_Path("tests/input/data/" + name), text);
    return Read_Text(text);
}

Run_Output Run_Engine(const std::string& file_text) {
    // An empty list of moment-curvature file names.
    const varno_test::Run_Output run = Run_Input_Text(file_text, 1, "", {"case", std::string()});
    Run_Output out;
    out.result = run.result;
    out.report = Split_Lines(run.report);
    out.message = Split_Lines(run.message);
    return out;
}

std::string Base_File() {
    return "VARNOP8\n"
           "TITLE\n"
           "Base case\n\n\n\n\n"
           "OPTIONS\n"
           "Units USCS\n"
           "ComputeEIOnly NO\n"
           "NumberPileIncrements\n100\n"
           "IterationsLimit\n100\n"
           "ConvergenceTolerance\n1.0E-5\n"
           "MaxDeflectionLimit\n100.0\n"
           "END OPTIONS\n"
           "SECTIONS\n"
           "1\n"
           "1\n"
           "11\n"
           "40.0\n"
           "2\n"
           "29000000.0\n24.0\n24.0\n113.1\n113.1\n1017.9\n1017.9\n"
           "SOIL LAYERS\n"
           "1\n"
           "5 0.0 40.0\n"
           "62.6 32.0 90.0\n"
           "62.6 32.0 90.0\n"
           "LOADING\n"
           "1\n"
           "1 1 10000.0 0.0 0.0 1\n"
           "END\n";
}

std::string Base_With(const std::string& from, const std::string& to) {
    std::string text = Base_File();
    // When `from` is absent the base text comes back unchanged and without notice. "END\n" finds
    // the last line, as END OPTIONS has a blank after END.
    const std::size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

}  // namespace input_test
