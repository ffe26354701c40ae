// Plane geometry of the working section: the loading-angle transformation, the extent of an
// outline, polygon areas between horizontal lines, circle segments and the slice holding a height.
// Point lists are 1-based arrays of the working section's capacity, counter-clockwise, origin at the
// section centre, Y positive towards the compression edge.
#pragma once

#include "model/section_blocks.h"

using Point_List = double[kMaxOutlinePoints + 1];

// Clears the destination (all slots) and sets its first n points to the source points transformed
// by the rotation coefficients of the working section.
void Rotate_Polygon(const Point_List& x, const Point_List& y, Point_List& x_out, Point_List& y_out, int n);
// One point transformed by the rotation coefficients of the working section.
void Rotate_Point(double x, double y, double& x_out, double& y_out);

// Smallest and largest Y of the first n points; both Y(1) when n < 2.
void Polygon_Y_Range(const Point_List& y, int n, double& y_min, double& y_max);

// Area of the part of the polygon at or below the line Y = y0 (uses the clip work storage of the
// working section).
double Polygon_Area_Below_Y(const Point_List& x, const Point_List& y, int n, double y0);
// Area of the polygon between the lines Y = y_lower and Y = y_upper.
double Polygon_Area_Between_Y(const Point_List& x, const Point_List& y, int n, double y_lower, double y_upper);
// Appends the kept points of edge a-b, clipped at Y = y0, to the clip work polygon; `below` marks
// the vertices at or below the line.
void Clip_Polygon_Edge(const Point_List& x, const Point_List& y, int a, int b, double y0, const bool* below);

// Area of the circle of diameter d above the line h below its top.
double Circle_Segment_Area(double d, double h);

// Slice 1..N whose boundaries hold y (boundary below < y <= boundary above); N when none does.
int fn_FindSliceY(double y);
