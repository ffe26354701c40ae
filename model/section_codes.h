// Named codes of the working section: its outline, the law of its reinforcement and the laws of its
// concrete. The values are those the section blocks and the reports carry.
#pragma once

// Section_Shape_Code: the outline that is sliced. No section type produces codes 4 and 8.
enum Section_Shape : int {
    Shape_Rectangle = 1,          // solid rectangle (type 0; type 7 without chamfer)
    Shape_Rectangle_Void = 2,     // square with a circular void (type 8 without chamfer)
    Shape_Circle = 3,             // solid circle (types 1, 5)
    Shape_Circle_Void = 5,        // circle with a circular void (type 6)
    Shape_Cased_Circle = 6,       // concrete circle in a steel casing (type 2)
    Shape_Cased_Core = 7,         // casing with a steel core, filled or void (type 3)
    Shape_Steel_Pipe = 9,         // steel pipe (type 4)
    Shape_Polygon = 10,           // 8-vertex outline (type 7 with chamfer, type 9)
    Shape_Polygon_Void = 11,      // 8-vertex outline with a circular void (type 8 with chamfer, type 10)
};

// Steel_Model_Code: the stress-strain law of the bars or strands.
enum Steel_Model : int {
    Steel_Pipe_Wall = 1,          // steel pipe pile: no bars
    Mild_Bars = 2,                // mild reinforcing bars, the section's own Es and fy
    PCI_250_Strand = 4,
    PCI_270_Strand = 5,
    Grade_300_Strand = 6,
    Smooth_145_Bars = 7,
    Smooth_160_Bars = 8,
    Deformed_Bars = 9,            // 150-160 ksi by bar size
};
// Codes from here on are the prestressed sections (strands and high-strength bars).
constexpr int kFirstPrestressedSteelModel = 3;

// Concrete_Model_Code and Core_Concrete_Model_Code.
enum Concrete_Model : int {
    No_Concrete = 1,
    Plain_Concrete = 2,
};
