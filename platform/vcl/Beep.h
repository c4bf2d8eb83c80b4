#pragma once
// The system's short warning sound.
#include "platform/vcl/Export.h"

VCL_API void Beep();
// Tests: how many times Beep ran in this process.
VCL_API int BeepCount();
