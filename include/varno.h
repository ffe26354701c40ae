/* Varno pile-analysis engine: the one exported entry point. */
#ifndef VARNO_H
#define VARNO_H

/* The engine's version, and the version code that LGO requires. */
#define VARNO_VERSION "1.0.0"
#define VARNO_VERSION_CODE 8004

/* The result of a call of LGO made while another call of LGO runs in the same process. */
#define VARNO_CALL_RUNNING 98

#ifdef __cplusplus
extern "C" {
#endif

/* Runs one analysis. What the caller must know:

   Files. LGO reads two files from the process's current folder.
   - NAMES.DAT, four lines, one file name each (at most 256 characters; relative names are taken
     from the current folder): 1 the input data file, 2 the output report, 3 the plot output
     file, 4 the run-message file. A missing NAMES.DAT gives 202, a blank or missing name 217, a
     longer name 262. The outputs are created or overwritten; none may be the same file as the
     input, NAMES.DAT, the name list below or another output (261, and nothing is written). Each
     output must be a regular file or a character device that can be opened for writing; all
     three are checked before any is truncated, and when one fails the result is 208 and no file
     on disk changes. Each output is opened without truncation and compared with the open
     input by device and node before it is written: a name that leads to the input when it is
     opened (a link put there during the run) is refused, 261 for the three outputs above and
     warning 360 for a moment-curvature file, and the input is never written.
   - M_vs_EI_report_names.txt, one file name a line: line (s - 1) x T + t names the
     moment-curvature file of pile section s at axial thrust t, T being the number of thrusts of
     the run. Without the file, or with fewer lines, the analysis still runs and its result is
     the same; the moment-curvature files it cannot name are not written, and the run-message
     file says so. A named file that cannot be created or written is warning 360, and the
     run-message file names the system's error, or says that the name leads to the input (a file
     cut short by a failed write is removed).
   A NUL character in a line of NAMES.DAT makes the name unusable, as a failed read does: 203 to
   206 for lines 1 to 4, and nothing is written; in a line of the name list it is 267, and nothing
   is written. A name list that exists but cannot be opened or read (a failing disk) is 207,
   before anything is written.

   Reads and writes. A read of the input data file that the system interrupts (EINTR) is made
   again; any other failed read is runtime error 7 (207) naming the input and the error, never
   taken for the end of a line or of the file. A write, flush or close of an output that fails is
   runtime error 8 (208) naming the file and the system's error: on standard error, and in the
   outputs that can still be written, whose last end line then says runtime error 8. Every output
   is written out and its stream closed before any end line is written, so "ended normally"
   stands in a file only when all three outputs are complete; the end lines themselves go through
   a second descriptor of each file, and a write or close of those last lines that still fails is
   named on standard error and gives 208.

   File names. The report's file list names each file exactly as the run opens it: only '/'
   separates folders, and a blank or backslash inside a name is kept. The blanks at the end of a
   NAMES.DAT line are the field's padding, so no name ends in a blank.

   Messages. The run-message file and the report say how the run ended. An error found before the
   run-message file is open (NAMES.DAT, the names, a run file that cannot be opened or created)
   goes to the standard error stream; so does a failure to write an output, which the outputs
   that can still be written also carry.

   Standard streams. A process started with descriptor 0, 1 or 2 closed has each closed one
   opened on /dev/null by LGO before it opens any file, so that no file of the run takes the
   place of a standard stream.

   Memory. No exception leaves LGO. An allocation that fails ends the run with runtime error 70
   (result 270): the files are closed, the error block is written where it still can be, and the
   next call runs as any other.

   Threads. The engine keeps its state in global blocks: one call at a time per process; run
   processes in parallel. A call made while another runs in the process (from another thread)
   returns VARNO_CALL_RUNNING at once, writes no file and says so on standard error; the running
   call goes on undisturbed. Calls may follow one another in one process; each starts afresh.
   A child process forked while a call runs on another thread has no such call: it may call LGO
   at once, and the parent's run goes on undisturbed (the child writes nothing of it).

   Signals. LGO never ends the process: every failure is a result. A write into a pipe whose
   reader is gone (standard error, or a character device named as an output) raises SIGPIPE, and
   a write past the process's file-size limit (ulimit -f) raises SIGXFSZ; the default action of
   both ends the process. Both are raised on the thread that writes, so LGO blocks them on the
   calling thread for the length of the call (its own plot-writer thread inherits the mask) and
   discards what the call raised: such a write fails and the run reports it (runtime error 8
   naming the file). The caller's signal mask is put back on return, and a signal that was pending
   before the call stays pending. A host needs to do nothing for these two; ignoring them
   (SIG_IGN) is as good. No other signal is touched: one whose action ends the process (SIGINT,
   SIGTERM, ...) ends it in the middle of a run, with the outputs cut short.

   version_code must be VARNO_VERSION_CODE, else LGO returns 99 at once and touches no file.
   decimal_mode 2 writes decimal commas in the report and the run-message file (the plot file
   always has points); any other value writes points.

   Result R:
     0            the analysis ended normally;
     -N           it ended with warnings of the one number N (for instance -302), see the report;
     -300         it ended with several different warnings;
     101 to 199   input error R - 100 ended the run;
     201 to 299   runtime error R - 200 ended the run (202, 217, 261, 262, 270: see above);
     999          the run reached a limit of the engine (too many load cases, a pile mesh it
                  cannot build, ...); the report or the run-message file says which;
     98           another call of LGO was running in this process (VARNO_CALL_RUNNING);
     99           version_code was wrong. */
int LGO(int version_code, int decimal_mode);

#ifdef __cplusplus
}
#endif

#endif
