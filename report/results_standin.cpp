// Stand-in until the result reports land.
#include "report/results_report.h"

void Write_Load_Case_Results(int, int) {}
void Write_Pile_Head_Summary() {}
