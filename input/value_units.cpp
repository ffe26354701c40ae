// The units of the input values, by unit system, and the unit symbols that unit words are made of.
#include "input/value_units.h"

#include <charconv>
#include <cmath>
#include <iterator>
#include <vector>

#include "model/codes.h"

namespace {

struct Unit_Row {
    Value_Unit unit;
    const char* us;  // the unit's name in each system; a unit word after a value must name the same
    const char* si;  // unit (the same dimension and scale), in whatever symbols
};

constexpr Unit_Row kUnitRows[] = {
    {Value_Unit::None, nullptr, nullptr},
    {Value_Unit::Length, "ft", "m"},
    {Value_Unit::Dimension, "in", "mm"},
    {Value_Unit::Deflection, "in", "m"},
    {Value_Unit::Soil_Movement, "in", "mm"},
    {Value_Unit::Area, "in^2", "mm^2"},
    {Value_Unit::Inertia, "in^4", "mm^4"},
    {Value_Unit::Stress, "psi", "kPa"},
    {Value_Unit::Soil_Stress, "psf", "kPa"},
    {Value_Unit::Unit_Weight, "pcf", "kN/m^3"},
    {Value_Unit::Subgrade, "pci", "kN/m^3"},
    {Value_Unit::Force, "lb", "kN"},
    {Value_Unit::Moment, "in-lb", "kN-m"},
    {Value_Unit::Line_Load, "lb/in", "kN/m"},
    {Value_Unit::Bending_Stiffness, "lb-in^2", "kN-m^2"},
    {Value_Unit::Curvature, "rad/in", "rad/m"},
    {Value_Unit::Rotational_Stiffness, "in-lb/rad", "kN-m/rad"},
    {Value_Unit::Radians, "radians", "radians"},
    {Value_Unit::Degrees, "degrees", "degrees"},
    {Value_Unit::Blow_Count, "blows/ft", "blows/0.3 m"},
};

constexpr bool Rows_In_Unit_Order() {
    for (std::size_t i = 0; i < std::size(kUnitRows); ++i)
        if (static_cast<std::size_t>(kUnitRows[i].unit) != i) return false;
    return std::size(kUnitRows) == static_cast<std::size_t>(Value_Unit::Blow_Count) + 1;
}
static_assert(Rows_In_Unit_Order(), "row i holds unit i, one row per unit");

const Unit_Row& Row_Of(Value_Unit unit) { return kUnitRows[static_cast<int>(unit)]; }

// ---- unit symbols ------------------------------------------------------------------------------

// The base quantities a unit is a product of powers of.
enum Base : int { kLength, kForce, kMass, kAngle, kBlows, kBaseCount };

// A unit: the powers of the bases and its size in metres, newtons, kilograms, radians and blows.
struct Quantity {
    int power[kBaseCount];
    double scale;
};

constexpr double kFoot = 0.3048;                            // m
constexpr double kInch = 0.0254;                            // m
constexpr double kPound = 4.4482216152605;                  // N
constexpr double kKip = 1000.0 * kPound;                    // N
constexpr double kShortTon = 2000.0 * kPound;               // N, a ton-force of 2000 lb
constexpr double kGravity = 9.80665;                        // m/s^2: kilogram- and tonne-force
constexpr double kDegree = 3.14159265358979323846 / 180.0;  // rad

constexpr Quantity Of_Powers(int length, int force, int mass, int angle, int blows, double scale) {
    return Quantity{{length, force, mass, angle, blows}, scale};
}
constexpr Quantity Length(double m) { return Of_Powers(1, 0, 0, 0, 0, m); }
constexpr Quantity Force(double n) { return Of_Powers(0, 1, 0, 0, 0, n); }
constexpr Quantity Per_Area(double n_per_m2) { return Of_Powers(-2, 1, 0, 0, 0, n_per_m2); }
constexpr Quantity Per_Volume(double n_per_m3) { return Of_Powers(-3, 1, 0, 0, 0, n_per_m3); }

struct Unit_Symbol {
    const char* text;
    Quantity quantity;
    bool prefixed;  // takes a decimal prefix: kN, mm, MPa, kpsi
};

// The symbols unit words are made of. Units of other systems and other sizes stand here as well
// as the file's own: a value followed by one of them was meant in a unit the run would not take.
constexpr Unit_Symbol kSymbols[] = {
    {"m", Length(1.0), true},
    {"metre", Length(1.0), false},
    {"metres", Length(1.0), false},
    {"meter", Length(1.0), false},
    {"meters", Length(1.0), false},
    {"mtr", Length(1.0), false},
    {"millimetre", Length(1.0e-3), false},
    {"millimetres", Length(1.0e-3), false},
    {"millimeter", Length(1.0e-3), false},
    {"millimeters", Length(1.0e-3), false},
    {"ft", Length(kFoot), false},
    {"feet", Length(kFoot), false},
    {"foot", Length(kFoot), false},
    {"in", Length(kInch), false},
    {"inch", Length(kInch), false},
    {"inches", Length(kInch), false},
    {"yd", Length(3.0 * kFoot), false},
    {"yard", Length(3.0 * kFoot), false},
    {"yards", Length(3.0 * kFoot), false},
    {"sq.in", Of_Powers(2, 0, 0, 0, 0, kInch* kInch), false},
    {"sq.ft", Of_Powers(2, 0, 0, 0, 0, kFoot* kFoot), false},
    {"N", Force(1.0), true},
    {"lb", Force(kPound), false},
    {"lbs", Force(kPound), false},
    {"lbf", Force(kPound), false},
    {"pound", Force(kPound), false},
    {"pounds", Force(kPound), false},
    {"kip", Force(kKip), false},
    {"kips", Force(kKip), false},
    {"k", Force(kKip), false},
    {"K", Force(kKip), false},
    {"gf", Force(1.0e-3 * kGravity), true},
    {"tf", Force(1.0e3 * kGravity), false},
    {"tonf", Force(kShortTon), false},
    {"ton", Force(kShortTon), false},
    {"tons", Force(kShortTon), false},
    {"g", Of_Powers(0, 0, 1, 0, 0, 1.0e-3), true},
    {"tonne", Of_Powers(0, 0, 1, 0, 0, 1.0e3), false},
    {"tonnes", Of_Powers(0, 0, 1, 0, 0, 1.0e3), false},
    {"Nm", Of_Powers(1, 1, 0, 0, 0, 1.0), true},
    {"Pa", Per_Area(1.0), true},
    {"psi", Per_Area(kPound / (kInch * kInch)), true},
    {"ksi", Per_Area(kKip / (kInch * kInch)), false},
    {"Msi", Per_Area(1.0e6 * kPound / (kInch * kInch)), false},
    {"psf", Per_Area(kPound / (kFoot * kFoot)), false},
    {"ksf", Per_Area(kKip / (kFoot * kFoot)), false},
    {"tsf", Per_Area(kShortTon / (kFoot * kFoot)), false},
    {"pcf", Per_Volume(kPound / (kFoot * kFoot * kFoot)), false},
    {"kcf", Per_Volume(kKip / (kFoot * kFoot * kFoot)), false},
    {"pci", Per_Volume(kPound / (kInch * kInch * kInch)), false},
    {"kci", Per_Volume(kKip / (kInch * kInch * kInch)), false},
    {"plf", Of_Powers(-1, 1, 0, 0, 0, kPound / kFoot), false},
    {"pli", Of_Powers(-1, 1, 0, 0, 0, kPound / kInch), false},
    {"klf", Of_Powers(-1, 1, 0, 0, 0, kKip / kFoot), false},
    {"rad", Of_Powers(0, 0, 0, 1, 0, 1.0), true},
    {"radian", Of_Powers(0, 0, 0, 1, 0, 1.0), false},
    {"radians", Of_Powers(0, 0, 0, 1, 0, 1.0), false},
    {"deg", Of_Powers(0, 0, 0, 1, 0, kDegree), false},
    {"degree", Of_Powers(0, 0, 0, 1, 0, kDegree), false},
    {"degrees", Of_Powers(0, 0, 0, 1, 0, kDegree), false},
    {"\xC2\xB0", Of_Powers(0, 0, 0, 1, 0, kDegree), false},  // the degree sign
    {"blow", Of_Powers(0, 0, 0, 0, 1, 1.0), false},
    {"blows", Of_Powers(0, 0, 0, 0, 1, 1.0), false},
};

struct Prefix {
    char letter;
    double factor;
};
// In the order a word written in another case reads them: "MM" is millimetres.
constexpr Prefix kPrefixes[] = {{'m', 1.0e-3}, {'c', 1.0e-2}, {'k', 1.0e3}, {'M', 1.0e6}, {'G', 1.0e9}};

// Superscript characters as UTF-8: the digits 0 to 9 and the minus sign.
constexpr const char* kSuperscriptDigits[] = {"\xE2\x81\xB0", "\xC2\xB9",     "\xC2\xB2",     "\xC2\xB3",
                                              "\xE2\x81\xB4", "\xE2\x81\xB5", "\xE2\x81\xB6", "\xE2\x81\xB7",
                                              "\xE2\x81\xB8", "\xE2\x81\xB9"};
constexpr std::string_view kSuperscriptMinus = "\xE2\x81\xBB";
// Marks that join two symbols into a product, besides '-', '*', '.' (kN.m, the middle dot typed
// in ASCII) and a blank: the middle dot and the dot operator.
constexpr std::string_view kProductDots[] = {"\xC2\xB7", "\xE2\x8B\x85"};

// The largest power a unit of a pile's input takes (in^4); a digit beyond it after a symbol is no
// power ("N60" is a blow count's name, not newtons to the 60th).
constexpr int kLargestPower = 4;

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool Same_Char(char a, char b, bool any_case) { return a == b || (any_case && Lower(a) == Lower(b)); }

bool Starts_With(std::string_view text, std::string_view head, bool any_case) {
    if (text.size() < head.size()) return false;
    for (std::size_t i = 0; i < head.size(); ++i)
        if (!Same_Char(text[i], head[i], any_case)) return false;
    return true;
}

bool Is_Digit(char c) { return c >= '0' && c <= '9'; }

// Reads the unit words of `text` (words parted by single blanks) into a quantity; false when the
// text is not made of unit symbols. A symbol's case is kept ("Mm" is megametres), unless
// `any_case`, when the first reading of the prefixes and symbols in another case is taken.
class Unit_Reader {
public:
    Unit_Reader(std::string_view text, bool any_case) : text_(text), any_case_(any_case) {}

    bool Read(Quantity& q) {
        q = Of_Powers(0, 0, 0, 0, 0, 1.0);
        int sign = 1;  // every term after a slash divides
        bool after_slash = false;
        while (true) {
            if (!Term(q, sign, after_slash)) return false;
            if (pos_ == text_.size()) return true;
            if (text_[pos_] == '/') {
                sign = -1;
                after_slash = true;
                ++pos_;
            } else if (text_[pos_] == '-' || text_[pos_] == '*' || text_[pos_] == '.' || text_[pos_] == ' ') {
                after_slash = false;
                ++pos_;
            } else if (const std::size_t dot = Product_Dot()) {
                after_slash = false;
                pos_ += dot;
            } else {
                return false;
            }
        }
    }

private:
    std::size_t Product_Dot() const {
        for (std::string_view dot : kProductDots)
            if (Starts_With(text_.substr(pos_), dot, false)) return dot.size();
        return 0;
    }

    // A symbol with its power; right after a slash also a number, alone or before a symbol
    // ("blows/0.3 m", "blows/30cm").
    bool Term(Quantity& q, int sign, bool after_slash) {
        if (after_slash && pos_ < text_.size() && (Is_Digit(text_[pos_]) || text_[pos_] == '.')) {
            const std::size_t start = pos_;
            bool point = false;
            while (pos_ < text_.size() && (Is_Digit(text_[pos_]) || (text_[pos_] == '.' && !point))) {
                point = point || text_[pos_] == '.';
                ++pos_;
            }
            double number = 0.0;
            const char* first = text_.data() + start;
            const char* last = text_.data() + pos_;
            // from_chars, not atof: the process's locale may take a comma for the decimal mark
            if (std::from_chars(first, last, number).ptr != last || !(number > 0.0)) return false;
            q.scale *= sign > 0 ? number : 1.0 / number;
            if (pos_ == text_.size() || !Symbol_Starts()) return true;
        }
        const Unit_Symbol* symbol = nullptr;
        double prefix = 1.0;
        if (!Symbol(symbol, prefix)) return false;
        int power = 1;
        if (!Power(power)) return false;
        const int p = sign * power;
        for (int b = 0; b < kBaseCount; ++b) q.power[b] += p * symbol->quantity.power[b];
        q.scale *= std::pow(prefix * symbol->quantity.scale, p);
        return true;
    }

    bool Symbol_Starts() {
        const Unit_Symbol* symbol = nullptr;
        double prefix = 1.0;
        const std::size_t at = pos_;
        const bool found = Symbol(symbol, prefix);
        pos_ = at;
        return found;
    }

    // The longest symbol at the position, with or without a prefix.
    bool Symbol(const Unit_Symbol*& symbol, double& prefix) {
        const std::string_view rest = text_.substr(pos_);
        std::size_t longest = 0;
        for (const Unit_Symbol& s : kSymbols) {
            const std::string_view name = s.text;
            if (name.size() > longest && Starts_With(rest, name, any_case_)) {
                longest = name.size();
                symbol = &s;
                prefix = 1.0;
            }
            if (!s.prefixed || rest.empty()) continue;
            for (const Prefix& p : kPrefixes) {
                if (name.size() + 1 > longest && Same_Char(rest[0], p.letter, any_case_) &&
                    Starts_With(rest.substr(1), name, any_case_)) {
                    longest = name.size() + 1;
                    symbol = &s;
                    prefix = p.factor;
                }
            }
        }
        pos_ += longest;
        return longest > 0;
    }

    // "^2", "^-1", "2" or superscripts after a symbol; none is a power of 1.
    bool Power(int& power) {
        int sign = 1;
        int digits = 0;
        int value = 0;
        if (pos_ < text_.size() && text_[pos_] == '^') {
            ++pos_;
            if (pos_ < text_.size() && (text_[pos_] == '-' || text_[pos_] == '+')) sign = text_[pos_++] == '-' ? -1 : 1;
            while (pos_ < text_.size() && Is_Digit(text_[pos_])) {
                value = value * 10 + (text_[pos_++] - '0');
                if (++digits > 1) return false;
            }
            if (digits == 0) return false;
        } else if (pos_ < text_.size() && Is_Digit(text_[pos_])) {
            while (pos_ < text_.size() && Is_Digit(text_[pos_])) {
                value = value * 10 + (text_[pos_++] - '0');
                if (++digits > 1) return false;
            }
            if (value < 2) return false;  // "m1", "N0": a name, not a power
        } else {
            if (Starts_With(text_.substr(pos_), kSuperscriptMinus, false)) {
                sign = -1;
                pos_ += kSuperscriptMinus.size();
            }
            while (const int d = Superscript_Digit()) {
                value = value * 10 + (d - 1);
                if (++digits > 1) return false;
            }
            if (sign < 0 && digits == 0) return false;
            if (digits == 0) return true;
        }
        if (value < 1 || value > kLargestPower) return false;
        power = sign * value;
        return true;
    }

    // The superscript digit at the position, plus 1, and the position past it; 0 for none.
    int Superscript_Digit() {
        for (int d = 0; d < 10; ++d) {
            const std::string_view s = kSuperscriptDigits[d];
            if (Starts_With(text_.substr(pos_), s, false)) {
                pos_ += s.size();
                return d + 1;
            }
        }
        return 0;
    }

    std::string_view text_;
    bool any_case_;
    std::size_t pos_ = 0;
};

// The word without the brackets around it and the stops after it: "(m)", "[m]", "m;", "in.".
std::string_view Bare(std::string_view word) {
    while (!word.empty() && (word.front() == '(' || word.front() == '[' || word.front() == '{')) word.remove_prefix(1);
    while (!word.empty()) {
        const char c = word.back();
        if (c != ')' && c != ']' && c != '}' && c != '.' && c != ';' && c != ':') break;
        word.remove_suffix(1);
    }
    return word;
}

// The unit `text` names, written in its own case or, failing that, in another.
bool Read_Unit(std::string_view text, Quantity& q) {
    if (text.empty()) return false;
    return Unit_Reader(text, false).Read(q) || Unit_Reader(text, true).Read(q);
}

bool Same_Quantity(const Quantity& a, const Quantity& b) {
    for (int i = 0; i < kBaseCount; ++i)
        if (a.power[i] != b.power[i]) return false;
    return std::fabs(a.scale / b.scale - 1.0) < 1.0e-9;
}

bool Names_Unit_Of(const char* name, const Quantity& q) {
    Quantity own{};
    return name != nullptr && Read_Unit(name, own) && Same_Quantity(own, q);
}

constexpr std::string_view kNoUnitMark = "-";

bool Is_Dash(std::string_view word) { return word == kNoUnitMark; }

// The words first..last, bare, parted by single blanks.
std::string Words_Text(const Unit_Words& words, std::size_t first, std::size_t last) {
    std::string text;
    for (std::size_t i = first; i <= last; ++i) {
        if (i > first) text.push_back(' ');
        text += std::string(Bare(words.word[i]));
    }
    return text;
}

// Words first..last read as one unit: one word, or words of unit symbols parted by blanks alone.
bool Is_One_Unit(const Unit_Words& words, std::size_t first, std::size_t last) {
    if (first == last) return true;
    for (std::size_t i = first; i <= last; ++i) {
        if (Is_Dash(words.word[i])) return false;
        if (i < last && !words.joined[i]) return false;
    }
    return true;
}

bool Agrees(Value_Unit value, const Unit_Words& words, std::size_t first, std::size_t last) {
    if (first == last && Is_Dash(words.word[first])) return value == Value_Unit::None;
    return value != Value_Unit::None && Names_Value_Unit(value, Words_Text(words, first, last));
}

// Whether the words from `w` on can be read as the units of the values from `v` on, in order, one
// unit each and "-" for a value without one. Read as the units of the last values, every value to
// the last is given its unit; read as one unit per value that has one, a value without unit may
// be passed over. The results of (w, v) are kept: a line of many short words would otherwise be
// tried in every grouping.
class Unit_Matcher {
public:
    Unit_Matcher(const Unit_Words& words, const Value_Unit* values, std::size_t value_count, bool pass_unitless)
        : words_(words),
          values_(values),
          value_count_(value_count),
          pass_unitless_(pass_unitless),
          known_((words.count + 1) * (value_count + 1), kUnknown) {}

    bool Fits(std::size_t w, std::size_t v) {
        if (w == words_.count) return pass_unitless_ ? Unitless_From(v) : v == value_count_;
        if (v == value_count_) return false;
        signed char& known = known_[w * (value_count_ + 1) + v];
        if (known != kUnknown) return known == 1;
        known = 0;
        if (Is_Dash(words_.word[w])) {
            known = values_[v] == Value_Unit::None && Fits(w + 1, v + 1) ? 1 : 0;
            return known == 1;
        }
        const std::size_t u = pass_unitless_ ? Next_With_Unit(v) : v;
        if (u == value_count_) return false;
        for (std::size_t last = w; last < words_.count && Is_One_Unit(words_, w, last); ++last) {
            if (Agrees(values_[u], words_, w, last) && Fits(last + 1, u + 1)) {
                known = 1;
                break;
            }
        }
        return known == 1;
    }

    std::size_t Next_With_Unit(std::size_t v) const {
        while (v < value_count_ && values_[v] == Value_Unit::None) ++v;
        return v;
    }

private:
    bool Unitless_From(std::size_t v) const { return Next_With_Unit(v) == value_count_; }

    static constexpr signed char kUnknown = -1;
    const Unit_Words& words_;
    const Value_Unit* values_;
    std::size_t value_count_;
    bool pass_unitless_;
    std::vector<signed char> known_;
};

Unit_Fit Misfit(std::size_t value, std::string unit, std::size_t first_word) {
    Unit_Fit fit;
    fit.fits = false;
    fit.value = value;
    fit.unit = std::move(unit);
    fit.first_word = first_word;
    return fit;
}

}  // namespace

const char* Unit_Name(Value_Unit unit) {
    const Unit_Row& row = Row_Of(unit);
    if (US_Run()) return row.us;
    if (SI_Run()) return row.si;
    const bool same = row.us != nullptr && row.si != nullptr && std::string_view(row.us) == row.si;
    return same ? row.us : nullptr;
}

std::string Unit_Text(Value_Unit unit) {
    if (const char* name = Unit_Name(unit)) return name;
    const Unit_Row& row = Row_Of(unit);
    if (row.us == nullptr) return std::string();
    return std::string(row.us) + " or " + row.si;
}

bool Is_Unit_Word(std::string_view word) {
    Quantity q{};
    return Read_Unit(Bare(word), q);
}

bool Names_Value_Unit(Value_Unit unit, std::string_view text) {
    Quantity q{};
    if (unit == Value_Unit::None || !Read_Unit(text, q)) return false;
    const Unit_Row& row = Row_Of(unit);
    // Before the file has chosen its system either system's unit is its own; the missing choice is
    // refused on its own.
    const bool us = US_Run() || !SI_Run();
    const bool si = SI_Run() || !US_Run();
    return (us && Names_Unit_Of(row.us, q)) || (si && Names_Unit_Of(row.si, q));
}

// A conversion printed beside a value is rounded, to three digits at least (914 mm for 36 in).
constexpr double kRestatedRounding = 0.01;

bool Restates_Value(Value_Unit unit, double value, double number, std::string_view word) {
    Quantity given{}, own{};
    if (unit == Value_Unit::None || !Read_Unit(Bare(word), given)) return false;
    const Unit_Row& row = Row_Of(unit);
    const char* name = SI_Run() ? row.si : row.us;
    if (name == nullptr || !Read_Unit(name, own)) return false;
    for (int i = 0; i < kBaseCount; ++i)
        if (own.power[i] != given.power[i]) return false;
    const double as_read = value * own.scale;
    return std::fabs(number * given.scale - as_read) <= kRestatedRounding * std::fabs(as_read);
}

Unit_Words Leading_Unit_Words(std::string_view text) {
    Unit_Words words;
    const auto parts = [](char c) { return c == ' ' || c == '\t' || c == ','; };
    std::size_t pos = 0;
    while (pos < text.size() && parts(text[pos])) ++pos;
    while (pos < text.size() && words.count < kMaxUnitWords) {
        std::size_t end = pos;
        while (end < text.size() && !parts(text[end])) ++end;
        const std::string_view word = text.substr(pos, end - pos);
        if (!Is_Dash(word) && !Is_Unit_Word(word)) break;
        bool comma = false;
        std::size_t next = end;
        for (; next < text.size() && parts(text[next]); ++next) comma = comma || text[next] == ',';
        // A word before "=" names a quantity ("k = 60 pci", "(k = 60)"): a comment, not a unit.
        if (next < text.size() && text[next] == '=') break;
        words.any_unit = words.any_unit || !Is_Dash(word);
        words.word[words.count] = word;
        words.joined[words.count] = !comma && next > end;
        ++words.count;
        pos = next;
    }
    words.end = pos;
    return words;
}

Unit_Fit Fit_Unit_Words(const Value_Unit* values, std::size_t value_count, const Unit_Words& words) {
    if (words.count == 0 || !words.any_unit) return Unit_Fit{};
    Unit_Matcher last_values(words, values, value_count, false);
    for (std::size_t v = 0; v < value_count; ++v)
        if (last_values.Fits(0, v)) return Unit_Fit{};
    Unit_Matcher unit_values(words, values, value_count, true);
    if (unit_values.Fits(0, 0)) return Unit_Fit{};

    // No reading fits: the refusal shows the likeliest, each word a unit of its own, one per value
    // that has one where the units are as many as those values, else for the last values.
    std::size_t units = 0, with_unit = 0;
    for (std::size_t i = 0; i < words.count; ++i) units += Is_Dash(words.word[i]) ? 0 : 1;
    for (std::size_t v = 0; v < value_count; ++v) with_unit += values[v] == Value_Unit::None ? 0 : 1;
    if (units == with_unit) {
        std::size_t v = 0;
        for (std::size_t i = 0; i < words.count && v < value_count; ++i, ++v) {
            if (!Is_Dash(words.word[i])) v = unit_values.Next_With_Unit(v);
            if (v == value_count) break;
            if (!Agrees(values[v], words, i, i)) return Misfit(v, Words_Text(words, i, i), i);
        }
    }
    if (words.count <= value_count) {
        const std::size_t first_value = value_count - words.count;
        for (std::size_t i = 0; i < words.count; ++i)
            if (!Agrees(values[first_value + i], words, i, i))
                return Misfit(first_value + i, Words_Text(words, i, i), i);
    }
    // More words than values: the words after the last "-" as the last value's unit.
    std::size_t first = words.count - 1;
    while (first > 0 && !Is_Dash(words.word[first - 1])) --first;
    if (value_count > 0 && !Agrees(values[value_count - 1], words, first, words.count - 1))
        return Misfit(value_count - 1, Words_Text(words, first, words.count - 1), first);
    return Misfit(kNoValue, Words_Text(words, 0, words.count - 1), 0);
}
