// Stand-in until the section analysis lands.
#include "section/section_driver.h"

void Compute_Section_Properties() {}
