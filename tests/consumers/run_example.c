/* A program that uses the installed engine as any caller would: it names the run's files in
   NAMES.DAT in the current folder, calls LGO on the input file given, and checks the result and
   the report's closing line. Exit status 0 when both are as expected. */
#include <stdio.h>
#include <string.h>

#include "varno.h"

static int Fail(const char* what) {
    fprintf(stderr, "consumer: %s\n", what);
    return 1;
}

int main(int argc, char** argv) {
    if (argc != 2) return Fail("usage: run_example INPUT");
    FILE* names = fopen("NAMES.DAT", "w");
    if (!names) return Fail("cannot write NAMES.DAT");
    fprintf(names, "%s\nexample.out\nexample.plot\nexample.msg\n", argv[1]);
    fclose(names);
    FILE* list = fopen("M_vs_EI_report_names.txt", "w");
    if (!list) return Fail("cannot write M_vs_EI_report_names.txt");
    for (int k = 1; k <= 20; ++k) fprintf(list, "example_mc_%02d.txt\n", k);
    fclose(list);

    const int result = LGO(VARNO_VERSION_CODE, 1);
    if (result != 0) {
        fprintf(stderr, "consumer: LGO returned %d\n", result);
        return 1;
    }

    /* The report ends with the closing line and one empty line. */
    FILE* report = fopen("example.out", "r");
    if (!report) return Fail("no report example.out");
    char line[512], last[512] = "";
    while (fgets(line, sizeof line, report))
        if (strcmp(line, "\n") != 0) strcpy(last, line);
    fclose(report);
    if (strcmp(last, "The analysis ended normally. \n") != 0) return Fail("the report does not end normally");
    printf("consumer: varno %s ran %s: result 0, report ended normally\n", VARNO_VERSION, argv[1]);
    return 0;
}
