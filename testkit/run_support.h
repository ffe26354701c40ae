// Shared helpers of the test binaries: temporary run folders, whole-file reads, whole runs of the
// engine on an input text, and the engine's output files opened for a routine under test.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace varno_test {

// A fresh empty folder under the system temp dir; removed by the destructor. Throws
// std::runtime_error (naming the folder and the reason) when it cannot be created.
struct Temp_Dir {
    Temp_Dir();
    ~Temp_Dir();
    Temp_Dir(const Temp_Dir&) = delete;
    Temp_Dir& operator=(const Temp_Dir&) = delete;
    std::string path;
    std::string file(const std::string& name) const { return path + "/" + name; }
};

// Changes the working directory for the lifetime of the object.
struct Cwd_Guard {
    explicit Cwd_Guard(const std::string& dir);
    ~Cwd_Guard();
    std::string previous;
};

void Write_File(const std::string& path, const std::string& text);
bool Read_File(const std::string& path, std::string& text);
std::string Text_Of(const std::string& path);  // the whole file; empty when it cannot be read
// The text of examples/<name>; throws std::runtime_error when it cannot be read, which fails the test.
std::string Example_Text(const std::string& name);
std::vector<std::string> Read_Lines(const std::string& path);
std::vector<std::string> Split_Lines(const std::string& text);  // the lines Read_Lines gives for a file of `text`
bool File_Exists(const std::string& path);
// The names of the entries of `folder`, sorted.
std::vector<std::string> Names_In(const std::string& folder);
// Waits until `path` exists, which a run makes at a known point of its own; false after 30 s.
bool Wait_For_File(const std::string& path);
std::string Source_Path(const std::string& relative);  // a path below the source tree

// ---- whole runs of the engine ---------------------------------------------------------------------

// The files of a run folder besides the input: NAMES.DAT names <base>.dat, <base>.out, <base>.plot
// and <base>.msg; M_vs_EI_report_names.txt holds `mc_names`, and is not written when it has none
// (the run then notes the missing list in the run-message file).
struct Run_Names {
    std::string base = "case";
    std::optional<std::string> mc_names;
};
// The folder of the usual full run: case.* and one moment-curvature file name, mc1.txt.
inline const Run_Names kOneMcName = {"case", std::string("mc1.txt\n")};

// The run's result code and the text of the report, the plot file and the run-message file.
struct Run_Output {
    int result = 0;
    std::string report, plot, message;
};

// One of the three output files of a run, and a piece of text looked for in it.
enum class Run_File { Report, Plot, Message };
struct Fragment {
    Run_File file;
    std::string text;
};
const std::string& Text_Of(const Run_Output& run, Run_File file);

// Calls `run` with `dir` as working directory and standard error going to a file there, which is
// removed afterwards; what `run` wrote to it lands in `err` when that is given. Returns run's result.
int Run_With_Stderr_In(const std::string& dir, const std::function<int()>& run, std::string* err = nullptr);

// Lines whose text changes from run to run: the date and time of the analysis and the run times.
bool Varies_Per_Run(const std::string& line);

// Writes NAMES.DAT, the name list and `input` as <base>.dat into `dir`.
void Write_Run_Folder(const std::string& dir, const std::string& input, const Run_Names& names = {});
// The three output files of a run in `dir` (a file that is missing reads as empty); result stays 0.
Run_Output Read_Run_Output(const std::string& dir, const std::string& base = "case");
// Writes the run folder in `dir`, or in a fresh temporary folder when `dir` is empty, runs
// Run_LGO(8004, decimal_mode) there and reads back its result and its three output files.
Run_Output Run_Input_Text(const std::string& input, int decimal_mode = 1, const std::string& dir = "",
                          const Run_Names& names = {});

// ---- blocks and files for a routine run outside the run entry -------------------------------------

// Fills the criterion code of every soil type number as the run entry does.
void Set_Soil_Criterion_Codes();
// The unit-system and analysis-type code constants as the run entry sets them.
void Set_Run_Codes();

// Opens the engine's report, plot file and run-message file as report.txt, plot.txt and
// messages.txt in `dir` (the plot file always with decimal points); false when one cannot be opened.
bool Open_Output_Files(const Temp_Dir& dir, bool comma = false);
void Close_Output_Files();
bool Output_Files_Open();  // the report is open

// The three files in a fresh folder, and their lines once closed.
struct Output_Files {
    Temp_Dir dir;
    std::vector<std::string> report, plot, messages;
    bool Open(bool comma = false) { return Open_Output_Files(dir, comma); }
    // Closes the three files and reads their lines.
    void Close();
};

}  // namespace varno_test
