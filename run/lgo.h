// The run: from the version test to the result code.
#pragma once

// Runs one whole analysis as named by NAMES.DAT in the current directory; the body of LGO.
int Run_LGO(int version_code, int decimal_mode);
// In a child forked while a call ran on another thread of the parent: the run's open files and
// its plot writer are the parent's. They are let go without a byte written or a file offset moved,
// so that the child's own calls start afresh and the parent's run goes on undisturbed.
void Forget_Run_In_Child();
