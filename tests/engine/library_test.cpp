// The shared library as a program that links it sees it: the version code of the public header is
// the one LGO takes, and the library's SONAME carries the header's major version.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "testkit/held_terminal.h"
#include "testkit/run_support.h"
#include "testkit/text_checks.h"
#include "varno.h"

using namespace varno_test;

namespace {

using Lgo_Fn = int (*)(int, int);

Lgo_Fn Load_Lgo() {
    static void* handle = dlopen(VARNO_SHARED_LIB, RTLD_NOW | RTLD_LOCAL);
    return handle ? reinterpret_cast<Lgo_Fn>(dlsym(handle, "LGO")) : nullptr;
}

// The text after "SONAME" in the library's dynamic section, as objdump prints it.
std::string Soname(const std::string& library) {
    std::FILE* p = popen(("objdump -p " + library + " 2>/dev/null").c_str(), "r");
    if (!p) return "";
    char line[512];
    std::string name;
    while (std::fgets(line, sizeof line, p)) {
        char value[256];
        if (std::sscanf(line, " SONAME %255s", value) == 1) name = value;
    }
    pclose(p);
    return name;
}

}  // namespace

TEST(Library, HeaderVersionCodeRunsAnExampleAndAnyOtherIsRefused) {
    Lgo_Fn lgo = Load_Lgo();
    ASSERT_NE(lgo, nullptr) << dlerror();
    Temp_Dir dir;
    std::string input;
    ASSERT_TRUE(Read_File(Source_Path("examples/elastic_pile_us.dat"), input));
    Write_File(dir.file("pile.dat"), input);
    Write_File(dir.file("NAMES.DAT"), "pile.dat\npile.out\npile.plot\npile.msg\n");
    Write_File(dir.file("M_vs_EI_report_names.txt"), "pile_mc_1.txt\npile_mc_2.txt\npile_mc_3.txt\n");
    Cwd_Guard cwd(dir.path);
    EXPECT_EQ(lgo(VARNO_VERSION_CODE - 1, 1), 99);
    EXPECT_FALSE(File_Exists(dir.file("pile.out")));
    EXPECT_EQ(lgo(VARNO_VERSION_CODE, 1), 0);
    const std::vector<std::string> report = Read_Lines(dir.file("pile.out"));
    ASSERT_GE(report.size(), 2u);
    EXPECT_EQ(report[report.size() - 2], "The analysis ended normally. ");
}

TEST(Library, SonameCarriesTheMajorVersionOfTheHeader) {
    const std::string version = VARNO_VERSION;
    const std::string major = version.substr(0, version.find('.'));
    EXPECT_EQ(Soname(VARNO_SHARED_LIB), "libvarno.so." + major);
}

namespace {

std::string Example_Input() {
    std::string input;
    EXPECT_TRUE(Read_File(Source_Path("examples/elastic_pile_us.dat"), input));
    return input;
}

}  // namespace

// A call made while another runs in the process returns VARNO_CALL_RUNNING at once, says so on
// standard error and writes no file; the running call goes on undisturbed. The running call's report
// is a terminal whose output is held, so the second call surely comes while the first runs.
TEST(Library, CallWhileAnotherRunsIsRefused) {
    Lgo_Fn lgo = Load_Lgo();
    ASSERT_NE(lgo, nullptr) << dlerror();
    Held_Terminal terminal;
    ASSERT_TRUE(terminal.held());
    Temp_Dir first_dir, second_dir;
    Write_File(first_dir.file("pile.dat"), Example_Input());
    Write_File(first_dir.file("NAMES.DAT"), "pile.dat\n" + terminal.path() + "\npile.plot\npile.msg\n");
    Write_File(second_dir.file("pile.dat"), Example_Input());
    Write_File(second_dir.file("NAMES.DAT"), "pile.dat\npile.out\npile.plot\npile.msg\n");
    int first_result = -1;
    std::thread first([&] {
        // A working folder of this thread's own: each call reads the NAMES.DAT of its folder.
        if (unshare(CLONE_FS) != 0 || chdir(first_dir.path.c_str()) != 0) return;
        first_result = lgo(VARNO_VERSION_CODE, 1);
    });
    const bool running = Wait_For_File(first_dir.file("pile.msg"));  // the first call has claimed its outputs
    std::string err;
    int second_result = -1;
    if (running)
        second_result = Run_With_Stderr_In(second_dir.path, [&] { return lgo(VARNO_VERSION_CODE, 1); }, &err);
    terminal.Release();
    first.join();
    ASSERT_TRUE(running);
    EXPECT_EQ(second_result, VARNO_CALL_RUNNING);
    EXPECT_TRUE(Contains(err, "LGO: another call of LGO is running in this process; this call was refused")) << err;
    EXPECT_EQ(Names_In(second_dir.path), (std::vector<std::string>{"NAMES.DAT", "pile.dat"}));
    EXPECT_EQ(first_result, 0);
    // Once the first has returned, a call runs.
    EXPECT_EQ(Run_With_Stderr_In(second_dir.path, [&] { return lgo(VARNO_VERSION_CODE, 1); }), 0);
}

// Two threads that call at the same moment, many times over: in each round one call runs and the
// other either runs after it or is refused, never both at once. Each thread has a folder of its own.
TEST(Library, CallsFromTwoThreadsAtOnceNeverRunTogether) {
    Lgo_Fn lgo = Load_Lgo();
    ASSERT_NE(lgo, nullptr) << dlerror();
    Temp_Dir dirs[2];
    for (const Temp_Dir& dir : dirs) {
        Write_File(dir.file("pile.dat"), Example_Input());
        Write_File(dir.file("NAMES.DAT"), "pile.dat\npile.out\npile.plot\npile.msg\n");
    }
    constexpr int kRounds = 20;
    for (int round = 1; round <= kRounds; ++round) {
        int results[2] = {-1, -1};
        std::atomic<int> ready{0};
        std::vector<std::thread> threads;
        for (int k = 0; k < 2; ++k)
            threads.emplace_back([&, k] {
                if (unshare(CLONE_FS) != 0 || chdir(dirs[k].path.c_str()) != 0) return;
                std::filesystem::remove(dirs[k].file("pile.out"));
                ++ready;
                while (ready.load() < 2) {
                }
                results[k] = lgo(VARNO_VERSION_CODE, 1);
            });
        for (std::thread& t : threads) t.join();
        for (int k = 0; k < 2; ++k) {
            ASSERT_TRUE(results[k] == 0 || results[k] == VARNO_CALL_RUNNING) << round << " " << results[k];
            // A refused call wrote nothing; one that ran wrote a whole report.
            const std::vector<std::string> report = Read_Lines(dirs[k].file("pile.out"));
            if (results[k] == VARNO_CALL_RUNNING)
                EXPECT_TRUE(report.empty()) << round;
            else
                EXPECT_TRUE(report.size() >= 2 && report[report.size() - 2] == "The analysis ended normally. ")
                    << round;
        }
        EXPECT_FALSE(results[0] == VARNO_CALL_RUNNING && results[1] == VARNO_CALL_RUNNING) << round;
    }
}

// Writes that raise SIGPIPE (standard error into a pipe whose reader is gone) or SIGXFSZ (past the
// file-size limit) would end the caller's process by their default action: the call reports the
// failed write instead, and hands the caller's signal mask back as it was.
TEST(LibraryDeathTest, WritesThatRaiseSignalsDoNotEndTheProcess) {
    Lgo_Fn lgo = Load_Lgo();
    ASSERT_NE(lgo, nullptr) << dlerror();
    const auto mask_holds = [](int sig) {
        sigset_t mask;
        pthread_sigmask(SIG_BLOCK, nullptr, &mask);
        return sigismember(&mask, sig) == 1;
    };
    // No NAMES.DAT: runtime error 2, whose block goes to standard error.
    Temp_Dir empty;
    const auto into_broken_pipe = [&] {
        int ends[2];
        if (pipe(ends) != 0 || close(ends[0]) != 0 || dup2(ends[1], 2) < 0 || chdir(empty.path.c_str()) != 0)
            std::_Exit(1);
        const int result = lgo(VARNO_VERSION_CODE, 1);
        std::_Exit(result == 202 && !mask_holds(SIGPIPE) ? 0 : 1);
    };
    EXPECT_EXIT(into_broken_pipe(), ::testing::ExitedWithCode(0), "");
    // The report of the example passes 20 kB: runtime error 8.
    Temp_Dir limited;
    Write_File(limited.file("pile.dat"), Example_Input());
    Write_File(limited.file("NAMES.DAT"), "pile.dat\npile.out\npile.plot\npile.msg\n");
    const auto past_size_limit = [&] {
        const rlimit limit{20000, RLIM_INFINITY};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0 || chdir(limited.path.c_str()) != 0) std::_Exit(1);
        const int result = lgo(VARNO_VERSION_CODE, 1);
        std::_Exit(result == 208 && !mask_holds(SIGXFSZ) ? 0 : 1);
    };
    EXPECT_EXIT(past_size_limit(), ::testing::ExitedWithCode(0), "");
}
