// The Hoek-Brown rock types of massive rock: codes 1..42 tabulated, 43..71 user-defined.
#pragma once

constexpr int kFirstUserRockType = 43;  // 43..71: user-defined, mi = code - 39

// One row of the Hoek-Brown rock type table.
struct Hoek_Brown_Rock_Type {
    const char* rock_class;  // "sedimentary", "metamorphic", "igneous", "unclassified"
    const char* name;
    double mi;  // material constant, a whole number
};
// The row of rock type code 1..71, or nullptr for any other code.
const Hoek_Brown_Rock_Type* Find_Hoek_Brown_Rock_Type(int code);
