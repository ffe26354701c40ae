// Shared helpers of the test binaries: temporary run folders and whole-file reads.
#pragma once

#include <string>
#include <vector>

namespace varno_test {

// A fresh empty folder under the system temp dir; removed by the destructor.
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
std::vector<std::string> Read_Lines(const std::string& path);
bool File_Exists(const std::string& path);
std::string Source_Path(const std::string& relative);  // a path below the source tree

}  // namespace varno_test
