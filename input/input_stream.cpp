// Line reader and free-format group reader of the input data file.
#include "input/input_stream.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "base/errors.h"
#include "base/report_io.h"

namespace {

std::FILE* Source = nullptr;
int Line_Number = 0;
std::string Section_Name(kKeywordLines);
std::string Current_Line;  // the last line read, as stored (at most 256 characters)

// Column (1-based) of the first text past the field on the line just read; 0 when the rest of the
// line is blank. A value or option word there would otherwise be dropped without a word.
int Overflow_Column = 0;
constexpr std::size_t kMaxColumn = static_cast<std::size_t>(std::numeric_limits<int>::max());

// The first line of the group being read that held fewer values than the group takes: the read
// went on to the next line for the rest, and an error the next line leads to names this line too.
struct Short_Line {
    int line;  // 0: none
    std::string text;
    int values;  // values the group had taken when the line ended
};
Short_Line Group_Short;
int Group_Size = 0;  // values the group being read takes
// Line of each value of the last group read: where the value stands, or, for a target left as it
// was (an empty value, the rest after a slash), the line that left it.
std::vector<int> Group_Lines;

bool Is_Blank(char c) { return c == ' ' || c == '\t'; }
bool Is_Digit(char c) { return c >= '0' && c <= '9'; }

// Reads one physical line of any length; the field keeps its first 256 characters. False at the end
// of the file (no character left).
bool Next_Line() {
    Current_Line.clear();
    Overflow_Column = 0;
    if (Source == nullptr) return false;
    int c = In_Read_Byte(Source);
    if (c == EOF) return false;
    constexpr std::size_t kWidth = static_cast<std::size_t>(kInputLineWidth);
    std::size_t length = 0;  // characters of the physical line
    int last = 0;
    while (c != EOF && c != '\n') {
        ++length;
        if (length <= kWidth)
            Current_Line.push_back(static_cast<char>(c));
        else if (Overflow_Column == 0 && !Is_Blank(static_cast<char>(c)))
            Overflow_Column = static_cast<int>(length < kMaxColumn ? length : kMaxColumn);
        last = c;
        c = In_Read_Byte(Source);
    }
    // A read that failed is no end of a line: the line is not taken.
    if (c == EOF && std::ferror(Source)) return false;
    // The carriage return of a CRLF line is no part of the text.
    if (last == '\r') {
        if (length <= kWidth)
            Current_Line.pop_back();
        else if (static_cast<std::size_t>(Overflow_Column) == length)
            Overflow_Column = 0;
    }
    ++Line_Number;
    return true;
}

// The note naming the line of the group that held too few values, where the group went on past one.
void Add_Short_Line_Note(std::vector<std::string>& lines) {
    if (Group_Short.line == 0 || Group_Short.line == Line_Number) return;
    lines.push_back("          Line " + std::to_string(Group_Short.line) + " holds " +
                    std::to_string(Group_Short.values) + " of the " + std::to_string(Group_Size) +
                    " values its read takes: " + Quoted(Group_Short.text) + ";");
    lines.push_back("          the read went on to the next lines for the rest.");
}

void End_Of_File_Error() {
    const std::string after = "Problem:  The input data file ends after line " + std::to_string(Line_Number);
    if (Section_Name == kKeywordLines) {
        Input_Error(90, {after + " without the line END.", "Solution: End the input data file with the line END."});
        return;
    }
    std::vector<std::string> lines = {after + " while section \"" + Section_Name + "\" is being read;",
                                      "          the file must end with the line END."};
    Add_Short_Line_Note(lines);
    lines.push_back("Solution: Complete the section and end the file with the line END.");
    Input_Error(90, lines);
}

// The opening of a problem line about the current line: "Problem:  In section "S", line N of the
// input data file holds ".
std::string Line_Holds() {
    return "Problem:  In section \"" + Section_Name + "\", line " + std::to_string(Line_Number) +
           " of the input data file holds ";
}

// The current line, quoted, as the second line of its problem.
std::string Quoted_Current_Line() {
    return "          Line " + std::to_string(Line_Number) + ": " + Quoted(Current_Line);
}

void Value_Error(std::string_view token, const char* expected) {
    std::vector<std::string> lines = {Line_Holds() + Quoted(token) + " where " + expected + " is expected.",
                                      Quoted_Current_Line()};
    Add_Short_Line_Note(lines);
    lines.push_back("Solution: Write integers without a decimal point and reals in plain decimal or exponent");
    lines.push_back("          form, separated by blanks or commas.");
    Input_Error(90, lines);
}

// The two readings of a whole number joined to digits by a mark, either of which would change the
// values the run takes, so neither is guessed: "25,5" (a decimal comma, or two values written
// without a blank) and "1/2" (a fraction, or the value 1 and a slash that ends the read, which
// would pass over the 2). Each reading writes the number as it would then stand; empty where the
// reading gives no number.
using Reading_Text = std::string (*)(const std::string& before, const std::string& after);
struct Joined_Digits {
    char mark;
    const char* first;  // the reading the mark most likely means: "a decimal comma", "a fraction"
    Reading_Text first_text;
    const char* second;  // the literal reading
    Reading_Text second_text;
    const char* solution[2];
};

// The decimal a fraction stands for, to six significant digits as a user would write it; empty
// for a zero denominator.
std::string Fraction_Text(const std::string& numerator, const std::string& denominator) {
    double n = 0.0, d = 0.0;
    const std::size_t plus = !numerator.empty() && numerator.front() == '+' ? 1 : 0;  // no part of from_chars' form
    std::from_chars(numerator.data() + plus, numerator.data() + numerator.size(), n);
    std::from_chars(denominator.data(), denominator.data() + denominator.size(), d);
    const double value = n / d;
    if (!std::isfinite(value)) return std::string();
    char buf[40];
    char* end = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 6).ptr;
    return std::string(buf, end);
}

constexpr Joined_Digits kDecimalComma = {
    ',',
    "a decimal comma",
    [](const std::string& b, const std::string& a) { return b + "." + a; },
    "two values",
    [](const std::string& b, const std::string& a) { return b + ", " + a; },
    {"Solution: Write numbers with a decimal point (1.5, not 1,5), and a blank after a comma that",
     "          separates two values."}};
constexpr Joined_Digits kFraction = {
    '/',
    "a fraction",
    Fraction_Text,
    "a slash that ends the read",
    [](const std::string& b, const std::string&) { return b + " /"; },
    {"Solution: Write numbers in decimal form (0.5, not 1/2); a slash that ends a read stands last on",
     "          its line."}};

void Joined_Digits_Error(const Joined_Digits& join, std::string_view before, std::string_view after) {
    const std::string b(before), a(after);
    const std::string first = join.first_text(b, a);
    const std::string first_reading = first.empty() ? "" : std::string(join.first) + "? write " + first + "; ";
    std::vector<std::string> lines = {Line_Holds() + Quoted(b + join.mark + a) + ": " + first_reading + join.second +
                                          "? write " + join.second_text(b, a) + ".",
                                      Quoted_Current_Line()};
    Add_Short_Line_Note(lines);
    lines.push_back(join.solution[0]);
    lines.push_back(join.solution[1]);
    Input_Error(92, lines);
}

// Numbers on the line after the values its read takes, or after the slash that ends it: they would
// be passed over, and the values around them were most likely meant for other places (a value split
// by a blank, a value too many, a slash typed for a decimal point).
void Extra_Numbers_Error(std::string_view rest, bool after_slash) {
    const std::string where = Line_Holds();
    std::vector<std::string> lines;
    if (after_slash) {
        lines = {where + "numbers after the slash that ends its read:", "          " + Quoted(rest) + " follows it."};
    } else {
        lines = {where + "more numbers than its read takes (" + std::to_string(Group_Size) +
                     (Group_Size == 1 ? " value" : " values") + "):",
                 "          " + Quoted(rest) + " follows them."};
    }
    lines.push_back(Quoted_Current_Line());
    Add_Short_Line_Note(lines);
    lines.push_back(after_slash
                        ? "Solution: Let a slash that ends a read stand last on its line; words after it are a comment."
                        : "Solution: Give the line exactly the values its read takes; words after them are a comment.");
    Input_Error(92, lines);
}

// A unit word after a value that is not the value's unit in the file's system: the run would take
// the number in its own unit ("347 kips" as 347 lb). `next_to_it`: the unit stands right after the
// value on the line, which the problem line then quotes as written.
void Unit_Word_Error(std::string_view value, std::string_view word, Value_Unit unit, bool next_to_it) {
    const std::string own = Unit_Text(unit);
    const std::string quoted_word = Quoted(word);
    std::vector<std::string> lines = {
        next_to_it ? Line_Holds() + Quoted(std::string(value) + " " + std::string(word)) + ":"
                   : Line_Holds() + "the unit " + quoted_word + " for " +
                         (value.empty() ? std::string("an empty value") : "the value " + std::string(value)) + ":"};
    if (own.empty())
        lines.push_back("          the value has no unit, and " + quoted_word + " names one.");
    else if (word == "-")
        lines.push_back("          the value is read in " + own + ", and \"-\" marks a value without a unit.");
    else
        lines.push_back("          the value is read in " + own + ", the unit of this file, not in " +
                        std::string(word) + ".");
    lines.push_back(Quoted_Current_Line());
    Add_Short_Line_Note(lines);
    if (!own.empty())
        lines.push_back("Solution: Give the value in " + own + ", or leave the unit word out.");
    else
        lines.push_back("Solution: Write the value without a unit word.");
    Input_Error(92, lines);
}

// More unit words after the values than the line has values.
void Unit_Count_Error(std::string_view units, std::size_t values) {
    std::vector<std::string> lines = {Line_Holds() + "the units " + Quoted(units) + " after its values:",
                                      "          more units than the " + std::to_string(values) +
                                          (values == 1 ? " value" : " values") + " of the line."};
    lines.push_back(Quoted_Current_Line());
    Add_Short_Line_Note(lines);
    lines.push_back("Solution: Write one unit per value that has one, in order, or leave the unit words out.");
    Input_Error(92, lines);
}

// Words after the last value that continue its number ("2.9 E+07", "2.9 x 10^7", "29 million"): the
// read would take the first part alone.
void Continued_Number_Error(std::string_view value, std::string_view continuation) {
    std::vector<std::string> lines = {Line_Holds() + Quoted(std::string(value) + " " + std::string(continuation)) + ":",
                                      "          " + Quoted(continuation) +
                                          " continues the number, and the read would take " + std::string(value) +
                                          " alone."};
    lines.push_back(Quoted_Current_Line());
    Add_Short_Line_Note(lines);
    lines.push_back("Solution: Write each number as one word in decimal or exponent form (2.9E+07, not 2.9 E+07,");
    lines.push_back("          2.9 x 10^7 or 29 million).");
    Input_Error(92, lines);
}

// A number after the unit of a line's last value ("19 ft 6 in"): the read would pass it over.
void Number_After_Unit_Error(std::string_view value, std::string_view units, std::string_view number) {
    const std::string taken = std::string(value) + " " + std::string(units);
    std::vector<std::string> lines = {
        Line_Holds() + Quoted(taken + " " + std::string(number)) + ":",
        "          a number after the unit, which the read would pass over: it takes " + taken + "."};
    lines.push_back(Quoted_Current_Line());
    Add_Short_Line_Note(lines);
    lines.push_back("Solution: Give each value as one number in the unit of the file (19.5 ft, not 19 ft 6 in);");
    lines.push_back("          words after the unit are a comment.");
    Input_Error(92, lines);
}

// Text past the field of a line that values or an option word are read from.
void Overflow_Error() {
    const std::string where =
        Section_Name == kKeywordLines ? std::string("Line ") : "In section \"" + Section_Name + "\", line ";
    Input_Error(90, {"Problem:  " + where + std::to_string(Line_Number) +
                         " of the input data file holds text in column " + std::to_string(Overflow_Column) + ",",
                     "          past the " + std::to_string(kInputLineWidth) + " columns that are read of a line.",
                     "Solution: Write the values and option words of a line within its first " +
                         std::to_string(kInputLineWidth) + " columns."});
}

// Reads the next line for a read: false after input error 90 at the end of the file, or for text
// past the field of a line that is no text field.
bool Next_Read_Line(bool text_field) {
    if (!Next_Line()) {
        if (Source != nullptr && std::ferror(Source))
            Input_Read_Failure(Line_Number, errno);
        else
            End_Of_File_Error();
        return false;
    }
    if (Overflow_Column > 0 && !text_field) {
        Overflow_Error();
        return false;
    }
    return true;
}

// No length, force, stress or soil property of a pile comes near these magnitudes; beyond them,
// products and quotients such as E x I, P / A and the soil springs would leave the range of a
// double and the run would print infinities. Zero stays a value of its own.
constexpr double kLargestInputMagnitude = 1.0e18;
constexpr double kSmallestInputMagnitude = 1.0e-30;

void Magnitude_Error(std::string_view token) {
    std::vector<std::string> lines = {
        Line_Holds() + Quoted(token) + ",",
        "          a magnitude outside 1.0E-30 to 1.0E+18 that no quantity of a pile or its soil takes.",
        Quoted_Current_Line()};
    Add_Short_Line_Note(lines);
    lines.push_back("Solution: Check the value and the units of the input data file.");
    Input_Error(92, lines);
}

// Integer: optional sign and digits only; must fit 4 bytes.
bool Parse_Integer(std::string_view t, int& out) {
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    if (i == t.size()) return false;
    long long v = 0;
    for (std::size_t k = i; k < t.size(); ++k) {
        if (!Is_Digit(t[k])) return false;
        v = v * 10 + (t[k] - '0');
        if (v > 2147483648LL) return false;
    }
    if (t[0] == '-') v = -v;
    if (v > std::numeric_limits<int>::max() || v < std::numeric_limits<int>::min()) return false;
    out = static_cast<int>(v);
    return true;
}

// Real: sign, digits with at most one decimal point (at least one digit), optional exponent
// (E or D, optional sign, digits). Words such as INF or NAN are no numbers here; neither is a value
// whose magnitude overflows a double. The conversion is the same whatever the process's locale: a
// caller under a decimal-comma locale would otherwise have "62.6" read as 62.
bool Parse_Real(std::string_view t, double& out) {
    std::string s;  // the number as from_chars reads it: no plus sign, "e" for the exponent
    std::size_t i = 0;
    const bool negative = i < t.size() && t[i] == '-';
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    if (negative) s.push_back('-');
    long digits = 0;
    long integer_digits = 0;
    long first_significant = -1;  // index among the digits of the first nonzero one
    bool point = false;
    while (i < t.size() && (Is_Digit(t[i]) || (t[i] == '.' && !point))) {
        if (t[i] == '.') {
            point = true;
        } else {
            if (first_significant < 0 && t[i] != '0') first_significant = digits;
            ++digits;
            if (!point) ++integer_digits;
        }
        s.push_back(t[i++]);
    }
    if (digits == 0) return false;
    long exponent = 0;  // held within a bound far beyond any double's, for the range test below
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E' || t[i] == 'd' || t[i] == 'D')) {
        s.push_back('e');
        ++i;
        const bool exponent_negative = i < t.size() && t[i] == '-';
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) s.push_back(t[i++]);
        int exp_digits = 0;
        while (i < t.size() && Is_Digit(t[i])) {
            if (exponent < 100000) exponent = exponent * 10 + (t[i] - '0');
            s.push_back(t[i++]);
            ++exp_digits;
        }
        if (exp_digits == 0) return false;
        if (exponent_negative) exponent = -exponent;
    }
    if (i != t.size()) return false;
    double v = 0.0;
    const char* last = s.data() + s.size();
    const std::from_chars_result read = std::from_chars(s.data(), last, v);
    if (read.ec == std::errc::result_out_of_range) {
        // Decimal order of the value: 250 -> 2, 0.05 -> -2. Above the largest double it is no
        // number; below the smallest it is kept nonzero, so that the magnitude check refuses it
        // rather than the run taking it as zero.
        const long order = integer_digits - 1 - first_significant + exponent;
        if (order > 0) return false;
        v = negative ? -std::numeric_limits<double>::denorm_min() : std::numeric_limits<double>::denorm_min();
    } else if (read.ec != std::errc() || read.ptr != last) {
        return false;
    }
    out = v;
    return true;
}

// A repeat r*v or r* with more copies than the read has values left to fill: the copies past its
// last value would vanish, and a product typed as a repeat ("29*1E6" for 2.9E7) would be read as
// one copy of its second factor.
void Repeat_Past_Error(std::string_view token, int copies, std::string_view value, int left) {
    const std::string what =
        value.empty() ? std::to_string(copies) + " empty values" : std::to_string(copies) + " values " + std::string(value);
    std::vector<std::string> lines = {
        Line_Holds() + "more values than its read takes (" + std::to_string(Group_Size) +
            (Group_Size == 1 ? " value" : " values") + "):",
        "          " + Quoted(token) + " stands for " + what + ", and " + std::to_string(left) +
            (left == 1 ? " is" : " are") + " left to fill.",
        Quoted_Current_Line()};
    Add_Short_Line_Note(lines);
    double factor = 0.0;
    if (!value.empty() && Parse_Real(value, factor)) {
        char buf[40];
        char* end = std::to_chars(buf, buf + sizeof buf, copies * factor, std::chars_format::general, 6).ptr;
        lines.push_back("Solution: Give a repeat r*v no more copies than the values left to fill, and write a product");
        lines.push_back("          as one number (" + std::string(buf, end) + " for " + std::string(token) + ").");
    } else {
        lines.push_back("Solution: Give a repeat r* no more copies than the values left to fill.");
    }
    Input_Error(92, lines);
}

// Digits with an optional sign and nothing else: what may stand before a decimal comma.
bool Is_Whole_Number(std::string_view t) {
    if (!t.empty() && (t.front() == '+' || t.front() == '-')) t.remove_prefix(1);
    if (t.empty()) return false;
    for (char ch : t)
        if (!Is_Digit(ch)) return false;
    return true;
}

// True when what follows a group's last value on its line starts with a number: a value the read
// does not take.
bool Starts_With_Number(std::string_view rest) {
    std::size_t i = 0;
    while (i < rest.size() && (Is_Blank(rest[i]) || rest[i] == ',')) ++i;
    std::size_t j = i;
    while (j < rest.size() && !Is_Blank(rest[j]) && rest[j] != ',' && rest[j] != '/') ++j;
    double value = 0.0;
    return j > i && Parse_Real(rest.substr(i, j - i), value);
}

// The line after column `pos` (0-based) without its leading blanks and commas.
std::string_view Line_Rest_After(std::size_t pos) {
    std::string_view rest =
        std::string_view(Current_Line).substr(pos < Current_Line.size() ? pos : Current_Line.size());
    while (!rest.empty() && (Is_Blank(rest.front()) || rest.front() == ',')) rest.remove_prefix(1);
    return rest;
}

// The first word of a line's rest: up to a blank or a comma.
std::string_view First_Word(std::string_view rest) {
    std::size_t n = 0;
    while (n < rest.size() && !Is_Blank(rest[n]) && rest[n] != ',') ++n;
    return rest.substr(0, n);
}

// The word after `word` in `rest` (both views into it), or empty.
std::string_view Word_After(std::string_view rest, std::string_view word) {
    std::size_t at = static_cast<std::size_t>(word.data() - rest.data()) + word.size();
    while (at < rest.size() && (Is_Blank(rest[at]) || rest[at] == ',')) ++at;
    return First_Word(rest.substr(at));
}

// Optional sign and digits, at least one.
bool Is_Signed_Digits(std::string_view t) {
    if (!t.empty() && (t.front() == '+' || t.front() == '-')) t.remove_prefix(1);
    return Is_Whole_Number(t);
}

// An exponent written apart from its number: E+07, D+01, e-5. Its sign sets it apart from a name
// such as e50 or D50.
bool Is_Exponent_Word(std::string_view w) {
    if (w.size() < 3) return false;
    const char e = w[0];
    return (e == 'E' || e == 'e' || e == 'D' || e == 'd') && (w[1] == '+' || w[1] == '-') &&
           Is_Whole_Number(w.substr(2));
}

// A power of ten: 10^7, 10^-5, 10**7, or 10 and superscript digits.
bool Is_Power_Of_Ten(std::string_view w) {
    if (w.substr(0, 2) != "10" || w.size() < 3) return false;
    w.remove_prefix(2);
    if (w.substr(0, 2) == "**") return Is_Signed_Digits(w.substr(2));
    if (w.front() == '^') return Is_Signed_Digits(w.substr(1));
    constexpr std::string_view kMinus = "\xE2\x81\xBB";
    if (w.substr(0, kMinus.size()) == kMinus) w.remove_prefix(kMinus.size());
    // Superscript digits: U+00B2, U+00B3, U+00B9 and U+2070 to U+2079.
    int digits = 0;
    while (!w.empty()) {
        const unsigned char a = static_cast<unsigned char>(w[0]);
        if (a == 0xC2 && w.size() >= 2 &&
            (static_cast<unsigned char>(w[1]) == 0xB2 || static_cast<unsigned char>(w[1]) == 0xB3 ||
             static_cast<unsigned char>(w[1]) == 0xB9)) {
            w.remove_prefix(2);
        } else if (a == 0xE2 && w.size() >= 3 && static_cast<unsigned char>(w[1]) == 0x81 &&
                   (static_cast<unsigned char>(w[2]) == 0xB0 ||
                    (static_cast<unsigned char>(w[2]) >= 0xB4 && static_cast<unsigned char>(w[2]) <= 0xB9))) {
            w.remove_prefix(3);
        } else {
            return false;
        }
        ++digits;
    }
    return digits > 0;
}

bool Is_Number_Or_Power(std::string_view w) {
    double value = 0.0;
    return Parse_Real(w, value) || Is_Power_Of_Ten(w);
}

// Words that multiply a number by a power of ten. Case does not matter.
constexpr std::string_view kNumberWords[] = {"hundred", "hundreds", "thousand", "thousands",
                                             "million", "millions", "billion",  "billions"};

bool Is_Number_Word(std::string_view w) {
    for (std::string_view name : kNumberWords) {
        if (name.size() != w.size()) continue;
        bool same = true;
        for (std::size_t i = 0; i < w.size() && same; ++i)
            same = (w[i] >= 'A' && w[i] <= 'Z' ? static_cast<char>(w[i] - 'A' + 'a') : w[i]) == name[i];
        if (same) return true;
    }
    return false;
}

// A times sign: x, X, the multiplication sign or an asterisk.
std::size_t Times_Sign_Size(std::string_view w) {
    constexpr std::string_view kTimes = "\xC3\x97";
    if (w.substr(0, kTimes.size()) == kTimes) return kTimes.size();
    return !w.empty() && (w[0] == 'x' || w[0] == 'X' || w[0] == '*') ? 1 : 0;
}

// An exponent letter and digits without a sign ("E4" after "2.0") that, joined to `value`, give a
// value a read would take. A name such as e50 (epsilon-50) cannot: 0.02E50 lies past every value.
bool Is_Unsigned_Exponent_Of(std::string_view value, std::string_view w) {
    if (w.size() < 2 || !(w[0] == 'E' || w[0] == 'e' || w[0] == 'D' || w[0] == 'd') || !Is_Whole_Number(w.substr(1)))
        return false;
    double joined = 0.0;
    if (!Parse_Real(std::string(value) + "E" + std::string(w.substr(1)), joined)) return false;
    return std::fabs(joined) <= kLargestInputMagnitude &&
           (joined == 0.0 || std::fabs(joined) >= kSmallestInputMagnitude);
}

// The words at the start of `rest` (the line after the number `value`) that continue that number:
// an exponent ("E+07", "E 07", and "E4" after a real where it gives a value a read takes; after an
// integer such as a code it is a name), a times sign and a number
// or a power of ten ("x 10^7", "x10^7"), a power of ten alone, a number word ("million"). Empty
// when they do not.
std::string_view Number_Continuation(std::string_view value, bool real, std::string_view rest) {
    const std::string_view first = First_Word(rest);
    if (first.empty()) return first;
    const auto through = [&](std::string_view last) {
        return rest.substr(0, static_cast<std::size_t>(last.data() - rest.data()) + last.size());
    };
    if (Is_Exponent_Word(first) || Is_Power_Of_Ten(first) || Is_Number_Word(first) ||
        (real && Is_Unsigned_Exponent_Of(value, first)))
        return first;
    const std::string_view second = Word_After(rest, first);
    const bool mark_alone = first.size() <= 2 &&
                            (first[0] == 'E' || first[0] == 'e' || first[0] == 'D' || first[0] == 'd') &&
                            (first.size() == 1 || first[1] == '+' || first[1] == '-');
    if (mark_alone && Is_Signed_Digits(second)) return through(second);
    const std::size_t times = Times_Sign_Size(first);
    if (times > 0) {
        if (times == first.size() && Is_Number_Or_Power(second)) return through(second);
        if (times < first.size() && Is_Digit(first[times]) && Is_Number_Or_Power(first.substr(times))) return first;
    }
    return std::string_view();
}

// True when a word starts as a number does: a digit, or a sign or a point before one.
bool Starts_Number(std::string_view w) {
    std::size_t i = 0;
    if (i < w.size() && (w[i] == '+' || w[i] == '-')) ++i;
    if (i < w.size() && w[i] == '.') ++i;
    return i < w.size() && Is_Digit(w[i]);
}

// The digits right after the character at `pos`.
std::string_view Digits_After(std::size_t pos) {
    std::size_t after = pos + 1;
    while (after < Current_Line.size() && Is_Digit(Current_Line[after])) ++after;
    return std::string_view(Current_Line).substr(pos + 1, after - pos - 1);
}

// The joining of a whole number that ends at `pos` to the digits after it, if any: a comma and
// digits that a separator ends ("25,5"; "25,5.0" is 25 and 5.0), or a slash and digits ("1/2",
// "3/8in"; "1/2.5" is 1 and a slash, with a number after it).
const Joined_Digits* Joined_At(std::size_t pos) {
    if (pos >= Current_Line.size()) return nullptr;
    const char mark = Current_Line[pos];
    if (mark != ',' && mark != '/') return nullptr;
    const std::size_t digits = Digits_After(pos).size();
    if (digits == 0) return nullptr;
    const std::size_t after = pos + 1 + digits;
    const char next = after < Current_Line.size() ? Current_Line[after] : ' ';
    if (mark == ',') return Is_Blank(next) || next == ',' || next == '/' ? &kDecimalComma : nullptr;
    return next != '.' ? &kFraction : nullptr;
}

// Stores one value into a target; false (after input error 90) when it cannot be read as its kind.
bool Store(const Group_Target& target, std::string_view token, bool quoted) {
    switch (target.kind) {
        case Group_Target::Integer: {
            int v = 0;
            if (quoted || !Parse_Integer(token, v)) {
                Value_Error(token, "an integer (a whole number without a decimal point)");
                return false;
            }
            *static_cast<int*>(target.where) = v;
            return true;
        }
        case Group_Target::Real: {
            double v = 0.0;
            if (quoted || !Parse_Real(token, v)) {
                Value_Error(token, "a number");
                return false;
            }
            if (std::fabs(v) > kLargestInputMagnitude || (v != 0.0 && std::fabs(v) < kSmallestInputMagnitude)) {
                Magnitude_Error(token);
                return false;
            }
            *static_cast<double*>(target.where) = v;
            return true;
        }
        case Group_Target::Word: {
            char* dst = static_cast<char*>(target.where);
            std::size_t n = token.size() < target.width - 1 ? token.size() : target.width - 1;
            while (n > 0 && token[n - 1] == ' ') --n;
            std::memcpy(dst, token.data(), n);
            std::memset(dst + n, 0, target.width - n);
            return true;
        }
    }
    return false;
}

// The unit a target's value is written in, where a code read before it may choose it.
Value_Unit Unit_Of(const Group_Target& target) {
    return target.unit_of_code != nullptr ? target.unit_of_code(*target.code) : target.unit;
}

// The length of the number at the start of `w`: a sign, digits with a point, an exponent.
std::size_t Number_Prefix_Size(std::string_view w) {
    std::size_t i = 0;
    if (i < w.size() && (w[i] == '+' || w[i] == '-')) ++i;
    while (i < w.size() && (Is_Digit(w[i]) || w[i] == '.')) ++i;
    if (i + 1 < w.size() && (w[i] == 'E' || w[i] == 'e' || w[i] == 'D' || w[i] == 'd')) {
        std::size_t j = i + 1;
        if (w[j] == '+' || w[j] == '-') ++j;
        if (j < w.size() && Is_Digit(w[j])) {
            while (j < w.size() && Is_Digit(w[j])) ++j;
            i = j;
        }
    }
    return i;
}

// Whether the word that starts `tail` (after the unit words of a line's values) is a number the
// read would pass over, a part of the value ("19 ft 6 in", "40 ft 0.5in", "19 ft 6"). A word that
// only starts with digits ("28-day", "1st"), a number before a word of no unit ("28 day") and the
// value stated again in another unit ("36.0 in 914 mm", "20.0 ft 6.096 m") are a comment.
bool Is_Number_Not_Restating(const Group_Target* targets, std::size_t first, std::size_t count,
                             const std::vector<std::string>& texts, std::string_view tail) {
    const std::string_view word = First_Word(tail);
    const std::size_t n = Number_Prefix_Size(word);
    double number = 0.0;
    if (!Parse_Real(word.substr(0, n), number)) return false;
    const std::string_view glued = word.substr(n);
    if (!glued.empty() && !Is_Unit_Word(glued)) return false;
    const std::string_view unit = glued.empty() ? Word_After(tail, word) : glued;
    if (glued.empty() && !unit.empty() && !Is_Unit_Word(unit) && !Starts_Number(unit))
        return false;  // a count of something else: "28 day strength", "12 bars"
    std::size_t k = count;  // the last value of the line with a unit
    while (k > first && Unit_Of(targets[k - 1]) == Value_Unit::None) --k;
    double value = 0.0;
    return k == first || !Parse_Real(texts[k - 1], value) ||
           !Restates_Value(Unit_Of(targets[k - 1]), value, number, unit);
}

// What follows the last value of a group on its line, its rest, when that value is a number: words
// that continue the number, unit words that are not the values' own, and a number after the unit
// words are refused; other words are a comment. The values of the line are the targets the line
// gave; `texts` holds each target's value as written.
bool Check_Words_After_Values(const Group_Target* targets, std::size_t count, const std::vector<std::string>& texts,
                              std::string_view rest) {
    const std::string& last = texts[count - 1];
    const bool real = targets[count - 1].kind == Group_Target::Real;
    const std::string_view continuation = Number_Continuation(last, real, rest);
    if (!continuation.empty()) {
        Continued_Number_Error(last, continuation);
        return false;
    }
    const Unit_Words words = Leading_Unit_Words(rest);
    if (!words.any_unit) return true;
    std::size_t first = count;  // the first target of the line
    while (first > 0 && Group_Lines[first - 1] == Line_Number) --first;
    std::vector<Value_Unit> units;
    for (std::size_t k = first; k < count; ++k) units.push_back(Unit_Of(targets[k]));
    const Unit_Fit fit = Fit_Unit_Words(units.data(), units.size(), words);
    if (!fit.fits) {
        if (fit.value == kNoValue) {
            Unit_Count_Error(fit.unit, units.size());
        } else {
            const std::size_t k = first + fit.value;
            const bool next_to_it = k == count - 1 && fit.first_word == 0;
            Unit_Word_Error(texts[k], fit.unit, units[fit.value], next_to_it);
        }
        return false;
    }
    const std::string_view tail = rest.substr(words.end < rest.size() ? words.end : rest.size());
    const std::string_view after = First_Word(tail);
    if (Starts_Number(after) && Is_Number_Not_Restating(targets, first, count, texts, tail)) {
        const std::string_view last_word = words.word[words.count - 1];
        const std::size_t units_end = static_cast<std::size_t>(last_word.data() - rest.data()) + last_word.size();
        Number_After_Unit_Error(last, rest.substr(0, units_end), after);
        return false;
    }
    return true;
}

}  // namespace

void Begin_Input(std::FILE* file, int lines_already_read) {
    Source = file;
    Line_Number = lines_already_read;
    Current_Line.clear();
    Overflow_Column = 0;
    Section_Name = std::string(kKeywordLines);
    Group_Short = Short_Line{};
    Group_Size = 0;
    Group_Lines.clear();
}

int Input_Line_Number() { return Line_Number; }

const std::string& Input_Line_Text() { return Current_Line; }

void Set_Input_Section(std::string_view name) {
    Section_Name = std::string(name);
}

std::string_view Input_Section() { return Section_Name; }

bool Read_Text_Line(std::string& line) {
    Group_Short = Short_Line{};  // a note belongs to the group whose read it explains
    const bool read = Next_Read_Line(true);
    line = read ? Current_Line : std::string();
    return read;
}

bool Read_Word_Line(std::string& line) {
    Group_Short = Short_Line{};
    const bool read = Next_Read_Line(false);
    line = read ? Current_Line : std::string();
    return read;
}

bool Read_Group(const Group_Target* targets, std::size_t count) {
    const Group_Target* target = targets;
    const Group_Target* end = targets + count;
    bool numbers = false;  // a group of words alone (a name, a code word) leaves its line's rest alone
    for (const Group_Target* t = targets; t != end; ++t) numbers = numbers || t->kind != Group_Target::Word;
    Group_Short = Short_Line{};
    Group_Size = static_cast<int>(count);
    Group_Lines.assign(count, 0);
    const auto took = [&](const Group_Target* t) { Group_Lines[static_cast<std::size_t>(t - targets)] = Line_Number; };
    if (target == end) return true;
    if (!Next_Read_Line(false)) return false;
    std::size_t pos = 0;
    bool values_on_line = false;
    bool after_separator = true;  // the start of the group counts as a separator: ",5" is an empty value, then 5
    std::string last_value;       // the text of the value the last target took; empty for an empty value
    std::vector<std::string> value_texts(count);  // the text of each target's value, as last_value
    // What follows the slash at `slash` that ends the read: numbers there would be passed over.
    const auto after_slash_is_comment = [&](std::size_t slash) {
        const std::string_view rest = Line_Rest_After(slash + 1);
        if (numbers && Starts_With_Number(rest)) {
            Extra_Numbers_Error(rest, true);
            return false;
        }
        return true;
    };
    while (target != end) {
        while (pos < Current_Line.size() && Is_Blank(Current_Line[pos])) ++pos;
        if (pos >= Current_Line.size()) {
            // The end of a line separates values like a blank; empty lines give no values.
            if (values_on_line && Group_Short.line == 0)
                Group_Short = Short_Line{Line_Number, Current_Line, static_cast<int>(target - targets)};
            if (!Next_Read_Line(false)) return false;
            pos = 0;
            values_on_line = false;
            continue;
        }
        char c = Current_Line[pos];
        values_on_line = true;
        if (c == ',') {
            if (after_separator) {  // two separators in a row: an empty value
                value_texts[static_cast<std::size_t>(target - targets)].clear();
                took(target++);
                last_value.clear();
            }
            after_separator = true;
            ++pos;
            continue;
        }
        if (c == '/') {  // the remaining targets keep their values
            while (target != end) took(target++);
            return after_slash_is_comment(pos);
        }

        // One value: a quoted text, or a run of characters up to a blank, a comma or a slash.
        std::string token;
        bool quoted = false;
        if (c == '\'' || c == '"') {
            quoted = true;
            char quote = c;
            ++pos;
            while (pos < Current_Line.size()) {
                if (Current_Line[pos] == quote) {
                    if (pos + 1 < Current_Line.size() && Current_Line[pos + 1] == quote) {
                        token.push_back(quote);  // a doubled quote stands for one
                        pos += 2;
                        continue;
                    }
                    ++pos;
                    break;
                }
                token.push_back(Current_Line[pos++]);
            }
        } else {
            while (pos < Current_Line.size() && !Is_Blank(Current_Line[pos]) && Current_Line[pos] != ',' &&
                   Current_Line[pos] != '/') {
                token.push_back(Current_Line[pos++]);
            }
        }
        after_separator = false;

        // A repeat r*v or r*: r copies of v, or r empty values.
        int repeat = 1;
        std::string_view value = token;
        bool empty_value = false;
        if (!quoted) {
            std::size_t star = token.find('*');
            if (star != std::string::npos && star > 0) {
                int r = 0;
                std::string_view count(token.data(), star);
                bool all_digits = true;
                for (char d : count) all_digits = all_digits && Is_Digit(d);
                if (all_digits && Parse_Integer(count, r) && r > 0) {
                    repeat = r;
                    value = std::string_view(token).substr(star + 1);
                    empty_value = value.empty();
                }
            }
        }
        const bool number = !quoted && !empty_value && target->kind != Group_Target::Word;
        if (number && Is_Whole_Number(value)) {
            if (const Joined_Digits* join = Joined_At(pos)) {
                Joined_Digits_Error(*join, value, Digits_After(pos));
                return false;
            }
        }
        if (repeat > end - target) {
            Repeat_Past_Error(token, repeat, value, static_cast<int>(end - target));
            return false;
        }
        for (int k = 0; k < repeat; ++k, ++target) {
            took(target);
            last_value = value;
            value_texts[static_cast<std::size_t>(target - targets)] = last_value;
            if (empty_value) continue;
            if (!Store(*target, value, quoted)) return false;
        }
    }
    // The rest of the line is skipped: words there are a comment, numbers a fault, and so are words
    // that continue the last number or state units other than the values'.
    const std::string_view rest = Line_Rest_After(pos);
    if (!rest.empty() && rest.front() == '/')
        return after_slash_is_comment(static_cast<std::size_t>(rest.data() - Current_Line.data()));
    if (numbers && Starts_With_Number(rest)) {
        Extra_Numbers_Error(rest, false);
        return false;
    }
    if (targets[count - 1].kind == Group_Target::Word || last_value.empty()) return true;
    return Check_Words_After_Values(targets, count, value_texts, rest);
}

int Group_Value_Line(std::size_t k) { return k < Group_Lines.size() ? Group_Lines[k] : 0; }

bool Line_Is(std::string_view line, std::string_view text) {
    if (line.size() < text.size() || line.compare(0, text.size(), text) != 0) return false;
    for (std::size_t i = text.size(); i < line.size(); ++i) {
        if (!Is_Blank(line[i])) return false;
    }
    return true;
}

std::string Visible(std::string_view text) {
    std::string out;
    for (char ch : text) {
        const unsigned char u = static_cast<unsigned char>(ch);
        if (ch == '\r') {
            out += "\\r";
        } else if (ch == '\t') {
            out += "\\t";
        } else if (u < 0x20 || u == 0x7f) {
            constexpr char kHex[] = "0123456789ABCDEF";
            out += "\\x";
            out.push_back(kHex[u >> 4]);
            out.push_back(kHex[u & 0x0f]);
        } else {
            out.push_back(ch);
        }
    }
    return out;
}

std::string Quoted(std::string_view text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return "\"" + Visible(text) + "\"";
}

std::string Padded_Line(std::string_view line) {
    std::string out = Visible(line.substr(0, kInputLineWidth));
    const std::size_t width = static_cast<std::size_t>(kInputLineWidth);
    out.resize(out.size() > width ? out.size() : width, ' ');
    return out;
}
