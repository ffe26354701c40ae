/*
 * Sorts a 1-based list in place by pairwise exchange, then closes the gaps left by
 * near-duplicates.
 */
#include "base/sorted_values.h"

#include <cmath>

void Sort_Ascending(double* v, int n) {
    for (int i = 1; i <= n - 1; ++i) {
        for (int j = i + 1; j <= n; ++j) {
            if (v[i] > v[j]) {
                const double t = v[i];
                v[i] = v[j];
                v[j] = t;
            }
        }
    }
}

int Sort_Distinct(double* v, int n, double tolerance) {
    Sort_Ascending(v, n);
    const auto same = [tolerance](double a, double b) {
        // With a tolerance of 0 the strict comparison would not match even equal values.
        return tolerance > 0.0 ? std::fabs(a - b) < tolerance : a == b;
    };
    int count = n;
    for (int i = 1; i <= count; ++i) {
        for (int j = i + 1; j <= count;) {
            if (same(v[i], v[j])) {
                // j stays put afterwards, because the next value now sits in slot j.
                for (int k = j; k < count; ++k) v[k] = v[k + 1];
                --count;
            } else {
                ++j;
            }
        }
    }
    return count;
}
