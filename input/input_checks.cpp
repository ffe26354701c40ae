// Input errors 91 and 92 of the reader.
#include "input/input_checks.h"

#include "base/errors.h"
#include "input/input_stream.h"

namespace {

// Input_Section returns a view, so it is copied into a string before it can be joined with +. The
// name is the one last given to Set_Input_Section.
std::string In_Section() { return "In section \"" + std::string(Input_Section()) + "\""; }

std::string Line_Text(int line_number) { return "(" + Line_Of_File(line_number) + ")"; }
std::string Line_Text() { return Line_Text(Input_Line_Number()); }

}  // namespace

// The ten blanks match the width of "Problem:  " and "Solution: ", so the detail lines up under
// their text.
std::string Line_Detail(int line_number) { return "          " + Line_Text(line_number) + "."; }
std::string Line_Detail() { return Line_Detail(Input_Line_Number()); }

// Takes no line number: it names the line just read, so call it before reading another.
void Capacity_Error(std::string_view item, int count, int capacity) {
    std::string problem =
        "Problem:  " + In_Section() + " the number of " + std::string(item) + " is " + std::to_string(count) + ",";
    std::string detail = "          more than the capacity of " + std::to_string(capacity) + " " + Line_Text() + ".";
    std::string solution =
        "Solution: Reduce the number of " + std::string(item) + " to " + std::to_string(capacity) + " or fewer.";
    Input_Error(91, {problem, detail, solution});
}

void Invalid_Value_Error(std::string_view item, std::string_view value, std::string_view allowed, int line) {
    std::string problem = "Problem:  " + In_Section() + " the " + std::string(item) + " is " + std::string(value) +
                          ", which is not valid";
    std::string solution = "Solution: " + std::string(allowed);
    // A `line` of 0 or less falls back to the line just read.
    Input_Error(92, {problem, Line_Detail(line > 0 ? line : Input_Line_Number()), solution});
}

// Both bounds are included: with capacity 40 and lowest 1, 40 passes, 41 gives error 91 and 0
// gives error 92. The default lowest of 0 still refuses negative counts.
bool Check_Count(std::string_view item, int count, int capacity, int lowest) {
    if (count > capacity) {
        Capacity_Error(item, count, capacity);
        return false;
    }
    if (count < lowest) {
        Invalid_Value_Error("number of " + std::string(item), std::to_string(count),
                            "Give a number of at least " + std::to_string(lowest) + ".");
        return false;
    }
    return true;
}

void Write_Unrecognized_Line_Block(Block_Target to, const std::string& line, int line_number) {
    // Control characters come out as visible escapes, a tab as \t, so the field can exceed 256
    // characters.
    const std::string field = Padded_Line(line);
    const std::string text =
        "The following line, " + Line_Of_File(line_number) + ", is unrecognized or is out-of-order";
    Write_Block(to, {"", "", "***** Input Error No. 99 *****", "", text, "", field, "", ""});
}

void Unrecognized_Line_Error(const std::string& line) {
    const int line_number = Input_Line_Number();
    for (Block_Target to : {To_Report, To_Message}) Write_Unrecognized_Line_Block(to, line, line_number);
    Set_Error_Code("INP00099", 199);
}
