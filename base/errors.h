// The error word, warnings and message blocks.
//
// A routine that finds an error writes its message block, records the code and returns; every
// caller tests Error_Word > 0 after each call that can fail and returns in turn, up to LGO's end
// block. Nothing throws and nothing stops the process.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "model/run_blocks.h"  // Error_Word, Warning_Registry

// Records an error: for codes 1..199 writes two empty lines and
// "Varno ended prematurely due to input error number <id>" to the report (for codes >= 200 the
// runtime variant); code 125 adds the block of input error 25. Stores code in Error_Word.
void Set_Error_Code(std::string_view id, int code);

// Registers warning -code (a negative code); |code| outside 1..10000 is ignored.
void Add_Warning(int code);
// The same for a warning about a value of soil layer `layer`, counted once per layer for the whole
// run (the summary's count is the number of layers, and it names them). True when this call
// registered it: the caller writes its run-message block then, and only then.
bool Add_Layer_Warning(int code, int layer);

// Writes the warning summary to the report and sets Warning_Count to the number of distinct
// warnings; returns the warning result (0, the one code, or -300).
int Report_Warning_Summary();

// Where a message block goes.
enum Block_Target {
    To_Message = 1,             // run-message file only
    To_Report = 2,              // output report only
    To_Message_Then_Report = 3  // both, run-message file first
};

// Writes lines (each a whole line; "" is an empty line) to the target files.
void Write_Block(Block_Target target, std::initializer_list<std::string_view> lines);

// Runtime error 7 for an input data file that could not be read past line `lines_read` (a failing
// disk, a network file system; `error` the errno): to the run-message file and the report, then
// Set_Error_Code("RUN00007", 207). What was read says nothing of the file's content.
void Input_Read_Failure(int lines_read, int error);

// An input error block in the common shape: an empty line, "**** Input Data Error No. n ****", an
// empty line, the given lines, an empty line; to the run-message file and the report; then
// Set_Error_Code("INP000nn", 100 + n).
void Input_Error(int n, std::initializer_list<std::string_view> lines);
// The same for a block whose number of lines the input decides (a list of accepted lines).
void Input_Error(int n, const std::vector<std::string>& lines);

// "line 12 of the input data file": where a value came from, for the messages about it.
std::string Line_Of_File(int line_number);
// " on line 12 of the input data file" for a value read there; "" when no line is known (0).
std::string Given_On_Line(int line_number);
// ", given on lines 70 to 71 of the input data file": the lines of the values of soil layer `layer`
// (its top and bottom points), for a message about them; "" for a profile no file gave.
std::string Layer_Given_On_Lines(int layer);
// A runtime error block in the same shape ("**** Runtime Error No. n ****"), then
// Set_Error_Code("RUN000nn", 200 + n).
void Runtime_Error(int n, std::initializer_list<std::string_view> lines);

// The eight-character message id: "INP" or "RUN" and n in five digits.
void Make_Error_Id(char (&id)[9], bool input_error, int n);

// Runtime error 10 of a case with pile-head loading type 4 does not stop the next case: the code is
// kept aside and Error_Word cleared; the end block restores 210 unless another error was recorded.
void Hold_Type4_Error();
void Restore_Held_Errors();
void Clear_Held_Errors();
