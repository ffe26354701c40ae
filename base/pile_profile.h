// The pile along its length: which section holds a node, and the pile properties and distributed
// load at a distance from the head. Lengths are in inches (US customary) or metres (SI), forces in
// pounds or kilonewtons.
#pragma once

#include "model/pile_blocks.h"

// Maps nodes 1..node_count to pile sections (Section_Node_Ranges). A node on the boundary of two
// sections belongs to the upper one; a node in no section takes the nearest one; a section that
// holds no node gets an empty range (first node = last node + 1).
void Assign_Nodes_To_Sections(int node_count);

// Width, inertia, area, EI and pole diameter of the pile at distance x from the head, into the
// Query_ fields of Pile_Solution_State.
void Get_Section_Properties_At_Depth(double x);

// The same for node i at distance x, from the node's last query when it was made at the same x.
void Get_Section_Properties_At_Node(int i, double x);

// True when the run takes the inertia and area of elastic section `sec` (type 11 or 12) between its
// ends from the dimensions of its shape rather than from the values given: a rectangle, circular
// pile or pipe whose E x I, width or depth (wall) differs between its top and its bottom. The values
// given then stand only at the section's ends.
bool Properties_From_Shape(const Pile_Section_Record& sec);

// Area and moment of inertia of an elastic shape of width or diameter `width` and depth or wall
// thickness `depth_or_wall`: a rectangle (b d, b d^3 / 12), a circular pile (pi/4 D^2, pi/64 D^4) or
// a pipe; zero for the other shapes, which take the values given.
struct Shape_Properties {
    double area;
    double inertia;
};
Shape_Properties Properties_Of_Shape(int shape, double width, double depth_or_wall);

// Slope and intercept of the line through (x1, y1) and (x2, y2); a level line when y1 = y2.
void Line_Through_Points(double x1, double x2, double y1, double y2, double& slope, double& intercept);

// Distributed lateral load acting on the node at distance x (force per length of pile): the mean of
// the load profile over the node's tributary length. Profile 0 serves all cases, profile c case c.
double Distributed_Load_At_Node(double x, int profile);

// The load term node i carries before soil movement adds its pull: the factored distributed load
// of the current LRFD combination, else the distributed load of the current profile.
double Node_Base_Load(int i);

