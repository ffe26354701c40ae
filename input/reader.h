// The input data reader and the one-time unit scaling.
#pragma once

// Reads the input data file from its second line (the tag line has been read) to "END" into the
// input blocks. Errors end the read through Error_Word.
void Read_Input_Data();
// Builds Axial_Thrust_List from the load cases and the axial thrust loads.
void Build_Axial_Load_List();
// Converts US customary input from feet-based to inch-based units, once per run.
void Scale_Input_US_Units();
// SI input needs no scaling beyond what the reader did; kept for the stage order.
void Scale_Input_SI_Units();
