// The shared library as a program that links it sees it: the version code of the public header is
// the one LGO takes, and the library's SONAME carries the header's major version.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "testkit/run_support.h"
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
