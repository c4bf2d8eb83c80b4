#pragma once
// Menu shortcuts: a virtual-key code with shift bits, as on the original platform.
#include <string>

#include "platform/vcl/Types.h"

using TShortCut = WORD;
constexpr TShortCut scNone = 0, scShift = 0x2000, scCtrl = 0x4000, scAlt = 0x8000;

// ShortCut('C', ssCtrl) is Ctrl+C.
TShortCut ShortCut(WORD key, TShiftState shift);
void ShortCutToKey(TShortCut shortCut, WORD& key, TShiftState& shift);
// "Ctrl+C", "Shift+F1", "" for scNone.
std::string ShortCutToText(TShortCut shortCut);
TShortCut TextToShortCut(const std::string& text);
