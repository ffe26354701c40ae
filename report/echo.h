// The input echo: prints every input value in its input units, after the input completion
// (input/complete_input.h). It still forms the LRFD combinations while it reports them and runs the
// checks that compare input blocks with each other.
#pragma once

void Echo_Input_Data();
