// Elastic (type 11) and elastic-plastic (type 12) pile sections: curves without slicing.
#pragma once

// Neither section kind writes Node_EI: the set-up of every load case gives each node the EI of the
// property profile before any solution pass, and the solver tells these sections by their type.

// Section type 11: for every thrust row, 150 points of constant EI = E x I (top) at curvatures
// 10, 20, ..., 1500; nominal moment capacity the moment of point 150. Input error 92 when E x I is
// not positive.
void Elastic_Section_Moment_Curvature(int s);

// Section type 12: elastic up to the plastic moment at the top of the section, then a plateau of
// slowly rising moment up to 11 times the yield curvature; in a full analysis also the plastic
// moment and shear capacity of every node of the section. Input error 92 unless E, I (top), the
// plastic moment (top) and the section length are positive and give a finite, non-zero yield
// curvature.
void Calc_Elastic_Plastic_Section(int s);

// Plastic moment (in-lb; kN-m), shear capacity (lb; kN) and elastic EI (lb-in2; kN-m2) of
// elastic-plastic section s at position x along the pile, interpolated linearly between the top and
// the bottom of the section. A tapered section's plastic moment follows its elastic section modulus,
// scaled to the plastic moment at the top.
struct Elastic_Plastic_Values {
    double plastic_moment;
    double shear_capacity;
    double ei;
};
Elastic_Plastic_Values Elastic_Plastic_Values_At(int s, double x);

// Writes Node_Plastic_Moment and Node_Shear_Capacity of the nodes of section s of the current mesh
// (Section_Node_Ranges): node 1 takes the values at the top of the section, every other node those
// at its position when it lies below the section's top and not below its bottom. With `log` each
// node written adds a line to the run-message file. Used again whenever the mesh is rebuilt.
void Assign_Elastic_Plastic_Nodes(int s, bool log);
