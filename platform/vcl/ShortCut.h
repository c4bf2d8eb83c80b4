#pragma once
// Menu shortcuts: a virtual-key code with shift bits, as on the original platform.
#include <string>

#include "platform/vcl/Export.h"
#include "platform/vcl/Types.h"

using TShortCut = WORD;
constexpr TShortCut scNone = 0, scShift = 0x2000, scCtrl = 0x4000, scAlt = 0x8000;

// ShortCut('C', ssCtrl) is Ctrl+C.
VCL_API TShortCut ShortCut(WORD key, TShiftState shift);
VCL_API void ShortCutToKey(TShortCut shortCut, WORD& key, TShiftState& shift);
// "Ctrl+C", "Shift+F1", "" for scNone.
VCL_API std::string ShortCutToText(TShortCut shortCut);
VCL_API TShortCut TextToShortCut(const std::string& text);
