/*
 * Gives tests scratch folders and a switched working directory, both undone by destructors, plus
 * whole-file reads and writes that keep bytes unchanged.
 */
#include "tests/test_support.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace varno_test {

Temp_Dir::Temp_Dir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "varno-test-XXXXXX").string();
    // mkdtemp overwrites the trailing X's in place, so it needs a writable, null-terminated copy.
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    char* made = mkdtemp(buf.data());
    path = made ? made : "";
}

Temp_Dir::~Temp_Dir() {
    // The error_code overload reports failure without throwing out of the destructor.
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove_all(path, ec);
}

Cwd_Guard::Cwd_Guard(const std::string& dir) {
    // Saved before the change; if entering dir throws, the working directory stays as it was.
    previous = std::filesystem::current_path().string();
    std::filesystem::current_path(dir);
}

Cwd_Guard::~Cwd_Guard() {
    std::error_code ec;
    std::filesystem::current_path(previous, ec);
}

void Write_File(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

bool Read_File(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    // On failure text keeps its old contents.
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    text = ss.str();
    return true;
}

std::vector<std::string> Read_Lines(const std::string& path) {
    std::vector<std::string> lines;
    // "a\nb\n" gives two lines; an unopened file gives none.
    std::ifstream in(path, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

bool File_Exists(const std::string& path) { return std::filesystem::exists(path); }

std::string Source_Path(const std::string& relative) {
#ifdef VARNO_SOURCE_DIR
    return std::string(VARNO_SOURCE_DIR) + "/" + relative;
#else
    // Resolves against the working directory, which Cwd_Guard changes.
    return relative;
#endif
}

}  // namespace varno_test
