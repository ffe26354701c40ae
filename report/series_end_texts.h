// What the tables of a series (the buckling trials, the length study) show in place of the results
// of the step that ended it, where both can end so.
#pragma once

inline constexpr const char* kBeyondCriticalText = "beyond the critical thrust of the pile: no equilibrium";
