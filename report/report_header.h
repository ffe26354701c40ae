// The opening of the output report: the list of the run's files and the date and time of the
// analysis.
#pragma once

#include <ctime>
#include <string>
#include <string_view>

// A file name cut into the parts the file list shows, each blank-padded to its field width:
// drive (3, empty where the platform has no drives), directory (256, from the first separator
// through the last one), base name (256) and extension (5, the last dot and what follows).
struct File_Path_Parts {
    char drive[3 + 1];
    char directory[256 + 1];
    char base_name[256 + 1];
    char extension[5 + 1];
};

// Makes the name a full path (a relative name against the current directory) and cuts it into its
// parts; every part is blank when the name cannot be made a full path.
File_Path_Parts Split_File_Path(std::string_view file_name);

// "Files Used for Analysis": the wide or narrow file list to the report, a copy to the run-message
// file.
void Write_Report_Header();
// Writes a 256-character text as up to four report lines of 80, 80, 80 and 16 characters.
void Write_Wrapped_Path(std::string_view text);
// "Date and Time of Analysis" with the local date and time.
void Write_Date_And_Time();
// The same section for a given local time.
void Write_Date_And_Time_At(const std::tm& local);
