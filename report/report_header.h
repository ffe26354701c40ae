// The opening of the output report: the list of the run's files and the date and time of the
// analysis.
#pragma once

#include <cstddef>
#include <ctime>
#include <string>
#include <string_view>

// The longest full path the file list shows: the platform's path limit, so that a run in a deep
// folder still names its files.
constexpr std::size_t kFullPathWidth = 4096;

// A file name cut into parts, each blank-padded to its field width (the file list shows the
// directory; it names each file by its whole own name, which the base name and extension fields
// may cut):
// drive (3, empty where the platform has no drives), directory (kFullPathWidth, from the first
// separator through the last one), base name (256) and extension (5, the last dot and what follows).
struct File_Path_Parts {
    char drive[3 + 1];
    char directory[kFullPathWidth + 1];
    char base_name[256 + 1];
    char extension[5 + 1];
};

// Makes the name a full path (a relative name against the current directory) and cuts it into its
// parts; every part is blank when the name cannot be made a full path of at most kFullPathWidth
// characters.
File_Path_Parts Split_File_Path(std::string_view file_name);

// "Files Used for Analysis": the wide or narrow file list to the report, a copy to the run-message
// file. Every file is named exactly as the run opens it: '/' alone separates folders, and a blank
// or backslash inside a name stays.
void Write_Report_Header();
// Writes a text padded to 256 characters as report lines of 80 characters, the last one without
// its trailing blanks; a longer text goes on in further lines of 80.
void Write_Wrapped_Path(std::string_view text);
// "Date and Time of Analysis" with the local date and time.
void Write_Date_And_Time();
// The same section for a given local time.
void Write_Date_And_Time_At(const std::tm& local);
