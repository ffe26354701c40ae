// Strands on a square ring: corners first, the rest spread evenly along the rows and the sides.
#include "section/strand_placement.h"

namespace {

enum Ring_Pattern { Extra_Pair_In_Rows = 1, Extra_Pair_In_Sides = 2 };

void Place_On_Ring(double (&x)[kMaxBars + 1], double (&y)[kMaxBars + 1], double W, double cover, double d, int n,
                   Ring_Pattern pattern, bool& ok) {
    ok = false;
    if (n < 0 || n > kMaxBars || !Square_Ring_Count_Fits(n)) return;
    const double a = (W - d) / 2.0 - cover;   // half-side of the ring through the strand centres
    const int ring = n % 2 == 1 ? n - 1 : n;  // an odd strand goes to the centre
    const int k = ring / 4;
    const bool extra_pair = ring % 4 == 2;
    int row = k + 1;   // strands of the bottom and of the top row, corners included
    int side = k - 1;  // strands of each side strictly between the corners
    if (extra_pair) {
        if (pattern == Extra_Pair_In_Rows) {
            row = k + 2;
        } else {
            side = k;
        }
    }
    int strand = 0;
    if (ring > 0) {
        const double row_step = 2.0 * a / (row - 1);
        const double side_step = 2.0 * a / (side + 1);
        for (int j = 0; j < row; ++j) {
            ++strand;
            x[strand] = -a + j * row_step;
            y[strand] = -a;
        }
        for (int m = 1; m <= side; ++m) {
            ++strand;
            x[strand] = a;
            y[strand] = -a + m * side_step;
        }
        for (int j = 0; j < row; ++j) {
            ++strand;
            x[strand] = a - j * row_step;
            y[strand] = a;
        }
        for (int m = 1; m <= side; ++m) {
            ++strand;
            x[strand] = -a;
            y[strand] = a - m * side_step;
        }
    }
    if (n % 2 == 1) {
        ++strand;
        x[strand] = 0.0;
        y[strand] = 0.0;
    }
    ok = true;
}

}  // namespace

bool Square_Ring_Count_Fits(int n) { return n != 2 && n != 3; }

void Place_Strands_Square(double (&x)[kMaxBars + 1], double (&y)[kMaxBars + 1], double W, double cover, double d, int n,
                          bool& ok) {
    Place_On_Ring(x, y, W, cover, d, n, Extra_Pair_In_Rows, ok);
}

void Place_Strands_Square_Alt(double (&x)[kMaxBars + 1], double (&y)[kMaxBars + 1], double W, double cover, double d,
                              int n, bool& ok) {
    Place_On_Ring(x, y, W, cover, d, n, Extra_Pair_In_Sides, ok);
}
