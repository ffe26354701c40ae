// The moment-curvature report of one pile section: concrete properties, the thrusts analysed, the
// run-message definitions, the step table of every thrust, the warnings and the capacity summary.
#pragma once

// Where the thrusts of the section came from (the thrust-count line).
enum class Thrust_Source { EI_Only, LRFD, Load_Cases };

// The concrete block of the working section; nothing for the steel pipe.
void Write_Concrete_Properties();
// The note on dropped thrusts (EI-only runs) and the line that counts the thrusts.
void Write_Thrust_Count_Lines(Thrust_Source source, int count, bool thrusts_dropped);
// The table of the thrusts to analyse, T(1..n) of the argument block.
void Write_Thrust_Table();
// Definitions of the run-message letters; nothing with PrintSummaryOnly.
void Write_Run_Message_Definitions();
// Thrust line of thrust t, the column layout and the headings; nothing with PrintSummaryOnly.
void Write_Moment_Curvature_Preamble(int t);
void Write_Moment_Curvature_Headings();
// Rows 1..NPTS(t) of the step table of thrust t.
void Write_Step_Rows(int t);
// The too-many-values warning of thrust t.
void Write_Too_Many_Values_Warning(int t);
// Summary of nominal moment capacities of section s and, for concrete sections, the factored table.
void Write_Capacity_Summary(int s);

// Bending stiffness at moment m_star along the step table of thrust t (NPTS(t) points of M and EI):
// linear in the moment between the two bracketing points, extrapolated along the first segment,
// and the last point's stiffness anywhere in the last segment.
double Interpolate_EI_At_Moment(int t, double m_star);
