// The two kinds of read of the input data file: whole text lines and free-format groups.
//
// Lines may be of any length. Text line: one line into a 256-character field (a trailing carriage
// return is dropped, leading blanks kept); a text field (a title line, a combination name) is cut
// there, while a line of option words or keywords with text past column 256 is input error 90, as
// is every line of a free-format group: a value out there would be lost.
// Free-format group: the values of one read request, list-directed: separated by blanks, tabs or a
// comma; continued over lines; empty lines passed over; r*v repeats v, r* gives r empty values, no
// more copies than the group has values left (more are input error 92: "29*1E6" is no product); an
// empty value keeps its target; "/" ends the group and keeps the rest; text is one word or quoted;
// words after the last value on its line are a comment, unless they state units or continue a number.
// Every read of a line counts its values the same way: a number on the line after the values the
// group takes or after a slash that ends it, digits, a comma and digits ("25,5": a decimal comma or
// two values?), digits, a slash and digits ("1/2": a fraction?), and a unit word after the last
// value other than the value's unit in the file's system ("347 kips" where pounds are read), words
// that continue the last number and a number after the unit words are input error 92 naming the
// line; an error on a line the group went on to also names the line before it that held too few
// values.
//
// Unreadable input (the end of the file inside a read, a word where a number is expected, an integer
// written with a decimal point, a number out of range) is input error 90; every read then returns
// false with Error_Word set, and the caller returns at once.
#pragma once

#include <cstddef>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>

#include "input/value_units.h"

constexpr int kInputLineWidth = 256;

// Starts reading from an open file; `lines_already_read` lines (the tag line) lie behind it.
void Begin_Input(std::FILE* file, int lines_already_read);
// Number of the last line read (1-based), for messages.
int Input_Line_Number();
// The last line read, as stored (at most 256 characters), for messages that show it.
const std::string& Input_Line_Text();
// The keyword section being read, named in the messages of the reads ("OPTIONS", ...).
void Set_Input_Section(std::string_view name);
// The "section" of the lines between the sections, whose messages name no section.
constexpr std::string_view kKeywordLines = "keyword lines";
std::string_view Input_Section();

// Reads the next line of a text field into `line` (at most 256 characters, trailing blanks kept as in
// the file; the rest of a longer line is cut). At the end of the file raises input error 90 and
// returns false.
bool Read_Text_Line(std::string& line);
// The same for a line of keywords or option words, whose text must end by column 256: beyond it
// raises input error 90 naming the line and the column, and returns false.
bool Read_Word_Line(std::string& line);

// One target of a free-format group.
struct Group_Target {
    enum Kind { Integer, Real, Word };
    Kind kind;
    void* where;
    std::size_t width;  // Word: room for the text (the field array's size, terminator included)

    Value_Unit unit;  // the unit the value is written in: a unit word after it must name it
    // A unit chosen by a code the same group reads before the value (a load's head conditions by
    // the load type): the code's target and the unit of each code; nullptr for a fixed unit.
    const int* code;
    Value_Unit (*unit_of_code)(int code);

    Group_Target(int& v)
        : kind(Integer), where(&v), width(0), unit(Value_Unit::None), code(nullptr), unit_of_code(nullptr) {}
    Group_Target(double& v, Value_Unit u = Value_Unit::None)
        : kind(Real), where(&v), width(0), unit(u), code(nullptr), unit_of_code(nullptr) {}
    Group_Target(double& v, const int& code_target, Value_Unit (*unit_of)(int code))
        : kind(Real), where(&v), width(0), unit(Value_Unit::None), code(&code_target), unit_of_code(unit_of) {}
    template <std::size_t N>
    Group_Target(char (&text)[N])
        : kind(Word), where(text), width(N), unit(Value_Unit::None), code(nullptr), unit_of_code(nullptr) {}
};

// Reads one free-format group into the targets, in order. Words may follow the values on the
// group's last line (a comment); a number there is input error 92, and so are words that continue
// the last number ("2.9 E+07", "2.9 x 10^7", "29 million"), unit words that are not the values'
// own (one per value that has a unit, in order, or the units of the last values) and a number
// after the unit words ("19 ft 6 in"). False after input error 90 or 92.
bool Read_Group(const Group_Target* targets, std::size_t count);
inline bool Read_Group(std::initializer_list<Group_Target> targets) {
    return Read_Group(targets.begin(), targets.size());
}
// The line of the input data file that gave target k (0-based) of the last group read: where its
// value stands, or, for a target the group left unchanged (an empty value, a slash), the line that
// left it; 0 for a k beyond the group. A group continued over lines has its values on several.
int Group_Value_Line(std::size_t k);
inline bool Read_Int(int& v) { return Read_Group({v}); }
inline bool Read_Real(double& v, Value_Unit unit = Value_Unit::None) { return Read_Group({{v, unit}}); }

// A line matches a keyword or option text when it is the text followed only by blanks or tabs (case
// and leading blanks respected).
bool Line_Is(std::string_view line, std::string_view text);

// The text with its control characters made visible, so that a message shows why a line that looks
// right is refused (a stray carriage return of a file converted twice): \r, \t, else \xHH.
std::string Visible(std::string_view text);

// A line as quoted in a message: in double quotes, without trailing blanks, control characters
// made visible.
std::string Quoted(std::string_view text);

// The line (its first 256 characters, control characters made visible) padded with blanks to its
// full 256-character field.
std::string Padded_Line(std::string_view line);
