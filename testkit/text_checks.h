// What the tests look for in the files a run writes: a part of the whole text, a part of some
// line, a whole line, a line's start, a plot record, a run of consecutive lines.
#pragma once

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace varno_test {

inline bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// True when some line contains `part`.
inline bool Contains(const std::vector<std::string>& lines, const std::string& part) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return Contains(l, part); });
}

inline bool Has_Line(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

inline bool Has_Line_Starting(const std::vector<std::string>& lines, const std::string& start) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.compare(0, start.size(), start) == 0; });
}

// A plot record: its data padded with blanks to column 104; column 105 onwards holds its label.
inline std::string Plot_Line(std::string data, const std::string& label) {
    data.resize(104, ' ');
    return data + label;
}

// The numbers of every plot record whose label starts with `label`, one row a record: the fields
// before the label. Labels stand from column 105, except that of Line 15, which follows its eight
// fields; a label's text met earlier than column 21 is data, not a label.
inline std::vector<std::vector<double>> Plot_Records(const std::string& plot, const std::string& label) {
    std::vector<std::vector<double>> rows;
    std::istringstream lines(plot);
    for (std::string line; std::getline(lines, line);) {
        const size_t at = line.find(label);
        if (at == std::string::npos || at < 20) continue;
        std::istringstream fields(line.substr(0, at));
        std::vector<double> row;
        for (double v; fields >> v;) row.push_back(v);
        rows.push_back(row);
    }
    return rows;
}

// True when `block` stands as consecutive lines of `lines`.
inline bool Has_Block(const std::vector<std::string>& lines, const std::vector<std::string>& block) {
    return std::search(lines.begin(), lines.end(), block.begin(), block.end()) != lines.end();
}

}  // namespace varno_test
