// Fixed-width text fields of the data blocks: char f[W + 1], NUL-terminated, at most W characters.
// Trailing blanks are never significant: Set_Field drops them and Field_Equals ignores them on both
// sides. Comparisons respect case.
//
// Exception: the Unit_Labels texts are stored blank-padded to their full width on purpose (some
// report columns print them at full width); their writer fills them directly, not through Set_Field.
#pragma once

#include <cstddef>
#include <string_view>

// Copies at most N - 1 characters of text into dst, drops trailing blanks, NUL-terminates.
template <std::size_t N>
void Set_Field(char (&dst)[N], std::string_view text) {
    static_assert(N >= 1, "text field needs room for the terminator");
    std::size_t n = text.size() < N - 1 ? text.size() : N - 1;
    while (n > 0 && text[n - 1] == ' ') --n;
    for (std::size_t i = 0; i < n; ++i) dst[i] = text[i];
    for (std::size_t i = n; i < N; ++i) dst[i] = '\0';
}

// The stored text, up to its terminator (or the whole array if none).
template <std::size_t N>
std::string_view Field(const char (&f)[N]) {
    std::size_t n = 0;
    while (n < N && f[n] != '\0') ++n;
    return std::string_view(f, n);
}

// Equality ignoring trailing blanks on both sides; case-sensitive.
template <std::size_t N>
bool Field_Equals(const char (&f)[N], std::string_view text) {
    std::string_view a = Field(f);
    while (!a.empty() && a.back() == ' ') a.remove_suffix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return a == text;
}
