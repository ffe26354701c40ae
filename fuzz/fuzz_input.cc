// libFuzzer target: arbitrary bytes as the input data file of a whole run.
//
// Every input must end in a result code with its message, never in a crash, a hang or a write past
// a capacity (built with AddressSanitizer and UndefinedBehaviorSanitizer).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

#include "run/lgo.h"

namespace {

// The run folder: NAMES.DAT, an empty moment-curvature name list, and the input file written anew
// for every case. The engine reads NAMES.DAT from the current folder.
bool Enter_Run_Folder() {
    static bool ready = false;
    if (ready) return true;
    char pattern[] = "/tmp/varno-fuzz-XXXXXX";
    if (mkdtemp(pattern) == nullptr || chdir(pattern) != 0) return false;
    std::FILE* names = std::fopen("NAMES.DAT", "wb");
    if (names == nullptr) return false;
    std::fputs("fuzz.dat\nfuzz.out\nfuzz.plot\nfuzz.msg\n", names);
    std::fclose(names);
    std::FILE* list = std::fopen("M_vs_EI_report_names.txt", "wb");
    if (list == nullptr) return false;
    std::fclose(list);
    ready = true;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!Enter_Run_Folder()) return 0;
    std::FILE* input = std::fopen("fuzz.dat", "wb");
    if (input == nullptr) return 0;
    if (size > 0) std::fwrite(data, 1, size, input);
    std::fclose(input);
    const int result = Run_LGO(8004, 1);
    // 0, a warning result, or an error code: never anything else.
    if (result > 999 || result < -10000) std::abort();
    return 0;
}
