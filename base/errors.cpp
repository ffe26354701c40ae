// The error word, the warning registry and the message blocks.
#include "base/errors.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/report_io.h"
#include "model/soil_blocks.h"

namespace {

// The summary text of each warning number the engine registers, line by line ("" is an empty line).
struct Warning_Text {
    // Stored as a positive number, because the summary looks texts up by the subscript of the
    // warning counter, not by the signed code that was registered.
    int number;
    // An entry with fewer than ten strings leaves the remaining pointers null, and the first null
    // marks the end of the text. An empty line inside a text must therefore be written as "" and
    // not left out. More than ten strings do not compile.
    const char* lines[10];
};

// The entries are not sorted: 360 to 362 and 385 to 390 follow 3264. The lookup is a linear search
// for that reason, and a new entry may go anywhere as long as its number is not used yet.
const Warning_Text kWarningTexts[] = {
    {302,
     {"", "**** Warning ****", "", "An unreasonable value was input for friction angle has been specified",
      "for a soil layer defined uisng the sand criteria. The input value is",
      "either smaller than 20 degrees or higher than 48 degrees. The input", "data should be checked for correctness.",
      ""}},
    {303,
     {"**** Warning ****", "", "An unreasonable value was input for friction angle has been specified for a",
      "soil layer defined uisng the API sand criteria. The input value is either",
      "smaller than 20 degrees or higher than 48 degrees. The input data should", "be checked for correctness.", ""}},
    {305,
     {"***** Warning *****", "", "Too many values were calculated for moment-curvature.",
      "This may indicate that the pile is too weak or is under-reinforced, ",
      "where all reinforcing steel has yielded. Please examine your input ",
      "data and increase the amount of steel reinforcement if necessary."}},
    {308,
     {"", "**** Warning ****", "", "An unreasonable input value for uniaxial compressive strength has been ",
      "specified for a soil defined using the vuggy limestone criteria.",
      "The input value is outside of the range of 1,000 to 2,500 psi ", "(6,895 to 17,237 kPa).",
      "Please check your input data for correctness.", ""}},
    {316,
     {"***** Warning *****", "", "The input value for k_rm used by the weak rock criteria is smaller than ",
      "0.00005. This value is outside the recommended range of 0.00005 to 0.0005.",
      "Please check your input data for accuracy.", ""}},
    {317,
     {"**** Warning - Possible Input Data Error ****", "",
      "The input value for k_rm used by the weak rock criteria is greater than ",
      "0.0005. This value is outside the recommended range of 0.00005 to 0.0005.",
      "Please check your input data for accuracy.", ""}},
    {330,
     {"WARNING:  The ratio of rock mass modulus to uniaxial compressive strength ",
      "          for massive rock appears to be outside the usual range of values. ", ""}},
    {331,
     {"WARNING:  The ratio of intact rock modulus to uniaxial compressive strength ",
      "          for massive rock appears to be outside the usual range of values. ", ""}},
    {354,
     {"**** Warning - Possible Modelling Error ****", "",
      "The depth of this liquefied sand layer is deeper than the recommended depth ",
      "limit of 6 meters for using the p-y criteria for liquefied sand.",
      "Please consult Rollins et al. (2005), the source of the criteria, for ",
      "background on the limitations on the use of the liquefied sand criteria.", ""}},
    {355,
     {"", "**** Warning - Possible Design Error ****", "",
      "Maximum moment capacity was reached at maximum compressive strains that are",
      "smaller than 0.003. This usually indicates that the pile section is under-",
      "reinforced. The user should carefully examine the moment-curve results to",
      "determine if additional reinforcement or higher prestressing force is needed",
      "to achieve the necessary moment capacity.", ""}},
    {356,
     {"WARNING:  The maximum compression loading specified for the pile buckling ",
      "          analysis exceeds the structural capacity of the pile. The maximum ",
      "          compression loading has been reduced to the axial compression ", "          capacity of the pile.",
      ""}},
    {357,
     {"", "**** Warning - Possible Design Error ****", "",
      "The pile section could not carry the axial thrust at a larger curvature for",
      "one or more axial thrusts. The moment-curvature curve of each such thrust",
      "ends at the last curvature step that the section could carry. The axial",
      "thrust may be close to the axial structural capacity of the section.", ""}},
    {358,
     {"", "**** Warning ****", "", "The pile-head stiffness matrix analysis stopped at a loading step whose pile-head ",
      "deflection exceeded the excess deflection limit, so no stiffness matrix was computed. ",
      "Please check the pile-head loading or displacements used for the stiffness matrix.", ""}},
    {370,
     {"", "**** Warning - Possible Input Data Error ****", "",
      "Values entered for effective unit weights of soil were outside the limits of",
      "20 pcf to 140 pcf (3.15 kN/m3 to 22 kN/m3). The warning written with the soil",
      "layers gives the minimum or maximum value, its layer and its line. This data may",
      "be erroneous. Please check your data.", ""}},
    {371,
     {"", "**** Warning - Possible Modelling Error ****", "",
      "A p-y curve printed for a liquefied sand layer lies at a normalized depth deeper",
      "than the maximum depth of 6.0 meters recommended by Rollins et al. (2005), the",
      "source of the criteria. The warning written with the curve gives its depth.", ""}},
    {400,
     {"", "**** Warning - Failure for One or More LRFD Load Cases ****", "",
      "This warning message is provided to alert the user that one or more of ",
      "LRFD load cases has overloaded the moment capacity of the pile."}},
    {550,
     {"", "**** Warning - Possible Solution Error ****", "",
      "The forces and moments of one or more solutions do not balance within the limits",
      "of the equilibrium check. The number of times above is the number of solutions",
      "warned; the warning written with the results of each of them gives its largest",
      "imbalances. Please examine those results before using them.", ""}},
    {3041,
     {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a soil",
      "defined using the soft clay criteria. The input value is greater than 1250 psf. ",
      "Please check your input data for correctness.", ""}},
    {3042,
     {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a soil",
      "defined using the soft clay criteria. The input value is greater than 59.85 kPa. ",
      "Please check your input data for correctness.", ""}},
    {3051,
     {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer.",
      "defined using the stiff clay with free water criteria. The input value is ",
      "less than 500 psf. Please check your input data for correctness.", ""}},
    {3052,
     {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer.",
      "defined using the stiff clay with free water criteria. The input value is ",
      "greater than 8000 psf. Please check your input data for", "correctness.", ""}},
    {3053,
     {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer.",
      "defined using the stiff clay with free water criteria. The input value is ",
      "less than 23.94kPa. Please check your input data for correctness.", ""}},
    {3054,
     {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer. ",
      "defined using the stiff clay with free water criteria. The input value is ",
      "greater than 383.04 kPa. Please check your input data for correctness.", ""}},
    {3061,
     {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer. ",
      "defined using the stiff clay without free water criteria. The input value is ",
      "less than 500 psf. Please check your input data for correctness.", ""}},
    {3062,
     {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer.",
      "defined using the stiff clay without free water criteria. The input value is ",
      "greater than 8000 psf. Please check your input data for correctness.", ""}},
    {3063,
     {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer.",
      "defined using the stiff clay without free water criteria. The input value is ",
      "less than 23.94 kPa. Please check your input data for correctness.", ""}},
    {3064,
     {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer.",
      "defined using the stiff clay without free water criteria. The input value is ",
      "greater than 383.04 kPa. Please check your input data for correctness.", ""}},
    {3071,
     {"", "**** Warning ****", "", "An unreasonable input value for the compressive strength has been specified",
      "for a soil defined using the weak rock criteria. The input value is less ",
      "than 100 psi. Please check your input data for correctness.", ""}},
    {3072,
     {"", "**** Warning ****", "", "An unreasonable input value for unconfined compressive strength has been ",
      "specified for a soil defined using the weak rock criteria. The input value",
      "is greater than 1000 psi. Please check your input data for correctness.", ""}},
    {3073,
     {"", "**** Warning ****", "", "An unreasonable input value for unconfined compressive strength has been ",
      "specified for a soil defined using the weak rock criteria. The input value",
      "is less than 689.5 kPa. Please check your input data for correctness.", ""}},
    {3074,
     {"", "**** Warning ****", "", "An unreasonable input value for unconfined compressive strength has been",
      "specified for a soil defined using the weak rock criteria. The input value",
      "is greater than 6895 kPa. Please check your input data for correctness.", ""}},
    {3261,
     {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer.",
      "defined using the stiff clay without free water criteria using k.", "The input value is less than 500 psf.",
      "Please check your input data for correctness.", ""}},
    {3262,
     {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer.",
      "defined using the stiff clay without free water criteria using k.", "The input value is greater than 8,000 psf.",
      "Please check your input data for correctness.", ""}},
    {3263,
     {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer.",
      "defined using the stiff clay without free water criteria using k.", "The input value is less than 23.94 kPa.",
      "Please check your input data for correctness.", ""}},
    {3264,
     {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer.",
      "defined using the stiff clay without free water criteria using k.",
      "The input value is greater than 383.04 kPa.", "Please check your input data for correctness.", ""}},
    {360,
     {"", "**** Warning ****", "", "Moment-curvature files listed in M_vs_EI_report_names.txt could not be created",
      "or written. The number of times above is the number of files not written; the",
      "run-message file names each of them. Please check that their folders exist and",
      "can be written and that the disk is not full.", ""}},
    {361,
     {"", "**** Warning - Possible Modelling Error ****", "",
      "One or more soil layers were too thin to contain a nodal point of the pile.",
      "Such a layer has no p-y spring, so its soil takes no part in the solution.",
      "The warning written where the layer was found names the layer, its thickness",
      "and the number of pile increments that puts a nodal point in it.", ""}},
    {362,
     {"", "**** Warning ****", "", "The section \"AXIAL THRUST LOADS\" was not used. Its thrusts serve a run that",
      "computes only the bending properties of the sections (\"ComputeEIOnly YES\").",
      "In a full analysis every load case keeps the axial thrust given for it in", "the section \"LOADING\".", ""}},
    {385,
     {"", "**** Warning - Unused Input ****", "",
      "The plastic moment capacity given at the bottom of an elastic-plastic pile section",
      "differs from the capacity the analysis uses there. The plastic moment along such",
      "a section is its top capacity scaled by the elastic section modulus of its",
      "dimensions; the bottom capacity of the input is not used. The warning written",
      "with the section's bending properties names the section and both values.", ""}},
    {386,
     {"", "**** Warning - Unused Input ****", "",
      "A concrete tensile strength (\"Override concrete tensile strength\") or a concrete",
      "stress-strain curve (\"Input stress-strain curve for concrete\") was given for one",
      "or more pile sections. Neither is used: the analysis takes its own modulus of",
      "rupture and its own concrete law. The warning written with the section's",
      "dimensions names the section and the input not used.", ""}},
    {387,
     {"", "**** Warning ****", "", "An input value of the strain e50 lies far outside the range of the published",
      "tests (0.004 to 0.02): below 0.001 or above 0.08. The deflection y50 of the clay grows",
      "with e50. The run-message file names the layer, its end and the line; please check",
      "the input data for correctness.", ""}},
    {388,
     {"", "**** Warning ****", "", "The area of a reinforcing bar lies below half or above twice the area of a",
      "circle of its diameter. The analysis takes the area as given and places the bar",
      "by its diameter. The run-message file names the bar, the section and the line;",
      "please check the input data for correctness.", ""}},
    {389,
     {"", "**** Warning ****", "", "An input value of the factor J of the soft clay criterion lies far outside the",
      "range of the published tests (0.25 to 0.5): below 0.0625 or above 2. The ultimate",
      "resistance near the surface grows with J. The run-message file names the layer, its",
      "end and the line; please check the input data for correctness.", ""}},
    {390,
     {"", "**** Warning ****", "", "An input p-multiplier lies above 4, four times the top of the usual range of",
      "group-effect factors (about 0.2 to 1). The analysis multiplies the soil's resistance by",
      "it as given. The run-message file names the point and the line; please check the",
      "input data for correctness.", ""}},
};

// The pointer refers to the constant table, so it stays valid for the whole run and the caller
// must not free it.
const Warning_Text* Find_Warning_Text(int number) {
    for (const Warning_Text& w : kWarningTexts)
        if (w.number == number) return &w;
    // A number without a text is no error. The summary still prints its count and its layers and
    // leaves out the explanation.
    return nullptr;
}

// Runtime error 10 of a loading-type-4 case, kept aside while the next cases run.
bool held_type4_error = false;

// "Reported for soil layer 1, given on lines 70 to 71 of the input data file." under a warning
// about layer values, a line per layer in ascending order.
void Write_Warning_Layers(int n) {
    const Warning_Registry_Block& r = Warning_Registry;
    // Remembers whether a layer line was written, so that a warning without layer notes adds
    // nothing to the report, not even the closing empty line.
    bool any = false;
    // Walking the layers and searching the notes for each one gives ascending order whatever order
    // the notes were recorded in: notes for layer 3 and then layer 1 print as 1, 3.
    for (int layer = 1; layer <= kMaxLayers; ++layer) {
        bool named = false;
        for (int k = 1; k <= r.Layer_Note_Count && !named; ++k)
            named = r.Layer_Note_Number[k] == n && r.Layer_Note_Layer[k] == layer;
        if (!named) continue;
        // Layer_Given_On_Lines returns either a clause that starts with its own comma or an empty
        // string, so the sentence reads correctly both ways. With no known line it becomes
        // "Reported for soil layer 3."
        Write_Text_Line("Reported for soil layer " + Fmt_I0(layer) + Layer_Given_On_Lines(layer) + ".");
        any = true;
    }
    if (any) Write_Blank_Line();
}

// The views are only read during the call, so a caller may pass temporary strings built in the
// argument list.
void Write_Lines_To(Text_Output& f, std::initializer_list<std::string_view> lines) {
    for (std::string_view line : lines) Out_Line(f, line);
}

}  // namespace

// The parameter is a reference to an array of exactly nine characters: three letters, five digits
// and the terminating null. Being a reference, it keeps its size, so sizeof in the body gives 9
// and not the size of a pointer.
void Make_Error_Id(char (&id)[9], bool input_error, int n) {
    // Both limits keep the number at five digits. The format's 5 is only a minimum width: 100000
    // would need six digits and lose its last one to the buffer size, and a negative number would
    // put a minus sign in the id.
    if (n < 0) n = 0;
    if (n > 99999) n = 99999;
    // For example, an input error with n = 25 gives "INP00025", and a runtime error with n = 10
    // gives "RUN00010".
    std::snprintf(id, sizeof id, "%s%05d", input_error ? "INP" : "RUN", n);
}

// The code alone chooses the wording. The id is copied into the message without being compared
// with the code, so the caller must pass a pair that belongs together. A code of 0 or below writes
// nothing and is only stored.
void Set_Error_Code(std::string_view id, int code) {
    if (code >= 1 && code <= 199) {
        Write_Blank_Line();
        Write_Blank_Line();
        Write_Text_Line(std::string("Varno ended prematurely due to input error number ").append(id));
    } else if (code >= 200) {
        Write_Blank_Line();
        Write_Blank_Line();
        Write_Text_Line(std::string("Varno ended prematurely due to runtime error number ").append(id));
    }
    // This block depends on the code alone, so it follows the "ended prematurely" line whichever
    // caller passed 125.
    if (code == 125) {
        Write_Blank_Line();
        Write_Text_Line("**** Input Data Error No. 25 ****");
        Write_Blank_Line();
        Write_Text_Line("Length of input file is 0 bytes. No analysis can be performed.");
    }
    // The store is unconditional: a later error replaces an earlier one, and a code of 0 or below
    // clears the state that callers test with Error_Word > 0.
    Error_Word = code;
}

// The sign of the code has no effect on which counter is raised, so 361 and -361 count as the same
// warning. An invalid code returns without any message.
void Add_Warning(int code) {
    // Range first: the magnitude of the most negative int does not exist.
    if (code == 0 || code < -kMaxWarningNumber || code > kMaxWarningNumber) return;
    // After the range test n lies between 1 and kMaxWarningNumber, which makes it a valid
    // subscript for the counters.
    const int n = std::abs(code);
    Warning_Registry_Block& r = Warning_Registry;
    // The counter stops at this limit because the count also serves as a subscript below. Further
    // warnings of the same number then change neither the counter nor the list.
    if (r.Warning_Counter[n] >= kMaxWarningNumber) {
        r.Warning_Count = r.Warning_Counter[n];
        return;
    }
    r.Warning_Counter[n] += 1;
    r.Warning_Count = r.Warning_Counter[n];
    r.Warning_List[r.Warning_Count] = code;
}

// The notes are pairs of warning number and layer held in two parallel arrays. A pair already
// present returns false before anything is counted, which is how repeated passes leave the count
// at one per layer.
bool Add_Layer_Warning(int code, int layer) {
    // Add_Warning makes the same test but drops a bad code silently. Without the test here, such a
    // code would still be noted and reported as registered, and the caller would write a message
    // for a warning that was not counted.
    if (code == 0 || code < -kMaxWarningNumber || code > kMaxWarningNumber) return false;
    Warning_Registry_Block& r = Warning_Registry;
    const int n = std::abs(code);
    // The criteria test their values at every node of every pass: a layer counts once per warning.
    for (int k = 1; k <= r.Layer_Note_Count; ++k)
        if (r.Layer_Note_Number[k] == n && r.Layer_Note_Layer[k] == layer) return false;
    // The warning is counted before the room for notes is tested, so a full note table costs only
    // the layer's line in the summary and not the warning itself.
    Add_Warning(code);
    // Room for every pair a run can raise (a layer's criterion has at most four such warnings);
    // were it full, the warning would be counted again but never lost.
    if (r.Layer_Note_Count >= kMaxLayerNotes) return true;
    // The notes start at slot 1, so the count is raised first and then serves as the subscript of
    // the new pair. The number and the layer must go into the same slot, because the searches
    // compare them together.
    r.Layer_Note_Count += 1;
    r.Layer_Note_Number[r.Layer_Note_Count] = n;
    r.Layer_Note_Layer[r.Layer_Note_Count] = layer;
    return true;
}

// Works in two passes over the counters: the first finds how many different warnings occurred, the
// second prints them in ascending order of number. Repeats do not raise the first figure: warning
// 361 raised three times and 387 once give 2.
int Report_Warning_Summary() {
    Warning_Registry_Block& r = Warning_Registry;
    int distinct = 0;
    for (int n = 1; n <= kMaxWarningNumber; ++n)
        if (r.Warning_Counter[n] > 0) ++distinct;
    // From here on Warning_Count holds the number of distinct warnings. Until now it held the
    // count of the warning registered last, so code that reads it must know whether the summary
    // has run.
    r.Warning_Count = distinct;
    if (distinct == 0) {
        Write_Blank_Line();
        Write_Blank_Line();
        Write_Text_Line("No error or warning messages were generated by this analysis.");
        Write_Blank_Line();
        return 0;
    }
    Write_Section_Title("Summary of Warning Messages");
    // Holds the negative code of the last number printed, which is the right result only when
    // there is just one. With 361 alone the function returns -361; with 361 and 387 it returns
    // -300.
    int one_code = 0;
    for (int n = 1; n <= kMaxWarningNumber; ++n) {
        if (r.Warning_Counter[n] <= 0) continue;
        one_code = -n;
        Write_Text_Line("The following warning was reported " + Fmt_I0(r.Warning_Counter[n]) + " times");
        Write_Blank_Line();
        const Warning_Text* text = Find_Warning_Text(n);
        // The explanation is printed once per number. The mark lives in the registry and not in
        // this function, so a later summary with the same registry prints the count and the layers
        // but not the text again.
        if (text && r.Warning_Shown[n] == 0) {
            for (const char* line : text->lines) {
                // Only a null pointer ends the text. An empty string is not null, so it passes
                // this test and prints as an empty line.
                if (!line) break;
                Write_Text_Line(line);
            }
            r.Warning_Shown[n] = -1;
        }
        // Called for each number that occurred, with or without a text. For a number that has no
        // layer notes it writes nothing.
        Write_Warning_Layers(n);
    }
    // One distinct number: the result is its (negative) code.
    return distinct >= 2 ? -300 : one_code;
}

// The target values are bits: 3 is 1 + 2, so To_Message_Then_Report passes both tests. The order
// of the two tests is what puts the run-message file first.
void Write_Block(Block_Target target, std::initializer_list<std::string_view> lines) {
    if (target & To_Message) Write_Lines_To(Message_File, lines);
    if (target & To_Report) Write_Lines_To(Report_File, lines);
}

namespace {

// A template, so that the fixed lists of string views and the vectors of strings share one body.
// Either element type converts to the string view used in the loop.
template <typename Lines>
void Error_Block(bool input_error, int n, const Lines& lines) {
    const std::string title =
        std::string(input_error ? "**** Input Data Error No. " : "**** Runtime Error No. ") + Fmt_I0(n) + " ****";
    // Each file gets the complete block before the next file is started. The report comes second,
    // and the "ended prematurely" line that Set_Error_Code adds to it therefore follows the block.
    for (Text_Output* f : {&Message_File, &Report_File}) {
        Out_Line(*f, "");
        Out_Line(*f, title);
        Out_Line(*f, "");
        for (std::string_view line : lines) Out_Line(*f, line);
        Out_Line(*f, "");
    }
    char id[9];
    Make_Error_Id(id, input_error, n);
    // The length of 8 leaves the terminating null out of the id. Input error 12 is stored as 112
    // and runtime error 10 as 210. Input error numbers must stay below 100: 100 + 100 would be
    // 200, which Set_Error_Code words as a runtime error.
    Set_Error_Code(std::string_view(id, 8), (input_error ? 100 : 200) + n);
}

}  // namespace

// Builds its own block instead of calling Runtime_Error, because this one opens with two empty
// lines and not one. The caller passes the saved errno, since calls made in between could change
// the global one.
void Input_Read_Failure(int lines_read, int error) {
    constexpr int kInputUnreadable = 7;
    const std::string name(Trimmed(Run_File_Names.Input_File_Name));
    Write_Block(
        To_Message_Then_Report,
        {"", "", "**** Runtime Error No. 7 ****", "", "Problem:  The input data file " + name,
         "          could not be read" +
             (lines_read > 0 ? " after line " + std::to_string(lines_read) : std::string()) + ": " +
             std::strerror(error) + ".",
         "Solution: Check the disk or the network file system that holds it, then run the analysis again.", ""});
    // The number 7 stands in three places that must agree: the title above, this id and the
    // constant. The stored code is 207.
    Set_Error_Code("RUN00007", 200 + kInputUnreadable);
}

void Input_Error(int n, std::initializer_list<std::string_view> lines) { Error_Block(true, n, lines); }

// This overload serves blocks whose lines are collected at run time, since an initializer list has
// its length fixed where it is written.
void Input_Error(int n, const std::vector<std::string>& lines) { Error_Block(true, n, lines); }

std::string Line_Of_File(int line_number) { return "line " + std::to_string(line_number) + " of the input data file"; }

// The leading space belongs to the result, so a caller can append it directly to a word and gets
// no stray space when the line is unknown. A negative number counts as unknown too.
std::string Given_On_Line(int line_number) { return line_number > 0 ? " on " + Line_Of_File(line_number) : ""; }

// Finds the smallest and the largest known line number among the values of the layer's two profile
// points. Layer 1 owns points 1 and 2, layer 3 points 5 and 6.
std::string Layer_Given_On_Lines(int layer) {
    const Soil_Property_Profile_Block& p = Soil_Property_Profile;
    // Zero means that no line has been found yet. It cannot be mistaken for a result, because line
    // numbers of 0 or below are skipped in the loop.
    int first = 0;
    int last = 0;
    // The limits on the point also cover a bad layer number: layer 0 would start at point -1, so
    // the loop does not run and the result is an empty string. A layer beyond the profile's last
    // point ends the same way.
    for (int point = 2 * layer - 1; point >= 1 && point <= 2 * layer && point <= kMaxProfilePoints; ++point) {
        for (int line : p.Value_Line[point]) {
            if (line <= 0) continue;
            if (first == 0 || line < first) first = line;
            if (line > last) last = line;
        }
    }
    if (first == 0) return std::string();
    if (first == last) return ", given" + Given_On_Line(first);
    // The two numbers are only the extremes, so lines between them need not belong to this layer.
    return ", given on lines " + Fmt_I0(first) + " to " + Fmt_I0(last) + " of the input data file";
}

void Runtime_Error(int n, std::initializer_list<std::string_view> lines) { Error_Block(false, n, lines); }

// Does not look at which error is recorded, so the caller must call it only for runtime error 10
// of such a case: any other code in Error_Word would be cleared and later come back as 210.
void Hold_Type4_Error() {
    held_type4_error = true;
    // Callers return early while Error_Word is above 0, so the word must be cleared for the next
    // case to run.
    Error_Word = 0;
}

void Restore_Held_Errors() {
    // Another error recorded since then keeps its own code. The word is set directly and not
    // through Set_Error_Code, so restoring the code writes no further message to the report. The
    // flag stays set until Clear_Held_Errors.
    if (held_type4_error && Error_Word <= 0) Error_Word = 210;
}

// The flag is a variable of the program and outlives a single analysis. If it were still set when
// another analysis starts in the same process, Restore_Held_Errors would give that one the code
// 210 as well.
void Clear_Held_Errors() { held_type4_error = false; }
