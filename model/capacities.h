// Fixed capacities shared by several block families. Capacities used by one family only live in
// that family's header. Every array of capacity N is declared [N + 1]; slot 0 is never used.
#pragma once

constexpr int kMaxSections = 20;           // pile sections
constexpr int kMaxLayers = 40;             // soil layers read from the input
constexpr int kMaxProfilePoints = 80;      // soil profile points: top and bottom of each layer
constexpr int kLayerSlots = 80;            // per-layer arrays: room past the last layer (slot L + 1)
constexpr int kMaxPileIncrements = 500;    // pile increments of a mesh (N = n + 1 nodes)
constexpr int kMaxNodes = 505;             // finite-difference node slots (a mesh uses at most 501)
constexpr int kNodeSlots = kMaxNodes + 1;  // node arrays also hold slot N + 1 below the tip
constexpr int kMaxLoadCases = 100;         // conventional load cases, LRFD combinations
constexpr int kMaxCaseRows = 202;          // load-case rows: the stiffness and push-over drivers use 2 x 101
constexpr int kMaxCaseResults = 204;       // per-case result rows (stiffness and push-over steps)
constexpr int kMaxThrusts = 100;           // distinct axial thrusts per section
constexpr int kMaxCurvePoints = 150;       // points of one moment-curvature / moment-EI curve
constexpr int kMaxBars = 300;              // bars or strands of one section
constexpr int kMaxDriverPoints = 101;      // stiffness points, push-over points, buckling trials
constexpr int kFileNameWidth = 256;        // file names and title lines

// A count as used for a loop over a table of the given capacity (0..capacity): readers check counts
// against their capacities, and whatever reads a table before or without that check bounds it here.
constexpr int Bounded_Count(int count, int capacity) { return count < 0 ? 0 : (count > capacity ? capacity : count); }
