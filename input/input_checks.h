// Checks of the values read from the input data file: counts against the fixed capacities of the
// blocks (input error 91) and codes against their valid sets (input error 92). Each check raises its
// error through Input_Error and returns false; the reader then returns at once.
#pragma once

#include <string>
#include <string_view>

#include "base/errors.h"
#include "base/report_io.h"

// A count read from the file: above `capacity` is input error 91; below `lowest` is input error 92.
// `item` names what is counted ("soil layers", "points of the distributed-load profile 3").
bool Check_Count(std::string_view item, int count, int capacity, int lowest = 0);

// Input error 91: `item` holds `count`, more than `capacity`.
void Capacity_Error(std::string_view item, int count, int capacity);

// Input error 92: `item` holds `value`, which is not valid; `allowed` says what is. The message names
// line `line` of the input data file, by default the line just read.
void Invalid_Value_Error(std::string_view item, std::string_view value, std::string_view allowed, int line = 0);

// "          (line 12 of the input data file).": the line just read, as the detail line of a
// message block that names where its value stands.
std::string Line_Detail();
std::string Line_Detail(int line_number);

// The block of input error 99 that quotes an input line at its full 256 characters ("The following
// line, line 12 of the input data file, is unrecognized or is out-of-order"), to one target; no
// error is recorded. `line_number` is the number of the quoted line.
void Write_Unrecognized_Line_Block(Block_Target to, const std::string& line, int line_number);
// The block of the line just read to the report and then the run-message file, and input error 99.
void Unrecognized_Line_Error(const std::string& line);
