// The run's output files and the report notation.
//
// Every line of the output report, the run-message file and the plot file goes through this module:
// numbers are turned into text by the edit descriptors below (Iw, Fw.d, ESw.d, Tc, asterisks on overflow),
// and the decimal comma of the call's decimal mode is applied here, per file, never by callers.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "model/run_blocks.h"

// ---- pure formatting (no file, always a decimal point) ----------------------------------------

// Every descriptor below writes nothing (an empty text) for a width w <= 0, and takes a negative
// number of decimals d as 0. Rounding is to nearest from the exact binary value of the double, as
// the C library's printf rounds it; an exact decimal tie goes to the even digit (0.125 in F.2 gives
// 0.12, 0.375 gives 0.38). A value that rounds to zero is written without a minus sign.
// Not-a-number and infinities are written as the texts "Not-a-Number", "Infinity", "-Infinity",
// right-justified in w, or their first w characters when w is shorter.

// Iw: integer right-justified in w characters; w asterisks when it does not fit.
std::string Fmt_I(long long value, int w);
// Fw.d: fixed form right-justified in w characters, a point always written (F6.0 of 1500 gives
// " 1500."); w asterisks when it does not fit. A magnitude below 1 keeps its leading "0" unless
// only dropping it lets the number fit.
std::string Fmt_F(double value, int w, int d);
// Fw.d where the value fits; a finite value too wide for it is written in ESw.e form instead, with
// as many decimals e as leave one blank before it, so that the report shows every value it used
// (F10.3 of 1E+18 gives " 1.000E+18"). Asterisks only where not even ESw.0 fits.
std::string Fmt_F_Fitting(double value, int w, int d);
// ESw.d: scientific form, one non-zero digit before the point, d decimals, "E", sign, two exponent
// digits; beyond +-99 the exponent is written with a sign and three digits and no "E"
// (ES12.4 of 1.5e150 gives "  1.5000+150"). Right-justified in w, asterisks on overflow.
std::string Fmt_ES(double value, int w, int d);
// Minimal-width integer ("I0").
std::string Fmt_I0(long long value);
// A real handed to an integer writer would be converted without a range check: refused at compile
// time, so the caller converts it where it can test it.
template <typename Real, typename = std::enable_if_t<std::is_floating_point_v<Real>>>
std::string Fmt_I(Real value, int w) = delete;
template <typename Real, typename = std::enable_if_t<std::is_floating_point_v<Real>>>
std::string Fmt_I0(Real value) = delete;
// Fw.d with its blanks stripped (the run-time lines use w 15, d 3); asterisks on overflow.
std::string Fmt_F_Trimmed(double value, int w, int d);
// The adaptive cell of the report: exactly w characters, one blank, then the value in w - 1
// characters in the form its magnitude band asks for; "  Not-a-Number", "  Infinity" or
// " -Infinity" in w characters (right-justified, or cut to the first w) for the non-finite
// values, so that a 10-column cell still shows the whole infinity text. Bands whose decimals would
// be negative (w < 8) use 0 decimals.
std::string Fmt_Real_Adaptive(double value, int w);
// The same with its blanks stripped, for a value quoted inside a sentence.
std::string Fmt_Real_Adaptive_Trimmed(double value, int w);

// A real in a message: the shortest "%g" form that reads back the same, whatever the locale.
std::string Value_Text(double value);

// ---- output files -------------------------------------------------------------------------------

// One line-oriented output file of the run. Output is buffered; a line is "open" between a
// no-advance write and the next line end. `comma` makes every number written through the number
// writers below carry a decimal comma (texts are never touched).
struct Text_Output {
    std::FILE* stream = nullptr;  // null: not open (output goes to standard error, see Out_Text)
    // The characters not yet handed to the stream: the completed lines, then the open line from
    // line_start on. Fields are filled in place here, so a number costs no temporary text.
    std::unique_ptr<char[]> chars;
    std::size_t size = 0;
    std::size_t capacity = 0;
    std::size_t line_start = 0;
    bool line_open = false;
    bool comma = false;
    bool failed = false;     // a write failed; checked when the file is closed
    int error = 0;           // errno of the first failed write, flush or close
    std::size_t column = 0;  // 0-based position of the next character in the open line
    std::string path;        // the file's name, kept to remove a file that was not written whole
    int last_lines_fd = -1;  // after Out_Complete: the descriptor that takes the run's last lines
    std::chrono::steady_clock::time_point last_hand_over;  // see Out_Hand_Over
};

extern Text_Output Report_File;   // the output report
extern Text_Output Plot_File;     // the plot output file (always decimal points)
extern Text_Output Message_File;  // the run-message file

// An output file held open for writing but not yet changed, so that a run can make sure of all its
// outputs before it truncates any of them.
struct Output_Claim {
    int fd = -1;
    bool created = false;  // the claim made the file: giving the claim up removes it again
    bool regular = false;  // a regular file (truncated when opened); otherwise a character device
};
enum class Claim_Refusal {
    None,
    Not_A_File,    // a folder, a pipe, a socket or a block device: it cannot hold a run's output
    Cannot_Open,   // missing folder, no permission, read-only file system, a failed look-up, ...
    Is_The_Input,  // the name leads to the run's input data file (a link put there since the check)
};
// Opens the file for writing without truncating it, creating it when it does not exist. Only a
// regular file or a character device is accepted; any other kind is refused without being opened,
// so a pipe never holds the run up waiting for a reader. The run's open input data file is refused
// (Is_The_Input) by what was opened, whatever the name led to.
Claim_Refusal Out_Claim(const std::string& path, Output_Claim& claim);
// Opens an input file of the run for reading. Only a regular file is accepted: a pipe would hold
// the run up waiting for a writer, a device may never end, and a folder holds no lines. Anything
// else is refused (Not_A_File) without being opened, as Out_Claim refuses it. Cannot_Open leaves
// errno as the open left it (ENOENT: no such file).
Claim_Refusal In_Open(const std::string& path, std::FILE*& file);
// The next byte of an input file, as std::getc gives it, except that a read the system interrupted
// (EINTR, as on a network file system) is made again: EOF with the stream's error flag set is a
// failure of the file (errno says which), never its end.
int In_Read_Byte(std::FILE* file);
// Gives a claim up: closes it, and removes the file when the claim created it.
void Out_Release(Output_Claim& claim, const std::string& path);
// Closes f if it is open and opens a stream on a claimed file without changing the file, so that a
// run can make sure of a stream on each of its outputs before it empties any. The claim then keeps
// only whether it made the file: Out_Release after Out_Close gives the output back. False when the
// claim holds no file or no stream can be made on it (errno says why); the claim still holds the
// file.
bool Out_Stream_Claimed(Text_Output& f, Output_Claim& claim, const std::string& path, bool comma);
// Closes f if it is open and opens it on a claimed file, truncating a regular file; the claim is
// used up either way. False when the claim holds no file, no stream can be made on it or the file
// cannot be truncated (errno says why).
bool Out_Open_Claimed(Text_Output& f, Output_Claim& claim, const std::string& path, bool comma);
// Opens (creates or truncates) the file, closing it first if it is open: Out_Claim, then
// Out_Open_Claimed. False when it cannot be opened (the file then stays closed, and its lines go to
// standard error).
bool Out_Open(Text_Output& f, const std::string& path, bool comma);
// Ends the open line, writes what is buffered and closes; false when any write failed (errno then
// holds the error of the first failure). A file that is not open only has its open line ended (to
// standard error). The state is cleared for the next run.
bool Out_Close(Text_Output& f);
// Whether the file is open: on its stream, or after Out_Complete for its last lines.
bool Out_Is_Open(const Text_Output& f);
// Completes the file before the run's last lines are written to it: hands everything buffered to
// the file and closes its stream, so that a failure of any write or of the close is known before
// an end line says how the run went. The file stays open on a second descriptor for those last
// lines, which Out_Close writes before it closes that too. False when any write or close of the
// file failed so far (errno then holds the error of the first failure).
bool Out_Complete(Text_Output& f);
// In a child forked during a run: the file, its buffer and its descriptor are the parent's. What
// is buffered is dropped and the child's descriptor closed, without writing or moving anything.
void Out_Abandon(Text_Output& f);
// As Out_Close, and a regular file that could not be written to its end is removed, so that no
// cut or empty file is left under its name. False when any write failed (errno then holds the
// error of the first failure).
bool Out_Close_Whole(Text_Output& f);
// Hands what is buffered to the file (the open line stays open); false when any write to it has
// failed so far (errno then holds the error of the first failure), so a run can say so in its other
// files before it ends.
bool Out_Flush(Text_Output& f);
// The completed lines are handed to the file system at the end of a step of the run (a section, a
// load case) so that its progress can be followed, but not more often than this.
constexpr std::chrono::milliseconds kHandOverInterval{250};
// Hands the completed lines to the file when at least kHandOverInterval has passed since the last
// hand-over (`now` is the time of the call); the open line stays in the buffer.
void Out_Hand_Over(Text_Output& f, std::chrono::steady_clock::time_point now = std::chrono::steady_clock::now());
// Discards everything written to the file so far, the open line included (the report proper starts
// after the echo); false when the file is not open or cannot be truncated.
bool Out_Rewind(Text_Output& f);

// Writes text into the open line (opens one) from the current column on, replacing what a tab back
// left there. Lines of a file that is not open go to standard error.
void Out_Text(Text_Output& f, std::string_view text);
// Ends the open line; writes an empty line when none is open.
void Out_End_Line(Text_Output& f);
// Appends text to the open line (if any) and ends the line.
void Out_Line(Text_Output& f, std::string_view text);
// Tc: the next character of the open line lands in column c (1-based; c < 1 is taken as 1). Moving
// right leaves blanks once something is written there; moving left makes the next write replace
// what stands there (the trailing blanks of a fixed-width label before a tab do not show).
void Out_Tab(Text_Output& f, int column);
// Number writers: append to the open line; Out_F and Out_ES apply the file's decimal comma,
// integers have none. Out_F writes Fmt_F_Fitting: a value too wide for its Fw.d cell takes the
// exponent form that fits the cell.
void Out_I(Text_Output& f, long long value, int w);
template <typename Real, typename = std::enable_if_t<std::is_floating_point_v<Real>>>
void Out_I(Text_Output& f, Real value, int w) = delete;
void Out_F(Text_Output& f, double value, int w, int d);
void Out_ES(Text_Output& f, double value, int w, int d);
// `count` ESw.d fields in a row, as that many Out_ES calls write them.
void Out_ES_Row(Text_Output& f, const double* values, int count, int w, int d);
// Appends a number text produced by one of the Fmt_ functions, applying the file's decimal comma.
void Out_Number_Text(Text_Output& f, std::string_view number_text);
// F0.d: the number in as few columns as it needs (the exponent form beyond 1E+37), with the file's
// decimal separator.
void Out_Shortest_F(Text_Output& f, double value, int d);

// ---- report cell writers (they write to Report_File only) -------------------------------------------

// The adaptive cell (Fmt_Real_Adaptive) with the report's decimal comma; line left open.
void Write_Real_Adaptive(double value, int w);
// The same cell for a value as the input gave it: only zero shows as 0. A computed value below
// 1E-12 is noise of the solution and shows as 0; a value read is no noise (an inertia of 3.2E-14 m^4
// is no pile's, and the echo must show it so).
void Write_Real_Adaptive_As_Read(double value, int w);
// `count` adaptive cells of width w with `gap` blanks between them, as that many Write_Indent and
// Write_Real_Adaptive calls write them; line left open.
void Write_Real_Adaptive_Row(const double* values, int count, int w, int gap);
// Iw, line left open; a w outside 1..16 is taken as 10.
void Write_Integer_Width(long long value, int w);
template <typename Real, typename = std::enable_if_t<std::is_floating_point_v<Real>>>
void Write_Integer_Width(Real value, int w) = delete;
// Ends the open line, or writes an empty line when none is open.
void Write_Blank_Line();
// The text at its full length as one line.
void Write_Text_Line(std::string_view text);
// One blank and the text without its trailing blanks as one line.
void Write_Indented_Text(std::string_view text);
// Exactly 10 characters (padded with blanks or cut), line left open.
void Write_Text10_No_Advance(std::string_view text);
// The 10 characters of Write_Text10_No_Advance centred in w columns, w 10..20: (w - 9) / 2 blanks
// before, (w - 10) / 2 after; any other w writes nothing. Line left open.
void Write_Centered_Text10(std::string_view text, int w);
// n blanks, line left open; nothing for n <= 0.
void Write_Indent(int n);
// Column of the "= " of every label/value line of the report (echo, section reports, p-y parameter
// blocks, results).
constexpr int kReportValueColumn = 56;
// The label from column 1, a tab to column 56 and "= "; the line is left open for the value.
void Open_Value_Line(std::string_view label);
// An empty line, 80 dashes, the title starting in column 41 - n / 2 (n its full length; column 1
// when that is less than 1), 80 dashes, an empty line.
void Write_Section_Title(std::string_view title);

// ---- unit labels ------------------------------------------------------------------------------------

// Fills Unit_Labels (model/run_blocks.h) for unit system 1 (US), 2 (SI) or 3 (general).
void Set_Unit_Labels(int unit_system);
// A fixed-width text field without its trailing blanks.
std::string_view Trimmed(const char* field);
