// Output of a section's curves: the plot-file curve records and the moment-curvature files.
#include "section/curve_output.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <string>

#include "base/errors.h"
#include "base/report_io.h"
#include "model/codes.h"
#include "model/run_blocks.h"
#include "model/section_blocks.h"
#include "model/text_field.h"
#include "section/section_units.h"
#include "section/thrust_lists.h"

// Sends a section's stored moment-curvature rows to the plot file and to separate curve files, one
// per axial thrust. Both routines walk the same shared tables, with thrusts and points counted
// from 1. The file writer looks up a listed name, claims the path, opens it, writes the points and
// closes it; a failure at one thrust is noted and the next thrust goes on.
void Plot_Section_Curves(int s, Curve_Kind kind) {
    const Moment_EI_Tables_Block& tables = Moment_EI_Tables;
    const double moment_scale = US_Run() ? kPoundsPerKip : 1.0;
    for (int t = 1; t <= tables.Section_Thrust_Count[s]; ++t) {
        const int npts = tables.NPTS[s][t];
        // In US runs the nominal moment is held in in-lb and the header wants in-kips, so 2500000
        // becomes 2500. The points below go out unscaled.
        Plot_Curve_Header(kind, npts, tables.Section_Thrust[s][t], tables.MN[s][t] / moment_scale, s, t);
        for (int p = 1; p <= npts; ++p)
            Plot_Curve_Point(kind, tables.MOMENT[s][t][p], tables.EI[s][t][p], tables.CURV[s][t][p], s, t, p);
    }
}

namespace {

constexpr int kFileFieldWidth = 15;
constexpr int kFileDecimals = 8;

void Note_Skipped_File(int s, int t, std::string_view why) {
    Out_Line(Message_File, "Moment-curvature file of section " + Fmt_I0(s) + ", axial thrust " + Fmt_I0(t) +
                               " was not written: " + std::string(why));
}

// A listed file that could not be written: besides the note, a warning of the run, so that its
// result does not say that all went well. Registered once per file, so the summary's count is
// the number of files not written.
constexpr int kWarningFilesNotWritten = -360;

// For a listed file that failed. A row with no name uses Note_Skipped_File directly and adds no
// warning.
void Note_Unwritten_File(int s, int t, std::string_view why) {
    Note_Skipped_File(s, t, why);
    Add_Warning(kWarningFilesNotWritten);
}

}  // namespace

void Write_Moment_Curvature_Files(int s) {
    const Moment_EI_Tables_Block& tables = Moment_EI_Tables;
    const double moment_scale = US_Run() ? kPoundsPerKip : 1.0;
    for (int t = 1; t <= tables.Section_Thrust_Count[s]; ++t) {
        const int entry = MC_File_Entry(s, t);
        // Tests the entry against the number of listed names and the array's size before it is
        // used as an index.
        if (entry > Run_File_Names.MC_File_Name_Count || entry > kMaxMcFileNames) {
            Note_Skipped_File(s, t, "no file name is listed for it.");
            continue;
        }
        std::string_view name = Field(Run_File_Names.MC_File_Name[entry]);
        while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
        if (name.empty()) {
            Note_Skipped_File(s, t, "its listed file name is blank.");
            continue;
        }
        const std::string path(name);
        Output_Claim claim;
        const Claim_Refusal refused = Out_Claim(path, claim);
        // Saved at once, because later library calls may change errno before the message is built.
        const int open_error = errno;  // what the open said, if it failed
        Text_Output file;
        if (refused == Claim_Refusal::Is_The_Input) {
            Note_Unwritten_File(s, t,
                                "file " + path + " could not be created: the name leads to the run's own input " +
                                    "data file, which is left as it was.");
            continue;
        }
        if (refused == Claim_Refusal::Not_A_File) {
            Note_Unwritten_File(s, t,
                                "file " + path + " could not be created: it is a folder, a pipe or another kind " +
                                    "of file that cannot hold output.");
            continue;
        }
        // The open is tried only after the claim is granted, so the error text must come from the
        // step that failed: the saved errno for the claim, the current one for the open.
        if (refused != Claim_Refusal::None || !Out_Open_Claimed(file, claim, path, false)) {
            const int error = refused != Claim_Refusal::None ? open_error : errno;
            Note_Unwritten_File(s, t, "file " + path + " could not be created: " + std::strerror(error) + ".");
            continue;
        }
        for (int p = 1; p <= tables.NPTS[s][t]; ++p) {
            double moment = tables.MOMENT[s][t][p] * moment_scale;
            double curvature = tables.CURV[s][t][p];
            // If either value is not a number, both are written as 0, so the file keeps one line
            // per point.
            if (std::isnan(moment) || std::isnan(curvature)) moment = curvature = 0.0;
            Out_ES(file, moment, kFileFieldWidth, kFileDecimals);
            Out_ES(file, curvature, kFileFieldWidth, kFileDecimals);
            Out_End_Line(file);
        }
        // Buffered output can fail as late as the close, so success is judged here.
        if (!Out_Close_Whole(file))
            Note_Unwritten_File(s, t, "writing file " + path + " failed: " + std::strerror(errno) + ".");
    }
}
