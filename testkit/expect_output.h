// Expectations on the files the engine writes: the error blocks of spoiled cases of a routine, and
// the pieces of text a whole run writes or must not write.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "base/errors.h"
#include "testkit/run_support.h"
#include "testkit/text_checks.h"

namespace varno_test {

// Each row's case runs between freshly opened output files, records an error, and its block stands
// line by line in the report and in the run-message file. Every row has `what` (its name in a
// failure) and `block` (its lines); `run` sets up and runs the spoiled case of a row. The files are
// open again afterwards.
template <class Row, std::size_t N, class Run>
void Expect_Error_Blocks(Output_Files& files, const Row (&rows)[N], Run run) {
    for (const Row& r : rows) {
        files.Close();
        ASSERT_TRUE(files.Open());
        run(r);
        files.Close();
        EXPECT_GT(Error_Word, 0) << r.what;
        EXPECT_TRUE(Has_Block(files.report, r.block)) << r.what;
        EXPECT_TRUE(Has_Block(files.messages, r.block)) << r.what;
    }
    ASSERT_TRUE(files.Open());
}

// Each piece of `present` stands in its file of the run, no piece of `absent` does, and each piece
// of `once` stands there exactly once; `name` names the case in a failure.
inline void Expect_Fragments(const Run_Output& run, const std::string& name, const std::vector<Fragment>& present,
                             const std::vector<Fragment>& absent, const std::vector<Fragment>& once = {}) {
    for (const Fragment& f : present) EXPECT_TRUE(Contains(Text_Of(run, f.file), f.text)) << name << ": " << f.text;
    for (const Fragment& f : absent) EXPECT_FALSE(Contains(Text_Of(run, f.file), f.text)) << name << ": " << f.text;
    for (const Fragment& f : once) {
        const std::string& text = Text_Of(run, f.file);
        const std::size_t first = text.find(f.text);
        EXPECT_NE(first, std::string::npos) << name << ": " << f.text;
        if (first != std::string::npos) {
            EXPECT_EQ(text.find(f.text, first + 1), std::string::npos) << name << ": " << f.text;
        }
    }
}

// An example input with texts replaced, each at its first place; a text that is not there fails
// the test and leaves the input as it was.
inline std::string Edited_Example(const char* example,
                                  const std::vector<std::pair<const char*, const char*>>& edits) {
    std::string text;
    EXPECT_TRUE(Read_File(Source_Path(example), text)) << example;
    for (const auto& [from, to] : edits) {
        const std::size_t at = text.find(from);
        if (at == std::string::npos) {
            ADD_FAILURE() << "not in " << example << ": " << from;
            continue;
        }
        text.replace(at, std::strlen(from), to);
    }
    return text;
}

}  // namespace varno_test
