/* Varno pile-analysis engine: the one exported entry point. */
#ifndef VARNO_H
#define VARNO_H

/* The engine's version, and the version code that LGO requires. */
#define VARNO_VERSION "1.0.0"
#define VARNO_VERSION_CODE 8004

#ifdef __cplusplus
extern "C" {
#endif

/* Runs one analysis named by NAMES.DAT in the current directory.
   version_code must be 8004 (else 99 is returned at once); decimal_mode 2 writes decimal commas
   in the report and the run-message file.
   Returns 0, the error code (101..299, 999, 99) of an error that ended the run, the negative code
   of the one warning registered, or -300 for several warnings. */
int LGO(int version_code, int decimal_mode);

#ifdef __cplusplus
}
#endif

#endif
