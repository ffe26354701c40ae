// The file list and the date and time at the head of the output report.
#include "report/report_header.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "base/report_io.h"
#include "model/input_blocks.h"
#include "model/run_blocks.h"

namespace {

// Writes the head of the report: the list of the run's four files, and the date and time.
// Write_Report_Header chooses the wide or the narrow layout, prints the folder and the file names,
// and has Write_Message_Copy repeat the list in the message file. Names come from blank-padded
// fields and are trimmed, made absolute and normalised before they are taken apart. A relative
// name is resolved against the current directory at the time of the call, so changing directory
// earlier in the run changes the folder shown.
constexpr std::size_t kWrapWidth = 80;
constexpr std::size_t kWrappedText = 256;
constexpr int kTimeColumn = 51;

// Fills a fixed field: the text cut to N - 1 characters, blanks up to that width and a closing
// null. A five-character array given "ab" holds "ab", two blanks and the null.
template <std::size_t N>
void Pad_Field(char (&dst)[N], std::string_view text) {
    const std::size_t width = N - 1;
    std::size_t n = text.size() < width ? text.size() : width;
    std::memcpy(dst, text.data(), n);
    std::memset(dst + n, ' ', width - n);
    dst[width] = '\0';
}

std::string_view Trim_Right(std::string_view text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.remove_suffix(1);
    return text;
}

std::string Padded(std::string_view text, std::size_t width) {
    // Cutting first ensures that the text is not longer than width; otherwise the unsigned
    // subtraction on the next line would wrap to a huge count.
    std::string s(text.substr(0, width));
    s.append(width - s.size(), ' ');
    return s;
}

// The only separator of this platform's paths: a backslash is a character of a name.
bool Is_Separator(char c) { return c == '/'; }

// The four files in the order the list shows them.
const char* File_Name(int k) {
    switch (k) {
        case 0:
            return Run_File_Names.Input_File_Name;
        case 1:
            return Run_File_Names.Output_File_Name;
        case 2:
            return Run_File_Names.Plot_File_Name;
        default:
            return Run_File_Names.Message_File_Name;
    }
}

// The file's own name, as it stands after the folder of its full path: never cut or trimmed
// inside, so that the list names this run's files and no other. Only the blanks that pad the
// NAMES.DAT field go; a name cannot end in a blank there.
std::string Own_Name(const char* field) {
    const std::string_view given = Trim_Right(field);
    std::error_code ec;
    // Normalising works on the text alone, so the file need not exist: "/runs/a/../b.txt" becomes
    // "/runs/b.txt". The error code form reports failure without throwing.
    const std::string full =
        std::filesystem::absolute(std::filesystem::path(std::string(given)), ec).lexically_normal().string();
    if (ec || given.empty()) return "";
    // Without a slash, rfind returns npos, and adding 1 wraps to 0, so the whole text is kept.
    return full.substr(full.rfind('/') + 1);
}

void Message_Line(std::string_view text) { Out_Line(Message_File, text); }

// The run-message copy of the list (both layouts).
void Write_Message_Copy(std::string_view path_label, const char* const labels[4]) {
    const File_Path_Parts input = Split_File_Path(Trim_Right(Run_File_Names.Input_File_Name));
    Message_Line("");
    Message_Line(path_label);
    // The message copy puts the drive before the folder, while the report's own list prints the
    // folder alone.
    Message_Line(std::string(Trim_Right(input.drive)) + std::string(Trim_Right(input.directory)));
    for (int k = 0; k < 4; ++k) {
        Message_Line("");
        Message_Line(labels[k]);
        Message_Line(Own_Name(File_Name(k)));
    }
    Message_Line("");
    Message_Line("");
}

const char* const kMonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                     "July",    "August",   "September", "October", "November", "December"};

}  // namespace

File_Path_Parts Split_File_Path(std::string_view file_name) {
    File_Path_Parts parts;
    // The fields are blanked first so that the early returns below hand back properly padded,
    // empty parts.
    Pad_Field(parts.drive, "");
    Pad_Field(parts.directory, "");
    Pad_Field(parts.base_name, "");
    Pad_Field(parts.extension, "");

    std::error_code ec;
    std::filesystem::path full = std::filesystem::absolute(std::filesystem::path(std::string(file_name)), ec);
    if (ec || file_name.empty()) return parts;
    const std::string text = full.lexically_normal().string();
    // A path that is too long yields blank parts, not a shortened folder that would name a
    // different place.
    if (text.size() > kFullPathWidth) return parts;

    // A drive is a letter and its colon; this platform's full paths have none.
    std::size_t pos = 0;
    if (text.size() >= 2 && text[1] == ':') {
        Pad_Field(parts.drive, std::string_view(text).substr(0, 2));
        pos = 2;
    }
    std::size_t last_sep = std::string::npos;
    for (std::size_t i = pos; i < text.size(); ++i)
        if (Is_Separator(text[i])) last_sep = i;
    std::string_view rest(text);
    rest.remove_prefix(pos);
    std::string_view name = rest;
    if (last_sep != std::string::npos) {
        // The folder keeps its closing separator. "/runs/pile.v2.txt" splits into "/runs/",
        // "pile.v2" and ".txt", because the name is divided at its last dot and the dot goes with
        // the extension.
        Pad_Field(parts.directory, std::string_view(text).substr(pos, last_sep + 1 - pos));
        name = std::string_view(text).substr(last_sep + 1);
    }
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos) {
        Pad_Field(parts.base_name, name);
    } else {
        Pad_Field(parts.base_name, name.substr(0, dot));
        Pad_Field(parts.extension, name.substr(dot));
    }
    return parts;
}

void Write_Wrapped_Path(std::string_view text) {
    // The width is at least 256 but grows with the text, so a long name is not cut. A text of 300
    // characters gives pieces starting at 0, 80, 160 and 240, the last one 60 long.
    const std::size_t width = std::max(kWrappedText, Trim_Right(text).size());
    const std::string full = Padded(text, width);
    for (std::size_t start = 0; start < width; start += kWrapWidth) {
        std::string_view piece = std::string_view(full).substr(start, kWrapWidth);
        const bool blank = Trim_Right(piece).empty();
        if (start == 0) {
            Write_Text_Line(piece);  // the first piece always stands, blanks included
        } else if (!blank) {
            Write_Text_Line(piece.size() == kWrapWidth ? piece : Trim_Right(piece));
        }
    }
}

void Write_Report_Header() {
    const File_Path_Parts input = Split_File_Path(Trim_Right(Run_File_Names.Input_File_Name));
    // The wide layout prints paths and names on single lines; the narrow one passes them through
    // Write_Wrapped_Path, 80 characters to a line.
    if (!Run_Options.ib_PrintNarrowReport) {
        static const char* const kReportLabels[4] = {
            "Name of input data file:      ", "Name of output report file:   ", "Name of plot output file:     ",
            "Name of runtime message file: "};
        static const char* const kMessageLabels[4] = {
            "Name of input data file:      ", "Name of output report file:  ", "Name of plot output file:     ",
            "Name of runtime message file: "};
        Write_Section_Title("Files Used for Analysis");
        Write_Text_Line("Path to file locations:");
        Write_Text_Line(Trim_Right(input.directory));
        for (int k = 0; k < 4; ++k) {
            Write_Blank_Line();
            Write_Text_Line(kReportLabels[k]);
            Write_Text_Line(Own_Name(File_Name(k)));
        }
        Write_Blank_Line();
        Write_Blank_Line();
        Message_Line("File Path and Names Used for Analysis:");
        Write_Message_Copy("Path to file locations:       ", kMessageLabels);
        return;
    }

    static const char* const kReportLabels[4] = {
        "Name of the input data file:      ", "Name of the output report file:   ",
        "Name of the plot output file:     ", "Name of the runtime message file: "};
    static const char* const kMessageLabels[4] = {
        "Name of the input data file:      ", "Name of the output report file:  ", "Name of the plot output file:     ",
        "Name of the runtime message file: "};
    Write_Section_Title("Files Used for Analysis");
    Message_Line("File Path and Names Used for Analysis:");
    Write_Text_Line("Path to file locations on this computer:");
    Write_Wrapped_Path(input.directory);
    Write_Blank_Line();
    for (int k = 0; k < 4; ++k) {
        Write_Text_Line(kReportLabels[k]);
        Write_Wrapped_Path(Own_Name(File_Name(k)));
        if (k < 3) Write_Blank_Line();
    }
    Write_Message_Copy("Path to file locations on this computer:       ", kMessageLabels);
}

void Write_Date_And_Time_At(const std::tm& local) {
    Write_Section_Title("Date and Time of Analysis");
    // Month numbers run from 0 to 11. A value outside that range falls back to 0 so that
    // kMonthNames is not read out of bounds.
    const int month = local.tm_mon >= 0 && local.tm_mon < 12 ? local.tm_mon : 0;
    std::string line(15, ' ');
    line += "Date:  ";
    line += kMonthNames[month];
    line += " " + Fmt_I0(local.tm_mday) + ", " + Fmt_I(local.tm_year + 1900, 4);
    // Pads to 50 characters so that the time starts in column 51; a date part of 35 characters
    // gets 15 blanks. A longer date part is left as it is.
    if (line.size() < static_cast<std::size_t>(kTimeColumn - 1)) line.append(kTimeColumn - 1 - line.size(), ' ');
    // Minutes and seconds get a leading zero, 7 becoming "07", while the hour is formatted to
    // width 2 without one.
    auto two_digits = [](int v) { return std::string(v < 10 ? "0" : "") + Fmt_I0(v); };
    line += "Time:  " + Fmt_I(local.tm_hour, 2) + ":" + two_digits(local.tm_min) + ":" + two_digits(local.tm_sec);
    Write_Text_Line(line);
    Write_Blank_Line();
    Write_Blank_Line();
}

void Write_Date_And_Time() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    // The result points to storage that later time calls may overwrite, so it is copied at once.
    // On failure the zeroed structure is used.
    if (std::tm* t = std::localtime(&now)) local = *t;
    Write_Date_And_Time_At(local);
}
