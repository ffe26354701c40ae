// Named codes of the pile sections: the section type of the input, and the outline and material-law
// codes of the working section that the section analysis compares against.
#pragma once

// Pile_Section_Record::i_Section_Type (input -3 is stored as 3 with a void core, -13 as 13).
enum Section_Type_Code {
    Type_Rectangular_Concrete = 0,
    Type_Drilled_Shaft = 1,
    Type_Cased_Shaft = 2,
    Type_Cased_Shaft_With_Core = 3,
    Type_Steel_Pipe = 4,
    Type_Round_Prestressed = 5,
    Type_Round_Prestressed_Void = 6,
    Type_Square_Prestressed = 7,
    Type_Square_Prestressed_Void = 8,
    Type_Octagonal_Prestressed = 9,
    Type_Octagonal_Prestressed_Void = 10,
    Type_Elastic = 11,
    Type_Elastic_Plastic = 12,
    Type_User_Curves = 13,
    Type_Micropile = 14,
};

// Pile_Section_Record::i_Shape of the elastic and elastic-plastic sections (types 11 and 12).
enum Elastic_Shape {
    Elastic_Rectangle = 1,
    Elastic_Solid_Circle = 2,
    Elastic_Pipe = 3,
    Elastic_H_Pile_Strong_Axis = 4,
    Elastic_H_Pile_Weak_Axis = 5,
    Elastic_Embedded_Pole = 6,
};

// Pile_Section_Record::i_Strand_Pattern: how autopositioned strands are placed.
enum Strand_Pattern_Code {
    Pattern_Circle = 0,
    Pattern_Square = 1,
    Pattern_Square_Alt = 2,
};

// Section_Slice_Arrays::Section_Shape_Code: the outline of the working section.
enum Section_Shape {
    Shape_Rectangle = 1,
    Shape_Square_With_Void = 2,
    Shape_Circle = 3,
    Shape_Circle_With_Void = 5,
    Shape_Cased_Circle = 6,
    Shape_Casing_With_Core = 7,
    Shape_Steel_Pipe = 9,
    Shape_Polygon = 10,
    Shape_Polygon_With_Void = 11,
};

// Section_Slice_Arrays::Steel_Model_Code: the stress-strain law of the reinforcement.
enum Steel_Model {
    Steel_Structural_Pipe = 1,
    Steel_Mild_Bars = 2,
    Steel_PCI_250_Strand = 4,
    Steel_PCI_270_Strand = 5,
    Steel_Grade_300_Strand = 6,
    Steel_Smooth_145_Bars = 7,
    Steel_Smooth_160_Bars = 8,
    Steel_Deformed_Bars = 9,
};

// Concrete_Model_Code and Core_Concrete_Model_Code.
enum Concrete_Model {
    Concrete_None = 1,
    Concrete_Plain = 2,
};
