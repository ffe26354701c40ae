// Stand-in until the echo lands.
#include "report/echo.h"

void Echo_Input_Data() {}
