// Expectations on the files the engine writes: the error blocks of spoiled cases of a routine.
#pragma once

#include <gtest/gtest.h>

#include <string>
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

}  // namespace varno_test
