// The run: from the version test to the result code.
#pragma once

// Runs one whole analysis as named by NAMES.DAT in the current directory; the body of LGO.
int Run_LGO(int version_code, int decimal_mode);
