// Report of the push-over analysis.
#pragma once

// The section "Results of Push-over Analysis" and plot records Line 16 and Line 17, from
// Pushover_Control, Pushover_Results and the step rows of Load_Case_Table. Nothing unless the
// push-over option is on.
void Report_Pushover_Results();
