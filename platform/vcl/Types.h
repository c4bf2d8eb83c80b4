/*
 * Holds the plain values that controls and graphics exchange: packed colours, points, rectangles,
 * shift bits and the notify callback. A colour is either three channel bytes or, with the top byte
 * 0xFF, the number of a system colour.
 */
#pragma once
// Basic VCL value types shared by the controls and the graphics.
#include <cstdint>
#include <functional>

#include "platform/vcl/Export.h"

class VCL_API TObject {
 public:
  // The virtual destructor lets a derived object be deleted through TObject*, and lets an event
  // handler dynamic_cast its Sender.
  virtual ~TObject() = default;
};

// 0x00BBGGRR, as on the original platform.
using TColor = std::int32_t;
// Each channel keeps its low 8 bits, so 256 becomes 0. RGB(255, 128, 0) gives 0x0080FF, with red
// in the lowest byte.
constexpr TColor RGB(int r, int g, int b) {
  return static_cast<TColor>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
// The three getters only pick bytes. A system colour must be resolved first: GetRValue(clBtnFace)
// is 15, part of its number and not a red value.
constexpr int GetRValue(TColor c) { return c & 0xFF; }
constexpr int GetGValue(TColor c) { return (c >> 8) & 0xFF; }
constexpr int GetBValue(TColor c) { return (c >> 16) & 0xFF; }

constexpr TColor clBlack = 0x000000, clMaroon = 0x000080, clGreen = 0x008000,
                 clOlive = 0x008080, clNavy = 0x800000, clPurple = 0x800080,
                 clTeal = 0x808000, clGray = 0x808080, clSilver = 0xC0C0C0,
                 clRed = 0x0000FF, clLime = 0x00FF00, clYellow = 0x00FFFF,
                 clBlue = 0xFF0000, clFuchsia = 0xFF00FF, clAqua = 0xFFFF00,
                 clWhite = 0xFFFFFF, clBtnFace = static_cast<TColor>(0xFF00000F),
                 clWindow = static_cast<TColor>(0xFF000005), clNone = 0x1FFFFFFF;

struct VCL_API TPoint {
  int x = 0, y = 0;
};
// Right and Bottom lie just outside: Rect(10, 0, 30, 5) is 20 wide and 5 high. Nothing orders the
// edges, so swapped ones give negative sizes.
struct VCL_API TRect {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
};
inline TRect Rect(int l, int t, int r, int b) { return TRect{l, t, r, b}; }

// Shift state bits (ssShift, ssAlt, ssCtrl, mouse buttons).
using TShiftState = unsigned;
// Each value is one bit, so states combine with |: ssShift with ssLeft is 9.
constexpr TShiftState ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16,
                      ssMiddle = 32, ssDouble = 64;
enum TMouseButton { mbLeft, mbRight, mbMiddle };

using TNotifyEvent = std::function<void(TObject* Sender)>;

// Integer and handle types of the original platform that the system's code names.
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = unsigned;
using LONG = std::int32_t;
using BOOL = int;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using HINSTANCE = void*;
using HWND = void*;
using HCURSOR = void*;
using HICON = void*;

// These literals exceed the range of a signed 32-bit value, hence the casts. The stored colours
// are negative.
constexpr TColor clScrollBar = static_cast<TColor>(0xFF000000),
                 clBackground = static_cast<TColor>(0xFF000001),
                 clActiveCaption = static_cast<TColor>(0xFF000002),
                 clMenu = static_cast<TColor>(0xFF000004),
                 clWindowText = static_cast<TColor>(0xFF000008),
                 clMenuText = static_cast<TColor>(0xFF000007),
                 clHighlight = static_cast<TColor>(0xFF00000D),
                 clHighlightText = static_cast<TColor>(0xFF00000E),
                 clBtnShadow = static_cast<TColor>(0xFF000010),
                 clGrayText = static_cast<TColor>(0xFF000011),
                 clBtnText = static_cast<TColor>(0xFF000012),
                 clBtnHighlight = static_cast<TColor>(0xFF000014),
                 clInfoBk = static_cast<TColor>(0xFF000018),
                 clInfoText = static_cast<TColor>(0xFF000017);
