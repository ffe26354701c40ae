// The dimension and property blocks of the concrete and steel sections (types 0..10), written from
// the working section after the driver's set-up.
#pragma once

// The block of section s: heading, length, and the type's dimension and property lines.
void Write_Section_Dimensions(int s);

// "Reinforcing Bar Details" of a rectangular section with bars given one by one, from the record.
void Write_Bar_Details_Table(int s);
