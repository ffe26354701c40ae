// The input data file of the run, open from the file stage to the end block.
#pragma once

#include <cstdio>

// Positioned after the tag line when Read_Input_Data is called.
extern std::FILE* Input_Data_File;
